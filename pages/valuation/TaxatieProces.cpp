#include "pages/valuation/TaxatieProces.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "pages/valuation/FitrexPage.h"
#include "pages/valuation/HometaxatiesPage.h"
#include "pages/valuation/NTSPage.h"
#include "pages/valuation/Taxateurs.h"
#include "pages/valuation/TaxatieViaHDNPage.h"
#include "pages/valuation/Vijfpunt20Page.h"
#include "ui/advice/HypotheekWizardController.h"

std::optional<TaxatieSlotT> TaxatieSlot(int aTaxatieVia)
{
    using namespace TaxatieRoute;
    if (aTaxatieVia == kNTS)
        return TaxatieSlotT::NTS;
    if (aTaxatieVia == kVijfpunt20)
        return TaxatieSlotT::Vijfpunt20;
    if (IsViaHDN(aTaxatieVia))
        return TaxatieSlotT::ViaHDN;
    if (aTaxatieVia == kFitrex)
        return TaxatieSlotT::Fitrex;
    if (aTaxatieVia == kHometaxaties)
        return TaxatieSlotT::Hometaxaties;
    return std::nullopt;
}

NTSProcessControllerT::FabriekenT NTSProcessControllerT::ProgrammaPaginas()
{
    FabriekenT f;
    f[size_t(TaxatieSlotT::NTS)] = [] { return std::make_unique<NTSPageControllerT>(); };
    f[size_t(TaxatieSlotT::Vijfpunt20)] = [] {
        return std::make_unique<Vijfpunt20PageControllerT>();
    };
    f[size_t(TaxatieSlotT::Fitrex)] = [] { return std::make_unique<FitrexPageControllerT>(); };
    f[size_t(TaxatieSlotT::ViaHDN)] = [] {
        return std::make_unique<TaxatieViaHDNPageControllerT>();
    };
    f[size_t(TaxatieSlotT::Hometaxaties)] = [] {
        return std::make_unique<HometaxatiesPageControllerT>();
    };
    return f;
}

NTSProcessControllerT::NTSProcessControllerT(FabriekenT aPaginas)
{
    for (size_t slot = 0; slot < aPaginas.size(); ++slot) {
        if (!aPaginas[slot])
            continue;
        std::unique_ptr<WizardPageControllerT> pagina = aPaginas[slot]();
        fPaginas[slot] = pagina.get();
        AddChild(std::move(pagina));
    }
}

NTSProcessControllerT::~NTSProcessControllerT() = default;

void NTSProcessControllerT::SetData(HuidigeSituatieFieldT *aSituatie,
                                    HypotheekBerekeningItemDataT *aBerekening,
                                    const QString &anNTSSubmap)
{
    fSituatie = aSituatie;
    fBerekening = aBerekening;
    fNTSSubmap = anNTSSubmap;
}

void NTSProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    // The NTS file goes under the dossier's own folder of the report output.
    SetData(aData.huidigeSituatieField, aData.berekening,
            aData.hypotheekId ? aData.hypotheekId->getValue() : QString());
}

void NTSProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    SetData(nullptr, nullptr, QString());
}

bool NTSProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (!fBerekening || !fSituatie)
        return true;
    const std::optional<TaxatieSlotT> slot =
        TaxatieSlot(fBerekening->Taxatieaanvraag.getTaxatie().TaxatieVia.getValue());
    return !slot || aChild.page() == nullptr || aChild.page() != fPaginas[size_t(*slot)];
}

TaxatiePaginaT *NTSProcessControllerT::taxatiePagina(const WizardChildT &aChild) const
{
    if (!fBerekening || !fSituatie)
        return nullptr;
    return dynamic_cast<TaxatiePaginaT *>(aChild.page());
}

void NTSProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (auto *nts = dynamic_cast<NTSPageControllerT *>(aChild.page()))
        nts->SetSubmap(fNTSSubmap);
    if (TaxatiePaginaT *pagina = taxatiePagina(aChild))
        pagina->LoadFromModel(*fBerekening, *fSituatie);
}

void NTSProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    TaxatiePaginaT *pagina = taxatiePagina(aChild);
    if (!pagina)
        return;
    pagina->StoreToModel();
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}

void AddTaxatieStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabNTS, std::make_unique<NTSProcessControllerT>());
}
