#include "shell/open/OpenBerekening.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/SecretStore.h"
#include "exchange/headoffice/HKTPHistorie.h"
#include "hdn/exchange/incoming/FTPChecker.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierSchade.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "model/databases/RijSlot.h"
#include "model/databases/SchadeDatabase.h"
#include "modules/nonlife/wizard/SchadeWizardController.h"
#include "pages/mortgage/financing/refinancing/Boeteberekening.h"
#include "pages/products/annuities/JaarruimteCalculator.h"
#include "pages/products/annuities/LijfrenteUitkeringCalculator.h"
#include "products/controller/BlackboxController.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "products/controller/MijDB.h"
#include "shell/login/Login.h"
#include "shell/open/AanvraagToewijzen.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/advice/AdviceDossierModel.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/TarvoShowMessage.h"
#include "tools/launchers/ServiceControllers.h"
#include "tools/rates/RenteVensters.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

using namespace OpenBerekeningTeksten;

namespace {

TDateTime nu(const OpenBerekeningServicesT &aServices)
{
    return aServices.now ? aServices.now() : Now();
}

QString gebruiker(const OpenBerekeningServicesT &aServices)
{
    return aServices.userName ? aServices.userName().trimmed() : QString();
}

HKTPDataT &wortel(BDEObjectTreeStorageT &aStorage)
{
    auto *root = dynamic_cast<HKTPDataT *>(aStorage.getObject());
    if (!root)
        throw ETarvoError(QStringLiteral("De opgeslagen berekening bevat geen gegevens."));
    return *root;
}

bool zelfdeNaam(const QString &aEen, const QString &aAnder)
{
    return aEen.trimmed().compare(aAnder.trimmed(), Qt::CaseInsensitive) == 0;
}

// "Kan de analyse niet openen: ..." to the adviser and to the crash log; a
// database failure's statements go to the log only.
void meldOpenFout(const std::exception_ptr &aFout, const OpenBerekeningServicesT &aServices)
{
    const QString onbekend = QStringLiteral("onbekende fout");
    MessageBoxEx(kKanNietOpenen + SafetyNet::AdviserText(aFout, QStringLiteral("OpenBerekening"), onbekend),
                 QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
    if (aServices.rapporteerFout)
        aServices.rapporteerFout(kKanNietOpenen + ExceptionText(aFout, onbekend));
}

// The funder of the lender of the first advice; empty when there is none.
QString funderVanEersteAdvies(const NewDossierDataT &aDossier,
                              const OpenBerekeningServicesT &aServices)
{
    if (aDossier.Scenarios.getCount() == 0 || !aServices.funderCode)
        return {};
    const QString arrangement =
        aDossier.Scenarios.getHypotheekBerekening(0).ArrangementId.getValue().trimmed();
    return arrangement.isEmpty() ? QString() : aServices.funderCode(arrangement).trimmed();
}

void controleerVergunning(const NewDossierDataT &aDossier,
                          const HKTPTussenpersoonDataT &aTussenpersoon,
                          const OpenBerekeningServicesT &aServices)
{
    const QString vergunning = aTussenpersoon.FDvergunningNr.getValue().trimmed();
    if (vergunning.isEmpty())
        return;
    const QString funder = funderVanEersteAdvies(aDossier, aServices);
    if (funder.isEmpty())
        return;
    QString melding;
    switch (ValidateVergunning(vergunning, funder, melding, aServices)) {
    case fdOK:
        break;
    case fdNN:
        MessageBoxEx(melding, QStringLiteral("Melding"), MB_OK);
        break;
    case fdERROR:
        MessageBoxEx(melding, QStringLiteral("Fout"), MB_OK);
        break;
    case fdBEPERKINGEN:
        MessageBoxEx(melding, QStringLiteral("Let op"), MB_OK);
        break;
    }
}

// The program works as head office towards its intermediaries.
void pasHoofdkantoorRegelsToe(BDEObjectTreeStorageT &aStorage, NewDossierDataT &aDossier,
                              const OpenBerekeningServicesT &aServices)
{
    KantoorDataT *kantoor = aServices.kantoor ? aServices.kantoor() : nullptr;
    const QString tpnr = aDossier.HKTPTPNR.getValue().trimmed();
    if (!tpnr.isEmpty() && kantoor) {
        if (const HKTPTussenpersoonDataT *tussenpersoon = kantoor->getTussenpersoon(tpnr)) {
            aDossier.BrowseOnlyTPGroep.setValue(tussenpersoon->HKTPGroepIndex.getValue() + 1);
            controleerVergunning(aDossier, *tussenpersoon, aServices);
        }
    }

    const QString ik = gebruiker(aServices);
    const QString acceptant = aDossier.HKAcceptantHK.getValue();
    const int status = int(aDossier.HKStatusHK.getValue());
    // Login names are the same in any case; without a user nobody is "me".
    if (ik.isEmpty() || !zelfdeNaam(acceptant, ik)) {
        if (acceptant.trimmed().isEmpty() && status == 1 &&
            MessageBoxEx(kToewijzenVraag, QStringLiteral("Bevestiging"),
                         MB_YESNO | MB_ICONQUESTION) == IDYES)
            WijsAanvraagToe(aStorage, aServices);
    } else if (status == 1) {
        const TDateTime moment = nu(aServices);
        aDossier.HKStatusHK.setValue(2);
        aDossier.HKTPStatusDatumHK.setValue(moment);
        HKTPHandlerT().AddHistory(aDossier, kInBehandeling, hmOngemoeid, moment, true, false,
                                  [&aStorage] { aStorage.save(); });
    }
}

// What an open advice wizard keeps of its calculation: the storage, the
// dossier as the wizard sees it, and the lock. A child of the wizard, so it
// is freed after everything of the wizard itself.
class GeopendeBerekeningT : public QObject
{
public:
    GeopendeBerekeningT(std::unique_ptr<BDEObjectTreeStorageT> aStorage, NewDossierDataT &aDossier,
                        std::shared_ptr<BerekeningSlotT> aSlot)
        : storage(std::move(aStorage)), advies(std::make_unique<NewDossierAdviceT>(aDossier)),
          slot(std::move(aSlot))
    {
    }
    ~GeopendeBerekeningT() override
    {
        advies.reset();
        storage.reset();
        if (slot)
            slot->vrijgeven();
    }

    std::unique_ptr<BDEObjectTreeStorageT> storage;
    std::unique_ptr<NewDossierAdviceT> advies;
    std::shared_ptr<BerekeningSlotT> slot;
    HypotheekWizardControllerT *wizard = nullptr;
    bool geregistreerd = false;
};

// Opening under the lock: the HDN question, the take-over in the history,
// the head-office rules, the store, and the wizard.
void openGeslotenBerekening(GeslotenBerekeningT aBerekening, const OpenBerekeningServicesT &aServices)
{
    HourglassGuardT busy;
    std::shared_ptr<BerekeningSlotT> slot = aBerekening.slot;
    std::unique_ptr<BDEObjectTreeStorageT> storage = std::move(aBerekening.storage);
    try {
        auto *dossier = dynamic_cast<NewDossierDataT *>(&wortel(*storage));
        if (!dossier)
            throw ETarvoError(QStringLiteral("De opgeslagen berekening is geen hypotheekberekening."));

        const int actie = int(dossier->HDNactie.getValue());
        if ((actie == 1 || actie == 2) &&
            MessageDlgEx(kHDNVraag, TMsgDlgType::mtConfirmation, mbYes | mbNo) == IDYES) {
            // The browse column and the status block say the same; the
            // wizard's save copies the block into the column.
            dossier->HDNactie.setValue(3);
            dossier->Status.getStatus().statusHDN.getStatusHDN().HDNactie.setValue(3);
        }

        if (!aBerekening.overgenomenVan.isEmpty())
            HKTPHandlerT().AddHistory(*dossier,
                                      kSlotOvergenomen.arg(aBerekening.overgenomenVan,
                                                           DateTimeToText(aBerekening.overgenomenVanaf)),
                                      hmOngemoeid, nu(aServices), true, false);

        pasHoofdkantoorRegelsToe(*storage, *dossier, aServices);

        storage->save();
        if (aServices.verwerkBerichten)
            aServices.verwerkBerichten();
        if (aServices.openHypotheekWizard)
            aServices.openHypotheekWizard(std::move(storage), slot);
        else
            OpenHypotheekWizard(std::move(storage), slot, aServices.wizard);
    } catch (...) {
        // The calculation stays closed: its lock must not stay behind.
        if (slot)
            slot->vrijgeven();
        meldOpenFout(std::current_exception(), aServices);
    }
}

} // namespace

// ---- BerekeningSlotT ----------------------------------------------------------------------------

BerekeningSlotT::BerekeningSlotT(QString aHypotheekId, std::function<bool()> aVrijgeven)
    : fHypotheekId(std::move(aHypotheekId)), fVrijgeven(std::move(aVrijgeven))
{
}

BerekeningSlotT::~BerekeningSlotT()
{
    vrijgeven();
}

void BerekeningSlotT::vrijgeven()
{
    if (fVrijgegeven)
        return;
    // Once only: a second clear could remove a lock someone else has taken
    // in between.
    fVrijgegeven = true;
    try {
        if (fVrijgeven && !fVrijgeven())
            TDebug::Log(QStringLiteral("Slot van berekening ") + fHypotheekId +
                            QStringLiteral(" niet opgeheven; het vervalt na een dag."),
                        QStringLiteral("BerekeningSlotT"));
    } catch (...) {
        TDebug::Log(QStringLiteral("Slot van berekening ") + fHypotheekId + QStringLiteral(" niet opgeheven: ") +
                        ExceptionText(std::current_exception()),
                    QStringLiteral("BerekeningSlotT"));
    }
}

// ---- the program's services -------------------------------------------------------------------

OpenBerekeningServicesT ProgramOpenBerekeningServices()
{
    OpenBerekeningServicesT services;
    services.now = [] { return Now(); };
    services.userName = [] {
        return EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam();
    };
    services.heeftBeheerderrechten = [](const QString &aNaam) {
        return HeeftBeheerderrechten(aNaam);
    };
    services.kantoor = []() -> KantoorDataT * {
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        return database ? database->getKantoor() : nullptr;
    };
    services.database = []() -> HypotheekDatabaseT & { return HypotheekDatabaseT::getInstance(); };
    services.vergunningClient = [] { return GetIWFTwebserviceUitInstellingen(); };
    services.funderCode = [](const QString &anArrangementId) -> QString {
        try {
            BlackboxControllerT *controller = GetBlackboxController();
            const ArrangementBlackboxP arrangement =
                controller ? controller->GetArrangement(anArrangementId) : nullptr;
            if (!arrangement)
                return {};
            const BlackboxMaatschappijP &geldverstrekker = arrangement->leningMaatschappij
                                                               ? arrangement->leningMaatschappij
                                                               : arrangement->maatschappij;
            return geldverstrekker ? geldverstrekker->HDNcode : QString();
        } catch (...) {
            return {};
        }
    };
    services.verwerkBerichten = [] { QCoreApplication::processEvents(); };
    services.rapporteerFout = [](const QString &aTekst) {
        TDebug::Log(aTekst, QStringLiteral("OpenBerekening"));
    };
    services.wizard.now = services.now;
    services.wizard.userName = services.userName;
    services.wizard.applicationTitle = [] { return ApplicationTitle(); };
    services.wizard.rapportUitvoerFolder = [] {
        return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder();
    };
    // Read at each use: the FTP servicers' files may change while the
    // calculation is open. Unknown counts as not served over FTP, the route
    // of every lender the office reaches through the HDN client.
    services.wizard.servicerForLender = [](const QString &anArrangementId) -> int {
        try {
            const auto arrangement = TMijDB::Instance().Controller().GetArrangement(anArrangementId);
            const int lender = arrangement ? arrangement->LeningMaatschappijID : 0;
            return FTPCheckerT(EnvironmentInstellingenObjectT::getInstance().getIniFolder(), SecretStoreT::instance())
                .ServicerForLender(lender);
        } catch (...) {
            return ftpGeen;
        }
    };
    return services;
}

// ---- opening -----------------------------------------------------------------------------------

void OpenBerekeningById(const QString &aHypotheekId, const OpenBerekeningServicesT &aServices)
{
    GeslotenBerekeningT berekening;
    {
        HourglassGuardT busy;
        try {
            // A locked calculation is refused (and shown) by the database.
            berekening = LockBerekening(aHypotheekId, aServices);
        } catch (...) {
            meldOpenFout(std::current_exception(), aServices);
            return;
        }
    }
    if (berekening.storage)
        openGeslotenBerekening(std::move(berekening), aServices);
}

void OpenGeslotenBerekening(GeslotenBerekeningT aBerekening, const OpenBerekeningServicesT &aServices)
{
    if (aBerekening.storage)
        openGeslotenBerekening(std::move(aBerekening), aServices);
}

void OpenBerekening(std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                    const OpenBerekeningServicesT &aServices)
{
    if (!aStorage)
        return;
    QString id;
    try {
        HKTPDataT &root = wortel(*aStorage);
        if (!dynamic_cast<NewDossierDataT *>(&root)) {
            // Nothing of a calculation that cannot be opened is locked or
            // changed.
            OpenSchadeWizard(std::move(aStorage), nullptr);
            return;
        }
        id = root.HypotheekId.getValue();
    } catch (...) {
        meldOpenFout(std::current_exception(), aServices);
        return;
    }
    // Read before the lock: what another workstation saved since would be
    // overwritten. Only the tree read under the lock is opened.
    aStorage.reset();
    OpenBerekeningById(id, aServices);
}

GeslotenBerekeningT LockBerekening(const QString &aHypotheekId, const OpenBerekeningServicesT &aServices)
{
    HypotheekDatabaseT &database = aServices.database();
    DossierBewerkingT bewerking = database.openVoorBewerking(aHypotheekId, gebruiker(aServices));
    GeslotenBerekeningT berekening;
    if (!bewerking)
        return berekening;
    std::shared_ptr<BewerkingSlotT> houder = bewerking.slot;
    HypotheekDatabaseT *db = &database;
    // Released where this opening's token still is; when its save was kept
    // as a copy, the copy's lock.
    berekening.slot = std::make_shared<BerekeningSlotT>(aHypotheekId, [db, houder] { return db->unlock(*houder); });
    berekening.storage = std::move(bewerking.storage);
    if (houder->isOvername()) {
        berekening.overgenomenVan = houder->overgenomen.lockedBy;
        berekening.overgenomenVanaf = houder->overgenomen.lockedSince;
    }
    return berekening;
}

void WijsAanvraagToe(BDEObjectTreeStorageT &aStorage, const OpenBerekeningServicesT &aServices)
{
    const QString ik = gebruiker(aServices);
    if (!aServices.heeftBeheerderrechten || !aServices.heeftBeheerderrechten(ik)) {
        ShowTarvoMessage(kGeenBeheerder);
        return;
    }
    HKTPDataT &root = wortel(aStorage);
    if (root.TPAcceptantHK.getValue().trimmed().isEmpty()) {
        ShowMessageEx(kNietVanTussenpersoon);
        return;
    }
    QStringList namen;
    if (KantoorDataT *kantoor = aServices.kantoor ? aServices.kantoor() : nullptr)
        for (int i = 0; i < kantoor->Gebruikers.getCount(); ++i)
            namen << kantoor->Gebruikers.getGebruiker(i).Inlognaam.getValue();
    if (namen.isEmpty()) {
        ShowTarvoMessage(kGeenGebruikers);
        return;
    }
    const std::optional<QString> acceptant =
        KiesAcceptant(root.BrowseOnlyNaamClient.getValue(), namen, root.HKAcceptantHK.getValue());
    if (!acceptant)
        return;

    const HKTPHandlerT handler;
    TDateTime moment = nu(aServices);
    root.HKAcceptantHK.setValue(*acceptant);
    root.HKTPStatusDatumHK.setValue(moment);
    handler.AddHistory(root, kAcceptantToegewezen, hmOngemoeid, moment, true, false);
    moment = nu(aServices);
    root.HKStatusHK.setValue(2);
    root.HKTPStatusDatumHK.setValue(moment);
    handler.AddHistory(root, kInBehandeling, hmOngemoeid, moment, true, false);
    aStorage.save();
}

bool IsOrientatie(const NewDossierDataT &aDossier)
{
    return aDossier.isOrientatie();
}

void OpenHypotheekWizard(std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                         std::shared_ptr<BerekeningSlotT> aSlot,
                         const HypotheekWizardDienstenT &aDiensten)
{
    if (!aStorage)
        return;
    auto *dossier = dynamic_cast<NewDossierDataT *>(aStorage->getObject());
    if (!dossier)
        throw ETarvoError(QStringLiteral("De opgeslagen berekening is geen hypotheekberekening."));

    auto situatie = std::make_unique<HuidigeSituatieProcessControllerT>();
    if (aDiensten.addTabs)
        aDiensten.addTabs(*situatie, *aStorage, *dossier);
    if (situatie->Tabs().isEmpty())
        throw ETarvoError(kGeenPaginas);

    TopLevelControllerManagerT *registry =
        aDiensten.registry ? aDiensten.registry : &TopLevelControllerManagerT::getInstance();
    auto geopend =
        std::make_unique<GeopendeBerekeningT>(std::move(aStorage), *dossier, std::move(aSlot));
    GeopendeBerekeningT *g = geopend.get();

    AdviceServicesT services;
    services.save = [g] { g->storage->save(); };
    if (aDiensten.nieuweBerekening)
        services.removeNew = [g, na = aDiensten.naVerwijderen] {
            // Read apart from the wizard's tree, whose pages still hold its
            // objects, and removed under this opening's lock.
            BDEObjectStoreT &store = g->storage->store();
            if (auto identifier = store.findStorageIdentifier(g->advies->HypotheekId())) {
                std::unique_ptr<BDEObjectTreeStorageT> opgeslagen = store.openStorage(*identifier);
                opgeslagen->setSaveCondition(g->storage->saveCondition());
                opgeslagen->remove();
            }
            if (na)
                na();
        };
    services.registerWindow = [g, registry] {
        registry->registerController(g->wizard);
        g->geregistreerd = true;
    };
    services.unregisterWindow = [g, registry] {
        // The wizard has cleared and saved the lock of its tree; the row is
        // cleared as well, also when that save failed.
        if (g->slot)
            g->slot->vrijgeven();
        QPointer<HypotheekWizardControllerT> wizard = g->wizard;
        // Disposing frees the wizard: let its closing, and every command of
        // it still running (a question with its own event loop), finish
        // first.
        if (wizard)
            wizard->AfterCommands([wizard, registry] {
                if (wizard)
                    registry->unregisterController(wizard.data());
            });
    };
    services.now = aDiensten.now ? aDiensten.now : [] { return Now(); };
    services.userName = aDiensten.userName;
    services.applicationTitle = aDiensten.applicationTitle;
    services.rapportUitvoerFolder = aDiensten.rapportUitvoerFolder;
    services.servicerForLender = aDiensten.servicerForLender;
    services.hulpOpAfstand = aDiensten.hulpOpAfstand;
    services.boeteberekening = &ServiceControllers::ToonBoeteberekening;
    services.jaarruimte = &ServiceControllers::ToonJaarruimte;
    services.lijfrenteUitkering = &ServiceControllers::ToonLijfrenteUitkering;
    for (const ServiceControllers::HulpberekeningT &item : ServiceControllers::Hulpberekeningen()) {
        if (!item.toonBij) {
            services.hulpberekeningen.emplace_back(item.caption, item.toon);
            continue;
        }
        // The tool opened from this window starts from this calculation as
        // the window holds it now, typed but not saved included.
        QPointer<GeopendeBerekeningT> open = g;
        services.hulpberekeningen.emplace_back(item.caption, [open, toonBij = item.toonBij] {
            toonBij(open && open->storage ? dynamic_cast<const NewDossierDataT *>(open->storage->getObject())
                                          : nullptr);
        });
    }
    services.bespaartoolZonnepanelen = &ServiceControllers::ToonBespaartoolZonnepanelen;
    services.rentes = {{QStringLiteral("Bekijk rentetarieven"), &RenteMenu::ToonRenteTarieven},
                       {QStringLiteral("Bekijk aangekondigde rentetarieven"), &RenteMenu::ToonAangekondigdeRentes},
                       {QStringLiteral("Vergelijk rentetarieven"), &RenteMenu::ToonRenteVergelijking},
                       {QStringLiteral("Rentehistorie"), &RenteMenu::ToonRenteGrafiek}};

    auto wizard =
        std::make_unique<HypotheekWizardControllerT>(*g->advies, services, std::move(situatie));
    g->wizard = wizard.get();
    wizard->SetStorage(g->storage.get());
    geopend.release()->setParent(wizard.get());
    try {
        if (aDiensten.toon)
            aDiensten.toon(*wizard);
        else
            wizard->CreateView();
        if (!g->geregistreerd)
            throw ETarvoError(
                QStringLiteral("Het venster van de adviesmodule kon niet worden getoond."));
    } catch (...) {
        // Whoever holds the wizard now frees it, and with it the storage and
        // the lock.
        if (g->geregistreerd)
            registry->unregisterController(wizard.release());
        throw;
    }
    wizard.release(); // the registry owns it now
}

void OpenSchadeWizard(std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                      std::shared_ptr<BerekeningSlotT> aSlot)
{
    if (!aStorage || !dynamic_cast<SchadeDataT *>(aStorage->getObject())) {
        if (aSlot)
            aSlot->vrijgeven();
        ShowTarvoMessage(kGeenSchadeberekening);
        return;
    }
    if (aSlot) {
        SchadeWizardControllerT wizard(*aStorage);
        wizard.SetSlotVrijgave([aSlot] { aSlot->vrijgeven(); });
        wizard.CreateView();
        return;
    }
    // Read without a lock: opened anew under the calculation's own lock, so
    // what another workstation saved since is what the wizard shows.
    const QString id = static_cast<SchadeDataT &>(*aStorage->getObject()).HypotheekId.getValue();
    aStorage.reset();
    SchadeDatabaseT &database = SchadeDatabaseT::getInstance();
    DossierSlotT houder;
    const QString ik = EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam();
    DossierBewerkingT bewerking = database.openVoorBewerking(id, ik, &houder);
    if (!bewerking) {
        ShowTarvoMessage(houder.lockedBy.trimmed().isEmpty() ? kGeenSchadeberekening
                                                             : RijSlotT::melding(houder, ik, RijSlotT::SoortT::Schade));
        return;
    }
    const std::shared_ptr<BewerkingSlotT> slot = bewerking.slot;
    SchadeWizardControllerT wizard(*bewerking.storage);
    wizard.SetSlotVrijgave([&database, slot] { database.unlock(*slot); });
    wizard.CreateView();
}

TfdCheck ValidateVergunning(const QString &aVergunningNr, const QString &aFunder, QString &aMelding,
                            const OpenBerekeningServicesT &aServices)
{
    aMelding.clear();
    try {
        std::unique_ptr<IWFTwebservice> client = aServices.vergunningClient
                                                     ? aServices.vergunningClient()
                                                     : GetIWFTwebserviceUitInstellingen();
        if (!client)
            return fdNN;
        return client->ValidateFDvergunning(aVergunningNr, aFunder, aMelding);
    } catch (...) {
        aMelding.clear();
        TDebug::Log(QStringLiteral("Vergunningcontrole niet gelukt: ") +
                        ExceptionText(std::current_exception(), QStringLiteral("onbekende fout")),
                    QStringLiteral("ValidateVergunning"));
        return fdNN;
    }
}
