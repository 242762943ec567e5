// The year windows of the scenario results: the year choice and caption,
// the capital chart's bounds, the tabs Toon opens on, the slider, the
// charts, the column widths and the print of a table and of a chart.

#include "pages/results/yearoverview/ResultaatJaarOverzicht.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/Utility.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/results/yearoverview/JaarAfdruk.h"
#include "pages/results/yearoverview/ResultaatJaarForms.h"
#include "ui/controls/FormHint.h"
#include "ui/controls/StringGridControlAdapter.h"

#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <map>
#include <string>

#include <QFontMetrics>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CalculationResultsT> jaarRun(int aStartJaar, int aJaren)
{
    auto run = std::make_unique<CalculationResultsT>();
    run->setStartYear(aStartJaar);
    for (int i = 0; i < aJaren; ++i)
        run->append(std::make_unique<CalculationYearResultsT>(aStartJaar + i));
    return run;
}

class JaarOverzichtTest : public ::testing::Test
{
protected:
    JaarOverzichtTest()
    {
        for (int i = 0; i < 12; ++i) {
            run->getYears(i).addResultItem(0, QStringLiteral("Woning"), 100, 400000);
            run->getYears(i).addResultItem(1, QStringLiteral("Hypotheek"), 100, 300000 - 10000 * i);
            run->getYears(i).addResultItem(2, QStringLiteral("Salaris"), 100, 50000 + 1000 * i);
            run->getYears(i).addResultItem(3, QStringLiteral("Rente"), 100, 9000);
        }
        auto &algemeen = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.ClientGegevens.Achternaam.setValue(QStringLiteral("Vries"));
        algemeen.ClientGegevens.Voornaam.setValue(QStringLiteral("Jan"));
        algemeen.Omschrijving.setValue(QStringLiteral("Aankoop Dorpsstraat"));
        dossier.WijzigingsDatum.setValue(MakeDate(3, 11, 2026));
    }

    ScopedClockOverrideT klok{MakeDate(16, 12, 2026)};
    std::unique_ptr<CalculationResultsT> run = jaarRun(2026, 12);
    NewDossierDataT dossier;
};

} // namespace

TEST_F(JaarOverzichtTest, TheYearIsClampedAndTheCaptionGivesTheAgesOfThatYear)
{
    const QString titel = HYPApplicationT::getTitle();
    const struct
    {
        int index;
        bool partner;
        int gekozen;
        QString staart;
    } gevallen[] = {
        {-1, false, 0, QStringLiteral(" - Jaaroverzicht (leeftijd cliënt: 45)")},
        {3, false, 3, QStringLiteral(" - Jaaroverzicht (leeftijd cliënt: 48)")},
        {12, true, 11, QStringLiteral(" - Jaaroverzicht (leeftijd cliënt: 56; leeftijd partner: 54)")},
        {-5, true, 0, QStringLiteral(" - Jaaroverzicht (leeftijd cliënt: 45; leeftijd partner: 43)")},
    };
    for (const auto &g : gevallen) {
        ResultaatJaaroverzichtControllerT overzicht(&dossier);
        overzicht.Bereid(*run, 45, g.index, 0, g.partner, 43);
        EXPECT_EQ(overzicht.JaarIndex(), g.gekozen) << g.index;
        EXPECT_EQ(overzicht.Form().windowTitle(), titel + g.staart) << g.index;
    }
}

TEST_F(JaarOverzichtTest, TheCapitalBoundsAreOneAndAHalfTimesAndANegativeMinimumRaisesTheMaximum)
{
    auto eigen = jaarRun(2026, 3);
    eigen->getYears(0).addResultItem(0, QStringLiteral("Woning"), 100, 400000);
    eigen->getYears(0).addResultItem(1, QStringLiteral("Hypotheek"), 100, 350000);
    eigen->getYears(1).addResultItem(0, QStringLiteral("Woning"), 100, 350000);
    eigen->getYears(1).addResultItem(1, QStringLiteral("Hypotheek"), 100, 400000);
    eigen->getYears(2).addResultItem(0, QStringLiteral("Woning"), 100, 380000);
    ResultaatJaaroverzichtControllerT overzicht(&dossier);
    overzicht.Bereid(*eigen, 45, 0, 0, false, 0);
    EXPECT_DOUBLE_EQ(overzicht.VermogenMin, -75000.0);
    EXPECT_DOUBLE_EQ(overzicht.VermogenMax, 675000.0);

    // Without a negative equity the maximum stays 1.5 times the assets.
    auto positief = jaarRun(2026, 1);
    positief->getYears(0).addResultItem(0, QStringLiteral("Spaarrekening"), 100, 20000);
    const auto [max, min] = ResultaatJaaroverzichtControllerT::VermogenGrenzen(*positief);
    EXPECT_DOUBLE_EQ(max, 30000.0);
    EXPECT_DOUBLE_EQ(min, 30000.0);
}

