// The after-advice parts and the motivation texts in real documents: on a
// scenario engine of the reference dossier (the charts and income-formation
// tables that need engine rows), and written as a Word document through the
// OpenXML back end and read back as another program would.

#include "reports/afteradvice/AdviesMotivatie.h"
#include "reports/afteradvice/NaAdviesReportGenerator.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ScenarioCache.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/UitvoerCache.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"
#include "tests/reports/charts/ChartTestSupport.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/framework/RecordingDocumentController.h"
#include "tests/reports/framework/SjabloonTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class NaAdviesEngine : public scenarios_test::ResultaatTest
{
protected:
    void SetUp() override { fDossier = referentie::kopieReferentieDossier(); }
    std::unique_ptr<NewDossierDataT> fDossier;
};

TEST_F(NaAdviesEngine, ChartsAndIncomeFormationTablesReadTheEngineRows)
{
    // One engine serves every request: what is tested is where its rows go.
    auto engine = this->engine(*fDossier, ScenarioSoort::EerderStoppen);
    ASSERT_GT(engine->getRowCount(), 20);
    NaAdviesBronT bron = [&](const ScenarioVerzoekT &) {
        return NaAdviesScenarioT{engine->getResultatenMetAdvies(), engine.get()};
    };
    RisicoEnLifeCycleScenarioDataT &s = fDossier->RisicoEnLifeCycleScenario.getObject();
    ScenarioInkomensVormingFieldT &iv = s.InstScenarioEerderStoppen.getScenarioInstellingen()->Inkomensvorming;
    iv.Aan.setValue(true);
    iv.Periodes.addNew();
    ScenarioInkomensVormingPeriodeDataT &p = iv.Periodes.getPeriodes(0);
    p.Aan.setValue(true);
    p.BeginJaar.setValue(CurrentYear() + 4);
    p.EindJaar.setValue(CurrentYear() + 9);

    auto log = std::make_shared<report_test::RecordingLogT>();
    ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(
        log, QStringList{QStringLiteral("ScenarioAllNaAdvies"), QStringLiteral("grNBIvsNBIEerderStoppenClient"),
                         QStringLiteral("vvVoorESclient"), QStringLiteral("vvNaESclient"),
                         QStringLiteral("vvInfoESclient"), QStringLiteral("grNBIvsNBIWerkloosheidPartner"),
                         QStringLiteral("grafiekinkomenwwnaadviespartner")}));
    NaAdviesReportGeneratorT naAdvies(report, bron);
    const HypotheekBerekeningItemDataT *advies = &referentie::referentieAdvies(*fDossier);
    naAdvies.insertScenario(ScenarioSoort::EerderStoppen, *fDossier, 0, 0, 0, advies, fDossier->HuidigeSituatie, s);
    naAdvies.insertScenario(ScenarioSoort::WW, *fDossier, 0, 0, 1, advies, fDossier->HuidigeSituatie, s);

    for (const char *grafiek : {"grNBIvsNBIEerderStoppenClient", "grNBIvsNBIWerkloosheidPartner",
                                "grafiekinkomenwwnaadviespartner"}) {
        const auto it = log->pictures.find(QString::fromUtf8(grafiek));
        ASSERT_NE(it, log->pictures.end()) << grafiek;
        EXPECT_FALSE(it->second.isNull()) << grafiek;
    }
    // Years 4 up to and including 9 from now: six rows under the heading.
    for (const char *tabel : {"vvVoorESclient", "vvNaESclient"}) {
        const StoredReportTableT *t = log->table(QString::fromUtf8(tabel));
        ASSERT_NE(t, nullptr) << tabel;
        EXPECT_EQ(t->getRowCount(), 7) << tabel;
        EXPECT_EQ(t->getCellTexts(0, 1), engine->getRowItems(4).getLabel());
        EXPECT_EQ(t->getCellTexts(0, 6), engine->getRowItems(9).getLabel());
    }
    ASSERT_NE(log->table(QStringLiteral("vvInfoESclient")), nullptr);
}

