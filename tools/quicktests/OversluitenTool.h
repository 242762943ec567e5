#pragma once

// The refinancing quick test "Snelle test of oversluiten rendabel is": the
// dialog reads its controls into OversluitenInvoerT, checks and computes
// them (OversluitenBerekening.h) and shows the written page in
// TfrmOversluitenResultaat. It keeps nothing between openings.

#include "tools/quicktests/OversluitenBerekening.h"

#include <QDialog>

class EuroControlT;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QWidget;
class TNumericEdit;

// The result window: the page of one calculation from its file, "Printen"
// (straight to the default printer) and "Sluiten".
class TfrmOversluitenResultaat : public QDialog
{
    Q_OBJECT
public:
    TfrmOversluitenResultaat(const QString &aBestand, QWidget *aParent = nullptr);
    void DoPrint();

    QString bestand; // the page file shown
    QTextBrowser *browser = nullptr;
    QPushButton *btnPrinten = nullptr;
    QPushButton *btnSluiten = nullptr;
};

class TfrmOversluitenTool : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOversluitenTool(QWidget *aParent = nullptr);

    void BankSpaarAnnUit();
    void SpaarAanUit();
    void BoeterenteOpgegvenJaNee();
    void CalculateBoeterente();
    void CalculateTotaleKosten();
    void DoInbrengEigenMiddelen();
    double TotaleKosten() const { return fTotaleKosten; }

    // The controls' values as the calculation takes them.
    OversluitenInvoerT Invoer() const;
    // The first failing check's text; empty when all pass.
    QString validate() const;
    // "Berekenen": checks, computes, writes the page and shows it; the page
    // file is removed once the result window has closed. False when a check
    // or the calculation failed (its message shown, no window).
    bool btnBerekenClick();
    // The page of the last successful "Berekenen" (lines without line ends).
    const QStringList &LaatstePagina() const { return fLaatstePagina; }

    EuroControlT *edtHypotheeksom = nullptr;
    TNumericEdit *edtHuidigeRente = nullptr;
    EuroControlT *edtBox3 = nullptr;
    EuroControlT *edtWOZ = nullptr;
    EuroControlT *edtInkomen1 = nullptr;
    QCheckBox *chkAOWclient = nullptr;
    EuroControlT *edtInkomen2 = nullptr;
    QCheckBox *chkAOWpartner = nullptr;
    TNumericEdit *edtRVP = nullptr;
    TNumericEdit *edtNieuweRente = nullptr;
    EuroControlT *edtOversluitkosten = nullptr;
    QRadioButton *rbBoeterenteOpgeven = nullptr;
    EuroControlT *edtBoeterente = nullptr;
    QRadioButton *rbBoeterenteberekenen = nullptr;
    QWidget *pnlBoeterentegegevens = nullptr;
    TNumericEdit *edtResterendeRVP = nullptr;
    EuroControlT *edtBoetevrijeBedrag = nullptr;
    TNumericEdit *edtBoeterenteRente = nullptr;
    QLabel *lblBoeterente = nullptr;
    TNumericEdit *edtSpaarrente = nullptr;
    QRadioButton *rbAllesEigenMiddelen = nullptr;
    QRadioButton *rbDeelEigenMiddelen = nullptr;
    QRadioButton *rbGeenEigenMiddelen = nullptr;
    EuroControlT *edtEigenGeld = nullptr;
    QLabel *lblEigenGeld = nullptr;
    QLabel *lblTotaleKosten = nullptr;
    QRadioButton *rbBankspaarNee = nullptr;
    QRadioButton *rbBankspaarJa = nullptr;
    QWidget *pnlBankspaar = nullptr;
    EuroControlT *edtBankspaarkapitaal = nullptr;
    EuroControlT *edtBankspaarinleg = nullptr;
    EuroControlT *edtBankspaarSaldo = nullptr;
    TNumericEdit *edtBankspaarDuur = nullptr;
    QRadioButton *rbSpaarNee = nullptr;
    QRadioButton *rbSpaarJa = nullptr;
    QWidget *pnlSpaar = nullptr;
    EuroControlT *edtSpaarpremieHuidig = nullptr;
    EuroControlT *edtSpaarpremieToekomst = nullptr;
    QLabel *lblSpaarpremieToekomst = nullptr;
    QLabel *lblSpaarpremieToekomstEenheid = nullptr;
    QPushButton *btnBereken = nullptr;
    QPushButton *btnSluiten = nullptr;

private:
    double fTotaleKosten = 0;
    QStringList fLaatstePagina;
};
