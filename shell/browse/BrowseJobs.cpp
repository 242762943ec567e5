#include "shell/browse/BrowseJobs.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/Log.h"
#include "core/platform/Registry.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <cmath>
#include <utility>

using namespace BrowseJobTeksten;

namespace {

// Sets a flag for the life of the scope, also when the scope is left by an
// exception.
class JobFlagGuardT
{
public:
    explicit JobFlagGuardT(bool &aFlag) : fFlag(aFlag) { fFlag = true; }
    ~JobFlagGuardT() { fFlag = false; }
    JobFlagGuardT(const JobFlagGuardT &) = delete;
    JobFlagGuardT &operator=(const JobFlagGuardT &) = delete;

private:
    bool &fFlag;
};

bool isJobWrapBreak(QChar aChar)
{
    return aChar == QLatin1Char(' ') || aChar == QLatin1Char(',') || aChar == QLatin1Char('-') ||
           aChar == QLatin1Char('.') || aChar == QLatin1Char(':');
}

} // namespace

BrowseJobsT::BrowseJobsT(BrowseJobServicesT aServices, TDateTime aStartTime, QObject *aParent)
    : QObject(aParent), fServices(std::move(aServices)), fStartTime(aStartTime)
{
}

BrowseJobsT::~BrowseJobsT()
{
    // The jobs end with the window: no tick may reach a controller that is
    // being destroyed.
    for (QTimer *timer : {fPollTimer, fImportTimer, fRestartTimer, fLeadTimer, fHBSTimer, fRefreshOnceTimer.data()})
        if (timer)
            timer->stop();
}

bool BrowseJobsT::isPollWorkstation() const
{
    return !fServices.programFolder.isEmpty() && QFileInfo::exists(QDir(fServices.programFolder).filePath(kPollPc));
}

QTimer *BrowseJobsT::makeTimer(int anIntervalMs, void (BrowseJobsT::*aHandler)())
{
    auto *timer = new QTimer(this);
    timer->setInterval(anIntervalMs);
    connect(timer, &QTimer::timeout, this, aHandler);
    return timer;
}

void BrowseJobsT::panel(int aPanel, const QString &aText)
{
    if (fServices.statusPanel)
        fServices.statusPanel(aPanel, aText);
}

void BrowseJobsT::processEvents()
{
    if (fServices.processEvents)
        fServices.processEvents();
    else
        QCoreApplication::processEvents();
}

// ---- HDN and FTP communication ---------------------------------------------------------------

int BrowseJobsT::readPollMinuten()
{
    RegistryT key(UserRegistryRoot(), kPollSleutel, true);
    if (!key.isOpen())
        return kDefaultPollMinuten;
    if (key.valueExists(kPollMinuten)) {
        const std::optional<int> minuten = key.readInteger(kPollMinuten);
        // Not a whole number, or no sensible interval: the default.
        return minuten && *minuten > 0 ? *minuten : kDefaultPollMinuten;
    }
    key.writeInteger(kPollMinuten, kDefaultPollMinuten);
    return kDefaultPollMinuten;
}

QString BrowseJobsT::vendorAdvice() const
{
    return QStringLiteral("Bel de Helpdesk van ") + fServices.hdnLeverancier + QStringLiteral(": ") +
           fServices.hdnLeverancierTelefoon + QStringLiteral(". Foutmelding HDN Software(XX-bericht)");
}

void BrowseJobsT::startHDNCommunication()
{
    if (!fServices.hdn)
        return;
    const int minuten = readPollMinuten();
    bool pass = true;
    if (isPollWorkstation()) {
        if (fPollTimer) {
            ShowMessageEx(kReedsGestart);
            pass = false;
        } else {
            fPollTimer = makeTimer(minuten * kMinuteMs, &BrowseJobsT::pollHDNCommunication);
            fPollTimer->start();
        }
    }
    // The list follows a second later, also after the message or an error.
    struct RefreshLaterT
    {
        BrowseJobsT *jobs;
        ~RefreshLaterT() { jobs->armRefreshOnce(); }
    } refreshLater{this};
    if (pass)
        communicationPass(true);
}

void BrowseJobsT::pollHDNCommunication()
{
    if (fServices.hdn)
        communicationPass(false);
}

