#include "products/bridge/RekenProgramma.h"

#include "products/productdb/BlackboxSettings.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

namespace {

constexpr int kStartLimietMs = 30000;
constexpr int kStopLimietMs = 5000;

// Calculations run on the thread that asked for them, so a count per thread
// sees only its own calculation's runs.
thread_local unsigned long long tUitvoeringen = 0;

} // namespace

unsigned long long RekenProgrammaT::uitvoeringenOpDezeDraad() { return tUitvoeringen; }

RekenProgrammaT::RekenProgrammaT(QString aProgramma, QStringList anArgumenten)
    : fProgramma(std::move(aProgramma)), fArgumenten(std::move(anArgumenten))
{
}

RekenProgrammaT &RekenProgrammaT::inMap(const QString &aMap)
{
    fMap = aMap;
    return *this;
}

RekenProgrammaT &RekenProgrammaT::metTijdslimiet(int aMilliseconden)
{
    fTijdslimietMs = aMilliseconden;
    return *this;
}

RekenProgrammaT &RekenProgrammaT::metNaam(const QString &aNaam)
{
    fNaam = aNaam;
    return *this;
}

RekenProgrammaT::UitkomstT RekenProgrammaT::voerUit() const
{
    using StatusT = UitkomstT::StatusT;
    UitkomstT uitkomst;
    const QFileInfo bestand(fProgramma);
    const QString naam = fNaam.isEmpty() ? bestand.fileName() : fNaam;
    if (fProgramma.isEmpty() || !bestand.isFile()) {
        uitkomst.status = StatusT::NietGevonden;
        uitkomst.melding = QStringLiteral("Het rekenprogramma %1 is niet gevonden.").arg(fProgramma);
        return uitkomst;
    }
    ++tUitvoeringen;

    QProcess proces;
    proces.setProgram(bestand.absoluteFilePath());
    proces.setArguments(fArgumenten);
    proces.setWorkingDirectory(fMap.isEmpty() ? bestand.absolutePath() : fMap);
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.setInputChannelMode(QProcess::ManagedInputChannel);

    QElapsedTimer klok;
    klok.start();
    proces.start(QIODevice::ReadOnly);
    if (!proces.waitForStarted(kStartLimietMs)) {
        uitkomst.status = StatusT::NietGestart;
        uitkomst.melding =
            QStringLiteral("Het rekenprogramma %1 kon niet worden gestart: %2").arg(naam, proces.errorString());
        proces.kill();
        proces.waitForFinished(kStopLimietMs);
        BlackboxLog(uitkomst.melding);
        return uitkomst;
    }

    const int limiet = std::max(1, fTijdslimietMs);
    if (!proces.waitForFinished(limiet)) {
        proces.kill();
        proces.waitForFinished(kStopLimietMs);
        uitkomst.status = StatusT::TijdVerstreken;
        const int seconden = (limiet + 999) / 1000;
        uitkomst.melding = QStringLiteral("Het rekenprogramma %1 heeft binnen %2 %3 geen antwoord gegeven "
                                          "en is gestopt.")
                               .arg(naam)
                               .arg(seconden)
                               .arg(seconden == 1 ? QStringLiteral("seconde") : QStringLiteral("seconden"));
    } else if (proces.exitStatus() == QProcess::CrashExit) {
        uitkomst.status = StatusT::Afgebroken;
        uitkomst.melding = QStringLiteral("Het rekenprogramma %1 is onverwacht gestopt.").arg(naam);
    } else {
        uitkomst.status = StatusT::Klaar;
        uitkomst.exitCode = proces.exitCode();
    }
    uitkomst.uitvoer = proces.readAll().left(kMaxUitvoer);
    BlackboxLog(QStringLiteral("Rekenprogramma %1: %2 na %3 ms")
                    .arg(naam,
                         uitkomst.melding.isEmpty() ? QStringLiteral("code %1").arg(uitkomst.exitCode)
                                                    : uitkomst.melding)
                    .arg(klok.elapsed()));
    return uitkomst;
}
