// The files of an outgoing message: its name, the sequence number drawn for
// every name, and the envelope through which the HDN client picks it up.

#include "hdn/definitions/HDNObject.h"

#include "core/base/Dates.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/definitions/HDNEnvelop.h"
#include "model/ModelBerekeningItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QString kHDNVolgnummerBestand = QStringLiteral("Volgnummer.txt");
// The numbers cycle 1 to 998; 999 and 000 are never handed out.
constexpr qlonglong kHDNLaatsteVolgnummer = 998;

QString volgnummerNietGemaakt(const QString &aPad)
{
    return aPad + QStringLiteral(" kan niet worden gecreëerd.\rHet volgnummer van de HDN-berichten kan nu niet worden "
                                 "bijgehouden en dit kan fouten veroorzaken in HDN-aanvragen.");
}

QString volgnummerNietBeschreven(const QString &aPad)
{
    return aPad + QStringLiteral(" kan niet worden beschreven.\rHet volgnummer van de HDN-berichten kan nu niet worden "
                                 "bijgehouden en dit kan fouten veroorzaken in HDN-aanvragen.");
}

bool schrijfVolgnummer(const QString &aPad, qlonglong aWaarde)
{
    // Written aside and then put in place: a failed write leaves the old number.
    QSaveFile bestand(aPad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    bestand.write(QByteArray::number(aWaarde) + '\n');
    return bestand.commit();
}

// The out folder of the HDN client: an existing one whatever its case, else
// a new "OUTDIR". Empty when there is none and it cannot be made.
QString hdnOutMap(const QString &aClientMap)
{
    const QDir client(aClientMap);
    for (const QString &naam : client.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (naam.compare(QLatin1String("OUTDIR"), Qt::CaseInsensitive) == 0)
            return client.filePath(naam);
    if (!client.mkpath(QStringLiteral("OUTDIR")))
        return QString();
    return client.filePath(QStringLiteral("OUTDIR"));
}

// The first five hexadecimal characters of a GUID text, with or without braces
// and hyphens.
QString guidAchtervoegsel(const QString &aGUID)
{
    QString hex = aGUID;
    hex.remove(QRegularExpression(QStringLiteral("[^0-9A-Fa-f]")));
    return hex.left(5).toUpper();
}

} // namespace

// ---- the stamps ------------------------------------------------------------------

QString HDNBestandsStempelsT::Stempel(TDateTime aNu)
{
    // Wall-clock time without zone: the name shows the adviser's time.
    QDateTime moment = QDateTimeFromDate(aNu, Qt::UTC);
    moment.setTime(QTime(moment.time().hour(), moment.time().minute(), moment.time().second()));
    if (fLaatste && moment <= *fLaatste)
        moment = fLaatste->addSecs(1);
    fLaatste = moment;
    return moment.toString(QStringLiteral("ddMMyyHHmmss"));
}

std::shared_ptr<HDNBestandsStempelsT> HDNBestandsStempelsT::programma()
{
    static const std::shared_ptr<HDNBestandsStempelsT> theStempels = std::make_shared<HDNBestandsStempelsT>();
    return theStempels;
}

// ---- the name ----------------------------------------------------------------------

QString HDNObjectT::MakeMessageFileName(const QString &aBerichtSoort, const GemengdeVerzekeringDataT *aGemengdeVerzekering,
                                        const QString &aOntvangerNummer, const RisicoVerzekeringDataT *aRisicoVerzekering,
                                        const HypotheekBerekeningItemDataT *aBerekening)
{
    QString ontvanger;
    if (aGemengdeVerzekering || aRisicoVerzekering || aBerichtSoort == QLatin1String("TX")) {
        ontvanger = aOntvangerNummer;
    } else {
        const HypotheekBerekeningItemDataT *berekening = aBerekening ? aBerekening : fBerekening;
        const QString arrangementId = berekening ? berekening->ArrangementId.getValue() : QString();
        const ArrangementBlackboxP arrangement =
            arrangementId.isEmpty() || !fProducten.arrangement ? nullptr : fProducten.arrangement(arrangementId);
        const BlackboxMaatschappijP geldgever =
            arrangement && fProducten.maatschappij ? fProducten.maatschappij(arrangement->LeningMaatschappijID) : nullptr;
        if (geldgever) {
            BlackboxMaatschappijP eigenaar = arrangement->maatschappij;
            if (!eigenaar)
                eigenaar = fProducten.maatschappij(arrangement->MaatschappijGUID);
            const QString hdnCode = eigenaar ? eigenaar->HDNcode : QString();
            if (aBerichtSoort != QLatin1String("AX"))
                ontvanger = hdnCode;
            else if (!geldgever->EchteHDN)
                ontvanger = eigenaar ? eigenaar->FictiefHDNcode : QString();
            else if (geldgever->MaatspCode == QLatin1String("MT"))
                ontvanger = QStringLiteral("319668");
            else
                ontvanger = hdnCode;
        }
    }
    const QString stempel = fStempels->Stempel(fOmgeving.diensten.nu());
    // Drawn for every name, as the HDN software counts the messages.
    const HDNVolgnummerT volgnummer = NextVolgnummer();
    if (!volgnummer.ok())
        Fout(volgnummer.melding);
    return aBerichtSoort + ontvanger + QLatin1Char('_') + stempel + QStringLiteral(".xml");
}

// ---- the sequence number -------------------------------------------------------------

HDNVolgnummerT HDNObjectT::NextVolgnummer()
{
    const QString pad = fDefinitieMap + kHDNVolgnummerBestand;
    // Two programs sharing the folder must not hand out the same number.
    QLockFile slot(pad + QStringLiteral(".lock"));
    slot.setStaleLockTime(30000);
    if (!slot.tryLock(5000))
        return {QString(), QFileInfo::exists(pad) ? volgnummerNietBeschreven(pad) : volgnummerNietGemaakt(pad)};

    if (!QFileInfo::exists(pad) && !schrijfVolgnummer(pad, 1))
        return {QString(), volgnummerNietGemaakt(pad)};
    QFile bestand(pad);
    bestand.setPermissions(bestand.permissions() | QFileDevice::WriteOwner);
    if (!bestand.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QString(), volgnummerNietBeschreven(pad)};
    QString regel = QString::fromUtf8(bestand.readLine()).trimmed();
    bestand.close();
    if (regel.isEmpty())
        regel = QStringLiteral("1");

    // Only a whole number of digits: a sign or text would give a number the
    // HDN software does not expect.
    static const QRegularExpression cijfers(QStringLiteral("^[0-9]{1,15}$"));
    if (!cijfers.match(regel).hasMatch())
        return {QString(), volgnummerNietBeschreven(pad)};
    const qlonglong waarde = regel.toLongLong();
    const qlonglong volgende = waarde == kHDNLaatsteVolgnummer ? 1 : waarde + 1;
    if (!schrijfVolgnummer(pad, volgende))
        return {QString(), volgnummerNietBeschreven(pad)};
    return {(QStringLiteral("000") + regel).right(3), QString()};
}

// ---- the envelope ---------------------------------------------------------------------

bool HDNObjectT::WriteSBF(const QString &aBasisNaam, const QString &aBestemming, const QString &aBerichtBestand,
                          const QString &aHDNClientMap)
{
    const QString outMap = hdnOutMap(aHDNClientMap);
    const QString naam =
        QStringLiteral("XML_") + aBasisNaam + guidAchtervoegsel(fOmgeving.diensten.nieuweGUID()) + QStringLiteral(".SBF");
    const QString pad = QDir(outMap.isEmpty() ? aHDNClientMap + QStringLiteral("/OUTDIR") : outMap).filePath(naam);
    const auto mislukt = [this, &pad] {
        Fout(QStringLiteral("De SBF-file kon niet worden aangemaakt. Versturen naar HDN is niet mogelijk.\r\nFilenaam: ") +
             pad);
        return false;
    };
    // The names are ours, but neither may lead the envelope or the message
    // out of the out folder; the writer refuses such names. The receiver the
    // message writer chose goes in when it gives one.
    if (outMap.isEmpty() || !PlatformPathsT::isPlainFileName(aBasisNaam) ||
        !SchrijfEnvelopRegels(outMap, naam, aBerichtBestand, aBestemming))
        return mislukt();
    return true;
}
