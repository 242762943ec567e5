// The report over a document back end: what reaches the back end, the
// placing operations that call a builder only when the template asks for
// its bookmark, charts drawn as pictures, and a report without document.

#include "tests/reports/framework/RecordingDocumentController.h"

#include "reports/framework/Report.h"
#include "reports/framework/ReportMedium.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/BaseReportGenerator.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace report_test;

// Stand-ins for the model's inputs of the builders.
struct KinderenT
{
    QStringList namen;
};
struct BerekeningItemT
{
    int nummer = 0;
};

int gBuilderCalls = 0;

std::unique_ptr<ReportTableT> CreateTabelKinderen(const KinderenT &aKinderen)
{
    ++gBuilderCalls;
    auto tabel = std::make_unique<FilledInReportTableT>(0, 2);
    for (const QString &naam : aKinderen.namen) {
        tabel->AddRows(1);
        tabel->setCellTexts(0, tabel->getRowCount() - 1, naam);
    }
    return tabel;
}

std::unique_ptr<ReportTableT> CreateTabelItem(const KinderenT &, const BerekeningItemT &anItem)
{
    ++gBuilderCalls;
    auto tabel = std::make_unique<FilledInReportTableT>(1, 1);
    tabel->setCellTexts(0, 0, QString::number(anItem.nummer));
    return tabel;
}

std::unique_ptr<ReportTableT> CreateGeenTabel(const KinderenT &)
{
    ++gBuilderCalls;
    return nullptr;
}

std::unique_ptr<QWidget> CreateGrafiekJaar(const KinderenT &, int)
{
    ++gBuilderCalls;
    auto view = std::make_unique<QChartView>(new QChart);
    view->resize(120, 80);
    return view;
}

class Report : public ::testing::Test
{
protected:
    void SetUp() override { gBuilderCalls = 0; }

    std::unique_ptr<ReportT> maak(const QStringList &aBookmarks)
    {
        return std::make_unique<ReportT>(std::make_unique<RecordingDocumentControllerT>(log, aBookmarks));
    }

    std::shared_ptr<RecordingLogT> log = std::make_shared<RecordingLogT>();
    KinderenT kinderen{{QStringLiteral("Anna"), QStringLiteral("Bram")}};
};

