#pragma once

// The comparer's window "Vergelijken van Verzekeringen en
// Beleggingsrekeningen": one tab per kind of comparison, each a page form
// built from a description, with the progress bar shared at the bottom.
// The tabs are rows of one table (Tabs()): a kind of comparison joins the
// window by adding its row and its builder.

#include "pages/support/PageFormBuilder.h"

#include <QDialog>
#include <QString>

#include <map>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QTreeWidget;
class TbaseForm;

class TfrmVergelijken : public QDialog
{
    Q_OBJECT
public:
    // A tab: its object name, its caption and the member that fills its form.
    struct TabT
    {
        const char *naam;
        const char *tekst;
        void (TfrmVergelijken::*bouw)(TbaseForm &aTab);
    };
    static const std::vector<TabT> &Tabs();
    static const QString kTitel;
    static const QString kLetOp;

    explicit TfrmVergelijken(QWidget *aParent = nullptr);
    ~TfrmVergelijken() override;

    // A tab's form and its controls by the tab's object name.
    TbaseForm *Tab(const QString &aNaam) const;
    const PageFormControlsT &Controls(const QString &aTab) const;

    QTabWidget *pgcVergelijken = nullptr;
    QProgressBar *progresBar = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    // "Persoonsgegevens"
    QPushButton *btnHerladen = nullptr;
    // "Risicoverzekering"
    QPushButton *btnBerekenRisicoNet = nullptr;
    QPushButton *BtnPrintRisico = nullptr;
    QLabel *lblRisicoWachtff = nullptr;
    QLabel *lblRisicoNiveau = nullptr;
    QTableWidget *cxRisVergGrid = nullptr;
    // "Kapitaalverzekering"
    QPushButton *btnBerekeneKapitaal = nullptr;
    QPushButton *btnStopKapitaal = nullptr;
    QPushButton *btnPrintKapitaal = nullptr;
    QLabel *lblKapitaalWachtff = nullptr;
    QLabel *lblKapitaalVergRendement = nullptr;
    QTreeWidget *cxKapVerzGrid = nullptr;
    // "Beleggingsrekening"
    QPushButton *btnBerekenBelegging = nullptr;
    QPushButton *btnPrintRekening = nullptr;
    QLabel *lblBelegWachtFF = nullptr;
    QLabel *lblBelRekVergRendement = nullptr;
    QTreeWidget *cxBelRekGrid = nullptr;
    // "Spaarverzekering"
    QRadioButton *rbVasteRenteSpaarV = nullptr;
    QRadioButton *rbWerkelijkeRenteSpaarV = nullptr;
    QComboBox *cbSpaarVerzEW = nullptr;
    QComboBox *cbSpaarVerzRVP = nullptr;
    QPushButton *btnBerekenSpaar = nullptr;
    QPushButton *btnPrintSpaar = nullptr;
    QLabel *lblSpaarWachtFF = nullptr;
    QTableWidget *cxSpaarVerzGrid = nullptr;
    // "Banksparen"
    QRadioButton *rbVasteRenteBankSpaar = nullptr;
    QRadioButton *rbWerkelijkeRenteBankSpaar = nullptr;
    QComboBox *cbPercEW = nullptr;
    QComboBox *cbRVP = nullptr;
    QComboBox *cboSchaal = nullptr;
    QPushButton *BtnBerekenBankSpaar = nullptr;
    QPushButton *btnPrintBankspaar = nullptr;
    QLabel *lblBankSpaarWachtFF = nullptr;
    QTableWidget *cxBankSpaarGrid = nullptr;

private:
    void bouwPersonen(TbaseForm &aTab);
    void bouwRisico(TbaseForm &aTab);
    void bouwKapitaal(TbaseForm &aTab);
    void bouwBelegging(TbaseForm &aTab);
    void bouwSpaar(TbaseForm &aTab);
    void bouwBankspaar(TbaseForm &aTab);
    // The controls of a tab built from its description.
    const PageFormControlsT &bouw(TbaseForm &aTab, const PageFormSpecT &aSpec);

    std::map<QString, TbaseForm *> fTabs;
    std::map<QString, PageFormControlsT> fControls;
};
