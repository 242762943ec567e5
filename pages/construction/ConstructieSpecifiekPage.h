#pragma once

// Page C.4 ("ConstructieSpecifiek"): what only the Goudse SpaarSlim mortgage
// asks. The mortgage is split into a savings part (loan part 1, with a
// savings policy that pays the capital out on death) and an interest-only
// part (loan part 2); the page takes the savings part, the capital on death
// per person and, with box-3 money in the calculation, the box-3 share of
// the savings part. The construction asks SkipPagina whether the page is
// shown: only for that arrangement, and only with a second loan part (with
// one loan part the whole mortgage is the savings part and the page is not
// needed).

#include "pages/support/PageFormBuilder.h"
#include "ui/advice/BewaardBijTabWissel.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>

#include <functional>

class HuidigeSituatieFieldT;
class HypConstructieItemDataT;
class HypotheekBerekeningItemDataT;
class QLabel;

class TfrmConstructieSpecifiek : public TbaseForm
{
    Q_OBJECT
public:
    // The picture comes from the layout folder given ("gds.bmp"); none when
    // it is missing or cannot be read.
    explicit TfrmConstructieSpecifiek(const QString &aLayoutFolder, QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QLabel *Image1;

private:
    PageFormControlsT fControls;
};

class ConstructieSpecifiekViewPlaneT : public ViewPlaneT
{
public:
    explicit ConstructieSpecifiekViewPlaneT(const QString &aLayoutFolder);
    TfrmConstructieSpecifiek &getForm() const { return *fForm; }

    FloatControlAdapterT *edtHoofdsom;
    FloatControlAdapterT *edtSpaardeel;
    FloatControlAdapterT *edtAflosvrij;
    CaptionControlAdapterT *lblEWperc;
    CaptionControlAdapterT *lblEWaflosvrij;
    FloatControlAdapterT *edtKapitaalBijOVLclient;
    FloatControlAdapterT *edtKapitaalBijOVLpartner;
    ContainerControlAdapterT *grpbxBox3Spaardeel;
    FloatControlAdapterT *edtBox3Spaardeel;
    FloatControlAdapterT *edtBox3Totaal;

private:
    TfrmConstructieSpecifiek *fForm;
};

// What the page asks outside itself: the general layout folder (the
// program's settings when empty) and the beep (the system's when empty).
struct ConstructieSpecifiekServicesT
{
    std::function<QString()> layoutFolder;
    std::function<void()> beep;
};

class ConstructieSpecifiekPageControllerT : public WizardPageControllerT, public BewaardBijTabWisselT
{
public:
    explicit ConstructieSpecifiekPageControllerT(ConstructieSpecifiekServicesT aServices = {});
    ~ConstructieSpecifiekPageControllerT() override;

    ConstructieSpecifiekViewPlaneT &Plane()
    {
        return static_cast<ConstructieSpecifiekViewPlaneT &>(GetView().Plane());
    }

    // True when the page is not shown. The SpaarSlim arrangement with one
    // loan part takes the whole mortgage as savings part and as both
    // capitals on death of loan part 1's first policy.
    static bool SkipPagina(const QString &anArrangement, HypotheekBerekeningItemDataT &aBerekening);

    // Binds the calculation before the page is shown and loads it.
    void SetData(const QString &anArrangement, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie, double anExecutiewaarde);
    // Stores into the loan construction; the page is unmodified after.
    void GetData(HypConstructieItemDataT &aConstructie);
    // 0: controls to the construction, 1: construction to the controls.
    void TransferData(int aRichting, HypConstructieItemDataT &aConstructie);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    bool IsSpaarSlim() const { return fSpaarSlim; }
    double BedragBox3() const { return fBedragBox3; }

    static const QString kTitel;
    static const QString kTitelAnder;
    static const QString kClientMinimaal;
    static const QString kClientMaximaal;
    static const QString kPartnerMinimaal;
    static const QString kPartnerMaximaal;
    static QString AflosvrijTeGroot(double aHoofdsom);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool heeftPartner() const;
    bool heeftTweedeLeningdeel() const;
    void spaardeelGewijzigd();
    // Keeps a capital between the savings part and the principal; the
    // adviser hears and reads why it changed.
    void begrensKapitaal(FloatControlAdapterT &aKapitaal, const QString &aMinimaal, const QString &aMaximaal);

    ConstructieSpecifiekServicesT fServices;
    QString fArrangement;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    double fExecutiewaarde = 0;
    double fBedragBox3 = 0;
    bool fSpaarSlim = false;
};
