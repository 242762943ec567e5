#pragma once

// Closing the retirement shortfall with annuities, the step of the tab
// "Lijfrente": the adviser chooses (SGLR.1) between a new annuity
// insurance, a new bank annuity or only the payout of the annuities being
// built up already; the chosen annuity is entered through the annuity
// pages and the payout of every annuity being built up is set on LU.1.
// The annuity is the calculation's own (its Lijfrente), so it stays with
// the dossier.

#include "pages/support/PlanePageController.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/BaseForm.h"

#include <QString>

#include <functional>

class HuidigeSituatieProcessControllerT;
class LijfrenteUitkeringPageControllerT;
class LijfrentesKinderenT;
class LijfrentesProcessControllerT;
class QAbstractButton;
class QLabel;

// LijfrenteSelectie of the calculation.
enum LijfrenteGatenSelectieT : int
{
    lgsBancair = 0,
    lgsVerzekering = 1,
    lgsDefinitie = 2,
};

class TfrmScenarioLRGatenSelectie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmScenarioLRGatenSelectie(QWidget *aParent = nullptr);

    // The button and label of a selection.
    QAbstractButton *knop(int aSelectie) const;
    QLabel *label(int aSelectie) const;

    QAbstractButton *btnVerzekering;
    QAbstractButton *btnBancair;
    QAbstractButton *btnDefinitie;
    QLabel *lbVerzekering;
    QLabel *lblBancair;
    QLabel *lblDefinitie;
};

class ScenarioLRGatenViewPlaneT : public ViewPlaneT
{
public:
    ScenarioLRGatenViewPlaneT();
    TfrmScenarioLRGatenSelectie &Form() const { return *fForm; }

private:
    TfrmScenarioLRGatenSelectie *fForm;
};

class SpecScenarioGatenLRPageControllerT : public PlanePageControllerT<ScenarioLRGatenViewPlaneT>
{
public:
    static const QString kTitel;
    static const QString kOmschrijving;

    SpecScenarioGatenLRPageControllerT();

    // Takes the stored selection and presses its button; the payout
    // definition only when the household builds up annuities already.
    void SetData(HypotheekBerekeningItemDataT *aBerekening, bool aBestaandeLijfrentes);
    // Stores the selection; a new annuity gets its kind, the payout
    // definition forgets the calculation's annuity products.
    void StoreData();
    // The adviser presses the button of a selection.
    void Druk(int aSelectie);
    int Selectie() const { return fSelectie; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void toonKnoppen();

    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    int fSelectie = lgsBancair;
};

class ScenarioGatenLRProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    // aKinderen: the build-up and payout pages of the annuity processes
    // (the program's unless given).
    explicit ScenarioGatenLRProcessControllerT(const LijfrentesKinderenT *aKinderen = nullptr);
    ~ScenarioGatenLRProcessControllerT() override;

    // Called before the process is entered.
    void Initialiseer(HuidigeSituatieFieldT *aHuidigeSituatieField, HypotheekBerekeningItemDataT *aBerekening);
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;

    SpecScenarioGatenLRPageControllerT &KeuzePagina() const { return *fKeuze; }
    LijfrentesProcessControllerT &Verzekering() const { return *fVerzekering; }
    LijfrentesProcessControllerT &Bancair() const { return *fBancair; }
    LijfrenteUitkeringPageControllerT &UitkeringPagina() const { return *fUitkering; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    bool bestaandeLijfrentes() const;

    SpecScenarioGatenLRPageControllerT *fKeuze;
    LijfrentesProcessControllerT *fVerzekering;
    LijfrentesProcessControllerT *fBancair;
    LijfrenteUitkeringPageControllerT *fUitkering;
    HuidigeSituatieFieldT *fHuidigeSituatieField = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
};

// Puts the process on the tab "Lijfrente".
void AddLijfrenteGatenStap(HuidigeSituatieProcessControllerT &aSituatie);