TEST_F(JaarOverzichtTest, ToonOpensOnTheTabAndShowsTheYearsFromTheChosenOne)
{
    const struct
    {
        int tab;
        const char *actief;
        const char *eersteRij;
    } gevallen[] = {{0, "tbshtVermogen", "Bezit"}, {1, "tbshtInkomstenUitgaven", "Inkomsten"}};
    for (const auto &g : gevallen) {
        ResultaatJaaroverzichtControllerT overzicht(&dossier);
        overzicht.Bereid(*run, 45, 2, g.tab, false, 0);
        TResultaatJaarOverzichtForm &f = overzicht.Form();
        EXPECT_EQ(f.pgctrl->currentWidget()->objectName(), QString::fromLatin1(g.actief));
        StringGridControlAdapterT &grid =
            g.tab == 0 ? overzicht.getVermogenGrid() : overzicht.getInkomstenUitgavenGrid();
        ASSERT_NE(grid.Data(), nullptr) << g.actief;
        EXPECT_EQ(grid.Data()->ValueColumns(), 9);
        EXPECT_EQ(grid.Grid()->columnCount(), ResultaatJaaroverzichtControllerT::Kolommen);
        EXPECT_EQ(grid.Grid()->item(0, 2)->text(), QStringLiteral("2028"));
        EXPECT_EQ(grid.Grid()->item(0, 9)->text(), QStringLiteral("2035")) << "eight of the nine years show";
        EXPECT_EQ(grid.Data()->getRows(0).Text(), QString::fromLatin1(g.eersteRij));
        EXPECT_EQ(f.jaarEdit->text(), QStringLiteral("2028"));
        EXPECT_EQ(f.cxTrackBar1->minimum(), 2026);
        EXPECT_EQ(f.cxTrackBar1->maximum(), 2061);
        EXPECT_EQ(f.cxTrackBar1->value(), 2028);
    }
    // Near the end only the years the run has.
    ResultaatJaaroverzichtControllerT eind(&dossier);
    eind.Bereid(*run, 45, 9, 1, false, 0);
    EXPECT_EQ(eind.getInkomstenUitgavenGrid().Data()->ValueColumns(), 3);
}

TEST_F(JaarOverzichtTest, ARunThatStartedBeforeThisYearShowsTheYearBefore)
{
    auto vorig = jaarRun(2025, 5);
    ResultaatJaaroverzichtControllerT overzicht(&dossier);
    overzicht.Bereid(*vorig, 45, 2, 0, false, 0);
    EXPECT_EQ(overzicht.Form().jaarEdit->text(), QStringLiteral("2026"));
}

TEST_F(JaarOverzichtTest, MovingTheSliderChoosesTheYearAndTheTabDecidesWhatIsFilled)
{
    ResultaatJaaroverzichtControllerT overzicht(&dossier);
    overzicht.Bereid(*run, 45, 0, 0, true, 43);
    TResultaatJaarOverzichtForm &f = overzicht.Form();
    f.cxTrackBar1->setValue(2031);
    EXPECT_EQ(overzicht.JaarIndex(), 5);
    EXPECT_EQ(f.jaarEdit->text(), QStringLiteral("2031"));
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("(leeftijd cliënt: 50; leeftijd partner: 48)")));
    EXPECT_EQ(overzicht.getVermogenGrid().Grid()->item(0, 2)->text(), QStringLiteral("2031"));

    f.pgctrl->setCurrentWidget(f.tbshtBelasting);
    ASSERT_NE(overzicht.getBelastingGrid().Data(), nullptr);
    EXPECT_EQ(overzicht.getBelastingGrid().Data()->getRows(0).Text(), QStringLiteral("Cliënt"));
    EXPECT_EQ(overzicht.getBelastingGrid().Data()->getRows(1).Text(), QStringLiteral("Partner"));
}

