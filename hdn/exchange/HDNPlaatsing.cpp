#include "hdn/exchange/HDNPlaatsing.h"

#include "core/base/Exceptions.h"
#include "core/platform/Registry.h"
#include "core/platform/Utility.h"
#include "hdn/definitions/MyXML.h"
#include "hdn/exchange/HDNOfferte.h"
#include "hdn/exchange/HDNToolMappen.h"
#include "hdn/exchange/incoming/HDNVerzendStatusController.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "persistence/BDEObjectStorage.h"
#include "products/constants/Constanten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <initializer_list>

namespace {

const QString kInSupportProgramma = QStringLiteral("PreStartup.exe");
const QString kExtranetProgramma = QStringLiteral("ogsend.exe");
const QString kHDNPathOnjuist =
    QStringLiteral("Het opgegeven HDN-path, in kantoorinstellingen, is niet correct");

// The result texts of a delivery, first match wins.
const QString kTekstExtranet =
    QStringLiteral("De aanvraag is verstuurd naar het extranet van de maatschappij. (@");
const QString kTekstAfmelding = QStringLiteral(
    "De afmelding voor de offerteaanvraag is met succes aangemaakt en gereed om te verzenden.");
const QString kTekstNietViaHDN =
    QStringLiteral("\rLET OP! Het aangemaakte HDN bericht zal dus niet via HDN worden verstuurd.");
const QString kTekstInSupport =
    QStringLiteral("De offerteaanvraag is met succes aangemaakt en naar In Support gestuurd.");
const QString kTekstDirektbank = QStringLiteral(
    "De offerteaanvraag is met succes aangemaakt en naar de DirektbankFolder gestuurd.");
const QString kTekstBLG =
    QStringLiteral("De offerteaanvraag is met succes aangemaakt en naar de BLGFolder gestuurd.");
const QString kTekstGereed =
    QStringLiteral("De offerteaanvraag is met succes aangemaakt en gereed om te verzenden.");
const QString kTekstFTP =
    QStringLiteral("\rLET OP !  Het HDN bericht is nog niet via FTP verstuurd.\rDit kan door in "
                   "het hoofdmenu de keuze HDN en "
                   "optie \"Ontvangen en verwerken HDN-berichten\" te kiezen.");
const QString kTekstFTPMislukt =
    QStringLiteral("Het was niet mogelijk op de offerteaanvraag in de FTP folder ");
const QString kTekstFTPMisluktStaart =
    QStringLiteral(" neer te kunnen zetten.\rLET OP !  Het HDN bericht kan om deze reden niet via "
                   "FTP verstuurd worden .");
// The menu item that sends and receives, by its name in the browse window.
const QString kTekstHDNBasic =
    QStringLiteral("\rLET OP !  Het HDN bericht wordt verstuurd met de keuze HDN en optie \"Ontvangen en "
                   "verwerken HDN-berichten\" in het hoofdmenu, of door uw eigen HDN-communicatiesoftware "
                   "(zoals HDNBasic) als die is ingesteld.\r\rDezelfde keuze verwerkt ook de binnengekomen "
                   "HDN berichten.");

bool plaatsingArrangement(const NewDossierDataT &aDossier,
                          std::initializer_list<const char *> someCodes)
{
    const HypotheekBerekeningItemDataT *berekening = aDossier.getHypotheekBerekening();
    const QString code = berekening ? berekening->ArrangementId.getValue() : QString();
    for (const char *kandidaat : someCodes)
        if (code == QLatin1String(kandidaat))
            return true;
    return false;
}

QString plaatsingFout(const std::exception &aFout)
{
    const auto *tarvo = dynamic_cast<const ETarvoError *>(&aFout);
    return tarvo ? tarvo->message() : QString::fromUtf8(aFout.what());
}

// The extranet's command for the product: "zp" for OLGEM, "wp" for OL76.
QString extranetOpdracht(const QString &aProductCode)
{
    const QString code = aProductCode.trimmed();
    if (code.compare(QLatin1String("OLGEM"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("zp");
    if (code.compare(QLatin1String("OL76"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("wp");
    throw ETarvoError(QStringLiteral("Het product ") + code +
                      QStringLiteral(" kan niet naar het extranet worden verstuurd"));
}

} // namespace

bool IsDirektBankArrangement(const NewDossierDataT &aDossier)
{
    return plaatsingArrangement(aDossier, {"DB", "NIAB"});
}

bool IsBLGArrangement(const NewDossierDataT &aDossier)
{
    return plaatsingArrangement(aDossier, {"BLG"});
}

bool IsInSupportArrangement(const NewDossierDataT &aDossier)
{
    return plaatsingArrangement(aDossier, {"ALK", "COMBI", "CVH", "RW", "HW", "REAALVH"});
}

QString InSupportProgramma(const QString &anInstallatieMap)
{
    // The updater's folder "Update" is no place to start from.
    static const QRegularExpression update(QStringLiteral("[\\\\/]Update(?=[\\\\/]|$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString map = anInstallatieMap.trimmed();
    map.remove(update);
    return QDir(map).filePath(kInSupportProgramma);
}

HDNPlaatsingT::HDNPlaatsingT(hdn::MyXMLT &aBericht, HDNBerichtOmgevingT anOmgeving)
    : fBericht(aBericht), fOmgeving(std::move(anOmgeving))
{
}

void HDNPlaatsingT::leegDocument()
{
    fBericht.Document() = QDomDocument();
}

bool HDNPlaatsingT::kopieNaarTool(HDNToolMapT aTool, const QString &aBestandsnaam, bool &aAanwezig)
{
    const QString standaard = HDNStandaardToolMap(aTool, fOmgeving.uitvoerMap());
    MaakHDNMap(standaard);
    const QString map = GetToolDir(aTool, standaard);
    if (map.isEmpty())
        return false;
    if (map != standaard)
        MaakHDNMap(map);
    SchrijfHDNBestand(map, aBestandsnaam, HDNBerichtInhoud(fBericht.Document()));
    aAanwezig = QFileInfo(QDir(map).filePath(aBestandsnaam)).isFile();
    return true;
}

HDNAfleveringT
HDNPlaatsingT::DeliverHDNBericht(const QString &aBestandsnaam, int aStatus, bool aViaFTP,
                                 bool aNaarHDNClient, NewDossierDataT &aDossier,
                                 BDEObjectTreeStorageT *aStorage,
                                 const GemengdeVerzekeringDataT *aGemengdeVerzekering)
{
    HDNAfleveringT uit;
    uit.status = aStatus;
    try {
        const QByteArray inhoud = HDNBerichtInhoud(fBericht.Document());
        const HDNKantoorMappenT kantoor = fOmgeving.kantoor(fBericht.KantoorId());
        const QString dossierMap =
            GetDossierHDNDir(fOmgeving.uitvoerMap(), aDossier.HypotheekId.getValue());
        const QString metXml = HDNNaamMetXml(aBestandsnaam);
        const bool isAX = aBestandsnaam.startsWith(QLatin1String("AX"));

        // The copy in the dossier's folder, from which the FTP exchange sends.
        QString ftpKopie;
        bool ftpAanwezig = false;
        bool direktbankRoute = false;
        bool blgRoute = false;
        if (isAX) {
            ftpKopie = QDir(dossierMap).filePath(metXml);
            try {
                SchrijfHDNBestand(dossierMap, metXml, inhoud);
                ftpAanwezig = QFileInfo(ftpKopie).isFile();
            } catch (const ETarvoError &) {
                // Not placed: recorded as status 13 and told when FTP was the channel.
            }
            if (!ftpAanwezig)
                uit.status = HDNPlaatsingStatus::kMislukt;
            if (IsDirektBankArrangement(aDossier))
                direktbankRoute =
                    kopieNaarTool(HDNToolMapT::DBTool, aBestandsnaam, uit.direktbankAanwezig);
            uit.inSupportGestart = SendToInSupport(aDossier, ftpKopie, uit.inSupportGevonden);
            if (IsBLGArrangement(aDossier))
                blgRoute = kopieNaarTool(HDNToolMapT::ADPBLGTool, metXml, uit.blgAanwezig);
            // Without an export folder the office has no back office to feed.
            const QString hbsMap = kantoor.hbsExportMap.trimmed();
            if (!hbsMap.isEmpty()) {
                MaakHDNMap(hbsMap);
                SchrijfHDNBestand(hbsMap, aBestandsnaam, inhoud);
            }
        }

        bool dossierKopie = false;
        const bool naarClient =
            aNaarHDNClient && (aBestandsnaam.startsWith(QLatin1String("MX")) ||
                               !(uit.inSupportGevonden || aViaFTP || direktbankRoute || blgRoute));
        if (naarClient) {
            const QString product =
                aGemengdeVerzekering ? aGemengdeVerzekering->Product.getValue() : QString();
            if (aGemengdeVerzekering && aBestandsnaam.startsWith(QLatin1String("LX")) &&
                ConstantenT::IsOnderlingeGemengdProduct(product)) {
                SchrijfHDNBestand(dossierMap, metXml, inhoud);
                dossierKopie = true;
                uit.antwoordRegel =
                    SendToExtranet(aDossier, product, QDir(dossierMap).filePath(metXml));
                if (!uit.antwoordRegel.isEmpty())
                    uit.status = HDNPlaatsingStatus::kOpExtranet;
            } else {
                // The HDN client's folder must be there: a message placed
                // anywhere else would never be sent.
                const QString hdnMap = kantoor.hdnMap.trimmed();
                if (hdnMap.isEmpty() || !QFileInfo(hdnMap).isDir())
                    throw ETarvoError(kHDNPathOnjuist);
                const HDNMappenT mappen(hdnMap);
                MaakHDNMap(mappen.outdir);
                SchrijfHDNBestand(mappen.outdir, aBestandsnaam, inhoud);
                WriteVerzendLog(fBericht.Document(), hdnMap, aBestandsnaam,
                                aGemengdeVerzekering ? QStringLiteral("LX")
                                                     : aBestandsnaam.left(2).toUpper());
            }
        }

        // Life applications, cancellations and valuation requests keep a copy
        // in the dossier's folder too (the one just sent to the extranet is it).
        for (const char *soort : {"LX", "MX", "TX"})
            if (aBestandsnaam.startsWith(QLatin1String(soort))) {
                SchrijfHDNBestand(dossierMap, metXml, inhoud, dossierKopie);
                ftpKopie = QDir(dossierMap).filePath(metXml);
                ftpAanwezig = true;
            }

        if (uit.status == HDNPlaatsingStatus::kOpExtranet)
            uit.resultaat = kTekstExtranet + uit.antwoordRegel + QStringLiteral("@)");
        else if (uit.status == HDNPlaatsingStatus::kAfmelding)
            uit.resultaat = kTekstAfmelding;
        else if (uit.inSupportGevonden)
            uit.resultaat = kTekstInSupport + kTekstNietViaHDN;
        else if (direktbankRoute)
            uit.resultaat = kTekstDirektbank + kTekstNietViaHDN;
        else if (blgRoute)
            uit.resultaat = kTekstBLG + kTekstNietViaHDN;
        else if (aViaFTP && ftpAanwezig)
            uit.resultaat = kTekstGereed + kTekstFTP;
        else if (aViaFTP)
            uit.resultaat = kTekstFTPMislukt + ftpKopie + kTekstFTPMisluktStaart;
        else
            uit.resultaat = kTekstGereed + kTekstHDNBasic;

        leegDocument();
        WijzigHDNStatus(aDossier, uit.status,
                        uit.antwoordRegel.isEmpty() ? metXml : uit.antwoordRegel);
        if (aStorage) {
            aStorage->save();
        } else {
            uit.resultaat = HDNPlaatsingTeksten::kOpslaanMislukt;
            uit.fout = true;
        }
    } catch (const std::exception &fout) {
        uit.resultaat = HDNPlaatsingTeksten::kOnverwacht + plaatsingFout(fout);
        uit.fout = true;
        leegDocument();
    }
    return uit;
}

void HDNPlaatsingT::SendToOstrikTool(const QString &aBestandsnaam, const NewDossierDataT &)
{
    try {
        const QString standaard =
            HDNStandaardToolMap(HDNToolMapT::OstrikTool, fOmgeving.uitvoerMap());
        MaakHDNMap(standaard);
        const QString map = GetToolDir(HDNToolMapT::OstrikTool, standaard);
        // A setting that cannot be read would drop the message unseen.
        if (map.isEmpty())
            throw ETarvoError(QStringLiteral("De instelling ") +
                              HDNToolMapNaam(HDNToolMapT::OstrikTool) +
                              QStringLiteral(" kan niet worden gelezen"));
        if (map != standaard)
            MaakHDNMap(map);
        SchrijfHDNBestand(map, aBestandsnaam, HDNBerichtInhoud(fBericht.Document()));
        fBericht.Melding(HDNPlaatsingTeksten::kOstrikGelukt);
    } catch (const std::exception &fout) {
        fBericht.Melding(HDNPlaatsingTeksten::kOstrikOnverwacht + plaatsingFout(fout));
        leegDocument();
    }
}

bool HDNPlaatsingT::SendToInSupport(const NewDossierDataT &aDossier, const QString &aPad,
                                    bool &aGevonden)
{
    if (!IsInSupportArrangement(aDossier))
        return false;
    aGevonden = true;
    try {
        if (!RegistryT::keyExists(SystemRegistryRoot(), kInSupportSleutel))
            throw ETarvoError(HDNPlaatsingTeksten::kInSupportOntbreekt);
        const RegistryT sleutel(SystemRegistryRoot(), kInSupportSleutel, false);
        const QString installatie =
            sleutel.readString(QStringLiteral("INSTALLDIR")).value_or(QString()).trimmed();
        QString versieTekst =
            sleutel.readString(QStringLiteral("VERSIE")).value_or(QString()).trimmed();
        // Written with a decimal comma, or a point.
        bool isGetal = false;
        const double versie =
            versieTekst.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&isGetal);
        if (!sleutel.isOpen() || installatie.isEmpty() || !isGetal)
            throw ETarvoError(HDNPlaatsingTeksten::kInSupportOntbreekt);
        if (versie < 2.5)
            throw ETarvoError(HDNPlaatsingTeksten::kInSupportTeOud);
        const QString programma = InSupportProgramma(installatie);
        if (!fOmgeving.start(programma, {QStringLiteral("/Bericht=") + aPad}))
            throw ETarvoError(QStringLiteral("In Support kan niet worden gestart: ") + programma);
        return true;
    } catch (const std::exception &fout) {
        fBericht.Melding(HDNPlaatsingTeksten::kControleInSupport + plaatsingFout(fout));
        return false;
    }
}

QString HDNPlaatsingT::SendToExtranet(const NewDossierDataT &, const QString &aProductCode,
                                      const QString &aPad)
{
    const QString opdracht = extranetOpdracht(aProductCode);
    const QString programma = QDir(fOmgeving.programmaMap()).filePath(kExtranetProgramma);
    const QString antwoordBestand = aPad + QStringLiteral(".txt");
    // An answer left from an earlier send must not pass for this one's.
    QFile::remove(antwoordBestand);
    const int code = TUtility::RunAndWait(programma, {opdracht, aPad, antwoordBestand},
                                          fOmgeving.extranetWachtMs);
    QFile antwoord(antwoordBestand);
    if (!antwoord.open(QIODevice::ReadOnly)) {
        if (code == -1)
            throw ETarvoError(QStringLiteral("Het programma ") + programma +
                              QStringLiteral(" kan niet worden gestart"));
        throw ETarvoError(QStringLiteral("Het extranet van de maatschappij gaf geen antwoord (") +
                          antwoordBestand + QLatin1Char(')'));
    }
    const QString regel = QString::fromUtf8(antwoord.readLine(64 * 1024)).trimmed();
    antwoord.close();
    QFile::remove(antwoordBestand);
    return regel;
}
