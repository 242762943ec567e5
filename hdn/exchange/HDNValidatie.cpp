#include "hdn/exchange/HDNValidatie.h"

#include "core/base/Exceptions.h"
#include "core/base/Windows1252.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/definitions/MyXML.h"
#include "hdn/exchange/HDNOfferte.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <array>
#include <optional>
#include <utility>

namespace {

const QString kResultaatVoorvoegsel = QStringLiteral("VX_");
const QString kPrmBestand = QStringLiteral("etc/hdn.prm");
const QString kInstallDir = QStringLiteral("InstallDir");

const std::array<std::pair<int, const char *>, 3> kValidatieOmschrijvingen = {{
    {HDNValidatieCode::kGeenSchema,
     "Er zijn geen HDN schema's gevonden waartegen gevalideerd kan worden."},
    {HDNValidatieCode::kGeenXML, "Het te valideren bericht is geen XML bestand."},
    {HDNValidatieCode::kGeenHeader,
     "Het HDN bericht heeft geen of een incorrecte Header entiteit."},
}};

// The file's text: UTF-8 when it is that, else the Windows code page the
// HDN software writes.
QString prmTekst(const QByteArray &aBytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8.decode(aBytes);
    return utf8.hasError() ? Windows1252T::decode(aBytes) : tekst;
}

// The message kind a root element names.
std::optional<HDNBerichtSoortT> soortVanWortel(const QString &aWortel)
{
    for (HDNBerichtSoortT soort :
         {HDNBerichtSoortT::AX, HDNBerichtSoortT::LX, HDNBerichtSoortT::TX})
        if (HDNBerichtRoot(soort) == aWortel)
            return soort;
    return std::nullopt;
}

// "15.0" is version 150, "4.6" is 46: the digits of the Header's text.
std::optional<int> headerVersie(const QString &aTekst)
{
    static const QRegularExpression vorm(QStringLiteral("^(\\d{1,3})\\.(\\d)$"));
    const QRegularExpressionMatch match = vorm.match(aTekst.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return (match.captured(1) + match.captured(2)).toInt();
}

// The version whose definition the program writes a message of that kind and
// version from, when it has none of its own: as the definition choice does.
int schemaVersie(HDNBerichtSoortT aSoort, int aVersie)
{
    for (const HDNDefinitieDoelT &doel : HDNDefinitieDoelen())
        if (doel.soort == aSoort && doel.versie == aVersie)
            return aVersie;
    switch (aSoort) {
    case HDNBerichtSoortT::AX:
        return aVersie == 40 ? 70 : 150;
    case HDNBerichtSoortT::LX:
        return 150;
    case HDNBerichtSoortT::TX:
        return 80;
    }
    return aVersie;
}

QString schemaDefinitie(const QString &aMap, HDNBerichtSoortT aSoort, int aVersie)
{
    const int versie = schemaVersie(aSoort, aVersie);
    for (const HDNDefinitieDoelT &doel : HDNDefinitieDoelen())
        if (doel.soort == aSoort && doel.versie == versie) {
            const QString pad = ZoekHDNBestand(aMap, doel.bestand);
            if (!pad.isEmpty())
                return pad;
        }
    return QString();
}

} // namespace

QString HDNValidatieOmschrijving(int aCode)
{
    for (const auto &[code, tekst] : kValidatieOmschrijvingen)
        if (code == aCode)
            return QString::fromUtf8(tekst);
    return QString();
}

QByteArray HDNValidatieResultaat(const QStringList &someRegels)
{
    QString tekst = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Foutmelding>\r\n<Tekst>\r\n");
    for (const QString &regel : someRegels)
        tekst += QStringLiteral("<Tekstregel>") + regel.toHtmlEscaped() +
                 QStringLiteral("</Tekstregel>\r\n");
    tekst += QStringLiteral("</Tekst>\r\n</Foutmelding>\r\n");
    return tekst.toUtf8();
}

int BeoordeelHDNValidatie(int aCode, const QByteArray &aResultaat)
{
    if (aCode == HDNValidatieCode::kGeldig ||
        (aCode >= HDNValidatieCode::kGeenSchema && aCode <= HDNValidatieCode::kHerstelbaar))
        return aCode;
    // "No lines at all": a file of nothing but line ends has none either.
    return aResultaat.trimmed().isEmpty() ? HDNValidatieCode::kGeldig : aCode;
}

HDNValidatieT::HDNValidatieT(hdn::MyXMLT &aBericht, HDNBerichtOmgevingT anOmgeving)
    : fBericht(aBericht), fOmgeving(std::move(anOmgeving))
{
}

QString HDNValidatieT::ResultaatBestand(const QString &aBestandsnaam,
                                        const QString &aHypotheekId) const
{
    return QDir(GetDossierHDNDir(fOmgeving.uitvoerMap(), aHypotheekId))
        .filePath(kResultaatVoorvoegsel + HDNNaamMetXml(aBestandsnaam));
}

QString HDNValidatieT::ReadHDNPrm()
{
    const QString hdnMap = fOmgeving.kantoor(fBericht.KantoorId()).hdnMap.trimmed();
    // Without an HDN folder the file is not looked for beside the program.
    const QString pad = hdnMap.isEmpty() ? kPrmBestand : QDir(hdnMap).filePath(kPrmBestand);
    const QString melding =
        QStringLiteral("De directory ") + pad +
        QStringLiteral(" bestaat niet. Controleer of de opgegeven HDNBasic map in "
                       "kantoorinstellingen correct is.");
    QFile bestand(pad);
    if (hdnMap.isEmpty() || !QFileInfo(pad).isFile() || !bestand.open(QIODevice::ReadOnly)) {
        fBericht.Melding(melding);
        return QString();
    }
    const QByteArray inhoud = bestand.read(hdn::MyXMLT::kMaxBestandsGrootte);
    if (bestand.error() != QFileDevice::NoError) {
        fBericht.Melding(melding);
        return QString();
    }
    QString installatie;
    const QStringList regels = prmTekst(inhoud).split(QLatin1Char('\n'));
    for (QString regel : regels) {
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (is >= 0 && regel.left(is) == kInstallDir)
            installatie = regel.mid(is + 1);
    }
    return installatie;
}

int HDNValidatieT::controleer(const QByteArray &anInhoud, QStringList &someBevindingen) const
{
    QDomDocument document;
    if (anInhoud.isEmpty() || !document.setContent(anInhoud))
        return HDNValidatieCode::kGeenXML;
    const QDomElement wortel = document.documentElement();
    const std::optional<HDNBerichtSoortT> soort = soortVanWortel(wortel.tagName());
    const QDomElement header = wortel.firstChildElement();
    if (!soort || header.tagName() != QLatin1String("Header"))
        return HDNValidatieCode::kGeenHeader;
    // The Header names the kind ("AX OfferteAanvraag") and the version the
    // message was written in; the schema is chosen by them.
    const QString berichtSoort =
        header.firstChildElement(QStringLiteral("BerichtSoort")).text().trimmed();
    const std::optional<int> versie =
        headerVersie(header.firstChildElement(QStringLiteral("BerichtVersie")).text());
    // Version 3.2 names the kind by its root alone ("OfferteAanvraag").
    const bool soortKlopt =
        berichtSoort.section(QLatin1Char(' '), 0, 0) == HDNBerichtSoortTekst(*soort) ||
        berichtSoort == HDNBerichtRoot(*soort);
    if (!soortKlopt || !versie)
        return HDNValidatieCode::kGeenHeader;

    const QString definitie = schemaDefinitie(fOmgeving.definitieMap(), *soort, *versie);
    const HDNSchemaT schema = definitie.isEmpty() ? HDNSchemaT{} : HDNSchemaVoorBestand(definitie);
    if (schema.xsd.isEmpty())
        return HDNValidatieCode::kGeenSchema;
    someBevindingen = ControleerHDNBericht(anInhoud, schema.xsd);
    return someBevindingen.isEmpty() ? HDNValidatieCode::kGeldig : HDNValidatieCode::kFouten;
}

int HDNValidatieT::ValidateHDN(const QString &aBestandsnaam, const QString &aHypotheekId)
{
    // The name leads the result file: it may not lead it out of its folder.
    if (!PlatformPathsT::isPlainFileName(aBestandsnaam))
        throw ETarvoError(QStringLiteral("Ongeldige naam van het HDN bericht: ") + aBestandsnaam);
    const QString resultaat = ResultaatBestand(aBestandsnaam, aHypotheekId);
    // The message is checked as it is in memory: the client's application
    // is never written to a work file that a crash could leave behind.
    const QByteArray inhoud = HDNBerichtInhoud(fBericht.Document());

    const QString resultaatMap = QFileInfo(resultaat).absolutePath();
    const QString resultaatNaam = QFileInfo(resultaat).fileName();
    // The findings of an earlier check of this message no longer hold.
    if (QFileInfo::exists(resultaat) && !QFile::remove(resultaat))
        throw ETarvoError(QStringLiteral("Het bestand ") + resultaat +
                          QStringLiteral(" met de vorige bevindingen kan niet worden verwijderd"));

    if (ReadHDNPrm().isEmpty())
        return HDNValidatieCode::kGeenInstallatie;

    QStringList bevindingen;
    const int code = controleer(inhoud.left(hdn::MyXMLT::kMaxBestandsGrootte), bevindingen);
    const QString omschrijving = HDNValidatieOmschrijving(code);
    if (!omschrijving.isEmpty())
        bevindingen = {QString::number(code) + QStringLiteral(" - ") + omschrijving};
    const QByteArray tekst =
        bevindingen.isEmpty() ? QByteArray() : HDNValidatieResultaat(bevindingen);
    // Only findings make a file: a sound message leaves no empty one
    // beside the messages. Written whole or not at all.
    if (!tekst.isEmpty()) {
        MaakHDNMap(resultaatMap);
        SchrijfHDNBestand(resultaatMap, resultaatNaam, tekst, true);
    }
    return BeoordeelHDNValidatie(code, tekst);
}
