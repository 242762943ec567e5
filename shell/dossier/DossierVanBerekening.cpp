#include "shell/dossier/DossierVanBerekening.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierLijst.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/dossier/DossierBSNDialoog.h"
#include "shell/dossier/DossierSynchronisatie.h"
#include "shell/open/OpenBerekening.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

using namespace DossierVanBerekeningTeksten;

namespace {

QString zonderSpaties(QString aTekst)
{
    aTekst.remove(QLatin1Char(' '));
    return aTekst;
}

} // namespace

QString CreateDossierFromCalculation(const QString &aHypotheekId, bool anOpenWindow,
                                     const DossierVanBerekeningServicesT &aServices)
{
    if (aHypotheekId.isEmpty()) {
        ShowMessageEx(kGeenSelectie);
        return {};
    }
    const OpenBerekeningServicesT &openen = *aServices.openen;
    HypotheekDatabaseT &database = openen.database();

    std::unique_ptr<BDEObjectTreeStorageT> browse = database.openBrowseRecord(aHypotheekId);
    auto *record = browse ? dynamic_cast<HypotheekBrowseDataT *>(browse->getObject()) : nullptr;
    if (!record) {
        ShowMessageEx(kNietIngeladen);
        return {};
    }
    if (record->GeboorteDatumClient.getValue() == 0) {
        ShowMessageEx(kGeenGegevens);
        return {};
    }
    if (!record->LockedBy.getValue().isEmpty()) {
        ShowMessageEx(kGeopend.arg(record->LockedBy.getValue()));
        return {};
    }
    // Links are kept upper-cased; older ones as the id was written.
    DossierDatabaseT personen(database);
    const bool gekoppeld = !personen.getDossiersForHypotheek(aHypotheekId).empty()
        || !personen.getDossiersForHypotheek(aHypotheekId.toUpper()).empty();
    if (gekoppeld
        && MessageDlgEx(kAlGekoppeld, TMsgDlgType::mtConfirmation, mbYes | mbNo) != IDYES)
        return {};

    // Claimed while it is read and copied; the claim goes with `berekening`
    // on every way out.
    GeslotenBerekeningT berekening;
    try {
        HourglassGuardT busy;
        berekening = LockBerekening(aHypotheekId, openen);
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("CreateDossierFromCalculation"));
        berekening = GeslotenBerekeningT();
    }
    auto *bron = berekening.storage ? dynamic_cast<NewDossierDataT *>(berekening.storage->getObject()) : nullptr;
    if (!bron) {
        ShowMessageEx(kNietIngeladen);
        return {};
    }

    const HuidigeSituatieDataT &huishouden = bron->HuidigeSituatie.getObject();
    const AnalyseAlgemeenDataT &alg = huishouden.AlgemeneGegevens.getAnalyseAlgemeen();
    const bool metPartner = huishouden.heeftPartner();
    QString bsnClient = zonderSpaties(alg.ClientGegevens.Sofinummer.getValue());
    QString bsnPartner = metPartner ? zonderSpaties(alg.PartnerGegevens.Sofinummer.getValue()) : QString();
    if (bsnClient.isEmpty() || (metPartner && bsnPartner.isEmpty()))
        VraagBSN(alg.ClientGegevens.getVolledigeNaam(), alg.PartnerGegevens.getVolledigeNaam(), metPartner,
                 bsnPartner, bsnClient);
    if (bsnClient.isEmpty() || (metPartner && bsnPartner.isEmpty()))
        return {};

    std::shared_ptr<BDEObjectTreeStorageT> nieuw;
    QString dossierId;
    try {
        nieuw = DossierDatabaseT(database).newDossier();
        auto &dossier = static_cast<DossierDataT &>(*nieuw->getObject());
        VulDossierUitBerekening(dossier, *bron, aServices.kantoornaam ? aServices.kantoornaam() : QString(),
                                bsnClient, bsnPartner);
        DossierDataT::saveOpened(*nieuw);
        dossierId = dossier.DossierID.getValue();
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception());
        TDebug::Log(reden, QStringLiteral("CreateDossierFromCalculation"));
        MessageBoxEx(QStringLiteral("Het dossier kon niet worden aangemaakt: ") + reden, QStringLiteral("Fout"),
                     MB_OK | MB_ICONERROR);
        return {};
    }
    if (berekening.slot)
        berekening.slot->vrijgeven();
    if (anOpenWindow && aServices.openDossierWindow)
        aServices.openDossierWindow(std::move(nieuw));
    return dossierId;
}
