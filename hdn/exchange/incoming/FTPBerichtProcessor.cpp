#include "hdn/exchange/incoming/FTPBerichtProcessor.h"

#include "calculation/engine/IniBestand.h"
#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/Achtergrond.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/PrivateFiles.h"
#include "core/platform/SecretStore.h"
#include "core/platform/Voortgang.h"
#include "hdn/exchange/HDNOfferte.h"
#include "hdn/exchange/incoming/HDNBerichtBestanden.h"
#include "hdn/exchange/incoming/HDNBerichtLezer.h"
#include "hdn/exchange/incoming/HDNDossierSlot.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/DatabaseConnectie.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

const QString kFtpBron = QStringLiteral("FTPBerichtProcessor");
constexpr int kFtpAntwoordStatusAanvraag = 11;
constexpr int kFtpAntwoordStatusOfferte = 12;
constexpr int kFtpVerstuurdStatus = 96;

bool ftpIsVoorbereid(int aStatus)
{
    return aStatus == 1 || aStatus == 82 || aStatus == 83 || aStatus == 84;
}

QString ftpHashVan(const QString &aPad)
{
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden gelezen: %2").arg(aPad, bestand.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&bestand);
    return QString::fromLatin1(hash.result().toHex());
}

// The name part of a history row's document (it may hold a path).
QString ftpDocumentNaam(const QString &aDocument)
{
    const qsizetype scheiding =
        std::max(aDocument.lastIndexOf(QLatin1Char('/')), aDocument.lastIndexOf(QLatin1Char('\\')));
    return aDocument.mid(scheiding + 1);
}

HypotheekBerekeningItemDataT *ftpHuidigeBerekening(NewDossierDataT &aDossier)
{
    if (HypotheekBerekeningItemDataT *berekening = aDossier.getHypotheekBerekening())
        return berekening;
    return aDossier.Scenarios.getCount() > 0 ? &aDossier.Scenarios.getHypotheekBerekening(0) : nullptr;
}

} // namespace

FTPBerichtDienstenT FTPBerichtDienstenT::programma()
{
    FTPBerichtDienstenT diensten;
    diensten.berichten = HDNBerichtDienstenT::programma();
    diensten.iniMap = [] { return EnvironmentInstellingenObjectT::getInstance().getIniFolder(); };
    diensten.kluis = []() -> SecretStoreT & { return SecretStoreT::instance(); };
    diensten.werkMap = [] { return QDir(PlatformPathsT::userDataFolder()).filePath(QStringLiteral("FTP ontvangen")); };
    diensten.geldverstrekker = [](NewDossierDataT &aDossier) {
        HypotheekBerekeningItemDataT *berekening = ftpHuidigeBerekening(aDossier);
        if (!berekening || berekening->ArrangementId.getValue().isEmpty())
            return 0;
        const auto arrangement = TMijDB::Instance().Controller().GetArrangement(berekening->ArrangementId.getValue());
        return arrangement ? arrangement->LeningMaatschappijID : 0;
    };
    diensten.verbinding = MaakCurlFtpVerbinding;
    return diensten;
}

FTPBerichtProcessorT::FTPBerichtProcessorT(QString aKantoorId, ReportT aReport, FTPBerichtDienstenT aDiensten)
    : fKantoorId(std::move(aKantoorId)), fReport(std::move(aReport)), fDiensten(std::move(aDiensten))
{
}

FTPBerichtProcessorT::~FTPBerichtProcessorT() = default;

const FTPCheckerT &FTPBerichtProcessorT::checker()
{
    if (!fChecker)
        fChecker = std::make_unique<FTPCheckerT>(fDiensten.iniMap ? fDiensten.iniMap() : QString(), fDiensten.kluis());
    return *fChecker;
}

void FTPBerichtProcessorT::meld(const QString &aTekst)
{
    TDebug::Log(aTekst, kFtpBron);
    if (fReport)
        fReport(aTekst);
}

void FTPBerichtProcessorT::meldEenmaal(const QString &aSleutel, const QString &aTekst)
{
    if (fGemeld.contains(aSleutel)) {
        TDebug::Log(aTekst, kFtpBron);
        return;
    }
    fGemeld.insert(aSleutel);
    meld(aTekst);
}