void BrowseJobsT::communicationPass(bool aFromCommand)
{
    // The pass lets the message loop run: a pass that starts meanwhile
    // (a tick, or the command again) would run the processors twice.
    if (fPassBusy)
        return;
    // What waited for the pass's end (a window closing) follows it, also
    // after an error; declared first, so it runs after the flag is cleared.
    struct AfterPassT
    {
        BrowseJobsT *jobs;
        ~AfterPassT()
        {
            if (jobs->fAfterPass)
                QTimer::singleShot(0, jobs, std::exchange(jobs->fAfterPass, nullptr));
        }
    } afterPass{this};
    const JobFlagGuardT guard(fPassBusy);
    HourglassGuardT busy;
    HDNCommunicatieT &hdn = *fServices.hdn;
    panel(4, kCommunicatieGestart);
    if (aFromCommand) {
        processEvents();
        checkHDNProcess();
    } else {
        checkHDNProcess();
        processEvents();
    }
    hdn.checkStatusses();
    QStringList meldingen;
    // Sent first, and the send log read before the in folder: the dossier is
    // "verstuurd" before the lender's answer to it is applied.
    HDNPassVerslagT verslag;
    hdn.verzendOutdir(verslag, meldingen);
    const QStringList verzendLog = aFromCommand ? hdn.processVerzendLog() : QStringList();
    panel(5, hdn.processIndir(meldingen) ? vendorAdvice() : QString());
    meldingen << verzendLog;
    verslag.verwerkt = hdn.verwerkt();
    verslag.wachtend = hdn.wachtend();
    hdn.processFTPindir();
    // What the in folder and the send log could not do stays in the panel
    // until the next pass.
    panel(4, meldingen.join(QLatin1Char(' ')));
    // The adviser who chose the command reads what it did.
    if (aFromCommand)
        ShowMessageEx(passVerslagTekst(verslag, meldingen));
}

QString BrowseJobsT::passVerslagTekst(const HDNPassVerslagT &aVerslag, const QStringList &someMeldingen)
{
    QStringList regels;
    if (!aVerslag.nietIngesteld.isEmpty()) {
        regels << QStringLiteral("HDN is niet ingesteld. ") + aVerslag.nietIngesteld;
    } else {
        regels << QStringLiteral("HDN: %1 bericht(en) verzonden, %2 ontvangen bericht(en) verwerkt.")
                      .arg(aVerslag.verzonden)
                      .arg(aVerslag.verwerkt);
        if (aVerslag.voorSoftware > 0)
            regels << QStringLiteral("%1 bericht(en) staan in %2 klaar voor uw HDN-communicatiesoftware, die ze "
                                     "verstuurt; er is geen HDN-kanaal ingesteld (kantoorinstellingen, tabblad "
                                     "Communicatie, \"Adres HDN-kanaal\").")
                          .arg(aVerslag.voorSoftware)
                          .arg(QDir::toNativeSeparators(aVerslag.outdir));
        if (aVerslag.wachtend > 0)
            regels << QStringLiteral("%1 ontvangen bericht(en) wachten: het dossier is geopend (in het dossiervenster "
                                     "of een berekening). Sluit het en kies opnieuw \"Ontvangen en verwerken "
                                     "HDN-berichten\".")
                          .arg(aVerslag.wachtend);
    }
    for (const QString &melding : someMeldingen)
        if (!melding.trimmed().isEmpty())
            regels << melding.trimmed();
    return regels.join(QStringLiteral("\r\n"));
}

bool BrowseJobsT::closeAfterPass(std::function<void()> aClose)
{
    if (!fPassBusy)
        return false;
    fAfterPass = std::move(aClose);
    if (fServices.hdn)
        fServices.hdn->stopPass();
    return true;
}

void BrowseJobsT::armRefreshOnce()
{
    if (fRefreshOnceTimer)
        return;
    fRefreshOnceTimer = makeTimer(kRefreshOnceMs, &BrowseJobsT::refreshOnce);
    fRefreshOnceTimer->setSingleShot(true);
    fRefreshOnceTimer->start();
}

void BrowseJobsT::refreshOnce()
{
    if (QTimer *timer = fRefreshOnceTimer.data()) {
        timer->stop();
        fRefreshOnceTimer.clear();
        timer->deleteLater();
    }
    if (fServices.refresh)
        fServices.refresh();
}

// ---- the watchdog ----------------------------------------------------------------------------

void BrowseJobsT::checkHDNProcess()
{
    if (!fServices.hdn || !fServices.hdnLiteMap || !fServices.hdnNummer)
        return;
    const QString map = fServices.hdnLiteMap().trimmed();
    if (map.isEmpty() || fServices.hdnNummer().trimmed().isEmpty())
        return;
    const QString logFolder = QDir(map).filePath(QStringLiteral("log")) + QLatin1Char('/');
    if (!QFileInfo(logFolder).isDir())
        return;
    const TDateTime start = fServices.hdn->clientRunStart(logFolder);
    if (start <= 1.0)
        return;
    // Whole minutes, as the run's age is counted on the client.
    const qint64 minuten = (MillisecondsSinceEpoch(Now()) - MillisecondsSinceEpoch(start)) / kMinuteMs;
    if (minuten <= kWatchdogMinuten)
        return;
    MessageBoxEx(watchdogText(start), kWaarschuwing, MB_OK | MB_ICONWARNING);
}

