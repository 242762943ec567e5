// The chapter contents of the personal financial advice on the generator of
// the final fill: the steps and their cancel, the goal saving, the
// after-advice parts without scenarios, the costs overview with and without
// calculation, the own-home debt history, the pictures and the chapters
// left incomplete.

#include "tests/reports/generator/GeneratorTestSupport.h"
#include "tests/reports/pfa/PFATestSupport.h"

#include "analysis/scenarios/ScenariosGenerator.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "model/ModelDoelsparen.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelScenarioInstellingen.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/framework/ReportTable.h"
#include "reports/generator/advice/ScenarioTabellen.h"
#include "reports/pfa/PFAGenerator.h"
#include "reports/pfa/PFAHoofdstukInhoud.h"
#include "reports/pfa/PFAScenarioHoofdstukken.h"
#include "reports/tables/DoelsparenTabellen.h"

#include <QChart>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using generator_test::GeneratorOpnameT;
using generator_test::GeneratorTest;

// The captions and every move of the bar; presses "Afbreken" at a caption.
class StapVoortgangT : public VoortgangT
{
public:
    void SetCaption(const QString &aText) override
    {
        captions << aText;
        if (aText == afbrekenBij)
            fAfgebroken = true;
    }
    void SetTopTitle(const QString &) override {}
    void StartMain(int) override {}
    void SetMainMax(int) override {}
    void StepMain() override { ++posities; }
    void StartDetail(int, const QString &) override {}
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &) override {}
    void StepDetail() override {}
    void ShowAndRepaint() override {}
    bool Afgebroken() const override { return fAfgebroken; }

    QStringList captions;
    int posities = 0;
    QString afbrekenBij;

private:
    bool fAfgebroken = false;
};

const QStringList kStappen = {
    "Aanmaken Maximale leengegevens...",
    "Aanmaken Lastenoverzicht...",
    "Aanmaken Oversluiten...",
    "Aanmaken Scenario Arbeidsongeschiktheid (100)...",
    "Aanmaken Scenario Arbeidsongeschiktheid (50-50)...",
    "Aanmaken Scenario Arbeidsongeschiktheid (50-0)...",
    "Aanmaken Scenario Arbeidsongeschiktheid...",
    "Aanmaken Scenario Overlijden...",
    "Aanmaken Scenario Werkloosheid...",
    "Aanmaken Scenario Pensioen...",
    "Aanmaken Scenario Eerder stoppen met werken...",
    "Aanmaken Motivatie hoofstukken...",
    "Klaarzetten Advies motivatie gegevens...",
};

class PFAHoofdstukInhoud : public GeneratorTest
{
protected:
    // The goal-saving tables name the product without product database.
    void SetUp() override
    {
        GeneratorTest::SetUp();
        SetDoelsparenProductDienst({[](const QString &aCode) { return QStringLiteral("Product ") + aCode; },
                                    [](const DoelsparenDataT &, const HuidigeSituatieFieldT &)
                                        -> std::optional<DoelsparenVoorbeeldKapitalenT> { return std::nullopt; }});
    }
    void TearDown() override { SetDoelsparenProductDienst({}); }

