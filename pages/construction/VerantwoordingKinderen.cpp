#include "pages/construction/VerantwoordingKinderen.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "pages/justification/CompliancePage.h"
#include "pages/justification/KlantProfielDisclaimerPages.h"
#include "pages/justification/RapportageAdviesPage.h"
#include "pages/construction/ConstructieProcess.h"

namespace {

KlantProfielDataT *verantwoordingProfiel(const ConstructieKindDataT &aData)
{
    if (!aData.huidigeSituatie)
        return nullptr;
    return &aData.huidigeSituatie->getHuidigeSituatie()
                .AlgemeneGegevens.getAnalyseAlgemeen()
                .KlantProfiel.getKlantProfiel();
}

// B.4: loaded with the calculation, stored on leaving; nothing to show
// without an HDN life or risk application.
class ComplianceKindT : public CompliancePageControllerT, public ConstructieKindT
{
public:
    void BindConstructie(const ConstructieKindDataT &aData) override { LoadData(aData.berekening); }
    void VerlaatConstructie(const ConstructieKindDataT &) override { StoreData(); }
    bool IsOverbodig(const ConstructieKindDataT &aData) override
    {
        return !aData.berekening || CompliancePageControllerT::IsOverbodig(*aData.berekening);
    }
};

// Ka.1 and Ka.2 on the older client profile of the dossier's general data.
template <class Pagina> class KlantProfielKindT : public Pagina, public ConstructieKindT
{
public:
    void BindConstructie(const ConstructieKindDataT &aData) override { Pagina::LoadData(verantwoordingProfiel(aData)); }
    void VerlaatConstructie(const ConstructieKindDataT &) override { Pagina::StoreData(); }
};

// The report-advice process holds the calculation only while the
// construction is in it.
class RapportageAdviesKindT : public RapportageAdviesProcessControllerT, public ConstructieKindT
{
public:
    void BindConstructie(const ConstructieKindDataT &aData) override
    {
        SetData(aData.berekening, aData.huidigeSituatie);
    }
    void VerlaatConstructie(const ConstructieKindDataT &) override { ClearData(); }
};

} // namespace

void ZetVerantwoordingKinderen(ConstructieKinderenT &aKinderen)
{
    aKinderen.zetPagina(slotCompliance, [] { return std::make_unique<ComplianceKindT>(); });
    aKinderen.zetPagina(slotAandachtsPunten,
                        [] { return std::make_unique<KlantProfielKindT<KlantProfielAandachtsPuntenPageControllerT>>(); });
    aKinderen.zetPagina(slotDisclaimer,
                        [] { return std::make_unique<KlantProfielKindT<KlantProfielDisclaimerPageControllerT>>(); });
    aKinderen.zetProces(slotRapportageAdvies, [] { return std::make_unique<RapportageAdviesKindT>(); });
}
