// The result part of the advice report: the annual overviews as tab-aligned
// paragraphs, the composition pies and the equity, balance and comparison
// graphs drawn on the generator's chart; checked on their lines, series,
// points and picture sizes.

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "reports/charts/ReportBaseChart.h"
#include "reports/docx/Sjablonen.h"
#include "reports/documents/VergelijkComposer.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/ScenarioGrafieken.h"
#include "ui/controls/FormHint.h"
#include "ui/controls/StringGridControlAdapter.h"

#include <QChart>
#include <QFileInfo>
#include <QLineSeries>
#include <QPieSeries>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

// A run of some years with an income, an expense, an asset and a debt.
std::unique_ptr<CalculationResultsT> sgtRun(int aJaren, double anInkomen)
{
    auto run = std::make_unique<CalculationResultsT>();
    run->setStartYear(2026);
    for (int i = 0; i < aJaren; ++i) {
        auto jaar = std::make_unique<CalculationYearResultsT>(2026 + i);
        jaar->addResultItem(2, QStringLiteral("Salaris"), 100, anInkomen);
        jaar->addResultItem(2, QStringLiteral("Huurinkomsten"), 100, 6000);
        jaar->addResultItem(3, QStringLiteral("Rente"), 100, 9000);
        jaar->addResultItem(0, QStringLiteral("Woning"), 100, 300000);
        jaar->addResultItem(1, QStringLiteral("Hypotheek"), 100, 250000 - 1000.0 * i);
        run->append(std::move(jaar));
    }
    return run;
}

class ScenarioGrafiekenTest : public GeneratorTest
{
protected:
    std::unique_ptr<CalculationResultsT> huidig = sgtRun(5, 40000);
    std::unique_ptr<CalculationResultsT> nieuw = sgtRun(5, 45000);
};

TEST_F(ScenarioGrafiekenTest, AGridBecomesPaddedLabelAndRightAlignedAmountLines)
{
    const CalculationResultsInfoT a(huidig->Copy(), {}, {}, QStringLiteral("HuidigeSituatie"));
    const CalculationResultsInfoT b(nieuw->Copy(), {}, {}, QStringLiteral("Advies"));
    QTableWidget grid;
    StringGridControlAdapterT adapter(&grid);
    InkomstenUitgavenVergelijkComposerT(&adapter, {&a, &b}).Vergelijk(1);

    const LineListT regels = GridParagraafRegels(adapter);
    ASSERT_EQ(int(regels.size()), grid.rowCount());
    // Opened: the sub-rows are lines of their own.
    QStringList labels;
    for (const auto &r : regels) {
        EXPECT_EQ(r->Part1.size(), 51);
        EXPECT_EQ(r->Style, 1);
        EXPECT_EQ(r->Indent, 0);
        const QStringList bedragen = r->Part2.split(QLatin1Char('\t'));
        ASSERT_EQ(bedragen.size(), 3);
        for (const QString &bedrag : bedragen)
            EXPECT_EQ(bedrag.size(), 19);
        labels << r->Part1.mid(2).trimmed();
    }
    EXPECT_EQ(regels[0]->Part1.mid(2).trimmed(), QStringLiteral("Categorie"));
    EXPECT_EQ(regels[0]->Part2.split(QLatin1Char('\t'))[0].trimmed(), QStringLiteral("HuidigeSituatie"));
    const int salaris = int(labels.indexOf(QStringLiteral("Salaris")));
    ASSERT_GT(salaris, 0) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(regels[std::size_t(salaris)]->Part2,
              QString::fromUtf8("           € 40.000\t           € 45.000\t                   "));
}

// A run's name longer than its column heads the column whole; the amounts
// below keep their width.
TEST_F(ScenarioGrafiekenTest, ALongRunNameIsNotCutInTheHeading)
{
    const CalculationResultsInfoT a(huidig->Copy(), {}, {}, QStringLiteral("Huidige situatie"));
    const CalculationResultsInfoT b(nieuw->Copy(), {}, {}, QStringLiteral("Aankoop Keizersgracht 123 te Amsterdam"));
    QTableWidget grid;
    StringGridControlAdapterT adapter(&grid);
    InkomstenUitgavenVergelijkComposerT(&adapter, {&a, &b}).Vergelijk(1);
    const LineListT regels = GridParagraafRegels(adapter);
    ASSERT_GE(regels.size(), 2u);
    const QStringList kop = regels[0]->Part2.split(QLatin1Char('\t'));
    ASSERT_EQ(kop.size(), 3);
    EXPECT_EQ(kop[1].trimmed(), QStringLiteral("Aankoop Keizersgracht 123 te Amsterdam"));
    EXPECT_EQ(kop[0], QStringLiteral("Huidige situatie").rightJustified(19, u' '));
    for (std::size_t r = 1; r < regels.size(); ++r)
        for (const QString &bedrag : regels[r]->Part2.split(QLatin1Char('\t')))
            EXPECT_EQ(bedrag.size(), 19) << r;
}