// The tax tab of fiscal partners says why their box-III exemption and debt
// threshold differ in a year whose split between them differs; a single
// client's tab has nothing to explain.
TEST_F(JaarOverzichtTest, TheTaxTabOfPartnersSaysWhyTheBoxThreeExemptionFollowsTheirSplit)
{
    for (const bool partner : {true, false}) {
        SCOPED_TRACE(partner);
        ResultaatJaaroverzichtControllerT overzicht(&dossier);
        overzicht.Bereid(*run, 45, 0, 0, partner, partner ? 43 : 0);
        TResultaatJaarOverzichtForm &f = overzicht.Form();
        f.show();
        f.pgctrl->setCurrentWidget(f.tbshtBelasting);
        QApplication::processEvents();
        ASSERT_NE(f.lblBox3Verdeling, nullptr);
        EXPECT_EQ(f.lblBox3Verdeling->isVisible(), partner);
        EXPECT_TRUE(f.lblBox3Verdeling->text().contains(QStringLiteral("algemene vrijstelling en de drempel schuld")));
        EXPECT_TRUE(f.lblBox3Verdeling->wordWrap());
        // With TARVO_PAGES_SCREENSHOT set, the partners' tab leaves a picture.
        if (const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); partner && !file.isEmpty()) {
            EXPECT_TRUE(f.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-jr-belasting.png"))));
        }
        f.close();
    }
}

TEST_F(JaarOverzichtTest, ThePieTabsDrawTheirCategoryAndAnEmptyOneSaysSo)
{
    auto zonderSchuld = jaarRun(2026, 2);
    zonderSchuld->getYears(0).addResultItem(0, QStringLiteral("Woning"), 100, 400000);
    zonderSchuld->getYears(0).addResultItem(0, QStringLiteral("Spaarrekening"), 100, 25000);
    ResultaatJaaroverzichtControllerT overzicht(&dossier);
    overzicht.Bereid(*zonderSchuld, 45, 0, 0, false, 0);
    TResultaatJaarOverzichtForm &f = overzicht.Form();
    f.show();
    f.pgctrl->setCurrentWidget(f.tbshtBezitgrafiek);
    ASSERT_NE(f.chrtBezit->chart(), nullptr);
    ASSERT_EQ(f.chrtBezit->chart()->series().size(), 1);
    EXPECT_TRUE(f.chrtBezit->isVisible());
    f.pgctrl->setCurrentWidget(f.tbshtSchuldGrafiek);
    EXPECT_FALSE(f.chrtSchuld->isVisible());
    EXPECT_EQ(overzicht.Form().grafiekOp(f.tbshtSchuldGrafiek), f.chrtSchuld);
    EXPECT_EQ(overzicht.Form().grafiekOp(f.tbshtBelasting), nullptr);
    f.hide();
}

TEST_F(JaarOverzichtTest, ColumnWidthsFollowTheGridWidth)
{
    ResultaatJaaroverzichtControllerT overzicht(&dossier);
    overzicht.Bereid(*run, 45, 0, 0, false, 0);
    TResultaatJaarOverzichtForm &f = overzicht.Form();
    f.show();
    for (int breedte : {600, 1000, 1400}) {
        f.resize(breedte, 500);
        QApplication::processEvents();
        overzicht.ZetKolomBreedtes();
        const int grid = f.grdVermogenOverzicht->width();
        const int label = grid > 826 ? std::min(300, grid - 626) : 200;
        for (QTableWidget *t : {f.grdVermogenOverzicht, f.grdInkomstenUitgavenOverzicht, f.grdBelastingOverzicht}) {
            // The rule's 10 pixels, widened so the bold " +" / " -" shows whole.
            int marke = 10;
            for (int r = 0; r < t->rowCount(); ++r)
                if (const QTableWidgetItem *item = t->item(r, 0); item && !item->text().isEmpty()) {
                    const int tekst = QFontMetrics(item->font()).horizontalAdvance(item->text());
                    EXPECT_LT(tekst, t->columnWidth(0)) << item->text().toStdString();
                    marke = std::max(marke, tekst + 10);
                }
            EXPECT_EQ(t->columnWidth(0), marke) << breedte;
            // The rule's width, widened where a label needs more: no label is cut.
            int nodig = label;
            for (int r = 0; r < t->rowCount(); ++r)
                if (const QTableWidgetItem *item = t->item(r, 1)) {
                    const int tekst = QFontMetrics(item->font()).horizontalAdvance(item->text());
                    EXPECT_LT(tekst, t->columnWidth(1)) << item->text().toStdString();
                    nodig = std::max(nodig, tekst + 12);
                }
            EXPECT_EQ(t->columnWidth(1), nodig) << breedte;
            EXPECT_EQ(t->columnWidth(5), 75) << breedte;
        }
    }
    f.hide();
}

