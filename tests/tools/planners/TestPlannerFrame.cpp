// The planners' frame: the data texts of a chart, the page's lines and its
// single-byte euro sign, a chart drawn from its specification, and a
// controller whose prints give a new pair of files each time, handed to the
// opener, in the run's private temporary folder and nowhere in the shared
// one, while a failing step stays silent and is logged. With
// TARVO_PAGES_SCREENSHOT set the printed picture is kept beside that file.

#include "tools/planners/PlannerController.h"

#include "core/base/Exceptions.h"
#include "core/platform/PrivateTempFiles.h"
#include "tests/support/KlareTekstVal.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLegend>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QValueAxis>

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(PlannerDataTekst, SixtyMonthsAreSixtyNumbersEachFollowedByATab)
{
    std::vector<double> maanden(60, 1750.5);
    maanden[0] = 2500.4;
    const QString tekst = PlannerDataTekst(maanden, true);
    EXPECT_EQ(tekst.count(QLatin1Char('\t')), 60);
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("2500\t1750\t")));
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("1750\t")));
    EXPECT_EQ(PlannerWaardenUitTekst(tekst).size(), 60u);
    EXPECT_EQ(PlannerDataTekst({1.5, 2.5, -0.4, 1234567.6}, false), QStringLiteral("2\t2\t0\t1234568"));
    EXPECT_EQ(PlannerCategorieTekst({QStringLiteral("a"), QStringLiteral("b")}, true), QStringLiteral("a\tb\t"));
    EXPECT_EQ(PlannerCategorieTekst({}, true), QString());
}

TEST(PlannerPagina, TheLinesAsGivenAndTheEuroSignAsOneByte)
{
    const QStringList regels =
        PlannerPaginaRegels(QStringLiteral("ANW hiaat"), {QStringLiteral("<table>"), QStringLiteral("<tr><td>€ 975</td></tr>")},
                            QStringLiteral("<tr><td colspan=\"6\"><img border=\"0\" src=\""), QStringLiteral("/tmp/x.jpg"));
    ASSERT_EQ(regels.size(), 22);
    EXPECT_EQ(regels.at(0), QStringLiteral("<HTML>"));
    EXPECT_EQ(regels.at(2), QStringLiteral("ANW hiaat"));
    EXPECT_EQ(regels.at(6), QStringLiteral("{"));
    EXPECT_EQ(regels.at(17), QStringLiteral("<b><h2>ANW hiaat</h2></b><br>"));
    EXPECT_EQ(regels.at(20), QStringLiteral("<tr><td colspan=\"6\"><img border=\"0\" src=\"/tmp/x.jpg\"></td>"));
    EXPECT_EQ(regels.last(), QStringLiteral("</BODY></HTML>"));

    const QString bestand = PlannerTijdelijkBestand(QStringLiteral(".html"));
    ASSERT_FALSE(bestand.isEmpty());
    ASSERT_TRUE(SchrijfPlannerPagina(bestand, regels));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    EXPECT_TRUE(inhoud.contains(QByteArray("<tr><td>\x80 975</td></tr>\r\n")));
    EXPECT_TRUE(inhoud.startsWith("<HTML>\r\n<head><title>\r\n"));
}

// A planner of two series over twelve months, with an input whose opening
// value show puts back.
class ProefPlannerT : public PlannerControllerT
{
public:
    explicit ProefPlannerT(OpenerT anOpener) : PlannerControllerT(std::move(anOpener))
    {
        fVak = new QChartView(&fForm);
        fVak->resize(700, 400);
    }