TEST_F(ScenarioGrafiekenTest, TheOverviewsAskTheTemplateAndWriteLayoutFourParagraphs)
{
    GeneratorOpnameT opname({"JaaroverzichtInkomstenUitgaven", "JaaroverzichtBelasting"});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    InsertJaaroverzichtInkomstenUitgaven(*g, 2, *huidig, nieuw.get());
    InsertJaaroverzichtVermogen(*g, 2, *huidig, nieuw.get());
    InsertJaaroverzichtBelasting(*g, 2, *huidig, nullptr);
    const QStringList paragrafen = opname.callsBeginningWith(QStringLiteral("InsertParagraph("));
    ASSERT_EQ(paragrafen.size(), 2) << paragrafen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(paragrafen[0].startsWith(QStringLiteral("InsertParagraph(JaaroverzichtInkomstenUitgaven,")));
    EXPECT_TRUE(paragrafen[0].endsWith(QStringLiteral(",4,0)")));
    EXPECT_TRUE(paragrafen[1].startsWith(QStringLiteral("InsertParagraph(JaaroverzichtBelasting,")));
}

TEST_F(ScenarioGrafiekenTest, TheComparisonGraphsGiveTwoPicturesWithASeriesPerRun)
{
    GeneratorOpnameT opname({"GrafiekVergelijkingVermogen", "GrafiekVergelijkingVermogen2"});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    InsertVermogenVergelijkingChart(*g, QStringLiteral("GrafiekVergelijkingVermogen"), {huidig.get(), nieuw.get()},
                                    {QStringLiteral("Huidige situatie"), QStringLiteral("Nieuwe situatie")});
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertMetafile(")),
              (QStringList{"InsertMetafile(GrafiekVergelijkingVermogen,1300x498)",
                           "InsertMetafile(GrafiekVergelijkingVermogen2,1300x498)"}));
    const QList<QAbstractSeries *> series = g->Grafiek().chart()->series();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0]->name(), QStringLiteral("Huidige situatie"));
    EXPECT_EQ(series[1]->name(), QStringLiteral("Nieuwe situatie"));
    const auto *lijn = qobject_cast<QLineSeries *>(series[1]);
    ASSERT_TRUE(lijn);
    ASSERT_EQ(lijn->count(), 5);
    // Assets less debts: 300.000 less 246.000 in the fifth year.
    EXPECT_DOUBLE_EQ(lijn->at(4).y(), 54000.0);
}

TEST_F(ScenarioGrafiekenTest, TheSingleGraphsHaveOneCaptionedSeries)
{
    GeneratorOpnameT opname({"GrafiekVermogenScenario", "GrafiekBesteedbaarInkomenScenario"});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    InsertSaldoChart(*g, QStringLiteral("GrafiekBesteedbaarInkomenScenario"), *nieuw);
    ASSERT_EQ(g->Grafiek().chart()->series().size(), 1);
    EXPECT_EQ(g->Grafiek().chart()->series()[0]->name(), QStringLiteral("Saldo inkomsten / uitgaven"));
    const auto *saldo = qobject_cast<QLineSeries *>(g->Grafiek().chart()->series()[0]);
    ASSERT_TRUE(saldo);
    EXPECT_DOUBLE_EQ(saldo->at(0).y(), 45000.0 + 6000.0 - 9000.0);
    InsertVermogenChart(*g, QStringLiteral("GrafiekVermogenScenario"), *nieuw);
    ASSERT_EQ(g->Grafiek().chart()->series().size(), 1);
    EXPECT_EQ(g->Grafiek().chart()->series()[0]->name(), QStringLiteral("Vermogen"));
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertMetafile(")),
              (QStringList{"InsertMetafile(GrafiekBesteedbaarInkomenScenario,1300x498)",
                           "InsertMetafile(GrafiekVermogenScenario,1300x498)"}));
}

