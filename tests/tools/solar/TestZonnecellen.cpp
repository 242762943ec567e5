// The solar-panel calculator: its opening values, the flat-roof cost, the
// refused counts and roofs, the break-even rows, the overview page's columns
// and rows, a series left unfilled, no VAT refund on panels of a home, and
// the results window's chart.

#include "calculation/engine/HypInstellingen.h"
#include "tests/reports/charts/ChartTestSupport.h"
#include "tools/solar/ServiceZonnecellen.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class Zonnecellen : public ::testing::Test
{
protected:
    ScriptedDialogServiceT meldingen;

    // Calculates in the window and hands back what the results window showed.
    struct ResultaatT
    {
        QStringList tabs;
        QString tekst;
        QStringList reeksen;
        QList<int> punten;
        QString sluiten;
        // Every text the chart draws: axis marks and titles, legend.
        QStringList grafiekTeksten;
    };
    static ResultaatT bereken(TFrmServiceZonnecellen &v, bool *anOk = nullptr)
    {
        ResultaatT r;
        ScopedFormRunnerT runner([&r](QDialog &d) {
            auto &res = dynamic_cast<TfrmZonnecellenresultaten &>(d);
            for (int i = 0; i < res.PageControl->count(); ++i)
                r.tabs << res.PageControl->tabText(i);
            r.tekst = res.browser->toPlainText();
            r.sluiten = res.btnClose->text();
            r.grafiekTeksten = chart_test::GetoondeTeksten(*res.grafiek);
            for (QAbstractSeries *s : res.grafiek->chart()->series()) {
                r.reeksen << s->name();
                r.punten << int(static_cast<QLineSeries *>(s)->count());
            }
            return int(QDialog::Accepted);
        });
        const bool ok = v.btnBerekenClick();
        if (anOk)
            *anOk = ok;
        return r;
    }
};

TEST_F(Zonnecellen, OpeningValues)
{
    TFrmServiceZonnecellen v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Berekenen besparing met zonnecellen"));
    EXPECT_EQ(v.edtAantalPanelen->Value(), 12.0);
    EXPECT_EQ(v.edtKosten->Value(), 6655.0);
    EXPECT_EQ(v.cmbxLiggingDak->currentIndex(), 0);
    EXPECT_EQ(v.cmbxLiggingDak->count(), 10);
    // The rates a deduction saves at in 2026: 0, 17,85, 35,75 and 37,56 %;
    // the highest deductible rate first, never the 49,50 % bracket.
    EXPECT_EQ(v.cmbbxBelastingschijf->count(), 4);
    EXPECT_EQ(v.cmbbxBelastingschijf->currentIndex(), 3);
    EXPECT_EQ(v.cmbbxBelastingschijf->currentText(), QStringLiteral("37,56 %"));
    EXPECT_EQ(v.cmbbxBelastingschijf->findText(QStringLiteral("49,5 %")), -1);
    EXPECT_EQ(TZonnePaneel::getJaaropbrengstPerPaneel(0), 234.0);
    const ZonnecellenInvoerT in = v.Invoer();
    EXPECT_DOUBLE_EQ(in.prijsElectriciteit, 0.22);
    EXPECT_EQ(in.aanschafprijs, 6655.0);
    EXPECT_TRUE(v.lblNoorden->isHidden());
    EXPECT_TRUE(v.btnBereken->isEnabled());
    // No addresses set: no outside-page buttons.
    EXPECT_TRUE(v.Button1->isHidden());
    EXPECT_TRUE(v.Button4->isHidden());
    EXPECT_TRUE(v.btnLeverancier->isHidden());
    const ResultaatT r = bereken(v);
    EXPECT_TRUE(r.tekst.contains(QStringLiteral("2.808"))) << "12 panels yield 2.808 kWh in the first year";
}

TEST_F(Zonnecellen, WithNoTaxItemTheMaximumDeductionRateCounts)
{
    TFrmServiceZonnecellen v;
    v.cmbbxBelastingschijf->setCurrentIndex(-1);
    EXPECT_DOUBLE_EQ(v.BelastingPercentage(), 0.3756);
}

