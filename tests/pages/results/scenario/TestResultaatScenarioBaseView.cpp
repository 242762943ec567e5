// The scenario result page's view and form: the adapters in their order with
// the page code, the state right after construction, the checklist
// questions, showing and hiding the grid and the waiver, red negative
// amounts, the form's tabs, hints, drag and wheel handling, and the page as
// the adviser sees it with the reference dossier's death scenario.

#include "pages/results/scenario/ResultaatScenarioBaseView.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "core/platform/PlatformPaths.h"
#include "model/PFAChecklisten.h"
#include "pages/results/scenario/ScenarioGridBron.h"
#include "pages/results/scenario/ScenarioGridColumnsHandler.h"
#include "pages/results/scenario/ScenarioGridControlAdapter.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"
#include "ui/controls/QuantumGridComponents.h"
#include "ui/controls/QuantumGridViews.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// An enumeration adapter is named by the control of its inner adapter.
QString rsbNaam(const ControlAdapterT *anAdapter)
{
    if (const auto *d = dynamic_cast<const EnumerationControlAdapterDecoratorT *>(anAdapter))
        return d->Inner().Name;
    return anAdapter->Name;
}

// The layouts go to a settings folder of the test's own.
class RsbViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        PlatformPathsT::setUserConfigFolder(fMap.filePath(QStringLiteral("config")));
    }
    void TearDown() override { PlatformPathsT::resetOverrides(); }

    int index(const ResultaatScenarioBaseViewPlaneT &aView, const QString &aNaam) const
    {
        for (int i = 0; i < aView.getControlCount(); ++i)
            if (rsbNaam(aView.getControls(i)) == aNaam)
                return i;
        return -1;
    }

    QTemporaryDir fMap;
};