    std::unique_ptr<PFAGeneratorT> generator(GeneratorOpnameT &anOpname, HypotheekBerekeningItemDataT *anItem)
    {
        auto g = std::make_unique<PFAGeneratorT>(nullptr, *anOpname.medium, QStringLiteral("PFA_Basis.dotx"),
                                                 dossier->HuidigeSituatie, anItem, nullptr, QStringLiteral("TP1"),
                                                 QStringLiteral("PFA"), anOpname.diensten);
        g->Progress = &voortgang;
        // The scenario chapters record when they run.
        g->Hoofdstukken.FillDisabilityScenario = [this](PFAGeneratorT &, int aVariant) {
            scenarios << QStringLiteral("AO%1").arg(aVariant);
        };
        g->Hoofdstukken.FillDeathScenario = [this](PFAGeneratorT &) { scenarios << QStringLiteral("OL"); };
        g->Hoofdstukken.FillUnemploymentScenario = [this](PFAGeneratorT &) { scenarios << QStringLiteral("WW"); };
        g->Hoofdstukken.FillRetirementScenario = [this](PFAGeneratorT &) { scenarios << QStringLiteral("LL"); };
        g->Hoofdstukken.FillEarlyRetirementScenario = [this](PFAGeneratorT &) { scenarios << QStringLiteral("ES"); };
        return g;
    }
    RisicoEnLifeCycleScenarioDataT &instellingen()
    {
        return dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
    }
    void zetScenariosUit()
    {
        RisicoEnLifeCycleScenarioDataT &s = instellingen();
        for (DataBooleanFieldT *f : {&s.HeeftScenarioWW, &s.HeeftScenarioAO, &s.HeeftScenarioOoverlijden,
                                     &s.HeeftScenarioLangleven, &s.HeeftScenarioEerderStoppen})
            f->setValue(false);
    }
    DoelsparenDataT &doel(const QString &aProductID)
    {
        DoelsparenDataT &d = dossier->DoelsparenArrayID.addNew();
        d.ProductID.setValue(aProductID);
        return d;
    }

    StapVoortgangT voortgang;
    QStringList scenarios;
};

TEST_F(PFAHoofdstukInhoud, AReportWithoutDocumentAnswersTrueAndWritesNothing)
{
    GeneratorOpnameT opname({"ScenarioLasten", "NBIvsGewenstNBI", "TabelWensenDoelstellingen"}, false);
    const auto g = generator(opname, &advies());
    EXPECT_TRUE(g->FillChapters(true));
    EXPECT_TRUE(g->PFAMode);
    EXPECT_TRUE(opname.log->calls.isEmpty());
    EXPECT_TRUE(voortgang.captions.isEmpty());
    EXPECT_TRUE(scenarios.isEmpty());
}

TEST_F(PFAHoofdstukInhoud, TheStepsRunInTheirOrderWithTheScenarioChaptersBetween)
{
    GeneratorOpnameT opname({"DocVarBasis"});
    const auto g = generator(opname, &advies());
    ASSERT_TRUE(g->FillChapters(true));
    // The after-advice parts show their own steps within the motivation step.
    QStringList stappen = voortgang.captions;
    stappen.erase(std::remove_if(stappen.begin(), stappen.end(),
                                 [](const QString &c) { return c.startsWith(QStringLiteral("Aanmaken Advies")); }),
                  stappen.end());
    EXPECT_EQ(stappen, kStappen);
    EXPECT_EQ(scenarios, QStringList({"AO1", "AO2", "AO3", "AO4", "OL", "WW", "LL", "ES"}));
    EXPECT_TRUE(g->OnvolledigeHoofdstukken().isEmpty());
    EXPECT_EQ(opname.log->calls.last(), QStringLiteral("UpdateFields"));
}

TEST_F(PFAHoofdstukInhoud, TheProgramsRunFillsTheChapterContents)
{
    GeneratorOpnameT opname({"DocVarBasis"});
    const auto g = generator(opname, &advies());
    const PFADienstenT programma = PFAGeneratorT::MetProgrammaDiensten({});
    ASSERT_TRUE(programma.vulHoofdstukken(*g, true));
    EXPECT_EQ(voortgang.captions.first(), kStappen.first());
    EXPECT_EQ(voortgang.captions.last(), kStappen.last());
    EXPECT_EQ(scenarios.size(), 8);
}

