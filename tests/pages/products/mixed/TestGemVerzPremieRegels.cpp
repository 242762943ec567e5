#include "pages/products/mixed/GemVerzPremieRegels.h"

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelVermogen.h"

#include <gtest/gtest.h>

namespace {

// ---- the premium ratio ------------------------------------------------------------

GemVerzVerhoudingT maandpremieMetStorting(double aVerhouding)
{
    // 100 a month against an initial deposit of 6000 (yearly, offset 1).
    return {100, 1, 6000, 5, 1, aVerhouding};
}

TEST(GemVerzPremieVerhouding, AMonthlyPremiumOf100AndADepositOf6000AgreeWithRatio6)
{
    EXPECT_TRUE(GemVerzVerhoudingKlopt(maandpremieMetStorting(6))) << "6000 / 5 = 1200 a year";
    EXPECT_FALSE(GemVerzVerhoudingKlopt(maandpremieMetStorting(5)));
    // Within ten euros a year still agrees.
    EXPECT_TRUE(GemVerzVerhoudingKlopt({100, 1, 6045, 5, 1, 6}));
    EXPECT_FALSE(GemVerzVerhoudingKlopt({100, 1, 6050, 5, 1, 6}));
}

TEST(GemVerzPremieVerhouding, EachOfTheThreeAnswersMakesTheAmountsAgree)
{
    const struct
    {
        GemVerzAanpassingT keuze;
        double premie, ander, verhouding;
    } gevallen[] = {
        {GemVerzAanpassingT::Premie, 125, 6000, 5},
        {GemVerzAanpassingT::AnderBedrag, 100, 4800, 5},
        {GemVerzAanpassingT::Verhouding, 100, 6000, 6},
    };
    for (const auto &g : gevallen) {
        const GemVerzVerhoudingT n = GemVerzPasVerhoudingAan(maandpremieMetStorting(5), g.keuze);
        EXPECT_DOUBLE_EQ(n.premie, g.premie) << int(g.keuze);
        EXPECT_DOUBLE_EQ(n.ander, g.ander) << int(g.keuze);
        EXPECT_DOUBLE_EQ(n.verhouding, g.verhouding) << int(g.keuze);
        EXPECT_TRUE(GemVerzVerhoudingKlopt(n)) << int(g.keuze);
    }
}

TEST(GemVerzPremieVerhouding, AHighPremiumCountsWithoutOffsetAndARatioOfOneEndsTheHighDeposits)
{
    // 100 a month against 300 a quarter is 1200 against 1200 a year: with
    // ratio 2 the high premium becomes 2 x 1200 a year, 600 a quarter.
    const GemVerzVerhoudingT hoog{100, 1, 300, 3, 0, 2};
    EXPECT_FALSE(GemVerzVerhoudingKlopt(hoog));
    EXPECT_DOUBLE_EQ(GemVerzPasVerhoudingAan(hoog, GemVerzAanpassingT::AnderBedrag).ander, 600);
    EXPECT_DOUBLE_EQ(GemVerzPasVerhoudingAan(hoog, GemVerzAanpassingT::Verhouding).verhouding, 1);

    const GemVerzVerhoudingT een = GemVerzPasVerhoudingAan({100, 1, 300, 3, 0, 1}, GemVerzAanpassingT::AnderBedrag);
    EXPECT_EQ(een.ander, 0);
    EXPECT_EQ(een.verhouding, 0);
    EXPECT_TRUE(een.geenHoogstortingen);
    const GemVerzVerhoudingT premie = GemVerzPasVerhoudingAan({100, 1, 300, 3, 0, 1}, GemVerzAanpassingT::Premie);
    EXPECT_EQ(premie.premie, 0);
    EXPECT_EQ(premie.verhouding, 0);
    EXPECT_FALSE(premie.geenHoogstortingen);
}

TEST(GemVerzPremieVerhouding, AnEmptyFieldOrAZeroNotJustLeftIsAdjustedWithoutAsking)
{
    const GemVerzVeldStaatT gevuld{};
    const GemVerzVeldStaatT leeg{true, false, false};
    const GemVerzVeldStaatT nul{false, true, false};
    const GemVerzVeldStaatT nulVerlaten{false, true, true};
    EXPECT_EQ(GemVerzTeWijzigen(gevuld, gevuld, gevuld), GemVerzAanpassingT::Geen);
    EXPECT_EQ(GemVerzTeWijzigen(leeg, gevuld, gevuld), GemVerzAanpassingT::Premie);
    EXPECT_EQ(GemVerzTeWijzigen(gevuld, nul, gevuld), GemVerzAanpassingT::AnderBedrag);
    EXPECT_EQ(GemVerzTeWijzigen(gevuld, nulVerlaten, gevuld), GemVerzAanpassingT::Geen);
    EXPECT_EQ(GemVerzTeWijzigen(leeg, leeg, leeg), GemVerzAanpassingT::Verhouding) << "a later match wins";
}

TEST(GemVerzPremieVerhouding, TheQuestionNamesTheOtherAmount)
{
    EXPECT_EQ(GemVerzVerhoudingVraag(QStringLiteral("aanvangsstorting")),
              QStringLiteral("De verhouding tussen de aanvangsstorting en de premie klopt niet met de "
                             "premieverhouding.Om de verhouding passend te maken zijn er drie mogelijkheden:\r1) "
                             "aanvangsstorting aanpassen\r2) premie aanpassen\r3) premieverhouding aanpassen\r\rWelke "
                             "moet aangepast worden?"));
}

// ---- starting situation and deposit ------------------------------------------------------

TEST(GemVerzPremieInvoer, TheStartingSituationDecidesWhatIsTyped)
{
    const struct
    {
        int s;
        bool premie, termijn, verhouding, aantalHoog, premieHoog, kapitaal, hoogTermijn, garantie, spec;
    } gevallen[] = {
        {0, true, true, false, false, false, false, false, false, false},
        {7, false, true, false, false, false, true, false, false, false},
        {9, false, true, false, true, true, true, true, false, false},
        {14, false, false, false, false, false, false, false, false, true},
        {21, true, true, true, true, true, true, true, false, true},
        {25, false, true, false, false, false, false, false, true, true},
    };
    for (const auto &g : gevallen) {
        const GemVerzPremieInvoerT i = GemVerzPremieInvoer(g.s);
        EXPECT_EQ(i.premie, g.premie) << g.s;
        EXPECT_EQ(i.termijn, g.termijn) << g.s;
        EXPECT_EQ(i.verhouding, g.verhouding) << g.s;
        EXPECT_EQ(i.aantalHoog, g.aantalHoog) << g.s;
        EXPECT_EQ(i.premieHoog, g.premieHoog) << g.s;
        EXPECT_EQ(i.kapitaal, g.kapitaal) << g.s;
        EXPECT_EQ(i.hoogTermijn, g.hoogTermijn) << g.s;
        EXPECT_EQ(i.garantie, g.garantie) << g.s;
        EXPECT_EQ(i.specificeerAanvangsstorting, g.spec) << g.s;
    }
}

TEST(GemVerzPremieDepot, EachTypeAsksForItsOwnAmounts)
{
    const struct
    {
        bool vrij;
        int type;
        bool bedrag, premie, duur, rente, duurInvoer, hoog;
    } gevallen[] = {
        {false, 0, false, false, false, false, true, false},
        {false, 1, true, false, true, true, true, false},
        {false, 4, true, true, false, true, true, false},
        {false, 9, false, false, false, true, false, false},
        {false, 10, true, false, false, true, false, false},
        {true, 0, true, true, true, true, true, true},
    };
    for (const auto &g : gevallen) {
        const GemVerzDepotSchakelaarsT s = GemVerzDepotSchakelaars(g.vrij, g.type);
        EXPECT_EQ(s.bedrag, g.bedrag) << g.type;
        EXPECT_EQ(s.premie, g.premie) << g.type;
        EXPECT_EQ(s.duur, g.duur) << g.type;
        EXPECT_EQ(s.rente, g.rente) << g.type;
        EXPECT_EQ(s.duurInvoer, g.duurInvoer) << g.type;
        EXPECT_EQ(s.hoog, g.hoog) << g.type;
    }
}

TEST(GemVerzPremieDepot, SomeProductsFixTheDepositRateFromTheLoan)
{
    const struct
    {
        const char *code;
        double rente, verzekeringRente;
        std::optional<double> depot;
    } gevallen[] = {
        {"AEGLLH", 4.0, 0, 3.0}, {"AEGLLH", 5.0, 0, 3.5},  {"AEGSPR", 4.6, 0, 3.1},  {"WUHSPX", 9, 5.0, 3.0},
        {"WUHSPX", 9, 3.0, 2.0}, {"WUHSEW", 4.5, 0, 2.5}, {"TSTGV", 5.0, 0, std::nullopt},
    };
    for (const auto &g : gevallen) {
        const std::optional<double> r = GemVerzVasteDepotRente(QLatin1String(g.code), g.rente, g.verzekeringRente);
        ASSERT_EQ(r.has_value(), g.depot.has_value()) << g.code;
        if (r) {
            EXPECT_NEAR(*r, *g.depot, 1e-9) << g.code << " " << g.rente;
        }
    }
}

// ---- returns ---------------------------------------------------------------------------

TEST(GemVerzPremieRendement, TwoFundsOfHalfTheSharesCountOnAWholeBasis)
{
    // 25% each of a fund of 5.00% historic return and 1.00% cost: 150 each,
    // 300 over half the shares, 600 on a whole basis.
    const std::vector<GemVerzFondsAandeelT> fondsen{{25, 5.0, 1.0, false}, {25, 5.0, 1.0, false}};
    const GemVerzFondsRendementT r = GemVerzFondsRendement(fondsen, 4.0, QStringLiteral("TSTGV"), 5.0);
    ASSERT_TRUE(r.standaard);
    EXPECT_DOUBLE_EQ(*r.standaard, 6.00);
    EXPECT_FALSE(r.rendement);
}

TEST(GemVerzPremieRendement, TheDefaultIsCappedAtEightPercent)
{
    const GemVerzFondsRendementT r =
        GemVerzFondsRendement({{100, 8.5, 1.0, false}}, 4.0, QStringLiteral("TSTGV"), 5.0);
    ASSERT_TRUE(r.standaard);
    EXPECT_DOUBLE_EQ(*r.standaard, 8.00) << "a gross sum of 950 gives 8.00";
}

TEST(GemVerzPremieRendement, AegonLevensloopWinstIsRaisedToFourPercent)
{
    const GemVerzFondsRendementT laag =
        GemVerzFondsRendement({{100, 2.0, 0.5, false}}, 4.0, QStringLiteral("AEGLLW"), 3.0);
    ASSERT_TRUE(laag.rendement);
    EXPECT_DOUBLE_EQ(*laag.rendement, 4.0);
    ASSERT_TRUE(laag.standaard);
    EXPECT_DOUBLE_EQ(*laag.standaard, 4.00);
    EXPECT_FALSE(GemVerzFondsRendement({{100, 2.0, 0.5, false}}, 4.0, QStringLiteral("TSTGV"), 3.0).rendement);
}

TEST(GemVerzPremieRendement, OnlyASavingsFundGivesNoFundDefault)
{
    const GemVerzFondsRendementT r = GemVerzFondsRendement({{100, 0, 0, true}}, 4.2, QStringLiteral("TSTGV"), 4.0);
    EXPECT_FALSE(r.standaard);
    EXPECT_FALSE(GemVerzFondsRendement({}, 4.2, QStringLiteral("TSTGV"), 4.0).standaard);
}

// ---- box split and list tariff -----------------------------------------------------------

TEST(GemVerzPremieBoxSplit, EachSubproductFixesItsCapitalAndTitle)
{
    const GemVerzBoxBedragenT b{100000, 10000, 60};
    const struct
    {
        const char *naam;
        const char *titel;
        bool overlijden;
        std::optional<double> kapitaal;
    } gevallen[] = {
        {"lev1cl", " (Cliënt Leven in box1)", false, 50000},
        {"lev1pa", " (Partner Leven in box1)", false, 30000},
        {"lev1", " (Leven in box1)", false, 90000},
        {"levovr3", " (Leven en overlijden in box3)", false, 100000},
        {"ovr3", " (Overlijden in box3)", true, 0},
        {"ovr3pa", " (Partner Overlijden in box3)", true, std::nullopt},
    };
    for (const auto &g : gevallen) {
        const std::optional<GemVerzBoxSplitT> s = GemVerzBoxSplit(QLatin1String(g.naam), b);
        ASSERT_TRUE(s) << g.naam;
        EXPECT_EQ(s->titel, QString::fromUtf8(g.titel));
        EXPECT_EQ(s->alleenOverlijden, g.overlijden) << g.naam;
        EXPECT_EQ(s->kapitaal, g.kapitaal) << g.naam;
    }
    EXPECT_FALSE(GemVerzBoxSplit(QStringLiteral("Basis"), b));
}

TEST(GemVerzPremieLijstTarief, TheLoanToValueOfAValueOfZeroIsZero)
{
    EXPECT_DOUBLE_EQ(GemVerzLtv(250000, 300000), 83.333);
    EXPECT_DOUBLE_EQ(GemVerzLtv(250000, 0), 0);
    EXPECT_DOUBLE_EQ(GemVerzLtv(250000, -5), 0);
}

// ---- extra deposits ------------------------------------------------------------------------

TEST(GemVerzPremieMutaties, AnMgmWithdrawalAboveFivePercentInTheFirstFiveYearsWarns)
{
    const TDateTime ingang = MakeDate(1, 1, 2026);
    const auto opname = [&](int aJaar) {
        return GemVerzMutatieT{600, MakeDate(1, 1, 2026 + aJaar - 1), MakeDate(1, 1, 2040), true};
    };
    const GemVerzMutatieUitkomstT jaar3 =
        GemVerzControleerMutaties({opname(3)}, ingang, 240, QStringLiteral("MGMWPP"), 10000);
    EXPECT_TRUE(jaar3.stop.isEmpty());
    ASSERT_EQ(jaar3.waarschuwingen.size(), 1);
    EXPECT_TRUE(jaar3.waarschuwingen[0].startsWith(QStringLiteral("Let op: u onttrekt meer dat 5% van de aanvangsstorting (=")));
    EXPECT_TRUE(jaar3.waarschuwingen[0].contains(QStringLiteral("500")));
    EXPECT_TRUE(jaar3.waarschuwingen[0].endsWith(
        QStringLiteral(") in de eerste 5 jaar. Hiervoor gelden beperkende voorwaarden en regels !")));
    EXPECT_TRUE(GemVerzControleerMutaties({opname(7)}, ingang, 240, QStringLiteral("MGMWPP"), 10000).waarschuwingen.isEmpty())
        << "7.5% of 10000 is 750";
    const GemVerzMutatieUitkomstT later =
        GemVerzControleerMutaties({{800, MakeDate(1, 1, 2033), MakeDate(1, 1, 2040), true}}, ingang, 240,
                                  QStringLiteral("MGMWPP"), 10000);
    ASSERT_EQ(later.waarschuwingen.size(), 1);
    EXPECT_TRUE(later.waarschuwingen[0].contains(QStringLiteral("7,5%")));
    EXPECT_TRUE(later.waarschuwingen[0].contains(QStringLiteral(") NA de eerste 5 jaar.")));
    EXPECT_TRUE(GemVerzControleerMutaties({opname(3)}, ingang, 240, QStringLiteral("TSTGV"), 10000).waarschuwingen.isEmpty());
}

TEST(GemVerzPremieMutaties, ABeginBeforeTheStartStopsAndALateEndWarnsOnce)
{
    const TDateTime ingang = MakeDate(1, 1, 2026);
    const GemVerzMutatieUitkomstT vroeg = GemVerzControleerMutaties(
        {{100, MakeDate(1, 12, 2025), MakeDate(1, 1, 2030), false}}, ingang, 240, QStringLiteral("TSTGV"), 0);
    EXPECT_EQ(vroeg.stop, QStringLiteral("Een of meer van de tussentijdse mutaties heeft een begindatum die ligt vóór de "
                                         "ingangsdatum van de hypotheek (en dus verzekering)."));
    const GemVerzMutatieT laat{100, MakeDate(1, 1, 2027), MakeDate(2, 1, 2046), false};
    const GemVerzMutatieUitkomstT uitkomst =
        GemVerzControleerMutaties({laat, laat}, ingang, 240, QStringLiteral("TSTGV"), 0);
    EXPECT_TRUE(uitkomst.stop.isEmpty());
    EXPECT_EQ(uitkomst.waarschuwingen,
              QStringList{QStringLiteral("Let op: een of meer van de tussentijdse mutaties heeft een einddatum die ligt "
                                         "ná de einddatum van de verzekering. Al deze mutaties worden genegeerd.")});
    EXPECT_TRUE(GemVerzControleerMutaties({{100, MakeDate(1, 1, 2027), MakeDate(1, 1, 2046), false}}, ingang, 240,
                                          QStringLiteral("TSTGV"), 0)
                    .waarschuwingen.isEmpty())
        << "ending on the policy's end is no warning";
}

// ---- carried surrender value --------------------------------------------------------------------

TEST(GemVerzPremieAfkoopwaarde, PoliciesAndAccountsCarriedIntoTheLoanPartAreSummed)
{
    AnalyseBestaandeVoorzieningenDataT v;
    v.AantalBestaandeLevenPolissen.setValue(2);
    v.AantalBestaandeSpaarPolissen.setValue(1);
    v.AantalBestaandeBeleggingsRekeningen.setValue(1);
    const auto polis = [](GemengdeVerzekeringDataT &p, int aVerwerking, double aWaarde, TDateTime aDatum) {
        p.BestaandePolisVerwerking.setValue(aVerwerking);
        p.BestaandePolisWaarde.setValue(aWaarde);
        p.BestaandePolisDatum.setValue(aDatum);
    };
    polis(v.BestaandeLevenPolissen.getItems(0), 8, 5000, MakeDate(1, 1, 2001)); // continued into part 2
    polis(v.BestaandeLevenPolissen.getItems(1), 13, 3000, MakeDate(1, 1, 2002)); // surrender value into part 2
    polis(v.BestaandeSpaarPolissen.getItems(0), 12, 9000, MakeDate(1, 1, 2003)); // part 1: not counted
    BeleggingsrekeningDataT &r = v.BestaandeBeleggingsRekeningen.getItems(0);
    r.BestaandeRekeningVerwerking.setValue(13);
    r.BestaandePolisWaarde.setValue(2000);
    r.BestaandePolisDatum.setValue(MakeDate(1, 1, 2004));
    const GemVerzAfkoopwaardeT a = GemVerzAfkoopwaarde(v, 2);
    EXPECT_DOUBLE_EQ(a.som, 10000);
    EXPECT_EQ(a.datum, MakeDate(1, 1, 2004));
    EXPECT_DOUBLE_EQ(GemVerzAfkoopwaarde(v, 1).som, 9000);
    EXPECT_DOUBLE_EQ(GemVerzAfkoopwaarde(v, 0).som, 0) << "a separate product carries nothing";
}

} // namespace
