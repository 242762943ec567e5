#include "modules/funeral/UitvaartProces.h"

#include "core/platform/Utility.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/UitvaartCalculatorEindePage.h"
#include "modules/funeral/UitvaartKosten1Page.h"
#include "modules/funeral/UitvaartKosten2Page.h"
#include "modules/funeral/UitvaartDekkingPage.h"
#include "modules/funeral/UitvaartEndPage.h"
#include "modules/funeral/UitvaartPremiePage.h"
#include "modules/funeral/UitvaartStartPage.h"
#include "modules/funeral/UitvaartVerzekeraarPage.h"
#include "modules/funeral/UitvaartWizardController.h"
#include "pages/persons/PersoonPage.h"

#include <map>

namespace {

using S = UitvaartSlotT;

// How a slot fares with an insurer group, beside the calculator mode.
enum class RegelT
{
    Toon,
    Sla,
    SlaAlsOngeschikt,
    SlaAlsOngeschiktOfDirect,
    SlaAlsOngeschiktOfGeenKosten,
    SlaAlsCompleet,
};

struct SkipRijT
{
    S slot;
    // Yarden; NorthWest and Caelesta; Klaverblad, Dela and Onderlinge.
    RegelT yarden, northWest, overige;
};

using R = RegelT;
constexpr SkipRijT kSkipTabel[] = {
    {S::Start, R::Toon, R::Sla, R::Sla},
    {S::Kosten1, R::SlaAlsOngeschikt, R::Sla, R::Sla},
    {S::Kosten2, R::SlaAlsOngeschiktOfDirect, R::Sla, R::Sla},
    {S::Dekking, R::Sla, R::Toon, R::Toon},
    {S::Premie, R::Sla, R::Toon, R::Sla},
    {S::PremieBereken, R::Sla, R::Sla, R::Toon},
    {S::Einde, R::Toon, R::Sla, R::Sla},
    {S::Persoon, R::Sla, R::SlaAlsCompleet, R::Sla},
    {S::Documenten, R::SlaAlsOngeschiktOfGeenKosten, R::Toon, R::Toon},
    {S::Verzenden, R::Sla, R::Toon, R::Sla},
};

bool pas(RegelT aRegel, const UitvaartSkipStandT &aStand)
{
    switch (aRegel) {
    case R::Toon:
        return false;
    case R::Sla:
        return true;
    case R::SlaAlsOngeschikt:
        return aStand.ongeschikt;
    case R::SlaAlsOngeschiktOfDirect:
        return aStand.ongeschikt || aStand.directeKosten;
    case R::SlaAlsOngeschiktOfGeenKosten:
        return aStand.ongeschikt || aStand.geenKosten;
    case R::SlaAlsCompleet:
        return aStand.persoonCompleet;
    }
    return false;
}

std::map<S, UitvaartPaginaMakersT::PaginaMakerT> &paginaMakers()
{
    static std::map<S, UitvaartPaginaMakersT::PaginaMakerT> m;
    return m;
}

std::map<S, UitvaartPaginaMakersT::ProcesMakerT> &procesMakers()
{
    static std::map<S, UitvaartPaginaMakersT::ProcesMakerT> m;
    return m;
}

} // namespace

// ---- the skip rule ---------------------------------------------------------------------------

UitvaartSkipStandT UitvaartSkipStandT::van(const UitvaartVerzekeringDataT &aPolis, const HuidigeSituatieDataT *aSituatie,
                                           bool aCalculator)
{
    UitvaartSkipStandT stand;
    stand.calculator = aCalculator;
    stand.verzekeraar = int(aPolis.Maatschappij.getValue());
    const UitvaartDataT &calc = aPolis.UitvaartCalculator.getUitvaart();
    stand.ongeschikt = UitvaartEndPageControllerT::Ongeschikt(calc);
    stand.directeKosten = calc.HuidigeUitvaartpremie.getValue() > 0;
    stand.geenKosten = calc.Grafkosten.getValue() == 0;
    if (aSituatie) {
        const bool incasso = int(aPolis.betalingswijze.getValue()) == 0;
        stand.persoonCompleet =
            aSituatie->AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.isCompleet(incasso);
    }
    return stand;
}

bool UitvaartSlotOvergeslagen(UitvaartSlotT aSlot, const UitvaartSkipStandT &aStand)
{
    if (aStand.calculator)
        return aSlot != S::Kosten1 && aSlot != S::Kosten2 && aSlot != S::CalculatorEinde;
    if (aSlot == S::Verzekeraar)
        return false;
    if (aSlot == S::CalculatorEinde)
        return true;
    // An insurer beyond the list skips nothing more.
    if (aStand.verzekeraar < 0 || aStand.verzekeraar > 5)
        return false;
    for (const SkipRijT &rij : kSkipTabel)
        if (rij.slot == aSlot) {
            const RegelT regel =
                aStand.verzekeraar == 0 ? rij.yarden : (aStand.verzekeraar <= 2 ? rij.northWest : rij.overige);
            return pas(regel, aStand);
        }
    return false;
}

