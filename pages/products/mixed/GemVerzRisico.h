#pragma once

// Page NV.2: the death-risk cover of one mixed insurance or blocked savings
// account of a loan part. Per insured person (client, partner): the cover
// method, the insured amount, the amount it falls to, a percentage, premium
// waiver on disability with the occupation class, whether the policy goes on
// after that person's death, year substitution and, for two savings
// products, the part of the cover that relates to the savings part. Below
// them the persons' own facts the insurers price on (length, weight,
// smoking), shared with every other product of the dossier.
//
// The product module of the policy's code offers the cover methods, which
// inputs each method needs, the occupation classes and whether both insured
// must have the same method, amount or percentage; a set of product codes and
// loan-part arrangements adds fixed rules (GemVerzRisicoRegels.cpp).
// Loading, storing and showing are in GemVerzRisico.cpp; the checks before
// the page is left in GemVerzRisicoControle.cpp.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BlackBoxRisicoDekkingT;
class GemengdeVerzekeringDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class PersoonsGegevensFieldT;
class QPushButton;
class VerzekeringBlackboxT;

class TfrmGemVerzRisico : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmGemVerzRisico(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnSpaarToekomstHelpClient;
    QPushButton *btnSpaarToekomstHelpPartner;

private:
    PageFormControlsT fControls;
};

class GemVerzRisicoViewT : public ViewPlaneT
{
public:
    // The cover of one insured person and that person's own facts.
    struct DekkingT
    {
        ContainerControlAdapterT *grpDekking = nullptr;
        StringControlAdapterT *cmbxDekkingsmethode = nullptr;
        FloatControlAdapterT *edtBedrag = nullptr;
        FloatControlAdapterT *edtDaaltNaar = nullptr;
        FloatControlAdapterT *edtPercentage = nullptr;
        BooleanControlAdapterT *chckbxPremievrijstellingAO = nullptr;
        EnumerationControlAdapterT *cmbxBeroepsklasse = nullptr;
        BooleanControlAdapterT *chckbxJaarSubstitutie = nullptr;
        BooleanControlAdapterT *chckbxPolisLooptdoorNaOverlijden = nullptr;
        FloatControlAdapterT *edtSpaarRisicoBedrag = nullptr;
        ActionControlAdapterT *btnSpaarToekomstHelp = nullptr;
        // The risk differentiation ("Risicodifferentiatie Client").
        ContainerControlAdapterT *gbBMI = nullptr;
        IntegerControlAdapterT *edtLengte = nullptr;
        IntegerControlAdapterT *edtGewicht = nullptr;
        EnumerationControlAdapterT *cmbxRookGedrag = nullptr;
        DateTimeControlAdapterT *clndrRookStop = nullptr;
        IntegerControlAdapterT *edtRookAantal = nullptr;
    };

    GemVerzRisicoViewT();
    TfrmGemVerzRisico &getForm() const { return *fForm; }

    // The differentiation group of a person with its five fields.
    void setClientDifferentiatieEnabled(bool aFlag) { differentiatieEnabled(Client, aFlag); }
    void setClientDifferentiatieVisible(bool aFlag) { differentiatieVisible(Client, aFlag); }
    void setPartnerDifferentiatieEnabled(bool aFlag) { differentiatieEnabled(Partner, aFlag); }
    void setPartnerDifferentiatieVisible(bool aFlag) { differentiatieVisible(Partner, aFlag); }
    // The savings-part amount and its help button per person; a shown
    // amount is required.
    void setSpaarRisicoVisible(bool aClient, bool aPartner);

    ContainerControlAdapterT *grpRisicodekking;
    DekkingT Client;
    DekkingT Partner;

private:
    void differentiatieEnabled(DekkingT &aDekking, bool aFlag);
    void differentiatieVisible(DekkingT &aDekking, bool aFlag);

    TfrmGemVerzRisico *fForm;
};

