#pragma once

// The pages of one term-life policy, in a fixed order of four slots: the
// premium comparison ("Risico keuze"), the health discount (RV.0), the
// policy itself (RV.1) and the HDN application screen (RV.2). The policy
// page is the process's own; the other three plug in through
// RisicoverzekeringKinderenT, and a slot nobody filled is passed over. The loan-part process
// (its slot for the loan part's policy) and the separate products (a
// free-standing policy) bind the process before they enter it; every page
// that is left is stored and the dossier is saved.

#include "pages/products/termlife/RisicoverzekeringPage.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class NewDossierDataT;
class RisicoVerzekeringDataT;
class WizardPageControllerT;

enum RisicoSlotT : int
{
    slotRisicoVergelijking = 1,
    slotRisicoDifferentiatie = 2,
    slotRisicoPolis = 3,
    slotRisicoHDN = 4,
};
inline constexpr int kRisicoSlots = 4;

// Whether a slot is passed over for the policy in a dossier opened in the
// mode (12: on a separate product): the HDN screen only after "Ja" to the
// HDN question; the comparison only for a policy without a product in a
// dossier opened on a separate product.
bool RisicoSlotOvergeslagen(int aSlot, const RisicoVerzekeringDataT &aPolis, int aDossierModus);

// What a page of the process receives when it is entered and left.
struct RisicoKindDataT
{
    RisicoVerzekeringDataT *polis = nullptr;
    // None for a free-standing policy.
    LeningdeelDataT *leningdeel = nullptr;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    NewDossierDataT *dossier = nullptr;
};

// Implemented by the pages of slots 1, 2 and 4.
class RisicoKindT
{
public:
    virtual ~RisicoKindT() = default;
    // Before the page is shown: it loads its controls from the model.
    virtual void BindRisico(const RisicoKindDataT &aData) = 0;
    // After it was left: it stores its controls into the model.
    virtual void BewaarRisico(const RisicoKindDataT &aData) { (void)aData; }
};

// The pages of slots 1, 2 and 4 (slot 3 is the process's own).
class RisicoverzekeringKinderenT
{
public:
    using FabriekT = std::function<std::unique_ptr<WizardPageControllerT>()>;
    void zet(RisicoSlotT aSlot, FabriekT aFabriek);
    bool heeft(int aSlot) const;
    // The program's list: the comparison, health-discount and HDN pages.
    static const RisicoverzekeringKinderenT &programma();

private:
    friend class RisicoverzekeringProcessControllerT;
    std::array<FabriekT, kRisicoSlots + 1> fFabrieken;
};

// What the process asks outside itself: the host name of Erasmus's portal
// (the setting the policy page links to) and what the policy page asks.
struct RisicoverzekeringProcessServicesT
{
    std::function<QString()> erasmusHost;
    RisicoverzekeringServicesT pagina;
};

class RisicoverzekeringProcessControllerT : public SerialProcessControllerT
{
public:
    explicit RisicoverzekeringProcessControllerT(
        const RisicoverzekeringKinderenT &aKinderen = RisicoverzekeringKinderenT::programma(),
        RisicoverzekeringProcessServicesT aServices = {});
    ~RisicoverzekeringProcessControllerT() override;

    // Binds the policy before the process is entered; the loan part is none
    // for a free-standing policy.
    void SetData(RisicoVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // When the owner leaves the process: the policy is forgotten.
    void ClearData(RisicoVerzekeringDataT *aPolis = nullptr);

    RisicoVerzekeringDataT *Polis() const { return fData.polis; }
    RisicoverzekeringPageControllerT &PolisPagina() const { return *fPolisPagina; }
    // The child of a slot; none for an empty slot.
    const WizardChildT *Slot(int aSlot) const;

    // The notice on leaving an Erasmus policy's page, shown once per run of
    // the program whatever the dossier.
    static QString ErasmusMelding(const QString &aHost);
    static bool ErasmusMeldingGetoond();
    // For a test that starts the run anew.
    static void VergeetErasmusMelding();

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int slotVan(const WizardChildT &aChild) const;
    NewDossierDataT *dossier() const;
    RisicoKindDataT kindData() const;

    RisicoverzekeringProcessServicesT fServices;
    RisicoKindDataT fData;
    RisicoverzekeringPageControllerT *fPolisPagina = nullptr;
    std::array<int, kRisicoSlots + 1> fSlotIndex{};
};

// The process of the separate product of kind term life, for slot 5 of the
// separate products: bound with the chosen policy and no loan part.
std::unique_ptr<WizardProcessControllerT> MaakLosseRisicoverzekering();