// The program's own sources: the rows of the scenario cache.
class MotivatieEngine : public NaAdviesEngine
{
protected:
    void SetUp() override
    {
        NaAdviesEngine::SetUp();
        ScenarioCacheT::programma().ClearCache();
        ScenarioCacheT::programma().setOmgeving(omgeving());
    }
    void TearDown() override
    {
        ScenarioCacheT::programma().ClearCache();
        ScenarioCacheT::programma().setOmgeving({});
    }
};

TEST_F(MotivatieEngine, TheFiguresAreThoseOfTheEngineRowOfTheYear)
{
    const HypotheekBerekeningItemDataT *advies = &referentie::referentieAdvies(*fDossier);
    const ScenarioVerzoekT verzoek =
        ScenarioVerzoekT::voor(*fDossier, advies, ScenarioSoort::WWZonderVoorzieningen, 0, false);
    const ResultaatScenarioBaseEngineRowItemT *rij = ScenariosGeneratorT(verzoek).getRijVoorJaar(2030, 0);
    ASSERT_NE(rij, nullptr);
    const std::optional<MotivatieCijfersT> c = AdviesMotivatieDienstenT::standaard().cijfers(verzoek, 2030);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->maxHypotheekGHF, std::max(rij->get(RijVeldT::MaximaleHypotheek), 0.0));
    EXPECT_EQ(c->hypotheek, rij->get(RijVeldT::Hypotheek));
    EXPECT_GT(c->hypotheek, 0.0);
    EXPECT_EQ(c->toetsinkomen, rij->getKolomWaarde(ResultaatKolom::Toetsinkomen));
    EXPECT_EQ(c->minInkomenGHF, rij->getBruto().get(ItemVeldT::MinimaalInkomen));
    EXPECT_FALSE(AdviesMotivatieDienstenT::standaard().cijfers(verzoek, 6).has_value()) << "no row of year 6";

    // The whole set on the program's engines: every calamity composed.
    AdviesMotivatieDienstenT diensten = AdviesMotivatieDienstenT::standaard();
    diensten.productNaam = [](const QString &aCode) { return aCode; };
    auto log = std::make_shared<report_test::RecordingLogT>();
    ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(
        log, QStringList{QStringLiteral("DocVarAdviesMotivatieAO"), QStringLiteral("DocVarAdviesMotivatieOL"),
                         QStringLiteral("DocVarAdviesMotivatieWW")}));
    UitvoerCacheT cache;
    adviesMotivatieGeneratorT(diensten).Fill(*fDossier, fDossier->RisicoEnLifeCycleScenario.getObject(), report, cache,
                                             *advies, fDossier->HuidigeSituatie);
    const MotivatieVariabelenT &set = *cache.DocVar().PrepareMotivatie();
    const QString client = fDossier->HuidigeSituatie.getAlgemeneGegevens().getClientGegevens().getVolledigeNaam();
    EXPECT_TRUE(set.AdviesAOTekst1.startsWith(QStringLiteral("1\tBij AO van ") + client)) << set.AdviesAOTekst1.toStdString();
    EXPECT_TRUE(set.AdviesOLTekst1.startsWith(QStringLiteral("1\tBij het overlijden van ") + client));
    EXPECT_FALSE(set.AdviesWWTekst.isEmpty());
    EXPECT_GT(set.b_MaxHypGHFinJaarWWClient, 0.0);
}

// A template with the after-advice bookmarks of unemployment and the
// motivation fields, written through the OpenXML medium.
class NaAdviesDocx : public chart_test::ChartFixture
{
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        ASSERT_TRUE(map.isValid());
        sjabloon = map.path() + QStringLiteral("/naadvies.dotx");
        uit = map.path() + QStringLiteral("/naadvies.docx");
        QByteArray body;
        int id = 1;
        for (const char *b : {"ScenarioWWNaAdvies", "tabelinkomenwwnaadviesclient", "grafiekinkomenwwnaadviesclient",
                              "tabelinkomenoverlijdennaadviesclient", "DocVarAdviesMotivatieWW"})
            body += docx_test::bladwijzerAlinea(QString::fromUtf8(b), id++);
        for (const char *v : {"AdviesWWTekst1", "ORIsTekortinJaarWWClient"})
            body += QStringLiteral("<w:p><w:fldSimple w:instr=\" DOCVARIABLE %1 \"><w:r><w:t>?</w:t></w:r>"
                                   "</w:fldSimple></w:p>")
                        .arg(QString::fromUtf8(v))
                        .toUtf8();
        docx_test::schrijfSjabloon(sjabloon, body, QByteArray(), QByteArrayLiteral("<w:zoom w:percent=\"100\"/>"));
    }

    ScopedClockOverrideT klok{MakeDate(15, 6, 2026)};
    QTemporaryDir map;
    ScriptedDialogServiceT dialogen;
    OpenXMLReportMediumT medium{QStringLiteral("HYP1"), map.path()};
    QString sjabloon;
    QString uit;
};