bool FTPBerichtProcessorT::CheckSettings()
{
    // Without its settings folder and secret store there is no FTP exchange.
    if (!fDiensten.iniMap || !fDiensten.kluis || !checker().IniBestaat())
        return false;
    if (fInstellingenGoed)
        return true;
    const HDNKantoorInstellingenT kantoor =
        fDiensten.berichten.kantoor ? fDiensten.berichten.kantoor(fKantoorId) : HDNKantoorInstellingenT();
    if (kantoor.hdnNummer.trimmed().isEmpty()) {
        meld(HDNProcessorTeksten::kGeenHDNNummer);
        return false;
    }
    if (kantoor.bedrijfsnaam.trimmed().isEmpty()) {
        meld(HDNProcessorTeksten::kGeenBedrijfsnaam);
        return false;
    }
    fHDNNummer = kantoor.hdnNummer.trimmed();
    fInstellingenGoed = true;
    return true;
}

std::unique_ptr<FtpVerbindingT> FTPBerichtProcessorT::verbinding(FTPSwitchEnum aServicer)
{
    const FtpServerT &server = checker().servicer(aServicer).server;
    if (!server.tls)
        TDebug::Log(FTPTeksten::kZonderTLS.arg(FTPCheckerT::servicerNaam(aServicer), FTPCheckerT::bestandsnaam(aServicer)),
                    kFtpBron);
    if (!fDiensten.verbinding)
        throw ETarvoError(QStringLiteral("er is geen FTP-verbinding beschikbaar"));
    return fDiensten.verbinding(server);
}

QString FTPBerichtProcessorT::GetDossierHDNDir(const QString &aHypotheekId) const
{
    return ::GetDossierHDNDir(fDiensten.berichten.rapportUitvoerMap ? fDiensten.berichten.rapportUitvoerMap() : QString(),
                              aHypotheekId);
}

// ---- the four operations -----------------------------------------------------------------------

bool FTPBerichtProcessorT::opServer(FTPSwitchEnum aServicer, const std::function<void(FtpVerbindingT &)> &aWerk,
                                    const std::function<QString(const QString &)> &aMelding)
{
    // An unknown servicer does nothing, and nothing is reported as done.
    if (aServicer < ftpStater || aServicer > ftpABNAMRO || fStop)
        return false;
    try {
        // The settings and secrets are read here; the transfer itself runs
        // off the window's thread, so a slow server never freezes the window.
        const std::unique_ptr<FtpVerbindingT> v = verbinding(aServicer);
        // The program stopping: this operation has ended (or was broken off,
        // and raises below), no further one starts.
        std::exception_ptr fout;
        if (!VoerUitTerwijlLusDraait([&] {
                try {
                    aWerk(*v);
                } catch (...) {
                    fout = std::current_exception();
                }
            }))
            fStop = true;
        if (fout)
            std::rethrow_exception(fout);
        return true;
    } catch (...) {
        meld(aMelding(ExceptionText(std::current_exception())));
        return false;
    }
}

QStringList FTPBerichtProcessorT::ftpList(FTPSwitchEnum aServicer)
{
    const QString soort = aServicer == ftpABNAMRO ? QStringLiteral(".xml") : QStringLiteral(".bat");
    QStringList namen;
    opServer(
        aServicer,
        [&](FtpVerbindingT &aVerbinding) {
            for (const QString &naam : aVerbinding.lijst(QStringLiteral("OUT")))
                if (naam.endsWith(soort, Qt::CaseInsensitive))
                    namen << naam;
        },
        [&](const QString &aFout) {
            return QStringLiteral("Tarvo: Fout bij het ophalen van HDN berichten middels FTP, procedure "
                                  "ftpList(FTPSwitchEnum: ") +
                   FTPCheckerT::clientNaam(aServicer) + QStringLiteral("): ") + aFout;
        });
    return namen;
}