// ---- the makers of the later slots -----------------------------------------------------------

void UitvaartPaginaMakersT::registreer(UitvaartSlotT aSlot, PaginaMakerT aMaker)
{
    paginaMakers()[aSlot] = std::move(aMaker);
}

void UitvaartPaginaMakersT::registreerProces(UitvaartSlotT aSlot, ProcesMakerT aMaker)
{
    procesMakers()[aSlot] = std::move(aMaker);
}

const UitvaartPaginaMakersT::PaginaMakerT &UitvaartPaginaMakersT::pagina(UitvaartSlotT aSlot)
{
    static const PaginaMakerT geen;
    const auto it = paginaMakers().find(aSlot);
    return it == paginaMakers().end() ? geen : it->second;
}

const UitvaartPaginaMakersT::ProcesMakerT &UitvaartPaginaMakersT::proces(UitvaartSlotT aSlot)
{
    static const ProcesMakerT geen;
    const auto it = procesMakers().find(aSlot);
    return it == procesMakers().end() ? geen : it->second;
}

// ---- the process -----------------------------------------------------------------------------

UitvaartProcessControllerT::UitvaartProcessControllerT(WizardControllerT *aWizard)
{
    if (aWizard) {
        SetWizardController(aWizard);
        fStandalone = true;
    }
    fIndex.fill(-1);
    const auto plaats = [this](S aSlot, auto aKind) {
        fIndex[size_t(aSlot)] = ChildCount();
        return AddChild(std::move(aKind));
    };
    for (int i = 0; i < kUitvaartSlots; ++i) {
        const S slot = S(i);
        switch (slot) {
        case S::Verzekeraar:
            fVerzekeraar = static_cast<UitvaartVerzekeraarPageControllerT *>(
                plaats(slot, std::make_unique<UitvaartVerzekeraarPageControllerT>()));
            break;
        case S::Start:
            fStart = static_cast<UitvaartStartPageControllerT *>(
                plaats(slot, std::make_unique<UitvaartStartPageControllerT>()));
            break;
        case S::Kosten1:
            fKosten1 = static_cast<Uitvaart1PageControllerT *>(
                plaats(slot, std::make_unique<Uitvaart1PageControllerT>()));
            fKosten1->SetTypeWissel(&fTypeWissel);
            break;
        case S::Kosten2:
            fKosten2 = static_cast<Uitvaart2PageControllerT *>(
                plaats(slot, std::make_unique<Uitvaart2PageControllerT>()));
            fKosten2->SetTypeWissel(&fTypeWissel);
            break;
        case S::Dekking:
            fDekking = static_cast<UitvaartDekkingVerzekerdenPageControllerT *>(
                plaats(slot, std::make_unique<UitvaartDekkingVerzekerdenPageControllerT>()));
            break;
        case S::Premie:
            fPremie = static_cast<UitvaartPremiePageControllerT *>(
                plaats(slot, std::make_unique<UitvaartPremiePageControllerT>()));
            break;
        case S::Einde:
            fEinde = static_cast<UitvaartEndPageControllerT *>(
                plaats(slot, std::make_unique<UitvaartEndPageControllerT>()));
            break;
        case S::CalculatorEinde:
            fCalculatorEinde = static_cast<UitvaartCalculatorEindePageControllerT *>(
                plaats(slot, std::make_unique<UitvaartCalculatorEindePageControllerT>()));
            break;
        case S::Persoon:
            fPersoon = static_cast<PersoonPageControllerT *>(
                plaats(slot, std::make_unique<PersoonPageControllerT>(false, false)));
            break;
        default:
            if (const auto &pagina = UitvaartPaginaMakersT::pagina(slot))
                plaats(slot, pagina());
            else if (const auto &proces = UitvaartPaginaMakersT::proces(slot))
                plaats(slot, proces());
            break;
        }
    }
}

UitvaartProcessControllerT::~UitvaartProcessControllerT() = default;

void UitvaartProcessControllerT::SetCalculatorStart(std::function<void(std::function<void(double)>)> aStart)
{
    fDekking->SetCalculatorStart(std::move(aStart));
}

void UitvaartProcessControllerT::SetData(HuidigeSituatieDataT *aSituatie, UitvaartVerzekeringDataT *aPolis,
                                         bool aCalculator, HypotheekBerekeningItemDataT *aBerekening)
{
    fSituatie = aSituatie;
    fPolis = aPolis;
    fCalculator = aCalculator;
    fBerekening = aBerekening;
}

