#include "pages/construction/VerantwoordingKinderen.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "pages/clientprofile/CHFProcess.h"
#include "pages/clientprofile/KeurmerkPages.h"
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

// The norm test runs when the construction enters it and stores its outcome
// in the calculation when the construction leaves it.
class CHFKindT : public CHFprocessControllerT, public ConstructieKindT
{
public:
    void BindConstructie(const ConstructieKindDataT &aData) override
    {
        SetData(aData.arrangementId, aData.berekening, aData.huidigeSituatie);
    }
    void VerlaatConstructie(const ConstructieKindDataT &) override { ClearData(); }
};

// Km.1 and Km.3 on the memo of the older client profile.
class KeurmerkKindT : public KeurmerkProcessControllerT, public ConstructieKindT
{
public:
    void BindConstructie(const ConstructieKindDataT &aData) override
    {
        SetData(aData.huidigeSituatie, aData.huidigeSituatieModus);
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
    aKinderen.zetProces(slotCHF, [] { return std::make_unique<CHFKindT>(); });
    aKinderen.zetProces(slotKeurmerk, [] { return std::make_unique<KeurmerkKindT>(); });
    aKinderen.zetProces(slotRapportageAdvies, [] { return std::make_unique<RapportageAdviesKindT>(); });
}
