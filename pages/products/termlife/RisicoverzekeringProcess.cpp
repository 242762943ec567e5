#include "pages/products/termlife/RisicoverzekeringProcess.h"

#include "model/ModelDossier.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/products/termlife/RisVergelijkGegevensPage.h"
#include "pages/products/termlife/RisicoverzekeringDifferentatiePage.h"
#include "pages/products/termlife/RisicoverzekeringHDNPage.h"
#include "pages/separateproducts/LosseProductenProcess.h"
#include "ui/advice/HypotheekWizardController.h"

namespace {

// The dossier was opened on a separate product.
constexpr int kLosProduct = 12;
constexpr int kJa = 1;

// Shown once per run of the program.
bool sErasmusGetoond = false;

} // namespace

bool RisicoSlotOvergeslagen(int aSlot, const RisicoVerzekeringDataT &aPolis, int aDossierModus)
{
    switch (aSlot) {
    case slotRisicoHDN:
        return aPolis.HDNRisicoaanvraag.getValue() != kJa;
    case slotRisicoVergelijking:
        return !aPolis.Product.getValue().isEmpty() || aDossierModus != kLosProduct;
    default:
        return false;
    }
}

// --- the slots -------------------------------------------------------------------------

void RisicoverzekeringKinderenT::zet(RisicoSlotT aSlot, FabriekT aFabriek)
{
    if (aSlot >= slotRisicoVergelijking && aSlot <= kRisicoSlots && aSlot != slotRisicoPolis)
        fFabrieken[size_t(aSlot)] = std::move(aFabriek);
}

bool RisicoverzekeringKinderenT::heeft(int aSlot) const
{
    return aSlot >= slotRisicoVergelijking && aSlot <= kRisicoSlots && bool(fFabrieken[size_t(aSlot)]);
}

const RisicoverzekeringKinderenT &RisicoverzekeringKinderenT::programma()
{
    static const RisicoverzekeringKinderenT kinderen = [] {
        RisicoverzekeringKinderenT k;
        k.zet(slotRisicoVergelijking, [] { return std::make_unique<RisVergelijkGegevensPageControllerT>(); });
        k.zet(slotRisicoDifferentiatie, [] { return std::make_unique<RisicoverzekeringDifferentatiePageControllerT>(); });
        k.zet(slotRisicoHDN, [] { return std::make_unique<RisicoverzekeringHDNPageControllerT>(); });
        return k;
    }();
    return kinderen;
}

// --- the process -----------------------------------------------------------------------

RisicoverzekeringProcessControllerT::RisicoverzekeringProcessControllerT(const RisicoverzekeringKinderenT &aKinderen,
                                                                         RisicoverzekeringProcessServicesT aServices)
    : fServices(std::move(aServices))
{
    if (!fServices.erasmusHost)
        fServices.erasmusHost = [] { return RisicoPortaalHost(RisicoPortaalT::ErasmusDigitaal); };
    fSlotIndex.fill(-1);
    for (int slot = slotRisicoVergelijking; slot <= kRisicoSlots; ++slot) {
        if (slot == slotRisicoPolis) {
            fSlotIndex[size_t(slot)] = ChildCount();
            fPolisPagina = static_cast<RisicoverzekeringPageControllerT *>(
                AddChild(std::make_unique<RisicoverzekeringPageControllerT>(fServices.pagina)));
        } else if (aKinderen.heeft(slot)) {
            fSlotIndex[size_t(slot)] = ChildCount();
            AddChild(aKinderen.fFabrieken[size_t(slot)]());
        }
    }
}

RisicoverzekeringProcessControllerT::~RisicoverzekeringProcessControllerT() = default;

void RisicoverzekeringProcessControllerT::SetData(RisicoVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                                                  HypotheekBerekeningItemDataT *aBerekening,
                                                  HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fData.polis = aPolis;
    fData.leningdeel = aLeningdeel;
    fData.berekening = aBerekening;
    fData.huidigeSituatie = aHuidigeSituatie;
}

