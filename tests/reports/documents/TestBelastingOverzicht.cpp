// The income-tax overview: marked lines stand in every column, unmarked
// ones from their first year; box II keeps its place; joint income is split
// by the client's share; the total is red and bold.

#include "reports/documents/BelastingOverzichtComposer.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/NieuwInkomstenBelastingCalculator.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Dates.h"
#include "ui/controls/FormHint.h"
#include "ui/controls/StringGridControlAdapter.h"

#include <QTableWidget>
#include <QTableWidgetItem>

#include <gtest/gtest.h>

namespace {

using PersoonlijkT = InkomstenBelastingPersoonlijkResultT;

class BelastingOverzichtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resultaten.setStartYear(2026);
        for (int i = 0; i < 3; ++i)
            resultaten.append(std::make_unique<CalculationYearResultsT>(2026 + i));
    }
    InkomstenBelastingenResultT &belasting(int aJaar) { return resultaten.getYears(aJaar).getInkomstenBelastingen(); }
    static int index(const GridRowT &aOuder, const QString &aNaam)
    {
        for (int i = 0; i < aOuder.RowCount(); ++i)
            if (aOuder.getRows(i).Text() == aNaam)
                return i;
        return -1;
    }
    static QStringList bedragen(const GridRowT &aRij)
    {
        QStringList uit;
        for (int k = 2; k < 5; ++k)
            uit << (k < aRij.CellCount() ? aRij.getCells(k).text : QString());
        return uit;
    }

    CalculationResultsT resultaten;
    QTableWidget grid;
    StringGridControlAdapterT adapter{&grid};
};

} // namespace

TEST_F(BelastingOverzichtTest, MarkedLinesStandInEveryColumnUnmarkedOnesFromTheirFirstYear)
{
    belasting(2).client.ouderenkorting = 300;
    belasting(2).client.kindgebondenBudget = 500;
    BelastingOverzichtComposerT composer(&adapter, false, &resultaten);
    composer.compose(0);
    EXPECT_TRUE(composer.hasLineFlag(BelastingOverzichtComposerT::Ouderenkorting, 0));
    ASSERT_EQ(adapter.Data()->RowCount(), 1) << "without partner no \"Partner\" row";
    GridRowT &client = adapter.Data()->getRows(0);
    EXPECT_EQ(client.Text(), QStringLiteral("Cliënt"));
    const int ouderen = index(client, QStringLiteral("AF: Ouderenkorting"));
    const int kind = index(client, QStringLiteral("AF: Kindgebonden budget"));
    ASSERT_GE(ouderen, 0);
    ASSERT_GE(kind, 0);
    EXPECT_EQ(bedragen(client.getRows(ouderen)), (QStringList{"€ 0", "€ 0", "€ 300"}));
    EXPECT_EQ(bedragen(client.getRows(kind)), (QStringList{"", "", "€ 500"}));
    EXPECT_EQ(kind, client.RowCount() - 1) << "appended after the rows that existed";

    const GridRowT &totaal = client.getRows(index(client, QStringLiteral("Totaal belasting")));
    EXPECT_EQ(totaal.getCells(4).colour, QColor(255, 0, 0));
    EXPECT_TRUE(totaal.getCells(4).style.testFlag(FontStyleT::fsBold));
    EXPECT_EQ(totaal.getCells(4).text, QStringLiteral("€ -800"));
    for (int i : {5, 7, 8, 9})
        EXPECT_GE(index(client, QString(i, u' ')), 0) << i << " blanks";
    EXPECT_LT(index(client, QString(6, u' ')), 0) << "the box II spacer only with box II";
}

