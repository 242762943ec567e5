// The package insurer's calculator on a calculation: each cover's rule with
// its worked figures, the package discount, the term and the tax, the
// postcode message per chosen cover, co-insurance (also for the tenant's
// class without an amount), and the class routines.

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/premiums/UnigarantSchade.h"
#include "tests/modules/nonlife/premiums/SchadePremieTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace schade_test;

// A periodic yearly package in zone 2 ("2000 AB") for a family: no zone
// factor, no duration discount, nothing chosen yet.
void basisPakket(SchadeDataT &aSchade)
{
    aSchade.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue("2000 AB");
    aSchade.VerzTypeBetaling.setValue(0);
    aSchade.UniVerzDuur.setValue(0);
    aSchade.UniVerzTermijn.setValue(kJaar);
    aSchade.Algemeen.getAnalyseAlgemeen().PartnerAanwezig.setValue(true);
    aSchade.Unigarant.getUnigarant().VloerBeton.setValue(true);
}

SchadeUnigarantDataT &pakketVan(SchadeDataT &aSchade)
{
    return aSchade.Unigarant.getUnigarant();
}

struct UnigarantGevalT
{
    const char *naam;
    std::function<void(SchadeDataT &)> vul;
    double woonhuis;
    double inboedel;
    double rechtsbijstand;
    double aansprakelijkheid;
    double ongevallen;
    double belasting;
};

