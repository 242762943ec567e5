#include "pages/products/annuities/LijfrentesProcess.h"

#include "model/ModelDossier.h"
#include "model/ModelLijfrente.h"
#include "pages/products/annuities/LijfrenteOpbouwPage.h"
#include "pages/products/annuities/LijfrenteSelectiePage.h"
#include "pages/products/annuities/LijfrenteUitkeringPage.h"
#include "pages/products/annuities/LijfrenteSoortSelectiePage.h"
#include "pages/separateproducts/LosseProductenProcess.h"
#include "ui/advice/AdviceDossier.h"
#include "ui/advice/HypotheekWizardController.h"

namespace {

// The kind "Lijfrente" of the separate products.
constexpr int kLosProductLijfrente = 4;

} // namespace

bool IsLosseLijfrenteDossier(const NewDossierDataT *aDossier)
{
    return aDossier && aDossier->getDossierMode() == dmLosProduct &&
           aDossier->getLosProductSoort() == kLosProductLijfrente;
}

bool LijfrenteSlotOvergeslagen(int aSlot, const LijfrenteDataT &aLijfrente, bool aLosseLijfrente)
{
    switch (aSlot) {
    case slotLijfrenteSoort:
        return !aLosseLijfrente;
    case slotLijfrenteSelectie:
        return aLosseLijfrente;
    case slotLijfrenteOpbouw:
        return aLijfrente.OpbouwProductID.getValue().isEmpty();
    case slotLijfrenteUitkering:
        return aLijfrente.UitkeringProductID.getValue().isEmpty();
    default:
        return false;
    }
}

// --- the slots -------------------------------------------------------------------------

void LijfrentesKinderenT::zet(LijfrenteSlotT aSlot, FabriekT aFabriek)
{
    if (aSlot == slotLijfrenteOpbouw || aSlot == slotLijfrenteUitkering)
        fFabrieken[size_t(aSlot)] = std::move(aFabriek);
}

bool LijfrentesKinderenT::heeft(int aSlot) const
{
    return (aSlot == slotLijfrenteOpbouw || aSlot == slotLijfrenteUitkering) && bool(fFabrieken[size_t(aSlot)]);
}

const LijfrentesKinderenT &LijfrentesKinderenT::programma()
{
    // The build-up page (LRV.1) and the payout page (LRU.1).
    static const LijfrentesKinderenT kinderen = [] {
        LijfrentesKinderenT k;
        k.zet(slotLijfrenteOpbouw, &MaakLijfrenteOpbouwPagina);
        k.zet(slotLijfrenteUitkering, &MaakLijfrenteUitkeringPagina);
        return k;
    }();
    return kinderen;
}

// --- the process -----------------------------------------------------------------------

LijfrentesProcessControllerT::LijfrentesProcessControllerT(bool aBancair, const LijfrentesKinderenT &aKinderen)
    : fBancair(aBancair)
{
    fSlotIndex.fill(-1);
    fSlotIndex[slotLijfrenteSoort] = ChildCount();
    fSoortPagina = static_cast<LijfrentesSoortSelectiePageControllerT *>(
        AddChild(std::make_unique<LijfrentesSoortSelectiePageControllerT>()));
    fSlotIndex[slotLijfrenteSelectie] = ChildCount();
    fSelectiePagina = static_cast<LijfrentesSelectiePageControllerT *>(
        AddChild(std::make_unique<LijfrentesSelectiePageControllerT>(aBancair)));
    for (int slot = slotLijfrenteOpbouw; slot <= kLijfrenteSlots; ++slot)
        if (aKinderen.heeft(slot)) {
            fSlotIndex[size_t(slot)] = ChildCount();
            AddChild(aKinderen.fFabrieken[size_t(slot)]());
        }
}

LijfrentesProcessControllerT::~LijfrentesProcessControllerT() = default;

void LijfrentesProcessControllerT::SetData(LijfrenteDataT *aLijfrente, HuidigeSituatieFieldT *aHuidigeSituatie,
                                           HypotheekBerekeningItemDataT *aBerekening)
{
    fData.lijfrente = aLijfrente;
    fData.huidigeSituatie = aHuidigeSituatie;
    fData.berekening = aBerekening;
}

void LijfrentesProcessControllerT::ClearData()
{
    fData = LijfrenteKindDataT{};
}

const WizardChildT *LijfrentesProcessControllerT::Slot(int aSlot) const
{
    if (aSlot < slotLijfrenteSoort || aSlot > kLijfrenteSlots || fSlotIndex[size_t(aSlot)] < 0)
        return nullptr;
    return &getPages(fSlotIndex[size_t(aSlot)]);
}

int LijfrentesProcessControllerT::slotVan(const WizardChildT &aChild) const
{
    const int index = IndexOfChild(aChild);
    for (int slot = slotLijfrenteSoort; slot <= kLijfrenteSlots; ++slot)
        if (fSlotIndex[size_t(slot)] == index)
            return slot;
    return 0;
}

NewDossierDataT *LijfrentesProcessControllerT::dossier() const
{
    const auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController());
    return wizard ? wizard->GetDossierData() : nullptr;
}

bool LijfrentesProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    // Without an annuity there is nothing to show.
    if (!fData.lijfrente)
        return true;
    return LijfrenteSlotOvergeslagen(slotVan(aChild), *fData.lijfrente, IsLosseLijfrenteDossier(dossier()));
}

void LijfrentesProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    switch (slotVan(aChild)) {
    case slotLijfrenteSoort:
        fSoortPagina->SetData(fData.lijfrente);
        break;
    case slotLijfrenteSelectie:
        fSelectiePagina->SetData(fData.lijfrente);
        break;
    default:
        if (auto *kind = dynamic_cast<LijfrenteKindT *>(aChild.page()))
            kind->BindLijfrente(fData);
        break;
    }
}

void LijfrentesProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    switch (slotVan(aChild)) {
    case slotLijfrenteSoort:
        fSoortPagina->StoreData();
        break;
    case slotLijfrenteSelectie:
        fSelectiePagina->StoreData();
        break;
    default:
        if (auto *kind = dynamic_cast<LijfrenteKindT *>(aChild.page()))
            kind->BewaarLijfrente(fData);
        break;
    }
}

// --- the separate product --------------------------------------------------------------

namespace {

// A separate annuity chosen on the dossier's main page.
class LosseLijfrenteT : public LijfrentesProcessControllerT, public LosProductKindT
{
public:
    void BindLosProduct(const LosProductDataT &aData) override
    {
        SetData(dynamic_cast<LijfrenteDataT *>(aData.product), aData.huidigeSituatie, aData.berekening);
    }
    void VerlaatLosProduct() override { ClearData(); }
};

} // namespace

std::unique_ptr<WizardProcessControllerT> MaakLosseLijfrente()
{
    return std::make_unique<LosseLijfrenteT>();
}
