// The cover of the annuities being built up at a death, by the kind of
// cover, and the total of the household's existing annuities and the
// calculation's own, which the annuity payout page and the scenarios read.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "analysis/factory/LijfrenteDekking.h"
#include "model/ModelDossier.h"
#include "model/ModelLijfrente.h"

using namespace factory_test;

namespace {

struct DekkingGevalT
{
    const char *naam;
    int dekking;
    double koopsom;
    double premie;
    int termijn;
    double percentage;
    double verwacht;
};

class LijfrenteDekkingPerSoort : public ::testing::TestWithParam<DekkingGevalT>
{
};

// Bought 1 July 2024, looked at 1 January 2026: 18 months paid.
TEST_P(LijfrenteDekkingPerSoort, FollowsTheKindOfCover)
{
    const DekkingGevalT &g = GetParam();
    LijfrenteDataT l;
    l.OpbouwDekkingBijOverlijden.setValue(g.dekking);
    l.OpbouwEindkapitaal.setValue(80000.0);
    l.OpbouwKapitaalBijOverlijden.setValue(30000.0);
    l.OpbouwPercentageBijOverlijden.setValue(g.percentage);
    l.OpbouwAankoopBedrag.setValue(g.koopsom);
    l.OpbouwAankoopPremie.setValue(g.premie);
    l.OpbouwTermijn.setValue(g.termijn);
    l.OpbouwAankoopDatum.setValue(datum(1, 7, 2024));
    EXPECT_NEAR(LijfrenteOverlijdensDekking(l, datum(1, 1, 2026)), g.verwacht, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, LijfrenteDekkingPerSoort,
    ::testing::Values(DekkingGevalT{"Geen", 0, 10000, 1000, 1, 50, 0.0},
                      DekkingGevalT{"Kapitaal", 1, 10000, 1000, 1, 50, 80000.0},
                      DekkingGevalT{"VastKapitaal", 2, 10000, 1000, 1, 50, 30000.0},
                      // A yearly premium of 1,000 bought 18 months ago at
                      // 100 %: 1.5 terms, not rounded.
                      DekkingGevalT{"RestitutieJaarpremie", 3, 0, 1000, 1, 100, 1500.0},
                      DekkingGevalT{"RestitutieKoopsom", 3, 10000, 0, 0, 50, 5000.0},
                      DekkingGevalT{"RestitutieHalfJaar", 3, 0, 100, 2, 50, 0.5 * 100 * 3},
                      DekkingGevalT{"RestitutieKwartaal", 3, 0, 100, 3, 50, 0.5 * 100 * 6},
                      DekkingGevalT{"RestitutieMaandBeide", 3, 10000, 100, 4, 50, 5000 + 0.5 * 100 * 18},
                      DekkingGevalT{"PercentageKapitaal", 4, 10000, 1000, 1, 50, 15000.0},
                      DekkingGevalT{"Premierestitutie", 5, 10000, 1000, 1, 50, 0.0},
                      DekkingGevalT{"PremierestitutiePlus5", 6, 10000, 1000, 1, 50, 0.0}),
    [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(LijfrenteDekking, APurchaseDateAfterTheDayCountsNoPremiums)
{
    LijfrenteDataT l;
    l.OpbouwDekkingBijOverlijden.setValue(3);
    l.OpbouwPercentageBijOverlijden.setValue(100.0);
    l.OpbouwAankoopPremie.setValue(1000.0);
    l.OpbouwTermijn.setValue(1);
    l.OpbouwAankoopDatum.setValue(datum(1, 1, 2027));
    EXPECT_EQ(LijfrenteOverlijdensDekking(l, datum(1, 1, 2026)), 0.0);
}

class LijfrenteOverlijdensTotaal : public ::testing::Test
{
protected:
    LijfrenteDataT &bestaand(bool anOpbouw, double aKapitaal)
    {
        AnalyseBestaandeVoorzieningenDataT &bv =
            huidig().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        LijfrenteDataT &l = bv.BestaandeLijfrentesNew.addNew();
        l.isOpbouw.setValue(anOpbouw);
        l.OpbouwDekkingBijOverlijden.setValue(2);
        l.OpbouwKapitaalBijOverlijden.setValue(aKapitaal);
        return l;
    }
    void tel(int anAantal)
    {
        huidig().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen().AantalBestaandeLijfrentesNew.setValue(
            anAantal);
    }
    HuidigeSituatieDataT &huidig() { return fDossier.HuidigeSituatie.getHuidigeSituatie(); }
    LijfrenteDataT &eigen() { return fAdvies.getScenariosVervolg().Lijfrente.getLijfrente(); }
    double totaal() { return LijfrenteOverlijdensKapitaal(&huidig(), &fAdvies, datum(1, 1, 2026)); }

    NewDossierDataT fDossier;
    HypotheekBerekeningItemDataT fAdvies;
};

TEST_F(LijfrenteOverlijdensTotaal, CountsTheCountedBuildUpAnnuitiesAndTheOwnWithAProduct)
{
    bestaand(true, 10000);
    bestaand(false, 20000); // a payout
    bestaand(true, 40000);  // beyond the count
    tel(2);
    eigen().OpbouwDekkingBijOverlijden.setValue(1);
    eigen().OpbouwEindkapitaal.setValue(5000.0);
    EXPECT_EQ(totaal(), 10000.0) << "the own annuity without a build-up product does not count";
    eigen().OpbouwProductID.setValue(QStringLiteral("VILV"));
    EXPECT_EQ(totaal(), 15000.0);
    tel(3);
    EXPECT_EQ(totaal(), 55000.0);
}

TEST_F(LijfrenteOverlijdensTotaal, ACountBeyondTheListAndNoDataGiveWhatThereIs)
{
    bestaand(true, 10000);
    tel(5);
    EXPECT_EQ(totaal(), 10000.0);
    EXPECT_EQ(LijfrenteOverlijdensKapitaal(nullptr, nullptr, datum(1, 1, 2026)), 0.0);
}

} // namespace