TEST_F(RsbViewTest, RegistersTheAdaptersInTheirOrderStampedWithThePageCode)
{
    int profiel = -1;
    ResultaatScenarioBaseViewPlaneT view([&profiel](ResultaatScenarioBaseViewPlaneT &aView) {
        profiel = aView.getControlCount();
    });
    EXPECT_EQ(view.getPageCode(), QStringLiteral("RSB.1"));
    for (int i = 0; i < view.getControlCount(); ++i)
        EXPECT_EQ(view.getControls(i)->PageCode, QStringLiteral("RSB.1")) << i;

    // The grid first, then the groups in the page's order.
    const int grid = [&] {
        for (int i = 0; i < view.getControlCount(); ++i)
            if (view.getControls(i) == view.Grid)
                return i;
        return -1;
    }();
    ASSERT_GE(grid, 0);
    const QStringList volgorde = {
        "cmbxPersoon", "btnUpdate", "MiddenInput", "ChartSpace", "btnSamenvatting", "btnGrafisch", "btnGetallen",
        "btnVergelijk", "btnReset", "btnHelp", "rechtInput", "cbScenarioJaar", "cmbResterendeUitgave",
        "cmbScenarioKeuze", "edtGewenstInkomen", "cmbxNettoBruto", "cmbxLooptijd", "edtMutatieLoon",
        "cmbxGraphSelectie", "chkbxGaten", "chkbxSparenOntsparen", "cmbxPeriode1", "edtSOoms", "cbSOstartjaar",
        "cbSOeindjaar", "edtSOnbiMin", "cmbxPeriode2", "edtSOoms2", "cbSOstartjaar2", "cbSOeindjaar2",
        "edtSOnbiMin2", "cmbxPeriode3", "edtSOoms3", "cbSOstartjaar3", "cbSOeindjaar3", "edtSOnbiMin3", "cmbxAO",
        "chkBtnNietDuurzaam", "cmbxBRVC", "cmbxVerzekering", "cbAOEersteTweedeJaar", "pnlAO", "btnPrint",
        "cmbxInflatie", "edtPercentageMinderwerken", "cmbxWGAAO1", "cmbxWGAAO2", "cmbxWGAAO3", "cmbxWGARV1",
        "cmbxWGARV2", "cmbxWGARV3", "edtWGAbedrag1", "edtWGAbedrag2", "edtWGAbedrag3", "edtWGAbedrag4",
        "cmbxWGAduur1", "cmbxWGAduur2", "cmbxWGAduur3", "cmbxWGAduur4", "cbToonAO1", "cbToonAO2", "cbToonAO3",
        "cbToonAO4", "cmbxORV", "lblBesparingPerMaand", "lblBesparingTotaal", "lblTerugVerdientijdInMaanden",
        "pnlBep", "grpbxMotivatieAfstandAOV", "memoMotivatieAfstandAOV", "memoOnderbouwingAflossingsvrijdeel",
        "memoOnderbouwingCHFnorm", "grpAflossingsvrij", "grpCHF", "memoOnderbouwingRentevastperiode",
        "grpRentevastperiode", "memoOnderbouwingBreakEven", "grpBreakEven", "memoOnderbouwingLangLeven",
        "grpLangLeven"};
    int vorige = grid;
    for (const QString &naam : volgorde) {
        const int i = index(view, naam);
        EXPECT_GT(i, vorige) << naam.toStdString();
        vorige = std::max(vorige, i);
    }
    // The profile questions in their place: after the death cover, before the break-even.
    EXPECT_EQ(profiel, index(view, QStringLiteral("cmbxORV")) + 1);
    // The checklists, then the second title last.
    const int eersteVraag = index(view, QStringLiteral("cmbVraag1PFAChecklistArbeidsongeschiktheidsverzekering"));
    EXPECT_GT(eersteVraag, index(view, QStringLiteral("grpLangLeven")));
    EXPECT_EQ(index(view, QStringLiteral("cmbVraag13PFAChecklistOverlijdensrisicoverzekering")), eersteVraag + 6 + 3 + 12);
    EXPECT_EQ(index(view, QStringLiteral("pnlTweedeTitel")), view.getControlCount() - 2);
    EXPECT_EQ(index(view, QStringLiteral("lblTweedeTitel")), view.getControlCount() - 1);

    // The enumeration adapters offer their enumerations' values.
    EXPECT_GT(view.cmbxPersoon->GetAllowedValues().count(), 0);
    EXPECT_GT(view.cmbxVerzekering->GetAllowedValues().count(), 0);
    EXPECT_GT(view.cmbxORV->GetAllowedValues().count(), 0);
    EXPECT_GT(view.cmbxInflatie->GetAllowedValues().count(), 0);
}

TEST_F(RsbViewTest, ChecklistQuestionsHaveAnAdapterOnlyWithinTheirNumbers)
{
    ResultaatScenarioBaseViewPlaneT view;
    struct GevalT
    {
        const char *thema;
        std::function<JaNeeNVTControlAdapterT *(int)> vraag;
        int aantal;
    };
    const GevalT gevallen[] = {
        {"Arbeidsongeschiktheidsverzekering", [&](int n) { return view.GetChecklistAOAdapter(n); }, 6},
        {"Werkeloosheidsverzekering", [&](int n) { return view.GetChecklistWWAdapter(n); }, 3},
        {"Overlijdensrisicoverzekering", [&](int n) { return view.GetChecklistORVAdapter(n); }, 13},
    };
    for (const GevalT &g : gevallen) {
        EXPECT_EQ(g.vraag(0), nullptr) << g.thema;
        EXPECT_EQ(g.vraag(g.aantal + 1), nullptr) << g.thema;
        EXPECT_EQ(g.vraag(-1), nullptr) << g.thema;
        for (int n = 1; n <= g.aantal; ++n) {
            JaNeeNVTControlAdapterT *a = g.vraag(n);
            ASSERT_NE(a, nullptr) << g.thema << " " << n;
            EXPECT_EQ(rsbNaam(a), TfrmResultaatScenarioBase::ChecklistNaam(QLatin1String(g.thema), n));
            EXPECT_GT(a->GetAllowedValues().count(), 0);
        }
    }
    // The edge cases by name.
    EXPECT_EQ(view.GetChecklistAOAdapter(7), nullptr);
    EXPECT_EQ(view.GetChecklistWWAdapter(4), nullptr);
    EXPECT_EQ(view.GetChecklistORVAdapter(14), nullptr);
}

