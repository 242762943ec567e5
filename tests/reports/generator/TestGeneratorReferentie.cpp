// The generation sequence on the reference dossier with real runs: the
// tables and charts of the current situation and the advice's scenario
// table come from the calculations the generator makes.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "analysis/factory/FactoryExtensions.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/NettoMaandinkomen.h"
#include "reports/charts/CalamiteitenInkomstenTabellen.h"
#include "calculation/engine/FormatBedrag.h"
#include "products/contract/VerzekeringBlackbox.h"

namespace {

using namespace generator_test;

class GeneratorReferentieTest : public GeneratorTest
{
protected:
    GeneratorReferentieTest() : fCache([](const QString &) { return nullptr; }) {}
    static void SetUpTestSuite()
    {
        GeneratorTest::SetUpTestSuite();
        InstellingenObjectT::herlaad(QString());
        HypInstellingenT::setMappen(QString(), QString());
    }

    // The program's calculators, without the product modules of insurers.
    void echteBerekeningen(GeneratorOpnameT &anOpname)
    {
        anOpname.diensten.MaakCalculator = [this, t = anOpname.telling](const HuidigeSituatieFieldT &s,
                                                                        const NewDossierDataT *d,
                                                                        const HypotheekBerekeningItemDataT *i) {
            ++(i ? t->gemaaktMetItem : t->gemaaktZonderItem);
            auto c = std::make_unique<HypotheekCalculatorT>(s, d, i);
            c->setExtensies(&fExtensies);
            c->setBlackboxCache(&fCache);
            return c;
        };
        anOpname.diensten.Bereken = {}; // the program's run
    }

    FactoryExtensions fExtensies;
    VerzekeringBlackboxCacheT fCache;
};

TEST_F(GeneratorReferentieTest, TablesChartsAndTheScenarioTableComeFromTheRuns)
{
    GeneratorOpnameT opname({QStringLiteral("TabelInkomenHS"), QStringLiteral("TabelPersoonlijkeGegevens"),
                             QStringLiteral("TabelKinderen"), QStringLiteral("GrafiekBezittingenSchuldenHS"),
                             QStringLiteral("TabelOverzichtScenario"), QStringLiteral("TabelOverlijdenPartner")});
    echteBerekeningen(opname);
    UitvoerCacheT cache;
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), &cache);
    ASSERT_TRUE(g->Fill(67, -1, QString()));

    // Every bookmark the template has got its table or chart, in the order
    // of the table, the scenario last.
    QStringList geplaatst;
    for (const QString &c : opname.calls())
        if (c.startsWith(QStringLiteral("InsertTable(")) || c.startsWith(QStringLiteral("InsertMetafile(")))
            geplaatst << c.section(QLatin1Char('('), 1).section(QLatin1Char(','), 0, 0);
    EXPECT_EQ(geplaatst.mid(0, 5),
              QStringList({"TabelPersoonlijkeGegevens", "TabelKinderen", "TabelInkomenHS", "TabelOverlijdenPartner",
                           "GrafiekBezittingenSchuldenHS"}));
    EXPECT_TRUE(geplaatst.contains(QStringLiteral("TabelOverzichtScenario")));

    // The death table states the NBI of the current situation's runs the
    // calamity tables read (with the household's credit), not a net income
    // of its own.
    const StoredReportTableT *overlijden = opname.log->table(QStringLiteral("TabelOverlijdenPartner"));
    ASSERT_NE(overlijden, nullptr);
    const OverlijdenNBIWaardenT w = VerzamelOverlijdenNBI(*dossier, true, true, ScenarioCalamiteitBron(*dossier));
    ASSERT_TRUE(w.zonder && w.na);
    EXPECT_EQ(overlijden->getCellTexts(1, 1), FormatBedragKaal(*w.zonder, true));
    EXPECT_EQ(overlijden->getCellTexts(2, 1), FormatBedragKaal(*w.na, true));
    EXPECT_NE(overlijden->getCellTexts(1, 1), FormatBedragKaal(GezamenlijkNettoMaandinkomen(dossier->HuidigeSituatie), true));

    // The scenario table: one row per year of the cached run plus its head.
    ASSERT_TRUE(cache.ScenarioBerekend);
    const CalculationResultsT &scenario = g->ScenarioResultaten();
    EXPECT_EQ(scenario.getYearCount(), 31);
    const StoredReportTableT *tabel = opname.log->table(QStringLiteral("TabelOverzichtScenario"));
    ASSERT_NE(tabel, nullptr);
    EXPECT_GT(tabel->getRowCount(), scenario.getYearCount());
    EXPECT_GT(opname.log->table(QStringLiteral("TabelInkomenHS"))->getRowCount(), 1);
    EXPECT_TRUE(opname.meldingen->waarschuwingen.isEmpty());
}

} // namespace

