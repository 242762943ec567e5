// The advice-report generator's object and its generation sequence: the
// names taken from the template, the years to the state pension, the PDF
// form, the scenario calculation shared over one output cache, the check of
// the variables, the table of tables and charts, and what the generator
// frees.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/engine/CalculationResults.h"
#include "core/base/Dates.h"
#include "reports/charts/ReportBaseChart.h"
#include "reports/charts/ResultaatTabellen.h"
#include "reports/generator/advice/GeneratorPlaatsingen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/tables/DossierTabellen.h"
#include "model/ModelKantoor.h"
#include "model/ModelScenarioInstellingen.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QWidget>

#include <set>

namespace {

using namespace generator_test;

class ReportGeneratorTest : public GeneratorTest
{
};

TEST_F(ReportGeneratorTest, TemplateNameGivesDocumentNameExtensionAndPdfMode)
{
    struct GevalT
    {
        const char *sjabloon;
        const char *naam;
        const char *extensie;
        bool pdf;
    };
    const GevalT gevallen[] = {
        {"/sjablonen/Adviesrapport.dotx", "Adviesrapport", "DOT", false},
        {"/formulieren/Aanvraag ORV.PDF", "Aanvraag ORV", "PDF", true},
        {"Aanvraag ORV.pdf", "Aanvraag ORV", "PDF", true},
        {"/sjablonen/Offerte.v2.docx", "Offerte.v2", "DOC", false},
    };
    GeneratorOpnameT opname({});
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.sjabloon);
        const auto g = opname.generator(QString::fromUtf8(geval.sjabloon), *dossier, &advies());
        EXPECT_EQ(g->DocumentNaam(), QString::fromUtf8(geval.naam));
        EXPECT_EQ(g->SjabloonExtensie(), QString::fromUtf8(geval.extensie));
        EXPECT_EQ(g->PdfMode(), geval.pdf);
        EXPECT_FALSE(g->PFAMode);
        EXPECT_EQ(g->GrafiekRuimte().size(), QSize(600, 230));
    }
}

TEST_F(ReportGeneratorTest, YearsToStatePensionAreTheAgesAndLeeftijdFollows)
{
    // The reference day lies in 2026.
    struct GevalT
    {
        int geboortejaar;
        int aowLeeftijd;
        int leeftijd; // Leeftijd: this year + the years to the state pension - birth year
    };
    const GevalT gevallen[] = {
        {1986, 67, 67}, // 27 years ahead
        {2000, 67, 67}, // 41 years ahead: its own year too, the runs reach it
        {1950, 67, 76}, // past it: 0, the age this year
        {1959, 67, 67}, // this very year
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.geboortejaar);
        dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.GeboorteDatum
            .setValue(MakeDate(1, 6, geval.geboortejaar));
        GeneratorOpnameT opname({});
        const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, nullptr);
        g->PFAMode = true;
        ASSERT_TRUE(g->Fill(geval.aowLeeftijd, -1, QString()));
        EXPECT_EQ(g->DocVar().Leeftijd, geval.leeftijd);
    }
}

TEST_F(ReportGeneratorTest, PdfFormGetsNoPicturesTablesOrChartsButItsVariablesAreChecked)
{
    GeneratorOpnameT opname({QStringLiteral("LogoMain"), QStringLiteral("TabelPersoonlijkeGegevens"),
                             QStringLiteral("TabelInkomenHS"), QStringLiteral("TabelOverzichtScenario"),
                             QStringLiteral("GrafiekBezittingenSchuldenHS"), QStringLiteral("DocVarVSM")});
    const auto g = opname.generator(QStringLiteral("Aanvraag.pdf"), *dossier, &advies());
    EXPECT_FALSE(g->Fill(67, -1, QString()));
    for (const char *soort : {"InsertMetafile", "InsertTable", "InsertPictureFile", "Tijdlijn", "InsertParagraph"})
        EXPECT_TRUE(opname.callsBeginningWith(QString::fromUtf8(soort)).isEmpty()) << soort;
    // The current situation was still calculated, the advice calculator made
    // (and not run: nothing read its results), the check still made.
    EXPECT_EQ(opname.telling->gemaaktZonderItem, 1);
    EXPECT_EQ(opname.telling->gemaaktMetItem, 1);
    EXPECT_EQ(opname.telling->runs, 1);
    ASSERT_EQ(opname.meldingen->waarschuwingen.size(), 1);
    EXPECT_TRUE(opname.meldingen->waarschuwingen[0].startsWith(
        QStringLiteral("Validatiefout bij het genereren van het document: Aanvraag\r")));
    EXPECT_EQ(g->DocVar().OmbrelLastUpdate, QStringLiteral("TEST-STAMP"));
}