TEST_F(BelastingOverzichtTest, BoxTwoInTheSecondColumnAlreadyStandsInTheFirst)
{
    belasting(1).client.inkomenBox2 = 10000;
    belasting(1).client.belastingBox2 = 0; // income without tax keeps the rows
    resultaten.getYears(1).addIBelastingItem(9, QStringLiteral("Dividend BV"), 100, 10000);
    BelastingOverzichtComposerT composer(&adapter, false, &resultaten);
    composer.compose(0);
    GridRowT &client = adapter.Data()->getRows(0);
    const int dividend = index(client, QStringLiteral("Dividend aanmerkelijk belang"));
    const int subtotaal = index(client, QStringLiteral("Subtotaal belasting box II "));
    ASSERT_GE(dividend, 0);
    EXPECT_EQ(subtotaal, dividend + 1);
    EXPECT_LT(dividend, index(client, QStringLiteral("Vermogensbestanddelen voor forfaitair rendement")));
    EXPECT_EQ(bedragen(client.getRows(dividend)), (QStringList{"", "€ 10.000", ""}));
    EXPECT_EQ(bedragen(client.getRows(subtotaal)).first(), QString());
}

TEST_F(BelastingOverzichtTest, JointIncomeIsSplitByTheClientsShare)
{
    belasting(0).fiscaleVerdeling = 60;
    resultaten.getYears(0).addIBelastingItem(14, QStringLiteral("Rente"), 100, 1000);
    BelastingOverzichtComposerT composer(nullptr, true, &resultaten);
    composer.composeYear(0);
    GridRowT *client = composer.findRow(nullptr, QStringLiteral("Cliënt"));
    GridRowT *partner = composer.findRow(nullptr, QStringLiteral("Partner"));
    ASSERT_TRUE(client && partner);
    GridRowT *groepC = client->FindChild(QStringLiteral("Niet-persoonlijke inkomensbestanddelen"));
    GridRowT *groepP = partner->FindChild(QStringLiteral("Niet-persoonlijke inkomensbestanddelen"));
    ASSERT_TRUE(groepC && groepP);
    ASSERT_EQ(groepC->RowCount(), 1);
    EXPECT_EQ(groepC->getRows(0).Text(), QStringLiteral("BIJ: Rente (60%)"));
    EXPECT_EQ(groepC->getRows(0).getCells(2).text, QStringLiteral("€ 600"));
    EXPECT_EQ(groepP->getRows(0).Text(), QStringLiteral("BIJ: Rente (40%)"));
    EXPECT_EQ(groepP->getRows(0).getCells(2).text, QStringLiteral("€ 400"));
}

// The own-home line: the notional rental value of the home (WOZ 430.000 x
// 0,35 % = 1.505) beside its interest, both split by the client's share, so
// the line adds up to what the taxable income holds of it.
TEST_F(BelastingOverzichtTest, TheOwnHomeLineHoldsTheNotionalRentalValueBesideTheInterest)
{
    belasting(0).fiscaleVerdeling = 100;
    resultaten.getYears(0).addIBelastingItem(30, QStringLiteral("Eigenwoningforfait"), 100, 1505);
    resultaten.getYears(0).addIBelastingItem(4, QStringLiteral("Leningdeel 1"), 100, 9952);
    BelastingOverzichtComposerT composer(nullptr, true, &resultaten);
    composer.composeYear(0);
    GridRowT *client = composer.findRow(nullptr, QStringLiteral("Cliënt"));
    ASSERT_NE(client, nullptr);
    GridRowT *groep = client->FindChild(QStringLiteral("Niet-persoonlijke inkomensbestanddelen"));
    ASSERT_NE(groep, nullptr);
    ASSERT_EQ(groep->RowCount(), 2);
    EXPECT_EQ(groep->getRows(0).Text(), QStringLiteral("BIJ: Eigenwoningforfait (100%)"));
    EXPECT_EQ(groep->getRows(0).getCells(2).text, QStringLiteral("€ 1.505"));
    EXPECT_EQ(groep->getRows(1).Text(), QStringLiteral("AF: Leningdeel 1 (100%)"));
    EXPECT_EQ(groep->getCells(2).text, QStringLiteral("€ -8.447"));
}