TEST_F(NaAdviesDocx, TheUnemploymentPartsAndTextsReadBackFromTheDocument)
{
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT item;
    auto &client = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getObject().ClientGegevens;
    client.Voornaam.setValue(QStringLiteral("Jan"));
    client.Achternaam.setValue(QStringLiteral("Jansen"));
    RisicoEnLifeCycleScenarioDataT &s = dossier.RisicoEnLifeCycleScenario.getObject();
    s.InstScenarioWerkloosheid.getScenarioInstellingen()->ScenarioJaar.setValue(2030);
    s.HeeftScenarioWW.setValue(true);
    s.HeeftScenarioOoverlijden.setValue(true);
    AOVDataT &polis = item.ScenarioZAO.getScenarioZAO().specGaten.AOVConstructieLos1.getAOV();
    polis.Product.setValue(9);
    polis.Verzekerden.setValue(0);

    const auto normaal = chart_test::SaldoRun(30, 60000, 40000);
    const auto zonder = chart_test::SaldoRun(30, 30000, 40000);
    const auto met = chart_test::SaldoRun(30, 45000, 40000);
    NaAdviesBronT bron = [&](const ScenarioVerzoekT &v) {
        const CalculationResultsT *run = v.soort == ScenarioSoort::Geen ? normaal.get()
                                         : v.metOplossing                  ? met.get()
                                                                           : zonder.get();
        return NaAdviesScenarioT{run, nullptr};
    };
    AdviesMotivatieDienstenT diensten;
    diensten.cijfers = [](const ScenarioVerzoekT &, int) {
        return std::optional<MotivatieCijfersT>(MotivatieCijfersT{180000, 200000, 3000, 3500});
    };
    diensten.productNaam = [](const QString &aCode) { return aCode; };

    std::unique_ptr<ReportT> report = medium.NewReport(sjabloon);
    ASSERT_TRUE(report && report->HasDocument());
    UitvoerCacheT cache;
    NaAdviesReportGeneratorT(*report, bron).insertGevraagdeScenarios(dossier, &item, dossier.HuidigeSituatie, s);
    adviesMotivatieGeneratorT(diensten).Fill(dossier, s, *report, cache, item, dossier.HuidigeSituatie);
    report->SetOutputFile(uit);
    report->SaveDescription();
    report->Generate();
    EXPECT_EQ(dialogen.count(), 0) << dialogen.texts().join(QLatin1Char('|')).toStdString();

    const QByteArray body = docx_test::deel(uit, QStringLiteral("word/document.xml"));
    ASSERT_FALSE(body.isEmpty());
    EXPECT_EQ(docx_test::xmlFout(body), QString());
    EXPECT_EQ(docx_test::aantal(body, QStringLiteral("w:tbl")), 1) << "death was not asked for";
    EXPECT_EQ(docx_test::aantal(body, QStringLiteral("w:drawing")), 1);
    const QString tekst = docx_test::tekst(body);
    for (const char *verwacht : {"Inkomen specificatie", "Situatie in 2030 zonder werkloosheid", "Totaal Bruto Inkomen",
                                 "Wij adviseren u een nieuwe verzekering, SNS Woonlastenverzekering, bij verzekeraar "
                                 "Cardif."})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(verwacht))) << verwacht << "\n" << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("zonder overlijden")));
    const QByteArray instellingen = docx_test::deel(uit, QStringLiteral("word/settings.xml"));
    EXPECT_TRUE(instellingen.contains("w:name=\"AdviesWWTekst\"")) << "the whole set is written";
    EXPECT_TRUE(instellingen.contains("w:name=\"ORIsTekortinJaarWWClient\""));
}

} // namespace
