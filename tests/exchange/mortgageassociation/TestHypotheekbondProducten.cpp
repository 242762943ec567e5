// The association's view of the shipped product database: the lender's
// label and HDN lender type of an arrangement, the length of a fixed-rate
// period, and what an unknown product gives.

#include "exchange/mortgageassociation/HypotheekbondProducten.h"
#include "exchange/mortgageassociation/HypotheekbondProductlijst.h"
#include "products/productdb/ProductDb.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace hypotheekbond;

TEST(HypotheekbondProducten, TheShippedLendersLabelsAndPeriods)
{
    // The program's gateway on the demonstration database built from the
    // shipped SQL.
    const ScopedProductDbPadT pad(sharedTestProductDb().path());
    const auto bron = maakProductlaagBron();
    const GeldverstrekkerLabelT kustlicht = bron->label(QStringLiteral("KL"));
    EXPECT_EQ(kustlicht.labelId, 4101);
    EXPECT_EQ(kustlicht.hdnLeningMijType, QStringLiteral("KL"));
    EXPECT_EQ(bron->label(QStringLiteral("OB")).labelId, 4202);
    // Noorderlicht, the third demonstration lender, has its own label, so its
    // loan parts go out with their product numbers rather than as unknown.
    EXPECT_EQ(bron->label(QStringLiteral("NR")).labelId, 4303);
    ProductlijstT programmaLijst;
    QFile lijst(QString::fromLatin1(kDemonstratieProductlijst));
    ASSERT_TRUE(lijst.open(QIODevice::ReadOnly));
    ASSERT_TRUE(programmaLijst.lees(lijst.readAll()));
    for (const char *arrangement : {"KL", "OB", "NR"}) {
        const int label = bron->label(QLatin1String(arrangement)).labelId;
        EXPECT_EQ(programmaLijst.productID(label, 1), label * 10 + 6) << arrangement << " annuity";
    }
    // A lender without a label at the association, and an unknown arrangement.
    EXPECT_EQ(bron->label(QStringLiteral("ZB")).labelId, 0);
    EXPECT_EQ(bron->label(QStringLiteral("ZB")).hdnLeningMijType, QStringLiteral("ZB"));
    EXPECT_EQ(bron->label(QStringLiteral("GEEN")).labelId, 0);
    EXPECT_EQ(bron->rvpMaanden(QStringLiteral("KLANN"), QStringLiteral("10 jaar vast"), 1), 120);
    EXPECT_EQ(bron->rvpMaanden(QStringLiteral("KLANN"), QStringLiteral("geen periode"), 1), 1);
    EXPECT_FALSE(bron->verzekeraarId(QStringLiteral("GEEN_PRODUCT")).has_value());
    EXPECT_FALSE(bron->dekkingVerloop(QStringLiteral("GEEN_PRODUCT"), QStringLiteral("x")).has_value());
}
