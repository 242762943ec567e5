// The after-advice parts: their names and bookmarks, which parts a template
// receives, the year offsets and the income-formation rows, on runs the
// tests choose.

#include "reports/afteradvice/NaAdviesReportGenerator.h"

#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/framework/Report.h"
#include "tests/reports/charts/ChartTestSupport.h"
#include "tests/reports/framework/RecordingDocumentController.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using chart_test::SaldoRun;

TEST(NaAdviesNamen, NamesMarkersAndBookmarksPerKind)
{
    struct RijT
    {
        int soort;
        const char *naam;
        const char *marker;
        const char *tabelClient;
        const char *grafiekPartner;
        const char *titel;
    };
    const std::vector<RijT> rijen = {
        {0, "Overlijden", "ScenarioOverlijdenNaAdvies", "tabelinkomenoverlijdennaadviesclient",
         "grafiekinkomenoverlijdennaadviespartner", "Scenario overlijden NBI"},
        {1, "ZAO1", "ScenarioZAO100en0NaAdvies", "tabelinkomenaonaadviesclient", "grafiekinkomenaonaadviespartner",
         "Scenario arbeidsongeschiktheid NBI"},
        {2, "ZAO2", "ScenarioZAO50en50NaAdvies", "tabelinkomenao50en50naadviesclient",
         "grafiekinkomenao50en50naadviespartner", "Scenario arbeidsongeschiktheid NBI"},
        {3, "ZAO3", "ScenarioZAO50en0NaAdvies", "tabelinkomenao50en0naadviesclient",
         "grafiekinkomenao50en0naadviespartner", "Scenario arbeidsongeschiktheid NBI"},
        {4, "ZAO4", "ScenarioZAOekNaAdvies", "tabelinkomenaoeknaadviesclient", "grafiekinkomenaoeknaadviespartner",
         "Scenario arbeidsongeschiktheid NBI"},
        {5, "Werkloosheid", "ScenarioWWNaAdvies", "tabelinkomenwwnaadviesclient", "grafiekinkomenwwnaadviespartner",
         "Scenario werkloosheid NBI"},
        {6, "EerderStoppen", "ScenarioEerderStoppenNaAdvies", "tabelinkomenesnaadviesclient",
         "grafiekinkomenesnaadviespartner", "Scenario eerder stoppen NBI"},
        {7, "LangLeven", "ScenarioPensioenNaAdvies", "tabelinkomenpensioennaadviesclient",
         "grafiekinkomenpensioennaadviespartner", "Scenario pensioen NBI"},
        {8, "LastenOverzicht", "", "", "", "Scenario  NBI"},
        {9, "", "", "", "", "Scenario  NBI"},
    };
    for (const RijT &r : rijen) {
        SCOPED_TRACE(r.soort);
        EXPECT_EQ(GetScenarioNaam(r.soort), QString::fromUtf8(r.naam));
        EXPECT_EQ(NaAdviesMarker(r.soort), QString::fromUtf8(r.marker));
        EXPECT_EQ(NaAdviesTabelBookmark(r.soort, 0), QString::fromUtf8(r.tabelClient));
        EXPECT_EQ(NaAdviesGrafiekBookmark(r.soort, 1), QString::fromUtf8(r.grafiekPartner));
        EXPECT_EQ(NaAdviesLijnTitels(r.soort).at(1), QString::fromUtf8(r.titel));
    }
    EXPECT_EQ(MaakScenarioBookmark(QStringLiteral("grNBIvsNBI"), 5, 1), QStringLiteral("grNBIvsNBIWerkloosheidPartner"));
    EXPECT_EQ(MaakScenarioBookmark(QStringLiteral("grNBIvsNBI"), 2, 0), QStringLiteral("grNBIvsNBIZAO2Client"));
    EXPECT_EQ(NaAdviesVermogensvormingBookmark(QStringLiteral("vvNa"), 6, 0), QStringLiteral("vvNaESclient"));
    EXPECT_EQ(NaAdviesVermogensvormingBookmark(QStringLiteral("vvInfo"), 7, 1), QStringLiteral("vvInfoLLpartner"));
    EXPECT_EQ(NaAdviesVermogensvormingBookmark(QStringLiteral("vvVoor"), 5, 0), QString());
    EXPECT_EQ(NaAdviesLijnTitels(5), (std::vector<QString>{QStringLiteral("Huidig NBI"),
                                                          QStringLiteral("Scenario werkloosheid NBI"),
                                                          QStringLiteral("Scenario werkloosheid NBI na advies")}));
}

