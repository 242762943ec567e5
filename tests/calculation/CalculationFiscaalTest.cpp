#include "calculation/engine/CalculationFiscaal.h"
#include "calculation/objects/OnroerendGoedCalculationObject.h"
#include "tests/calculation/Cijfers2026.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The built-in figures of 2026.
struct ForfaitGeval
{
    double woz;
    double verwacht;
};

class Eigenwoningforfait : public ::testing::TestWithParam<ForfaitGeval>
{
};

TEST_P(Eigenwoningforfait, OpElkeSchijfgrens)
{
    EXPECT_NEAR(OnroerendGoedCalculationObjectT::getEigenwoningforfait(cijfers2026(), false, 0.0, GetParam().woz),
                GetParam().verwacht, 1e-6)
        << GetParam().woz;
}

INSTANTIATE_TEST_SUITE_P(Grenzen2026, Eigenwoningforfait,
                         ::testing::Values(ForfaitGeval{0.0, 0.0}, ForfaitGeval{12499.99, 0.0},
                                           ForfaitGeval{12500.0, 12.5}, ForfaitGeval{24999.0, 24.999},
                                           ForfaitGeval{25000.0, 50.0}, ForfaitGeval{50000.0, 125.0},
                                           ForfaitGeval{75000.0, 262.5}, ForfaitGeval{1349999.0, 4724.9965},
                                           ForfaitGeval{1350000.0, 4725.0}, ForfaitGeval{1450000.0, 7075.0}));

