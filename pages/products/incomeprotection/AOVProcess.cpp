#include "pages/products/incomeprotection/AOVProcess.h"

#include "core/base/Clock.h"
#include "core/base/Numbers.h"
#include "model/ModelAOV.h"
#include "model/ModelDossier.h"
#include "pages/separateproducts/LosseProductenProcess.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/wizard/WizardPageController.h"

#include <vector>

namespace {

// The products each product slot shows, in slot order (slot 1, the insurer
// choice, has its own rule).
struct AOVSlotProductenT
{
    int slot;
    std::vector<int> producten;
};

const std::vector<AOVSlotProductenT> kAOVSlotProducten = {
    {slotAOVGoudse, {1}},       {slotAOVCardif, {2, 18}},   {slotAOVCardifSNS, {24}},
    {slotAOVNia, {3}},          {slotAOVDHP, {4}},          {slotAOVNAFD, {5}},
    {slotAOVJHP, {20}},         {slotAOVDeLimburg, {7}},    {slotAOVSNS, {9}},
    {slotAOVREAAL, {10}},       {slotAOVAegon, {11}},       {slotAOVFlorius, {21, 22}},
    {slotAOVVrijeInvoer, {8}},  {slotAOVWaerdevol, {12}},   {slotAOVIFN, {16}},
    {slotAOVHH, {17}},          {slotAOVING, {19}},         {slotAOVCallas, {23}},
    {slotAOVTAFQuantum, {13}},  {slotAOVTAFCreditLife, {14}},
};

constexpr int kAOVCardifCO = 18;

} // namespace

int AOVSlotVoorProduct(int aProduct)
{
    for (const AOVSlotProductenT &rij : kAOVSlotProducten)
        for (int product : rij.producten)
            if (product == aProduct)
                return rij.slot;
    return 0;
}

bool AOVSlotOvergeslagen(int aSlot, int aProduct, bool aLosProductAOV)
{
    if (aSlot == slotAOVVerzekeraar)
        return !aLosProductAOV;
    return aSlot != AOVSlotVoorProduct(aProduct);
}

// --- the slots -------------------------------------------------------------------------

void AOVKinderenT::zet(AOVSlotT aSlot, FabriekT aFabriek)
{
    if (aSlot >= slotAOVVerzekeraar && aSlot <= kAOVSlots)
        fFabrieken[size_t(aSlot)] = std::move(aFabriek);
}

bool AOVKinderenT::heeft(int aSlot) const
{
    return aSlot >= slotAOVVerzekeraar && aSlot <= kAOVSlots && bool(fFabrieken[size_t(aSlot)]);
}

// --- the process -----------------------------------------------------------------------

AOVProcessControllerT::AOVProcessControllerT(int aPaginaModus, int aPolisNummer, const AOVKinderenT &aKinderen)
    : fPaginaModus(aPaginaModus), fPolisNummer(aPolisNummer)
{
    fSlotIndex.fill(-1);
    for (int slot = slotAOVVerzekeraar; slot <= kAOVSlots; ++slot)
        if (aKinderen.heeft(slot)) {
            fSlotIndex[size_t(slot)] = ChildCount();
            AddChild(aKinderen.fFabrieken[size_t(slot)](aPaginaModus));
        }
}

AOVProcessControllerT::~AOVProcessControllerT() = default;

void AOVProcessControllerT::SetData(AOVDataT *aPolis, HuidigeSituatieFieldT *aHuidigeSituatie,
                                    HypotheekBerekeningItemDataT *aBerekening, TDateTime aPeildatum)
{
    fData.polis = aPolis;
    fData.huidigeSituatie = aHuidigeSituatie;
    fData.berekening = aBerekening;
    fData.peildatum = aPeildatum == 0 ? Now() : aPeildatum;
}

void AOVProcessControllerT::RondBedragenAf()
{
    if (!fData.polis)
        return;
    for (DataFloatFieldT *koopsom : {&fData.polis->Koopsom, &fData.polis->KoopsomWW, &fData.polis->KoopsomEA})
        koopsom->setValue(RoundHalfEven(koopsom->getValue()));
}

const WizardChildT *AOVProcessControllerT::Slot(int aSlot) const
{
    if (aSlot < slotAOVVerzekeraar || aSlot > kAOVSlots || fSlotIndex[size_t(aSlot)] < 0)
        return nullptr;
    return &getPages(fSlotIndex[size_t(aSlot)]);
}

int AOVProcessControllerT::slotVan(const WizardChildT &aChild) const
{
    const int index = IndexOfChild(aChild);
    for (int slot = slotAOVVerzekeraar; slot <= kAOVSlots; ++slot)
        if (index >= 0 && fSlotIndex[size_t(slot)] == index)
            return slot;
    return 0;
}

bool AOVProcessControllerT::losProductAOV() const
{
    const auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController());
    const NewDossierDataT *dossier = wizard ? wizard->GetDossierData() : nullptr;
    return dossier && dossier->getLosProductSoort() == kLosProductSoortAOV;
}

bool AOVProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    // Without an insurance there is nothing to show.
    if (!fData.polis)
        return true;
    return AOVSlotOvergeslagen(slotVan(aChild), fData.polis->Product.getValue(), losProductAOV());
}

void AOVProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    auto *pagina = dynamic_cast<AOVPaginaT *>(aChild.page());
    if (!pagina || !fData.polis)
        return;
    AOVPaginaDataT data = fData;
    data.variant = fData.polis->Product.getValue() == kAOVCardifCO ? 1 : 0;
    pagina->LaadAOV(data);
}

void AOVProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (auto *pagina = dynamic_cast<AOVPaginaT *>(aChild.page()); pagina && fData.polis) {
        pagina->BewaarAOV();
        aChild.page()->SetModified(false);
    }
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}

// --- the separate product --------------------------------------------------------------

namespace {

// A free-standing insurance chosen on the dossier's main page.
class LosseAOVT : public AOVProcessControllerT, public LosProductKindT
{
public:
    LosseAOVT() : AOVProcessControllerT(1, 0) {}
    void BindLosProduct(const LosProductDataT &aData) override
    {
        SetData(dynamic_cast<AOVDataT *>(aData.product), aData.huidigeSituatie, aData.berekening, aData.nu);
    }
    void VerlaatLosProduct() override { RondBedragenAf(); }
};

} // namespace

std::unique_ptr<WizardProcessControllerT> MaakLosseAOV()
{
    return std::make_unique<LosseAOVT>();
}