TEST_F(Zonnecellen, AFlatRoofAddsItsMaterialsWithVAT)
{
    TFrmServiceZonnecellen v;
    v.cmbxLiggingDak->setCurrentIndex(1);
    v.cmbxLiggingDakChange();
    EXPECT_EQ(v.edtPlatdakkosten->Value(), 240.0);
    const double btw = HypInstellingenT::getInstance().getBTW();
    EXPECT_NEAR(v.edtKosten->Value(), 6655 + 240 * (1 + btw), 0.5);
}

TEST_F(Zonnecellen, ACountWithoutPriceIsRefused)
{
    for (int n : {5, 36}) {
        TFrmServiceZonnecellen v;
        v.edtAantalPanelen->setValue(n);
        v.edtAantalPanelenExit();
        bool ok = true;
        const ResultaatT r = bereken(v, &ok);
        EXPECT_FALSE(ok) << n;
        EXPECT_TRUE(r.tabs.isEmpty()) << n;
        EXPECT_EQ(meldingen.texts().last(), QStringLiteral("Aantal > 5")) << n;
    }
}

TEST_F(Zonnecellen, ANorthernRoofWarnsAndDisablesTheCalculation)
{
    TFrmServiceZonnecellen v;
    for (int item : {5, 6, 7}) {
        v.cmbxLiggingDak->setCurrentIndex(item);
        v.cmbxLiggingDakChange();
        EXPECT_FALSE(v.btnBereken->isEnabled()) << item;
        EXPECT_FALSE(v.lblNoorden->isHidden()) << item;
    }
    v.cmbxLiggingDak->setCurrentIndex(8);
    v.cmbxLiggingDakChange();
    EXPECT_TRUE(v.btnBereken->isEnabled());
    EXPECT_TRUE(v.lblNoorden->isHidden());
}

TEST(ZonnecellenBreakEven, PeriodTexts)
{
    const QString l = QStringLiteral("X");
    const auto na = [&l](const char *aPeriode) {
        return QStringLiteral("<tr><td>Bij X wordt het terugverdienpunt bereikt na </td><td>") +
               QString::fromUtf8(aPeriode) + QStringLiteral("</td></tr>");
    };
    EXPECT_EQ(breakEvenRegel(l, 67), na("5 jaar en 7 maanden"));
    EXPECT_EQ(breakEvenRegel(l, 12), na("1 jaar"));
    EXPECT_EQ(breakEvenRegel(l, 13), na("1 jaar en 1 maand"));
    EXPECT_EQ(breakEvenRegel(l, 2), na("2 maanden"));
    // Month 1 is no pay-back in a month: the loan's first net payment is
    // already covered by the yield.
    EXPECT_EQ(breakEvenRegel(l, 1), QStringLiteral("<tr><td>Bij X is de besparing vanaf de eerste maand groter dan "
                                                   "de kosten en aflossing van de financiering</td><td>per direct "
                                                   "voordeel</td></tr>"));
    EXPECT_EQ(breakEvenRegel(l, 299), na("24 jaar en 11 maanden"));
    EXPECT_EQ(breakEvenRegel(l, -1), QStringLiteral("<tr><td>Bij X is er</td><td>geen terugverdienpunt</td></tr>"));
    const QString levensduur = QStringLiteral(
        "<tr><td>Bij X ligt het terugverdienpunt </td><td>na de gegarandeerde levensduur van de panelen</td></tr>");
    EXPECT_EQ(breakEvenRegel(l, 300), levensduur);
    EXPECT_EQ(breakEvenRegel(l, 0), levensduur);
}