bool FTPBerichtProcessorT::ftpget(const QString &aNaam, const QString &aDoel, FTPSwitchEnum aServicer)
{
    return opServer(
        aServicer, [&](FtpVerbindingT &aVerbinding) { aVerbinding.haal(QStringLiteral("OUT"), aNaam, aDoel); },
        [&](const QString &aFout) {
            return QStringLiteral("Tarvo: Fout bij het ophalen van HDN berichten middels FTP, procedure "
                                  "ftpget(FTPSwitchEnum: ") +
                   FTPCheckerT::clientNaam(aServicer) + QStringLiteral(" ; FileName: ") + aNaam +
                   QStringLiteral(" Destination: ") + QDir::toNativeSeparators(aDoel) + QStringLiteral(")") + aFout;
        });
}

bool FTPBerichtProcessorT::ftpDelete(const QString &aNaam, FTPSwitchEnum aServicer)
{
    return opServer(
        aServicer, [&](FtpVerbindingT &aVerbinding) { aVerbinding.verwijder(QStringLiteral("OUT"), aNaam); },
        [](const QString &aFout) { return FTPTeksten::kFoutDelete + aFout; });
}

bool FTPBerichtProcessorT::ftpPut(const QString &aBron, FTPSwitchEnum aServicer)
{
    return opServer(
        aServicer, [&](FtpVerbindingT &aVerbinding) { aVerbinding.zet(QStringLiteral("IN"), aBron); },
        [](const QString &aFout) { return FTPTeksten::kFoutPut + aFout; });
}

// ---- sending -----------------------------------------------------------------------------------

void FTPBerichtProcessorT::CheckStatusses()
{
    if (!CheckSettings())
        return;
    const BezigT bezig;
    HypotheekDatabaseT *database = fDiensten.berichten.database ? fDiensten.berichten.database() : nullptr;
    if (!database)
        return;
    const SQLRowSetPtr rijen = database->directeVerbinding().session().select(
        QStringLiteral("SELECT hypotheekId FROM Hypotheek WHERE HDNStatus IN (1, 82, 83, 84)"), {});
    if (!rijen)
        return;
    for (const QVariantList &rij : rijen->rows) {
        if (fStop)
            break;
        const QString id = rij.value(0).toString();
        try {
            stuurOp(id);
        } catch (...) {
            meld(FTPTeksten::kFoutPut + id + QStringLiteral(": ") + ExceptionText(std::current_exception()));
        }
    }
}

bool FTPBerichtProcessorT::stuurOp(const QString &aHypotheekId)
{
    const SlotUitkomstT uitkomst = BewerkOnderSlot(
        *fDiensten.berichten.database(), aHypotheekId, FTPTeksten::kSlotHouder, [&](NewDossierDataT &aDossier) {
            if (!ftpIsVoorbereid(HuidigeHDNStatus(aDossier)))
                return false;
            const FTPSwitchEnum servicer =
                checker().ServicerForLender(fDiensten.geldverstrekker ? fDiensten.geldverstrekker(aDossier) : 0);
            if (servicer == ftpGeen)
                return false;
            const HDNStatusHistoryArrayFieldT &historie =
                aDossier.Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory;
            if (historie.getCount() == 0)
                return false;
            const QString document = ftpDocumentNaam(historie.getStatusHistory(historie.getCount() - 1).Document.getValue());
            if (!IsGewoneBestandsnaam(document)) {
                meldEenmaal(aHypotheekId + QStringLiteral("|put"),
                            FTPTeksten::kFoutPut + QStringLiteral("de voorbereide aanvraag van dossier %1 heeft geen "
                                                                  "gewone bestandsnaam (\"%2\")")
                                                       .arg(aHypotheekId, document));
                return false;
            }
            const QString pad = QDir(GetDossierHDNDir(aHypotheekId)).filePath(document);
            if (!ftpPut(pad, servicer))
                return false;
            WijzigHDNStatus(aDossier, kFtpVerstuurdStatus, document);
            return true;
        });
    if (uitkomst == SlotUitkomstT::InGebruik)
        TDebug::Log(QStringLiteral("Dossier %1 is in gebruik; de aanvraag gaat bij de volgende ronde").arg(aHypotheekId),
                    kFtpBron);
    return uitkomst == SlotUitkomstT::Bewerkt;
}