TEST(NaAdviesJaren, OffsetsAreAtLeastOne)
{
    struct GevalT
    {
        int jaar;
        int verwacht;
    };
    for (const GevalT &g : std::vector<GevalT>{{2020, 1}, {2026, 1}, {0, 1}, {2027, 1}, {2030, 4}})
        EXPECT_EQ(NaAdviesJaarOffset(g.jaar, 2026), g.verwacht) << g.jaar;
    // The pension part starts in the year of the AOW date: born 9 November
    // 1993 with an AOW age of 67 years and 3 months that is February 2061,
    // 35 years on from 2026 (whole years of age, 67 - 33, would say 2060).
    struct PensioenT
    {
        TDateTime aowDatum;
        int verwacht;
    };
    for (const PensioenT &p : std::vector<PensioenT>{{MakeDate(9, 2, 2061), 35},
                                                     {MakeDate(14, 8, 2056), 30},
                                                     {MakeDate(1, 12, 2027), 1},
                                                     {MakeDate(1, 3, 2026), 1},
                                                     {MakeDate(1, 6, 2020), 1}})
        EXPECT_EQ(NaAdviesPensioenOffset(p.aowDatum, 2026), p.verwacht) << YearOfDate(p.aowDatum);
}

TEST(NaAdviesJaren, IncomeFormationRowsStayWithinTheEngine)
{
    struct GevalT
    {
        const char *naam;
        bool aan1, aan2, aan3;
        int begin1, eind1, eind2, eind3;
        int rijen;
        std::pair<int, int> verwacht;
    };
    const std::vector<GevalT> gevallen = {
        {"periods 1 and 2", true, true, false, 2030, 2035, 2040, 2050, 40, {4, 15}},
        {"period 1 off: from the first row", false, true, false, 2030, 2035, 2040, 0, 40, {0, 15}},
        {"the last period on counts", true, false, true, 2028, 2030, 2040, 2045, 40, {2, 20}},
        {"none on", false, false, false, 2030, 2035, 2040, 2050, 40, {0, 0}},
        {"a start in the past", true, false, false, 2020, 2030, 0, 0, 40, {0, 5}},
        {"an end beyond the run", true, false, false, 2030, 2099, 0, 0, 31, {4, 31}},
        {"a start beyond the run", true, false, false, 2090, 2099, 0, 0, 31, {31, 31}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        ScenarioInstellingenDataT s;
        ScenarioInkomensVormingFieldT &iv = s.Inkomensvorming;
        iv.Aan.setValue(true);
        const std::array<std::tuple<bool, int, int>, 3> periodes = {
            std::tuple{g.aan1, g.begin1, g.eind1}, std::tuple{g.aan2, g.eind1 + 1, g.eind2},
            std::tuple{g.aan3, g.eind2 + 1, g.eind3}};
        for (const auto &[aan, begin, eind] : periodes) {
            ScenarioInkomensVormingPeriodeDataT &p = iv.Periodes.addNew();
            p.Aan.setValue(aan);
            p.BeginJaar.setValue(begin);
            p.EindJaar.setValue(eind);
        }
        EXPECT_EQ(NaAdviesVermogensvormingRijen(iv, 2026, g.rijen), g.verwacht);
    }
}

TEST(NaAdviesAanroepen, TheChaptersCallsFollowTheScenarioFlags)
{
    RisicoEnLifeCycleScenarioDataT s;
    s.HeeftScenarioAO.setValue(true);
    s.HeeftScenarioWW.setValue(true);
    s.HeeftScenarioLangleven.setValue(true);
    auto &ao = *s.InstScenarioArbeidsongeschiktheid.getScenarioInstellingen();
    ao.partner.getScenarioInstellingenPersoon()->AOPercentage.setValue(65);
    ao.partner.getScenarioInstellingenPersoon()->BenutteRestCapaciteit.setValue(30);

    std::vector<std::array<int, 4>> gezien;
    for (const NaAdviesScenarioAanroepT &a : NaAdviesScenarioAanroepen(s, true))
        gezien.push_back({a.soort, a.aoPercentage, a.benutteRestCapaciteit, a.persoon});
    // The client made no own choice: the scenario tab's 80 %, not 0 %.
    const std::vector<std::array<int, 4>> verwacht = {
        {7, 0, 0, 0}, {1, 100, 0, 0}, {2, 50, 50, 0}, {3, 50, 0, 0}, {4, 80, 0, 0}, {5, 0, 0, 0},
        {7, 0, 0, 1}, {1, 100, 0, 1}, {2, 50, 50, 1}, {3, 50, 0, 1}, {4, 65, 30, 1}, {5, 0, 0, 1},
    };
    EXPECT_EQ(gezien, verwacht);
    EXPECT_EQ(NaAdviesScenarioAanroepen(s, false).size(), 6u) << "without a partner the client only";
}

// A household with a partner whose scenario runs are small runs of the
// test's own: the normal run, the run without and the run after advice.
class NaAdviesGenerator : public ::testing::Test
{
protected:
    NaAdviesGenerator()
    {
        InstellingenObjectT::herlaad(QString());
        algemeen().PartnerAanwezig.setValue(true);
        algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1986));
        algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1955));
        for (int code : {0, 1, 5, 6})
            instellingen(code).ScenarioJaar.setValue(2030);
        s().HeeftScenarioOoverlijden.setValue(true);
        s().HeeftScenarioAO.setValue(true);
        s().HeeftScenarioWW.setValue(true);
        s().HeeftScenarioEerderStoppen.setValue(true);
        s().HeeftScenarioLangleven.setValue(true);
    }
    ~NaAdviesGenerator() override { InstellingenObjectT::vergeet(); }

    AnalyseAlgemeenDataT &algemeen() { return dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getObject(); }
    RisicoEnLifeCycleScenarioDataT &s() { return dossier.RisicoEnLifeCycleScenario.getObject(); }
    ScenarioInstellingenDataT &instellingen(int aCode) { return *s().getInstScenario(quint8(aCode)).getScenarioInstellingen(); }

    NaAdviesBronT bron()
    {
        return [this](const ScenarioVerzoekT &v) {
            gevraagd.push_back({v.soort, v.persoon, v.metOplossing ? 1 : 0});
            const CalculationResultsT *run = v.soort == ScenarioSoort::Geen ? fNormaal.get()
                                             : v.metOplossing                  ? fMet.get()
                                                                               : fZonder.get();
            return NaAdviesScenarioT{run, nullptr};
        };
    }

    // A report on a template with these bookmarks.
    ReportT &report(const QStringList &someBookmarks)
    {
        fReport = std::make_unique<ReportT>(
            std::make_unique<report_test::RecordingDocumentControllerT>(log, someBookmarks));
        return *fReport;
    }

    // The bookmarks that received a table or a picture.
    std::set<QString> geplaatst() const
    {
        std::set<QString> namen;
        for (const auto &[naam, tabel] : log->tables)
            namen.insert(naam);
        for (const auto &[naam, plaatje] : log->pictures)
            namen.insert(naam);
        return namen;
    }

    // Every table and line-chart bookmark of kinds 0..7 for both persons.
    static QStringList alleDeelBookmarks()
    {
        QStringList namen;
        for (int soort = 0; soort <= 7; ++soort)
            for (int p = 0; p < 2; ++p)
                namen << NaAdviesTabelBookmark(soort, p) << NaAdviesGrafiekBookmark(soort, p);
        return namen;
    }

    ScopedClockOverrideT fKlok{MakeDate(15, 6, 2026)};
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT item;
    std::shared_ptr<report_test::RecordingLogT> log = std::make_shared<report_test::RecordingLogT>();
    std::vector<std::array<int, 3>> gevraagd; // kind, person, after advice
    std::unique_ptr<CalculationResultsT> fNormaal = SaldoRun(30, 60000, 40000);
    std::unique_ptr<CalculationResultsT> fZonder = SaldoRun(30, 40000, 40000);
    std::unique_ptr<CalculationResultsT> fMet = SaldoRun(30, 50000, 40000);

