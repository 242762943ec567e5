#include "pages/persons/Vlaggen.h"

#include "core/catalogue/PersonEnums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString VlaggenMap(const QString &aLayoutAlgemeen)
{
    return QDir::cleanPath(QDir(aLayoutAlgemeen).filePath(QStringLiteral("../Vlaggen")));
}

QString VlagBestand(const QString &aLayoutAlgemeen, int aNationaliteit)
{
    const NationaliteitTypeEnumerationT &nationaliteiten = NationaliteitTypeEnumerationT::getInstance();
    if (aLayoutAlgemeen.isEmpty() || !nationaliteiten.allValues().contains(aNationaliteit))
        return {};
    const QString naam = nationaliteiten.displayNameForValue(aNationaliteit);
    // A nationality text is a file name of its own; one that could leave the
    // folder is not looked for.
    if (naam.isEmpty() || naam.contains(QLatin1Char('/')) || naam.contains(QLatin1Char('\\')) ||
        naam.contains(QStringLiteral("..")))
        return {};
    const QDir map(VlaggenMap(aLayoutAlgemeen));
    const QString bestand = map.filePath(naam + QStringLiteral(".png"));
    if (QFileInfo::exists(bestand))
        return bestand;
    const QString meegeleverd = QStringLiteral(":/vlaggen/") +
                                NationaliteitTypeEnumerationT::getLandCode(aNationaliteit) +
                                QStringLiteral(".png");
    if (!QFile::exists(meegeleverd) || !QDir().mkpath(map.path()) || !QFile::copy(meegeleverd, bestand))
        return {};
    QFile::setPermissions(bestand, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return bestand;
}