TEST_F(Report, PlacesATableOnlyWhenEnabledPresentAndAskedFor)
{
    struct GevalT
    {
        const char *naam;
        QStringList bookmarks;
        bool enabled;
        bool metItem;
        int verwachteAanroepen;
    };
    const GevalT gevallen[] = {
        {"sjabloon zonder TabelKinderen", {QStringLiteral("Anders")}, true, true, 0},
        {"uitgeschakeld met bookmark", {QStringLiteral("TabelKinderen")}, false, true, 0},
        {"zonder berekeningsitem", {QStringLiteral("TabelKinderen")}, true, false, 0},
        {"alles aanwezig", {QStringLiteral("tabelkinderen")}, true, true, 1},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        gBuilderCalls = 0;
        log->calls.clear();
        auto report = maak(geval.bookmarks);
        BerekeningItemT item{7};
        if (geval.metItem)
            report->InsertTableFromField(geval.enabled, QStringLiteral("TabelKinderen"), kinderen,
                                         CreateTabelKinderen, true, 2);
        report->InsertTableFromFieldItem(geval.enabled, QStringLiteral("TabelKinderen"), kinderen,
                                         geval.metItem ? &item : nullptr, CreateTabelItem);
        EXPECT_EQ(gBuilderCalls, geval.verwachteAanroepen * 2);
        EXPECT_EQ(log->calls.size(), geval.verwachteAanroepen * 2) << log->calls.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(log->calls, QStringList({QStringLiteral("InsertTable(TabelKinderen,2x2,1,2,Anna|)"),
                                       QStringLiteral("InsertTable(TabelKinderen,1x1,0,0,7)")}));
}

TEST_F(Report, ABuilderAnsweringNoTableWritesNothing)
{
    auto report = maak({QStringLiteral("TabelKinderen")});
    report->InsertTableFromDossier(true, QStringLiteral("TabelKinderen"), kinderen, CreateGeenTabel);
    EXPECT_EQ(gBuilderCalls, 1);
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(Report, AChartForAYearNeedsAnIndexOfZeroOrMore)
{
    auto report = maak({QStringLiteral("GrafiekJaar")});
    report->InsertChartFromResultsYear(true, QStringLiteral("GrafiekJaar"), kinderen, -1, CreateGrafiekJaar);
    EXPECT_EQ(gBuilderCalls, 0);
    EXPECT_TRUE(log->calls.isEmpty());
    report->InsertChartFromResultsYear(true, QStringLiteral("GrafiekJaar"), kinderen, 0, CreateGrafiekJaar);
    EXPECT_EQ(gBuilderCalls, 1);
    EXPECT_EQ(log->calls, QStringList(QStringLiteral("InsertMetafile(GrafiekJaar,1300x867)")));
}

TEST_F(Report, ANullVariableIsOneSpaceAndOtherValuesPassUnchanged)
{
    auto report = maak({});
    report->SetVariable(QStringLiteral("Leeg"), QVariant());
    report->SetVariable(QStringLiteral("Naam"), QStringLiteral("Jansen"));
    report->SetVariable(QStringLiteral("Bedrag"), 12.5);
    EXPECT_EQ(log->calls, QStringList({QStringLiteral("SetVariable(Leeg= )"), QStringLiteral("SetVariable(Naam=Jansen)"),
                                       QStringLiteral("SetVariable(Bedrag=12.5)")}));
}

TEST_F(Report, AMissingPictureFileIsSkippedSilentlyAndAPresentOneIsPlaced)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString bestaand = map.filePath(QStringLiteral("logo.png"));
    QImage(4, 4, QImage::Format_RGB32).save(bestaand);
    auto report = maak({});
    report->InsertPictureFile(map.filePath(QStringLiteral("weg.png")), QStringLiteral("Logo"));
    EXPECT_TRUE(log->calls.isEmpty());
    report->InsertPictureFile(bestaand, QStringLiteral("Logo"));
    EXPECT_EQ(log->calls, QStringList(QStringLiteral("InsertPictureFile(Logo,%1)").arg(bestaand)));
}

TEST_F(Report, ACheckBoxIsSetOnlyWhenTheTemplateHasIt)
{
    auto report = maak({QStringLiteral("Akkoord")});
    report->SetCheckBox(QStringLiteral("Ontbreekt"), true);
    report->SetCheckBox(QStringLiteral("Akkoord"), true);
    EXPECT_EQ(log->calls, QStringList(QStringLiteral("SetCheckBox(Akkoord=1)")));
}

TEST_F(Report, InsertChartKeepsTheChartsSizeAndParentAndDrawsItsLayoutAtPrintWidth)
{
    for (const bool verhoudingen : {false, true}) {
        SCOPED_TRACE(verhoudingen);
        QWidget ouder;
        auto *view = new QChartView(new QChart, &ouder);
        view->resize(100, 100);
        auto report = maak({});
        report->InsertChart(QStringLiteral("Taart"), *view, verhoudingen);
        EXPECT_EQ(view->size(), QSize(100, 100));
        EXPECT_EQ(view->parentWidget(), &ouder);
        EXPECT_EQ(log->lastPicture, QSize(kGrafiekDrukBreedte, kGrafiekDrukBreedte));
    }
    // A chart without parent stays without one.
    QChartView los(new QChart);
    los.resize(300, 150);
    maak({})->InsertChart(QStringLiteral("Lijn"), los, false);
    EXPECT_EQ(los.parentWidget(), nullptr);
    EXPECT_EQ(los.size(), QSize(300, 150));
    // In the chart's proportions.
    EXPECT_EQ(log->lastPicture, QSize(kGrafiekDrukBreedte, kGrafiekDrukBreedte / 2));
}

TEST_F(Report, PrepareOWCChartSizesLargeAndSmall)
{
    QChartView view(new QChart);
    auto report = maak({});
    report->PrepareOWCChart(view, true);
    EXPECT_EQ(view.size(), QSize(700, 700));
    report->PrepareOWCChart(view, false);
    EXPECT_EQ(view.width(), 350);
    EXPECT_EQ(view.height(), 180);
    EXPECT_EQ(view.chart()->backgroundBrush().color().alpha(), 0);
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(Report, EveryOperationReachesTheBackEndInItsOwnForm)
{
    auto report = maak({});
    LineListT regels;
    regels.push_back(Word97LineT::Create(QStringLiteral("a"), QString(), QString(), 0, 0));
    report->SetBookmarkText(QStringLiteral("Naam"), QStringLiteral("J. Jansen"));
    report->InsertParagraph(QStringLiteral("Regels"), std::move(regels), 3, true);
    report->LockFields();
    report->SetOutputFile(QStringLiteral("uit.docx"));
    report->SaveDescription();
    report->Generate();
    report->GeneratePdf();
    report->Lock(QStringLiteral("uit.docx"));
    report->UpdateFields();
    report->UpdateTablesOfContents();
    report->PasteIncomeExpenses();
    EXPECT_EQ(log->calls,
              QStringList({QStringLiteral("SetBookmarkText(Naam=J. Jansen)"), QStringLiteral("InsertParagraph(Regels,1 regels,3,1)"),
                           QStringLiteral("LockFields"), QStringLiteral("SetOutputFile(uit.docx)"),
                           QStringLiteral("SaveDescription"), QStringLiteral("Generate"), QStringLiteral("GeneratePdf"),
                           QStringLiteral("Lock(uit.docx)"), QStringLiteral("UpdateFields"),
                           QStringLiteral("UpdateTablesOfContents"), QStringLiteral("PasteIncomeExpenses")}));
}

TEST_F(Report, AReportWithoutDocumentIgnoresEverything)
{
    ReportT report(nullptr);
    EXPECT_FALSE(report.HasDocument());
    FilledInReportTableT tabel(1, 1);
    report.SetOutputFile(QStringLiteral("uit.docx"));
    report.Generate();
    report.GeneratePdf();
    report.Lock(QStringLiteral("uit.docx"));
    report.InsertTable(QStringLiteral("Tabel"), &tabel, false, 0);
    report.SaveDescription();
    report.SetVariable(QStringLiteral("Naam"), QVariant());
    EXPECT_FALSE(report.Contains(QStringLiteral("Tabel")));
    report.InsertTableFromField(true, QStringLiteral("Tabel"), kinderen, CreateTabelKinderen);
    EXPECT_EQ(gBuilderCalls, 0);
}

TEST(ReportMedium, FreeingAGeneratorFreesItsReportAndDocumentNotTheMedium)
{
    auto log = std::make_shared<RecordingLogT>();
    auto applicatieWeg = std::make_shared<bool>(false);
    const ReportMediumT::WordBackEndT standaard = ReportMediumT::WordBackEnd();
    ReportMediumT::WordBackEnd() = [&](const QString &) {
        return std::make_unique<RecordingApplicationControllerT>(log, QStringList(QStringLiteral("LogoMain")),
                                                                 applicatieWeg);
    };
    {
        ReportMediumT medium(QStringLiteral("D1"));
        ASSERT_TRUE(medium.Available());
        {
            BaseReportGeneratorT generator(medium, QStringLiteral("brief.dotx"),
                                           [] { return QImage(30, 20, QImage::Format_RGB32); });
            EXPECT_EQ(generator.TemplateFileName(), QStringLiteral("brief.dotx"));
            EXPECT_EQ(generator.Progress, nullptr);
            ASSERT_TRUE(generator.Report().HasDocument());
            generator.InsertLogo(false);
        }
        EXPECT_TRUE(log->destroyed);
        EXPECT_FALSE(*applicatieWeg);
        EXPECT_EQ(log->calls, QStringList(QStringLiteral("InsertMetafile(LogoMain,30x20)")));
        // A template the back end cannot open gives a report without document.
        BaseReportGeneratorT zonder(medium, QString());
        EXPECT_FALSE(zonder.Report().HasDocument());
        medium.Quit();
    }
    EXPECT_TRUE(*applicatieWeg);
    ReportMediumT::WordBackEnd() = nullptr;
    EXPECT_FALSE(ReportMediumT(QStringLiteral("D1")).Available());
    ReportMediumT::WordBackEnd() = standaard;
}

TEST(ReportMedium, TheOpenXMLMediumIsAvailableForAPlainDossierIdOnly)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    OpenXMLReportMediumT goed(QStringLiteral("H123"), map.path());
    EXPECT_TRUE(goed.Available());
    EXPECT_FALSE(goed.IsVisible());
    OpenXMLReportMediumT fout(QStringLiteral("../buiten"), map.path());
    EXPECT_FALSE(fout.Available());
    EXPECT_FALSE(fout.Reason().isEmpty());
    EXPECT_FALSE(fout.NewReport(QStringLiteral("x.dotx"))->HasDocument());
}


TEST(ReportMedium, DcomIniNamesTheComputerOfWordOnlyWhenEnabledWithAServer)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    struct GevalT
    {
        const char *inhoud;
        const char *server;
    };
    const GevalT gevallen[] = {
        {"[Default]\nEnabled=1\nServer=PC7\n", "PC7"},
        {"[Default]\nEnabled=1\nServer=\n", ""},
        {"[Default]\nEnabled=2\nServer=PC7\n", ""},
        {"[Default]\nServer=PC7\n", ""},
    };
    const QString ini = map.filePath(QStringLiteral("dcom.ini"));
    EXPECT_EQ(ReportMediumT::WordServer(ini), QString()) << "no file";
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.inhoud);
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(geval.inhoud);
        f.close();
        EXPECT_EQ(ReportMediumT::WordServer(ini), QString::fromUtf8(geval.server));
    }
}

} // namespace
