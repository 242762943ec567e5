// The tables that read scenario engines, on the reference dossier: the
// income-formation year table, the housing costs, the calamity table and
// chart through the scenario generator; and the income-formation periods.

#include "reports/charts/VermogensvormingTabellen.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioCache.h"
#include "model/ModelDossier.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelInkomensvorming.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/charts/CalamiteitenGrafiek.h"
#include "reports/charts/CalamiteitenInkomstenTabellen.h"
#include "reports/charts/LastenTabel.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>

#include <gtest/gtest.h>

namespace {

QString vvtEuro(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag);
}

// The housing-cost table joins sign and figure by a no-break space.
QString vvtLastenEuro(double aBedrag)
{
    return vvtEuro(aBedrag).replace(QStringLiteral("€ "), QStringLiteral("€\u00A0"));
}

class VermogensvormingReferentie : public scenarios_test::ResultaatTest
{
protected:
    void SetUp() override { fDossier = referentie::kopieReferentieDossier(); }
    std::unique_ptr<NewDossierDataT> fDossier;
};

} // namespace

TEST_F(VermogensvormingReferentie, YearTableReadsTheEngineRowsOfItsRange)
{
    auto e = engine(*fDossier, ScenarioSoort::Overlijden);
    ASSERT_GE(e->getRowCount(), 6);
    const auto tabel = CreateVermogensvormingTable(*e, 2, 6);
    ASSERT_EQ(tabel->getRowCount(), 5);
    ASSERT_EQ(tabel->getColumnCount(), 4);
    EXPECT_EQ(tabel->getCellTexts(0, 0), "Jaar (leeftijd)");
    EXPECT_EQ(tabel->getCellTexts(3, 0), "NBI minus gewenst NBI");
    for (int r = 1; r <= 4; ++r) {
        const ResultaatScenarioBaseEngineRowItemT &rij = e->getRowItems(r + 1);
        const double nbi = rij.getNetto().get(ItemVeldT::NBI);
        EXPECT_EQ(tabel->getCellTexts(0, r), rij.getLabel());
        EXPECT_EQ(tabel->getCellTexts(1, r), vvtEuro(nbi));
        EXPECT_EQ(tabel->getCellTexts(2, r), vvtEuro(referentie::kGewenstNettoInkomen));
        EXPECT_EQ(tabel->getCellTexts(3, r), vvtEuro(nbi - referentie::kGewenstNettoInkomen));
    }
    EXPECT_EQ(tabel->getCellAlignments(0, 1), catLeftJustify);
    EXPECT_EQ(tabel->getCellAlignments(1, 1), catRightJustify);
    EXPECT_EQ(tabel->getCellTexts(4, 1), "??");
    // An end beyond the engine stops at its last row.
    EXPECT_EQ(CreateVermogensvormingTable(*e, 0, e->getRowCount() + 10)->getRowCount(), e->getRowCount() + 1);
}

TEST_F(VermogensvormingReferentie, HousingCostTableOfTheEngine)
{
    auto e = engine(*fDossier, ScenarioSoort::Overlijden);
    const int n = e->getRowCount();
    ASSERT_GE(n, 9);
    const auto tabel = CreateLastenTabel(*e);
    const ResultaatScenarioBaseEngineRowItemT &laatste = e->getRowItems(n - 1);
    EXPECT_EQ(tabel->getCellTexts(9, 0), QString::number(laatste.getJaar()));
    EXPECT_EQ(tabel->getCellTexts(9, 1), vvtLastenEuro(laatste.getBruto().get(ItemVeldT::Hypotheekrente)));
    const ResultaatScenarioBaseEngineRowItemT &eerste = e->getRowItems(0);
    EXPECT_EQ(tabel->getCellTexts(1, 6), vvtLastenEuro(eerste.getBruto().get(ItemVeldT::Woonlast) -
                                                  eerste.getNetto().get(ItemVeldT::Woonlast)));
    EXPECT_EQ(tabel->getCellTexts(1, 2), vvtLastenEuro(eerste.get(RijVeldT::Aflossing)));
}

namespace {

class VermogensvormingInfo : public ::testing::Test
{
protected:
    ScenarioInkomensVormingPeriodeDataT &periode(bool anAan, double anOntspaar)
    {
        auto &p = fInstellingen.Inkomensvorming.Periodes.addNew();
        p.Aan.setValue(anAan);
        p.Omschrijving.setValue(QStringLiteral("Periode %1").arg(fInstellingen.Inkomensvorming.Periodes.getCount()));
        p.GewenstOnderInkomen.setValue(2500);
        p.GewenstBovenInkomen.setValue(3000);
        p.BeginJaar.setValue(2040);
        p.EindJaar.setValue(2050);
        p.benodigdKapitaalVoorOntsparen.setValue(120000);
        p.inlegSpaarBronVoorOntsparen.setValue(450);
        p.OntspaarBedrag.setValue(anOntspaar);
        p.InlegSpaarBron.setValue(300);
        return p;
    }
    ScenarioInstellingenDataT fInstellingen;
};

} // namespace