private:
    std::unique_ptr<ReportT> fReport;
};

TEST_F(NaAdviesGenerator, TheMarkersChooseTheKindsPlaced)
{
    struct GevalT
    {
        const char *naam;
        QStringList markers;
        std::set<int> soorten;
    };
    const std::vector<GevalT> gevallen = {
        {"all", {QStringLiteral("ScenarioAllNaAdvies")}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"unemployment only", {QStringLiteral("ScenarioWWNaAdvies")}, {5}},
        {"death and 50/0", {QStringLiteral("ScenarioOverlijdenNaAdvies"), QStringLiteral("ScenarioZAO50en0NaAdvies")}, {0, 3}},
        {"none", {}, {}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        log = std::make_shared<report_test::RecordingLogT>();
        gevraagd.clear();
        NaAdviesReportGeneratorT naAdvies(report(g.markers + alleDeelBookmarks()), bron());
        naAdvies.insertGevraagdeScenarios(dossier, &item, dossier.HuidigeSituatie, s());

        std::set<QString> verwacht;
        for (int soort : g.soorten)
            for (int p = 0; p < 2; ++p)
                verwacht.insert({NaAdviesTabelBookmark(soort, p), NaAdviesGrafiekBookmark(soort, p)});
        EXPECT_EQ(geplaatst(), verwacht);
        std::set<int> berekend;
        for (const auto &v : gevraagd)
            berekend.insert(v[0]);
        if (!g.soorten.empty())
            berekend.erase(ScenarioSoort::Geen);
        EXPECT_EQ(berekend, g.soorten) << "only the kinds asked for are calculated";
    }
}

TEST_F(NaAdviesGenerator, APartnersPartsGoToThePartnersBookmarks)
{
    NaAdviesReportGeneratorT naAdvies(report({QStringLiteral("ScenarioWWNaAdvies"), QStringLiteral("tabelinkomenwwnaadviesclient"),
                                              QStringLiteral("tabelinkomenwwnaadviespartner"),
                                              QStringLiteral("grafiekinkomenwwnaadviespartner")}),
                                      bron());
    naAdvies.insertScenario(ScenarioSoort::WW, dossier, 0, 0, 1, &item, dossier.HuidigeSituatie, s());
    EXPECT_EQ(geplaatst(), (std::set<QString>{QStringLiteral("tabelinkomenwwnaadviespartner"),
                                              QStringLiteral("grafiekinkomenwwnaadviespartner")}));
    // The three runs for the partner: normal, without and after advice.
    EXPECT_EQ(gevraagd, (std::vector<std::array<int, 3>>{{8, 1, 0}, {5, 1, 0}, {5, 1, 1}}));
    // The table compares the normal run with the run after advice.
    const StoredReportTableT *t = log->table(QStringLiteral("tabelinkomenwwnaadviespartner"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getCellTexts(1, 0), QStringLiteral("Situatie in 2030 zonder werkloosheid"));
}

TEST_F(NaAdviesGenerator, TheScenarioYearGivesTheTablesOffset)
{
    struct GevalT
    {
        int scenarioJaar;
        const char *kop;
    };
    for (const GevalT &g : std::vector<GevalT>{{2020, "Situatie in 2027"}, {2026, "Situatie in 2027"},
                                               {0, "Situatie in 2027"}, {2031, "Situatie in 2031"}}) {
        SCOPED_TRACE(g.scenarioJaar);
        instellingen(1).ScenarioJaar.setValue(g.scenarioJaar);
        NaAdviesReportGeneratorT naAdvies(report({QStringLiteral("ScenarioZAO50en50NaAdvies"),
                                                  QStringLiteral("tabelinkomenao50en50naadviesclient")}),
                                          bron());
        naAdvies.insertScenario(ScenarioSoort::AO50Benut50, dossier, 50, 50, 0, &item, dossier.HuidigeSituatie, s());
        const StoredReportTableT *t = log->table(QStringLiteral("tabelinkomenao50en50naadviesclient"));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->getCellTexts(1, 0).startsWith(QString::fromUtf8(g.kop))) << t->getCellTexts(1, 0).toStdString();
    }
}

TEST_F(NaAdviesGenerator, ThePensionPartCountsFromTheStatePensionAge)
{
    const QStringList bookmarks = {QStringLiteral("ScenarioPensioenNaAdvies"), QStringLiteral("tabelinkomenpensioennaadviesclient"),
                                   QStringLiteral("tabelinkomenpensioennaadviespartner")};
    NaAdviesReportGeneratorT naAdvies(report(bookmarks), bron());
    for (int p = 0; p < 2; ++p)
        naAdvies.insertScenario(ScenarioSoort::LangLeven, dossier, 0, 0, p, &item, dossier.HuidigeSituatie, s());

    // The client (40 on 1 July 2026) reaches the state-pension age in whole
    // years from then; the partner (born 1955) is past it: offset 1.
    const double aow = InstellingenObjectT::getInstance().getAOWLeeftijd(MakeDate(1, 1, 1986));
    const int clientJaar = 2026 + int(std::floor(aow)) - 40;
    ASSERT_GT(clientJaar, 2050);
    EXPECT_EQ(log->table(QStringLiteral("tabelinkomenpensioennaadviesclient"))->getCellTexts(1, 0),
              QStringLiteral("Situatie in %1 zonder pensionering").arg(clientJaar));
    EXPECT_EQ(log->table(QStringLiteral("tabelinkomenpensioennaadviespartner"))->getCellTexts(1, 0),
              QStringLiteral("Situatie in 2027 zonder pensionering"));
}

TEST_F(NaAdviesGenerator, IncomeFormationOffPlacesNoFormationTable)
{
    const QStringList bookmarks = {QStringLiteral("ScenarioEerderStoppenNaAdvies"), QStringLiteral("vvVoorESclient"),
                                   QStringLiteral("vvNaESclient"), QStringLiteral("vvInfoESclient"),
                                   QStringLiteral("tabelinkomenesnaadviesclient")};
    for (const bool aan : {false, true}) {
        SCOPED_TRACE(aan);
        log = std::make_shared<report_test::RecordingLogT>();
        instellingen(6).Inkomensvorming.Aan.setValue(aan);
        NaAdviesReportGeneratorT naAdvies(report(bookmarks), bron());
        naAdvies.insertScenario(ScenarioSoort::EerderStoppen, dossier, 0, 0, 0, &item, dossier.HuidigeSituatie, s());
        std::set<QString> verwacht{QStringLiteral("tabelinkomenesnaadviesclient")};
        // These runs have no engine rows: only the settings table.
        if (aan)
            verwacht.insert(QStringLiteral("vvInfoESclient"));
        EXPECT_EQ(geplaatst(), verwacht);
    }
}

// A report that also keeps the names of the series of every chart placed.
class SerieReportT : public ReportT
{
public:
    using ReportT::ReportT;
    void InsertChart(const QString &aBookmark, QWidget &aChart, bool aKeepProportions) override
    {
        if (auto *view = qobject_cast<QChartView *>(&aChart))
            for (QAbstractSeries *serie : view->chart()->series())
                series[aBookmark] << serie->name();
        ReportT::InsertChart(aBookmark, aChart, aKeepProportions);
    }
    std::map<QString, QStringList> series;
};

TEST_F(NaAdviesGenerator, TheLineChartShowsTheNormalRunAndTheScenarioBeforeAndAfterAdvice)
{
    SerieReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(
        log, QStringList{QStringLiteral("ScenarioWWNaAdvies"), QStringLiteral("grafiekinkomenwwnaadviesclient")}));
    NaAdviesReportGeneratorT naAdvies(report, bron());
    naAdvies.insertScenario(ScenarioSoort::WW, dossier, 0, 0, 0, &item, dossier.HuidigeSituatie, s());
    EXPECT_EQ(report.series[QStringLiteral("grafiekinkomenwwnaadviesclient")],
              (QStringList{QStringLiteral("Huidig NBI"), QStringLiteral("Scenario werkloosheid NBI"),
                           QStringLiteral("Scenario werkloosheid NBI na advies")}));
    EXPECT_FALSE(log->pictures[QStringLiteral("grafiekinkomenwwnaadviesclient")].isNull());
}

} // namespace