// The single parent of 47 with 48.000 and a child of 11 in 2026, taxed by
// the year's calculator and shown: box 1 17.325,02, general credit 1.946,47,
// labour credit 5.528,24 and the combination credit 3.032 (11,45 % of the
// 41.761 above 6.239 is more than the maximum): 6.818,31 tax.
TEST_F(BelastingOverzichtTest, TheSingleParentsCombinationCreditAndTotal)
{
    CalculationYearResultsT &jaar = resultaten.getYears(0);
    jaar.addIBelastingItem(0, QStringLiteral("Loon"), 100, 48000, BelastingKenmerkT::Arbeidsinkomen);
    const InstellingenObjectT cijfers{QString()};
    NieuwInkomstenBelastingCalculatorT calc(jaar, 0.0, false, 0.0, true, BelastingAlgemeenT{}, 1.0, 1.0,
                                            false, 1, false, 47, 0, &cijfers);
    calc.setKinderenThuis({MakeDate(1, 3, 2015)});
    calc.Bereken(MakeDate(31, 12, 2026));
    jaar.getInkomstenBelastingen() = calc.getResultaat();

    BelastingOverzichtComposerT composer(nullptr, false, &resultaten);
    composer.composeYear(0);
    GridRowT *client = composer.findRow(nullptr, QStringLiteral("Cliënt"));
    ASSERT_NE(client, nullptr);
    GridRowT *iack = client->FindChild(QStringLiteral("AF: Inkomensafhankelijke combinatiekorting"));
    ASSERT_NE(iack, nullptr);
    EXPECT_EQ(iack->getCells(2).text, QStringLiteral("€ 3.032"));
    EXPECT_EQ(client->FindChild(QStringLiteral("AF: Arbeidskorting"))->getCells(2).text,
              QStringLiteral("€ 5.528"));
    EXPECT_EQ(client->FindChild(QStringLiteral("Totaal belasting"))->getCells(2).text,
              QStringLiteral("€ 6.818"));
}

// Every credit line under the name Dutch tax law gives the credit: the
// composer's own list of credits, each set alone for one client.
TEST_F(BelastingOverzichtTest, EveryCreditStandsUnderItsDutchName)
{
    const struct
    {
        double PersoonlijkT::*waarde;
        const char *naam;
    } gevallen[] = {
        {&PersoonlijkT::algemeneHeffingskorting, "AF: Algemene heffingskorting"},
        {&PersoonlijkT::arbeidskorting, "AF: Arbeidskorting"},
        {&PersoonlijkT::werkbonus, "AF: Werkbonus"},
        {&PersoonlijkT::inkomensafhankelijkeCombinatiekorting, "AF: Inkomensafhankelijke combinatiekorting"},
        {&PersoonlijkT::ouderenkorting, "AF: Ouderenkorting"},
        {&PersoonlijkT::aanvullendeOuderenkorting, "AF: Aanvullende ouderenkorting"},
        {&PersoonlijkT::alleenstaandeOuderenkorting1, "AF: Alleenstaande-ouderenkorting"},
        {&PersoonlijkT::kortingMaatschappelijkeBeleggingen, "AF: Heffingskorting voor maatschappelijke beleggingen"},
        {&PersoonlijkT::kortingDurfkapitaal, "AF: Heffingskorting voor beleggingen in durfkapitaal"},
        {&PersoonlijkT::ouderentoeslag, "AF: Ouderentoeslag op vrijstelling"},
    };
    for (const auto &geval : gevallen) {
        CalculationResultsT eenJaar;
        eenJaar.setStartYear(2040);
        eenJaar.append(std::make_unique<CalculationYearResultsT>(2040));
        eenJaar.getYears(0).getInkomstenBelastingen().client.*geval.waarde = 777;
        BelastingOverzichtComposerT composer(nullptr, false, &eenJaar);
        composer.composeYear(0);
        GridRowT *client = composer.findRow(nullptr, QStringLiteral("Cliënt"));
        ASSERT_NE(client, nullptr);
        const GridRowT *regel = client->FindChild(QString::fromUtf8(geval.naam));
        ASSERT_NE(regel, nullptr) << geval.naam;
        EXPECT_EQ(regel->getCells(2).text, QStringLiteral("€ 777")) << geval.naam;
    }
}

