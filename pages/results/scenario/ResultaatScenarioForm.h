#pragma once

// The form of the scenario result page: the tab "          Tabel + Grafiek     "
// with the scenario's settings (person, year, scenario, term, indexation),
// the view buttons, the starting points of the scenario (desired income,
// disability and death cover, the three income periods, the disability
// variants, the break-even figures), the result table and its chart; and
// thirteen tabs beside it for the client's profile answers, the motivations,
// the checklists and the waiver. Built in code; every control carries the
// program's own name and is found by it (Controls()).
//
// The form's own behaviour: the table tab is shown first, dragging over the
// table shows "verversen" (the layout changed, the result is redrawn on
// request), and the mouse wheel scrolls the profile tab that is shown.

#include "pages/support/NamedWidgets.h"
#include "ui/controls/BaseForm.h"

#include <QString>
#include <QStringList>

class QChartView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QuantumGridT;
class QuantumLayoutT;
class QuantumPrinterT;
class QuantumStyleRepositoryT;

// The controls of the form by name; the form fills it while it builds.
class ResultaatScenarioControlsT : public NamedWidgetsT
{
public:
    template <class W> W *add(W *aWidget)
    {
        fWidgets[aWidget->objectName()] = aWidget;
        return aWidget;
    }
};

class TfrmResultaatScenarioBase : public TbaseForm
{
    Q_OBJECT
public:
    // The pages of pgCtrl in their order.
    enum TabT {
        tabTabel,
        tabKlantprofielOL,
        tabKlantprofielWW,
        tabKlantprofielAO,
        tabKlantprofielLL,
        tabMotivatieAO,
        tabChecklistAO,
        tabAfstandsverklaring,
        tabMotivatieWW,
        tabMotivatieOL,
        tabChecklistOL,
        tabChecklistWW,
        tabBreakEvenPoint,
        tabLangLeven,
        kTabAantal
    };
    static inline const QString kTabelTab = QStringLiteral("          Tabel + Grafiek     ");
    static constexpr int kChecklistAOVragen = 6;
    static constexpr int kChecklistWWVragen = 3;
    static constexpr int kChecklistORVVragen = 13;

    explicit TfrmResultaatScenarioBase(QWidget *aParent = nullptr);

    const ResultaatScenarioControlsT &Controls() const { return fControls; }

    // "cmbVraag<n>PFAChecklist<thema>"
    static QString ChecklistNaam(const QString &aThema, int aVraag);
    // The questions of a checklist tab in number order, as the report
    // advice's checklist of that name asks them.
    static QStringList ChecklistVragen(const QString &aThema);

    // The wheel on a profile tab's scroll box: while profile tab 1 to 4 is
    // shown, scrolls that tab's box by the system's wheel lines (down for a
    // negative delta, sideways with Shift) and answers true; else false.
    bool sbOLMouseWheel(int aDelta, bool isShift);
    // Something is dragged over or dropped on the table: the adviser may
    // redraw the result.
    void cxScenarioGridDragOver();

    QTabWidget *pgCtrl = nullptr;
    QTabWidget *pgScenControl = nullptr;
    QGroupBox *LinksInput = nullptr;
    QGroupBox *rechtInput = nullptr;
    QGroupBox *MiddenInput = nullptr;
    QChartView *ChartSpace = nullptr;
    QuantumLayoutT *lcLayoutControl = nullptr;
    QuantumGridT *cxScenarioGrid = nullptr;
    QuantumStyleRepositoryT *cxGridStyleRep = nullptr;
    QuantumPrinterT *dxComponentPrinter1 = nullptr;
    QComboBox *cmbxNettoBruto = nullptr;
    QComboBox *cmbxLooptijd = nullptr;
    QPushButton *btnSamenvatting = nullptr;
    QPushButton *btnGrafisch = nullptr;
    QPushButton *btnGetallen = nullptr;
    QPushButton *btnVergelijk = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *btnUpdate = nullptr;
    QPushButton *btnReset = nullptr;
    QPushButton *btnPrint = nullptr;
    QFrame *pnlTweedeTitel = nullptr;
    QLabel *lblTweedeTitel = nullptr;
    // The profile tabs' scroll boxes, in tab order.
    QScrollArea *sbOL = nullptr;
    QScrollArea *sbWW = nullptr;
    QScrollArea *sbAO = nullptr;
    QScrollArea *sbLangLeven = nullptr;

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    QWidget *bouwTabelTab();
    QWidget *bouwLinks(QWidget *aOuder);
    QWidget *bouwRechts(QWidget *aOuder);
    QWidget *bouwUitgangspunten(QWidget *aOuder);
    QWidget *bouwUitgangspuntenTabs(QWidget *aOuder);
    QWidget *bouwBreakEven(QWidget *aOuder);
    QWidget *bouwPerioden(QWidget *aOuder);
    QWidget *bouwScenariosAO(QWidget *aOuder);
    void bouwBijTabs();
    void zetHints();
    QScrollArea *profielBox(int aThema);

    ResultaatScenarioControlsT fControls;
};