TEST_F(JaarOverzichtTest, TheComparisonHasAColumnPerRunPlusTwoAndFillsEveryGridForTheReport)
{
    auto tweede = jaarRun(2026, 12);
    tweede->getYears(3).addResultItem(2, QStringLiteral("Huurinkomsten"), 100, 6000);
    CalculationResultsInfoT huidig(run->Copy(), {}, {}, QStringLiteral("Huidige situatie"));
    CalculationResultsInfoT nieuw(std::move(tweede), {}, {}, QStringLiteral("Nieuwe situatie"));
    ResultaatJaarvergelijkControllerT vergelijking(&dossier);
    vergelijking.Bereid({&huidig, &nieuw}, 45, 48, 3, false, 0);
    EXPECT_EQ(vergelijking.JaarIndex(), 3);
    EXPECT_EQ(vergelijking.Form().pgctrl->currentWidget(), vergelijking.Form().tbshtInkomstenUitgaven);
    EXPECT_EQ(vergelijking.Form().jaarEdit->text(), QStringLiteral("2029"));
    vergelijking.VulAlleGrids();
    for (StringGridControlAdapterT *grid :
         {&vergelijking.getVermogenGrid(), &vergelijking.getInkomstenUitgavenGrid(), &vergelijking.getBelastingGrid()}) {
        EXPECT_EQ(grid->Grid()->columnCount(), 4);
        ASSERT_NE(grid->Data(), nullptr);
        EXPECT_EQ(grid->Data()->ValueColumns(), 2);
        EXPECT_EQ(grid->Grid()->item(0, 3)->text(), QStringLiteral("Nieuwe situatie"));
    }
    GridRowT *huur = vergelijking.getInkomstenUitgavenGrid().Data()->getRows(0).FindChild(QStringLiteral("Huurinkomsten"));
    ASSERT_NE(huur, nullptr);
    EXPECT_EQ(huur->getCells(3).text, QStringLiteral("€ 6.000"));
    EXPECT_TRUE(huur->CellCount() <= 2 || huur->getCells(2).text.isEmpty());

    // Any other tab opens on the capital; the year is clamped to the first run.
    ResultaatJaarvergelijkControllerT anders(&dossier);
    anders.Bereid({&huidig, &nieuw}, 45, 80, 7, true, 40);
    EXPECT_EQ(anders.Form().pgctrl->currentWidget(), anders.Form().tbshtVermogen);
    EXPECT_EQ(anders.JaarIndex(), 11);
}

