#include "hdn/exchange/HDNToolMappen.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Registry.h"

#include <QDir>

namespace {

struct ToolMapRijT
{
    HDNToolMapT tool;
    const char *naam;
    // The folder under the report output folder; none when the send page
    // gives the default.
    const char *standaardMap;
};

constexpr ToolMapRijT kToolMappen[] = {
    {HDNToolMapT::DBTool, "DBTooldir", "DirektBankTool"},
    {HDNToolMapT::ADPBLGTool, "ADPBLGTooldir", "ADPBLGTool"},
    {HDNToolMapT::OstrikTool, "OstrikTooldir", "OstrikTool"},
    {HDNToolMapT::Elements, "Elementsdir", nullptr},
    {HDNToolMapT::Assistent, "Assistentdir", nullptr},
    {HDNToolMapT::ExportXML, "ExportXMLMap", nullptr},
    {HDNToolMapT::AssuPro, "AssuProDir", nullptr},
};

const ToolMapRijT &toolMapRij(HDNToolMapT aTool)
{
    for (const ToolMapRijT &rij : kToolMappen)
        if (rij.tool == aTool)
            return rij;
    return kToolMappen[0];
}

} // namespace

QString HDNToolMapNaam(HDNToolMapT aTool)
{
    return QString::fromLatin1(toolMapRij(aTool).naam);
}

QString GetToolDir(HDNToolMapT aTool, const QString &aStandaard)
{
    const QString naam = HDNToolMapNaam(aTool);
    RegistryT sleutel(UserRegistryRoot(), QString::fromLatin1(TarvoProductKey) + naam, true);
    if (!sleutel.isOpen())
        return QString();
    const QString map = sleutel.readString(naam).value_or(QString());
    if (!map.isEmpty())
        return map;
    sleutel.writeString(naam, aStandaard);
    return aStandaard;
}

QString HDNStandaardToolMap(HDNToolMapT aTool, const QString &aRapportUitvoerMap)
{
    const char *map = toolMapRij(aTool).standaardMap;
    return map ? QDir(aRapportUitvoerMap).filePath(QString::fromLatin1(map)) : QString();
}

QString HDNBackOfficeToolNaam()
{
    const QString naam =
        EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("BackOfficeTool"), true).trimmed();
    return naam.isEmpty() ? QStringLiteral("Ostrik") : naam;
}
