#pragma once

// The page process of one housing income-protection insurance (AOVDataT):
// an optional insurer choice (AOs.1) and one page per insurer product, of
// which the insurance's product shows at most one. The scenario item (two
// policies whose single premium is financed with the mortgage, page mode
// 0), the separate products (page mode 1) and later the construction and
// the gap scenario nest it: they call SetData before entering it and
// RondBedragenAf after leaving it.
//
// The process has 21 slots in a fixed order. Each slot's page comes from
// the list of AOVKinderenT (AOVKinderen.cpp); the insurers' pages plug in
// there as they are built, and a slot nobody filled is passed over, so an
// insurance whose product has no page keeps its values.

#include "pages/products/incomeprotection/AOVPagina.h"
#include "ui/wizard/WizardProcessController.h"

#include <array>
#include <functional>
#include <memory>

class AOVDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class WizardPageControllerT;

enum AOVSlotT : int
{
    slotAOVVerzekeraar = 1,   // AOs.1, the insurer choice
    slotAOVGoudse = 2,        // AO.1, product 1
    slotAOVCardif = 3,        // AO.3, products 2 and 18
    slotAOVCardifSNS = 4,     // AO.3, product 24
    slotAOVNia = 5,           // AO.2, product 3
    slotAOVDHP = 6,           // AO.2, product 4
    slotAOVNAFD = 7,          // AO.2, product 5
    slotAOVJHP = 8,           // AO.2, product 20
    slotAOVDeLimburg = 9,     // AO.2, product 7
    slotAOVSNS = 10,          // AO.2, product 9
    slotAOVREAAL = 11,        // AO.2, product 10
    slotAOVAegon = 12,        // product 11
    slotAOVFlorius = 13,      // products 21 and 22
    slotAOVVrijeInvoer = 14,  // AO.5, product 8
    slotAOVWaerdevol = 15,    // product 12
    slotAOVIFN = 16,          // product 16
    slotAOVHH = 17,           // product 17
    slotAOVING = 18,          // AO.2, product 19
    slotAOVCallas = 19,       // product 23
    slotAOVTAFQuantum = 20,   // product 13
    slotAOVTAFCreditLife = 21 // product 14
};
inline constexpr int kAOVSlots = 21;

// The separate-product kind of an income-protection dossier
// (NewDossierDataT::getLosProductSoort).
inline constexpr int kLosProductSoortAOV = 3;

// Whether the slot is passed over for the product; aLosProductAOV: the
// dossier was made as a separate income-protection product (only then is
// the insurer choice shown).
bool AOVSlotOvergeslagen(int aSlot, int aProduct, bool aLosProductAOV);
// The slot of a product's page; 0 for a product without one (0, 6, 15).
int AOVSlotVoorProduct(int aProduct);

// The pages of the slots. A factory receives the process's page mode (0:
// the single premium is financed with the mortgage; 1: periodic payment is
// possible); the page it makes implements AOVPaginaT.
class AOVKinderenT
{
public:
    using FabriekT = std::function<std::unique_ptr<WizardPageControllerT>(int aPaginaModus)>;
    void zet(AOVSlotT aSlot, FabriekT aFabriek);
    bool heeft(int aSlot) const;

    // The program's list. The insurers' pages add their line in
    // AOVKinderen.cpp as they are built.
    static const AOVKinderenT &programma();

private:
    friend class AOVProcessControllerT;
    std::array<FabriekT, kAOVSlots + 1> fFabrieken;
};

class AOVProcessControllerT : public SerialProcessControllerT
{
public:
    // aPolisNummer: 1 or 2 for the scenario item's or the construction's
    // first or second policy, 0 for a separate product; nothing reads it.
    AOVProcessControllerT(int aPaginaModus, int aPolisNummer,
                          const AOVKinderenT &aKinderen = AOVKinderenT::programma());
    ~AOVProcessControllerT() override;

    // Binds the insurance before the process is entered; a reference date
    // of 0 stands for now.
    void SetData(AOVDataT *aPolis, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening, TDateTime aPeildatum);
    // The single premiums (AO, WW, EA) to whole euros, halves to even; the
    // survivors' premium is left alone. The owners call it after leaving.
    void RondBedragenAf();

    int PaginaModus() const { return fPaginaModus; }
    int PolisNummer() const { return fPolisNummer; }
    AOVDataT *Polis() const { return fData.polis; }
    // The child of a slot; none for an empty slot.
    const WizardChildT *Slot(int aSlot) const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int slotVan(const WizardChildT &aChild) const;
    bool losProductAOV() const;

    int fPaginaModus;
    int fPolisNummer;
    AOVPaginaDataT fData;
    std::array<int, kAOVSlots + 1> fSlotIndex{};
};

// The process of the separate product of kind income protection, for slot
// 2 of the separate products: page mode 1, bound with the chosen insurance
// and the current date, its single premiums rounded when it is left.
std::unique_ptr<WizardProcessControllerT> MaakLosseAOV();
