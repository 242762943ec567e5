#include "ui/wizard/ProgrammaLogo.h"

#include "core/platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

const QString kTekening = QStringLiteral(":/images/logo.svg");
// The square mark of the drawing, without the name: the icon.
const QString kEmbleem = QStringLiteral("embleem");
constexpr QSize kLogoGrootte(160, 40);
constexpr QSize kIcoonGrootte(48, 48);

// The whole drawing on white (a bitmap keeps no transparency), or one
// element of it on a transparent ground.
QImage teken(const QSize &aGrootte, const QString &anElement)
{
    QSvgRenderer tekening(kTekening);
    QImage plaatje(aGrootte, anElement.isEmpty() ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    plaatje.fill(anElement.isEmpty() ? Qt::white : Qt::transparent);
    if (!tekening.isValid())
        return {};
    QPainter painter(&plaatje);
    painter.setRenderHint(QPainter::Antialiasing);
    if (anElement.isEmpty())
        tekening.render(&painter);
    else
        tekening.render(&painter, anElement);
    return plaatje;
}

// Created only when no file of that name exists, so an office's file that
// appears meanwhile is not overwritten either.
bool schrijfNieuw(const QImage &aPlaatje, const QString &aPad, const char *aSoort)
{
    if (aPlaatje.isNull())
        return false;
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (aPlaatje.save(&bestand, aSoort))
        return true;
    bestand.remove();
    return false;
}

} // namespace

QStringList InstalleerProgrammaLogo(const QString &aLayoutMap)
{
    QStringList geschreven;
    if (aLayoutMap.trimmed().isEmpty())
        return geschreven;
    const QDir map(aLayoutMap);
    const QString logo = map.filePath(QStringLiteral("logo.bmp"));
    const QString icoon = map.filePath(QStringLiteral("logo.ico"));
    const bool logoNodig = !QFileInfo::exists(logo) && !QFileInfo::exists(map.filePath(QStringLiteral("logo.png")));
    const bool icoonNodig = !QFileInfo::exists(icoon);
    if (!logoNodig && !icoonNodig)
        return geschreven;
    const auto installeer = [&](const QString &aPad, const QImage &aPlaatje, const char *aSoort) {
        if (schrijfNieuw(aPlaatje, aPad, aSoort))
            geschreven << aPad;
        else if (!QFileInfo::exists(aPad))
            TDebug::Log(QStringLiteral("Het logo van het programma kon niet worden geplaatst: ") + aPad,
                        QStringLiteral("InstalleerProgrammaLogo"));
    };
    QDir().mkpath(map.path());
    if (logoNodig)
        installeer(logo, teken(kLogoGrootte, {}), "BMP");
    if (icoonNodig)
        installeer(icoon, teken(kIcoonGrootte, kEmbleem), "ICO");
    return geschreven;
}