TEST_F(ReportGeneratorTest, AnOrdinaryDocumentGetsLogoTimeLinesAndTheTablesItAsksFor)
{
    GeneratorOpnameT opname({QStringLiteral("LogoMain"), QStringLiteral("TabelInkomenHS"),
                             QStringLiteral("TabelOverzichtScenario")});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_TRUE(g->Fill(67, -1, QString()));
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertMetafile(LogoMain")).size(), 1);
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("Tijdlijn")),
              QStringList({QStringLiteral("Tijdlijn(TimeLineHS,huidig)"), QStringLiteral("Tijdlijn(TimeLineSC,advies)")}));
    const QStringList tabellen = opname.callsBeginningWith(QStringLiteral("InsertTable("));
    ASSERT_EQ(tabellen.size(), 2);
    EXPECT_TRUE(tabellen[0].startsWith(QStringLiteral("InsertTable(TabelInkomenHS,")));
    EXPECT_TRUE(tabellen[1].startsWith(QStringLiteral("InsertTable(TabelOverzichtScenario,")));
    EXPECT_EQ(opname.calls().last(), QStringLiteral("UpdateFields"));
    EXPECT_TRUE(opname.meldingen->waarschuwingen.isEmpty());
}

TEST_F(ReportGeneratorTest, TwoDocumentsOverOneCacheRunTheScenarioCalculationOnce)
{
    GeneratorOpnameT opname({QStringLiteral("DocVarKolommen"), QStringLiteral("TabelOverzichtScenario")});
    UitvoerCacheT cache;
    for (const char *sjabloon : {"Adviesrapport.dotx", "Offerte.dotx"}) {
        const auto g = opname.generator(QString::fromUtf8(sjabloon), *dossier, &advies(), &cache);
        EXPECT_TRUE(g->Fill(67, -1, QString()));
    }
    EXPECT_EQ(opname.telling->gemaaktMetItem, 1);
    EXPECT_EQ(opname.telling->gemaaktZonderItem, 2);
    // Two current situations and one scenario.
    EXPECT_EQ(opname.telling->runs, 3);
    EXPECT_TRUE(cache.ScenarioBerekend);
}

TEST_F(ReportGeneratorTest, ALaterDocumentReadsTheScenarioTheFirstOneDidNotRun)
{
    GeneratorOpnameT opname({QStringLiteral("TabelOverzichtScenario")});
    UitvoerCacheT cache;
    {
        GeneratorOpnameT pdf({});
        const auto g = pdf.generator(QStringLiteral("Formulier.pdf"), *dossier, &advies(), &cache);
        g->Fill(67, -1, QString());
        EXPECT_TRUE(cache.ScenarioCalculator);
        EXPECT_FALSE(cache.ScenarioBerekend);
    }
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), &cache);
    EXPECT_TRUE(g->Fill(67, -1, QString()));
    // The second document's table read the cached calculator, which ran.
    EXPECT_TRUE(cache.ScenarioBerekend);
    EXPECT_EQ(opname.telling->gemaaktMetItem, 0);
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelOverzichtScenario,")).size(), 1);
}

TEST_F(ReportGeneratorTest, AFailedCheckIsShownAndTheDocumentIsNotMade)
{
    const QStringList bladwijzers{QStringLiteral("DocVarVSM")};
    // The check's own message, from a main set on the same template.
    QString melding;
    {
        docvar_test::RecordedReportT report(bladwijzers);
        DocVarT docVar;
        docVar.Attach(&report.report, nullptr);
        ASSERT_FALSE(docVar.FillForTemplate(melding));
    }
    GeneratorOpnameT opname(bladwijzers);
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_FALSE(g->Fill(67, -1, QString()));
    EXPECT_EQ(opname.meldingen->waarschuwingen,
              QStringList(QStringLiteral("Validatiefout bij het genereren van het document: Adviesrapport\r") +
                          melding + QStringLiteral("\rDit document zal niet worden gemaakt.")));
}

