#include "pages/construction/LeningdeelProcess.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "pages/construction/ConstructieVragen.h"
#include "pages/construction/LeningdeelPage.h"
#include "products/constants/Constanten.h"
#include "products/controller/MijDB.h"
#include "ui/advice/HypotheekWizardController.h"

// --- the skip rule --------------------------------------------------------------

bool LeningdeelSlotOvergeslagen(int aSlot, const LeningdeelSkipInvoerT &i)
{
    const QString &code = i.rekeningCode;
    switch (aSlot) {
    case slotLeningdeelPagina:
        return false;
    case slotGemVerz1:
        return i.polisProduct[0].isEmpty() || i.polis1Gekoppeld;
    case slotGemVerz2:
    case slotGemVerz3:
    case slotGemVerz4: {
        const QString &product = i.polisProduct[size_t(aSlot - slotGemVerz1)];
        if (product.isEmpty())
            return true;
        return product == i.polisProduct[0]
               && (i.polisProduct[0] == QLatin1String("INGSEWV2X2") || i.polisProduct[0] == QLatin1String("AEGBSX2"));
    }
    case slotSnsEihConstructie:
        return i.arrangement != QLatin1String("SNSEIH") && i.arrangement != QLatin1String("SNSBEIH");
    case slotRisicoverzekering:
        return i.risicoProduct.isEmpty() || i.risicoGekoppeld;
    case slotBeleggenAlgemeen:
        return code != QLatin1String("BRALG") || i.rekeningGekoppeld;
    case slotBeleggenAegon:
        return code != ConstantenT::CodeBeleggingsRekeningAegon;
    case slotVSMobligatie:
        return code != ConstantenT::CodeVSMOBL;
    case slotMaxNav:
        return code != ConstantenT::CodeMaxNav;
    case slotINGVPH:
        return code != ConstantenT::CodeINGVPH1 && code != ConstantenT::CodeINGVPH2 && code != ConstantenT::CodeINGVPH3;
    case slotBeleggenBasic:
        return !((code == ConstantenT::CodeBeleggingsRekeningBasic || i.standaardRekening)
                 && code != ConstantenT::CodeBeleggingsRekeningNNEK && !i.rekeningGekoppeld);
    case slotSNSBelegrekening:
        return code != ConstantenT::CodeBeleggingsRekeningSNS;
    case slotLMBF:
        return code != ConstantenT::CodeBeleggingsRekeningLMBF;
    case slotVierlander:
        return code != ConstantenT::CodeBeleggingsRekeningVierlander;
    case slotNNEK:
        return code != ConstantenT::CodeBeleggingsRekeningNNEK;
    case slotBestaandePolissen:
        return !i.bestaandePolis;
    default:
        return true;
    }
}

LeningdeelSkipInvoerT LeningdeelSkipInvoer(LeningdeelDataT &aLeningdeel, bool aStandaardRekening,
                                           bool aBestaandePolis)
{
    LeningdeelSkipInvoerT i;
    i.arrangement = aLeningdeel.Arrangement.getValue();
    GemengdeVerzekeringArrayFieldT &polissen = aLeningdeel.GemengdeVerzekeringen;
    for (int k = 0; k < 4; ++k)
        i.polisProduct[size_t(k)] = polissen.getItems(k).Product.getValue();
    i.polis1Gekoppeld = polissen.getItems(0).GekoppeldeBestaandeVerzekering.getValue();
    const RisicoVerzekeringDataT &risico = aLeningdeel.RisicoVerzekering.getRisicoVerzekering();
    i.risicoProduct = risico.Product.getValue();
    i.risicoGekoppeld = risico.GekoppeldeBestaandeVerzekering.getValue();
    const BeleggingsrekeningDataT &rekening = aLeningdeel.BelegingsRekening.getBeleggingsrekening();
    i.rekeningCode = rekening.Product.getValue();
    i.rekeningGekoppeld = rekening.GekoppeldeBestaandeRekening.getValue();
    i.standaardRekening = aStandaardRekening;
    i.bestaandePolis = aBestaandePolis;
    return i;
}

