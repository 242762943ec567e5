#pragma once

// The interim deposit and withdrawal series of a mixed insurance: one page
// per series (amount, term, begin date and duration in months, from which
// the end date follows) and the small process that shows the withdrawal
// pages of series 1 to 3 and then the deposit pages of series 1 to 3, each
// only when the policy has that series. The properties page makes and
// removes the series items; these pages change existing items only.

#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

class ExtraStortingDataT;
class GemengdeVerzekeringDataT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class QGroupBox;

class TfrmGemVerzStortEnOnttrek : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmGemVerzStortEnOnttrek(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();
    static const QString kMgmNotitie;

private:
    PageFormControlsT fControls;
};

class GemVerzStortEnOnttrekViewPlaneT : public ViewPlaneT
{
public:
    GemVerzStortEnOnttrekViewPlaneT();
    TfrmGemVerzStortEnOnttrek &getForm() const { return *fForm; }

    FloatControlAdapterT *Bedrag;
    CaptionControlAdapterT *BedragLabel;
    EnumerationControlAdapterT *Termijn;
    DateTimeControlAdapterT *Begindatum;
    DateTimeControlAdapterT *Einddatum;
    IntegerControlAdapterT *Duur;
    ContainerControlAdapterT *Serie;
    ContainerControlAdapterT *MgmNotitie;

private:
    TfrmGemVerzStortEnOnttrek *fForm;
};

class GemVerzStortEnOnttrekPageControllerT : public WizardPageControllerT
{
public:
    GemVerzStortEnOnttrekPageControllerT(bool aStorting, int aSerie);

    GemVerzStortEnOnttrekViewPlaneT &Plane()
    {
        return static_cast<GemVerzStortEnOnttrekViewPlaneT &>(GetView().Plane());
    }
    bool IsStorting() const { return fStorting; }
    int Serie() const { return fSerie; }
    // The number of series of the page's kind, for its texts.
    void SetAantal(int anAantal) { fAantal = anAantal; }

    // Keeps the policy, the loan part and the calculation and loads.
    void SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                 HypotheekBerekeningItemDataT *aBerekening);
    // Moves begin, end, amount and term between the page and its series
    // item; nothing when the policy has no such item.
    void TransferData(bool aLaden);

    void Activate() override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    ExtraStortingDataT *item() const;
    QString productCode() const;
    TDateTime ingang() const;
    void zetEinde();

    bool fStorting;
    int fSerie;
    int fAantal = 0;
    GemengdeVerzekeringDataT *fPolis = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    TDateTime fVroegsteStart = 0;
};

class GemVerzStortEnOnttrekProcessControllerT : public SerialProcessControllerT
{
public:
    GemVerzStortEnOnttrekProcessControllerT();

    // Keeps the references and counts the series of the policy.
    void SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                 HypotheekBerekeningItemDataT *aBerekening);
    void Leave() {}

    GemVerzStortEnOnttrekPageControllerT &Pagina(bool aStorting, int aSerie) const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    GemVerzStortEnOnttrekPageControllerT *pagina(const WizardChildT &aChild) const;

    GemengdeVerzekeringDataT *fPolis = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    int fOnttrekkingen = 0;
    int fStortingen = 0;
};