// An advice report that shows the client profile gets the profile's set
// from the pass, so its marker does not fail the check; a template without
// the marker gets no such set.
TEST_F(ReportGeneratorTest, AnAdviceReportShowingTheClientProfileGetsItsSet)
{
    GeneratorOpnameT opname({QStringLiteral("DocVarKlantProfiel")});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_TRUE(g->Fill(67, -1, QString()));
    EXPECT_TRUE(opname.meldingen->waarschuwingen.isEmpty()) << opname.meldingen->waarschuwingen.join('|').toStdString();
    EXPECT_TRUE(opname.waarden->contains(QStringLiteral("KPHeeftKlantProfiel")));

    GeneratorOpnameT zonder({QStringLiteral("DocVarBasis")});
    const auto h = zonder.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_TRUE(h->Fill(67, -1, QString()));
    EXPECT_FALSE(zonder.waarden->contains(QStringLiteral("KPHeeftKlantProfiel")));
}

TEST_F(ReportGeneratorTest, TheCallerFillingTheVariablesSkipsPassAndCheck)
{
    GeneratorOpnameT opname({QStringLiteral("DocVarVSM")});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    g->PFAMode = true;
    EXPECT_TRUE(g->Fill(-1, -1, QString()));
    EXPECT_TRUE(opname.meldingen->waarschuwingen.isEmpty());
    EXPECT_TRUE(g->DocVar().OmbrelLastUpdate.isEmpty());
}

TEST_F(ReportGeneratorTest, ATemplateThatDidNotOpenIsRefusedWithItsReason)
{
    GeneratorOpnameT opname({QStringLiteral("LogoMain")}, false);
    const auto g = opname.generator(QStringLiteral("/sjablonen/Kapot.dotx"), *dossier, &advies());
    EXPECT_FALSE(g->Fill(67, -1, QString()));
    EXPECT_EQ(opname.meldingen->waarschuwingen,
              QStringList(GeneratorTekst(QStringLiteral("GeenDocument"),
                                         {{"sjabloon", QStringLiteral("/sjablonen/Kapot.dotx")}})));
    EXPECT_TRUE(opname.meldingen->waarschuwingen[0].contains(QStringLiteral("Kapot.dotx")));
    EXPECT_EQ(opname.telling->runs, 0);
    // The cache is still made.
    EXPECT_EQ(g->DocVar().Leeftijd, -999);
}

// ---- The tables and charts of the current situation.

TEST(GeneratorPlaatsingen, EachBookmarkOnceInTheDocumentsOrderWithItsBuilder)
{
    const auto &rijen = GeneratorPlaatsingen();
    std::set<QString> gezien;
    int zonderLijst = 0;
    for (const GeneratorPlaatsingT &rij : rijen) {
        SCOPED_TRACE(rij.Bladwijzer.toStdString());
        EXPECT_TRUE(gezien.insert(rij.Bladwijzer.toLower()).second);
        if (rij.Bron == PlaatsBronT::DossierTabel)
            zonderLijst += ZoekDossierTabel(rij.Bladwijzer) ? 0 : 1;
        else
            EXPECT_NE(rij.Bouwer.index(), 0u);
    }
    EXPECT_EQ(rijen.size(), 49u);
    EXPECT_EQ(rijen.front().Bladwijzer, QStringLiteral("TabelPersoonlijkeGegevens"));
    EXPECT_EQ(rijen[2].Bladwijzer, QStringLiteral("TabelInkomenHS"));
    EXPECT_EQ(rijen.back().Bladwijzer, QStringLiteral("GrafiekInkomenCalamiteitenPartner"));
    // Every dossier table now has its row in the list, the solar panels last.
    EXPECT_EQ(zonderLijst, 0);
    EXPECT_NE(ZoekDossierTabel(QStringLiteral("tabelZonnepanelen")), nullptr);
    EXPECT_NE(ZoekDossierTabel(QStringLiteral("TabelAdvieskosten")), nullptr);
    EXPECT_NE(ZoekDossierTabel(QStringLiteral("TabelInventarisatiePolissenUitgebreid")), nullptr);
}

class PlaatsRijTest : public GeneratorTest
{
};

