#include "reports/docx/Sjablonen.h"

#include "core/platform/PlatformPaths.h"
#include "reports/docx/DocxPakket.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSjablonenBron = QStringLiteral(":/rapport/sjablonen");

QByteArray inhoud(const QString &aBestand)
{
    QFile f(aBestand);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    if (aTemplateMap.trimmed().isEmpty() || !QFileInfo::exists(ingebouwd))
        return pad;
    if (QFileInfo::exists(pad)) {
        // A copy an earlier version installed and no one changed gets the
        // template this version ships; the office's own file stays.
        if (!IsOngewijzigdMeegeleverd(pad) || inhoud(pad) == inhoud(ingebouwd) || !QFile::remove(pad))
            return pad;
    }
    // A copy of a resource is read-only; the installed template may be
    // replaced by the office's own later.
    if (QDir().mkpath(QFileInfo(pad).path()) && QFile::copy(ingebouwd, pad))
        QFile::setPermissions(pad, QFile::permissions(pad) | QFileDevice::WriteOwner);
    return pad;
}

bool IsOngewijzigdMeegeleverd(const QString &aBestand)
{
    // Word and LibreOffice write the document properties on every save;
    // the templates this program builds have none.
    try {
        const DocxPakketT pakket = DocxPakketT::lees(aBestand);
        return pakket.heeft(QStringLiteral("word/document.xml")) && !pakket.heeft(QStringLiteral("docProps/app.xml"))
               && !pakket.heeft(QStringLiteral("docProps/core.xml"));
    } catch (const std::exception &) {
        return false;
    }
}