TEST_F(VermogensvormingInfo, OnlyTheFirstPeriodOnGivesTwoColumnsWithoutSavingsRows)
{
    periode(true, 0);
    periode(false, 0);
    periode(false, 0);
    const auto tabel = CreateVermogensvormingInfoTable(fInstellingen.Inkomensvorming);
    ASSERT_EQ(tabel->getRowCount(), 8);
    ASSERT_EQ(tabel->getColumnCount(), 2);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(0), 50);
    QStringList labels, waarden;
    for (int r = 0; r < 8; ++r) {
        labels << tabel->getCellTexts(0, r);
        waarden << tabel->getCellTexts(1, r);
    }
    EXPECT_EQ(labels, (QStringList{"Inkomenswens", "Minimaal gewenst NBI", "Maximaal gewenst NBI", "In de periode",
                                   "Benodigd begin periode",
                                   "Benodigde maandinleg vanaf nu tot begin periode (zonder spaarbronnen)", "", ""}));
    EXPECT_EQ(waarden, (QStringList{"Periode 1", vvtEuro(2500), vvtEuro(3000), "2040 t/m 2050", vvtEuro(120000),
                                    vvtEuro(450), "", ""}));
    EXPECT_TRUE(tabel->basic);
    EXPECT_EQ(tabel->getCellAlignments(1, 3), catLeftJustify);
}

TEST_F(VermogensvormingInfo, SwitchedOnPeriodsGetColumnsAndDissavingShowsItsRows)
{
    periode(true, 0);
    periode(false, 0);
    periode(true, 800);
    const auto tabel = CreateVermogensvormingInfoTable(fInstellingen.Inkomensvorming);
    ASSERT_EQ(tabel->getColumnCount(), 3);
    // The second column is the third period, the one switched on.
    EXPECT_EQ(tabel->getCellTexts(2, 0), "Periode 3");
    EXPECT_EQ(tabel->getCellTexts(0, 6), "Inleg vanuit huidige spaarbronnen");
    EXPECT_EQ(tabel->getCellTexts(2, 6), vvtEuro(800));
    EXPECT_EQ(tabel->getCellTexts(2, 7), vvtEuro(300));
    EXPECT_EQ(tabel->getCellTexts(1, 6), ""); // the first period does not draw from savings
}

namespace {

// The calamity table through the scenario generator on the reference
// dossier, after advice.
class CalamiteitenReferentie : public scenarios_test::ResultaatTest
{
protected:
    void SetUp() override
    {
        fDossier = referentie::kopieReferentieDossier();
        fDossier->setHuidigeBerekening(&referentie::referentieAdvies(*fDossier));
        ScenarioCacheT::programma().ClearCache();
        ScenarioCacheT::programma().setOmgeving(omgeving());
    }
    void TearDown() override
    {
        ScenarioCacheT::programma().ClearCache();
        ScenarioCacheT::programma().setOmgeving({});
    }
    std::unique_ptr<NewDossierDataT> fDossier;
};

} // namespace

TEST_F(CalamiteitenReferentie, TheGeneratorsRowsFillTheTable)
{
    const auto tabel = CreateInkomenCalamiteitenTabelClientNaAdvies(*fDossier);
    // Six rows under the heading, and the NBI without a calamity in the two
    // years after the heading's (unemployment's) that rows lie in.
    ASSERT_EQ(tabel->getRowCount(), 9);
    EXPECT_TRUE(tabel->getCellTexts(0, 8).startsWith(
        QStringLiteral("Gezamenlijk netto besteedbaar inkomen zonder calamiteit in %1: ").arg(referentie::kOverlijdenJaar)))
        << tabel->getCellTexts(0, 8).toStdString();
    EXPECT_EQ(tabel->getCellTexts(0, 1), "Overlijden");
    EXPECT_EQ(tabel->getCellTexts(1, 1), QString::number(referentie::kOverlijdenJaar));
    EXPECT_EQ(tabel->getCellTexts(1, 2), QString::number(referentie::kWWJaar));
    EXPECT_EQ(tabel->getCellTexts(1, 6), QString::number(referentie::kAOJaar));
    // The death row reads the death engine of the advice in its year and 5 later.
    auto e = engine(*fDossier, ScenarioSoort::Overlijden);
    EXPECT_EQ(tabel->getCellTexts(2, 1),
              vvtEuro(rij(*e, referentie::kOverlijdenJaar).getNetto().get(ItemVeldT::NBI)));
    EXPECT_EQ(tabel->getCellTexts(4, 1),
              vvtEuro(rij(*e, referentie::kOverlijdenJaar + 5).getNetto().get(ItemVeldT::NBI)));
    EXPECT_TRUE(tabel->getCellTexts(0, 6).startsWith(QString::number(referentie::kAOPercentage) + "% Arbeidsongeschiktheid + "));
}

TEST_F(CalamiteitenReferentie, TheChartShowsTheTablesFigures)
{
    const auto tabel = CreateInkomenCalamiteitenTabelPartnerNaAdvies(*fDossier);
    auto view = CreateInkomenCalamiteitenGrafiekPartnerNaAdvies(
        *fDossier, fDossier->RisicoEnLifeCycleScenario.getObject(), fDossier->HuidigeSituatie,
        &referentie::referentieAdvies(*fDossier));
    EXPECT_EQ(view->size(), QSize(1143, 500));
    QBarSeries *staven = nullptr;
    for (QAbstractSeries *s : view->chart()->series())
        if (auto *b = qobject_cast<QBarSeries *>(s))
            staven = b;
    ASSERT_NE(staven, nullptr);
    ASSERT_EQ(staven->count(), 3);
    // Bar set k, point i: the table's column k + 2 of row i + 1.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(vvtEuro(staven->barSets()[k]->at(i)), tabel->getCellTexts(k + 2, i + 1)) << k << "," << i;
}
