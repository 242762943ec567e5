#include "shell/browse/RateToolRuns.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>

using namespace RateToolTeksten;

RateToolRunsT::RateToolRunsT(RateToolServicesT aServices, QObject *aParent)
    : QObject(aParent), fServices(std::move(aServices))
{
}

RateToolRunsT::~RateToolRunsT()
{
    stopNightlyRateRun();
}

QString RateToolRunsT::toolPath() const
{
    return QDir(fServices.programFolder).filePath(kProgramma);
}

bool RateToolRunsT::start(const QStringList &aSwitches)
{
    return fServices.startHidden && fServices.startHidden(toolPath(), aSwitches);
}

qint64 RateToolRunsT::nightlyIntervalMs(TDateTime aNow, int aRandom)
{
    // Whole hours and minutes to midnight; the seconds are dropped, so the
    // run may come up to a minute early.
    const qint64 toMidnightMs = MillisecondsSinceEpoch(DateOf(aNow) + 1) - MillisecondsSinceEpoch(aNow);
    const qint64 minutes = toMidnightMs / 60000;
    return (aRandom + minutes + 10) * 60000;
}

void RateToolRunsT::scheduleNightlyRateRun()
{
    if (!fNightlyTimer) {
        fNightlyTimer = new QTimer(this);
        fNightlyTimer->setSingleShot(true);
        connect(fNightlyTimer, &QTimer::timeout, this, &RateToolRunsT::nightlyRateRun);
    }
    const int random = fServices.randomMinute ? fServices.randomMinute() : int(QRandomGenerator::global()->bounded(60));
    fNightlyTimer->setInterval(int(nightlyIntervalMs(Now(), qBound(0, random, 59))));
    fNightlyTimer->start();
}

void RateToolRunsT::stopNightlyRateRun()
{
    if (fNightlyTimer)
        fNightlyTimer->stop();
}

void RateToolRunsT::nightlyRateRun()
{
    stopNightlyRateRun();
    fNightlyRunPending = true;
    runRateTool();
}

void RateToolRunsT::runRateTool()
{
    // A tool removed while the program runs ends the nightly runs.
    if (!QFileInfo::exists(toolPath()))
        return;
    const QString marker = QDir(fServices.programFolder).filePath(kMarker);
    // A refused start is not reported; the night is planned all the same.
    if (fNightlyRunPending) {
        fNightlyRunPending = false;
        start({QStringLiteral("/auto"), QStringLiteral("/stil")});
    } else if (QFileInfo::exists(marker)) {
        start({QStringLiteral("/adminauto")});
        // Also a read-only marker goes; one that cannot be removed makes the
        // next start an administrator run again.
        QFile::setPermissions(marker, QFile::permissions(marker) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        QFile::remove(marker);
    } else {
        start({QStringLiteral("/auto")});
    }
    scheduleNightlyRateRun();
}

void RateToolRunsT::activateRateTool()
{
    stopNightlyRateRun();
    runRateToolAdmin();
    scheduleNightlyRateRun();
}

void RateToolRunsT::runRateToolAdmin()
{
    if (!QFileInfo::exists(toolPath())) {
        ShowMessageEx(kNietGevonden + fServices.programFolder);
        return;
    }
    if (!start({QStringLiteral("/adminauto")}))
        ShowMessageEx(kMislukt);
}
