#pragma once

// "AO.1": De Goudse's housing income-protection insurance ("Goudse
// Hypotheek AOV", product 1) for the client and, when the insurance covers
// the partner too, for the partner: occupation, options, benefit threshold,
// amount, end age, contract and payment term per person. Priced by the
// Goudse handler: a premium per term where periodic payment is possible
// (page mode 1), else a single premium. The occupation comes from the
// person's first income item and is locked when it is one of De Goudse's.
// The page can only be left with a successful calculation of every person.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/products/incomeprotection/AOVPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <array>
#include <memory>

class GoudseAOVHandlerT;
using AOVVariatieControlAdapterT = EnumerationControlAdapterOfT<AOVVariatieEnumerationT>;

class TfrmAOVGoudse : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOVGoudse(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

// The controls of one person; the partner's names put "Partner" after the
// prefix (cmbxBeroep, cmbxPartnerBeroep).
struct AOVGoudsePersoonT
{
    StringControlAdapterT *cmbxBeroep;
    BooleanControlAdapterT *chkbxHoutBewerking;
    BooleanControlAdapterT *chkbxPassendeArbeid;
    BooleanControlAdapterT *chkbxMotorrijden;
    AOVVariatieControlAdapterT *cmbxUitkeringVanaf;
    FloatControlAdapterT *edtVerzekerdBedrag;
    StringControlAdapterT *cmbxEindLeeftijd;
    StringControlAdapterT *cmbxContractDuur;
    TermijnControlAdapterT *cmbxPremieTermijn;
    CaptionControlAdapterT *lblBerekendeKoopsom;
    CaptionControlAdapterT *lbllblBerekendeKoopsom;
};

class AOVGoudseViewPlaneT : public ViewPlaneT
{
public:
    AOVGoudseViewPlaneT();
    TfrmAOVGoudse &Form() const { return *fForm; }

    AOVGoudsePersoonT client;
    AOVGoudsePersoonT partner;
    ContainerControlAdapterT *grpClient;
    ContainerControlAdapterT *grpPartner;
    ActionControlAdapterT *btnBereken;

private:
    TfrmAOVGoudse *fForm;
};

class AOVGoudsePageControllerT : public WizardPageControllerT, public AOVPaginaT
{
public:
    // aPaginaModus 1: a premium per term; 0: a single premium.
    explicit AOVGoudsePageControllerT(int aPaginaModus);
    ~AOVGoudsePageControllerT() override;

    AOVGoudseViewPlaneT &Plane() { return static_cast<AOVGoudseViewPlaneT &>(GetView().Plane()); }
    GoudseAOVHandlerT &Handler();
    // The last result of a person (0 client, 1 partner); 0 after a refusal.
    double Bedrag(int aPersoon) const { return fBedrag[std::size_t(aPersoon)]; }

    void LaadAOV(const AOVPaginaDataT &aData) override;
    void BewaarAOV() override;
    void Activate() override;
    bool Validate() override;
    // The button: the checks, then the calculation once more.
    void Bereken();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kIncorrect;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aLaden);
    bool controleer(AOVGoudsePersoonT &aPersoon);
    // The calculation of both persons; false when one of them was refused.
    bool bereken();
    bool berekenPersoon(int aPersoon);
    bool metPartner() const;
    // The occupation of the person's first income item.
    QString beroepUitInkomen(int aPersoon) const;
    TDateTime geboortedatum(int aPersoon) const;
    void toonBedrag(int aPersoon);

    int fPaginaModus;
    std::unique_ptr<GoudseAOVHandlerT> fHandler;
    AOVPaginaDataT fData;
    std::array<double, 2> fBedrag{};
};
