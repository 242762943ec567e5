#pragma once

// Page LU.1 "LijfrenteUitkering": how each annuity being built up (the
// household's existing build-up annuities and the calculation's own) pays
// out in the scenarios: the payout's duration and its transition on death,
// with an indicative payout per year and per month; and, for all annuities
// together, whether and when a survivor's annuity is bought and for how
// long. The scenario settings of the annuities (the calculation's
// Lijfrentes) follow the annuities: an annuity gets an entry the first
// time it is listed, and an entry whose annuity is gone is switched off,
// never removed.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"

#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/base/Types.h"

#include <functional>
#include <vector>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LijfrenteDataT;
class ScenarioInstellingenLijfrenteDataT;

using LijfrenteOvergangControlAdapterT = EnumerationControlAdapterOfT<LijfrenteOvergangTypeEnumerationT>;
using NabestaandeLijfrenteAankoopControlAdapterT =
    EnumerationControlAdapterOfT<NabestaandeLijfrenteAankoopTypeEnumerationT>;

// The payout of an annuity's end capital over aJaren years at the yearly
// rate (a fraction): a bank annuity by the annuity-certain factor, an
// insurance by the temporary life-annuity factor at the age; a transition
// to the partner (1 to 3 of LijfrenteOvergangType) costs the two-lives
// surcharge. Whole euros, truncated; 0 when nothing can be paid.
double LijfrenteScenarioUitkering(bool aBancair, double aKapitaal, int aLeeftijd, int aJaren, int anOvergang,
                                  double aRente);

class TfrmLijfrenteUitkering2 : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmLijfrenteUitkering2(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class LijfrenteUitkeringViewPlaneT : public ViewPlaneT
{
public:
    LijfrenteUitkeringViewPlaneT();
    TfrmLijfrenteUitkering2 &Form() const { return *fForm; }

    StringControlAdapterT *cmbxLijfrenteKeuze;
    StringControlAdapterT *edtDuurLijfrente;
    LijfrenteOvergangControlAdapterT *cmbxOvergangLijfrente;
    CaptionControlAdapterT *lblinfo1;
    CaptionControlAdapterT *lblInfo2;
    CaptionControlAdapterT *lblEinddatum;
    CaptionControlAdapterT *lblUitkering;
    CaptionControlAdapterT *lblUitkeringMaand;
    NabestaandeLijfrenteAankoopControlAdapterT *cbxNabestaandeLRaankoop;
    StringControlAdapterT *edtNabestaandeLRaankoopDuur;

private:
    TfrmLijfrenteUitkering2 *fForm;
};

class LijfrenteUitkeringPageControllerT : public PlanePageControllerT<LijfrenteUitkeringViewPlaneT>
{
public:
    using RenteT = std::function<double()>;
    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kGeenUitkering;

    // aRente: the yearly rate of the payout as a fraction; the office's
    // annuity rate unless given.
    explicit LijfrenteUitkeringPageControllerT(RenteT aRente = {});

    // Binds the current situation and the calculation, computes the death
    // cover of the annuities and loads the page.
    void SetData(HuidigeSituatieFieldT *aHuidigeSituatieField, HypotheekBerekeningItemDataT *aBerekening);
    // Stores the shown annuity's duration and transition into its entry and
    // the survivor's settings into the calculation.
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    double OverlijdensKapitaal() const { return fOverlijdensKapitaal; }
    int GekozenIndex() const { return fGekozenIndex; }
    // The entries the annuity list shows, in its order.
    const std::vector<ScenarioInstellingenLijfrenteDataT *> &Getoond() const { return fGetoond; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void laad();
    void verversLijst();
    void bewaarKeuze();
    void keuzeGewijzigd();
    void berekenUitkering();
    int leeftijdOp(TDateTime aDatum) const;
    ScenarioInstellingenLijfrenteDataT *gekozen() const;

    RenteT fRente;
    HuidigeSituatieFieldT *fHuidigeSituatieField = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    double fOverlijdensKapitaal = 0;
    int fGekozenIndex = -1;
    std::vector<ScenarioInstellingenLijfrenteDataT *> fGetoond;
    bool fInWijziging = false;
};