namespace {

QByteArray jaarPdf(const QString &aPad)
{
    QFile pdf(aPad);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

// The glyph codes of a font and their characters, from its ToUnicode map.
std::map<unsigned, QString> jaarPdfTekens(QPDFObjectHandle aFont)
{
    std::map<unsigned, QString> tekens;
    QPDFObjectHandle kaart = aFont.getKey("/ToUnicode");
    if (!kaart.isStream())
        return tekens;
    const auto data = kaart.getStreamData(qpdf_dl_generalized);
    const QString tekst = QString::fromLatin1(reinterpret_cast<const char *>(data->getBuffer()), int(data->getSize()));
    const auto hex = [](const QString &aHex) { return aHex.mid(1, aHex.size() - 2).toUInt(nullptr, 16); };
    const auto teken = [](const QString &aHex) {
        QString uit;
        const QString h = aHex.mid(1, aHex.size() - 2);
        for (int i = 0; i + 4 <= h.size(); i += 4)
            uit += QChar(char16_t(h.mid(i, 4).toUInt(nullptr, 16)));
        return uit;
    };
    bool inChar = false, inRange = false;
    for (const QString &regel : tekst.split(QLatin1Char('\n'))) {
        const QString r = regel.trimmed();
        if (r.endsWith(QStringLiteral("beginbfchar"))) { inChar = true; continue; }
        if (r.endsWith(QStringLiteral("beginbfrange"))) { inRange = true; continue; }
        if (r == QStringLiteral("endbfchar")) { inChar = false; continue; }
        if (r == QStringLiteral("endbfrange")) { inRange = false; continue; }
        const QStringList delen = r.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (inChar && delen.size() >= 2) {
            tekens[hex(delen[0])] = teken(delen[1]);
        } else if (inRange && delen.size() >= 3 && delen[2].startsWith(QLatin1Char('['))) {
            // A range given as a list: one character per code.
            unsigned c = hex(delen[0]);
            for (int i = 2; i < delen.size(); ++i) {
                QString deel = delen[i];
                deel.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
                if (deel.startsWith(QLatin1Char('<')))
                    tekens[c++] = teken(deel);
            }
        } else if (inRange && delen.size() >= 3 && delen[2].startsWith(QLatin1Char('<'))) {
            const QString eerste = teken(delen[2]);
            for (unsigned c = hex(delen[0]), n = 0; c <= hex(delen[1]) && !eerste.isEmpty(); ++c, ++n)
                tekens[c] = QString(QChar(char16_t(eerste.at(0).unicode() + n)));
        }
    }
    return tekens;
}

// The texts on the pages of a PDF written by Qt: every shown string decoded
// through its font's map, one line per text object.
QStringList jaarPdfTeksten(const QString &aPad)
{
    QPDF pdf;
    pdf.processFile(aPad.toLocal8Bit().constData());
    QStringList regels;
    for (QPDFPageObjectHelper &pagina : QPDFPageDocumentHelper(pdf).getAllPages()) {
        std::map<std::string, std::map<unsigned, QString>> fonts;
        QPDFObjectHandle bronnen = pagina.getAttribute("/Resources", false);
        if (bronnen.isDictionary() && bronnen.getKey("/Font").isDictionary())
            for (auto &[naam, font] : bronnen.getKey("/Font").ditems())
                fonts[naam] = jaarPdfTekens(font);
        Pl_Buffer buffer("inhoud");
        pagina.pipeContents(&buffer);
        std::unique_ptr<Buffer> inhoud(buffer.getBuffer());
        const QString stroom =
            QString::fromLatin1(reinterpret_cast<const char *>(inhoud->getBuffer()), int(inhoud->getSize()));
        const std::map<unsigned, QString> *font = nullptr;
        QString regel;
        QString vorige;
        QString daarvoor;
        for (const QString &woord : stroom.split(QRegularExpression(QStringLiteral("[\\s\\[\\]]+")),
                                                 Qt::SkipEmptyParts)) {
            // "/F7 167 Tf": the font and its size.
            if (woord == QStringLiteral("Tf") && fonts.count(daarvoor.toStdString()))
                font = &fonts[daarvoor.toStdString()];
            if (woord == QStringLiteral("ET") && !regel.isEmpty()) {
                regels << regel;
                regel.clear();
            }
            if (font && woord.startsWith(QLatin1Char('<')) && woord.endsWith(QLatin1Char('>'))) {
                const QString h = woord.mid(1, woord.size() - 2);
                for (int i = 0; i + 4 <= h.size(); i += 4) {
                    const auto gevonden = font->find(h.mid(i, 4).toUInt(nullptr, 16));
                    // The writer maps the blank's glyph to a tab.
                    if (gevonden != font->end())
                        regel += QString(gevonden->second).replace(QLatin1Char('\t'), QLatin1Char(' '));
                }
            }
            daarvoor = vorige;
            vorige = woord;
        }
    }
    return regels;
}

} // namespace

TEST_F(JaarOverzichtTest, PrintingAChartTabPrintsTheChartOnALandscapePage)
{
    QTemporaryDir map;
    ResultaatJaaroverzichtControllerT overzicht(&dossier);
    overzicht.Bereid(*run, 45, 1, 0, false, 0);
    TResultaatJaarOverzichtForm &f = overzicht.Form();
    f.show();
    f.pgctrl->setCurrentWidget(f.tbshtInkomstengrafiek);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.filePath(QStringLiteral("grafiek.pdf")));
    printer.setPageOrientation(QPageLayout::Portrait);
    EXPECT_EQ(overzicht.Afdrukken(printer), 1);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait) << "restored after printing";
    const QByteArray pdf = jaarPdf(map.filePath(QStringLiteral("grafiek.pdf")));
    EXPECT_TRUE(pdf.contains("/Subtype /Image")) << "the chart is an image on the page";
    f.hide();
}