void RisicoverzekeringProcessControllerT::ClearData(RisicoVerzekeringDataT *)
{
    fData.polis = nullptr;
}

const WizardChildT *RisicoverzekeringProcessControllerT::Slot(int aSlot) const
{
    if (aSlot < slotRisicoVergelijking || aSlot > kRisicoSlots || fSlotIndex[size_t(aSlot)] < 0)
        return nullptr;
    return &getPages(fSlotIndex[size_t(aSlot)]);
}

int RisicoverzekeringProcessControllerT::slotVan(const WizardChildT &aChild) const
{
    const int index = IndexOfChild(aChild);
    for (int slot = slotRisicoVergelijking; slot <= kRisicoSlots; ++slot)
        if (fSlotIndex[size_t(slot)] == index)
            return slot;
    return 0;
}

NewDossierDataT *RisicoverzekeringProcessControllerT::dossier() const
{
    const auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController());
    return wizard ? wizard->GetDossierData() : nullptr;
}

RisicoKindDataT RisicoverzekeringProcessControllerT::kindData() const
{
    RisicoKindDataT d = fData;
    d.dossier = dossier();
    return d;
}

bool RisicoverzekeringProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    // Without a policy there is nothing to show.
    if (!fData.polis)
        return true;
    const NewDossierDataT *d = dossier();
    return RisicoSlotOvergeslagen(slotVan(aChild), *fData.polis, d ? d->getDossierMode() : 0);
}

void RisicoverzekeringProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    const RisicoKindDataT d = kindData();
    if (slotVan(aChild) == slotRisicoPolis) {
        fPolisPagina->SetHypotheekId(d.dossier ? d.dossier->HypotheekId.getValue() : QString());
        fPolisPagina->SetData(d.polis, d.leningdeel, d.berekening, d.huidigeSituatie);
    } else if (auto *kind = dynamic_cast<RisicoKindT *>(aChild.page())) {
        kind->BindRisico(d);
    }
}

void RisicoverzekeringProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    const RisicoKindDataT d = kindData();
    if (slotVan(aChild) == slotRisicoPolis) {
        fPolisPagina->Store();
        if (d.polis && d.polis->Product.getValue() == QLatin1String("ERMORV") && !sErasmusGetoond) {
            ShowWarning(ErasmusMelding(fServices.erasmusHost()));
            sErasmusGetoond = true;
        }
    } else if (auto *kind = dynamic_cast<RisicoKindT *>(aChild.page())) {
        kind->BewaarRisico(d);
        aChild.page()->SetModified(false);
    }
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}

QString RisicoverzekeringProcessControllerT::ErasmusMelding(const QString &aHost)
{
    return QStringLiteral("Het Erasmus Risico Plan kan niet rechtstreeks uit Tarvo worden aangevraagd, maar via het "
                          "digitale portaal op ")
        + aHost + QStringLiteral(" van Erasmus.\r(Deze melding verschijnt maar 1 keer)");
}

bool RisicoverzekeringProcessControllerT::ErasmusMeldingGetoond()
{
    return sErasmusGetoond;
}

void RisicoverzekeringProcessControllerT::VergeetErasmusMelding()
{
    sErasmusGetoond = false;
}

// --- the separate product --------------------------------------------------------------

namespace {

// A free-standing policy chosen on the dossier's main page.
class LosseRisicoverzekeringT : public RisicoverzekeringProcessControllerT, public LosProductKindT
{
public:
    void BindLosProduct(const LosProductDataT &aData) override
    {
        SetData(dynamic_cast<RisicoVerzekeringDataT *>(aData.product), nullptr, aData.berekening, aData.huidigeSituatie);
    }
    void VerlaatLosProduct() override { ClearData(); }
};

} // namespace

std::unique_ptr<WizardProcessControllerT> MaakLosseRisicoverzekering()
{
    return std::make_unique<LosseRisicoverzekeringT>();
}
