// The program's services of the comparison document: the product layer's
// names and criteria, the maximum-mortgage test's criteria count, the
// yearly figures, the run of a dossier, the dossier database and the
// report folders.

#include "reports/documents/comparison/VergelijkerHandler.h"

#include "core/platform/Voortgang.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/BDEObjectStorage.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/documents/comparison/MaandBelastingvoordeel.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/OpenXMLDocumentController.h"

namespace {

VergelijkingsDocumentMakerT &vergelijkingsMaker()
{
    static VergelijkingsDocumentMakerT maker;
    return maker;
}

constexpr int kVergelijkJaren = 30;

// A dossier read from the dossier database; its storage goes with it.
class VergelijkOpslagDossierT : public GeopendDossierT
{
public:
    explicit VergelijkOpslagDossierT(std::unique_ptr<BDEObjectTreeStorageT> anOpslag) : fOpslag(std::move(anOpslag)) {}
    NewDossierDataT *dossier() const override { return dynamic_cast<NewDossierDataT *>(fOpslag->getObject()); }

private:
    std::unique_ptr<BDEObjectTreeStorageT> fOpslag;
};

} // namespace

void InstalleerVergelijkingsDocumentMaker(VergelijkingsDocumentMakerT aMaker)
{
    vergelijkingsMaker() = std::move(aMaker);
}

const VergelijkingsDocumentMakerT &GeinstalleerdeVergelijkingsDocumentMaker()
{
    return vergelijkingsMaker();
}

std::unique_ptr<GeopendDossierT> OpenVergelijkDossier(HypotheekDatabaseT &aDatabase, const QString &aHypotheekId)
{
    std::unique_ptr<BDEObjectTreeStorageT> opslag = aDatabase.openDossier(aHypotheekId);
    if (!opslag)
        return nullptr;
    return std::make_unique<VergelijkOpslagDossierT>(std::move(opslag));
}

VergelijkerDienstenT ProgrammaVergelijkerDiensten()
{
    VergelijkerDienstenT d;
    d.arrangementNaam = [](const QString &anId) {
        const ArrangementBlackboxP a = TMijDB::Instance().Controller().GetArrangement(anId);
        return a && !a->Naam.isEmpty() ? a->Naam : anId;
    };
    d.leningNaam = [](const QString &aSleutel) {
        const std::unique_ptr<HypotheekVerkortT> lening = TMijDB::Instance().Controller().GetHypotheekVerkort(aSleutel);
        return lening && !lening->naam.isEmpty() ? lening->naam : aSleutel;
    };
    d.arrangementCriteria = [](const QString &anId) {
        std::array<std::uint8_t, 10> waarden{};
        if (const ArrangementBlackboxP a = TMijDB::Instance().Controller().GetArrangement(anId))
            waarden = a->criteria;
        return waarden;
    };
    d.selectiecriteria = [](const QString &anId, const HypotheekBerekeningItemDataT &anAdvies) {
        BlackboxMaximaalT toets;
        const MaximaalBerekeningT berekening = MaximaalBerekeningVan(anAdvies);
        toets.getSelectiecriteriaHTML(anId, &berekening);
        return std::pair<int, int>(toets.AantalCriteria, toets.AantalCriteriaOvereen);
    };
    d.huurwaardePercentage = [] {
        return InstellingenObjectT::getInstance().getWaarde(Cijfer::huurwaardePercentage(5), 0.0);
    };
    d.maandBelastingvoordeel = [](int aJaar, const CalculationResultsT &aResultaten, int aClient, int aPartner) {
        return MaandBelastingvoordeel(aJaar, aResultaten, aClient, aPartner);
    };
    d.bereken = [](const HuidigeSituatieFieldT &aHuidig, const NewDossierDataT &aDossier,
                   const HypotheekBerekeningItemDataT *anAdvies) {
        HypotheekCalculatorT calculator(aHuidig, &aDossier, anAdvies);
        calculator.Bereken(kVergelijkJaren, {}, false);
        return calculator.copyResults();
    };
    d.openDossier = [](const QString &anId) { return OpenVergelijkDossier(HypotheekDatabaseT::getInstance(), anId); };
    d.rapportUitvoerFolder = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    d.sjabloonMap = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportTemplateFolder(); };
    d.installeerSjabloon = [](const QString &aMap, const QString &aNaam) { InstalleerSjabloon(aMap, aNaam); };
    d.verwijderWerkbestanden = [](const QString &aRoot, const QString &anId) {
        OpenXMLApplicationControllerT::DeleteWorkFiles(aRoot, anId);
    };
    d.maakDocument = GeinstalleerdeVergelijkingsDocumentMaker();
    d.maakVoortgang = &MaakAfbreekbaarVoortgangVenster;
    return d;
}