// The checklist tabs ask each question by its own words, those of the AFM
// checklist whose answers they share and which the document prints: never
// "Vraag <n>". The words wrap, so a long question stays readable beside
// its box.
TEST_F(RsbViewTest, EachChecklistTabAsksItsQuestionsInTheirOwnWords)
{
    ResultaatScenarioBaseViewPlaneT view;
    TfrmResultaatScenarioBase &f = view.getForm();
    const std::pair<const char *, int> tabs[] = {{"Arbeidsongeschiktheidsverzekering", pfaArbeidsongeschiktheid},
                                                 {"Werkeloosheidsverzekering", pfaWerkeloosheid},
                                                 {"Overlijdensrisicoverzekering", pfaOverlijdensrisico}};
    for (const auto &[thema, lijst] : tabs) {
        SCOPED_TRACE(thema);
        QStringList gedrukt;
        for (const PFAChecklistGroepT &groep : PFAChecklistTabel().at(size_t(lijst)).groepen)
            gedrukt << groep.vragen;
        ASSERT_EQ(gedrukt.size(), PFAChecklistTabel().at(size_t(lijst)).aantal);
        for (int n = 1; n <= gedrukt.size(); ++n) {
            const QString naam =
                QStringLiteral("lbl") + TfrmResultaatScenarioBase::ChecklistNaam(QLatin1String(thema), n);
            auto *label = qobject_cast<QLabel *>(f.Controls().find(naam));
            ASSERT_NE(label, nullptr) << naam.toStdString();
            EXPECT_EQ(label->text(), gedrukt.at(n - 1)) << n;
            EXPECT_FALSE(label->text().startsWith(QStringLiteral("Vraag "))) << n;
            EXPECT_TRUE(label->wordWrap()) << n;
        }
    }
    EXPECT_TRUE(qobject_cast<QLabel *>(f.Controls().find(
                    QStringLiteral("lblcmbVraag1PFAChecklistOverlijdensrisicoverzekering")))
                    ->text()
                    .startsWith(QStringLiteral("Is met de consument besproken wat een overlijden")));
}

TEST_F(RsbViewTest, RightAfterConstructionTheSecondTitleIsHiddenAndTheViewButtonsAreOn)
{
    ResultaatScenarioBaseViewPlaneT view;
    TfrmResultaatScenarioBase &f = view.getForm();
    f.resize(1280, 900);
    f.show();
    EXPECT_TRUE(f.pnlTweedeTitel->isHidden());
    EXPECT_FALSE(view.pnlTweedeTitel->GetVisible());
    EXPECT_TRUE(f.rechtInput->isVisible());
    EXPECT_TRUE(view.rechtInput->GetVisible());
    EXPECT_TRUE(f.btnSamenvatting->isEnabled());
    EXPECT_TRUE(f.btnGrafisch->isEnabled());
    EXPECT_TRUE(view.Grid->ShowNegativeAmounts);
    EXPECT_TRUE(f.cxScenarioGrid->Tabs()->isHidden());
    EXPECT_EQ(view.Grid->ColumnsHandler(), nullptr);

    // The grid and the waiver show and hide as one.
    view.SetGridVisible(false);
    EXPECT_TRUE(f.lcLayoutControl->isHidden());
    EXPECT_FALSE(view.Grid->GetVisible());
    view.SetGridVisible(true);
    EXPECT_FALSE(f.lcLayoutControl->isHidden());
    EXPECT_TRUE(view.Grid->GetVisible());
    auto *groep = f.Controls().get<QGroupBox>(QStringLiteral("grpbxMotivatieAfstandAOV"));
    auto *memo = f.Controls().get<QPlainTextEdit>(QStringLiteral("memoMotivatieAfstandAOV"));
    view.SetMotivatieAfstandAOVVisible(false);
    EXPECT_TRUE(groep->isHidden());
    EXPECT_TRUE(memo->isHidden());
    view.SetMotivatieAfstandAOVVisible(true);
    EXPECT_FALSE(groep->isHidden());
    EXPECT_FALSE(memo->isHidden());
}

