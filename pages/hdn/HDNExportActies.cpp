#include "pages/hdn/HDNExportActies.h"

#include "core/base/Dates.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/messages/AdviesPortaal.h"
#include "pages/hdn/DialogElements.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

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

bool kopieerNaarMap(const QString &aBestand, const QString &aMap)
{
    const QString doel = QDir(aMap).filePath(QFileInfo(aBestand).fileName());
    if (QFileInfo::exists(doel) && !QFile::remove(doel))
        return false;
    return QFile::copy(aBestand, doel);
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
    if (!d.kopieer)
        d.kopieer = &kopieerNaarMap;
    return d;
}
