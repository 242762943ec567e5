#include "products/bridge/ComponentMap.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The entry of a folder with that name: the exact spelling, else the first
// (in name order) that differs only in letter case.
QString zoekDeel(const QDir &aMap, const QString &aDeel, bool aMoetMapZijn)
{
    const QFileInfo exact(aMap.filePath(aDeel));
    if (exact.exists() && exact.isDir() == aMoetMapZijn)
        return exact.fileName();
    const QDir::Filters filter = (aMoetMapZijn ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot | QDir::Hidden;
    for (const QString &naam : aMap.entryList(filter, QDir::Name))
        if (naam.compare(aDeel, Qt::CaseInsensitive) == 0)
            return naam;
    return QString();
}

} // namespace

QString ZoekInMap(const QString &aMap, const QString &aNaam)
{
    if (aMap.isEmpty() || aNaam.isEmpty() || aNaam.startsWith(u'/') || aNaam.startsWith(u'\\')
        || QDir::isAbsolutePath(aNaam))
        return QString();
    static const QRegularExpression scheiding(QStringLiteral("[\\\\/]+"));
    const QStringList delen = aNaam.split(scheiding, Qt::SkipEmptyParts);
    if (delen.isEmpty())
        return QString();
    QDir map(aMap);
    if (!map.exists())
        return QString();
    for (qsizetype i = 0; i < delen.size(); ++i) {
        const QString &deel = delen.at(i);
        if (deel == QLatin1String(".") || deel == QLatin1String(".."))
            return QString();
        const bool laatste = i == delen.size() - 1;
        const QString gevonden = zoekDeel(map, deel, !laatste);
        if (gevonden.isEmpty())
            return QString();
        if (laatste)
            return QFileInfo(map.filePath(gevonden)).absoluteFilePath();
        if (!map.cd(gevonden))
            return QString();
    }
    return QString();
}

QString ZoekComponent(const QStringList &aMappen, const QString &aNaam)
{
    for (const QString &map : aMappen) {
        const QString pad = ZoekInMap(map, aNaam);
        if (!pad.isEmpty())
            return pad;
    }
    return QString();
}

QString MapVan(const QString &aPad)
{
    QString map = QFileInfo(aPad).absolutePath();
    if (!map.endsWith(u'/'))
        map += u'/';
    return map;
}
