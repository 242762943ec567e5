#include "hdn/exchange/incoming/HDNEnveloppen.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Voortgang.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>


namespace {

const QString kEnvelopBron = QStringLiteral("HDNBerichtProcessor");
// An envelope lists a handful of files; anything larger is not read.
constexpr qint64 kGrootsteEnvelop = 1024 * 1024;

// The handled kinds and the caption of their purge; a name holding "DA" is
// a document request's envelope.
struct SbfSoortT
{
    const char *naam;
    const char *caption;
};
constexpr SbfSoortT kSbfSoorten[] = {
    {"HDN_OX.sbf", "Verwerking offerte sbf bestand"},
    {"HDN_SX.sbf", "Verwerking Status sbf bestand"},
    {"HDN_RX.sbf", "Verwerking Taxatie sbf bestand"},
    {"HDN_VX.sbf", "Verwerking HDNValidatie sbf bestand"},
};
const QString kDACaption = QStringLiteral("Verwerking DocumentAanvraag sbf bestand");

QString sbfCaption(const QString &aNaam)
{
    for (const SbfSoortT &soort : kSbfSoorten)
        if (aNaam == QLatin1String(soort.naam))
            return QString::fromLatin1(soort.caption);
    return aNaam.contains(QLatin1String("DA")) ? kDACaption : QString();
}

QString decodeerRegel(const QByteArray &aRegel)
{
    const QString utf8 = QString::fromUtf8(aRegel);
    return utf8.toUtf8() == aRegel ? utf8 : QString::fromLatin1(aRegel);
}

// The lines of an envelope as written (the software's own encoding is kept
// when lines are written back).
QList<QByteArray> leesRegels(const QString &anEnvelop)
{
    QFile bestand(anEnvelop);
    if (QFileInfo(anEnvelop).size() > kGrootsteEnvelop)
        throw ETarvoError(QStringLiteral("het envelopbestand is te groot"));
    if (!bestand.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("het envelopbestand kan niet worden gelezen: ") + bestand.errorString());
    QList<QByteArray> regels;
    for (QByteArray regel : bestand.readAll().split('\n')) {
        if (regel.endsWith('\r'))
            regel.chop(1);
        if (!regel.trimmed().isEmpty())
            regels << regel;
    }
    return regels;
}

// Writes the lines back, or removes the envelope when none is left.
void bewaarRegels(const QString &anEnvelop, const QList<QByteArray> &someRegels)
{
    if (someRegels.isEmpty()) {
        if (!QFile::remove(anEnvelop) && QFileInfo::exists(anEnvelop))
            throw ETarvoError(QStringLiteral("het envelopbestand kan niet worden verwijderd"));
        return;
    }
    QSaveFile bestand(anEnvelop);
    if (!bestand.open(QIODevice::WriteOnly))
        throw ETarvoError(QStringLiteral("het envelopbestand kan niet worden geschreven: ") + bestand.errorString());
    for (const QByteArray &regel : someRegels)
        bestand.write(regel + "\r\n");
    if (!bestand.commit())
        throw ETarvoError(QStringLiteral("het envelopbestand kan niet worden geschreven: ") + bestand.errorString());
}

bool isBestemming(const QByteArray &aRegel) { return aRegel.trimmed() == HDNEnvelopTeksten::kBestemming.toLatin1(); }

} // namespace

HDNEnveloppenT::HDNEnveloppenT(QString anIndir, std::function<void(const QString &)> aMelding)
    : fIndir(std::move(anIndir)), fMelding(std::move(aMelding))
{
    fIndirCanoniek = QFileInfo(fIndir).canonicalFilePath();
}

void HDNEnveloppenT::meld(const QString &aTekst)
{
    TDebug::Log(aTekst, kEnvelopBron);
    if (fMelding)
        fMelding(aTekst);
}

QString HDNEnveloppenT::bestandVan(const QString &aRegel) const
{
    const qsizetype is = aRegel.indexOf(QLatin1Char('='));
    QString pad = (is < 0 ? aRegel : aRegel.mid(is + 1)).trimmed();
    if (pad.isEmpty() || fIndirCanoniek.isEmpty())
        return QString();
    pad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype scheiding = pad.lastIndexOf(QLatin1Char('/'));
    const QString naam = pad.mid(scheiding + 1);
    if (!PlatformPathsT::isPlainFileName(naam))
        return QString();
    const QString inIndir = QDir(fIndirCanoniek).filePath(naam);
    if (scheiding < 0)
        return inIndir;
    const QString map = pad.left(scheiding);
    if (QDir::isAbsolutePath(pad)) {
        // A path of this computer: its folder must be the in folder itself.
        return QFileInfo(map).canonicalFilePath() == fIndirCanoniek ? inIndir : QString();
    }
    // A path as the HDN software on Windows writes it ("C:/HDN/indir/x"):
    // its folder must carry the in folder's name; the file is then taken by
    // name from this in folder, never from anywhere the path points to.
    const bool windowsPad = map.size() >= 2 && (map.at(1) == QLatin1Char(':') || map.startsWith(QLatin1String("//")));
    const QString laatsteMap = map.mid(map.lastIndexOf(QLatin1Char('/')) + 1);
    if (windowsPad && !map.contains(QLatin1String("/../")) && !map.endsWith(QLatin1String("/..")) &&
        laatsteMap.compare(QFileInfo(fIndirCanoniek).fileName(), Qt::CaseInsensitive) == 0)
        return inIndir;
    return QString();
}

