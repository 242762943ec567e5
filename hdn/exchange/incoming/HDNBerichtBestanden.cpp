#include "hdn/exchange/incoming/HDNBerichtBestanden.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>


namespace {

constexpr int kLangsteVerzender = 100;
// Temporary files of a write that a stopped program left behind are removed
// when they are this old.
constexpr qint64 kOudeDeelSeconden = 3600;
const QString kDeel = QStringLiteral(".deel-");

std::filesystem::path fsPad(const QString &aPad)
{
    return std::filesystem::path(QFile::encodeName(aPad).toStdString());
}

void maakMap(const QString &aMap)
{
    if (!QDir().mkpath(aMap))
        throw ETarvoError(QStringLiteral("Kan de directory ") + QDir::toNativeSeparators(aMap) +
                          QStringLiteral(" niet aanmaken"));
}

// A temporary name beside aDoel, hidden and never one the adviser uses.
QString deelNaam(const QString &aDoel)
{
    const QFileInfo doel(aDoel);
    return doel.dir().filePath(QLatin1Char('.') + doel.fileName() + kDeel +
                               QUuid::createUuid().toString(QUuid::Id128).left(8));
}

void verwijderOudeDelen(const QString &aMap)
{
    const QDateTime grens = QDateTime::currentDateTime().addSecs(-kOudeDeelSeconden);
    const QFileInfoList delen =
        QDir(aMap).entryInfoList({QStringLiteral(".*") + kDeel + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &deel : delen)
        if (deel.lastModified() < grens)
            QFile::remove(deel.absoluteFilePath());
}

// Renames aVan to aNaar, replacing a file there; on another file system the
// bytes are copied under a temporary name beside aNaar first.
void verplaats(const QString &aVan, const QString &aNaar)
{
    std::error_code fout;
    std::filesystem::rename(fsPad(aVan), fsPad(aNaar), fout);
    if (!fout)
        return;
    if (fout != std::errc::cross_device_link)
        throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden verplaatst naar %2: %3")
                              .arg(QDir::toNativeSeparators(aVan), QDir::toNativeSeparators(aNaar),
                                   QString::fromStdString(fout.message())));
    const QString deel = deelNaam(aNaar);
    if (!QFile::copy(aVan, deel))
        throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden gekopieerd naar %2")
                              .arg(QDir::toNativeSeparators(aVan), QDir::toNativeSeparators(aNaar)));
    std::filesystem::rename(fsPad(deel), fsPad(aNaar), fout);
    if (fout) {
        QFile::remove(deel);
        throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden geschreven: %2")
                              .arg(QDir::toNativeSeparators(aNaar), QString::fromStdString(fout.message())));
    }
    QFile::remove(aVan);
}

// aNaam in aMap, or, when that is taken, with "_" and the moment before its
// extension (and "_" + a number after that while it is taken too).
QString vrijeNaam(const QString &aMap, const QString &aNaam, TDateTime aNu)
{
    const QDir map(aMap);
    if (!QFileInfo::exists(map.filePath(aNaam)))
        return map.filePath(aNaam);
    const qsizetype punt = aNaam.lastIndexOf(QLatin1Char('.'));
    const QString stam = punt <= 0 ? aNaam : aNaam.left(punt);
    const QString extensie = punt <= 0 ? QString() : aNaam.mid(punt);
    const QString stempel = QDateTimeFromDate(aNu).toString(QStringLiteral("yyMMddhhmmss"));
    QString kandidaat = stam + QLatin1Char('_') + stempel + extensie;
    for (int n = 1; QFileInfo::exists(map.filePath(kandidaat)); ++n)
        kandidaat = stam + QLatin1Char('_') + stempel + QLatin1Char('_') + QString::number(n) + extensie;
    return map.filePath(kandidaat);
}

bool heeftInhoud(const QString &aPad, const QByteArray &aInhoud)
{
    QFile bestand(aPad);
    if (bestand.size() != aInhoud.size() || !bestand.open(QIODevice::ReadOnly))
        return false;
    return bestand.readAll() == aInhoud;
}

} // namespace

QString VeiligeVerzender(const QString &aVerzender)
{
    QString naam = aVerzender.left(kLangsteVerzender);
    for (QChar &teken : naam)
        if (!teken.isLetterOrNumber() && teken != QLatin1Char(' ') && teken != QLatin1Char('-') &&
            teken != QLatin1Char('_') && teken != QLatin1Char('.'))
            teken = QLatin1Char('_');
    return naam;
}

QString SaveDocument(const QByteArray &aInhoud, const QString &aMap, const QString &aVerzender,
                     const QString &aSoortWoord, int aType, const std::function<void()> &aTijdensSchrijven)
{
    static const char *const kExtensies[] = {".prn", ".pdf", ".tif"};
    const QString extensie = QString::fromLatin1(kExtensies[aType >= 0 && aType <= 2 ? aType : 0]);
    const QString verzender = VeiligeVerzender(aVerzender);
    maakMap(aMap);
    verwijderOudeDelen(aMap);
    const QDir map(aMap);

    // The first free name; on the way, a file holding these bytes already
    // is the attachment itself, saved by an earlier run.
    QString pad = map.filePath(aSoortWoord + QLatin1Char('_') + verzender + extensie);
    for (int n = 1; QFileInfo::exists(pad); ++n) {
        if (heeftInhoud(pad, aInhoud))
            return pad;
        pad = map.filePath(aSoortWoord + QLatin1Char('_') + QString::number(n) + QLatin1Char('_') + verzender +
                           extensie);
    }

    const QString deel = deelNaam(pad);
    QFile bestand(deel);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw ETarvoError(QStringLiteral("De bijlage %1 kan niet worden geschreven: %2")
                              .arg(QDir::toNativeSeparators(pad), bestand.errorString()));
    const qsizetype helft = aInhoud.size() / 2;
    bool goed = bestand.write(aInhoud.constData(), helft) == helft;
    if (goed && aTijdensSchrijven) {
        bestand.flush();
        aTijdensSchrijven();
    }
    goed = goed && bestand.write(aInhoud.constData() + helft, aInhoud.size() - helft) == aInhoud.size() - helft &&
           bestand.flush();
    bestand.close();
    if (!goed) {
        QFile::remove(deel);
        throw ETarvoError(QStringLiteral("De bijlage %1 kan niet worden geschreven: %2")
                              .arg(QDir::toNativeSeparators(pad), bestand.errorString()));
    }
    verplaats(deel, pad);
    return pad;
}

QString ArchiveerBericht(const QString &aPad, const QString &aDoelMap, HDNArchiveringT aWijze, TDateTime aNu)
{
    maakMap(aDoelMap);
    const QString naam = QFileInfo(aPad).fileName();
    const QString doel = aWijze == HDNArchiveringT::Vervangen ? QDir(aDoelMap).filePath(naam)
                                                              : vrijeNaam(aDoelMap, naam, aNu);
    verplaats(aPad, doel);
    return doel;
}

QString ZetApart(const QString &aPad, const QString &aApartMap, const QString &aReden, TDateTime aNu)
{
    maakMap(aApartMap);
    const QString doel = vrijeNaam(aApartMap, QFileInfo(aPad).fileName(), aNu);
    verplaats(aPad, doel);
    QFile reden(doel + HDNBestandTeksten::kRedenAchtervoegsel);
    if (reden.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString tekst = QStringLiteral("Bestand: %1\r\nApart gezet op: %2\r\nReden: %3\r\n")
                                  .arg(QFileInfo(aPad).fileName(),
                                       QDateTimeFromDate(aNu).toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")), aReden);
        reden.write(tekst.toUtf8());
    }
    return doel;
}
