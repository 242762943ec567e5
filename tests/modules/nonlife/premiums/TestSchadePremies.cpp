// The premium of a whole calculation: the chosen separately priced covers
// with their policy costs and tax, plus the package priced afresh; covers
// whose flag is off add nothing, whatever amount they still hold.

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/premiums/SchadeKosten.h"
#include "modules/nonlife/premiums/SchadePremies.h"
#include "modules/nonlife/premiums/UnigarantSchade.h"
#include "tests/modules/nonlife/premiums/SchadePremieTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace schade_test;

void goudseDekking(DataBooleanFieldT &aVlag, DataFloatFieldT &aBedrag, double anAmount)
{
    aVlag.setValue(true);
    aBedrag.setValue(anAmount);
}

void woonhuis(SchadeDataT &aSchade, double anAmount)
{
    goudseDekking(aSchade.WoonhuisVerzGoudse, aSchade.GhsWhs.getGhsWhs().Bedrag, anAmount);
}

void inboedel(SchadeDataT &aSchade, double anAmount)
{
    goudseDekking(aSchade.InboedelVerzGoudse, aSchade.GhsInb.getGhsInb().Bedrag, anAmount);
}

void aansprakelijkheid(SchadeDataT &aSchade, double anAmount)
{
    goudseDekking(aSchade.AansprakelijkheidsVerzGoudse, aSchade.GhsAvp.getGhsAvp().Bedrag,
                  anAmount);
}

// A package of one liability cover for a family, yearly: 47.50 and its tax.
void unigarantAansprakelijkheid(SchadeDataT &aSchade)
{
    aSchade.AvpVerzUnigarant.setValue(true);
    aSchade.UniVerzTermijn.setValue(kJaar);
    aSchade.Algemeen.getAnalyseAlgemeen().PartnerAanwezig.setValue(true);
}

struct TotaalGevalT
{
    const char *naam;
    std::function<void(SchadeDataT &)> vul;
    double totaal;
};

