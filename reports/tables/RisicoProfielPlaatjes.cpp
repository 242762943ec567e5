#include "reports/tables/RisicoProfielPlaatjes.h"

#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

const QString kRpAfbeeldingenBron = QStringLiteral(":/rapport/afbeeldingen/");

} // namespace

QStringList RisicoProfielPlaatjes()
{
    return {QStringLiteral("KPLeeg.png"),          QStringLiteral("KPNiets.png"),
            QStringLiteral("KPWeinig.png"),        QStringLiteral("KPGenoeg.png"),
            QStringLiteral("KPVeel.png"),          QStringLiteral("KPZeerHoog.png"),
            QStringLiteral("KPHoog.png"),          QStringLiteral("KPNeutr.png"),
            QStringLiteral("KPLaag.png"),          QStringLiteral("KPZeerLaag.png"),
            QStringLiteral("KPZeerDefensief.png"), QStringLiteral("KPDefensief.png"),
            QStringLiteral("KPNeutraal.png"),      QStringLiteral("KPOffensief.png"),
            QStringLiteral("KPZeerOffensief.png")};
}

QString InstalleerRisicoProfielPlaatje(const QString &aMap, const QString &aNaam)
{
    const QString pad = PlatformPathsT::withDelimiter(aMap) + aNaam;
    if (aMap.trimmed().isEmpty() || QFileInfo::exists(pad) ||
        !RisicoProfielPlaatjes().contains(aNaam))
        return pad;
    QSvgRenderer tekening(kRpAfbeeldingenBron + QFileInfo(aNaam).completeBaseName() +
                          QStringLiteral(".svg"));
    if (!tekening.isValid())
        return pad;
    QImage beeld(tekening.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    tekening.render(&schilder);
    schilder.end();
    // Written under a temporary name first, so a document never finds half a
    // picture.
    const QString tijdelijk = pad + QStringLiteral(".tmp");
    if (QDir().mkpath(QFileInfo(pad).path()) && beeld.save(tijdelijk, "PNG") &&
        !QFile::rename(tijdelijk, pad))
        QFile::remove(tijdelijk);
    return pad;
}