// Two years of two amount columns; the minimum income is negative in the
// first year and zero in the second.
class RsbTestBronT : public ScenarioGridBronT
{
public:
    RsbTestBronT() : fCatalogus(false, false)
    {
        fCatalogus.setKind(ScenarioSoort::Overlijden);
        fCatalogus.setKolomSet(fSet);
    }
    ResultaatScenarioBaseEngineColumnHandlerT &kolommen() override { return fCatalogus; }
    const ResultaatKolomSetT &kolomSet() const override { return fSet; }
    QString soortNaam() const override
    {
        return ResultaatScenarioBaseEngineT::scenarioNaam(ScenarioSoort::Overlijden);
    }
    int rijen() const override { return 2; }
    QString celTekst(int aKolom, int aRij) const override
    {
        if (aKolom == ResultaatKolom::Jaar)
            return QString::number(2026 + aRij);
        if (aKolom == ResultaatKolom::Toetsinkomen)
            return aRij == 0 ? QStringLiteral("-250") : QStringLiteral("0");
        return QStringLiteral("1000");
    }

private:
    ResultaatKolomSetT fSet{ResultaatKolom::Jaar, ResultaatKolom::Toetsinkomen, ResultaatKolom::Hypotheek};
    ResultaatScenarioBaseEngineColumnHandlerT fCatalogus;
};

