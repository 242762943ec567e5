#pragma once

// The advice wizard's step on the tab "Losse Producten": when a dossier is
// opened to edit one separate product (a term-life, funeral,
// income-protection, annuity or mixed insurance outside a mortgage, mode
// 12), it runs the page process of exactly that product. In every other
// mode all its children are passed over.
//
// The process has six slots in a fixed order: an empty first one, then the
// product processes. These plug into their slot through the list of
// LosseProductenKinderenT as their subsystems bring them; an empty slot is
// passed over.

#include "ui/advice/HypotheekWizardController.h"

#include "core/base/Types.h"

#include <array>
#include <functional>
#include <memory>

class DataObjectT;

enum LosProductSlotT : int
{
    slotLosLeeg = 1,
    slotLosAOV = 2,
    slotLosGemVerz = 3,
    slotLosLijfrente = 4,
    slotLosRisico = 5,
    slotLosUitvaart = 6,
};
inline constexpr int kLosProductSlots = 6;

// The slot of a product kind (1 term life, 2 funeral, 3 income protection,
// 4 annuity, 5 mixed insurance); 0 for none.
int LosProductSlotVoorSoort(int aSoort);
// Whether the slot is passed over; aFramework is the framework's own answer,
// which decides only for a slot outside the table.
bool LosProductSlotOvergeslagen(int aSlot, int anOpenModus, int aSoort, bool aFramework);

// What a product process receives when it is entered.
struct LosProductDataT
{
    NewDossierDataT *dossier = nullptr;
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    // The product chosen on the main page (of the slot's kind).
    DataObjectT *product = nullptr;
    // The dossier's current calculation; none without one.
    HypotheekBerekeningItemDataT *berekening = nullptr;
    TDateTime nu = 0;
};

// Implemented by the product processes that fill a slot.
class LosProductKindT
{
public:
    virtual ~LosProductKindT() = default;
    virtual void BindLosProduct(const LosProductDataT &aData) = 0;
    // After it was left (drops its reference, rounds its amounts).
    virtual void VerlaatLosProduct() {}
};

class LosseProductenKinderenT
{
public:
    using FabriekT = std::function<std::unique_ptr<WizardProcessControllerT>()>;
    void zet(LosProductSlotT aSlot, FabriekT aFabriek);
    bool heeft(int aSlot) const;
    // The list of this library: empty, for the product processes live in the
    // libraries above it; the program gives its own list to
    // AddLosseProductenStap.
    static const LosseProductenKinderenT &programma();

private:
    friend class LosseProductenProcessControllerT;
    std::array<FabriekT, kLosProductSlots + 1> fFabrieken;
};

class LosseProductenProcessControllerT : public SerialProcessControllerT,
                                         public HuidigeSituatieStapT
{
public:
    explicit LosseProductenProcessControllerT(
        const LosseProductenKinderenT &aKinderen = LosseProductenKinderenT::programma());
    ~LosseProductenProcessControllerT() override;

    // The dossier root; the wizard's step data hands it over on entering.
    void SetData(NewDossierDataT *aDossier);
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;

    // The child of a slot; none for an empty slot.
    const WizardChildT *Slot(int aSlot) const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int slotVan(const WizardChildT &aChild) const;
    void toonTab(int aTab);

    NewDossierDataT *fDossier = nullptr;
    std::array<int, kLosProductSlots + 1> fSlotIndex{};
};

// Places the step on the wizard's tab "Losse Producten", with the product
// processes of the list.
void AddLosseProductenStap(HuidigeSituatieProcessControllerT &aSituatie,
                           const LosseProductenKinderenT &aKinderen = LosseProductenKinderenT::programma());
