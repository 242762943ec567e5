#include "pages/construction/ConstructieProcess.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieSpecifiekPage.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelProcess.h"
#include "pages/construction/OverbruggingPage.h"

// --- the list of children --------------------------------------------------------

bool ConstructieKinderenT::isEigenSlot(int aSlot)
{
    return aSlot == slotConstructieOverzicht || aSlot == slotConstructieSpecifiek
           || ConstructieLeningdeelNummer(aSlot) != 0 || aSlot == slotOverbrugging
           || aSlot == slotConstructieValidatie;
}

void ConstructieKinderenT::zetPagina(ConstructieSlotT aSlot, PaginaFabriekT aFabriek)
{
    if (aSlot >= 1 && aSlot <= kConstructieSlots && !isEigenSlot(aSlot))
        fFabrieken[size_t(aSlot)] = {std::move(aFabriek), {}};
}

void ConstructieKinderenT::zetProces(ConstructieSlotT aSlot, ProcesFabriekT aFabriek)
{
    if (aSlot >= 1 && aSlot <= kConstructieSlots && !isEigenSlot(aSlot))
        fFabrieken[size_t(aSlot)] = {{}, std::move(aFabriek)};
}

bool ConstructieKinderenT::heeft(int aSlot) const
{
    if (aSlot < 1 || aSlot > kConstructieSlots)
        return false;
    if (isEigenSlot(aSlot))
        return true;
    const FabriekT &f = fFabrieken[size_t(aSlot)];
    return bool(f.pagina) || bool(f.proces);
}

// --- the process ----------------------------------------------------------------

namespace {

ConstructieKindT *constructieKindVan(const WizardChildT &aChild)
{
    if (aChild.page())
        return dynamic_cast<ConstructieKindT *>(aChild.page());
    return dynamic_cast<ConstructieKindT *>(aChild.process());
}

} // namespace

ConstructieProcessControllerT::ConstructieProcessControllerT(LeningdeelProcessServicesT aServices,
                                                             const LeningdeelKinderenT &aKinderen)
    : ConstructieProcessControllerT(std::move(aServices), aKinderen, ConstructieSpecifiekServicesT{})
{
}

ConstructieProcessControllerT::ConstructieProcessControllerT(LeningdeelProcessServicesT aServices,
                                                             const LeningdeelKinderenT &aKinderen,
                                                             const ConstructieSpecifiekServicesT &aSpecifiek)
    : ConstructieProcessControllerT(std::move(aServices), aKinderen, aSpecifiek, ConstructieValidatieServicesT{})
{
}

ConstructieProcessControllerT::ConstructieProcessControllerT(LeningdeelProcessServicesT aServices,
                                                             const LeningdeelKinderenT &aKinderen,
                                                             const ConstructieSpecifiekServicesT &aSpecifiek,
                                                             const ConstructieValidatieServicesT &aValidatie,
                                                             const ConstructieKinderenT &aConstructieKinderen)
    : fNatHypBond(aConstructieKinderen.fNatHypBond)
{
    fSlotIndex.fill(-1);
    for (int slot = 1; slot <= kConstructieSlots; ++slot) {
        if (slot == slotConstructieOverzicht) {
            fOverzicht = static_cast<ConstructieLeningDeelPageControllerT *>(
                AddChild(std::make_unique<ConstructieLeningDeelPageControllerT>(aServices.producten)));
        } else if (slot == slotConstructieSpecifiek) {
            fSpecifiek = static_cast<ConstructieSpecifiekPageControllerT *>(
                AddChild(std::make_unique<ConstructieSpecifiekPageControllerT>(aSpecifiek)));
        } else if (const int n = ConstructieLeningdeelNummer(slot)) {
            fLeningdelen[size_t(n - 1)] = static_cast<LeningdeelProcessControllerT *>(
                AddChild(std::make_unique<LeningdeelProcessControllerT>(n, aKinderen, aServices)));
        } else if (slot == slotOverbrugging) {
            OverbruggingServicesT overbrugging;
            overbrugging.producten = aServices.producten;
            fOverbrugging = static_cast<OverbruggingProcessControllerT *>(
                AddChild(std::make_unique<OverbruggingProcessControllerT>(overbrugging)));
        } else if (slot == slotConstructieValidatie) {
            fValidatie = static_cast<ConstructieValidatiePageControllerT *>(
                AddChild(std::make_unique<ConstructieValidatiePageControllerT>(aValidatie)));
        } else {
            const ConstructieKinderenT::FabriekT &f = aConstructieKinderen.fFabrieken[size_t(slot)];
            if (f.pagina)
                AddChild(f.pagina());
            else if (f.proces)
                AddChild(f.proces());
            else
                continue;
        }
        fSlotIndex[size_t(slot)] = ChildCount() - 1;
    }
}