// A failing case names itself.
void PrintTo(const UnigarantGevalT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

const UnigarantGevalT kPakketten[] = {
    {"RechtsbijstandKoopsomAlleenstaandZonderModules",
     [](SchadeDataT &s) {
         s.VerzTypeBetaling.setValue(kKoopsom);
         s.Algemeen.getAnalyseAlgemeen().PartnerAanwezig.setValue(false);
         s.RechtVerzUnigarant.setValue(true);
     },
     0, 0, 674.43, 0, 0, 674.43 * 0.21},
    {"RechtsbijstandKoopsomMetBeideModules",
     [](SchadeDataT &s) {
         s.VerzTypeBetaling.setValue(kKoopsom);
         s.RechtVerzUnigarant.setValue(true);
         pakketVan(s).RechtVekeer.setValue(true);
         pakketVan(s).RechtWoonhuis.setValue(true);
     },
     0, 0, 903.26, 0, 0, 903.26 * 0.21},
    {"RechtsbijstandPeriodiekAlleenstaandKentGeenModules",
     [](SchadeDataT &s) {
         s.Algemeen.getAnalyseAlgemeen().PartnerAanwezig.setValue(false);
         s.UniVerzDuur.setValue(kDrieJaar);
         s.RechtVerzUnigarant.setValue(true);
     },
     0, 0, (217 - 11.35) * 0.95, 0, 0, (217 - 11.35) * 0.95 * 0.21},
    {"WoonhuisAppartementZonderBetonZone4DrieJaar",
     [](SchadeDataT &s) {
         s.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue("1013 AB");
         s.UniVerzDuur.setValue(kDrieJaar);
         s.WhsVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(4);
         pakketVan(s).WoningSoort.setValue(2); // "Appartement/gesplitste woning"
         pakketVan(s).VloerBeton.setValue(false);
     },
     351.17225, 0, 0, 0, 0, 351.17225 * 0.21},
    {"WoonhuisKoopsomKentGeenLooptijdkorting",
     [](SchadeDataT &s) {
         s.VerzTypeBetaling.setValue(kKoopsom);
         s.UniVerzDuur.setValue(kVijfJaar);
         s.UniVerzTermijn.setValue(kMaand);
         s.WhsVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(4);
     },
     978.19, 0, 0, 0, 0, 978.19 * 0.21},
    {"WoonhuisZone1",
     [](SchadeDataT &s) {
         s.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue("1117 AB");
         s.WhsVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(1);
     },
     105 * 0.86, 0, 0, 0, 0, 105 * 0.86 * 0.21},
    {"InboedelZone0",
     [](SchadeDataT &s) {
         s.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue("9000 AB");
         s.InbVerzUnigarant.setValue(true);
         pakketVan(s).Inboedelwaarde.setValue(0);
     },
     0, 95 * 0.57, 0, 0, 0, 95 * 0.57 * 0.21},
    {"InboedelMetVierExtraBedragen",
     [](SchadeDataT &s) {
         s.InbVerzUnigarant.setValue(true);
         pakketVan(s).Inboedelwaarde.setValue(12);
         pakketVan(s).ExtraInbA.setValue(1);
         pakketVan(s).ExtraInbB.setValue(40);
         pakketVan(s).ExtraInbC.setValue(2);
         pakketVan(s).ExtraInbD.setValue(3);
     },
     0, 168 + 11.5 + 120 + 27 + 40.5, 0, 0, 0, (168 + 11.5 + 120 + 27 + 40.5) * 0.21},
    {"WoonhuisEnInboedelKrijgenElkVijfProcent",
     [](SchadeDataT &s) {
         s.WhsVerzUnigarant.setValue(true);
         s.InbVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(4);
         pakketVan(s).Inboedelwaarde.setValue(1);
     },
     235 * 0.95, 100 * 0.95, 0, 0, 0, (235 + 100) * 0.95 * 0.21},
    {"MaandDeeltElkeGekorteDekkingDoorTwaalf",
     [](SchadeDataT &s) {
         s.UniVerzTermijn.setValue(kMaand);
         s.WhsVerzUnigarant.setValue(true);
         s.InbVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(4);
         pakketVan(s).Inboedelwaarde.setValue(1);
     },
     235 * 0.95 / 12, 100 * 0.95 / 12, 0, 0, 0, (235 + 100) * 0.95 / 12 * 0.21},
    {"OngevallenAlleenBetaaltGeenBelasting",
     [](SchadeDataT &s) { s.OngVerzUnigarant.setValue(true); }, 0, 0, 0, 0, 119, 0},
    {"OngevallenEnAansprakelijkheidAlleenstaandHalf",
     [](SchadeDataT &s) {
         s.Algemeen.getAnalyseAlgemeen().PartnerAanwezig.setValue(false);
         s.OngVerzUnigarant.setValue(true);
         s.AvpVerzUnigarant.setValue(true);
     },
     0, 0, 0, 47.50 * 0.5 * 0.95, 119 * 0.5 * 0.95, 47.50 * 0.5 * 0.95 * 0.21},
    {"AansprakelijkheidKoopsom",
     [](SchadeDataT &s) {
         s.VerzTypeBetaling.setValue(kKoopsom);
         s.AvpVerzUnigarant.setValue(true);
     },
     0, 0, 0, 197.72, 0, 197.72 * 0.21},
    {"AlleVijfKrijgenTienProcentEnLooptijdkorting",
     [](SchadeDataT &s) {
         s.UniVerzDuur.setValue(kVijfJaar);
         s.WhsVerzUnigarant.setValue(true);
         s.InbVerzUnigarant.setValue(true);
         s.AvpVerzUnigarant.setValue(true);
         s.RechtVerzUnigarant.setValue(true);
         s.OngVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(1);
         pakketVan(s).Inboedelwaarde.setValue(1);
     },
     105 * 0.925 * 0.9, 100 * 0.925 * 0.9, 217 * 0.925 * 0.9, 47.50 * 0.925 * 0.9,
     119 * 0.925 * 0.9, (105 + 100 + 217 + 47.50) * 0.925 * 0.9 * 0.21},
    {"EenOnbekendeTermijnMaaktElkePeriodiekePremieNul",
     [](SchadeDataT &s) {
         s.UniVerzTermijn.setValue(7);
         s.WhsVerzUnigarant.setValue(true);
         s.OngVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(4);
     },
     0, 0, 0, 0, 0, 0},
    // Co-insured elsewhere: half of the class amount takes 45 % off.
    {"WoonhuisDeelsEldersVerzekerd",
     [](SchadeDataT &s) {
         s.WhsVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(4);
         pakketVan(s).CoAssWhs.setValue(true);
         pakketVan(s).CoAssWhsBedrag.setValue(125000.0);
     },
     235 - 235 * 0.5 * 0.9, 0, 0, 0, 0, (235 - 235 * 0.5 * 0.9) * 0.21},
    // The tenant's interest has no class amount to divide by: no reduction.
    {"HuurdersbelangMetCoAssurantieKrijgtGeenKorting",
     [](SchadeDataT &s) {
         s.WhsVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(0);
         pakketVan(s).CoAssWhs.setValue(true);
         pakketVan(s).CoAssWhsBedrag.setValue(10000.0);
     },
     44, 0, 0, 0, 0, 44 * 0.21},
    // More insured elsewhere than 1.11 times the class amount would make
    // the premium negative: it stops at 0.
    {"WoonhuisMeerEldersVerzekerdDanDeKlasseBlijftNul",
     [](SchadeDataT &s) {
         s.WhsVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(1);
         pakketVan(s).CoAssWhs.setValue(true);
         pakketVan(s).CoAssWhsBedrag.setValue(200000.0);
     },
     0, 0, 0, 0, 0, 0},
    // The extra amounts still count when the co-insurance takes the whole base.
    {"InboedelEldersVerzekerdHoudtDeExtraBedragen",
     [](SchadeDataT &s) {
         s.InbVerzUnigarant.setValue(true);
         pakketVan(s).Inboedelwaarde.setValue(0);
         pakketVan(s).CoAssInb.setValue(true);
         pakketVan(s).CoAssInbBedrag.setValue(40000.0);
         pakketVan(s).ExtraInbA.setValue(1);
     },
     0, 11.5, 0, 0, 0, 11.5 * 0.21},
    // The single premium takes no co-insurance.
    {"KoopsomNegeertCoAssurantie",
     [](SchadeDataT &s) {
         s.VerzTypeBetaling.setValue(kKoopsom);
         s.WhsVerzUnigarant.setValue(true);
         pakketVan(s).Herbouwwaarde.setValue(1);
         pakketVan(s).CoAssWhs.setValue(true);
         pakketVan(s).CoAssWhsBedrag.setValue(50000.0);
     },
     437.06, 0, 0, 0, 0, 437.06 * 0.21},
};

class UnigarantSchade : public testing::TestWithParam<UnigarantGevalT>
{
};

TEST_P(UnigarantSchade, PricesEachCover)
{
    SchadeDataT schade;
    basisPakket(schade);
    GetParam().vul(schade);
    QStringList meldingen;
    TUnigarantSchade pakket(&schade, [&](const QString &aTekst) { meldingen << aTekst; });
    pakket.vulUitSchade();
    pakket.bereken();
    const UnigarantUitkomstT &uitkomst = pakket.getUitkomst();
    EXPECT_NEAR(uitkomst.woonhuis, GetParam().woonhuis, kMarge);
    EXPECT_NEAR(uitkomst.inboedel, GetParam().inboedel, kMarge);
    EXPECT_NEAR(uitkomst.rechtsbijstand, GetParam().rechtsbijstand, kMarge);
    EXPECT_NEAR(uitkomst.aansprakelijkheid, GetParam().aansprakelijkheid, kMarge);
    EXPECT_NEAR(uitkomst.ongevallen, GetParam().ongevallen, kMarge);
    EXPECT_NEAR(uitkomst.assurantiebelasting, GetParam().belasting, kMarge);
    const double som = GetParam().woonhuis + GetParam().inboedel + GetParam().rechtsbijstand +
                       GetParam().aansprakelijkheid + GetParam().ongevallen;
    EXPECT_NEAR(uitkomst.totaal, som, kMarge);
    EXPECT_DOUBLE_EQ(uitkomst.totaalVoorBelasting, uitkomst.totaal);
    EXPECT_NEAR(uitkomst.getTotaalMetBelasting(), som + GetParam().belasting, kMarge);
    EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Gevallen, UnigarantSchade, testing::ValuesIn(kPakketten),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

// A postcode without a zone: the message once per chosen home or contents
// cover on every bereken, both premiums 0, the other covers still priced.
class UnigarantOnjuistePostcode : public testing::TestWithParam<int>
{
};

TEST_P(UnigarantOnjuistePostcode, WarnsPerChosenCoverAndPricesTheRest)
{
    SchadeDataT schade;
    basisPakket(schade);
    schade.WhsVerzUnigarant.setValue(true);
    schade.InbVerzUnigarant.setValue(true);
    schade.AvpVerzUnigarant.setValue(true);
    pakketVan(schade).Herbouwwaarde.setValue(4);
    QStringList meldingen;
    TUnigarantSchade pakket(&schade, [&](const QString &aTekst) { meldingen << aTekst; });
    pakket.vulUitSchade();
    pakket.invoer.postcodeNummer = GetParam();
    pakket.bereken();
    EXPECT_EQ(meldingen, QStringList({"De Postcode is onjuist", "De Postcode is onjuist"}));
    EXPECT_EQ(pakket.getUitkomst().woonhuis, 0);
    EXPECT_EQ(pakket.getUitkomst().inboedel, 0);
    EXPECT_DOUBLE_EQ(pakket.getUitkomst().aansprakelijkheid, 47.50 * 0.925);
    pakket.bereken();
    EXPECT_EQ(meldingen.size(), 4) << "every bereken warns again";
}

INSTANTIATE_TEST_SUITE_P(Nummers, UnigarantOnjuistePostcode, testing::Values(999, 10000, 0));

TEST(UnigarantSchade, AnUnchosenCoverGivesNoMessage)
{
    SchadeDataT schade;
    basisPakket(schade);
    schade.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue("123 AB");
    schade.OngVerzUnigarant.setValue(true);
    int meldingen = 0;
    TUnigarantSchade pakket(&schade, [&](const QString &) { ++meldingen; });
    pakket.vulUitSchade();
    EXPECT_EQ(pakket.invoer.postcodeNummer, 0) << "a postcode of six characters has no number";
    pakket.bereken();
    EXPECT_EQ(meldingen, 0);
    EXPECT_DOUBLE_EQ(pakket.getUitkomst().ongevallen, 119);
}

TEST(UnigarantSchade, AnEmptySinkDropsTheMessage)
{
    SchadeDataT schade;
    basisPakket(schade);
    schade.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue("0999 AB");
    schade.WhsVerzUnigarant.setValue(true);
    TUnigarantSchade pakket(&schade, {});
    pakket.vulUitSchade();
    EXPECT_EQ(pakket.invoer.postcodeNummer, 999);
    pakket.bereken();
    EXPECT_EQ(pakket.getUitkomst().woonhuis, 0);
}

TEST(UnigarantSchade, FillsItsInputsFromTheCalculation)
{
    SchadeDataT schade;
    basisPakket(schade);
    schade.VerzTypeBetaling.setValue(kKoopsom);
    schade.UniVerzTermijn.setValue(1);
    schade.InbVerzUnigarant.setValue(true);
    schade.RechtVerzUnigarant.setValue(true);
    SchadeUnigarantDataT &p = pakketVan(schade);
    p.Herbouwwaarde.setValue(7);
    p.Bouwaard.setValue(1);
    p.WoningSoort.setValue(3);
    p.CoAssWhs.setValue(true);
    p.CoAssWhsBedrag.setValue(1234.0);
    p.Inboedelwaarde.setValue(9);
    p.CoAssInb.setValue(true);
    p.CoAssInbBedrag.setValue(567.0);
    p.ExtraInbA.setValue(1);
    p.ExtraInbB.setValue(2);
    p.ExtraInbC.setValue(3);
    p.ExtraInbD.setValue(4);
    p.RechtVekeer.setValue(true);
    TUnigarantSchade pakket(&schade, {});
    pakket.vulUitSchade();
    const UnigarantInvoerT &i = pakket.invoer;
    EXPECT_EQ(i.postcodeNummer, 2000);
    EXPECT_FALSE(i.alleenstaand);
    EXPECT_EQ(i.termijn, 1);
    EXPECT_FALSE(i.woonhuis);
    EXPECT_TRUE(i.inboedel);
    EXPECT_FALSE(i.aansprakelijkheid);
    EXPECT_TRUE(i.rechtsbijstand);
    EXPECT_FALSE(i.ongevallen);
    EXPECT_EQ(i.herbouwwaardeKlasse, 7);
    EXPECT_EQ(i.bouwAard, 1);
    EXPECT_EQ(i.woningSoort, 3);
    EXPECT_TRUE(i.vloerBeton);
    EXPECT_TRUE(i.coAssWoonhuis);
    EXPECT_EQ(i.coAssWoonhuisBedrag, 1234.0);
    EXPECT_EQ(i.inboedelwaardeKlasse, 9);
    EXPECT_TRUE(i.coAssInboedel);
    EXPECT_EQ(i.coAssInboedelBedrag, 567.0);
    EXPECT_EQ(i.extraA, 1);
    EXPECT_EQ(i.extraB, 2);
    EXPECT_EQ(i.extraC, 3);
    EXPECT_EQ(i.extraD, 4);
    EXPECT_TRUE(i.rechtVerkeer);
    EXPECT_FALSE(i.rechtWoonhuis);
    for (const int niveau : {i.niveauWoonhuis, i.niveauInboedel, i.niveauAansprakelijkheid,
                             i.niveauRechtsbijstand, i.niveauOngevallen})
        EXPECT_EQ(niveau, 2) << "every cover at level Goud";
    EXPECT_EQ(pakket.getAantalUnigarantDekkingen(), 2);
}

TEST(UnigarantSchade, TheDiscountCountsTheCoversOfTheCalculation)
{
    SchadeDataT schade;
    basisPakket(schade);
    schade.AvpVerzUnigarant.setValue(true);
    schade.OngVerzUnigarant.setValue(true);
    schade.RechtVerzUnigarant.setValue(true);
    schade.WhsVerzUnigarant.setValue(true);
    TUnigarantSchade pakket(&schade, {});
    pakket.vulUitSchade();
    // The page may price one cover of a package of four: the discount is the package's.
    pakket.invoer.woonhuis = false;
    pakket.invoer.rechtsbijstand = false;
    pakket.invoer.ongevallen = false;
    pakket.bereken();
    EXPECT_DOUBLE_EQ(pakket.getUitkomst().aansprakelijkheid, 47.50 * 0.90);
}

TEST(UnigarantKlassen, AmountsAndLettersOfTheClasses)
{
    EXPECT_EQ(UnigarantHerbouwwaardeBedrag(0), 0);
    EXPECT_EQ(UnigarantHerbouwwaardeBedrag(1), 100000);
    EXPECT_EQ(UnigarantHerbouwwaardeBedrag(11), 600000);
    EXPECT_EQ(UnigarantHerbouwwaardeBedrag(12), 0);
    EXPECT_EQ(UnigarantHerbouwwaardeBedrag(-1), 0);
    EXPECT_EQ(UnigarantInboedelwaardeBedrag(0), 30000);
    EXPECT_EQ(UnigarantInboedelwaardeBedrag(12), 150000);
    EXPECT_EQ(UnigarantInboedelwaardeBedrag(13), 0);
    EXPECT_EQ(UnigarantInboedelwaardeBedrag(-1), 0);
    EXPECT_EQ(UnigarantInboedelwaardeLetter(0), "A");
    EXPECT_EQ(UnigarantInboedelwaardeLetter(1), "B");
    EXPECT_EQ(UnigarantInboedelwaardeLetter(12), "M");
    EXPECT_EQ(UnigarantInboedelwaardeLetter(13), "A");
    EXPECT_EQ(UnigarantInboedelwaardeLetter(-1), "A");
    EXPECT_EQ(UnigarantExtraBedrag(0), 0);
    EXPECT_EQ(UnigarantExtraBedrag(1), 1000);
    EXPECT_EQ(UnigarantExtraBedrag(40), 40000);
    EXPECT_EQ(UnigarantExtraBedrag(41), 0);
}

} // namespace
