#include "pages/hdn/HDNExportActies.h"

#include "core/base/Dates.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/messages/AdviesPortaal.h"
#include "pages/hdn/DialogElements.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace HDNExportTeksten {
const QString kCRMNietGevalideerd = QStringLiteral(
    "Voordat u de aanvraag kan worden verstuurd, dient u deze te valideren: \r Ga naar het begin van deze aanvraag "
    "(Dashboard) en zet \"HDN validatie\" aan met de button \"HDN validatie\", \rloop de gehele aanvraag door tot "
    "het einde zodat alle benodigde gegevens voor de aanvraag zijn ingevuld. Hierna kan de aanvraag wordt verstuurd "
    "naar CRM ToDo.");
const QString kGeenAFM = QStringLiteral(
    "U heeft uw AFMregistratienummer niet ingevuld. De CRM ToDo aanvraag kan nog nu niet worden verstuurd.\rHet "
    "AFMregistratienummer kunt u invullen bij kantoor-instellingen, tabblad \"Kantoor\"\rVul uw "
    "AFMregistratienummer in, u hoeft deze hypotheekberekening hiervoor niet af te sluiten.");

QString KopieMislukt(const QString &aBestand, const QString &aMap)
{
    return QStringLiteral("Het bestand ") + aBestand + QStringLiteral(" kon niet naar de map ") + aMap +
           QStringLiteral(" worden gekopieerd. De export is niet gelukt.");
}

QString VervangVraag(const QString &aBestand, const QString &aMap)
{
    return QStringLiteral("In de map ") + aMap + QStringLiteral(" staat al een bestand ") + aBestand +
           QStringLiteral(", van een eerdere export.\rWilt u dat bestand vervangen door deze export?");
}

QString NietVervangen(const QString &aBestand, const QString &aMap)
{
    return QStringLiteral("Het bestand ") + aBestand + QStringLiteral(" in de map ") + aMap +
           QStringLiteral(" is bewaard. Deze export is daarom niet naar die map gekopieerd.");
}
} // namespace HDNExportTeksten

namespace {

constexpr HDNToolExportRijT kToolExports[] = {
    {HDNToolExportT::Elements, "Elements", HDNToolMapT::Elements, "btnNaarElements",
     "Export naar Elements NIET succesvol"},
    {HDNToolExportT::Assistent, "Assistent", HDNToolMapT::Assistent, "btnNaarAssistent",
     "Export naar Assistent NIET succesvol"},
    {HDNToolExportT::OnlinePro, "OnlinePro", HDNToolMapT::ExportXML, "btnNaarOnlinePro",
     "Export naar OnlinePro NIET succesvol"},
    {HDNToolExportT::AssuPro, "AssuPro", HDNToolMapT::AssuPro, "btnExportNaarAssuPro",
     "Export naar AssuPro NIET succesvol"},
};

HDNKopieT kopieerNaarMap(const QString &aBestand, const QString &aMap,
                         const std::function<bool(const QString &)> &aVraag)
{
    const QString naam = QFileInfo(aBestand).fileName();
    const QString doel = QDir(aMap).filePath(naam);
    // A folder in the file's place cannot be replaced: the write below fails.
    if (QFileInfo(doel).isFile() && !(aVraag && aVraag(HDNExportTeksten::VervangVraag(naam, aMap))))
        return HDNKopieT::Bewaard;
    QFile bron(aBestand);
    if (!bron.open(QIODevice::ReadOnly))
        return HDNKopieT::Mislukt;
    const QByteArray inhoud = bron.readAll();
    if (bron.error() != QFileDevice::NoError)
        return HDNKopieT::Mislukt;
    // Written beside the target and renamed over it only when complete; an
    // unfinished copy is removed by QSaveFile itself.
    QSaveFile kopie(doel);
    if (!kopie.open(QIODevice::WriteOnly) || kopie.write(inhoud) != inhoud.size() || !kopie.commit())
        return HDNKopieT::Mislukt;
    return HDNKopieT::Gekopieerd;
}

} // namespace

const HDNToolExportRijT &HDNToolExportRij(HDNToolExportT aTool)
{
    for (const HDNToolExportRijT &rij : kToolExports)
        if (rij.tool == aTool)
            return rij;
    return kToolExports[0];
}

QString HDNExportBestandsnaam(const QString &anAchternaam, double aMoment)
{
    QString naam = anAchternaam + QLatin1Char('_') +
                   QDateTimeFromDate(aMoment).toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")) +
                   QStringLiteral(".xml");
    for (QChar c : QStringLiteral("\\/:*?\"<>|"))
        naam.remove(c);
    return naam;
}

bool HDNCRMAntwoordBevestigd(const QString &anAntwoord)
{
    if (!IsXMLText(anAntwoord))
        return false;
    QDomDocument document;
    if (!document.setContent(anAntwoord))
        return false;
    return document.documentElement().firstChildElement(QStringLiteral("message")).text() == QLatin1String("OK");
}

HDNExportDienstenT HDNExportDienstenT::metStandaarden() const
{
    HDNExportDienstenT d = *this;
    if (!d.rapportUitvoerMap)
        d.rapportUitvoerMap = [] { return HDNBerichtOmgevingT::programma().uitvoerMap(); };
    if (!d.toolMap)
        d.toolMap = [](HDNToolMapT aMap, const QString &aStandaard) { return GetToolDir(aMap, aStandaard); };
    if (!d.toonResultaat)
        d.toonResultaat = [](const HDNExportResultaatT &r) { TfrmDialogElements::Execute(r); };
    if (!d.crmUpload)
        d.crmUpload = [](const QString &aXml, QString &anAntwoord) {
            return CallAdviesPortaalHDN(false, aXml, anAntwoord);
        };
    if (!d.vraag)
        d.vraag = [](const QString &aVraag) {
            return MessageDlgEx(aVraag, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == IDYES;
        };
    if (!d.kopieer)
        d.kopieer = [vraag = d.vraag](const QString &aBestand, const QString &aMap) {
            return kopieerNaarMap(aBestand, aMap, vraag);
        };
    return d;
}