TEST_F(RsbViewTest, OnThisPageANegativeCellIsRedAndAZeroAmountShowsAsAnAmount)
{
    ResultaatScenarioBaseViewPlaneT view;
    RsbTestBronT bron;
    ScenarioGridColumnsHandlerT handler(bron, false, false, false);
    handler.fillGrid(SOL_SAMENVATTING, true);
    view.Grid->ToonTabel(handler);
    TfrmResultaatScenarioBase &f = view.getForm();
    f.resize(1280, 900);
    f.show();
    QApplication::processEvents();

    QTableView *tabel = view.Grid->Tabel();
    ASSERT_NE(tabel, nullptr);
    const int kolom = [&] {
        for (int i = 0; i < handler.kolomAantal(); ++i)
            if (handler.gridKolommen()[size_t(i)].nummer == ResultaatKolom::Toetsinkomen)
                return i;
        return -1;
    }();
    ASSERT_GE(kolom, 0);
    tabel->setColumnHidden(kolom, false);
    tabel->setColumnWidth(kolom, 90);
    QApplication::processEvents();
    const QModelIndex negatief = tabel->model()->index(0, kolom);
    EXPECT_TRUE(negatief.data().toString().startsWith(QLatin1Char('-'))) << negatief.data().toString().toStdString();
    const QString nul = tabel->model()->index(1, kolom).data().toString();
    EXPECT_NE(nul, QStringLiteral("-"));
    EXPECT_TRUE(nul.contains(QLatin1Char('0'))) << nul.toStdString();

    const QImage beeld = tabel->viewport()->grab(tabel->visualRect(negatief)).toImage();
    bool rood = false;
    for (int y = 0; y < beeld.height() && !rood; ++y)
        for (int x = 0; x < beeld.width() && !rood; ++x) {
            const QColor c = beeld.pixelColor(x, y);
            rood = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(rood);

    // The adviser drags a column elsewhere: "Verversen" shows.
    f.btnUpdate->hide();
    QHeaderView *kop = tabel->horizontalHeader();
    EXPECT_TRUE(kop->sectionsMovable());
    kop->moveSection(kop->visualIndex(kolom), 0);
    EXPECT_FALSE(f.btnUpdate->isHidden());
}

TEST_F(RsbViewTest, TheFormHasItsTabsHintsAndTableFirst)
{
    TfrmResultaatScenarioBase f;
    ASSERT_EQ(f.pgCtrl->count(), TfrmResultaatScenarioBase::kTabAantal);
    EXPECT_EQ(f.pgCtrl->count(), 14);
    EXPECT_EQ(f.pgCtrl->currentIndex(), TfrmResultaatScenarioBase::tabTabel);
    const QStringList tabs = {TfrmResultaatScenarioBase::kTabelTab,
                              "Klantprofiel Overlijden  ",
                              "Klantprofiel Werkloosheid  ",
                              "Klantprofiel Arbeidsongeschiktheid",
                              "Klantprofiel Pensioen",
                              "Motivering Arbeidsongeschiktheid",
                              "Checklist Arbeidsongeschiktheid",
                              "Afstandsverklaring",
                              "Motivering Werkloosheid",
                              "Motivering Overlijden",
                              "Checklist Overlijden",
                              "Checklist Werkloosheid",
                              "Motivatie terugverdienpunt",
                              "Motivatie Lang Leven"};
    for (int i = 0; i < f.pgCtrl->count(); ++i)
        EXPECT_EQ(f.pgCtrl->tabText(i), tabs[i]) << i;
    EXPECT_EQ(f.pgCtrl->widget(0)->objectName(), QStringLiteral("tbsTabel"));
    ASSERT_EQ(f.pgScenControl->count(), 4);
    EXPECT_EQ(f.pgScenControl->tabText(0), QStringLiteral("Uitgangspunten scenario"));
    EXPECT_EQ(f.pgScenControl->tabText(1), QStringLiteral("Terugverdienpunt"));
    EXPECT_EQ(f.pgScenControl->tabText(2), QStringLiteral("Gewenst N.B.I."));
    EXPECT_EQ(f.pgScenControl->tabText(3), QStringLiteral("Scenarios AO"));
    EXPECT_EQ(f.LinksInput->title(), QStringLiteral("Scenario betrekking op:"));

    // The term: 5 to 60 years by 5, 30 chosen; net or gross.
    ASSERT_EQ(f.cmbxLooptijd->count(), 12);
    EXPECT_EQ(f.cmbxLooptijd->itemText(0), QStringLiteral("5"));
    EXPECT_EQ(f.cmbxLooptijd->itemText(11), QStringLiteral("60"));
    EXPECT_EQ(f.cmbxLooptijd->currentText(), QStringLiteral("30"));
    EXPECT_EQ(f.cmbxNettoBruto->itemText(0), QStringLiteral("Netto bedragen"));
    EXPECT_EQ(f.cmbxNettoBruto->itemText(1), QStringLiteral("Bruto bedragen"));

    // The fixed lists of the starting points, empty until the page loads them.
    const struct {
        const char *naam;
        int aantal;
        const char *eerste;
        const char *laatste;
    } lijsten[] = {{"cmbResterendeUitgave", 11, "0", "100"}, {"cmbxAO", 8, "35", "100"},
                   {"cmbxWGAAO2", 8, "35", "100"},         {"cmbxBRVC", 11, "0", "100"},
                   {"cmbxWGARV2", 11, "0", "100"},         {"cmbxWGAduur4", 40, "1", "40"}};
    for (const auto &l : lijsten) {
        auto *box = f.Controls().get<QComboBox>(QLatin1String(l.naam));
        ASSERT_EQ(box->count(), l.aantal) << l.naam;
        EXPECT_EQ(box->itemText(0), QLatin1String(l.eerste)) << l.naam;
        EXPECT_EQ(box->itemText(l.aantal - 1), QLatin1String(l.laatste)) << l.naam;
        EXPECT_EQ(box->currentIndex(), -1) << l.naam;
    }
    // Item 5 of the degrees is 80 %, of the rest capacities 50 %.
    EXPECT_EQ(f.Controls().get<QComboBox>(QStringLiteral("cmbxAO"))->itemText(5), QStringLiteral("80"));
    EXPECT_EQ(f.Controls().get<QComboBox>(QStringLiteral("cmbxWGARV2"))->itemText(5), QStringLiteral("50"));

    const std::pair<QWidget *, const char *> hints[] = {
        {f.btnUpdate, "Verversen van het resultaat door herberekenen"},
        {f.btnGetallen, "Toon getallen jaren overzicht"},
        {f.btnGrafisch, "Toon grafisch overzicht"},
        {f.btnHelp, "Toon informatie over de kolommen"},
        {f.btnPrint, "Tabel afdrukken"},
        {f.btnReset, "Kolommen terug naar de oorspronkelijke indeling."},
        {f.btnSamenvatting, "Toon tabel overzicht"},
        {f.btnVergelijk, "Toon getallen vergelijkings overzicht"},
        {f.cmbxNettoBruto, "Netto of bruto weergave"},
    };
    for (const auto &[control, hint] : hints)
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(hint)) << control->objectName().toStdString();
    for (QPushButton *knop : {f.btnSamenvatting, f.btnGrafisch, f.btnGetallen, f.btnHelp, f.btnReset, f.btnUpdate,
                              f.btnPrint, f.btnVergelijk})
        EXPECT_FALSE(knop->icon().isNull()) << knop->objectName().toStdString();

    // The profile questions stand on their tabs' scroll boxes.
    for (const char *naam : {"rgpOLQ1", "chkAntwoord61_7", "edtOLWaaruitBlijkDat6"})
        EXPECT_TRUE(f.sbOL->isAncestorOf(f.Controls().find(QLatin1String(naam)))) << naam;
    for (const char *naam : {"rgpWWQ6", "edtWWWaaruitBlijkDat7"})
        EXPECT_TRUE(f.sbWW->isAncestorOf(f.Controls().find(QLatin1String(naam)))) << naam;
    for (const char *naam : {"rgpAOQ7", "edtAOWaaruitBlijkDat8"})
        EXPECT_TRUE(f.sbAO->isAncestorOf(f.Controls().find(QLatin1String(naam)))) << naam;
    for (const char *naam : {"rgpLLQ9", "edtLLWaaruitBlijkDat9", "edtLLWaaruitBlijkDat8"})
        EXPECT_TRUE(f.sbLangLeven->isAncestorOf(f.Controls().find(QLatin1String(naam)))) << naam;
}