// What the page asks outside itself; each has a program default (the
// product layer of the pages).
struct GemVerzRisicoServicesT
{
    std::function<std::unique_ptr<VerzekeringBlackboxT>(const QString &aCode)> module;
    // Why the last module could not be made.
    std::function<QString()> moduleFout;
    std::function<QString(const QString &aCode)> productNaam;
};

class GemVerzRisicoPageControllerT : public PlanePageControllerT<GemVerzRisicoViewT>
{
public:
    static const QString kSpaarToekomstHulp;
    static const QString kPolissplitsing;

    explicit GemVerzRisicoPageControllerT(GemVerzRisicoServicesT aServices = {});
    ~GemVerzRisicoPageControllerT() override;

    // Binds the page before it is entered: the module of the policy's code,
    // the cover lists, then the policy into the controls. Without a module
    // the product layer's reason is shown and the page stays empty.
    void SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening);
    // aLaden: policy and persons to the controls; else the controls back.
    void TransferData(GemengdeVerzekeringDataT &aPolis, bool aLaden);
    // The store call of the process when the page is left.
    void StoreData(GemengdeVerzekeringDataT *aPolis);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    const VerzekeringBlackboxT *Module() const { return fModule.get(); }
    // The box split fixes the amounts (set on every showing).
    bool BedragenVast() const { return fBedragenVast; }
    // The share of the chosen savings fund; 0 without one.
    double getSpaarfondsPercentage() const;
    void ToonSpaarToekomstHulp();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    using DekkingT = GemVerzRisicoViewT::DekkingT;

    QString code() const;
    bool isCode(std::initializer_list<const char *> someCodes) const;
    bool heeftPartner() const;
    int verzekerden() const;
    bool clientVerzekerd() const;
    bool partnerVerzekerd() const;
    bool beidenVerzekerd() const { return verzekerden() == 2; }
    double leningdeelBedrag() const;
    QString arrangement() const;
    PersoonsGegevensFieldT *persoon(bool aPartner) const;
    std::unique_ptr<BlackBoxRisicoDekkingT> dekking(const DekkingT &aDekking) const;
    int dekkingType(const DekkingT &aDekking) const;
    DekkingT &ander(const DekkingT &aDekking);
    bool isPartner(const DekkingT &aDekking) const;

    // Loading (GemVerzRisico.cpp).
    void vulDekkingen();
    void FillAbnDekkingen(int aBurgerlijkeStaat);
    void zetLijst(StringControlAdapterT &aLijst, const QStringList &someItems);
    void verwijderItem(StringControlAdapterT &aLijst, int anIndex);
    void verzekerdenInschakelen();
    void gelijkeBedragenBijLaden();
    void transferPersonen(bool aLaden);
    void transferDekking(DekkingT &aDekking, bool aLaden);
    void ApplyBoxSplit();
    void polisLooptDoorRegels();
    void titel();
    void omschrijving();

    // The change rules (GemVerzRisicoRegels.cpp).
    void nietVerzekerdeNul();
    void differentiatieRegel();
    void rookRegel(DekkingT &aDekking);
    void aegonPremierestitutie();
    void polissplitsingRegel();
    void falconRegel(ControlAdapterT *anAdapter);
    void methodeRegel(DekkingT &aDekking);
    void bedragRegel(DekkingT &aDekking);
    void dlhsvRegel();
    void vrijstellingRegel(ControlAdapterT *anAdapter);
    void percentageRegel(DekkingT &aDekking);
    void invoerVolgensDekking(DekkingT &aDekking, bool aMetCombo);

    // The checks (GemVerzRisicoControle.cpp).
    bool velden();
    bool abnBedragen();
    bool leningdeelBedragen();
    bool abnPercentages();
    bool dlhsvPercentages();
    bool flexxPercentages();
    bool spaarSlimBedragen();
    bool spaarRisico();

    GemVerzRisicoServicesT fServices;
    GemengdeVerzekeringDataT *fPolis = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
    bool fVrijstellingBezig = false;
    bool fIsGoudseSpaarSlim = false;
    bool fIsGoudseFlexx = false;
    bool fBedragenVast = false;
    bool fLaden = false;
};