// ---- receiving ---------------------------------------------------------------------------------

void FTPBerichtProcessorT::processFTPindir()
{
    if (!CheckSettings())
        return;
    const BezigT bezig;
    QString fout;
    for (FTPSwitchEnum servicer : {ftpStater, ftpQuion, ftpABNAMRO}) {
        if (fStop)
            break;
        if (!checker().HasLenders(servicer))
            continue;
        const QStringList namen = ftpList(servicer);
        if (namen.isEmpty())
            continue;
        const QString werkMap =
            QDir(fDiensten.werkMap ? fDiensten.werkMap() : QString()).filePath(FTPCheckerT::servicerNaam(servicer));
        if (!PrivateFiles::ensurePrivateFolder(werkMap)) {
            fout = FTPTeksten::kFoutIndir + werkMap + QStringLiteral(": de map kan niet worden gemaakt");
            continue;
        }
        std::unique_ptr<VoortgangT> voortgang = MaakVoortgangVenster();
        if (voortgang) {
            voortgang->StartMain(int(namen.size()) + 1);
            voortgang->ShowAndRepaint();
        }
        for (const QString &naam : namen) {
            if (fStop)
                break;
            if (!IsGewoneBestandsnaam(naam)) {
                meldEenmaal(FTPCheckerT::servicerNaam(servicer) + QLatin1Char('|') + naam,
                            FTPTeksten::kOngewoneNaam.arg(FTPCheckerT::servicerNaam(servicer), naam));
            } else {
                const QString lokaal = QDir(werkMap).filePath(naam);
                try {
                    if (ftpget(naam, lokaal, servicer) && ProcessMessage(lokaal, servicer))
                        ftpDelete(naam, servicer);
                } catch (...) {
                    fout = FTPTeksten::kFoutIndir + QDir::toNativeSeparators(werkMap) + QStringLiteral(": ") +
                           ExceptionText(std::current_exception());
                    TDebug::Log(fout, kFtpBron);
                }
                // What was not handled is fetched again from the server.
                QFile::remove(lokaal);
            }
            if (voortgang)
                voortgang->StepMain();
        }
    }
    if (!fout.isEmpty())
        throw ETarvoError(fout);
}

bool FTPBerichtProcessorT::ProcessMessage(const QString &aPad, FTPSwitchEnum aServicer)
{
    if (aServicer == ftpABNAMRO)
        return verwerkABNAMRO(aPad);
    if (aServicer != ftpStater && aServicer != ftpQuion)
        return false;
    IniBestandT ini;
    if (!ini.laad(aPad))
        throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden gelezen").arg(QDir::toNativeSeparators(aPad)));
    const QString sectie = QStringLiteral("OFFERTE");
    const QString onderwerp = ini.lees(sectie, QStringLiteral("onderwerp")).value_or(QString());
    const QString aanvraag = ini.lees(sectie, QStringLiteral("aanvvolgnr")).value_or(QString()).trimmed();
    const QString naam = QFileInfo(aPad).fileName();
    int status = 0;
    if (onderwerp.contains(QLatin1String("Hypotheekaanvraag"), Qt::CaseInsensitive))
        status = kFtpAntwoordStatusAanvraag;
    else if (onderwerp.contains(QLatin1String("Offerte"), Qt::CaseInsensitive))
        status = kFtpAntwoordStatusOfferte;
    if (status == 0) {
        meldEenmaal(naam + QLatin1Char('|') + onderwerp, FTPTeksten::kOnbekendOnderwerp + onderwerp);
        return false;
    }
    const QString bestand = ini.lees(sectie, QStringLiteral("file")).value_or(QString());
    const QString type = ini.lees(sectie, QStringLiteral("type")).value_or(QString());
    const QString document = bestand + QLatin1Char('.') + type;
    if (bestand.isEmpty() || type.isEmpty() || !IsGewoneBestandsnaam(document)) {
        const QString apartMap = QDir(fDiensten.berichten.dataMap ? fDiensten.berichten.dataMap() : QString())
                                     .filePath(HDNBestandTeksten::kApartMap);
        ZetApart(aPad, apartMap, QStringLiteral("de aankondiging noemt geen gewoon document (\"%1\")").arg(document),
                 Now());
        meldEenmaal(naam + QLatin1Char('|') + document,
                    FTPTeksten::kOngewoonDocument.arg(FTPCheckerT::servicerNaam(aServicer), naam, document));
        return false;
    }
    return ProcessOfferteIni(aPad, status, aServicer, aanvraag, document);
}