    double bedrag = 2500;
    bool faal = false;

protected:
    QDialog &form() override { return fForm; }
    QChartView &grafiekVak() override { return *fVak; }
    PlannerGrafiekT bouwGrafiek() override
    {
        if (faal)
            throw ETarvoError(QStringLiteral("proef"));
        PlannerGrafiekT g;
        g.titel = QStringLiteral("Proef - grafische weergave");
        g.categorieAsTitel = QStringLiteral("Maand");
        g.series.push_back({QStringLiteral("Tekort"), QColor(QStringLiteral("#FF0000")), 1,
                            PlannerDataTekst(std::vector<double>(12, 300), true), {}, false});
        g.series.push_back({QStringLiteral("Inkomen"), QColor(QStringLiteral("#30BA02")), 0,
                            PlannerDataTekst(std::vector<double>(12, bedrag), true), {}, true});
        return g;
    }
    QString paginaTitel() const override { return QStringLiteral("Proefplanner"); }
    QStringList paginaTabel() override { return {QStringLiteral("<table>")}; }
    QString afbeeldingsRij() const override { return QStringLiteral("<tr><td><img src=\""); }
    void resetInputs() override
    {
        bedrag = 2500;
        recalculate();
    }

private:
    QDialog fForm;
    QChartView *fVak;
};

TEST(PlannerController, TheChartFollowsItsSpecificationInPositionOrder)
{
    ProefPlannerT planner([](const QString &) { return true; });
    ASSERT_TRUE(planner.recalculate());
    const PlannerGrafiekT &g = planner.LaatsteGrafiek();
    ASSERT_EQ(g.opPositie().size(), 2u);
    EXPECT_EQ(g.opPositie().front().naam, QStringLiteral("Inkomen"));
}

// The amounts axis speaks Dutch on round steps ("7.500", not "6666"), and a
// legend of two names stays below the chart.
TEST(PlannerController, TheAmountAxisHasThousandsPointsOnRoundSteps)
{
    QChartView vak;
    PlannerGrafiekTekenaarT tekenaar(vak);
    PlannerGrafiekT g;
    g.series.push_back({QStringLiteral("Inkomen"), QColor(Qt::blue), 0,
                        PlannerDataTekst(std::vector<double>(12, 6666), true), {}, true});
    tekenaar.teken(g);
    QChart &chart = *tekenaar.grafiek();
    EXPECT_TRUE(chart.localizeNumbers());
    EXPECT_EQ(chart.locale().toString(7500.0, 'f', 0), QStringLiteral("7.500"));
    const auto assen = chart.axes(Qt::Vertical);
    ASSERT_EQ(assen.size(), 1);
    const auto *as = qobject_cast<QValueAxis *>(assen.front());
    ASSERT_NE(as, nullptr);
    // Round steps: the top and every tick a whole multiple of the step.
    const double stap = (as->max() - as->min()) / (as->tickCount() - 1);
    EXPECT_GE(as->max(), 6666);
    EXPECT_DOUBLE_EQ(std::fmod(as->max(), stap), 0.0) << as->max() << " / " << stap;
    EXPECT_EQ(chart.legend()->alignment(), Qt::AlignBottom);

    // Six names (the pension planner's) go beside the chart, whole.
    for (int i = 0; i < 5; ++i)
        g.series.push_back({QStringLiteral("Bruto Pensioen Partner %1").arg(i), QColor(Qt::red), 0,
                            PlannerDataTekst(std::vector<double>(12, 100), true), {}, false});
    tekenaar.teken(g);
    EXPECT_EQ(tekenaar.grafiek()->legend()->alignment(), Qt::AlignRight);
}

TEST(PlannerController, ShowStartsFromTheOpeningValuesEachTime)
{
    ProefPlannerT planner([](const QString &) { return true; });
    int getoond = 0;
    ScopedFormRunnerT runner([&](QDialog &) {
        ++getoond;
        return int(QDialog::Rejected);
    });
    planner.bedrag = 999;
    planner.show();
    const QString eerste = planner.LaatsteGrafiek().opPositie().front().waarden;
    planner.bedrag = 777;
    planner.show();
    EXPECT_EQ(getoond, 2);
    EXPECT_EQ(planner.LaatsteGrafiek().opPositie().front().waarden, eerste);
    EXPECT_TRUE(eerste.startsWith(QStringLiteral("2500\t")));
}