// A failing case names itself.
void PrintTo(const TotaalGevalT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

const TotaalGevalT kTotalen[] = {
    {"NietsGekozen", [](SchadeDataT &) {}, 0},
    // (100 + 3.75 policy costs) × 1.21 = 103.75 + 21.7875 tax.
    {"EenGoudseDekkingPeriodiek", [](SchadeDataT &s) { woonhuis(s, 100); }, 125.5375},
    {"TweeGoudseDekkingenPeriodiek",
     [](SchadeDataT &s) {
         inboedel(s, 100);
         aansprakelijkheid(s, 100);
     },
     248.05}, // (200 + 5.00) × 1.21
    {"DrieGoudseDekkingenPeriodiek",
     [](SchadeDataT &s) {
         woonhuis(s, 100);
         inboedel(s, 100);
         aansprakelijkheid(s, 100);
     },
     369.05}, // (300 + 5.00 policy costs) × 1.21 = 305 + 64.05 tax
    {"KoopsomVanHonderd",
     [](SchadeDataT &s) {
         s.VerzTypeBetaling.setValue(kKoopsom);
         aansprakelijkheid(s, 100);
     },
     127.05}, // (100 + 5.00) × 1.21
    {"EenUitgezetteDekkingTeltNietMee",
     [](SchadeDataT &s) {
         woonhuis(s, 100);
         s.GhsInb.getGhsInb().Bedrag.setValue(500.0);
         s.InboedelVerzGoudse.setValue(false);
         s.GhsAvp.getGhsAvp().Bedrag.setValue(700.0);
     },
     125.5375},
    {"AlleenUitgezetteDekkingenMetBedragen",
     [](SchadeDataT &s) {
         s.GhsWhs.getGhsWhs().Bedrag.setValue(100.0);
         s.GhsInb.getGhsInb().Bedrag.setValue(100.0);
         s.GhsAvp.getGhsAvp().Bedrag.setValue(100.0);
     },
     0},
    // A chosen cover without an amount carries no costs either.
    {"GekozenMaarNogZonderBedrag", [](SchadeDataT &s) { woonhuis(s, 0); }, 0},
    {"AlleenHetPakket", [](SchadeDataT &s) { unigarantAansprakelijkheid(s); }, 57.475}, // 47.50 × 1.21
    {"GoudseEnPakket",
     [](SchadeDataT &s) {
         woonhuis(s, 100);
         unigarantAansprakelijkheid(s);
     },
     183.0125}, // 125.5375 + 57.475
};

class TotalePremie : public testing::TestWithParam<TotaalGevalT>
{
};

TEST_P(TotalePremie, OfEverythingChosen)
{
    SchadeDataT schade;
    GetParam().vul(schade);
    EXPECT_NEAR(getTotalePremie(schade, {}), GetParam().totaal, kMarge);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, TotalePremie, testing::ValuesIn(kTotalen),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(TotalePremieVanHetPakket, IsExactlyThePackagePremiumWithoutCostsOrTax)
{
    SchadeDataT schade;
    schade.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue("1013 AB");
    schade.UniVerzTermijn.setValue(kMaand);
    schade.UniVerzDuur.setValue(kDrieJaar);
    schade.WhsVerzUnigarant.setValue(true);
    schade.InbVerzUnigarant.setValue(true);
    schade.OngVerzUnigarant.setValue(true);
    schade.Unigarant.getUnigarant().Herbouwwaarde.setValue(6);
    schade.Unigarant.getUnigarant().Inboedelwaarde.setValue(5);
    EXPECT_TRUE(heeftUnigarantDekking(schade));
    const double pakket = getUnigarantPremie(schade, {});
    TUnigarantSchade zelf(&schade, {});
    zelf.vulUitSchade();
    zelf.bereken();
    EXPECT_GT(pakket, 0);
    EXPECT_EQ(pakket,
              zelf.getUitkomst().totaalVoorBelasting + zelf.getUitkomst().assurantiebelasting);
    EXPECT_EQ(getTotalePremie(schade, {}), pakket);
}

TEST(TotalePremieVanHetPakket, EachCoverFlagCountsAsAPackageCover)
{
    SchadeDataT schade;
    EXPECT_FALSE(heeftUnigarantDekking(schade));
    DataBooleanFieldT *vlaggen[] = {&schade.WhsVerzUnigarant, &schade.InbVerzUnigarant,
                                    &schade.AvpVerzUnigarant, &schade.RechtVerzUnigarant,
                                    &schade.OngVerzUnigarant};
    for (DataBooleanFieldT *vlag : vlaggen) {
        vlag->setValue(true);
        EXPECT_TRUE(heeftUnigarantDekking(schade)) << vlag->getName().toStdString();
        vlag->setValue(false);
    }
    EXPECT_FALSE(heeftUnigarantDekking(schade));
}

TEST(TotalePremieVanHetPakket, APostcodeWithoutZoneReachesTheCallersSink)
{
    SchadeDataT schade;
    schade.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue("0999 AB");
    schade.UniVerzTermijn.setValue(kJaar);
    schade.WhsVerzUnigarant.setValue(true);
    schade.OngVerzUnigarant.setValue(true);
    schade.Algemeen.getAnalyseAlgemeen().PartnerAanwezig.setValue(true);
    QStringList meldingen;
    const double totaal =
        getTotalePremie(schade, [&](const QString &aTekst) { meldingen << aTekst; });
    EXPECT_EQ(meldingen, QStringList({"De Postcode is onjuist"}));
    EXPECT_NEAR(totaal, 119 * 0.95, kMarge) << "the accident cover is still priced, without tax";
}

// The policy costs of every place that adds them, side by side.
TEST(SchadeKosten, PolicyCostsByPlacePaymentAndNumberOfCovers)
{
    using namespace schade_kosten;
    EXPECT_EQ(kAssurantiebelasting, 0.21);
    EXPECT_EQ(kAssurantiebelastingJaar, 2026);
    struct RijT
    {
        const PolisKostenT &kosten;
        double geen, een, twee, drie, koopsom;
    };
    const RijT rijen[] = {{kTotalePremie, 0, 3.75, 5, 5, 5},
                          {kSamenvatting, 0, 0.57, 0.57, 0.57, 5},
                          {kDocumentPoliskosten, 0, 3.75, 6, 6, 6},
                          {kDocumentProlongatie, 0, 0.57, 0.57, 0.57, 6}};
    for (const RijT &rij : rijen) {
        EXPECT_EQ(getPolisKosten(rij.kosten, false, 0), rij.geen);
        EXPECT_EQ(getPolisKosten(rij.kosten, false, 1), rij.een);
        EXPECT_EQ(getPolisKosten(rij.kosten, false, 2), rij.twee);
        EXPECT_EQ(getPolisKosten(rij.kosten, false, 3), rij.drie);
        EXPECT_EQ(getPolisKosten(rij.kosten, true, 0), rij.koopsom);
        EXPECT_EQ(getPolisKosten(rij.kosten, true, 3), rij.koopsom);
    }
}

} // namespace