TEST_F(PFAHoofdstukInhoud, WithoutOwnScenarioChaptersTheProgramsRun)
{
    instellingen().HeeftScenarioOoverlijden.setValue(true);
    instellingen()
        .InstScenarioOverlijden.getScenarioInstellingen()
        ->client.getScenarioInstellingenPersoon()
        ->PercentageUitgaveTabel.setValue(80);
    // The death chapter's starting points read the state pension.
    AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 250.0; });
    GeneratorOpnameT opname({"ScenarioOverlijden", "TabelInkomenOverlijdenClient"});
    const auto g = generator(opname, &advies());
    g->Hoofdstukken = PFAHoofdstukDienstenT();
    ASSERT_TRUE(g->FillChapters(true));
    // The income table and its note.
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelInkomenOverlijdenClient")).size(), 2);
    EXPECT_TRUE(g->OnvolledigeHoofdstukken().isEmpty()) << g->OnvolledigeHoofdstukken().join(',').toStdString();
    AOWCalculationObjectT::setMaandbedragInAOWJaarBron({});
}

TEST_F(PFAHoofdstukInhoud, ACancelAtTheDeathScenarioEndsTheContentsThere)
{
    GeneratorOpnameT opname({"DocVarBasis", "LogoMain"});
    const auto g = generator(opname, &advies());
    voortgang.afbrekenBij = QStringLiteral("Aanmaken Scenario Overlijden...");
    qsizetype geschreven = -1;
    g->Hoofdstukken.FillDisabilityScenario = [&](PFAGeneratorT &, int aVariant) {
        scenarios << QStringLiteral("AO%1").arg(aVariant);
        geschreven = opname.log->calls.size();
    };
    EXPECT_FALSE(g->FillChapters(true));
    EXPECT_EQ(voortgang.captions.last(), QStringLiteral("Aanmaken Scenario Overlijden..."));
    EXPECT_EQ(scenarios, QStringList({"AO1", "AO2", "AO3", "AO4"}));
    // Nothing further: no variable sets, pictures or field update.
    EXPECT_EQ(opname.log->calls.size(), geschreven);
    EXPECT_FALSE(opname.log->calls.contains(QStringLiteral("UpdateFields")));
}

TEST_F(PFAHoofdstukInhoud, AChapterThatFailsIsNamedAndTheOthersAreStillFilled)
{
    GeneratorOpnameT opname({"DocVarBasis"});
    const auto g = generator(opname, &advies());
    g->Hoofdstukken.FillDeathScenario = [](PFAGeneratorT &) { throw ETarvoError(QStringLiteral("geen rijen")); };
    ASSERT_TRUE(g->FillChapters(true));
    EXPECT_EQ(g->OnvolledigeHoofdstukken(), QStringList({"Scenario Overlijden"}));
    EXPECT_TRUE(scenarios.contains(QStringLiteral("ES")));
    EXPECT_EQ(opname.log->calls.last(), QStringLiteral("UpdateFields"));
}

