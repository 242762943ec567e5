#include "pages/separateproducts/LosseProductenProcess.h"

#include "core/base/Clock.h"
#include "model/ModelDossier.h"
#include "ui/advice/AdviceDossier.h"
#include "ui/wizard/WizardView.h"

namespace {

// The first child: a process without children, always passed over.
class LosseProductenDUMMYProcessControllerT : public SerialProcessControllerT
{
};

} // namespace

int LosProductSlotVoorSoort(int aSoort)
{
    switch (aSoort) {
    case 1:
        return slotLosRisico;
    case 2:
        return slotLosUitvaart;
    case 3:
        return slotLosAOV;
    case 4:
        return slotLosLijfrente;
    case 5:
        return slotLosGemVerz;
    default:
        return 0;
    }
}

bool LosProductSlotOvergeslagen(int aSlot, int anOpenModus, int aSoort, bool aFramework)
{
    if (anOpenModus != dmLosProduct || aSoort == 0)
        return true;
    if (aSlot == slotLosLeeg)
        return true;
    if (aSlot > slotLosLeeg && aSlot <= kLosProductSlots)
        return aSlot != LosProductSlotVoorSoort(aSoort);
    return aFramework;
}

void LosseProductenKinderenT::zet(LosProductSlotT aSlot, FabriekT aFabriek)
{
    if (aSlot > slotLosLeeg && aSlot <= kLosProductSlots)
        fFabrieken[size_t(aSlot)] = std::move(aFabriek);
}

bool LosseProductenKinderenT::heeft(int aSlot) const
{
    return aSlot > slotLosLeeg && aSlot <= kLosProductSlots && bool(fFabrieken[size_t(aSlot)]);
}

const LosseProductenKinderenT &LosseProductenKinderenT::programma()
{
    // The product processes of term life, funeral, income protection,
    // annuity and mixed insurance lie above this library: the program puts
    // them in its own list.
    static const LosseProductenKinderenT kinderen;
    return kinderen;
}

LosseProductenProcessControllerT::LosseProductenProcessControllerT(
    const LosseProductenKinderenT &aKinderen)
{
    fSlotIndex.fill(-1);
    fSlotIndex[slotLosLeeg] = ChildCount();
    AddChild(std::make_unique<LosseProductenDUMMYProcessControllerT>());
    for (int slot = slotLosAOV; slot <= kLosProductSlots; ++slot)
        if (aKinderen.heeft(slot)) {
            fSlotIndex[size_t(slot)] = ChildCount();
            AddChild(aKinderen.fFabrieken[size_t(slot)]());
        }
}

LosseProductenProcessControllerT::~LosseProductenProcessControllerT() = default;

void LosseProductenProcessControllerT::SetData(NewDossierDataT *aDossier)
{
    fDossier = aDossier;
}

void LosseProductenProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.dossier);
}

const WizardChildT *LosseProductenProcessControllerT::Slot(int aSlot) const
{
    if (aSlot < slotLosLeeg || aSlot > kLosProductSlots || fSlotIndex[size_t(aSlot)] < 0)
        return nullptr;
    return &getPages(fSlotIndex[size_t(aSlot)]);
}

int LosseProductenProcessControllerT::slotVan(const WizardChildT &aChild) const
{
    const int index = IndexOfChild(aChild);
    for (int slot = slotLosLeeg; slot <= kLosProductSlots; ++slot)
        if (fSlotIndex[size_t(slot)] == index)
            return slot;
    return 0;
}

bool LosseProductenProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    const bool framework = SerialProcessControllerT::SkipChild(aChild);
    const int modus = fDossier ? fDossier->getDossierMode() : 0;
    const int soort = fDossier ? fDossier->getLosProductSoort() : 0;
    return LosProductSlotOvergeslagen(slotVan(aChild), modus, soort, framework);
}

void LosseProductenProcessControllerT::toonTab(int aTab)
{
    // Only the sheet changes: no tab jump follows.
    if (WizardControllerT *wizard = FindWizardController())
        if (WizardViewT *view = wizard->View())
            view->SelectTab(aTab);
}

void LosseProductenProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    toonTab(tabLosseProducten);
    if (slotVan(aChild) == slotLosLeeg || !fDossier)
        return;
    auto *kind = dynamic_cast<LosProductKindT *>(aChild.process());
    if (!kind)
        return;
    LosProductDataT data;
    data.dossier = fDossier;
    data.huidigeSituatie = &fDossier->HuidigeSituatie;
    data.product = fDossier->getLosProduct();
    data.berekening = fDossier->getHypotheekBerekening();
    data.nu = Now();
    kind->BindLosProduct(data);
}

void LosseProductenProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    toonTab(tabInventarisatie);
    if (auto *kind = dynamic_cast<LosProductKindT *>(aChild.process()))
        kind->VerlaatLosProduct();
}

void AddLosseProductenStap(HuidigeSituatieProcessControllerT &aSituatie, const LosseProductenKinderenT &aKinderen)
{
    aSituatie.AddTab(tabLosseProducten, std::make_unique<LosseProductenProcessControllerT>(aKinderen));
}