// The opening values worked by hand: 12 panels on a south roof yield
// 12 x 234 / 12 = 234 kWh a month, at 0,22 that is 51,48 a month (617,76 a
// year). Own money pays 6.655 in month 1 (no savings rate): 6.655 / 51,48 =
// 129,3, so month 130 is the first covered, 10 years and 10 months. The
// mortgage loan (7.405 at 4 % over 360 months) costs 35,37 a month, of which
// 24,68 interest in month 1; after the highest deductible rate of 37,56 %
// that is 35,37 - 9,27 = 26,10 net, below the yield: ahead from the first
// month. The sustainability loan (6.788,10 at 1,5 % over 120 months: 60,95 a
// month, 526,06 interest, 6.788,10 + 62,44 % x 526,06 = 7.116,57 net in all)
// and the personal credit (6.655 at 6,5 %: 75,57 a month, 9.067,94 in all:
// consumer credit, its interest 2.412,94 deducts nothing) cost more than the
// yield each month; after their terms the yield makes up the rest:
// 7.116,57 / 51,48 = 138,2 and 9.067,94 / 51,48 = 176,1, months 139 and 177.
TEST_F(Zonnecellen, TheOpeningValuesPayBackAsWorkedByHand)
{
    TFrmServiceZonnecellen v;
    ASSERT_DOUBLE_EQ(v.BelastingPercentage(), 0.3756);
    bereken(v);
    const QStringList &p = v.LaatstePagina();
    EXPECT_EQ(p.at(6), QStringLiteral("<tr><td>Bij betaling uit eigen vermogen wordt het terugverdienpunt bereikt na "
                                      "</td><td>10 jaar en 10 maanden</td></tr>"));
    EXPECT_EQ(p.at(4), QStringLiteral("<tr><td>Bij financiering d.m.v. hypothecaire lening is de besparing vanaf de "
                                      "eerste maand groter dan de kosten en aflossing van de financiering</td><td>per "
                                      "direct voordeel</td></tr>"));
    EXPECT_EQ(p.at(3), QStringLiteral("<tr><td>Bij financiering d.m.v. Duurzaamheidslening wordt het terugverdienpunt "
                                      "bereikt na </td><td>11 jaar en 7 maanden</td></tr>"));
    EXPECT_EQ(p.at(5), QStringLiteral("<tr><td>Bij financiering d.m.v. persoonlijk krediet wordt het terugverdienpunt "
                                      "bereikt na </td><td>14 jaar en 9 maanden</td></tr>"));
    const ZonnePaneelReeksenT r = TZonnePaneel(v.Invoer().voorBerekening()).Bereken();
    EXPECT_EQ(breakEvenMaand(r.eigenGeld), 130);
    EXPECT_EQ(breakEvenMaand(r.hypotheek), 1);
    EXPECT_EQ(breakEvenMaand(r.duurzaamheidslening), 139);
    EXPECT_EQ(breakEvenMaand(r.krediet), 177);
    // Whatever rate is chosen, the personal credit costs its full interest.
    v.cmbbxBelastingschijf->setCurrentIndex(2);
    const ZonnePaneelReeksenT laag = TZonnePaneel(v.Invoer().voorBerekening()).Bereken();
    EXPECT_EQ(breakEvenMaand(laag.krediet), 177);
    EXPECT_NEAR(laag.krediet.back().cumulatieveKosten, 9067.94, 0.005);
}

TEST_F(Zonnecellen, TheWindowsSpeakDutchAndTheCaptionsBreakOnlyWhereTheySay)
{
    TFrmServiceZonnecellen v;
    for (int i = 0; i < v.cmbbxBelastingschijf->count(); ++i)
        EXPECT_FALSE(v.cmbbxBelastingschijf->itemText(i).contains(u'.')) << v.cmbbxBelastingschijf->itemText(i).toStdString();
    bool metKomma = false;
    for (int i = 0; i < v.cmbbxBelastingschijf->count(); ++i)
        metKomma = metKomma || v.cmbbxBelastingschijf->itemText(i).contains(u',');
    EXPECT_TRUE(metKomma) << "a rate of 35,75 % or 37,56 %";
    const ResultaatT r = bereken(v);
    EXPECT_EQ(r.sluiten, QStringLiteral("Sluiten"));
    const QString pagina = v.LaatstePagina().join('\n');
    EXPECT_TRUE(pagina.contains(
        QStringLiteral("width=\"90\" nowrap style=\"white-space: nowrap\"><b>Kosten<br>Hypothecair</b>")));
}

