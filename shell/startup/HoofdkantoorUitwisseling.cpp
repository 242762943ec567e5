#include "shell/startup/HoofdkantoorUitwisseling.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "exchange/datawarehouse/DWHAanvraag.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "exchange/headoffice/AanvraagImport.h"
#include "exchange/headoffice/CommunicatieKeuze.h"
#include "exchange/headoffice/HKTPHoofdkantoor.h"
#include "exchange/mail/MailSender.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "model/databases/SchadeDatabase.h"
#include "pages/hdn/HDNHoofdkantoorOverdracht.h"
#include "pages/hdn/HDNVerzendDiensten.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"
#include "shell/browse/BegeleidendeInformatie.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/CommunicatieSelectie.h"
#include "shell/browse/OntvangenDocumentenVenster.h"
#include "shell/office/KantoorDiensten.h"
#include "shell/startup/HKTPFlowProgramma.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

// The setting that names the installation code sent with a forwarded HDN
// message; the intermediary identification is the office settings' one.
const QString kLicentieInstelling = QStringLiteral("Licentiecode");

KantoorDataT *programmaKantoor()
{
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    return database ? database->getKantoor() : nullptr;
}

QString tussenpersoonId()
{
    return EnvironmentInstellingenObjectT::getInstance().readString(KantoorInstellingNamen::kTussenpersoonId, true);
}

std::optional<HKTPArrangementT> programmaArrangement(const QString &anId)
{
    const ArrangementBlackboxP a = TMijDB::Instance().Controller().GetArrangement(anId);
    if (!a)
        return std::nullopt;
    HKTPArrangementT r;
    r.geldverstrekker = a->LeningMaatschappijID;
    if (const BlackboxMaatschappijP lener = TMijDB::Instance().GetMaatschappijObject(a->LeningMaatschappijID)) {
        r.heeftGeldverstrekker = true;
        r.verouderd = lener->VerouderdProduct;
    }
    return r;
}

// The poll interval as the settings hold it now, read on the poll thread
// through a settings object of its own (the program's one belongs to the
// GUI thread).
int draadPollInterval()
{
    const RegistryT sleutel(GetUserConfigRoot(), QString::fromLatin1(TarvoProductKey), false);
    const int minuten = sleutel.readInteger(QStringLiteral("HKTPPollMinuten")).value_or(-1);
    const int seconden = sleutel.readInteger(QStringLiteral("HKTPPollSeconden")).value_or(-1);
    return (seconden < 0 ? 0 : seconden) + 60 * (minuten < 0 ? 60 : minuten);
}

// The poll thread's own dossier database: opened on its first use, which is
// on the poll thread, and closed with the thread's handler, also there.
template <class DatabaseT>
class DraadDatabaseT
{
public:
    explicit DraadDatabaseT(DatabaseProfileT aProfiel) : fProfiel(std::move(aProfiel)) {}
    DatabaseT &db()
    {
        if (!fDb)
            fDb = std::make_unique<DatabaseT>(fProfiel);
        return *fDb;
    }

private:
    DatabaseProfileT fProfiel;
    std::unique_ptr<DatabaseT> fDb;
};

// The services of the poll thread, made on the GUI thread when polling
// starts: the settings' values of now and a database of the thread's own.
HKTPTussenpersoonDienstenT draadDiensten(bool aSchade, const HKTPTussenpersoonDienstenT &aGui)
{
    HKTPTussenpersoonDienstenT d;
    d.maakClient = aGui.maakClient;
    const QString gebruiker = aGui.gebruiker ? aGui.gebruiker() : QString();
    const QString map = aGui.uitwisselMap ? aGui.uitwisselMap() : QString();
    const QString wachtwoord = aGui.wachtwoord ? aGui.wachtwoord() : QString();
    const int versie = aGui.databaseVersie ? aGui.databaseVersie() : 0;
    d.gebruiker = [gebruiker] { return gebruiker; };
    d.uitwisselMap = [map] { return map; };
    d.wachtwoord = [wachtwoord] { return wachtwoord; };
    d.databaseVersie = [versie] { return versie; };
    d.pollInterval = &draadPollInterval;
    if (aSchade) {
        auto db = std::make_shared<DraadDatabaseT<SchadeDatabaseT>>(SchadeDatabaseT::getInstance().store().session().profile());
        d.sloten.neem = [db](const QString &anId, const QString &aHouder) -> std::shared_ptr<BewerkingSlotT> {
            DossierBewerkingT b = db->db().openVoorBewerking(anId, aHouder);
            return b ? b.slot : nullptr;
        };
        d.sloten.geefVrij = [db](const BewerkingSlotT &aSlot) { return db->db().unlock(aSlot); };
        d.open = [db](const QString &anId) { return db->db().openSchade(anId); };
    } else {
        auto db = std::make_shared<DraadDatabaseT<HypotheekDatabaseT>>(
            HypotheekDatabaseT::getInstance().store().session().profile());
        d.sloten.neem = [db](const QString &anId, const QString &aHouder) { return db->db().lock(anId, aHouder); };
        d.sloten.geefVrij = [db](const BewerkingSlotT &aSlot) { return db->db().unlock(aSlot); };
        d.open = [db](const QString &anId) -> std::unique_ptr<BDEObjectTreeStorageT> {
            HypotheekDatabaseT &database = db->db();
            auto identifier = database.store().findStorageIdentifier(anId);
            return identifier ? database.openStorage(identifier.get(), true) : nullptr;
        };
    }
    return d;
}