void UitvaartProcessControllerT::BindLosProduct(const LosProductDataT &aData)
{
    UitvaartVerzekeringDataT *polis = dynamic_cast<UitvaartVerzekeringDataT *>(aData.product);
    if (!polis && aData.dossier)
        polis = &aData.dossier->LosseProducten.getLosseProducten().getUitvaartVerzekering();
    SetData(aData.huidigeSituatie ? &aData.huidigeSituatie->getHuidigeSituatie() : nullptr, polis, false,
            aData.berekening);
}

QString UitvaartProcessControllerT::getCaption() const
{
    const QString naam =
        fSituatie ? fSituatie->AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.getVolledigeNaam() : QString();
    return HYPApplicationT::getTitle() + QStringLiteral(" (Uitvaart) - ") + naam;
}

void UitvaartProcessControllerT::AppendCaption(QString &aCaption) const
{
    // Nested, the enclosing wizard's caption stands.
    if (fStandalone)
        aCaption += getCaption();
}

const WizardChildT *UitvaartProcessControllerT::Slot(UitvaartSlotT aSlot) const
{
    const int index = fIndex[size_t(aSlot)];
    return index < 0 ? nullptr : &getPages(index);
}

UitvaartSlotT UitvaartProcessControllerT::SlotVan(const WizardChildT &aChild) const
{
    const int index = IndexOfChild(aChild);
    for (int i = 0; i < kUitvaartSlots; ++i)
        if (fIndex[size_t(i)] == index)
            return S(i);
    return S::Documenten;
}

UitvaartKindDataT UitvaartProcessControllerT::kindData() const
{
    return {fPolis, fSituatie, fBerekening, fStandalone};
}

bool UitvaartProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (!fPolis)
        return true;
    return UitvaartSlotOvergeslagen(SlotVan(aChild), UitvaartSkipStandT::van(*fPolis, fSituatie, fCalculator))
        || SerialProcessControllerT::SkipChild(aChild);
}

void UitvaartProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (!fPolis)
        return;
    switch (SlotVan(aChild)) {
    case S::Verzekeraar:
        fVerzekeraar->SetData(*fPolis);
        return;
    case S::Start:
        fStart->SetData(*fPolis);
        return;
    case S::Kosten1:
        fKosten1->SetData(*fPolis);
        return;
    case S::Kosten2:
        fKosten2->SetData(*fPolis);
        return;
    case S::Dekking:
        fDekking->SetData(*fPolis, fSituatie);
        return;
    case S::Premie:
        fPremie->SetData(*fPolis);
        return;
    case S::Einde:
        if (fSituatie)
            fEinde->SetData(*fPolis, *fSituatie, fBerekening);
        return;
    case S::CalculatorEinde:
        fCalculatorEinde->SetData(*fPolis);
        return;
    case S::Persoon:
        if (fSituatie) {
            AnalyseAlgemeenDataT &algemeen = fSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
            fPersoon->LoadPersoon(algemeen, &fSituatie->OnderpandGegevens,
                                  int(algemeen.ClientGegevens.Geslacht.getValue()), true, true);
        }
        return;
    default:
        if (auto *kind = dynamic_cast<UitvaartKindT *>(aChild.page()))
            kind->laadUitvaart(kindData());
        else if (auto *proces = dynamic_cast<UitvaartKindT *>(aChild.process()))
            proces->laadUitvaart(kindData());
        return;
    }
}

void UitvaartProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (!fPolis)
        return;
    switch (SlotVan(aChild)) {
    case S::Verzekeraar:
        fVerzekeraar->StoreData();
        break;
    case S::Start:
        fStart->StoreData();
        break;
    case S::Kosten1:
        fKosten1->StoreData();
        break;
    case S::Kosten2:
        fKosten2->StoreData();
        break;
    case S::Dekking:
        fDekking->StoreData();
        break;
    case S::Premie:
        fPremie->StoreData();
        break;
    case S::Einde:
        if (fSituatie)
            fEinde->StoreData();
        break;
    case S::CalculatorEinde:
        break;
    case S::Persoon:
        if (fSituatie)
            fPersoon->StorePersoon();
        break;
    default:
        if (auto *kind = dynamic_cast<UitvaartKindT *>(aChild.page()))
            kind->bewaarUitvaart(kindData());
        else if (auto *proces = dynamic_cast<UitvaartKindT *>(aChild.process()))
            proces->bewaarUitvaart(kindData());
        break;
    }
    // Only the funeral window saves here; nested, the enclosing wizard does.
    if (auto *wizard = dynamic_cast<UitvaartWizardControllerT *>(FindWizardController()))
        wizard->SaveDossier();
}

std::unique_ptr<WizardProcessControllerT> MaakLosseUitvaart()
{
    return std::make_unique<UitvaartProcessControllerT>();
}