// The document opens every line of the overview: the box 1 tax keeps its
// figure beside the income corrections listed under it, as a group's total
// gives way to its parts.
TEST_F(BelastingOverzichtTest, TheBoxOneTaxKeepsItsFigureWhenItsCorrectionsAreOpened)
{
    InkomstenBelastingPersoonlijkResultT &c = belasting(0).client;
    c.belastingBox1 = 13423;
    c.box1Correcties = {{QStringLiteral("Eigenwoningforfait"), 1302},
                        {QStringLiteral("Aftrekbare kosten eigen woning"), -9800}};
    resultaten.getYears(0).addIBelastingItem(0, QStringLiteral("Loon cliënt"), 100, 55080);
    BelastingOverzichtComposerT composer(&adapter, false, &resultaten);
    composer.compose(0);
    GridDataT &data = *adapter.Data();
    for (int i = 0; i < data.RowCount(); ++i)
        data.getRows(i).ExpandAll();
    data.Fill();
    const auto regel = [&](const QString &aNaam) {
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.item(r, 1) && grid.item(r, 1)->text().trimmed() == aNaam)
                return r;
        return -1;
    };
    const int box1 = regel(QStringLiteral("Subtotaal belasting box I"));
    ASSERT_GE(box1, 0);
    ASSERT_NE(grid.item(box1, 2), nullptr);
    EXPECT_EQ(grid.item(box1, 2)->text(), QStringLiteral("€ 13.423"));
    const int forfait = regel(QStringLiteral("BIJ: Eigenwoningforfait"));
    const int aftrek = regel(QStringLiteral("AF: Aftrekbare kosten eigen woning"));
    EXPECT_EQ(forfait, box1 + 1) << "the corrections stand under the tax they explain";
    ASSERT_GE(aftrek, 0);
    EXPECT_EQ(grid.item(aftrek, 2)->text(), QStringLiteral("€ 9.800"));
    // A group that only adds up its lines still gives way to them.
    const int persoonlijk = regel(QStringLiteral("Persoonlijke inkomensbestanddelen"));
    ASSERT_GE(persoonlijk, 0);
    EXPECT_TRUE(!grid.item(persoonlijk, 2) || grid.item(persoonlijk, 2)->text().isEmpty());
}

// Savings of € 30.000 owned half each: while both live each column holds its
// half; from the year after the partner's death the client owns all of it
// (as the tax counts it) and the partner's column none.
TEST_F(BelastingOverzichtTest, AfterADeathTheSurvivorsColumnHoldsTheJointSavings)
{
    for (int jaar : {0, 1})
        resultaten.getYears(jaar).addIBelastingItem(BelastingSoort::BezitBox3, QStringLiteral("Spaarrekening"), 50,
                                                    30000);
    belasting(1).overledene = 1;
    const auto spaargeld = [this](int aJaar, const QString &aPersoon) {
        BelastingOverzichtComposerT composer(nullptr, true, &resultaten);
        composer.composeYear(aJaar);
        GridRowT *persoon = composer.findRow(nullptr, aPersoon);
        GridRowT *groep = persoon ? persoon->FindChild(QStringLiteral("Vermogensbestanddelen voor forfaitair rendement"))
                                  : nullptr;
        if (!groep)
            return QStringLiteral("geen groep");
        for (int i = 0; i < groep->RowCount(); ++i)
            if (groep->getRows(i).Text() == QStringLiteral("BIJ: Spaarrekening"))
                return groep->getRows(i).getCells(2).text;
        return QString();
    };
    EXPECT_EQ(spaargeld(0, QStringLiteral("Cliënt")), QStringLiteral("€ 15.000"));
    EXPECT_EQ(spaargeld(0, QStringLiteral("Partner")), QStringLiteral("€ 15.000"));
    EXPECT_EQ(spaargeld(1, QStringLiteral("Cliënt")), QStringLiteral("€ 30.000"));
    EXPECT_EQ(spaargeld(1, QStringLiteral("Partner")), QString()) << "the deceased owns none of it";
}