QStringList HDNEnveloppenT::enveloppen(bool opTijd) const
{
    QFileInfoList lijst =
        QDir(fIndir).entryInfoList({QStringLiteral("*.sbf")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    if (opTijd)
        std::stable_sort(lijst.begin(), lijst.end(), [](const QFileInfo &a, const QFileInfo &b) {
            return a.lastModified() < b.lastModified();
        });
    QStringList paden;
    for (const QFileInfo &info : std::as_const(lijst))
        paden << info.absoluteFilePath();
    return paden;
}

bool HDNEnveloppenT::ProcessXXEnvelope()
{
    const QStringList lijst = enveloppen(true);
    std::unique_ptr<VoortgangT> voortgang = lijst.isEmpty() ? nullptr : MaakVoortgangVenster();
    if (voortgang) {
        voortgang->StartMain(int(lijst.size()) + 1);
        voortgang->ShowAndRepaint();
    }
    bool xx = false;
    for (const QString &envelop : lijst) {
        const QString naam = QFileInfo(envelop).fileName();
        try {
            if (naam == HDNEnvelopTeksten::kXX) {
                xx = true;
                DeleteEnvelopeFiles(envelop);
            }
        } catch (...) {
            meld(QStringLiteral("Tarvo: Fout bij het controleren van binnengekomen SBF berichten: ") +
                 QDir::toNativeSeparators(QDir(fIndir).filePath(naam)) + QLatin1Char(' ') +
                 ExceptionText(std::current_exception()));
        }
        if (voortgang)
            voortgang->StepMain();
    }
    return xx;
}

bool HDNEnveloppenT::DeleteEnvelopeFiles(const QString &anEnvelop)
{
    const BezigT bezig;
    if (!QFileInfo::exists(anEnvelop))
        return true;
    QList<QByteArray> regels = leesRegels(anEnvelop);
    while (!regels.isEmpty()) {
        const QByteArray regel = regels.last();
        if (!isBestemming(regel)) {
            const QString bestand = bestandVan(decodeerRegel(regel));
            if (bestand.isEmpty()) {
                TDebug::Log(QStringLiteral("Regel \"%1\" van %2 noemt geen bestand in de indir; niets verwijderd")
                                .arg(decodeerRegel(regel), QFileInfo(anEnvelop).fileName()),
                            kEnvelopBron);
            } else if (QFileInfo::exists(bestand) && !QFile::remove(bestand)) {
                // Stopped here: the lines not done stay for the next run.
                bewaarRegels(anEnvelop, regels);
                meld(QStringLiteral("Het bestand %1 uit %2 kan niet worden verwijderd.")
                         .arg(QDir::toNativeSeparators(bestand), QFileInfo(anEnvelop).fileName()));
                return false;
            }
        }
        regels.removeLast();
    }
    bewaarRegels(anEnvelop, regels);
    return true;
}

void HDNEnveloppenT::ProcessSBF()
{
    const QStringList lijst = enveloppen(false);
    std::unique_ptr<VoortgangT> voortgang = lijst.isEmpty() ? nullptr : MaakVoortgangVenster();
    if (voortgang) {
        voortgang->StartMain(int(lijst.size()) + 1);
        voortgang->ShowAndRepaint();
    }
    for (const QString &envelop : lijst) {
        const QString naam = QFileInfo(envelop).fileName();
        const QString caption = sbfCaption(naam);
        if (caption.isEmpty())
            continue;
        try {
            if (voortgang) {
                voortgang->SetCaption(caption);
                voortgang->StepMain();
            }
            PurgeEnvelope(envelop);
        } catch (...) {
            meld(QStringLiteral("Tarvo: Fout bij het controleren van binnengekomen SBF berichten: ") +
                 QDir::toNativeSeparators(QDir(fIndir).filePath(naam)) + QLatin1Char(' ') +
                 ExceptionText(std::current_exception()));
        }
    }
}

void HDNEnveloppenT::PurgeEnvelope(const QString &anEnvelop)
{
    const BezigT bezig;
    if (!QFileInfo::exists(anEnvelop))
        return;
    const QList<QByteArray> regels = leesRegels(anEnvelop);
    QList<QByteArray> blijven;
    for (const QByteArray &regel : regels) {
        if (isBestemming(regel))
            continue;
        // A line naming anything outside the in folder is no file of ours.
        const QString bestand = bestandVan(decodeerRegel(regel));
        if (!bestand.isEmpty() && QFileInfo::exists(bestand))
            blijven << regel;
    }
    if (blijven.size() != regels.size())
        bewaarRegels(anEnvelop, blijven);
}
