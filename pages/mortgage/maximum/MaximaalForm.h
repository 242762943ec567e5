#pragma once

// The form of page M.1 ("Maximaal Per Maatschappij/arrangement"): the tab
// control with "Maximale hypotheek" (the options bar above the grid and the
// two notes below it), "Productgerelateerde kenmerken" (the list of
// arrangements with features beside their panels), "Kolommen (filter)"
// (the column check boxes, placed by the page) and "Randvoorwaarden" (the
// income treatment). Built in code; the controls carry the program's own
// names.

#include "pages/mortgage/maximum/MaximaalKenmerkenForm.h"
#include "ui/controls/BaseForm.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TfrmMaximaalPerMaatschappij : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmMaximaalPerMaatschappij(QWidget *aParent = nullptr);

    enum TabT
    {
        tabMaximaal,
        tabKenmerken,
        tabKolommen,
        tabRandvoorwaarden
    };

    QTabWidget *PageControl;

    // The options bar above the grid.
    QFrame *pnlOpties;
    QLabel *lblToetsRVP;
    QComboBox *cbToetsRVP;
    QLabel *lblLooptijd;
    QWidget *edtLooptijd;
    QLabel *lblExtraStorting;
    QWidget *edtExtraStorting;
    QPushButton *btnExtraInfo;
    QPushButton *btnPrint;
    QCheckBox *chkbxAlleenMogelijkeTonen;
    QGroupBox *grpbxRenteBespreek;
    QLabel *lblRenteBespreek;
    QWidget *edtRenteBespreek;
    QLabel *lblBox1;
    QLabel *lblbox3;
    QLineEdit *edtSelectedId;
    QCheckBox *chkUseSelectionCriteria;
    QCheckBox *chkUseNHG;

    QTableWidget *MainGrid;
    // The failure of a pass, or that nothing is possible.
    QLabel *lblMelding;
    QLabel *lblKenmerkenNoot;
    QLabel *lblAnnuitairNoot;

    // The product features: the list and the panels of the arrangements,
    // one shown at a time.
    QWidget *tsKenmerken;
    QListWidget *lstviewSpecials;
    MaximaalKenmerkWidgetsT Kenmerken;
    QWidget *pnlABNAMRO;
    QComboBox *cmbABNAMROTypeOnderpand;

    // The column switches; the check boxes are made by the page.
    QWidget *tsKolommen;
    QPushButton *btnSaveKolommen;

    // The income treatment.
    QCheckBox *cbxInkomenZelfstandigNiet;
    QCheckBox *cbxInkomenZelfstandigVast;
    QCheckBox *cbxInkomenHuurNiet;
    QCheckBox *cbxInkomenVermogenNiet;
    QCheckBox *cbxInkomenBuitenlandNiet;
};
