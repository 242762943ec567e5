#include "hdn/exchange/HDNDemonstratieInstallatie.h"

#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/definitions/HDNSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Writes the file whole, and only when its content is not already so: a
// second start leaves the installation's dates alone.
bool schrijfAlsAnders(const QString &aPad, const QByteArray &anInhoud, QStringList &someProblemen)
{
    QFile bestaand(aPad);
    if (bestaand.open(QIODevice::ReadOnly) && bestaand.readAll() == anInhoud)
        return true;
    bestaand.close();
    QSaveFile bestand(aPad);
    if (bestand.open(QIODevice::WriteOnly) && bestand.write(anInhoud) == anInhoud.size() && bestand.commit())
        return true;
    someProblemen << QStringLiteral("Het bestand %1 kan niet worden geschreven.").arg(QDir::toNativeSeparators(aPad));
    return false;
}

bool maakMap(const QString &aPad, QStringList &someProblemen)
{
    if (QDir().mkpath(aPad))
        return true;
    someProblemen << QStringLiteral("Kan de directory %1 niet aanmaken.").arg(QDir::toNativeSeparators(aPad));
    return false;
}

} // namespace

QString HDNDemonstratieMap(const QString &aDataMap)
{
    return QDir::cleanPath(QDir(aDataMap).filePath(HDNDemonstratie::kMapNaam));
}

QStringList MaakHDNDemonstratieInstallatie(const QString &aMap, const QString &aDefinitieMap)
{
    QStringList problemen;
    if (aMap.trimmed().isEmpty()) {
        problemen << QStringLiteral("Er is geen map voor de HDN-installatie opgegeven.");
        return problemen;
    }
    const QDir map(aMap);
    if (!maakMap(map.path(), problemen))
        return problemen;
    for (const QString &sub : {QStringLiteral("etc"), HDNDemonstratie::kSchemaMap, HDNDemonstratie::kOutMap,
                               HDNDemonstratie::kInMap})
        maakMap(map.filePath(sub), problemen);

    // The parameter file as the HDN software keeps it; its installation
    // folder ends in a separator, as the software's own does.
    const QString installatie = QDir::toNativeSeparators(QDir(aMap).absolutePath() + QLatin1Char('/'));
    schrijfAlsAnders(map.filePath(QStringLiteral("etc/hdn.prm")),
                     (QStringLiteral("InstallDir=") + installatie + QStringLiteral("\r\n")).toUtf8(), problemen);

    // The channel the demonstration office sends through; an adviser who
    // named another one in the file keeps it.
    const QString kanaal = map.filePath(QStringLiteral("etc/kanaal.ini"));
    if (!QFileInfo::exists(kanaal))
        schrijfAlsAnders(kanaal, (QStringLiteral("[HDNKanaal]\r\nAdres=") + HDNDemonstratie::kKanaalAdres + QStringLiteral("\r\n")).toUtf8(),
                         problemen);

    problemen << InstalleerHDNDefinities(aDefinitieMap);
    for (const HDNDefinitieDoelT &doel : HDNDefinitieDoelen()) {
        const QString definitie = ZoekHDNBestand(aDefinitieMap, doel.bestand);
        if (definitie.isEmpty())
            continue;
        const HDNSchemaT schema = HDNSchemaVoorBestand(definitie);
        if (schema.xsd.isEmpty()) {
            problemen << QStringLiteral("Van %1 kan geen schema worden gemaakt: %2").arg(doel.bestand, schema.fout);
            continue;
        }
        schrijfAlsAnders(map.filePath(HDNDemonstratie::kSchemaMap + QLatin1Char('/') +
                                      QFileInfo(doel.bestand).completeBaseName() + QStringLiteral(".xsd")),
                         schema.xsd, problemen);
    }
    return problemen;
}