TEST_F(JaarOverzichtTest, TheComparisonPrintsTheHeaderAndOneValueColumnPerRun)
{
    auto tweede = jaarRun(2026, 12);
    tweede->getYears(2).addResultItem(2, QStringLiteral("Salaris"), 100, 61000);
    CalculationResultsInfoT huidig(run->Copy(), {}, {}, QStringLiteral("Huidige situatie"));
    CalculationResultsInfoT nieuw(std::move(tweede), {}, {}, QStringLiteral("Nieuwe situatie"));
    ResultaatJaarvergelijkControllerT vergelijking(&dossier);
    vergelijking.Bereid({&huidig, &nieuw}, 45, 47, 3, false, 0);

    TResultaatJaarVergelijkenForm &f = vergelijking.Form();
    // The header comes from the window and the dossier.
    const JaarAfdrukKopT kop = vergelijking.AfdrukKop();
    EXPECT_EQ(kop.titel, f.windowTitle());
    EXPECT_EQ(kop.client, QStringLiteral("Vries, Jan"));
    EXPECT_EQ(kop.analyse, QStringLiteral("Aankoop Dorpsstraat"));
    EXPECT_EQ(kop.wijzigingsdatum, QStringLiteral("03-11-2026"));
    EXPECT_EQ(kop.tabblad, QStringLiteral("Inkomsten/uitgavenoverzicht"));
    EXPECT_EQ(kop.jaar, QStringLiteral("2028"));
    QTemporaryDir map;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(map.filePath(QStringLiteral("venster.pdf")));
        EXPECT_EQ(vergelijking.Afdrukken(printer), 1);
    }
    // The PDF's text read back: the header and one value per run.
    const QStringList teksten = jaarPdfTeksten(map.filePath(QStringLiteral("venster.pdf")));
    for (const QString &verwacht : {QStringLiteral("Vries, Jan"), QStringLiteral("Aankoop Dorpsstraat"),
                                    QStringLiteral("Inkomsten/uitgavenoverzicht (jaar: 2028)"),
                                    QStringLiteral("€ 52.000"), QStringLiteral("€ 61.000")})
        EXPECT_TRUE(teksten.contains(verwacht)) << verwacht.toStdString() << " in " << teksten.join('|').toStdString();

    // The layout of that print, read back line by line.
    JaarAfdrukT afdruk(kop);
    afdruk.zetTabel(*f.grdInkomstenUitgavenOverzicht, 2);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.filePath(QStringLiteral("vergelijking.pdf")));
    printer.setPageOrientation(QPageLayout::Landscape);
    ASSERT_EQ(afdruk.druk(printer), 1);
    const std::vector<JaarAfdrukRegelT> &regels = afdruk.Regels();
    ASSERT_GE(regels.size(), 8u);
    EXPECT_EQ(regels[0].tekst, f.windowTitle());
    EXPECT_TRUE(regels[0].vet);
    const int kolom = printer.width() / 15;
    const auto regelMet = [&regels](const QString &aTekst) -> const JaarAfdrukRegelT * {
        for (const JaarAfdrukRegelT &r : regels)
            if (r.tekst == aTekst)
                return &r;
        return nullptr;
    };
    const JaarAfdrukRegelT *client = regelMet(QStringLiteral("Vries, Jan"));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->plek.x(), kolom + 3 * kolom) << "label values at three columns in";
    ASSERT_NE(regelMet(QStringLiteral("Inkomsten/uitgavenoverzicht (jaar: 2028)")), nullptr);

    // The salary row: its label (indented as in the grid), then one
    // right-aligned value per run.
    std::vector<const JaarAfdrukRegelT *> salaris;
    for (size_t i = 0; i < regels.size(); ++i)
        if (regels[i].tekst.trimmed() == QStringLiteral("Salaris"))
            for (size_t j = i + 1; j < regels.size() && regels[j].plek.y() == regels[i].plek.y(); ++j)
                salaris.push_back(&regels[j]);
    ASSERT_EQ(salaris.size(), 2u);
    EXPECT_EQ(salaris[0]->tekst, QStringLiteral("€ 52.000"));
    EXPECT_EQ(salaris[1]->tekst, QStringLiteral("€ 61.000"));
    EXPECT_TRUE(salaris[0]->rechts);
    EXPECT_EQ(salaris[1]->plek.x() - salaris[0]->plek.x(), kolom);
    EXPECT_FALSE(jaarPdf(map.filePath(QStringLiteral("vergelijking.pdf"))).contains("/Subtype /Image"));
}
