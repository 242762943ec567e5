#pragma once

// Page M.1 ("Maximale hypotheek"), the last page of the calculation's step
// on the tab "Hypotheek": the maximum mortgage of every arrangement that
// offers the calculation's kind of transaction. Entering the page runs the
// pass over all lenders for the dossier, with the program's progress window;
// the list shows per arrangement the lender, the arrangement, the maximum
// loan, the status and its text, and the selected row's explanation below.
// "Herberekenen" runs the pass again.

#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class MaximaalCalculationResultInfoT;
class MaximaalProductDbT;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class VoortgangT;

class TfrmMaximaalOverzicht : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmMaximaalOverzicht(QWidget *aParent = nullptr);

    // The columns of the list.
    enum KolomT { kolGeldverstrekker, kolArrangement, kolMaximaal, kolStatus, kolInformatie, kolAantal };

    QTreeWidget *lstResultaten;
    QLabel *lblMelding; // "no results" or the failure of the pass
    QTextBrowser *txtToelichting;
    QPushButton *btnHerberekenen;
};

class MaximaalOverzichtViewPlaneT : public ViewPlaneT
{
public:
    MaximaalOverzichtViewPlaneT();
    TfrmMaximaalOverzicht &Form() const { return *fForm; }

    ActionControlAdapterT *btnHerberekenen;

private:
    TfrmMaximaalOverzicht *fForm;
};

// What the page uses outside itself.
struct MaximaalOverzichtDienstenT
{
    // The product database of the test; none: the program's.
    MaximaalProductDbT *productDb = nullptr;
    // The caller's progress window; none: the installed maker's.
    VoortgangT *voortgang = nullptr;
};

class MaximaalOverzichtPageControllerT : public PlanePageControllerT<MaximaalOverzichtViewPlaneT>
{
public:
    using DienstenT = MaximaalOverzichtDienstenT;
    explicit MaximaalOverzichtPageControllerT(DienstenT aDiensten = {});
    ~MaximaalOverzichtPageControllerT() override;

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kGeenResultaten;

    // The calculation and the dossier's current situation; the next
    // activation calculates again.
    void SetData(HypotheekBerekeningItemDataT *aBerekening, const HuidigeSituatieFieldT *aHuidigeSituatie);
    // Runs the pass and fills the list; a failure shows its text.
    void Bereken();
    void Activate() override;

    const MaximaalCalculationResultInfoT *Resultaten() const { return fResultaten.get(); }
    // The explanation of a row as the page shows it (HTML).
    QString Toelichting(int aRij) const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void vulLijst(const QStringList &aGeldverstrekkers);
    void toonToelichting();

    DienstenT fDiensten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    const HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    bool fVerouderd = true;
    std::shared_ptr<MaximaalCalculationResultInfoT> fResultaten;
};
