#include "reports/charts/BedragenAs.h"
#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/JaarGrafiekPlotters.h"
#include "reports/charts/ReportChartStyler.h"
#include "reports/charts/TaartGrafiekPlotter.h"
#include "reports/framework/Report.h"
#include "tests/reports/charts/ChartTestSupport.h"
#include "tests/reports/framework/RecordingDocumentController.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelUitgaven.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QSet>
#include <QValueAxis>

#include <cmath>

namespace {

using chart_test::ChartFixture;
using chart_test::PostT;
using chart_test::MaakRun;

QPieSeries *deTaart(QChartView &aView)
{
    return aView.chart()->series().isEmpty() ? nullptr : qobject_cast<QPieSeries *>(aView.chart()->series().first());
}

// "name=value" per slice, in order.
QStringList slices(QPieSeries &aTaart)
{
    QStringList result;
    for (QPieSlice *s : aTaart.slices())
        result << QStringLiteral("%1=%2").arg(TaartSliceNaam(*s)).arg(s->value());
    return result;
}

// "name=value" per bar, in order, with each bar's colour.
struct StaafT
{
    QString naam;
    double waarde;
    QColor kleur;
    bool operator==(const StaafT &) const = default;
};

std::vector<StaafT> staven(QChartView &aView)
{
    std::vector<StaafT> result;
    auto *serie = qobject_cast<QBarSeries *>(aView.chart()->series().value(0));
    if (!serie)
        return result;
    for (QBarSet *set : serie->barSets())
        result.push_back({set->label(), set->at(0), set->color()});
    return result;
}

QValueAxis *staafAs(QChartView &aView)
{
    const auto assen = aView.chart()->axes(Qt::Vertical);
    return assen.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(assen.first());
}

std::vector<PostT> posten(int aCategorie, const std::vector<double> &someBedragen)
{
    static const char *namen[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    std::vector<PostT> result;
    for (std::size_t i = 0; i < someBedragen.size(); ++i)
        result.push_back({aCategorie, namen[i], someBedragen[i]});
    return result;
}

TEST_F(ChartFixture, CategoryPieJoinsSmallItemsIntoDiversen)
{
    struct GevalT
    {
        const char *naam;
        std::vector<double> bedragen;
        QStringList verwacht;
        bool zichtbaar;
    };
    const GevalT gevallen[] = {
        // 11 items: at or below 5 % (50 of 1,000) join.
        {"elf",
         {300, 200, 150, 100, 60, 50, 40, 30, 30, 20, 20},
         {"A =300", "B =200", "C =150", "D =100", "E =60", "Diversen =190"},
         true},
        // 5 items: at or below 2 % (20 of 1,000) join.
        {"vijf", {500, 300, 180, 15, 5}, {"A =500", "B =300", "C =180", "Diversen =20"}, true},
        // 4 items: every item its own slice.
        {"vier", {10, 20, 30, 40}, {"A =10", "B =20", "C =30", "D =40"}, true},
        // Nothing of the category: the pie is hidden.
        {"leeg", {}, {}, false},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::vector<PostT> jaar = posten(Categorie::Uitgaven, g.bedragen);
        jaar.push_back({Categorie::Inkomen, "Loon", 99999}); // another category
        auto run = MaakRun({jaar});
        QChartView view;
        KlasseTaartGrafiekPlotterT plotter(view, Categorie::Uitgaven);
        EXPECT_EQ(plotter.Titel(), QStringLiteral("Uitgaven"));
        plotter.plot(run->getYears(0));
        QPieSeries *taart = deTaart(view);
        ASSERT_NE(taart, nullptr);
        EXPECT_EQ(slices(*taart), g.verwacht);
        EXPECT_EQ(GrafiekZichtbaar(view), g.zichtbaar);
        EXPECT_EQ(view.size(), QSize(750, 750));
    }
}

TEST(KlasseTaartTitel, ByCategory)
{
    const std::pair<int, const char *> gevallen[] = {
        {0, "Bezit"}, {1, "Schuld"}, {2, "Inkomen"}, {3, "Uitgaven"}, {105, "Uitgaven"}, {106, "Uitgaven"}};
    for (const auto &[categorie, titel] : gevallen)
        EXPECT_EQ(KlasseTaartGrafiekPlotterT::TitelVan(categorie), QString::fromUtf8(titel)) << categorie;
}

TEST_F(ChartFixture, OneColourPerNameAndTheSeventeenthIsAutomatic)
{
    QChartView view;
    TaartGrafiekPlotterT plotter(view, QStringLiteral("Test"));
    const QColor vast[] = {QColor(0xFF, 0, 0),       QColor(0, 0x80, 0),       QColor(0xFF, 0xFF, 0),
                           QColor(0, 0, 0xFF),       QColor(0xFF, 0, 0xFF),    QColor(0, 0x80, 0x80),
                           QColor(0, 0, 0x80),       QColor(0x80, 0, 0),       QColor(0, 0xFF, 0),
                           QColor(0x80, 0x80, 0),    QColor(0x80, 0, 0x80),    QColor(0xFF, 0xFF, 0xFF),
                           QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0, 0xFF, 0xFF),
                           QColor(0, 0, 0)};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(plotter.getColorForName(QStringLiteral("Naam %1").arg(i)), vast[i]) << i;
    // Names are trimmed; each keeps its colour, the black sixteenth too.
    EXPECT_EQ(plotter.getColorForName(QStringLiteral(" Naam 3 ")), vast[3]);
    EXPECT_EQ(plotter.getColorForName(QStringLiteral("Naam 15")), QColor(0, 0, 0));
    EXPECT_FALSE(plotter.getColorForName(QStringLiteral("Naam 16")).isValid());
    EXPECT_FALSE(plotter.getColorForName(QStringLiteral("Naam 16")).isValid());
    plotter.addNameColor(QStringLiteral("Eigen"), Qt::darkCyan);
    EXPECT_EQ(plotter.getColorForName(QStringLiteral("Eigen")), QColor(Qt::darkCyan));

    // Two items of one name on a pie are one slice in the name's colour.
    auto run = MaakRun({{{Categorie::Bezit, "Rekening", 100}, {Categorie::Bezit, "Woning", 300},
                     {Categorie::Bezit, "Rekening", 200}}});
    QChartView pie;
    KlasseTaartGrafiekPlotterT klasse(pie, Categorie::Bezit);
    klasse.plot(run->getYears(0));
    QPieSeries *taart = deTaart(pie);
    ASSERT_NE(taart, nullptr);
    EXPECT_EQ(slices(*taart), (QStringList{"Rekening =300", "Woning =300"}));
    EXPECT_EQ(taart->slices()[0]->color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(taart->slices()[1]->color(), QColor(0, 0x80, 0));
    // The marks show the share.
    EXPECT_EQ(taart->slices()[1]->label(), QStringLiteral("50 %"));
    EXPECT_TRUE(taart->slices()[1]->isLabelVisible());
}

// The pie of a year with a state pension of two periods, a zero item and a
// sliver: one slice and one legend entry per name, each in its own colour;
// no slice for nothing and no mark for a share under half a percent; no
// axis or grid of an earlier line chart on the same view.
TEST_F(ChartFixture, APieHasOneSlicePerNameNoEmptySlicesAndNoAxes)
{
    auto run = MaakRun({{{Categorie::Inkomen, "AOW cli\u00ebnt", 13000}, {Categorie::Inkomen, "Loon cli\u00ebnt", 19440},
                         {Categorie::Inkomen, "AOW cli\u00ebnt", 600}, {Categorie::Inkomen, "Rente", 100}}});
    QChartView view;
    VermogenGrafiekPlotterT lijnen(view);
    lijnen.plot(*MaakRun({{{Categorie::Bezit, "Woning", 1000}}}), true);
    ASSERT_FALSE(view.chart()->axes().isEmpty());
    KlasseTaartGrafiekPlotterT plotter(view, Categorie::Inkomen);
    plotter.plot(run->getYears(0));
    QPieSeries *taart = deTaart(view);
    ASSERT_NE(taart, nullptr);
    EXPECT_TRUE(view.chart()->axes().isEmpty());
    EXPECT_EQ(slices(*taart), (QStringList{QStringLiteral("AOW cli\u00ebnt =13600"),
                                           QStringLiteral("Loon cli\u00ebnt =19440"), "Rente =100"}));
    QStringList legenda;
    QSet<QRgb> kleuren;
    for (QLegendMarker *marker : view.chart()->legend()->markers(taart))
        legenda << marker->label();
    for (QPieSlice *slice : taart->slices())
        kleuren.insert(slice->color().rgb());
    EXPECT_EQ(legenda, (QStringList{QStringLiteral("AOW cli\u00ebnt   13.600"), QStringLiteral("Loon cli\u00ebnt   19.440"),
                                    "Rente   100"}));
    legenda.sort();
    EXPECT_EQ(kleuren.size(), 3);
    EXPECT_TRUE(taart->slices()[0]->isLabelVisible());
    // 100 of 33,140: 0.3 %, too thin for a mark.
    EXPECT_FALSE(taart->slices()[2]->isLabelVisible());

    // Nothing is no slice.
    plotter.voegSliceToe(*taart, QStringLiteral("Toeslag "), 0);
    plotter.voegSliceToe(*taart, QStringLiteral("Korting "), -5);
    EXPECT_EQ(taart->count(), 3);
}

TEST_F(ChartFixture, LivingCostPieFollowsTheGroupsOfTheLivingCostTable)
{
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    AnalyseUitgavenDataT &u = hs.getUitgavenGegevens().getAnalyseUitgaven();
    u.Gas.setValue(1000);
    u.Water.setValue(200);
    u.VoedingVersnapering.setValue(4000);
    u.OverigeContributie.setValue(50);
    u.FinancieleBuffer.setValue(100);
    u.Ontspanning.setValue(30);
    u.AlimentatieAfbetaling.setValue(0);
    u.SchoolenStudiekosten.setValue(700);
    auto chart = CreateKostenLevensonderhoudGrafiek(hs);
    QPieSeries *taart = deTaart(*chart);
    ASSERT_NE(taart, nullptr);
    EXPECT_EQ(slices(*taart), (QStringList{"Woonlasten=1200", "Huishoudelijke uitgaven=4000", "Diversen=130",
                                           "Abonnementen=50", "Schoolkosten=700"}));
    EXPECT_EQ(taart->slices()[0]->color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(taart->slices()[4]->color(), QColor(0xFF, 0, 0xFF));
}

TEST_F(ChartFixture, APieComesOutOfADocumentSquareAtPrintWidth)
{
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    hs.getUitgavenGegevens().getAnalyseUitgaven().Gas.setValue(1000);
    auto log = std::make_shared<report_test::RecordingLogT>();
    ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(
        log, QStringList{QStringLiteral("GrafiekKostenLevensonderhoud")}));
    report.InsertChartFromField(true, QStringLiteral("GrafiekKostenLevensonderhoud"), hs,
                                [](auto &h) -> ReportT::ChartPtr { return CreateKostenLevensonderhoudGrafiek(h); });
    // Drawn with the layout of 750 x 750, at the document's print width.
    EXPECT_EQ(log->pictures[QStringLiteral("GrafiekKostenLevensonderhoud")].size(),
              QSize(kGrafiekDrukBreedte, kGrafiekDrukBreedte));
}

TEST_F(ChartFixture, OwnCapitalBarsOfAYear)
{
    struct GevalT
    {
        const char *naam;
        double bezit;
        double schuld;
        double asMin;
        double asMax;
        bool zichtbaar;
    };
    const GevalT gevallen[] = {
        // 1.3 times the assets, in round steps of 50,000.
        {"positief", 300000, 200000, 0, 400000, true},
        // Negative own capital reaches down to the axis minimum.
        {"negatief", 100, 300, -200, 150, true},
        {"leeg", 0, 0, 0, 1, false},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto run = MaakRun({{}, {{Categorie::BezitSpecificatie, "Woning", g.bezit},
                             {Categorie::SchuldSpecificatie, "Hypotheek", g.schuld},
                             {Categorie::Bezit, "Woning", 999999}}});
        auto chart = CreateEigenVermogenGrafiek(*run, 1);
        EXPECT_EQ(staven(*chart), (std::vector<StaafT>{{"Bezit ", g.bezit, QColor(0, 0x80, 0)},
                                                       {"Schuld ", g.schuld, QColor(0xFF, 0, 0)},
                                                       {"Vermogen ", g.bezit - g.schuld, QColor(0, 0, 0xFF)}}));
        QValueAxis *as = staafAs(*chart);
        ASSERT_NE(as, nullptr);
        EXPECT_DOUBLE_EQ(as->min(), g.asMin);
        EXPECT_DOUBLE_EQ(as->max(), g.asMax);
        EXPECT_EQ(GrafiekZichtbaar(*chart), g.zichtbaar);
        EXPECT_TRUE(chart->chart()->title().isEmpty());
    }
}

TEST_F(ChartFixture, NetIncomeBarsOfAYearInTheDisplayCurrency)
{
    auto run = MaakRun({{{Categorie::Inkomen, "Loon", 50000}, {Categorie::Uitgaven, "Lasten", 30000}}});
    auto chart = CreateNBIGrafiek(*run, 0);
    EXPECT_EQ(staven(*chart), (std::vector<StaafT>{{"Inkomen ", 50000, QColor(0, 0x80, 0)},
                                                   {"Uitgaven ", 30000, QColor(0xFF, 0, 0)},
                                                   {"NBI ", 20000, QColor(0, 0, 0xFF)}}));
    EXPECT_DOUBLE_EQ(staafAs(*chart)->max(), 70000);
    QChartView gulden;
    NBIGrafiekPlotterT plotter(gulden);
    EXPECT_EQ(plotter.Titel(), QStringLiteral("Vermogenverdeling"));
    plotter.plot(run->getYears(0), false, 1, 0);
    // A bar's label is a whole amount, as the report's tables write it.
    EXPECT_DOUBLE_EQ(staven(gulden).at(2).waarde, 44074); // 20000 × 2,20371 = 44074,2

    auto centen = MaakRun({{{Categorie::Inkomen, "Loon", 31112.2482581201}, {Categorie::Uitgaven, "Lasten", 27207.75}}});
    auto metCenten = CreateNBIGrafiek(*centen, 0);
    EXPECT_EQ(staven(*metCenten), (std::vector<StaafT>{{"Inkomen ", 31112, QColor(0, 0x80, 0)},
                                                       {"Uitgaven ", 27208, QColor(0xFF, 0, 0)},
                                                       {"NBI ", 3904, QColor(0, 0, 0xFF)}}));
}

class OverlijdenGrafiek : public ChartFixture
{
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        InstellingenObjectT::herlaad(QString()); // the built-in figures of 2026
    }
    void TearDown() override
    {
        InstellingenObjectT::vergeet();
        ChartFixture::TearDown();
    }
    // Born on 1 January of the year, wage per year.
    void persoon(bool aPartner, const char *aNaam, int aGeboortejaar, double aLoon)
    {
        AnalyseAlgemeenDataT &a = hs.getAlgemeneGegevens().getObject();
        PersoonsGegevensFieldT &p = aPartner ? a.PartnerGegevens : a.ClientGegevens;
        p.Voornaam.setValue(QString::fromUtf8(aNaam));
        p.GeboorteDatum.setValue(MakeDate(1, 1, aGeboortejaar));
        AnalyseInkomenDataT &i = hs.getInkomenGegevens().getObject();
        // The yearly wage as one amount, not specified per employment.
        SpecificatieInkomenFieldT &spec = aPartner ? i.SpecInkomenPartner : i.SpecInkomenClient;
        spec.InkomenLoon.setValue(false);
        spec.Inkomen.setValue(aLoon);
        if (aPartner)
            a.PartnerAanwezig.setValue(true);
    }
    double netto(int aLeeftijd, double aLoon) const
    {
        return std::nearbyint(aLoon - InstellingenObjectT::getInstance().getInkomstenbelastingUitTabel(
                                          2026, aLeeftijd, aLoon, 0.0)) /
               12.0;
    }

    ScopedClockOverrideT klok{MakeDate(1, 6, 2026)};
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
};

TEST_F(OverlijdenGrafiek, ASingleClientShowsTheNetMonthlyIncomeAndTwoZeroBars)
{
    persoon(false, "Jan", 1986, 60000);
    auto chart = CreateOverlijdenGrafiekClient(hs);
    // 60,000 less 15,906.47 tax at 40 in 2026: 44,094 a year, 3,674.50 a
    // month, shown as the death table writes it: € 3.674 (half to even).
    EXPECT_EQ(staven(*chart), (std::vector<StaafT>{{"Huidige situatie", 3674, QColor(0, 0, 0xFF)},
                                                   {"Overlijden Jan", 0, QColor(0, 0x80, 0)},
                                                   {"Partner", 0, QColor(0xFF, 0, 0)}}));
    EXPECT_DOUBLE_EQ(staafAs(*chart)->min(), 0);
    // The net income rounded up, in round steps: 0 to 4.000.
    EXPECT_DOUBLE_EQ(staafAs(*chart)->max(), 4000);
    EXPECT_TRUE(GrafiekZichtbaar(*chart));
}

TEST_F(OverlijdenGrafiek, TheBarsAndTheAxisAreLabelledInDutchAmounts)
{
    persoon(false, "Jan", 1986, 60000);
    auto chart = CreateOverlijdenGrafiekClient(hs);
    const QStringList teksten = chart_test::GetoondeTeksten(*chart);
    EXPECT_TRUE(teksten.contains(QStringLiteral("\u20ac 3.674"))) << teksten.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(teksten.contains(QStringLiteral("3.500"))) << teksten.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(chart_test::EngelseGetallen(teksten), QStringList());
}

TEST_F(OverlijdenGrafiek, WithAPartnerTheSurvivorKeepsTheirOwnIncome)
{
    persoon(false, "Jan", 1986, 60000);
    persoon(true, "Els", 1976, 30000);
    const double jan = netto(40, 60000);
    const double els = netto(50, 30000);
    const double samen = RoundHalfEven(jan + els);
    ASSERT_GT(els, 0);
    auto client = CreateOverlijdenGrafiekClient(hs);
    EXPECT_EQ(staven(*client), (std::vector<StaafT>{{"Huidige situatie", samen, QColor(0, 0, 0xFF)},
                                                    {"Overlijden Jan", RoundHalfEven(els), QColor(0, 0x80, 0)},
                                                    {"Partner", 0, QColor(0xFF, 0, 0)}}));
    auto partner = CreateOverlijdenGrafiekPartner(hs);
    EXPECT_EQ(staven(*partner), (std::vector<StaafT>{{"Huidige situatie", samen, QColor(0, 0, 0xFF)},
                                                     {"Overlijden Els", RoundHalfEven(jan), QColor(0, 0x80, 0)},
                                                     {"Partner", 0, QColor(0xFF, 0, 0)}}));
    EXPECT_DOUBLE_EQ(staafAs(*partner)->max(), RondeBedragenAs(0, std::ceil(jan + els)).tot);
}

} // namespace