ConstructieProcessControllerT::~ConstructieProcessControllerT() = default;

const WizardChildT *ConstructieProcessControllerT::Slot(int aSlot) const
{
    if (aSlot < 1 || aSlot > kConstructieSlots || fSlotIndex[size_t(aSlot)] < 0)
        return nullptr;
    return &getPages(fSlotIndex[size_t(aSlot)]);
}

int ConstructieProcessControllerT::SlotVan(const WizardChildT &aChild) const
{
    const int index = IndexOfChild(aChild);
    for (int slot = 1; slot <= kConstructieSlots; ++slot)
        if (index >= 0 && fSlotIndex[size_t(slot)] == index)
            return slot;
    return 0;
}

void ConstructieProcessControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening, bool aNHG,
                                            const QString &anArrangement, HuidigeSituatieFieldT *aHuidigeSituatie,
                                            double aBestaandBedrag, double anExecutiewaarde, double aMarktwaarde)
{
    fBerekening = aBerekening;
    fNHG = aNHG;
    fArrangement = anArrangement;
    fHuidigeSituatie = aHuidigeSituatie;
    fBestaandBedrag = aBestaandBedrag;
    fExecutiewaarde = anExecutiewaarde;
    fMarktwaarde = aMarktwaarde;
    fHuidigeSituatieModus = aHuidigeSituatie && aHuidigeSituatie->isHuidigeSituatie();
    if (fBerekening) {
        LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
    }
}

void ConstructieProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    const ConstructieStapDataT &c = aData.constructie;
    SetData(aData.berekening, c.isNHG, c.arrangementId, aData.huidigeSituatieField, c.meeverhuisBedrag,
            c.executiewaardeNaVerbouw, c.marktwaarde);
}

void ConstructieProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    fBerekening = nullptr;
    fHuidigeSituatie = nullptr;
}

LeningdeelDataT *ConstructieProcessControllerT::leningdeel(int aNummer) const
{
    if (!fBerekening)
        return nullptr;
    LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
    return aNummer >= 1 && aNummer <= delen.getCount() ? &delen.getItems(aNummer - 1) : nullptr;
}

bool ConstructieProcessControllerT::isLaatsteLeningdeel(const LeningdeelDataT &aLeningdeel) const
{
    // The overview stores its loan parts without gaps, so the first empty
    // one ends the list.
    return IsLaatsteLeningdeel(aLeningdeel);
}

bool ConstructieProcessControllerT::IsLaatsteLeningdeel(const LeningdeelDataT &aLeningdeel) const
{
    std::array<QString, 5> arrangementen;
    int index = -1;
    for (int n = 1; n <= 5; ++n)
        if (const LeningdeelDataT *deel = leningdeel(n)) {
            arrangementen[size_t(n - 1)] = deel->Arrangement.getValue();
            if (deel == &aLeningdeel)
                index = n - 1;
        }
    return index >= 0 && ::IsLaatsteLeningdeel(arrangementen, index);
}

double ConstructieProcessControllerT::TeFinancierenBedrag() const
{
    if (!fBerekening)
        return 0;
    if (fBerekening->SoortScenario.getValue() == 7 && fHuidigeSituatie)
        return fBerekening->getHypotheekbedragInclOmzettingFT(*fHuidigeSituatie);
    return fBerekening->getHypotheekbedrag();
}

double ConstructieProcessControllerT::getHypotheekTotaal() const
{
    return TeFinancierenBedrag();
}

double ConstructieProcessControllerT::getBox3Totaal() const
{
    if (!fBerekening || !fHuidigeSituatie)
        return 0;
    if (fBerekening->SoortScenario.getValue() == 7)
        return fBerekening->getBedragBox3InclOmzetting(*fHuidigeSituatie, false);
    return fBerekening->getBedragBox3(*fHuidigeSituatie, false);
}

double ConstructieProcessControllerT::getBedragBox3() const
{
    if (!fBerekening || !fHuidigeSituatie)
        return 0;
    return fBerekening->getBedragBox3(*fHuidigeSituatie, false);
}

double ConstructieProcessControllerT::getSomBox1() const
{
    double som = 0;
    for (int n = 1; n <= 5; ++n)
        if (const LeningdeelDataT *deel = leningdeel(n); deel && !deel->isLeeg())
            som += deel->BedragBox1.getValue();
    return som;
}

double ConstructieProcessControllerT::getSomBox3() const
{
    double som = 0;
    for (int n = 1; n <= 5; ++n)
        if (const LeningdeelDataT *deel = leningdeel(n); deel && !deel->isLeeg())
            som += deel->BedragBox3.getValue();
    return som;
}

