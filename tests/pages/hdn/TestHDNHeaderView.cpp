// The header page HDN.2: its commission amounts by loan-part index and the
// Welke FD group shown and hidden as one.

#include "pages/hdn/HDNHeaderView.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(HDNHeaderView, PaginaCodeEnProvisiebedragen)
{
    HDNHeaderViewPlaneT p;
    EXPECT_EQ(p.getPageCode(), QStringLiteral("HDN.2"));
    for (int i = 0; i < 5; ++i) {
        FloatControlAdapterT *a = p.GetProvisiebedragLD(i);
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->GetControl()->objectName(), QStringLiteral("edtProvisiebedragLD%1").arg(i + 1));
    }
    for (int i : {-1, 5, 99})
        EXPECT_EQ(p.GetProvisiebedragLD(i), nullptr) << i;
}

TEST(HDNHeaderView, WelkeFDSamen)
{
    HDNHeaderViewPlaneT p;
    p.ShowWelkeFD(false);
    EXPECT_FALSE(p.WelkeFDGroep->GetVisible());
    EXPECT_FALSE(p.Adviesmatch->GetVisible());
    EXPECT_FALSE(p.BeloningVariant->GetVisible());
    p.ShowWelkeFD(true);
    EXPECT_TRUE(p.WelkeFDGroep->GetVisible());
    EXPECT_TRUE(p.Uitbetaling->GetVisible());
    EXPECT_TRUE(p.AdviesmatchOverule->GetVisible());
}

} // namespace