QString BrowseJobsT::watchdogText(TDateTime aRunStart) const
{
    const QString moment = QDateTimeFromDate(aRunStart).toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    const QString text = QStringLiteral("Het verzend/ontvangst proces van de HDN software draait al sinds ") + moment +
                         QStringLiteral(". ") +
                         QStringLiteral("Dit is langer dan gebruikelijk. Mogelijk wordt \"buiten beeld\" door de "
                                        "HDNPopup gewacht ") +
                         QStringLiteral("op invoer van de eindgebruiker. ") + QStringLiteral("\r\n\r\n") +
                         QStringLiteral("Neem hiervoor contact op met de helpdesk van HDN (") +
                         fServices.hdnHelpdeskTelefoon + QStringLiteral(").") + QStringLiteral("\r\n");
    return wrapText(text, kWrapWidth);
}

QString BrowseJobsT::wrapText(const QString &aText, int aWidth)
{
    QString result;
    int lineStart = 0;      // index in aText where the current line began
    int lastBreak = -1;     // index just after the last break character
    QChar quote;
    int i = 0;
    while (i < aText.size()) {
        const QChar c = aText.at(i);
        if (c == QLatin1Char('\r') && i + 1 < aText.size() && aText.at(i + 1) == QLatin1Char('\n')) {
            result += aText.mid(lineStart, i + 2 - lineStart);
            i += 2;
            lineStart = i;
            lastBreak = -1;
            continue;
        }
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (isJobWrapBreak(c)) {
            lastBreak = i + 1;
        }
        ++i;
        if (i - lineStart > aWidth && lastBreak > lineStart && quote.isNull()) {
            result += aText.mid(lineStart, lastBreak - lineStart) + QStringLiteral("\r\n");
            lineStart = lastBreak;
            lastBreak = -1;
        }
    }
    result += aText.mid(lineStart);
    return result;
}

// ---- the automatic import and the restart ----------------------------------------------------

void BrowseJobsT::startAutoImport()
{
    if (fServices.programFolder.isEmpty())
        return;
    const QString iniFile = QDir(fServices.programFolder).filePath(kImportIni);
    if (!QFileInfo::exists(iniFile))
        return;
    QSettings ini(iniFile, QSettings::IniFormat);
    bool ok = false;
    int interval = ini.value(QStringLiteral("TIMER/INTERVALINMINUTES")).toInt(&ok);
    if (!ok || interval <= 0)
        interval = kDefaultImportMinuten;
    fRestartInterval = ini.value(QStringLiteral("TIMER/RESTARTINTERVALINMINUTES")).toInt(&ok);
    if (!ok)
        fRestartInterval = -1;
    fImportFolder = ini.value(QStringLiteral("DIRECTORIES/IMPORTDIR")).toString();

    if (fImportFolder.isEmpty() || !QFileInfo(fImportFolder).isDir()) {
        const QString text = QStringLiteral("Import directory ") + fImportFolder +
                             QStringLiteral(" niet gevonden. Er worden geen berekeningen geimporteerd.");
        TDebug::Log(text, QStringLiteral("BrowseJobsT.startAutoImport"));
        ShowMelding(text);
        return;
    }
    fImportTimer = makeTimer(interval * kMinuteMs, &BrowseJobsT::importTimerTick);
    if (ConfirmTimed(kEersteImportVraag, kBevestig)) {
        if (fServices.importFromImportDir)
            fServices.importFromImportDir();
        fImportTimer->start();
    } else if (ConfirmTimed(kTimerImportVraag, kBevestig)) {
        fImportTimer->start();
    }
    fRestartTimer = makeTimer(kMinuteMs, &BrowseJobsT::checkRestart);
    if (fImportTimer->isActive() && fRestartInterval > 0)
        fRestartTimer->start();
}

void BrowseJobsT::importTimerTick()
{
    if (fServices.importFromImportDir)
        fServices.importFromImportDir();
}

void BrowseJobsT::checkRestart()
{
    // The restart never runs during an automatic import, nor twice.
    if (!fServices.importBusy || *fServices.importBusy)
        return;
    const JobFlagGuardT guard(*fServices.importBusy);
    const double minuten = double(MillisecondsSinceEpoch(Now()) - MillisecondsSinceEpoch(fStartTime)) / kMinuteMs;
    if (fRestartInterval <= 0 || minuten < fRestartInterval)
        return;
    // No, or a restart refused while other windows are open: asked again a
    // minute later.
    if (ConfirmTimed(kHerstartVraag, kHerstartCaption) && fServices.restartProgram)
        fServices.restartProgram();
}

// ---- leads and HBS files ---------------------------------------------------------------------

void BrowseJobsT::startLeadImport()
{
    if (fServices.importLeads)
        fServices.importLeads();
    fLeadTimer = makeTimer(kLeadIntervalMs, &BrowseJobsT::leadTimerTick);
    fLeadTimer->start();
}

void BrowseJobsT::leadTimerTick()
{
    if (fServices.importLeads)
        fServices.importLeads();
}

void BrowseJobsT::startHBSImport()
{
    if (fServices.importHBS)
        fServices.importHBS();
    fHBSTimer = makeTimer(kLeadIntervalMs, &BrowseJobsT::hbsTimerTick);
    fHBSTimer->start();
}

void BrowseJobsT::hbsTimerTick()
{
    if (fServices.importHBS)
        fServices.importHBS();
}