TEST_F(PlaatsRijTest, NoBuilderRunsForAnAbsentBookmarkAFalseRuleOrAMissingItem)
{
    struct GevalT
    {
        const char *naam;
        bool bladwijzer;
        TabelVoorwaardeT regel;
        PlaatsBronT bron;
        bool metItem;
        int bouwerAanroepen;
    };
    const GevalT gevallen[] = {
        {"placed", true, TabelVoorwaardeT::Altijd, PlaatsBronT::Resultaten, false, 1},
        {"no bookmark", false, TabelVoorwaardeT::Altijd, PlaatsBronT::Resultaten, false, 0},
        {"rule false", true, TabelVoorwaardeT::HeeftKinderen, PlaatsBronT::Resultaten, false, 0},
        {"rule true", true, TabelVoorwaardeT::HeeftPartner, PlaatsBronT::Resultaten, false, 1},
        {"needs item, none", true, TabelVoorwaardeT::Altijd, PlaatsBronT::DossierEnItem, false, 0},
        {"needs item, given", true, TabelVoorwaardeT::Altijd, PlaatsBronT::DossierEnItem, true, 1},
    };
    // The reference household has a partner; no children in this copy.
    dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().KinderenGegevens.clear();
    const CalculationResultsT resultaten;
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        int aanroepen = 0;
        GeneratorPlaatsingT rij{QStringLiteral("Proef"), geval.bron, geval.regel, false, 0, {}};
        if (geval.bron == PlaatsBronT::Resultaten)
            rij.Bouwer = ResultaatTabelBouwerT([&](const CalculationResultsT &) {
                ++aanroepen;
                return CreateReportInfoTable(QStringLiteral("x"));
            });
        else
            rij.Bouwer = CalamiteitGrafiekBouwerT([&](NewDossierDataT &, const RisicoEnLifeCycleScenarioDataT &,
                                                      HuidigeSituatieFieldT &, const HypotheekBerekeningItemDataT &) {
                ++aanroepen;
                return ReportT::ChartPtr(std::make_unique<QWidget>());
            });
        docvar_test::RecordedReportT report(geval.bladwijzer ? QStringList(QStringLiteral("Proef")) : QStringList());
        const PlaatsingBronnenT bronnen{dossier->HuidigeSituatie, dossier.get(), geval.metItem ? &advies() : nullptr,
                                        resultaten};
        PlaatsGeneratorRij(report.report, rij, bronnen);
        EXPECT_EQ(aanroepen, geval.bouwerAanroepen);
    }
}

TEST_F(PlaatsRijTest, AdviceCostsAndExtendedInventoryArePlacedWithTheCalculation)
{
    const CalculationResultsT resultaten;
    const QStringList bladwijzers = {QStringLiteral("TabelAdvieskosten"),
                                     QStringLiteral("TabelInventarisatiePolissenUitgebreid")};
    for (const bool metItem : {false, true}) {
        SCOPED_TRACE(metItem);
        docvar_test::RecordedReportT report(bladwijzers);
        const PlaatsingBronnenT bronnen{dossier->HuidigeSituatie, dossier.get(), metItem ? &advies() : nullptr,
                                        resultaten};
        for (const GeneratorPlaatsingT &rij : GeneratorPlaatsingen())
            if (bladwijzers.contains(rij.Bladwijzer))
                PlaatsGeneratorRij(report.report, rij, bronnen);
        if (!metItem) {
            EXPECT_TRUE(report.calls().isEmpty());
            continue;
        }
        ASSERT_EQ(report.calls().size(), 2);
        EXPECT_TRUE(report.calls()[0].startsWith(QStringLiteral("InsertTable(TabelAdvieskosten,")));
        EXPECT_TRUE(report.calls()[1].startsWith(QStringLiteral("InsertTable(TabelInventarisatiePolissenUitgebreid,")));
        const StoredReportTableT *kosten = report.log->table(bladwijzers[0]);
        ASSERT_NE(kosten, nullptr);
        EXPECT_EQ(kosten->getColumnCount(), 4);
        EXPECT_EQ(kosten->width, 70);
        const StoredReportTableT *inventaris = report.log->table(bladwijzers[1]);
        ASSERT_NE(inventaris, nullptr);
        EXPECT_EQ(inventaris->getColumnCount(), 2);
        EXPECT_EQ(inventaris->getCellTexts(0, 1), QStringLiteral("Inventarisatie huidige voorzieningen"));
    }
}