TEST_F(RsbViewTest, DraggingOverTheTableShowsRefresh)
{
    TfrmResultaatScenarioBase f;
    f.show();
    f.btnUpdate->hide();
    QMimeData data;
    data.setText(QStringLiteral("kolom"));
    QDragEnterEvent binnen(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.cxScenarioGrid, &binnen);
    EXPECT_TRUE(binnen.isAccepted());
    EXPECT_FALSE(f.btnUpdate->isHidden());

    f.btnUpdate->hide();
    QDropEvent los(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.cxScenarioGrid, &los);
    EXPECT_FALSE(f.btnUpdate->isHidden());
}

TEST_F(RsbViewTest, TheWheelScrollsTheProfileTabShownByTheSystemsLines)
{
    TfrmResultaatScenarioBase f;
    f.resize(900, 500);
    f.show();
    QApplication::processEvents();
    // Not on the table.
    EXPECT_FALSE(f.sbOLMouseWheel(-120, false));

    struct GevalT
    {
        int tab;
        QScrollArea *box;
    };
    for (const GevalT &g : {GevalT{TfrmResultaatScenarioBase::tabKlantprofielOL, f.sbOL},
                            GevalT{TfrmResultaatScenarioBase::tabKlantprofielWW, f.sbWW},
                            GevalT{TfrmResultaatScenarioBase::tabKlantprofielAO, f.sbAO},
                            GevalT{TfrmResultaatScenarioBase::tabKlantprofielLL, f.sbLangLeven}}) {
        // A box shorter than its questions.
        g.box->setFixedHeight(120);
        f.pgCtrl->setCurrentIndex(g.tab);
        QApplication::processEvents();
        QScrollBar *balk = g.box->verticalScrollBar();
        ASSERT_GT(balk->maximum(), QApplication::wheelScrollLines() * balk->singleStep()) << g.tab;
        balk->setValue(0);
        EXPECT_TRUE(f.sbOLMouseWheel(-120, false));
        EXPECT_EQ(balk->value(), QApplication::wheelScrollLines() * balk->singleStep()) << g.tab;
        EXPECT_TRUE(f.sbOLMouseWheel(120, false));
        EXPECT_EQ(balk->value(), 0) << g.tab;
    }

    // Through the box itself: a wheel turn down on the viewport.
    f.pgCtrl->setCurrentIndex(TfrmResultaatScenarioBase::tabKlantprofielAO);
    QApplication::processEvents();
    QScrollBar *balk = f.sbAO->verticalScrollBar();
    balk->setValue(0);
    QWheelEvent wiel(QPointF(10, 10), f.sbAO->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.sbAO->viewport(), &wiel);
    EXPECT_EQ(balk->value(), QApplication::wheelScrollLines() * balk->singleStep());
}