TEST_F(PFAHoofdstukInhoud, WithoutGoalSavingItemNoGoalTablesOrChart)
{
    ASSERT_EQ(dossier->DoelsparenArrayID.getCount(), 0);
    GeneratorOpnameT opname({"TabelDoelDoelsparen", "TabelProductDoelsparen", "GrafiekDoelsparen"});
    const auto g = generator(opname, &advies());
    bool getekend = false;
    g->Hoofdstukken.TekenDoelsparen = [&](const DoelsparenDataT &, HuidigeSituatieFieldT &, QChart &,
                                          const QString &) { return getekend = true; };
    ASSERT_TRUE(g->FillChapters(true));
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelDoelDoelsparen")).isEmpty());
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelProductDoelsparen")).isEmpty());
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertMetafile(GrafiekDoelsparen")).isEmpty());
    EXPECT_FALSE(getekend);
    // Reading never adds an item.
    EXPECT_EQ(dossier->DoelsparenArrayID.getCount(), 0);
}

TEST_F(PFAHoofdstukInhoud, TheGoalSavingChartCarriesTheLabelOfItsProduct)
{
    struct GevalT
    {
        const char *product;
        const char *label;
    };
    for (const GevalT &geval : {GevalT{"OLSV", "Gegarandeerd kapitaal"}, GevalT{"OLDS", "Gegarandeerd kapitaal"},
                                GevalT{"GDS1", "Kapitaal bij gelijke rente"}}) {
        SCOPED_TRACE(geval.product);
        dossier = referentie::kopieReferentieDossier();
        doel(QString::fromLatin1(geval.product));
        GeneratorOpnameT opname({"TabelDoelDoelsparen", "TabelProductDoelsparen", "GrafiekDoelsparen"});
        opname.diensten.MaakVerzekeringModule = [](const QString &) { return std::make_unique<VerzekeringBlackboxT>(); };
        const auto g = generator(opname, &advies());
        QString label;
        g->Hoofdstukken.TekenDoelsparen = [&](const DoelsparenDataT &, HuidigeSituatieFieldT &, QChart &,
                                              const QString &aLabel) {
            label = aLabel;
            return true;
        };
        g->FillGoalSaving();
        EXPECT_EQ(label, QString::fromUtf8(geval.label));
        EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelDoelDoelsparen")).size(), 1);
        EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelProductDoelsparen")).size(), 1);
        EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertMetafile(GrafiekDoelsparen")).size(), 1);
    }
}

TEST_F(PFAHoofdstukInhoud, AProductCodeWithoutModuleGivesTheTablesAndNoChart)
{
    doel(QStringLiteral("ONBEKEND"));
    GeneratorOpnameT opname({"TabelDoelDoelsparen", "TabelProductDoelsparen", "GrafiekDoelsparen"});
    opname.diensten.MaakVerzekeringModule = [](const QString &) { return std::unique_ptr<VerzekeringBlackboxT>(); };
    const auto g = generator(opname, &advies());
    bool getekend = false;
    g->Hoofdstukken.TekenDoelsparen = [&](const DoelsparenDataT &, HuidigeSituatieFieldT &, QChart &,
                                          const QString &) { return getekend = true; };
    ASSERT_TRUE(g->FillChapters(true));
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelDoelDoelsparen")).size(), 1);
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelProductDoelsparen")).size(), 1);
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertMetafile(GrafiekDoelsparen")).isEmpty());
    EXPECT_FALSE(getekend);
}

TEST_F(PFAHoofdstukInhoud, WithoutScenariosTheAfterAdvicePartsAreSkippedAndTheBarStillMovesEight)
{
    zetScenariosUit();
    GeneratorOpnameT opname({"ScenarioAllNaAdvies", "TabelInkomenCalamiteitenClientNaAdvies",
                             "TabelInkomenCalamiteitenPartnerNaAdvies"});
    const auto g = generator(opname, &advies());
    ASSERT_TRUE(g->FillAfterAdvice(true));
    EXPECT_EQ(voortgang.captions,
              QStringList({"Aanmaken Advies Pensioen...", "Aanmaken Advies resterende info..."}));
    // Eight positions of the skipped parts and the two steps.
    EXPECT_EQ(voortgang.posities, 8 + 2);
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertMetafile(grNBIvsNBI")).isEmpty());
    // The remaining after-advice tables are still made.
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelInkomenCalamiteitenClientNaAdvies")).size(), 1);
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelInkomenCalamiteitenPartnerNaAdvies")).size(),
              1);
}

TEST_F(PFAHoofdstukInhoud, ACancelInsideTheAfterAdvicePartsAnswersFalse)
{
    zetScenariosUit();
    GeneratorOpnameT opname({"TabelInkomenCalamiteitenClientNaAdvies"});
    const auto g = generator(opname, &advies());
    voortgang.afbrekenBij = QStringLiteral("Aanmaken Advies Pensioen...");
    EXPECT_FALSE(g->FillAfterAdvice(false));
    EXPECT_EQ(voortgang.captions, QStringList({"Aanmaken Advies Pensioen..."}));
    EXPECT_TRUE(opname.log->calls.isEmpty());
}

TEST_F(PFAHoofdstukInhoud, WithoutCalculationTheCostsOverviewAndRefinancingWriteNothing)
{
    GeneratorOpnameT opname({"ScenarioLasten", "TabelKolomOverzicht", "TabelInkomenLastenOverzichtClient",
                             "GrafiekInkomenLastenOverzichtClient", "TabelScenarioBNClient"});
    const auto g = generator(opname, nullptr);
    g->FillCostsOverview();
    g->FillRefinancing();
    EXPECT_TRUE(opname.log->calls.isEmpty());
    EXPECT_EQ(g->DocVar().ScenarioDuurClient, -999);
    EXPECT_TRUE(g->DocVar().NettoBrutoClient.isEmpty());
}

TEST_F(PFAHoofdstukInhoud, TheCostsOverviewTakesThirtyYearsForAnEmptyDurationAndNetAmounts)
{
    ScenarioInstellingenDataT &geen = *instellingen().InstGeenScenario.getScenarioInstellingen();
    geen.ScenarioDuur.setNull();
    geen.BrutoMode.setValue(false);
    GeneratorOpnameT opname({"ScenarioLasten"});
    const auto g = generator(opname, &advies());
    g->FillCostsOverview();
    EXPECT_EQ(g->DocVar().ScenarioDuurClient, 30);
    EXPECT_EQ(g->DocVar().NettoBrutoClient, QStringLiteral("Netto bedragen"));
    EXPECT_EQ(g->DocVar().scenjaarClient, YearOfDate(advies().getIngangsdatum()));

    geen.ScenarioDuur.setValue(20);
    geen.BrutoMode.setValue(true);
    g->FillCostsOverview();
    EXPECT_EQ(g->DocVar().ScenarioDuurClient, 20);
    EXPECT_EQ(g->DocVar().NettoBrutoClient, QStringLiteral("Bruto bedragen"));

    // Without its bookmark the costs overview is not the template's.
    GeneratorOpnameT zonder({"TabelKolomOverzicht"});
    const auto h = generator(zonder, &advies());
    h->FillCostsOverview();
    EXPECT_EQ(h->DocVar().ScenarioDuurClient, -999);
}

// The rate page's "LET OP" administration cost of the lender is part of the
// monthly costs the chapter lists, and only when the advice has one.
TEST_F(PFAHoofdstukInhoud, TheCostsOverviewCarriesTheLendersAdministrationCost)
{
    const QString bladwijzer = QStringLiteral("TabelLastenoverzicht");
    const auto regelMet = [](const StoredReportTableT &aTabel, const QString &aLabel) {
        for (int r = 0; r < aTabel.getRowCount(); ++r)
            if (aTabel.getCellTexts(0, r) == aLabel)
                return r;
        return -1;
    };
    const QString label = QStringLiteral("Administratiekosten geldverstrekker");
    for (const double kosten : {12.0, 0.0}) {
        SCOPED_TRACE(kosten);
        advies().administratiekosten.setValue(kosten);
        // The engine's rows hold the cost; making documents starts on an
        // empty scenario cache, as the reporting process clears it.
        ScenariosGeneratorT::ClearCache();
        GeneratorOpnameT opname({bladwijzer});
        const auto g = generator(opname, &advies());
        g->FillCostsOverview();
        const StoredReportTableT *tabel = opname.log->table(bladwijzer);
        ASSERT_NE(tabel, nullptr);
        const int rij = regelMet(*tabel, label);
        if (kosten == 0.0) {
            EXPECT_EQ(rij, -1) << "no line of zeros";
            continue;
        }
        ASSERT_GT(rij, 0);
        // "€" and the figure joined by a no-break space: the year columns are narrow.
        EXPECT_EQ(tabel->getCellTexts(1, rij), QStringLiteral("€\u00A012"));
        // The gross total is the sum of the lines above it, the € 12 with them
        // (each line rounded on its own: a euro either way).
        double som = 0.0;
        for (int r = 1; r <= rij; ++r)
            som += BedragUitTekst(tabel->getCellTexts(1, r));
        const int bruto = regelMet(*tabel, QStringLiteral("Totale Bruto last"));
        ASSERT_EQ(bruto, rij + 1);
        EXPECT_NEAR(BedragUitTekst(tabel->getCellTexts(1, bruto)), som, 2.0);
        EXPECT_GT(som, 12.0) << "the loan's own costs stand above it";
    }
}

TEST_F(PFAHoofdstukInhoud, TheOwnHomeDebtHistoryEndsAtItsFirstGap)
{
    AnalyseHypotheekverledenDataT &verleden =
        dossier->HuidigeSituatie.getHuidigeSituatie().HypVerledenClient.getAnalyseHypotheekverleden();
    verleden.HeeftHypotheekverleden.setValue(1);
    HypotheekAftrekArrayFieldT &lijst = verleden.HypotheekAftrekArray;
    lijst.clear();
    const auto entry = [&](TDateTime aDatum, double aSchuld) {
        HypotheekAftrekVerledenDataT &e = lijst.addNew();
        if (aDatum > 0)
            e.Ingangsdatum.setValue(aDatum);
        e.EigenwoningSchuld.setValue(aSchuld);
    };
    entry(DateTimeFromParts(QDate(2010, 3, 1), QTime(0, 0)), 180000);
    entry(DateTimeFromParts(QDate(2016, 9, 15), QTime(0, 0)), 245500.4);
    entry(0, 99999); // the gap
    entry(DateTimeFromParts(QDate(2020, 1, 1), QTime(0, 0)), 300000);

    const ReportT::TablePtr tabel = CreateHistorischEigenwoningSchuldTable(dossier->HuidigeSituatie, true);
    ASSERT_EQ(tabel->getRowCount(), 3);
    ASSERT_EQ(tabel->getColumnCount(), 2);
    EXPECT_EQ(tabel->getCellTexts(0, 0), QStringLiteral("Startdatum"));
    EXPECT_EQ(tabel->getCellTexts(1, 0), QStringLiteral("Eigenwoningschuld *"));
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("01-03-2010"));
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("€ 180.000,-"));
    EXPECT_EQ(tabel->getCellTexts(0, 2), QStringLiteral("15-09-2016"));
    EXPECT_EQ(tabel->getCellTexts(1, 2), QStringLiteral("€ 245.500,-"));
    EXPECT_EQ(lijst.getCount(), 4);

    // The chapter places it for the client only: the partner has no history.
    GeneratorOpnameT opname({"HistorischEigenwoningSchuldClient", "HistorischEigenwoningSchuldPartner"});
    const auto g = generator(opname, &advies());
    g->FillCurrentSituation();
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(HistorischEigenwoningSchuldClient,3x2,0,0,"))
                  .size(),
              1);
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertTable(HistorischEigenwoningSchuldPartner")).isEmpty());
    // A partner with only a heading row: an empty history.
    const ReportT::TablePtr leeg = CreateHistorischEigenwoningSchuldTable(dossier->HuidigeSituatie, false);
    EXPECT_EQ(leeg->getRowCount(), 1);
}

TEST_F(PFAHoofdstukInhoud, OnlyPicturesThatExistArePlacedAtTheirBookmarks)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QDir().mkpath(map.path() + QStringLiteral("/pfa_temp"));
    QFile plaatje(map.path() + QStringLiteral("/pfa_temp/zao1_client.png"));
    ASSERT_TRUE(plaatje.open(QIODevice::WriteOnly));
    plaatje.write("png");
    plaatje.close();

    GeneratorOpnameT opname({"ZAO1GrafischClient", "ZAO2GrafischClient"});
    const auto g = generator(opname, &advies());
    g->OutputFolder = map.path() + QLatin1Char('/');
    g->InsertPictures();
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertPictureFile(")),
              QStringList({QStringLiteral("InsertPictureFile(ZAO1GrafischClient,%1)").arg(plaatje.fileName())}));
}

// A whole run: the adviser is told once which chapters stayed incomplete.
class PFAHoofdstukInhoudRun : public pfa_test::PFARunTest
{
};

TEST_F(PFAHoofdstukInhoudRun, TheAdviserIsToldOnceWhichChaptersStayedIncomplete)
{
    basisSjablonen();
    hoofdstukSjabloon(3);
    neemMee({2, 3});
    diensten.hoofdstukken.FillDeathScenario = [](PFAGeneratorT &) { throw ETarvoError(QStringLiteral("kapot")); };
    diensten.hoofdstukken.FillUnemploymentScenario = [](PFAGeneratorT &g) {
        g.MeldOnvolledig(QStringLiteral("Scenario Werkloosheid"), QStringLiteral("vul het jaar in"));
        // Named again without a reason, the first reason stays.
        g.MeldOnvolledig(QStringLiteral("Scenario Werkloosheid"));
    };
    const PFAUitkomstT uitkomst = maak();
    ASSERT_FALSE(uitkomst.document.isEmpty());
    EXPECT_EQ(uitkomst.onvolledig, QStringList({"Scenario Overlijden", "Scenario Werkloosheid"}));
    // Each with its reason: the error the death chapter stopped at, the
    // unemployment chapter's own words.
    const QStringList melding = meldingen->teksten.filter(QStringLiteral("Niet alle hoofdstukken"));
    ASSERT_EQ(melding.size(), 1) << meldingen->teksten.join('|').toStdString();
    EXPECT_EQ(melding.front().split(QLatin1Char('\n')).mid(1),
              QStringList({QStringLiteral("- Scenario Overlijden: ") + PFAOnvolledigFout(ETarvoError(QStringLiteral("kapot"))),
                           QStringLiteral("- Scenario Werkloosheid: vul het jaar in")}));
    EXPECT_TRUE(melding.front().contains(QStringLiteral("met de melding \"kapot\"; controleer")))
        << melding.front().toStdString();
}

} // namespace

