#pragma once

// Dialog S.12 "Boeteberekening": the penalty interest on early repayment of
// a loan part during its fixed-rate period (present-value method) and that
// penalty after income tax. The quick tools open it as a plain calculator;
// the refinancing page opens it as a picker (BoeterenteKiezerT) whose OK
// hands the penalty to the page's penalty field.

#include "calculation/costs/Boeteberekening.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class InstellingenObjectT;
class QComboBox;
class QPagedPaintDevice;
class QPushButton;
class TQDWCustomNumEdit;

// The income-tax percentages the adviser chooses from: the rates at which
// a deduction saves tax by the yearly figures (the penalty is a cost of the
// home's loan), 0 and each bracket's rate below and past the state-pension
// age, none above the highest deductible rate. Texts as the program writes
// numbers ("37,56").
QStringList BoeteBelastingSchalen(const InstellingenObjectT &aCijfers);
// The percentage (as its text) a deduction saves at a yearly income below
// the state-pension age: its bracket's rate, at most the highest deductible
// rate. At a bracket's limit the next bracket counts.
QString BoeteBelastingSchaalBijInkomen(const InstellingenObjectT &aCijfers, double anInkomen);
// A percentage text back to a number; 0 when unreadable.
double BoeteSchaalPercentage(const QString &aTekst);

// One line of the printout: a text at the left column, its value at the
// right one, at a height in printer units.
struct BoeteAfdrukRegelT
{
    int y = 0;
    QString tekst;
    QString waarde;
    bool vet = false;
    bool onderstreept = false;
    // 0: the printer's size.
    int puntgrootte = 0;
};
inline constexpr int kBoeteAfdrukTekstX = 300;
inline constexpr int kBoeteAfdrukWaardeX = 2200;

inline const QString kBoeteEerstBepalen = QStringLiteral("Er moet eerst een boeterente bepaald worden.");

class TfrmBoeteberekening : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmBoeteberekening(const InstellingenObjectT &aCijfers, QWidget *aParent = nullptr);
    ~TfrmBoeteberekening() override;

    // Preselects the tax percentage for a yearly income.
    void KiesSchaalBijInkomen(double anInkomen);
    // Picker use: close reads "Annuleren" and OK is shown.
    void ZetAlsKiezer();

    // Takes the value of the control left (nullptr: none) into the
    // calculation, then shows the inputs back and both results.
    void Change(QObject *aSender);
    // The state FormActivate leaves: results computed, focus on the debt.
    void Activeer();

    // The lines the printout holds for the present inputs and results.
    std::vector<BoeteAfdrukRegelT> AfdrukRegels() const;
    // Without a penalty: the message and no printing. Otherwise one page on
    // the printer set (tests: a PDF writer) or the default printer.
    void btnPrintClick();
    void SetPrinter(QPagedPaintDevice *aPrinter) { fPrinter = aPrinter; }

    BoeteberekeningCalculationT &berekening() { return fBerekening; }
    double Boete() const;
    double BoeteNaAftrek() const;

    TQDWCustomNumEdit *edtRestschuld = nullptr;
    TQDWCustomNumEdit *edtResterendeRVP = nullptr;
    TQDWCustomNumEdit *edtBoetevrijeBedrag = nullptr;
    TQDWCustomNumEdit *edtContractRente = nullptr;
    TQDWCustomNumEdit *edtMarktrente = nullptr;
    QComboBox *cboSchaal = nullptr;
    TQDWCustomNumEdit *edtBoete = nullptr;
    TQDWCustomNumEdit *edtBoeteNaAftrek = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnPrint = nullptr;

private:
    void bouwForm();
    void toonInvoer();
    void drukAf(QPagedPaintDevice &aPrinter) const;

    const InstellingenObjectT &fCijfers;
    BoeteberekeningCalculationT fBerekening{0, 0, 0, 0, 0};
    QPagedPaintDevice *fPrinter = nullptr;
};

// The quick tools' plain calculator: the dialog without OK, on the
// program's yearly figures.
void ToonBoeteberekening();

// What the refinancing page hands the picker: the loan being paid off, as
// the dossier holds it, and the client's yearly gross income.
struct BoeteVraagT
{
    double restschuld = 0;
    double brutoJaarinkomen = 0;
    // Percent and months; 0 where the dossier has none.
    double rente = 0;
    int resterendeRVP = 0;
};
// The picker's answer: the penalty (0 on cancel) and the loan's terms as
// the dialog held them on OK.
struct BoeteAntwoordT
{
    double boete = 0;
    double rente = 0;
    int resterendeRVP = 0;
};

// The refinancing page's opener: one dialog per page, kept so the adviser
// finds the previous inputs again.
class BoeterenteKiezerT
{
public:
    explicit BoeterenteKiezerT(const InstellingenObjectT &aCijfers);
    ~BoeterenteKiezerT();

    // Shows the dialog with the loan's remaining debt, the tax percentage
    // chosen by the client's yearly gross income; the penalty on OK, 0 when
    // the adviser cancels.
    double toonBoeterente(double aRestschuld, double aBrutoJaarinkomen);
    // The same, the loan's rate and remaining fixed-rate period filled in
    // where the dialog holds none yet (a rate or period the adviser typed
    // earlier stays).
    BoeteAntwoordT toonBoeterente(const BoeteVraagT &aVraag);
    // The kept dialog (none before the first use).
    TfrmBoeteberekening *dialoog() const { return fDialoog.get(); }

private:
    const InstellingenObjectT &fCijfers;
    std::unique_ptr<TfrmBoeteberekening> fDialoog;
};