TEST_F(ScenarioGrafiekenTest, ACompositionPieShowsTheCategoryOfTheYearSquare)
{
    GeneratorOpnameT opname({"GrafiekSamenstellingInkomstenScenario", "GrafiekSamenstellingSchuldenHS"});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    InsertCompositionChart(*g, QStringLiteral("GrafiekSamenstellingInkomstenScenario"), *nieuw, 3, 2);
    ASSERT_EQ(g->Grafiek().chart()->series().size(), 1);
    const auto *taart = qobject_cast<QPieSeries *>(g->Grafiek().chart()->series()[0]);
    ASSERT_TRUE(taart);
    EXPECT_DOUBLE_EQ(taart->sum(), 51000.0);
    const QSize maat = opname.log->lastPicture;
    EXPECT_EQ(maat.width(), maat.height());
    EXPECT_GT(maat.width(), 0);
    // A year past the run, or a bookmark the template lacks: nothing.
    InsertCompositionChart(*g, QStringLiteral("GrafiekSamenstellingSchuldenHS"), *huidig, 5, 106);
    InsertCompositionChart(*g, QStringLiteral("GrafiekSamenstellingUitgavenHS"), *huidig, 1, 3);
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertMetafile(")).size(), 1);
}

TEST_F(ScenarioGrafiekenTest, FillPlacesTheAdvicesOverviewsAndGraphsWhereTheTemplateHasThem)
{
    GeneratorOpnameT opname({"JaaroverzichtInkomstenUitgaven", "JaaroverzichtBelasting",
                             "GrafiekVergelijkingBesteedbaarInkomen", "GrafiekVergelijkingBesteedbaarInkomen2"});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    ASSERT_TRUE(g->Fill(67, -1, QString()));
    QStringList geplaatst;
    for (const QString &c : opname.calls())
        if (c.startsWith(QStringLiteral("InsertParagraph(Jaaroverzicht")) ||
            c.startsWith(QStringLiteral("InsertMetafile(GrafiekVergelijking")))
            geplaatst << c.section(QLatin1Char(','), 0, 0);
    EXPECT_EQ(geplaatst, (QStringList{"InsertMetafile(GrafiekVergelijkingBesteedbaarInkomen",
                                      "InsertMetafile(GrafiekVergelijkingBesteedbaarInkomen2",
                                      "InsertParagraph(JaaroverzichtInkomstenUitgaven",
                                      "InsertParagraph(JaaroverzichtBelasting"}));
    const QList<QAbstractSeries *> series = g->Grafiek().chart()->series();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[1]->name(), QStringLiteral("Situatie na hypotheekverstrekking"));

    // A template with none of them gets no overview.
    GeneratorOpnameT zonder({});
    const auto h = zonder.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    ASSERT_TRUE(h->Fill(67, -1, QString()));
    EXPECT_TRUE(zonder.callsBeginningWith(QStringLiteral("InsertParagraph(Jaaroverzicht")).isEmpty());
}

} // namespace

// The advice report the program ships carries the two comparison graphs.
namespace {

TEST_F(ScenarioGrafiekenTest, TheShippedAdviceReportShowsTheComparisonGraphs)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString sjabloon = InstalleerSjabloon(map.path(), QStringLiteral("Adviesrapport Demonstratie.dotx"));
    ASSERT_TRUE(QFileInfo(sjabloon).isFile());
    OpenXMLReportMediumT medium(QStringLiteral("HYP1"), map.path());
    GeneratorOpnameT opname{QStringList()};
    auto g = std::make_unique<ReportGeneratorT>(nullptr, medium, sjabloon, 1, dossier->HuidigeSituatie, &advies(), 0,
                                                nullptr, QStringLiteral("TP1"), nullptr,
                                                QStringLiteral("Adviesrapport"), -1, false, opname.diensten);
    ASSERT_TRUE(g->Fill(67, 0, QString()));
    const QString uit = map.filePath(QStringLiteral("uit.docx"));
    g->Report().SetOutputFile(uit);
    g->Report().SaveDescription();
    g->Report().Generate();
    g.reset();

    const QByteArray document = docx_test::deel(uit, QStringLiteral("word/document.xml"));
    ASSERT_FALSE(document.isEmpty());
    EXPECT_TRUE(docx_test::xmlFout(document).isEmpty());
    EXPECT_TRUE(docx_test::tekst(document).contains(QStringLiteral("Uw situatie nu en na het advies")));
    // The office logo and the two graphs.
    EXPECT_EQ(docx_test::aantal(document, QStringLiteral("w:drawing")), 3);
    int plaatjes = 0;
    for (const QString &naam : docx_test::namen(uit))
        plaatjes += naam.startsWith(QStringLiteral("word/media/")) && naam.endsWith(QStringLiteral(".png"));
    EXPECT_GE(plaatjes, 1);
}

} // namespace

// The state-pension year's make-up goes to its bookmark as a table when the
// run reaches that year; a year beyond the run gives nothing, and the
// heading over it is left out (the answer the report sets it from).
TEST_F(ScenarioGrafiekenTest, TheMakeUpOfTheStatePensionYearIsATableOnlyForAYearTheRunHas)
{
    GeneratorOpnameT opname({"TabelSamenstellingInkomenHS"});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_TRUE(InsertSamenstellingInkomen(*g, QStringLiteral("TabelSamenstellingInkomenHS"), *huidig, 4));
    const QStringList tabellen = opname.callsBeginningWith(QStringLiteral("InsertTable(TabelSamenstellingInkomenHS,"));
    ASSERT_EQ(tabellen.size(), 1) << opname.calls().join(QLatin1Char('\n')).toStdString();
    // The header and nine lines (no other taxes), three columns.
    EXPECT_TRUE(tabellen[0].startsWith(QStringLiteral("InsertTable(TabelSamenstellingInkomenHS,10x3,1,0,"
                                                      "Samenstelling inkomen 2030|Per jaar|Per maand")))
        << tabellen[0].toStdString();

    opname.log->calls.clear();
    EXPECT_FALSE(InsertSamenstellingInkomen(*g, QStringLiteral("TabelSamenstellingInkomenHS"), *huidig, 5));
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertTable(")).isEmpty());
}
