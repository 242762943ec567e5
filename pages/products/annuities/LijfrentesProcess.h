#pragma once

// The pages of one annuity, in a fixed order of four slots: the kind and
// product of a separate annuity (LSs.1), the products of a scenario's
// annuity (LRS.1), the build-up (LRV.1) and the payout (LRU.1). The two
// choice pages are the process's own; the build-up and payout pages plug in
// through LijfrentesKinderenT as they are built, and a slot nobody filled
// is passed over.
//
// Two owners run the process:
//  - the separate products, for a dossier opened on one separate annuity:
//    MaakLosseLijfrente makes the process for their slot, bound with the
//    chosen annuity; it shows LSs.1 and never LRS.1;
//  - the scenario gaps, twice: one process for annuity insurances and one
//    for bank annuities (the bank flag of the constructor), both bound with
//    SetData to the calculation's own annuity; they show LRS.1 and never
//    LSs.1.
// The build-up page is passed over while the annuity has no build-up
// product, the payout page while it has no payout product. Every page is
// bound just before it is shown and stored when it is left.

#include "ui/wizard/WizardProcessController.h"

#include <array>
#include <functional>
#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LijfrenteDataT;
class LijfrentesSelectiePageControllerT;
class LijfrentesSoortSelectiePageControllerT;
class NewDossierDataT;
class WizardPageControllerT;

enum LijfrenteSlotT : int
{
    slotLijfrenteSoort = 1,
    slotLijfrenteSelectie = 2,
    slotLijfrenteOpbouw = 3,
    slotLijfrenteUitkering = 4,
};
inline constexpr int kLijfrenteSlots = 4;

// Whether a slot is passed over for the annuity; aLosseLijfrente: the
// dossier is opened on a separate annuity.
bool LijfrenteSlotOvergeslagen(int aSlot, const LijfrenteDataT &aLijfrente, bool aLosseLijfrente);
// The dossier is opened on a separate product of kind annuity.
bool IsLosseLijfrenteDossier(const NewDossierDataT *aDossier);

// What the build-up and payout pages receive when they are entered and left.
struct LijfrenteKindDataT
{
    LijfrenteDataT *lijfrente = nullptr;
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *berekening = nullptr;
};

// Implemented by the pages of slots 3 and 4.
class LijfrenteKindT
{
public:
    virtual ~LijfrenteKindT() = default;
    // Before the page is shown: it loads its controls from the model.
    virtual void BindLijfrente(const LijfrenteKindDataT &aData) = 0;
    // After it was left: it stores its controls into the annuity.
    virtual void BewaarLijfrente(const LijfrenteKindDataT &aData) = 0;
};

// The pages of slots 3 and 4 (slots 1 and 2 are the process's own).
class LijfrentesKinderenT
{
public:
    using FabriekT = std::function<std::unique_ptr<WizardPageControllerT>()>;
    void zet(LijfrenteSlotT aSlot, FabriekT aFabriek);
    bool heeft(int aSlot) const;
    // The program's list: the build-up and payout pages add their line in
    // LijfrentesProcess.cpp when they are built.
    static const LijfrentesKinderenT &programma();

private:
    friend class LijfrentesProcessControllerT;
    std::array<FabriekT, kLijfrenteSlots + 1> fFabrieken;
};

class LijfrentesProcessControllerT : public SerialProcessControllerT
{
public:
    // aBancair: the scenario's process of bank annuities (LRS.1's side).
    explicit LijfrentesProcessControllerT(bool aBancair = false,
                                          const LijfrentesKinderenT &aKinderen = LijfrentesKinderenT::programma());
    ~LijfrentesProcessControllerT() override;

    // Binds the annuity, the current situation and the calculation before
    // the process is entered.
    void SetData(LijfrenteDataT *aLijfrente, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening);
    // When the owner leaves the process: the annuity is forgotten.
    void ClearData();

    LijfrenteDataT *Lijfrente() const { return fData.lijfrente; }
    bool Bancair() const { return fBancair; }
    LijfrentesSoortSelectiePageControllerT &SoortPagina() const { return *fSoortPagina; }
    LijfrentesSelectiePageControllerT &SelectiePagina() const { return *fSelectiePagina; }
    // The child of a slot; none for an empty slot.
    const WizardChildT *Slot(int aSlot) const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int slotVan(const WizardChildT &aChild) const;
    NewDossierDataT *dossier() const;

    bool fBancair;
    LijfrenteKindDataT fData;
    LijfrentesSoortSelectiePageControllerT *fSoortPagina = nullptr;
    LijfrentesSelectiePageControllerT *fSelectiePagina = nullptr;
    std::array<int, kLijfrenteSlots + 1> fSlotIndex{};
};

// The process of the separate product of kind annuity, for the annuity slot
// of the separate products: bound with the chosen annuity.
std::unique_ptr<WizardProcessControllerT> MaakLosseLijfrente();