TEST(EigenwoningforfaitExtra, VlagIndexatieEnMaximum)
{
    EXPECT_EQ(OnroerendGoedCalculationObjectT::getEigenwoningforfait(cijfers2026(), true, 0.0, 500000.0), 0.0);
    EXPECT_NEAR(OnroerendGoedCalculationObjectT::getEigenwoningforfait(cijfers2026(), false, 10.0, 100000.0), 385.0,
                1e-9);

    QTemporaryDir map;
    QFile file(map.filePath("LCIJFERS.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Cijfers]\r\n_MaximumHuurwaarde2001=5000\r\n");
    file.close();
    const InstellingenObjectT metMaximum(map.path());
    EXPECT_EQ(OnroerendGoedCalculationObjectT::getEigenwoningforfait(metMaximum, false, 0.0, 1450000.0), 5000.0);
    EXPECT_NEAR(OnroerendGoedCalculationObjectT::getEigenwoningforfait(metMaximum, false, 0.0, 1360000.0), 4960.0,
                1e-9);
}

TEST(Box1, SchijvenOnderEnBovenDeAOWLeeftijd)
{
    const auto &c = cijfers2026();
    EXPECT_EQ(BerekenBox1Belasting(c, 0.0, false), 0.0);
    EXPECT_EQ(BerekenBox1Belasting(c, -500.0, false), 0.0);
    EXPECT_NEAR(BerekenBox1Belasting(c, 38883.0, false), 38883.0 * 0.3575, 1e-6);
    EXPECT_NEAR(BerekenBox1Belasting(c, 38883.0, true), 38883.0 * 0.1785, 1e-6);
    EXPECT_NEAR(BerekenBox1Belasting(c, 100000.0, false),
                38883.0 * 0.3575 + (78426.0 - 38883.0) * 0.3756 + (100000.0 - 78426.0) * 0.495,
                1e-6);
    EXPECT_NEAR(BerekenBox1Belasting(c, 100000.0, true),
                38883.0 * 0.1785 + (78426.0 - 38883.0) * 0.3756 + (100000.0 - 78426.0) * 0.495,
                1e-6);
}

TEST(Heffingskortingen, OpbouwEnAfbouw)
{
    const auto &c = cijfers2026();
    EXPECT_EQ(BerekenAlgemeneHeffingskorting(c, 0.0, false), 0.0);
    EXPECT_EQ(BerekenAlgemeneHeffingskorting(c, 29736.0, false), 3115.0);
    EXPECT_NEAR(BerekenAlgemeneHeffingskorting(c, 50000.0, false), 3115.0 - 0.06398 * (50000.0 - 29736.0), 1e-9);
    EXPECT_EQ(BerekenAlgemeneHeffingskorting(c, 100000.0, false), 0.0);
    EXPECT_NEAR(BerekenArbeidskorting(c, 10000.0, false), 832.4, 1e-9);
    EXPECT_NEAR(BerekenArbeidskorting(c, 45592.0, false), 5685.0, 0.5);
    EXPECT_NEAR(BerekenArbeidskorting(c, 60000.0, false), 5685.0 - 0.0651 * (60000.0 - 45592.0), 1e-9);
    EXPECT_EQ(BerekenArbeidskorting(c, 200000.0, false), 0.0);
    // Past the state-pension age the labour credit has its own table.
    EXPECT_NEAR(BerekenArbeidskorting(c, 60000.0, true), 2840.0 - 0.0325 * (60000.0 - 45592.0),
                1e-9);
}

TEST(NettoJaarinkomen, BrutoMinBelastingPlusKortingen)
{
    const auto &c = cijfers2026();
    EXPECT_EQ(BerekenIndicatiefNettoJaarinkomen(c, false, 0.0), 0.0);
    EXPECT_EQ(BerekenIndicatiefNettoJaarinkomen(c, false, -100.0), -100.0);
    const double belasting = 38883.0 * 0.3575 + (50000.0 - 38883.0) * 0.3756;
    const double kortingen = (3115.0 - 0.06398 * (50000.0 - 29736.0)) + (5685.0 - 0.0651 * (50000.0 - 45592.0));
    EXPECT_NEAR(BerekenIndicatiefNettoJaarinkomen(c, false, 50000.0), 50000.0 - belasting + kortingen, 1e-6);
    // Credits above the tax do not pay out.
    EXPECT_EQ(BerekenIndicatiefNettoJaarinkomen(c, false, 10000.0), 10000.0);
    // Past the state-pension age the contribution is not due.
    EXPECT_GT(BerekenIndicatiefNettoJaarinkomen(c, true, 50000.0), BerekenIndicatiefNettoJaarinkomen(c, false, 50000.0));
}

TEST(Maandlasten, AftrekTegenHetHoogsteToegestaneTarief)
{
    const auto &c = cijfers2026();
    // 300,000 at 4 %: 1,000 a month; imputed rent of 0.8 × 400,000 is 1,120.
    const double aftrek = 12000.0 - 1120.0;
    const MaandlastenT m = BerekenMaandlasten(c, false, false, 400000.0, 4.0, 0.0, 0.0, 300000.0, 0.0, 60000.0);
    EXPECT_NEAR(m.bruto, 1000.0, 1e-9);
    EXPECT_NEAR(m.netto, 1000.0 - aftrek * 0.3756 / 12.0, 1e-6);
    // In the top bracket the deduction still counts at 37.56 % only.
    const MaandlastenT hoog = BerekenMaandlasten(c, false, false, 400000.0, 4.0, 0.0, 0.0, 300000.0, 0.0, 150000.0);
    EXPECT_NEAR(hoog.netto, m.netto, 1e-6);
    // Box 3 debt costs interest but gives no deduction; the extra amount is added.
    const MaandlastenT box3 = BerekenMaandlasten(c, false, false, 400000.0, 4.0, 25.0, 60000.0, 300000.0, 0.0, 60000.0);
    EXPECT_NEAR(box3.bruto, 1225.0, 1e-9);
    EXPECT_NEAR(box3.netto, m.netto + 225.0, 1e-6);
}

TEST(Maandlasten, VerdelingOverDePartnersInStappenVanTien)
{
    const auto &c = cijfers2026();
    // Both earn 40,000: 1,117 of each income lies in bracket 2, so half each
    // keeps twice as much deduction at 37.56 % as one person alone.
    const double aftrek = 12000.0 - 1120.0;
    const double inSchijf2 = 40000.0 - 38883.0;
    const double helft = 2 * (inSchijf2 * 0.3756 + (aftrek / 2 - inSchijf2) * 0.3575);
    const MaandlastenT m = BerekenMaandlasten(c, false, false, 400000.0, 4.0, 0.0, 0.0, 300000.0, 40000.0, 40000.0);
    EXPECT_NEAR(m.netto, 1000.0 - helft / 12.0, 1e-6);
}

TEST(Maandlasten, ForfaitBovenDeRente)
{
    const auto &c = cijfers2026();
    // 10,000 at 4 %: 400 interest against 1,120 imputed rent; only the part
    // the small-debt deduction leaves is taxed, at the client's rate.
    const double bijtelling = 720.0 * (1.0 - 0.71867);
    const MaandlastenT m = BerekenMaandlasten(c, false, false, 400000.0, 4.0, 0.0, 0.0, 10000.0, 0.0, 60000.0);
    EXPECT_NEAR(m.netto, m.bruto + bijtelling * 0.3756 / 12.0, 1e-6);
    // With a partner the addition goes where it costs least: the partner's
    // first bracket.
    const MaandlastenT samen = BerekenMaandlasten(c, false, false, 400000.0, 4.0, 0.0, 0.0, 10000.0, 20000.0, 60000.0);
    EXPECT_NEAR(samen.netto, m.bruto + bijtelling * 0.3575 / 12.0, 1e-6);
}

} // namespace
