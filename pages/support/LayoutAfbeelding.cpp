#include "pages/support/LayoutAfbeelding.h"

#include "core/platform/EnvironmentInstellingen.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace {

// Writes the embedded drawing as the picture file; false when there is no
// drawing or the folder cannot be written.
bool installeerAfbeelding(const QString &aPad, const QString &aNaam, const QString &aBron)
{
    const QString bron = aBron + QFileInfo(aNaam).completeBaseName() + QStringLiteral(".svg");
    if (!QFileInfo::exists(bron))
        return false;
    QSvgRenderer tekening(bron);
    if (!tekening.isValid())
        return false;
    QImage beeld(tekening.defaultSize(), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter schilder(&beeld);
    tekening.render(&schilder);
    schilder.end();
    if (!QDir().mkpath(QFileInfo(aPad).absolutePath()))
        return false;
    // Written whole or not at all: a half picture is never left behind.
    QSaveFile bestand(aPad);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    return beeld.save(&bestand, "BMP") && bestand.commit();
}

} // namespace

QPixmap LayoutAfbeelding(const QString &aNaam, const QString &aBron, const QString &aMap)
{
    const QString map = aMap.isEmpty() ? EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder() : aMap;
    if (map.isEmpty())
        return {};
    const QString pad = QDir(map).filePath(aNaam);
    if (!QFileInfo::exists(pad))
        installeerAfbeelding(pad, aNaam, aBron);
    QPixmap plaatje;
    plaatje.load(pad);
    return plaatje;
}