bool HeeftBestaandePolisVoorLeningdeel(const AnalyseBestaandeVoorzieningenDataT &v, int aNummer)
{
    const int gezocht = aNummer + 1;
    auto zoek = [gezocht](const auto &aLijst, auto aVerwerking) {
        for (int i = 0; i < 4 && i < aLijst.getCount(); ++i)
            if (aVerwerking(aLijst.getObjects(i)) == gezocht)
                return true;
        return false;
    };
    auto polis = [](const auto &aPolis) { return aPolis.BestaandePolisVerwerking.getValue(); };
    return zoek(v.BestaandeLevenPolissen, polis) || zoek(v.BestaandeSpaarPolissen, polis)
           || zoek(v.BestaandeRisicoPolissen, polis)
           || zoek(v.BestaandeBeleggingsRekeningen,
                   [](const BeleggingsrekeningDataT &aRekening) { return aRekening.BestaandeRekeningVerwerking.getValue(); });
}

// --- the list of children --------------------------------------------------------

void LeningdeelKinderenT::zetPagina(LeningdeelSlotT aSlot, PaginaFabriekT aFabriek)
{
    if (aSlot > slotLeningdeelPagina && aSlot <= kLeningdeelSlots)
        fFabrieken[size_t(aSlot)] = {std::move(aFabriek), {}};
}

void LeningdeelKinderenT::zetProces(LeningdeelSlotT aSlot, ProcesFabriekT aFabriek)
{
    if (aSlot > slotLeningdeelPagina && aSlot <= kLeningdeelSlots)
        fFabrieken[size_t(aSlot)] = {{}, std::move(aFabriek)};
}

bool LeningdeelKinderenT::heeft(int aSlot) const
{
    if (aSlot == slotLeningdeelPagina)
        return true;
    if (aSlot < 1 || aSlot > kLeningdeelSlots)
        return false;
    const FabriekT &f = fFabrieken[size_t(aSlot)];
    return bool(f.pagina) || bool(f.proces);
}

// --- the process ----------------------------------------------------------------

namespace {

bool programmaBeleggingModule(const QString &aCode, LeningdeelProcessServicesT::BeleggingModuleT &aModule)
{
    auto module = TMijDB::Instance().Controller().GetBeleggingBlackbox(aCode);
    if (!module)
        return false;
    aModule.isStandaardRekening = module->isStandaardRekening;
    aModule.beleggingsprofiel = module->Beleggingsprofiel;
    return true;
}

LeningdeelKindT *kindVan(const WizardChildT &aChild)
{
    if (aChild.page())
        return dynamic_cast<LeningdeelKindT *>(aChild.page());
    return dynamic_cast<LeningdeelKindT *>(aChild.process());
}

} // namespace

LeningdeelProcessControllerT::LeningdeelProcessControllerT(int aNummer, const LeningdeelKinderenT &aKinderen,
                                                           LeningdeelProcessServicesT aServices)
    : fNummer(aNummer), fServices(std::move(aServices))
{
    if (!fServices.beleggingModule)
        fServices.beleggingModule = &programmaBeleggingModule;
    fSlotIndex.fill(-1);
    for (int slot = 1; slot <= kLeningdeelSlots; ++slot) {
        if (slot == slotLeningdeelPagina) {
            LeningdeelPageServicesT pagina;
            pagina.producten = fServices.producten;
            pagina.restschuldWoonlast = fServices.restschuldWoonlast;
            pagina.kapitaalrente = fServices.kapitaalrente;
            fPagina = static_cast<LeningdeelPageControllerT *>(
                AddChild(std::make_unique<LeningdeelPageControllerT>(aNummer, std::move(pagina))));
        } else {
            const LeningdeelKinderenT::FabriekT &f = aKinderen.fFabrieken[size_t(slot)];
            if (f.pagina)
                AddChild(f.pagina(aNummer));
            else if (f.proces)
                AddChild(f.proces(aNummer));
            else
                continue;
        }
        fSlotIndex[size_t(slot)] = ChildCount() - 1;
    }
}

LeningdeelProcessControllerT::~LeningdeelProcessControllerT() = default;

const WizardChildT *LeningdeelProcessControllerT::Slot(int aSlot) const
{
    if (aSlot < 1 || aSlot > kLeningdeelSlots || fSlotIndex[size_t(aSlot)] < 0)
        return nullptr;
    return &getPages(fSlotIndex[size_t(aSlot)]);
}