HKTPTussenpersoonDienstenT programmaDiensten(bool aSchade)
{
    HKTPTussenpersoonDienstenT d;
    d.kantoor = &programmaKantoor;
    d.maakClient = [](const QString &anAdres, bool aIsSchade) {
        return GetIHKWebservice(QString(), anAdres, aIsSchade, false);
    };
    if (aSchade) {
        d.sloten.neem = [](const QString &anId, const QString &aHouder) -> std::shared_ptr<BewerkingSlotT> {
            DossierBewerkingT b = SchadeDatabaseT::getInstance().openVoorBewerking(anId, aHouder);
            return b ? b.slot : nullptr;
        };
        d.sloten.geefVrij = [](const BewerkingSlotT &aSlot) { return SchadeDatabaseT::getInstance().unlock(aSlot); };
    } else {
        d.sloten.neem = [](const QString &anId, const QString &aHouder) {
            return HypotheekDatabaseT::getInstance().lock(anId, aHouder);
        };
        d.sloten.geefVrij = [](const BewerkingSlotT &aSlot) { return HypotheekDatabaseT::getInstance().unlock(aSlot); };
    }
    d.vraagInfo = [](const QString &anAction, const QString &aPrompt, const QString &aClient) {
        return VraagBegeleidendeInformatie(anAction, aPrompt, aClient);
    };
    d.meld = [](const QString &aTekst) { ShowMessageEx(aTekst); };
    d.vraagJaNee = [](const QString &aVraag) {
        return MessageBoxEx(aVraag, QCoreApplication::applicationName(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    d.kiesDocument = [](const QString &aCaption, const QString &aFilter) {
        OpenFileRequestT vraag;
        vraag.caption = aCaption;
        vraag.filter = aFilter;
        return GetFormRunner().openFileName(vraag);
    };
    d.gebruiker = [] { return EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(); };
    d.uitwisselMap = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    d.databaseVersie = [] { return HypotheekDatabaseT::getInstance().getVersie().number; };
    d.arrangement = &programmaArrangement;
    d.viaHoofdkantoor = [](int aGeldverstrekker) {
        return CommunicatieKeuzeHandlerT::Instance().ViaHoofdkantoor(QString::number(aGeldverstrekker));
    };
    d.dwh = [](NewDossierDataT &aDossier) {
        if (aDossier.Scenarios.getCount() > 0)
            UploadDWH(TDWHAanvraag(aDossier.HuidigeSituatie, 1, aDossier.HypotheekId.getValue(),
                                   aDossier.Scenarios.getHypotheekBerekening(0)));
    };
    d.wachtwoord = [] { return EnvironmentInstellingenObjectT::getInstance().getUitwisselWachtwoord(); };
    d.licentie = EnvironmentInstellingenObjectT::getInstance().readString(kLicentieInstelling, true);
    d.toonFlow = &ToonProgrammaFlow;
    d.pollInterval = &draadPollInterval;
    d.mededeling = [](const QString &aTekst) { MessageBoxEx(aTekst, QStringLiteral("Mededeling"), MB_OK); };
    d.openBestand = [](const QString &aPad) { QDesktopServices::openUrl(QUrl::fromLocalFile(aPad)); };
    if (aSchade) {
        d.open = [](const QString &anId) { return SchadeDatabaseT::getInstance().openSchade(anId); };
        d.opgeslagenStatus = [](const QString &anId) {
            auto storage = SchadeDatabaseT::getInstance().openSchade(anId);
            auto *schade = storage ? dynamic_cast<HKTPDataT *>(storage->getObject()) : nullptr;
            return schade ? (schade->HKStatusTP.isNull() ? 0 : int(schade->HKStatusTP.getValue())) : -1;
        };
    } else {
        d.open = [](const QString &anId) -> std::unique_ptr<BDEObjectTreeStorageT> {
            HypotheekDatabaseT &database = HypotheekDatabaseT::getInstance();
            auto identifier = database.store().findStorageIdentifier(anId);
            return identifier ? database.openStorage(identifier.get(), true) : nullptr;
        };
        d.opgeslagenStatus = [](const QString &anId) {
            TDateTime datum = 0;
            return HypotheekDatabaseT::getInstance().getHKStatusTP(anId, datum);
        };
    }
    d.draadDiensten = [aSchade] { return draadDiensten(aSchade, programmaDiensten(aSchade)); };
    d.naDraadWijziging = [aSchade] {
        BDEObjectStoreT &store =
            aSchade ? SchadeDatabaseT::getInstance().store() : HypotheekDatabaseT::getInstance().store();
        store.queryCache().clear();
        if (!aSchade)
            HypotheekDatabaseT::getInstance().directeVerbinding().queryCache().clear();
    };
    return d;
}

// The key the head office keeps the folder of its last offer under.
const QString kHKSleutel = QStringLiteral("software\\dravelin\\tarvo\\HK");
const QString kOfferteDirectory = QStringLiteral("OfferteDirectory");

HKTPHoofdkantoorDienstenT programmaHoofdkantoorDiensten(bool aSchade)
{
    const HKTPTussenpersoonDienstenT tp = programmaDiensten(aSchade);
    HKTPHoofdkantoorDienstenT d;
    d.kantoor = &programmaKantoor;
    d.sloten = tp.sloten;
    d.vraagInfo = tp.vraagInfo;
    d.meld = tp.meld;
    d.mededeling = [](const QString &aTekst, const QString &aCaption) { MessageBoxEx(aTekst, aCaption, MB_OK); };
    d.kiesBestand = [](const QString &aCaption, const QString &aFilter, const QString &aMap) {
        OpenFileRequestT vraag;
        vraag.caption = aCaption;
        vraag.filter = aFilter;
        vraag.folder = aMap;
        return GetFormRunner().openFileName(vraag);
    };
    d.offerteMap = [] {
        const RegistryT sleutel(UserRegistryRoot(), kHKSleutel, false);
        return sleutel.isOpen() ? sleutel.readString(kOfferteDirectory).value_or(QString()) : QString();
    };
    d.bewaarOfferteMap = [](const QString &aMap) {
        RegistryT sleutel(UserRegistryRoot(), kHKSleutel, true);
        sleutel.writeString(kOfferteDirectory, aMap);
    };
    d.gebruiker = tp.gebruiker;
    d.uitwisselMap = tp.uitwisselMap;
    static XdgEmailSenderT mailProgramma;
    d.mail = &mailProgramma;
    d.toonDocumenten = [](OntvangenDocumentenT &aDocumenten, const QString &aCaption) {
        ToonOntvangenDocumenten(
            aDocumenten, aCaption,
            [](const QString &aPad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(aPad)); },
            [](const QString &aTekst) { ShowMessageEx(aTekst); });
    };
    return d;
}

// The office settings' test of an address typed there.
class HoofdkantoorTestClientT : public HoofdkantoorClientT
{
public:
    explicit HoofdkantoorTestClientT(std::unique_ptr<IHKWebservice> aDienst) : fDienst(std::move(aDienst)) {}
    QString checkCommunicatieDIN(const QString &aTpId) override { return roep([&] { return fDienst->checkCommunicatieDIN(aTpId); }); }
    QString checkCommunicatie(const QString &aTpId) override { return roep([&] { return fDienst->checkCommunicatie(aTpId); }); }

private:
    template <class F>
    static QString roep(F aCall)
    {
        try {
            return aCall();
        } catch (const EHKHttpFout &e) {
            throw HoofdkantoorHttpFoutT(e.tekst().toStdString());
        } catch (const soap::SoapFoutT &e) {
            throw ETarvoError(e.tekst());
        }
    }
    std::unique_ptr<IHKWebservice> fDienst;
};

} // namespace

ProgrammaTussenpersoonT::ProgrammaTussenpersoonT()
{
    const QString tpId = tussenpersoonId();
    const KantoorDataT *kantoor = programmaKantoor();
    const QString adres = kantoor ? kantoor->WebserviceAdres.getValue() : QString();
    schade = std::make_unique<SchadeHKTPTussenpersoonHandlerT>(QString(), tpId, programmaDiensten(true));
    schade->SetHoofdkantoor(adres, tpId);
    HKTPTussenpersoonDienstenT d = programmaDiensten(false);
    d.gekoppeldeSchade = [](const QString &aHypotheekId) -> std::unique_ptr<BDEObjectTreeStorageT> {
        SchadeDatabaseT &database = SchadeDatabaseT::getInstance();
        const QString id = database.getConnectedSchadeId(aHypotheekId);
        return id.isEmpty() ? nullptr : database.openSchade(id);
    };
    SchadeHKTPTussenpersoonHandlerT *schadeHandler = schade.get();
    d.zendSchade = [schadeHandler](BDEObjectTreeStorageT &aSchade, const QString &aHKId) {
        schadeHandler->Aanvragen(aSchade, aHKId, true, false);
    };
    hypotheek = std::make_unique<HypotheekHKTPTussenpersoonHandlerT>(QString(), tpId, std::move(d));
    hypotheek->SetHoofdkantoor(adres, tpId);
}

ProgrammaTussenpersoonT::~ProgrammaTussenpersoonT() = default;

AanvraagImportDienstenT ProgrammaAanvraagImport()
{
    AanvraagImportDienstenT d;
    d.nieuwDossier = [] { return HypotheekDatabaseT::getInstance().newDossier(); };
    d.bestaat = [](const QString &anId) {
        return bool(HypotheekDatabaseT::getInstance().store().findStorageIdentifier(anId));
    };
    d.uitwisselMap = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    d.wachtwoord = [] { return EnvironmentInstellingenObjectT::getInstance().getUitwisselWachtwoord(); };
    d.meld = [](const QString &aTekst) { ShowMelding(aTekst); };
    return d;
}

QString ProgrammaImportMap()
{
    const QString ini = QDir(PlatformPathsT::programFolder()).filePath(BrowseJobTeksten::kImportIni);
    if (!QFileInfo::exists(ini))
        return QString();
    return QSettings(ini, QSettings::IniFormat).value(QStringLiteral("DIRECTORIES/IMPORTDIR")).toString();
}

void InstalleerHoofdkantoorUitwisseling()
{
    InstalleerHoofdkantoorDiensten(&programmaHoofdkantoorDiensten);
    SetHKKantoorAdres([](const QString &aKantoorId) -> QString {
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        KantoorDataT *kantoor = database ? database->getKantoor(aKantoorId) : nullptr;
        return kantoor ? kantoor->WebserviceAdres.getValue() : QString();
    });
    CommunicatieKeuzeBronT bron;
    bron.geldverstrekkers = [] {
        QList<QPair<int, QString>> lijst;
        try {
            for (const MaatschappijLijstItemT &item : TMijDB::Instance().Controller().GetGeldverstrekkers())
                lijst.append({item.id, item.naam});
        } catch (...) {
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("CommunicatieKeuze.geldverstrekkers"));
        }
        return lijst;
    };
    bron.hoofdkantoren = [] {
        KantoorDataT *kantoor = programmaKantoor();
        return kantoor ? kantoor->Hoofdkantoren.getDisplayNamen() : QStringList();
    };
    bron.iniMap = [] { return EnvironmentInstellingenObjectT::getInstance().getIniFolder(); };
    CommunicatieKeuzeHandlerT::Installeer(std::move(bron));
    InstalleerCommunicatieSelectie();

    InstalleerMaximaalCommunicatie([](const QString &anArrangement) {
        MaximaalCommunicatieT c;
        const std::optional<HKTPArrangementT> a = programmaArrangement(anArrangement);
        if (!a)
            return c;
        const QString nummer = QString::number(a->geldverstrekker);
        c.viaFunder = CommunicatieKeuzeHandlerT::Instance().ViaFunder(nummer);
        c.viaHoofdkantoor = CommunicatieKeuzeHandlerT::Instance().ViaHoofdkantoor(nummer);
        return c;
    });
    SetHDNViaFunder([](int aGeldverstrekker) {
        return CommunicatieKeuzeHandlerT::Instance().ViaFunder(QString::number(aGeldverstrekker));
    });
    SetHDNViaHoofdkantoor([](int aGeldverstrekker) {
        return CommunicatieKeuzeHandlerT::Instance().ViaHoofdkantoor(QString::number(aGeldverstrekker));
    });
    // The send page hands a dossier over on the wizard's storage, through a
    // handler of its own (the browse window's keeps polling undisturbed).
    SetHDNHoofdkantoorOverdracht([](BDEObjectTreeStorageT *aStorage) -> std::unique_ptr<HDNHoofdkantoorOverdrachtT> {
        const QString tpId = tussenpersoonId();
        return std::make_unique<HKTPOverdrachtT>(
            std::make_unique<HypotheekHKTPTussenpersoonHandlerT>(QString(), tpId, programmaDiensten(false)), aStorage,
            tpId);
    });
}

std::unique_ptr<HoofdkantoorClientT> MaakHoofdkantoorClient(const QString &anAdres)
{
    std::unique_ptr<IHKWebservice> dienst = GetIHKWebservice(QString(), anAdres, false, true);
    if (!dienst)
        return nullptr;
    return std::make_unique<HoofdkantoorTestClientT>(std::move(dienst));
}