bool FTPBerichtProcessorT::ProcessOfferteIni(const QString &aPad, int aStatus, FTPSwitchEnum aServicer,
                                             const QString &aHypotheekId, const QString &aDocument)
{
    HypotheekDatabaseT *database = fDiensten.berichten.database ? fDiensten.berichten.database() : nullptr;
    if (!database || aHypotheekId.isEmpty())
        return false;
    const QString hash = ftpHashVan(aPad);
    QString hdnMap;
    bool klaar = false;
    const SlotUitkomstT uitkomst =
        BewerkOnderSlot(*database, aHypotheekId, FTPTeksten::kSlotHouder, [&](NewDossierDataT &aDossier) {
            if (aDossier.HypotheekId.getValue() != aHypotheekId)
                return false;
            hdnMap = GetDossierHDNDir(aHypotheekId);
            // Recorded by an earlier run that ended before the server's copies went.
            if (HeeftBerichtHash(aDossier, hash)) {
                klaar = true;
                return false;
            }
            if (!ftpget(aDocument, QDir(hdnMap).filePath(aDocument), aServicer))
                return false;
            WijzigHDNStatus(aDossier, aStatus, aDocument).BerichtHash.setValue(hash);
            klaar = true;
            return true;
        });
    if (uitkomst == SlotUitkomstT::InGebruik || uitkomst == SlotUitkomstT::Onbekend || !klaar)
        return false;
    ftpDelete(aDocument, aServicer);
    ArchiveerBericht(aPad, hdnMap, HDNArchiveringT::Vervangen, Now());
    return true;
}

bool FTPBerichtProcessorT::zetApart(const QString &aPad, const QString &aReden)
{
    const QString apartMap = QDir(fDiensten.berichten.dataMap ? fDiensten.berichten.dataMap() : QString())
                                 .filePath(HDNBestandTeksten::kApartMap);
    ZetApart(aPad, apartMap, aReden, Now());
    meld(HDNProcessorTeksten::kApartGezet.arg(QFileInfo(aPad).fileName(), aReden));
    return true;
}

bool FTPBerichtProcessorT::verwerkABNAMRO(const QString &aPad)
{
    HDNGelezenT gelezen = LeesHDNBericht(aPad, fHDNNummer);
    switch (gelezen.uitkomst) {
    case HDNGelezenT::UitkomstT::Apart:
    case HDNGelezenT::UitkomstT::AndereSoort:
        return zetApart(aPad, gelezen.reden);
    case HDNGelezenT::UitkomstT::NietTeLezen:
        return false;
    case HDNGelezenT::UitkomstT::Bericht:
        break;
    }
    const QString root = gelezen.bericht.document.documentElement().tagName();
    static const QStringList kAbnWortels{QStringLiteral("StatusMelding"), QStringLiteral("Statusmelding"),
                                         QStringLiteral("Offerte"), QStringLiteral("FoutMelding")};
    if (!kAbnWortels.contains(root))
        return zetApart(aPad, QStringLiteral("een bericht \"%1\" wordt via FTP niet verwerkt").arg(root));
    hdnProcessor().ProcessMessage(aPad);
    // Handled messages are filed in their dossier's HDN folder.
    return !QFile::exists(aPad);
}

HDNBerichtProcessorT &FTPBerichtProcessorT::hdnProcessor()
{
    if (!fHDNProcessor)
        fHDNProcessor = std::make_unique<HDNBerichtProcessorT>(
            fKantoorId, QString(), [this](const QString &aTekst) { meld(aTekst); }, fDiensten.berichten);
    return *fHDNProcessor;
}