int LeningdeelProcessControllerT::SlotVan(const WizardChildT &aChild) const
{
    const int index = IndexOfChild(aChild);
    for (int slot = 1; slot <= kLeningdeelSlots; ++slot)
        if (index >= 0 && fSlotIndex[size_t(slot)] == index)
            return slot;
    return 0;
}

void LeningdeelProcessControllerT::SetData(LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie,
                                           double aPercentage1, double aPercentage2,
                                           HypotheekBerekeningItemDataT *aBerekening)
{
    fLeningdeel = aLeningdeel;
    fHuidigeSituatie = aHuidigeSituatie;
    fPercentage1 = aPercentage1;
    fPercentage2 = aPercentage2;
    fBerekening = aBerekening;
    if (!fLeningdeel)
        return;
    BeleggingsrekeningDataT &rekening = fLeningdeel->BelegingsRekening.getBeleggingsrekening();
    const QString code = rekening.Product.getValue();
    if (code.isEmpty())
        return;
    LeningdeelProcessServicesT::BeleggingModuleT module;
    if (!fServices.beleggingModule(code, module))
        return;
    fStandaardRekening = module.isStandaardRekening;
    rekening.BeleggingsProfielID.setValue(module.beleggingsprofiel);
}

void LeningdeelProcessControllerT::ClearData()
{
    fLeningdeel = nullptr;
}

bool LeningdeelProcessControllerT::HeeftBestaandePolisVoorLeningdeel() const
{
    if (!fHuidigeSituatie)
        return false;
    return ::HeeftBestaandePolisVoorLeningdeel(
        fHuidigeSituatie->getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen(),
        fNummer);
}

bool LeningdeelProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    const int slot = SlotVan(aChild);
    if (slot == slotLeningdeelPagina)
        return false;
    // While the wizard jumps to a tab only the first page is shown.
    if (WizardControllerT *wizard = FindWizardController(); wizard && wizard->TabJumpMode())
        return true;
    if (!fLeningdeel)
        return true;
    return LeningdeelSlotOvergeslagen(slot, LeningdeelSkipInvoer(*fLeningdeel, fStandaardRekening, HeeftBestaandePolisVoorLeningdeel()));
}

LeningdeelKindDataT LeningdeelProcessControllerT::kindData(int aSlot) const
{
    LeningdeelKindDataT d;
    d.slot = aSlot;
    d.nummer = fNummer;
    d.leningdeel = fLeningdeel;
    d.huidigeSituatie = fHuidigeSituatie;
    d.berekening = fBerekening;
    if (fLeningdeel) {
        if (aSlot >= slotGemVerz1 && aSlot <= slotGemVerz4)
            d.polis = &fLeningdeel->GemengdeVerzekeringen.getItems(aSlot - slotGemVerz1);
        d.risicoVerzekering = &fLeningdeel->RisicoVerzekering.getRisicoVerzekering();
        d.rekening = &fLeningdeel->BelegingsRekening.getBeleggingsrekening();
    }
    if (fHuidigeSituatie)
        d.bestaandeVoorzieningen = &fHuidigeSituatie->getBestaandeVoorzieningenGegevens()
                                        .getAnalyseBestaandeVoorzieningen();
    return d;
}

namespace {

// The construction the process lies in, when there is one.
const ConstructieVragenT *constructieBoven(const WizardProcessControllerT *aProces)
{
    for (const WizardProcessControllerT *p = aProces ? aProces->Parent() : nullptr; p; p = p->Parent())
        if (auto *c = dynamic_cast<const ConstructieVragenT *>(p))
            return c;
    return nullptr;
}

} // namespace

void LeningdeelProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    const int slot = SlotVan(aChild);
    if (slot == slotLeningdeelPagina) {
        fPagina->SetConstructie(constructieBoven(this));
        fPagina->SetData(fLeningdeel, fHuidigeSituatie, fBerekening, fPercentage2);
    } else if (LeningdeelKindT *kind = kindVan(aChild)) {
        kind->BindLeningdeel(kindData(slot));
    }
}

void LeningdeelProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    const int slot = SlotVan(aChild);
    if (slot == slotLeningdeelPagina)
        fPagina->GetData();
    else if (LeningdeelKindT *kind = kindVan(aChild))
        kind->VerlaatLeningdeel(kindData(slot));
    // Whatever child was left, page or process: the dossier is saved.
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}