namespace {

// A student loan of DUO's is still owed after the advice, at what its charge
// has left of it when the advice's year starts: the advice of 1 March 2027
// owes, beside the run's mortgage, DUO's 18.000 (SF15 at 2,29 %, 118,25 a
// month from today, 15 March 2026) after the 10 months to 1 January 2027:
// 18.000 × (1 + i)^10 - 118,25 × ((1 + i)^10 - 1) / i = 17.153,75 with
// i = 0,0229 / 12; not the balance typed today, and not nothing.
TEST_F(PFAHoofdstukInhoud, TheOwnFundsAfterTheAdviceOweTheStudentLoansBalanceOfThatYear)
{
    zetScenariosUit();
    advies().Ingangsdatum.setValue(MakeDate(1, 3, 2027));
    const QString bladwijzer = QStringLiteral("TabelEigenVermogenAdvies");
    const auto schuld = [&]() {
        GeneratorOpnameT opname({bladwijzer});
        const auto g = generator(opname, &advies());
        EXPECT_TRUE(g->FillAfterAdvice(true));
        const StoredReportTableT *tabel = opname.log->table(bladwijzer);
        EXPECT_NE(tabel, nullptr);
        EXPECT_EQ(tabel ? tabel->getCellTexts(0, 2) : QString(), QStringLiteral("Schuld"));
        return tabel ? BedragUitTekst(tabel->getCellTexts(1, 2)) : -1.0;
    };
    const double zonder = schuld();
    ASSERT_GT(zonder, 0.0) << "the mortgage is owed";
    AnalyseInkomenDataT &inkomen = dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getObject();
    VerplichtingBKRDataT &duo = inkomen.Verplichtingen.addNew();
    duo.Soort.setValue(7);
    duo.UitstaandSaldo.setValue(18000.0);
    duo.Limiet.setValue(18000.0);
    duo.Rente.setValue(2.29);
    duo.StudieAflossysteem.setValue(1);
    // Whole euros in the table: a euro either way.
    EXPECT_NEAR(schuld() - zonder, 17153.75, 1.0);
}

} // namespace