TEST(PlannerController, TwoPrintsGiveTwoPairsOfFilesHandedToTheOpener)
{
    QStringList geopend;
    ProefPlannerT planner([&](const QString &aBestand) {
        geopend << aBestand;
        return true;
    });
    ASSERT_TRUE(planner.recalculate());
    ASSERT_TRUE(planner.writeHtmlPage());
    const QString pagina1 = planner.LaatstePagina();
    const QString beeld1 = planner.LaatsteAfbeelding();
    ASSERT_TRUE(planner.writeHtmlPage());
    EXPECT_EQ(geopend, (QStringList{pagina1, planner.LaatstePagina()}));
    EXPECT_NE(pagina1, planner.LaatstePagina());
    EXPECT_NE(beeld1, planner.LaatsteAfbeelding());
    for (const QString &f : {pagina1, beeld1, planner.LaatstePagina(), planner.LaatsteAfbeelding()})
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    const QImage beeld(beeld1);
    const QString schermafdruk = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!schermafdruk.isEmpty()) {
        EXPECT_TRUE(beeld.save(QString(schermafdruk).replace(QStringLiteral(".png"), QStringLiteral("-planner.png"))));
    }
    EXPECT_EQ(beeld.size(), QSize(600, 300));
    EXPECT_TRUE(beeld1.endsWith(QStringLiteral(".jpg")));
    QFile f(pagina1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(beeld1.toLocal8Bit() + "\"></td>\r\n</BODY></HTML>"));
}

TEST(PlannerController, ThePageAndPictureAreTheUsersAloneAndNeverInTheSharedTemporaryFolder)
{
    const QTemporaryDir map;
    const tarvo::test::TijdelijkeMappenT tijdelijk(map.path());
    ProefPlannerT planner([](const QString &) { return true; });
    ASSERT_TRUE(planner.recalculate());
    ASSERT_TRUE(planner.writeHtmlPage());
    const QString runMap = PrivateTempFiles::runFolder();
    ASSERT_FALSE(runMap.isEmpty());
    for (const QString &bestand : {planner.LaatstePagina(), planner.LaatsteAfbeelding()}) {
        SCOPED_TRACE(bestand.toStdString());
        EXPECT_EQ(QFileInfo(bestand).absolutePath() + QLatin1Char('/'), runMap);
        EXPECT_GT(QFileInfo(bestand).size(), 0);
        EXPECT_EQ(QFileInfo(bestand).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The system's temporary folder (TMPDIR here) holds nothing of them.
    EXPECT_EQ(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // They stay for the viewer while the program runs, and go at its end.
    ASSERT_TRUE(PrivateTempFiles::removeRunFolder());
    EXPECT_FALSE(QFileInfo::exists(planner.LaatstePagina()));
    EXPECT_FALSE(QFileInfo::exists(planner.LaatsteAfbeelding()));
}

// A failing recalculation is quiet (it runs on every keystroke); a print
// that fails says so, with the page to open by hand when only its opening
// failed (no web browser started).
TEST(PlannerController, AFailingRecalculationIsQuietAndAFailedPrintSaysWhy)
{
    ScriptedDialogServiceT dialogs;
    QStringList geopend;
    ProefPlannerT planner([&](const QString &aBestand) {
        geopend << aBestand;
        return false;
    });
    planner.faal = true;
    EXPECT_FALSE(planner.recalculate());
    EXPECT_EQ(dialogs.count(), 0);
    planner.faal = false;
    ASSERT_TRUE(planner.recalculate());
    // The opener refused the page: no success reported, and the adviser
    // learns where the page is.
    EXPECT_FALSE(planner.writeHtmlPage());
    ASSERT_EQ(geopend.size(), 1);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(kAfdrukMislukt)) << dialogs.texts().first().toStdString();
    EXPECT_TRUE(dialogs.texts().first().contains(geopend.first())) << dialogs.texts().first().toStdString();

    // A page that opens says nothing.
    ProefPlannerT gelukt([](const QString &) { return true; });
    ASSERT_TRUE(gelukt.recalculate());
    dialogs.clear();
    EXPECT_TRUE(gelukt.writeHtmlPage());
    EXPECT_EQ(dialogs.count(), 0);
}

} // namespace