TEST_F(Zonnecellen, WithoutPriceIncreaseNoPriceColumnAndNoIncreaseRow)
{
    TFrmServiceZonnecellen v;
    bereken(v);
    QString pagina = v.LaatstePagina().join('\n');
    EXPECT_FALSE(pagina.contains(QStringLiteral("Prijs per kWh")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("Jaarlijkse stijging elect.prijs")));
    v.edtStijgingElec->setValue(2);
    bereken(v);
    pagina = v.LaatstePagina().join('\n');
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>Prijs per kWh</b>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<tr><td>Jaarlijkse stijging elect.prijs</td><td>2,00 %</td></tr>")));
}

TEST_F(Zonnecellen, ASustainabilityLoanTermOfZeroHasNoBreakEvenButTheYieldStays)
{
    TFrmServiceZonnecellen v;
    v.edtLooptijd->setValue(0);
    const ResultaatT r = bereken(v);
    const QStringList &p = v.LaatstePagina();
    EXPECT_EQ(p.at(3), QStringLiteral("<tr><td>Bij financiering d.m.v. Duurzaamheidslening is er</td><td>geen "
                                      "terugverdienpunt</td></tr>"));
    // The mortgage and credit follow the sustainability loan: unfilled too.
    EXPECT_TRUE(p.at(4).contains(QStringLiteral("geen terugverdienpunt")));
    EXPECT_TRUE(p.at(6).contains(QStringLiteral("wordt het terugverdienpunt bereikt na")));
    // Year 1: the yield of 2.808 kWh at 0,22 is there; the unfilled cost cells are empty.
    const int jaar1 = int(p.indexOf(QStringLiteral("<TD  align=\"center\" bgcolor=\"#9CC0E2\"><b>1</b></td>")));
    ASSERT_GE(jaar1, 0);
    EXPECT_EQ(p.at(jaar1 + 1), QStringLiteral("<TD align=\"right\">2.808</td>"));
    EXPECT_EQ(p.at(jaar1 + 2), QStringLiteral("<TD align=\"right\">€ 618</td>"));
    EXPECT_EQ(p.at(jaar1 + 3), QStringLiteral("<TD align=\"right\"></td>"));
    EXPECT_FALSE(r.reeksen.isEmpty());
}

// Panels on a home carry 0 % VAT: there is no refund, so no series jumps in
// month 13 and the yield grows by the same amount every year at a flat price
// (it jumped by the old refund of € 835 in year 2).
TEST(ZonnecellenBTW, NoSeriesCountsAVATRefund)
{
    ZonnecellenInvoerT in;
    in.aantalPanelen = 12;
    in.prijsElectriciteit = 0.22;
    in.belasting = 0.3756;
    in.duurzaam = {0.015, 120, 0};
    in.hypotheek = {0.04, 360, 750};
    in.krediet = {0.065, 120, 500};
    EXPECT_FALSE(in.voorBerekening().btwTeruggave);
    const ZonnePaneelReeksenT r = TZonnePaneel(in.voorBerekening()).Bereken();
    for (const BesparingReeksT *reeks : {&r.duurzaamheidslening, &r.hypotheek, &r.krediet, &r.eigenGeld}) {
        const TBesparingSingleData &m13 = reeks->at(12);
        EXPECT_NEAR(m13.opbrengst, m13.kWh * m13.elecPrijs, 1e-9);
        const double jaar1 = reeks->at(11).cumulatieveOpbrengst;
        EXPECT_NEAR(reeks->at(23).cumulatieveOpbrengst, 2 * jaar1, 1e-6);
        EXPECT_NEAR(reeks->at(35).cumulatieveOpbrengst, 3 * jaar1, 1e-6);
    }
}

TEST_F(Zonnecellen, TheWindowAndThePageSayWhyThereIsNoVATRefund)
{
    TFrmServiceZonnecellen v;
    EXPECT_EQ(v.lblBTW->text(), QStringLiteral("geen: 0 % btw op zonnepanelen bij woningen sinds 1 januari 2023"));
    bereken(v);
    const QStringList &p = v.LaatstePagina();
    EXPECT_TRUE(p.contains(QStringLiteral("<tr><td>Teruggave BTW (indien aanwezig)</td><td>geen: 0 % btw op "
                                          "zonnepanelen bij woningen sinds 1 januari 2023</td></tr>")));
    // Year 2's yield is twice year 1's: € 1.236 after € 618.
    const int jaar2 = int(p.indexOf(QStringLiteral("<TD  align=\"center\" bgcolor=\"#9CC0E2\"><b>2</b></td>")));
    ASSERT_GE(jaar2, 0);
    EXPECT_EQ(p.at(jaar2 + 2), QStringLiteral("<TD align=\"right\">€ 1.236</td>"));
}

