// The association's view of the shipped product database: the lender's
// label and HDN lender type of an arrangement, the length of a fixed-rate
// period, and what an unknown product gives.

#include "exchange/mortgageassociation/HypotheekbondProducten.h"
#include "products/productdb/ProductDb.h"
#include "tests/products/ProductDbTestSupport.h"

#include <gtest/gtest.h>

using namespace hypotheekbond;

TEST(HypotheekbondProducten, TheShippedLendersLabelsAndPeriods)
{
    // The program's gateway on the demonstration database built from the
    // shipped SQL.
    const QString vorige = ProductDb::instance().path();
    ProductDb::instance().setPath(sharedTestProductDb().path());
    struct HerstelT
    {
        QString pad;
        ~HerstelT() { ProductDb::instance().setPath(pad); }
    } herstel{vorige};
    const auto bron = maakProductlaagBron();
    const GeldverstrekkerLabelT kustlicht = bron->label(QStringLiteral("KL"));
    EXPECT_EQ(kustlicht.labelId, 4101);
    EXPECT_EQ(kustlicht.hdnLeningMijType, QStringLiteral("KL"));
    EXPECT_EQ(bron->label(QStringLiteral("OB")).labelId, 4202);
    // A lender without a label at the association, and an unknown arrangement.
    EXPECT_EQ(bron->label(QStringLiteral("ZB")).labelId, 0);
    EXPECT_EQ(bron->label(QStringLiteral("ZB")).hdnLeningMijType, QStringLiteral("ZB"));
    EXPECT_EQ(bron->label(QStringLiteral("GEEN")).labelId, 0);
    EXPECT_EQ(bron->rvpMaanden(QStringLiteral("KLANN"), QStringLiteral("10 jaar vast"), 1), 120);
    EXPECT_EQ(bron->rvpMaanden(QStringLiteral("KLANN"), QStringLiteral("geen periode"), 1), 1);
    EXPECT_FALSE(bron->verzekeraarId(QStringLiteral("GEEN_PRODUCT")).has_value());
    EXPECT_FALSE(bron->dekkingVerloop(QStringLiteral("GEEN_PRODUCT"), QStringLiteral("x")).has_value());
}