double ConstructieProcessControllerT::PercentageEW() const
{
    if (!fBerekening)
        return 0;
    return ConstructiePercentage(fBerekening->getHypotheekbedrag() + fBestaandBedrag, fExecutiewaarde, fNHG);
}

double ConstructieProcessControllerT::PercentageMW() const
{
    if (!fBerekening)
        return 0;
    return ConstructiePercentage(fBerekening->getHypotheekbedrag() + fBestaandBedrag, fMarktwaarde);
}

ConstructieKindDataT ConstructieProcessControllerT::kindData(int aSlot) const
{
    ConstructieKindDataT d;
    d.slot = aSlot;
    d.berekening = fBerekening;
    d.huidigeSituatie = fHuidigeSituatie;
    d.arrangementId = fArrangement;
    d.isNHG = fNHG;
    d.huidigeSituatieModus = fHuidigeSituatieModus;
    d.bestaandBedrag = fBestaandBedrag;
    d.executiewaarde = fExecutiewaarde;
    d.marktwaarde = fMarktwaarde;
    d.percentageExecutiewaarde = PercentageEW();
    d.percentageMarktwaarde = PercentageMW();
    return d;
}

bool ConstructieProcessControllerT::kindOverbodig(int aSlot, const WizardChildT &aChild) const
{
    if (aSlot == slotConstructieSpecifiek)
        return ConstructieSpecifiekPageControllerT::SkipPagina(fArrangement, *fBerekening);
    if (aSlot == slotConstructieValidatie)
        return !fHuidigeSituatie || fValidatie->isConstructieGeldig(fBerekening, fHuidigeSituatie);
    if (ConstructieKindT *kind = constructieKindVan(aChild))
        return kind->IsOverbodig(kindData(aSlot));
    return false;
}

bool ConstructieProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    const int slot = SlotVan(aChild);
    if (!fBerekening)
        return slot != slotConstructieOverzicht;
    ConstructieSkipInvoerT invoer = ConstructieSkipInvoer(*fBerekening, fHuidigeSituatie);
    invoer.arrangementId = fArrangement;
    invoer.huidigeSituatieModus = fHuidigeSituatieModus;
    if (WizardControllerT *wizard = FindWizardController())
        invoer.sprong = wizard->TabJumpMode();
    if (slot == slotNatHypBond)
        invoer.natHypoBondAan = fNatHypBond && fNatHypBond();
    // The children's own answers are asked only when the rules before them
    // let the child through.
    if (slot == slotConstructieSpecifiek || slot == slotConstructieValidatie || slot == slotCompliance) {
        if (ConstructieSlotOvergeslagen(slot, invoer))
            return true;
        invoer.kindOverbodig = kindOverbodig(slot, aChild);
    }
    return ConstructieSlotOvergeslagen(slot, invoer);
}

void ConstructieProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    const int slot = SlotVan(aChild);
    if (slot == slotConstructieOverzicht)
        fOverzicht->SetData(fBerekening, fHuidigeSituatie);
    else if (slot == slotConstructieSpecifiek)
        fSpecifiek->SetData(fArrangement, fBerekening, fHuidigeSituatie, fExecutiewaarde);
    else if (slot == slotOverbrugging)
        fOverbrugging->SetData(fBerekening, fHuidigeSituatie);
    else if (slot == slotConstructieValidatie)
        fValidatie->bindValidatie(fBerekening, fHuidigeSituatie);
    else if (const int n = ConstructieLeningdeelNummer(slot))
        fLeningdelen[size_t(n - 1)]->SetData(leningdeel(n), fHuidigeSituatie, PercentageEW(), PercentageMW(),
                                             fBerekening);
    else if (ConstructieKindT *kind = constructieKindVan(aChild))
        kind->BindConstructie(kindData(slot));
}

void ConstructieProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    const int slot = SlotVan(aChild);
    if (slot == slotConstructieOverzicht) {
        fOverzicht->GetData();
        // The overview's stand-in arrangement choice may have set the
        // calculation's arrangement.
        if (fBerekening && fArrangement.isEmpty())
            fArrangement = fBerekening->ArrangementId.getValue();
    } else if (slot == slotConstructieSpecifiek && fBerekening)
        fSpecifiek->GetData(fBerekening->HypotheekConstructie.getHypConstructie());
    else if (slot == slotOverbrugging)
        fOverbrugging->ClearData();
    else if (const int n = ConstructieLeningdeelNummer(slot))
        fLeningdelen[size_t(n - 1)]->ClearData();
    else if (ConstructieKindT *kind = constructieKindVan(aChild))
        kind->VerlaatConstructie(kindData(slot));
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}

void AddConstructieStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabConstructie, std::make_unique<ConstructieProcessControllerT>());
}