TEST_F(Zonnecellen, TheResultsWindowShowsTheTableFirstAndFiveChartLines)
{
    TFrmServiceZonnecellen v;
    const ResultaatT r = bereken(v);
    EXPECT_EQ(r.tabs, (QStringList{"Tabel", "Grafiek"}));
    EXPECT_TRUE(r.tekst.contains(QStringLiteral("Besparingsoverzicht")));
    EXPECT_EQ(r.reeksen, (QStringList{"Opbrengst", "Kosten Duurz.lening", "Kosten eigen vermogen", "Kosten Krediet",
                                      "Kosten Hyp. lening"}));
    EXPECT_EQ(r.punten, (QList<int>{30, 30, 30, 30, 30}));
    ASSERT_EQ(v.LaatsteReeksen().size(), 5u);
    // Own money costs the price at once: its first-year costs are the price.
    EXPECT_NEAR(v.LaatsteReeksen()[2].waarden.front(), 6655, 0.01);
}

TEST(ZonnecellenAdressen, OnlyWebAddressesAreTaken)
{
    QTemporaryDir map;
    const QString ini = map.filePath(QStringLiteral("HypInstellingen.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Zonnepanelen]\nLeverancier=https://zon.example.nl/\nTeruggaveBTW=file:///etc/passwd\n"
            "AantalPanelen=javascript:alert(1)\nRenteDuurzaamheidslening=http://lener.example.nl/rente\n");
    f.close();
    const ZonnecellenAdressenT a = ZonnecellenAdressenT::uitInstellingen(ini);
    EXPECT_EQ(a.leverancier, QUrl(QStringLiteral("https://zon.example.nl/")));
    EXPECT_TRUE(a.teruggaveBTW.isEmpty());
    EXPECT_TRUE(a.aantalPanelen.isEmpty());
    EXPECT_EQ(a.duurzaamRente, QUrl(QStringLiteral("http://lener.example.nl/rente")));
    TFrmServiceZonnecellen v(a);
    EXPECT_FALSE(v.btnLeverancier->isHidden());
    EXPECT_EQ(v.btnLeverancier->text(), QStringLiteral("zon.example.nl"));
    EXPECT_TRUE(v.Button1->isHidden());
    EXPECT_FALSE(v.Button4->isHidden());
}

} // namespace

// The chart's years are marked under its x-axis (they were drawn blank) and
// its amounts carry Dutch thousands points.
TEST_F(Zonnecellen, TheChartMarksItsYearsAndWritesDutchAmounts)
{
    TFrmServiceZonnecellen v;
    const ResultaatT r = bereken(v);
    EXPECT_TRUE(r.grafiekTeksten.contains(QStringLiteral("Jaren")));
    for (const char *jaar : {"5", "10", "15", "20", "25", "30"})
        EXPECT_TRUE(r.grafiekTeksten.contains(QString::fromLatin1(jaar))) << jaar << " in "
                                                                          << r.grafiekTeksten.join(u'|').toStdString();
    EXPECT_EQ(chart_test::EngelseGetallen(r.grafiekTeksten), QStringList());
    EXPECT_TRUE(r.grafiekTeksten.contains(QStringLiteral("10.000"))) << r.grafiekTeksten.join(u'|').toStdString();
}

// The years' yields in the overview are counts with thousands points, and
// so is the type of panel's yearly yield.
TEST_F(Zonnecellen, TheOverviewWritesKilowattHoursWithThousandsPoints)
{
    TFrmServiceZonnecellen v;
    bereken(v);
    const QString pagina = v.LaatstePagina().join(u'\n');
    static const QRegularExpression ongegroepeerd(QStringLiteral("<TD align=\"right\">\\d{4,}</td>"));
    EXPECT_FALSE(pagina.contains(ongegroepeerd)) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("<TD align=\"right\">2.808</td>")));
}