namespace {

// A client whose state pension lies more than 30 years off: the overview
// of her state-pension year is of that year, and the runs reach it. Cut
// at 30 years it showed the 30th year (2056 for a pension in 2060), a year
// in which she still works and her own home still had the phase-out
// deduction.
TEST_F(GeneratorReferentieTest, TheStatePensionYearIsThePensionsOwnYearAndTheRunsReachIt)
{
    dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getObject().ClientGegevens.GeboorteDatum.setValue(
        MakeDate(1, 7, 1992));
    GeneratorOpnameT opname({QStringLiteral("GrafiekSamenstellingInkomstenScenario")});
    std::vector<int> jaren;
    opname.diensten.Bereken = [&jaren](HypotheekCalculatorT &, int aJaren) { jaren.push_back(aJaren); };
    UitvoerCacheT cache;
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), &cache);
    ASSERT_TRUE(g->Fill(68, -1, QString()));
    EXPECT_EQ(CurrentYear() + g->JarenTotAOW, 1992 + 68);
    ASSERT_FALSE(jaren.empty());
    for (int n : jaren)
        EXPECT_GE(n, g->JarenTotAOW) << "a run of " << n << " years ends before the state pension";
}

TEST_F(GeneratorReferentieTest, TheAdvicesOverviewsAndCompositionPiesComeFromBothRuns)
{
    const QStringList pies = {"GrafiekSamenstellingInkomstenScenario", "GrafiekSamenstellingUitgavenScenario",
                              "GrafiekSamenstellingBezittingenScenario", "GrafiekSamenstellingSchuldenScenario",
                              "GrafiekSamenstellingInkomstenHS", "GrafiekSamenstellingUitgavenHS",
                              "GrafiekSamenstellingBezittingenHS", "GrafiekSamenstellingSchuldenHS"};
    GeneratorOpnameT opname(pies + QStringList{"DocVarKolommen", "JaaroverzichtInkomstenUitgaven",
                                               "JaaroverzichtVermogen", "JaaroverzichtBelasting"});
    echteBerekeningen(opname);
    UitvoerCacheT cache;
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), &cache);
    ASSERT_TRUE(g->Fill(67, -1, QString()));
    EXPECT_GE(g->JarenTotAOW, 0);
    EXPECT_LE(g->JarenTotAOW, 30);

    // The advice's pies, the three overviews, then the current situation's
    // pies; every pie square.
    QStringList geplaatst;
    for (const QString &c : opname.calls()) {
        if (c.startsWith(QStringLiteral("InsertMetafile(GrafiekSamenstelling"))) {
            geplaatst << c.section(QLatin1Char(','), 0, 0).mid(15);
            const QStringList maat = c.section(QLatin1Char(','), 1, 1).chopped(1).split(QLatin1Char('x'));
            ASSERT_EQ(maat.size(), 2) << c.toStdString();
            EXPECT_EQ(maat[0], maat[1]) << c.toStdString();
        } else if (c.startsWith(QStringLiteral("InsertParagraph(Jaaroverzicht"))) {
            geplaatst << c.section(QLatin1Char(','), 0, 0).mid(16);
            EXPECT_FALSE(c.contains(QStringLiteral(",0 regels,"))) << c.toStdString();
        }
    }
    // The current situation's asset and debt pies show the specification
    // items (categories 105 and 106), which the run fills for its first year
    // only: in the state-pension year they are empty, and an empty pie is
    // left out instead of drawn as an empty grey box.
    const QStringList verwacht = pies.mid(0, 4) +
                                 QStringList{"JaaroverzichtInkomstenUitgaven", "JaaroverzichtVermogen",
                                             "JaaroverzichtBelasting"} +
                                 pies.mid(4, 2);
    EXPECT_EQ(geplaatst, verwacht);
}

} // namespace