// The page as the adviser sees it: the reference dossier's death scenario
// in the table and the chart.
class RsbReferentieTest : public scenarios_test::ResultaatTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        PlatformPathsT::setUserConfigFolder(fMap.filePath(QStringLiteral("config")));
        fDossier = referentie::kopieReferentieDossier();
    }
    void TearDown() override { PlatformPathsT::resetOverrides(); }

    QTemporaryDir fMap;
    std::unique_ptr<NewDossierDataT> fDossier;
};

TEST_F(RsbReferentieTest, TheFormShowsTheDeathScenarioInTableAndChart)
{
    auto e = engine(*fDossier, ScenarioSoort::Overlijden);
    ASSERT_GE(e->getRowCount(), 20);
    EngineGridBronT bron(*e);
    ScenarioGridColumnsHandlerT handler(bron, true, false, false);
    handler.fillGrid(SOL_SAMENVATTING, true);

    ResultaatScenarioBaseViewPlaneT view;
    view.Grid->ToonTabel(handler);
    handler.buildChart(view.Grafiek(), -1, QStringLiteral("Overlijden"));
    TfrmResultaatScenarioBase &f = view.getForm();
    f.resize(1280, 1000);
    f.show();
    QApplication::processEvents();

    QTableView *tabel = view.Grid->Tabel();
    ASSERT_NE(tabel, nullptr);
    EXPECT_EQ(tabel->model()->rowCount(), e->getRowCount());
    EXPECT_TRUE(tabel->isVisible());
    EXPECT_EQ(view.Grid->GetRawCellText(0, 0), handler.gridCel(0, 0));
    ASSERT_FALSE(view.Grafiek().series().isEmpty());
    EXPECT_EQ(qobject_cast<QLineSeries *>(view.Grafiek().series().first())->count(), e->getRowCount());
    EXPECT_EQ(view.Grafiek().title(), QStringLiteral("Overlijden"));
    EXPECT_TRUE(f.ChartSpace->isVisible());
    // The amounts on the value axis in euros.
    auto *bedragen = qobject_cast<QCategoryAxis *>(view.Grafiek().axes(Qt::Vertical).value(0));
    ASSERT_NE(bedragen, nullptr);
    ASSERT_GE(bedragen->count(), 2);
    for (const QString &label : bedragen->categoriesLabels())
        EXPECT_TRUE(label.startsWith(QStringLiteral("€ "))) << label.toStdString();
    EXPECT_TRUE(bedragen->categoriesLabels().contains(QStringLiteral("€ 0")));

    const QImage beeld = f.grab().toImage();
    ASSERT_FALSE(beeld.isNull());
    const QString png = fMap.filePath(QStringLiteral("RSB1.png"));
    ASSERT_TRUE(beeld.save(png));
    EXPECT_FALSE(QImage(png).isNull());
    const QString scherm = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!scherm.isEmpty()) {
        EXPECT_TRUE(beeld.save(QString(scherm).replace(QStringLiteral(".png"), QStringLiteral("-RSB1.png"))));
    }
}

} // namespace
