#include "shell/startup/HKTPFlowProgramma.h"

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "exchange/headoffice/CommunicatieKeuze.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"
#include "shell/browse/GrafHistorie.h"
#include "shell/browse/HKTPManInfo.h"
#include "shell/open/OpenBerekening.h"
#include "shell/startup/DefaultStartupServices.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/TarvoShowMessage.h"


namespace {

KantoorDataT *flowKantoor()
{
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    return database ? database->getKantoor() : nullptr;
}

// The head office the channel choice names for the lender of the first
// calculation.
QString flowGekozenHoofdkantoor(const HKTPDataT &aDossier)
{
    const auto *dossier = dynamic_cast<const NewDossierDataT *>(&aDossier);
    if (!dossier || dossier->Scenarios.getCount() == 0)
        return QString();
    const QString arrangement =
        const_cast<NewDossierDataT *>(dossier)->Scenarios.getHypotheekBerekening(0).ArrangementId.getValue();
    if (arrangement.isEmpty())
        return QString();
    const ArrangementBlackboxP a = TMijDB::Instance().Controller().GetArrangement(arrangement);
    if (!a)
        return QString();
    return CommunicatieKeuzeHandlerT::Instance().GetHoofdkantoorNaam(QString::number(a->LeningMaatschappijID));
}

// The wizard through the opener: it takes the dossier's lock for this
// opening and releases it when the wizard closes.
void flowBewerken(const QString &aHypotheekId)
{
    const OpenBerekeningServicesT services = ProgramWizardOpenServices();
    try {
        GeslotenBerekeningT berekening = LockBerekening(aHypotheekId, services);
        if (!berekening.storage)
            return;
        if (auto *dossier = dynamic_cast<HKTPDataT *>(berekening.storage->getObject()))
            dossier->TPAcceptantTP.setValue(EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
        OpenGeslotenBerekening(std::move(berekening), services);
    } catch (...) {
        MessageBoxEx(OpenBerekeningTeksten::kKanNietOpenen +
                         SafetyNet::AdviserText(std::current_exception(), QStringLiteral("HKTPFlow.Bewerken")),
                     QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
    }
}

} // namespace

void ToonProgrammaFlow(HKTPTussenpersoonHandlerT &aHandler, BDEObjectTreeStorageT &aStorage)
{
    HKTPTussenpersoonHandlerT *handler = &aHandler;
    HKTPFlowDienstenT d;
    d.kantoor = &flowKantoor;
    d.gekozenHoofdkantoor = &flowGekozenHoofdkantoor;
    d.layoutMap = [] { return EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder(); };
    // While the view is open the poll thread checks only this application,
    // every few seconds; the browse window's refreshes of the watch list do
    // not undo that.
    d.volgAlleen = [handler](const QString &anId) {
        handler->WatchSingle(anId);
        handler->SetFlowView(true);
    };
    d.volgLijst = [handler] {
        handler->SetFlowView(false);
        handler->WatchSingle(QString());
    };
    d.toonOfferte = [handler](BDEObjectTreeStorageT &aDossier) { handler->ShowOfferte(aDossier); };
    if (!aHandler.IsSchade())
        d.bewerken = &flowBewerken;
    ShowFlow(aHandler, aStorage, std::move(d));
}

HKTPManagementInfoT &ProgrammaManagementInfo()
{
    static HKTPManagementInfoDienstT dienst([] {
        HKTPManInfoDienstenT d;
        d.kantoor = &flowKantoor;
        d.open = [](const QString &anId) -> std::unique_ptr<BDEObjectTreeStorageT> {
            HypotheekDatabaseT &database = HypotheekDatabaseT::getInstance();
            auto identifier = database.store().findStorageIdentifier(anId);
            return identifier ? database.openStorage(identifier.get(), true) : nullptr;
        };
        d.nu = [] { return Now(); };
        d.euro = [] { return true; };
        return d;
    }());
    return dienst;
}
