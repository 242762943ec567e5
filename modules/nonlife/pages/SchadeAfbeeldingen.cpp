#include "modules/nonlife/pages/SchadeAfbeeldingen.h"

#include "core/platform/EnvironmentInstellingen.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace {

// Writes the embedded drawing of aNaam as the picture file; false when there
// is no drawing or the folder cannot be written.
bool installeer(const QString &aPad, const QString &aNaam)
{
    const QString bron =
        QStringLiteral(":/schade/afbeeldingen/") + QFileInfo(aNaam).completeBaseName() + QStringLiteral(".svg");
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

QPixmap SchadeAfbeelding(const QString &aNaam, const QString &aMap)
{
    const QString map = aMap.isEmpty() ? EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder() : aMap;
    if (map.isEmpty())
        return {};
    const QString pad = QDir(map).filePath(aNaam);
    if (!QFileInfo::exists(pad))
        installeer(pad, aNaam);
    QPixmap plaatje;
    plaatje.load(pad);
    return plaatje;
}

void ToonSchadeAfbeelding(QLabel &aLabel, const QString &aNaam)
{
    const QPixmap plaatje = SchadeAfbeelding(aNaam);
    if (plaatje.isNull())
        aLabel.clear();
    else
        aLabel.setPixmap(plaatje);
}
