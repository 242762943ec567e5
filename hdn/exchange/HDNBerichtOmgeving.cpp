#include "hdn/exchange/HDNBerichtOmgeving.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

HDNBerichtOmgevingT HDNBerichtOmgevingT::programma()
{
    HDNBerichtOmgevingT omgeving;
    omgeving.rapportUitvoerMap = [] {
        return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder();
    };
    omgeving.kantoor = [](const QString &aKantoorId) {
        HDNKantoorMappenT mappen;
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        if (KantoorDataT *kantoor = database ? database->getKantoor(aKantoorId) : nullptr) {
            mappen.hdnMap = kantoor->HDNLiteMap.getValue();
            mappen.hbsExportMap = kantoor->HBSExportMap.getValue();
        }
        return mappen;
    };
    omgeving.definitieMap = [] {
        return EnvironmentInstellingenObjectT::getInstance().getHDNBusinessRulesFolder();
    };
    omgeving.programmaMap = [] {
        return EnvironmentInstellingenObjectT::getInstance().getProgramFolder();
    };
    omgeving.start = [](const QString &aProgramma, const QStringList &anArgumenten) {
        return TUtility::ShellOpenWithParams(aProgramma, anArgumenten);
    };
    return omgeving;
}

QString HDNBerichtOmgevingT::uitvoerMap() const
{
    const QString map = rapportUitvoerMap ? rapportUitvoerMap().trimmed() : QString();
    if (map.isEmpty() || QDir::isRelativePath(map))
        throw ETarvoError(
            QStringLiteral("De uitvoermap voor rapporten is niet (goed) ingesteld: ") + map);
    return map;
}

QByteArray HDNBerichtInhoud(const QDomDocument &aBericht)
{
    // An emptied document is an empty file, which no reader takes for XML.
    return aBericht.documentElement().isNull() ? QByteArray() : HDNBerichtBytes(aBericht);
}

QString HDNNaamMetXml(const QString &aBestandsnaam)
{
    return aBestandsnaam.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
               ? aBestandsnaam
               : aBestandsnaam + QStringLiteral(".xml");
}

void MaakHDNMap(const QString &aMap)
{
    if (aMap.trimmed().isEmpty() || !QDir().mkpath(aMap))
        throw ETarvoError(QStringLiteral("Kan de directory ") + aMap +
                          QStringLiteral(" niet aanmaken"));
}

void SchrijfHDNBestand(const QString &aMap, const QString &aBestandsnaam, const QByteArray &aInhoud,
                       bool aVervang)
{
    // The names are the program's own, yet none may lead a file out of its folder.
    if (!PlatformPathsT::isPlainFileName(aBestandsnaam))
        throw ETarvoError(QStringLiteral("Ongeldige naam van het HDN bericht: ") + aBestandsnaam);
    const QString pad = QDir(aMap).filePath(aBestandsnaam);
    if (!aVervang && QFileInfo::exists(pad))
        throw ETarvoError(
            QStringLiteral("Het bestand ") + pad +
            QStringLiteral(" bestaat al; het HDN bericht wordt er niet overheen geschreven"));
    // Written beside its place and moved in at once: a program that watches
    // the folder never sees half a message.
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(aInhoud) != aInhoud.size() ||
        !bestand.commit())
        throw ETarvoError(QStringLiteral("Het bestand ") + pad +
                          QStringLiteral(" kan niet worden geschreven: ") + bestand.errorString());
}
