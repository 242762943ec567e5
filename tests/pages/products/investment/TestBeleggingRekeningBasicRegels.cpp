// The rules of the basic account page that need no form: the starting
// situations, the situations a product offers, the deposit ratio, the
// amount carried in from existing provisions, the weighted fund return and
// the input checks in their order.

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelVermogen.h"
#include "pages/products/investment/BeleggingRekeningBasicRegels.h"
#include "products/contract/BlackboxContractRecords.h"

#include <gtest/gtest.h>

namespace {

struct BrVlagGevalT
{
    int situatie;
    BeleggingUitgangsVlaggenT verwacht;
};

TEST(BeleggingRekeningBasicRegels, EachStartingSituationSetsWhatIsInputAndWhatIsResult)
{
    // periodic in, initial in, target in, term used, initial out, periodic out, target out
    const BrVlagGevalT gevallen[] = {
        {16, {true, false, false, true, false, false, true}},
        {17, {false, true, false, false, false, false, true}},
        {18, {true, true, false, true, false, false, true}},
        {19, {true, false, true, true, true, false, false}},
        {20, {false, true, true, true, false, true, false}},
        {27, {false, false, true, true, false, true, false}},
        {28, {false, false, true, false, true, false, false}},
        {21, {false, false, false, false, false, false, false}},
    };
    for (const BrVlagGevalT &g : gevallen) {
        const BeleggingUitgangsVlaggenT v = BeleggingUitgangsVlaggen(g.situatie);
        SCOPED_TRACE(g.situatie);
        EXPECT_EQ(v.periodiekInvoer, g.verwacht.periodiekInvoer);
        EXPECT_EQ(v.eenmaligInvoer, g.verwacht.eenmaligInvoer);
        EXPECT_EQ(v.doelInvoer, g.verwacht.doelInvoer);
        EXPECT_EQ(v.termijnGebruikt, g.verwacht.termijnGebruikt);
        EXPECT_EQ(v.eenmaligResultaat, g.verwacht.eenmaligResultaat);
        EXPECT_EQ(v.periodiekResultaat, g.verwacht.periodiekResultaat);
        EXPECT_EQ(v.doelResultaat, g.verwacht.doelResultaat);
    }
}

TEST(BeleggingRekeningBasicRegels, TheProductDecidesTheOfferedSituations)
{
    const struct
    {
        bool verplicht, premie, bew, doelLening;
        std::vector<int> verwacht;
    } gevallen[] = {
        {true, true, false, false, {17, 18, 19, 20, 28}},
        {true, false, false, false, {17, 28}},
        {false, true, false, false, {16, 17, 18, 19, 20, 27, 28}},
        {false, false, false, false, {17, 28}},
        {false, true, true, false, {16, 19, 20}},
        {true, true, true, true, {16, 19, 20}},
        {false, true, false, true, {20}},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(BeleggingAangebodenSituaties(g.verplicht, g.premie, g.bew, g.doelLening), g.verwacht);
}

TEST(BeleggingRekeningBasicRegels, TheDepositRatioCountsTheYearlyDepositByTerm)
{
    // (initial + carried in + yearly) / yearly.
    EXPECT_DOUBLE_EQ(*BeleggingInlegVerhouding(12000, 0, 100, termijnMaand), (12000.0 + 1200) / 1200);
    EXPECT_DOUBLE_EQ(*BeleggingInlegVerhouding(1000, 1000, 500, termijnKwartaal), (2000.0 + 2000) / 2000);
    EXPECT_DOUBLE_EQ(*BeleggingInlegVerhouding(3000, 0, 1000, termijnHalfJaar), 2.5);
    EXPECT_DOUBLE_EQ(*BeleggingInlegVerhouding(5000, 0, 1000, termijnJaar), 6.0);
    EXPECT_FALSE(BeleggingInlegVerhouding(0, 0, 100, termijnMaand).has_value());
    EXPECT_FALSE(BeleggingInlegVerhouding(5000, 0, 0, termijnMaand).has_value());
}

TEST(BeleggingRekeningBasicRegels, TheCarriedInAmountSumsWhatGoesIntoThisLoanPart)
{
    AnalyseBestaandeVoorzieningenDataT v;
    const auto polis = [](GemengdeVerzekeringArrayFieldT &aLijst, int aVerwerking, double aWaarde) {
        auto &p = static_cast<GemengdeVerzekeringDataT &>(aLijst.addNew());
        p.BestaandePolisVerwerking.setValue(aVerwerking);
        p.BestaandePolisWaarde.setValue(aWaarde);
    };
    // Loan part 2: continued (8) or surrendered into the account (18).
    polis(v.BestaandeLevenPolissen, 8, 1000);
    polis(v.BestaandeLevenPolissen, 18, 200);
    polis(v.BestaandeLevenPolissen, 7, 5000); // loan part 1
    polis(v.BestaandeSpaarPolissen, 18, 30);
    auto &r = static_cast<BeleggingsrekeningDataT &>(v.BestaandeBeleggingsRekeningen.addNew());
    r.BestaandeRekeningVerwerking.setValue(18);
    r.BestaandePolisWaarde.setValue(4);
    auto &r2 = static_cast<BeleggingsrekeningDataT &>(v.BestaandeBeleggingsRekeningen.addNew());
    r2.BestaandeRekeningVerwerking.setValue(8); // continuing applies to policies only
    r2.BestaandePolisWaarde.setValue(50000);
    v.AantalBestaandeLevenPolissen.setValue(3);
    v.AantalBestaandeSpaarPolissen.setValue(1);
    v.AantalBestaandeBeleggingsRekeningen.setValue(2);
    EXPECT_DOUBLE_EQ(BeleggingIngebrachteStorting(v, 2), 1234.0);
    EXPECT_DOUBLE_EQ(BeleggingIngebrachteStorting(v, 1), 5000.0);
    // Only the counted entries.
    v.AantalBestaandeLevenPolissen.setValue(1);
    EXPECT_DOUBLE_EQ(BeleggingIngebrachteStorting(v, 2), 1034.0);
}

BlackBoxFondsT brFonds(const char *anId, double aRendement, double aKosten, bool aSpaar = false)
{
    BlackBoxFondsT f;
    f.GUID = QLatin1String(anId);
    f.HistorischRendement = aRendement;
    f.BeheerKostenPerc = aKosten;
    f.BeheerKostenPercmetNHG = aKosten;
    f.IsSpaarFonds = aSpaar;
    f.SetNHG(false);
    return f;
}

void brKies(FondsArrayFieldT &aKeuze, const char *anId, int aPercentage)
{
    auto &k = static_cast<FondsDataT &>(aKeuze.addNew());
    k.FondsId.setValue(QLatin1String(anId));
    k.Verdeling.setValue(aPercentage);
}

TEST(BeleggingRekeningBasicRegels, TheWeightedReturnAddsBackTheCostsOfEachChosenFund)
{
    BlackBoxFondsControllerT fondsen;
    fondsen.voegToe(brFonds("A", 5.0, 1.0));
    fondsen.voegToe(brFonds("B", 3.335, 0.5));
    fondsen.voegToe(brFonds("C", 9.0, 2.0));
    BeleggingsrekeningDataT rekening;
    FondsArrayFieldT &keuze = rekening.Fondsenkeuze;
    brKies(keuze, "A", 50);
    brKies(keuze, "B", 50);
    brKies(keuze, "C", 0); // not chosen
    const auto rendement = [](const BlackBoxFondsT &f) { return f.GetHistorischRendement(); };
    const BeleggingGewogenT g = BeleggingGewogenFondsen(keuze, fondsen, 4.0, rendement);
    // Each product rounded: A 250 + 50, B 166.75 -> 167 + 25.
    EXPECT_DOUBLE_EQ(g.rendement, (250 + 50 + 167 + 25) / 100.0);
    EXPECT_DOUBLE_EQ(g.kosten, (50 + 25) / 100.0);
}

TEST(BeleggingRekeningBasicRegels, ASavingsFundEarnsTheLoanRateForItsShare)
{
    BlackBoxFondsControllerT fondsen;
    fondsen.voegToe(brFonds("S", 0, 0.3, true));
    fondsen.voegToe(brFonds("A", 6.0, 1.0));
    const auto rendement = [](const BlackBoxFondsT &f) { return f.GetHistorischRendement(); };
    BeleggingsrekeningDataT a;
    FondsArrayFieldT &alleen = a.Fondsenkeuze;
    brKies(alleen, "S", 100);
    // All in the savings fund: the loan rate itself, no costs.
    const BeleggingGewogenT g = BeleggingGewogenFondsen(alleen, fondsen, 4.2, rendement);
    EXPECT_DOUBLE_EQ(g.rendement, 4.2);
    EXPECT_DOUBLE_EQ(g.kosten, 0.0);
    BeleggingsrekeningDataT b;
    FondsArrayFieldT &half = b.Fondsenkeuze;
    brKies(half, "S", 50);
    brKies(half, "A", 50);
    EXPECT_DOUBLE_EQ(BeleggingGewogenFondsen(half, fondsen, 4.0, rendement).rendement, (200 + 300 + 50) / 100.0);
}

// A complete, valid input for a product without limits: a periodic deposit
// of 200 a month for 20 years at 5 %.
BeleggingInvoerT brGeldig()
{
    BeleggingInvoerT i;
    i.product = QStringLiteral("BRBASIC");
    i.situatie = 16;
    i.eenmalig = 0;
    i.periodiek = 200;
    i.termijn = termijnMaand;
    i.onttrekking = 0;
    i.looptijd = 20;
    i.doel = 100000;
    i.rendement = 5;
    i.aankoopkosten = 0;
    i.verkoopkosten = 0;
    i.beheerskosten = 0;
    i.profielIngevuld = true;
    i.leningBedrag = 100000;
    i.leningMaanden = 240;
    return i;
}

struct BrControleT
{
    const char *naam;
    std::function<void(BeleggingInvoerT &)> wijzig;
    QString tekst;
    BeleggingVeldT veld;
};

TEST(BeleggingRekeningBasicRegels, TheInputChecksReportTheFirstFaultOnItsField)
{
    using V = BeleggingVeldT;
    const BrControleT gevallen[] = {
        {"rendement boven gewogen",
         [](auto &i) { i.heeftFondsen = true, i.gewogenRendement = 4.5, i.gewogenKosten = 1; },
         QStringLiteral("Het maximaal toegestane bruto rekenrendement van de gekozen fonds(en) is 4,50%."), V::Rendement},
        {"rendement onder kosten",
         [](auto &i) { i.heeftFondsen = true, i.gewogenRendement = 9, i.gewogenKosten = 5.25; },
         QStringLiteral("Het minimaal toegestane bruto rekenrendement van de gekozen fonds(en) is 5,25%."), V::Rendement},
        {"DBDE boven kosten plus 8",
         [](auto &i) {
             i.product = QStringLiteral("DBDE"), i.heeftFondsen = true, i.gewogenRendement = 20, i.gewogenKosten = 1,
             i.rendement = 9.5;
         },
         QStringLiteral("Het maximaal toegestane bruto rekenrendement is 9,00%."), V::Rendement},
        {"WUFF boven 6", [](auto &i) { i.product = QStringLiteral("WUFF"), i.rendement = 6.5; },
         QStringLiteral("Het maximaal toegestane rekenrendement is 6,00%."), V::Rendement},
        {"geen situatie", [](auto &i) { i.situatie.reset(); },
         QStringLiteral("Het veld [Uitgangspositie] dient ingevuld te worden."), V::Uitgangssituatie},
        {"periodiek nul", [](auto &i) { i.periodiek = 0; },
         QStringLiteral("Het veld [Periodieke inleg] moet groter dan nul zijn."), V::Periodiek},
        {"geen termijn", [](auto &i) { i.termijn.reset(); }, QStringLiteral("Dit veld dient ingevuld te worden."),
         V::Termijn},
        {"onder minimum per kwartaal",
         [](auto &i) { i.termijn = termijnKwartaal, i.minimalePremieKwartaal = 250; },
         QStringLiteral("De minimale periodieke inleg per kwartaal is 250"), V::Periodiek},
        {"situatie 20 zonder termijn", [](auto &i) { i.situatie = 20, i.termijn.reset(), i.eenmalig = 1000; },
         QStringLiteral("Dit veld dient ingevuld te worden."), V::Termijn},
        {"eenmalig leeg", [](auto &i) { i.situatie = 17, i.eenmalig.reset(); },
         QStringLiteral("Het veld [Eenmalige storting] mag niet kleiner dan nul zijn."), V::Eenmalig},
        {"eenmalig onder minimum", [](auto &i) { i.situatie = 17, i.eenmalig = 400, i.minimaleEersteStorting = 500; },
         QStringLiteral("Het veld [Eenmalige storting] moet tenminste 500 zijn."), V::Eenmalig},
        {"situatie 17 zonder storting", [](auto &i) { i.situatie = 17, i.eenmalig = 0; },
         QStringLiteral("Het veld [Eenmalige storting] moet groter dan nul zijn."), V::Eenmalig},
        {"doel onder aflossingsminimum", [](auto &i) { i.situatie = 19, i.minimaleAflossingPerc = 150; },
         QStringLiteral("Het minimale doelvermogen is 150.000"), V::Doel},
        {"doel boven maximum", [](auto &i) { i.situatie = 19, i.maximaalDoel = 80000; },
         QStringLiteral("Het maximale doelvermogen is 80.000"), V::Doel},
        {"looptijd leeg", [](auto &i) { i.looptijd.reset(); },
         QStringLiteral("Het veld [looptijd] dient ingevuld te worden."), V::Looptijd},
        {"looptijd boven productmaximum", [](auto &i) { i.maximaleDuurjaar = 15; },
         QStringLiteral("De maximale looptijd is 15 jaar"), V::Looptijd},
        {"looptijd nul", [](auto &i) { i.looptijd = 0; }, QStringLiteral("De minimale looptijd is 1 jaar"),
         V::Looptijd},
        {"looptijd 100", [](auto &i) { i.looptijd = 100; }, QStringLiteral("De maximale looptijd is 99 jaar"),
         V::Looptijd},
        {"BEW 14 jaar", [](auto &i) { i.isBEW = true, i.looptijd = 14, i.leningMaanden = 168; },
         belegging_basic::kBewTeKort, V::Looptijd},
        {"BEW korter dan leningdeel", [](auto &i) { i.isBEW = true, i.looptijd = 20, i.leningMaanden = 246; },
         QStringLiteral("Een Beleggingsrecht Eigen Woning moet even lang duren als het gekoppelde leningdeel (=246 "
                        "maanden)."),
         V::Looptijd},
        {"geen profiel", [](auto &i) { i.profielIngevuld = false; },
         QStringLiteral("Het veld [Beleggingsprofiel] dient ingevuld te worden."), V::Profiel},
        {"aankoopkosten boven maximum", [](auto &i) { i.aankoopkosten = 3, i.maximaleAankoopkosten = 2.5; },
         QStringLiteral("Het veld [Aankoopkosten] mag maximaal 2,5 zijn."), V::Aankoopkosten},
        {"beheerskosten negatief", [](auto &i) { i.beheerskosten = -0.1; },
         QStringLiteral("Het veld [Beheerskosten] mag niet kleiner dan nul zijn."), V::Beheerskosten},
        {"onttrekking zonder termijn", [](auto &i) { i.onttrekking = 100; },
         QStringLiteral("De termijn van de periodieke onttrekking moet nog worden gekozen."), V::OnttrekkingTermijn},
        {"rendement leeg", [](auto &i) { i.rendement.reset(); },
         QStringLiteral("Het gewenste rekenrendement moet ingevuld zijn."), V::Rendement},
        {"rendement boven 10", [](auto &i) { i.rendement = 10.5; }, QStringLiteral("Het maximale rendement is 10%."),
         V::Rendement},
    };
    ASSERT_FALSE(BeleggingControleerInvoer(brGeldig()).has_value()) << "the base case passes";
    for (const BrControleT &g : gevallen) {
        BeleggingInvoerT i = brGeldig();
        g.wijzig(i);
        const auto fout = BeleggingControleerInvoer(i);
        ASSERT_TRUE(fout.has_value()) << g.naam;
        EXPECT_EQ(fout->tekst.toStdString(), g.tekst.toStdString()) << g.naam;
        EXPECT_EQ(fout->veld, g.veld) << g.naam;
    }
}

TEST(BeleggingRekeningBasicRegels, AProfileIsNotAskedOfTheDlptSetAndAPurchaseCostLimitEndsTheChecks)
{
    BeleggingInvoerT i = brGeldig();
    i.profielIngevuld = false;
    i.profielCode = QStringLiteral("DLPT");
    EXPECT_FALSE(BeleggingControleerInvoer(i).has_value());
    // With a purchase-cost limit the return is not checked any more.
    BeleggingInvoerT j = brGeldig();
    j.maximaleAankoopkosten = 2;
    j.rendement = 12;
    EXPECT_FALSE(BeleggingControleerInvoer(j).has_value());
}

TEST(BeleggingRekeningBasicRegels, AnAxaAccountChecksTheDepositOfEachFund)
{
    BeleggingInvoerT i = brGeldig();
    i.product = QStringLiteral("BRAXA");
    i.minimalePremieMaand = 50;
    i.fondsen = {{QStringLiteral("Aandelen"), 80}, {QStringLiteral("Obligaties"), 20}};
    const auto fout = BeleggingControleerInvoer(i);
    ASSERT_TRUE(fout.has_value());
    EXPECT_EQ(fout->tekst, QStringLiteral("De minimale periodieke inleg per termijn per fonds is 50.\n\nDe ingegeven "
                                          "inleg in fonds Obligaties is slechts 20% van 200 = 40, en is dus te "
                                          "weinig.\nVerhoog de deelname in dit fonds of verhoog de totale premie."));
    i.fondsen[1].percentage = 25;
    EXPECT_FALSE(BeleggingControleerInvoer(i).has_value());
}

} // namespace
