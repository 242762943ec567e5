#include "reports/docx/Sjablonen.h"

#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSjablonenBron = QStringLiteral(":/rapport/sjablonen");

} // namespace

QStringList MeegeleverdeSjablonen()
{
    QStringList namen;
    const QDir bron(kSjablonenBron);
    QDirIterator it(kSjablonenBron, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        namen << bron.relativeFilePath(it.next());
    namen.sort();
    return namen;
}

QString InstalleerSjabloon(const QString &aTemplateMap, const QString &aNaam)
{
    const QString pad = PlatformPathsT::withDelimiter(aTemplateMap) + aNaam;
    const QString ingebouwd = kSjablonenBron + QLatin1Char('/') + QString(aNaam).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo::exists(pad) || aTemplateMap.trimmed().isEmpty() || !QFileInfo::exists(ingebouwd))
        return pad;
    // A copy of a resource is read-only; the installed template may be
    // replaced by the office's own later.
    if (QDir().mkpath(QFileInfo(pad).path()) && QFile::copy(ingebouwd, pad))
        QFile::setPermissions(pad, QFile::permissions(pad) | QFileDevice::WriteOwner);
    return pad;
}