// ---- What the generator frees.

TEST_F(ReportGeneratorTest, AModuleInTwoSlotsIsFreedOnceAndAnOwnCacheGoesWithItsGenerator)
{
    int vrijgegeven = 0;
    {
        UitvoerCacheT cache;
        std::shared_ptr<VerzekeringBlackboxT> module(nullptr, [&](VerzekeringBlackboxT *) { ++vrijgegeven; });
        cache.FlexxModule = module;
        cache.KapitaalModule = module;
        module.reset();
        EXPECT_EQ(vrijgegeven, 0);
    }
    EXPECT_EQ(vrijgegeven, 1);

    GeneratorOpnameT opname({});
    auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    int eigenModule = 0;
    g->Cache().SpaarModule =
        std::shared_ptr<VerzekeringBlackboxT>(nullptr, [&](VerzekeringBlackboxT *) { ++eigenModule; });
    g.reset();
    EXPECT_EQ(eigenModule, 1);
    EXPECT_TRUE(opname.log->destroyed);
}

} // namespace

namespace {

using namespace generator_test;

// ---- What reaches the adviser without a wizard, the office, the obligations.

TEST(ProgrammaMeldingen, WithoutAWizardAWarningGoesToTheMessageBox)
{
    ScriptedDialogServiceT dialogen;
    const auto meldingen = ProgrammaMeldingen(nullptr);
    meldingen->Waarschuwing(QStringLiteral("Validatiefout bij het genereren van het document: X"));
    meldingen->Melding(QStringLiteral("Vergeet niets."), QStringLiteral("Melding"));
    ASSERT_EQ(dialogen.count(), 2);
    EXPECT_EQ(dialogen.requests()[0].text, QStringLiteral("Validatiefout bij het genereren van het document: X"));
    EXPECT_EQ(dialogen.requests()[0].flags, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(dialogen.requests()[1].caption, QStringLiteral("Melding"));
    EXPECT_EQ(dialogen.requests()[1].flags, MB_OK | MB_ICONINFORMATION);
}

class GeneratorLookupTest : public GeneratorTest
{
};

TEST_F(GeneratorLookupTest, TheOfficeIsTheCurrentUsersOffice)
{
    GeneratorOpnameT opname({});
    QStringList gevraagd;
    KantoorDataT kantoor;
    opname.diensten.Kantoor = [&](const QString &anId) {
        gevraagd << (anId.isEmpty() ? QStringLiteral("<leeg>") : anId);
        return &kantoor;
    };
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_EQ(g->GetKantoor(), &kantoor);
    EXPECT_EQ(gevraagd, QStringList(QStringLiteral("<leeg>")));
}

TEST_F(GeneratorLookupTest, TheObligationsOverviewGoesToItsBookmarkOnlyWhenTheTemplateHasIt)
{
    for (bool heeft : {false, true}) {
        SCOPED_TRACE(heeft);
        GeneratorOpnameT opname(heeft ? QStringList(QStringLiteral("TabelOverzichtVerplichtingen")) : QStringList());
        const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        EXPECT_TRUE(g->Fill(67, -1, QString()));
        EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertParagraph(TabelOverzichtVerplichtingen,")).size(),
                  heeft ? 1 : 0);
    }
}

} // namespace

namespace {

using namespace generator_test;

class KolommenoverzichtTest : public GeneratorTest
{
};

TEST_F(KolommenoverzichtTest, DurationGrossOrNetAndYearComeFromTheScenarioSettingsAndTheStartDate)
{
    // The duration the overview names is that of its table: at least the
    // one set, and never shorter than the table runs (30 years, to six years
    // after the state pension, to the new loan's last year: 33 rows for the
    // reference household), from this year on. The duration changed between
    // two documents over the same dossier gives the new table.
    struct GevalT
    {
        int duur; // -1: not given
        bool bruto;
        int scenarioDuurClient;
        const char *nettoBruto;
    };
    const GevalT gevallen[] = {
        {20, true, 33, "Bruto bedragen"},
        {-1, false, 33, "Netto bedragen"},
        {0, false, 33, "Netto bedragen"},
        {40, true, 40, "Bruto bedragen"},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.duur);
        ScenarioInstellingenDataT *inst = dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                                              .InstGeenScenario.getScenarioInstellingen();
        ASSERT_NE(inst, nullptr);
        if (geval.duur < 0)
            inst->ScenarioDuur.clear();
        else
            inst->ScenarioDuur.setValue(geval.duur);
        inst->BrutoMode.setValue(geval.bruto);
        GeneratorOpnameT opname({QStringLiteral("TabelKolomOverzicht")});
        OpnameVoortgangT voortgang;
        const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        g->Progress = &voortgang;
        g->PFAMode = true;
        ASSERT_TRUE(g->Fill(67, -1, QString()));
        EXPECT_EQ(g->DocVar().ScenarioDuurClient, geval.scenarioDuurClient);
        EXPECT_EQ(ConfigureerScenario(ScenarioVerzoekT::voor(*dossier, &advies(), ScenarioSoort::Geen, 0)).engine.jaren,
                  geval.scenarioDuurClient);
        EXPECT_EQ(g->DocVar().NettoBrutoClient, QString::fromUtf8(geval.nettoBruto));
        // "vanaf" names the table's first row, this year; with the duration
        // its rows reach its last.
        const ScenariosGeneratorT tabel(ScenarioVerzoekT::voor(*dossier, &advies(), ScenarioSoort::Geen, 0));
        ASSERT_EQ(tabel.getEngine().getRowCount(), geval.scenarioDuurClient);
        EXPECT_EQ(g->DocVar().scenjaarClient, CurrentYear());
        EXPECT_EQ(tabel.getEngine().getRowItems(0).getJaar(), g->DocVar().scenjaarClient);
        EXPECT_EQ(tabel.getEngine().getRowItems(geval.scenarioDuurClient - 1).getJaar(),
                  g->DocVar().scenjaarClient + geval.scenarioDuurClient - 1);
        EXPECT_TRUE(voortgang.titels.contains(QStringLiteral("Berekenen kolommenoverzicht")));
    }
    // An advice that starts next year: the table still starts this year, and
    // the text says so, not the advice's year; its rows run to the new
    // loan's last year.
    {
        advies().Ingangsdatum.setValue(MakeDate(1, 4, CurrentYear() + 1));
        GeneratorOpnameT opname({QStringLiteral("TabelKolomOverzicht")});
        const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        g->PFAMode = true;
        ASSERT_TRUE(g->Fill(67, -1, QString()));
        const ScenariosGeneratorT tabel(ScenarioVerzoekT::voor(*dossier, &advies(), ScenarioSoort::Geen, 0));
        const int rijen = tabel.getEngine().getRowCount();
        ASSERT_GT(rijen, 0) << tabel.getEngine().getFout().toStdString();
        EXPECT_EQ(g->DocVar().scenjaarClient, CurrentYear());
        EXPECT_EQ(g->DocVar().ScenarioDuurClient, rijen);
        EXPECT_EQ(tabel.getEngine().getRowItems(rijen - 1).getJaar(), CurrentYear() + rijen - 1);
        EXPECT_GE(rijen, ScenarioJarenTotEindeLening(&advies(), CurrentYear()));
    }
    // Without the bookmark nothing is set.
    GeneratorOpnameT opname({});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    g->PFAMode = true;
    ASSERT_TRUE(g->Fill(67, -1, QString()));
    EXPECT_EQ(g->DocVar().ScenarioDuurClient, -999);
}

} // namespace

namespace {

using namespace generator_test;

class AanvraagFormulierTest : public GeneratorTest
{
};

TEST_F(AanvraagFormulierTest, AFormThatSetItsOwnVariablesIsNeitherTransferredNorChecked)
{
    for (bool eigenVariabelen : {false, true}) {
        SCOPED_TRACE(eigenVariabelen);
        GeneratorOpnameT opname({QStringLiteral("DocVarVSM")});
        int aanroepen = 0;
        opname.diensten.AanvraagFormulier = [&](ReportGeneratorT &) {
            ++aanroepen;
            return !eigenVariabelen;
        };
        const auto g = opname.generator(QStringLiteral("Aanvraag.dotx"), *dossier, &advies());
        EXPECT_EQ(g->Fill(67, -1, QString()), eigenVariabelen);
        EXPECT_EQ(aanroepen, 1);
        EXPECT_EQ(opname.meldingen->waarschuwingen.size(), eigenVariabelen ? 0 : 1);
    }
}

} // namespace
