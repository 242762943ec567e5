#pragma once

// The form and the view plane the situation pages on a financing sheet
// share. The form is built from the page's description, carries the
// rounding buttons under the totals and the button that clears the non-life
// lump sum; the plane holds the controls every such page has and makes the
// adapters by control name. Each page places its own controls in its own
// order (the adapters' order is the order of the page's checks), using the
// shared sections where its rows are the shared ones.

#include "pages/mortgage/financing/common/FinancieringsFormulier.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

class TfrmSituatie : public TbaseForm
{
    Q_OBJECT
public:
    const PageFormControlsT &Controls() const { return fControls; }

    QPushButton *btnRondAfUp;
    QPushButton *btnRondAfDown;
    QPushButton *btnClearSchade;
    QPushButton *btnSNSprovisie = nullptr;
    // Beside the own money: how much of it the inventory's savings do not
    // cover; none on a page without own money.
    QLabel *lblEigenGeldNietGedekt = nullptr;
    // Below the greyed own money: that it is put together on the
    // specification beside it, from the balances on tab "Vermogen".
    QLabel *lblEigenGeldUitleg = nullptr;

protected:
    TfrmSituatie(const PageFormSpecT &aSpec, const QString &aNaam, const QString &aTitel,
                 QWidget *aParent);

    // The totals' row below their last: the rounding buttons' row; the
    // clear buttons stand one lower.
    int afrondRij() const { return fAfrondRij; }
    QGroupBox *groep(const QString &aNaam) const { return fControls.group(aNaam); }

private:
    void plaatsDekkingNaastEigenGeld();

    PageFormControlsT fControls;
    int fAfrondRij = 0;
};

class SituatieViewPlaneT : public ViewPlaneT
{
public:
    FloatControlAdapterT *edtInlosBedragVerplichtingen = nullptr;
    FloatControlAdapterT *edtInlosBox1KredietenClient = nullptr;
    FloatControlAdapterT *edtInlosBox1KredietenPartner = nullptr;
    FloatControlAdapterT *edtEnergieBesparend = nullptr;
    FloatControlAdapterT *edtBedragAfkoopErfpacht = nullptr;
    BooleanControlAdapterT *chkbxEigendom = nullptr;
    FloatControlAdapterT *edtWoningReserve = nullptr;
    FloatControlAdapterT *edtWoningReservePartner = nullptr;
    ActionControlAdapterT *btnSpecEigenInbreng = nullptr;
    ContainerControlAdapterT *grpbxNHGEenmaligePremieStorting = nullptr;
    FloatControlAdapterT *edtNHGStortingMeeFin = nullptr;
    FloatControlAdapterT *edtNHGStortingEigenGeld = nullptr;
    FloatControlAdapterT *edtNotariskostenHypotheek = nullptr;
    ActionControlAdapterT *btnNotariskostenHypotheek = nullptr;
    FloatControlAdapterT *edtAfsluitprovisie = nullptr;
    FloatControlAdapterT *edtAfsluitprovisieBedrag = nullptr;
    FloatControlAdapterT *edtAdviesvergoedingBox3 = nullptr;
    ActionControlAdapterT *btnSNSprovisie = nullptr;
    BooleanControlAdapterT *chckbxNHG = nullptr;
    ActionControlAdapterT *btnNHGhelp = nullptr;
    FloatControlAdapterT *edtBorgtochtprovisieNHG = nullptr;
    // Why the loan cannot get NHG, under the fee; none on a form without it.
    CaptionControlAdapterT *lblNHGMelding = nullptr;
    // Its line itself: the whole reason stands in its tooltip.
    QLabel *NHGMeldingRegel = nullptr;
    FloatControlAdapterT *edtOverigeFinancieringskosten = nullptr;
    FloatControlAdapterT *edtKoopsomWoonAOV = nullptr;
    FloatControlAdapterT *edtBereidstellingsProvisie = nullptr;
    FloatControlAdapterT *edtKostenBouwDepot = nullptr;
    CaptionControlAdapterT *lblBasisBedrag = nullptr;
    CaptionControlAdapterT *lblAankoopBedrag = nullptr;
    CaptionControlAdapterT *lblFinancieringsBedrag = nullptr;
    CaptionControlAdapterT *lblTotaalBedrag = nullptr;
    CaptionControlAdapterT *lblEDRbedrag = nullptr;
    CaptionControlAdapterT *lblSchadeResult = nullptr;
    ActionControlAdapterT *btnSchade = nullptr;
    ActionControlAdapterT *btnClearSchade = nullptr;
    FloatControlAdapterT *edtBehoefte = nullptr;
    ActionControlAdapterT *btnRondAfUp = nullptr;
    ActionControlAdapterT *btnRondAfDown = nullptr;
    ActionControlAdapterT *btnAfrondHelp = nullptr;
    CaptionControlAdapterT *lblEigenGeldNietGedekt = nullptr;

protected:
    SituatieViewPlaneT(TfrmSituatie *aForm, const QString &aCode);

    // The adapter of the form's control of that name, with its caption;
    // none where the form has no such control.
    FloatControlAdapterT *bedrag(const QString &aNaam);
    CaptionControlAdapterT *uitkomst(const QString &aNaam);
    BooleanControlAdapterT *vink(const QString &aNaam);
    ActionControlAdapterT *knop(const QString &aNaam);

    // The runs of controls the pages share, in the order they show them.
    // The desired need with its rounding buttons and help.
    void maakAfronding();
    // The NHG box, its help button and the NHG fee.
    void maakNHG();
    // The closing percentage and the two advice fees.
    void maakAdviesvergoeding();
    // The base, purchase, financing and total amounts of the overview.
    void maakTotaalRegels();
    // The non-life lump sum with its buttons.
    void maakSchade();

private:
    TfrmSituatie *fSituatieForm;
};

// An amount control of a plane and the sheet's field it shows.
template <class PlaneT> struct BladVeldKoppelT
{
    const QString &naam;
    FloatControlAdapterT *PlaneT::*adapter;
};

// The amounts every situation page shows, on the fields of the same name.
const std::vector<BladVeldKoppelT<SituatieViewPlaneT>> &SituatieBladKoppels();
