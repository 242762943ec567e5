#include "exchange/headoffice/TPPollHandler.h"

#include "core/base/Exceptions.h"
#include "core/catalogue/DossierEnums.h"
#include "core/platform/Log.h"
#include "model/ModelDossier.h"
#include "core/platform/PlatformPaths.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "persistence/BDEObjectStorage.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace TPPollTeksten;

namespace {

// The seconds of the wait while the flow view is open.
constexpr int kPollFlowSeconden = 6;

QMutex &pollLogSlot()
{
    static QMutex slot;
    return slot;
}

int pollStatus(const DataSimpleFieldT &aVeld)
{
    return aVeld.isNull() ? 0 : aVeld.value().integerValue();
}

QString pollFout() { return ExceptionText(std::current_exception()); }

} // namespace

void TPPollKlokT::wachtSeconde(QMutex &aSlot, QWaitCondition &aWacht)
{
    aWacht.wait(&aSlot, QDeadlineTimer(1000));
}

void SchrijfDraadLog(const QString &aPad, const QString &aMelding)
{
    const QString regel = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yy hh:mm:ss")) +
                          QLatin1Char(' ') + aMelding + QLatin1Char('\n');
    QMutexLocker lock(&pollLogSlot());
    QFile f(aPad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text) || f.write(regel.toUtf8()) < 0)
        throw ETarvoError(QStringLiteral("Het logbestand ") + aPad + QStringLiteral(" kan niet worden geschreven."));
}

// ---- the thread --------------------------------------------------------------------------------

BaseTPPollHandlerT::BaseTPPollHandlerT(HKTPTussenpersoonHandlerT &anEigenaar,
                                       std::unique_ptr<HKTPTussenpersoonHandlerT> aWerker, QObject &aBode,
                                       MeldingenT aMeldingen, std::shared_ptr<TPPollKlokT> aKlok, QString aLogPad)
    : fEigenaar(anEigenaar),
      fBode(aBode),
      fMeldingen(std::move(aMeldingen)),
      fKlok(aKlok ? std::move(aKlok) : std::make_shared<TPPollKlokT>()),
      fLogPad(std::move(aLogPad)),
      fWerker(std::move(aWerker))
{
}

BaseTPPollHandlerT::~BaseTPPollHandlerT()
{
    VraagStop();
    wait();
}

void BaseTPPollHandlerT::VraagPauze()
{
    QMutexLocker lock(&fSlot);
    fPauze = true;
    fWacht.wakeAll();
}

void BaseTPPollHandlerT::Hervat()
{
    QMutexLocker lock(&fSlot);
    fPauze = false;
    fWacht.wakeAll();
}

void BaseTPPollHandlerT::VraagStop()
{
    {
        QMutexLocker lock(&fSlot);
        fStop = true;
        fWacht.wakeAll();
    }
    // The transport ends a running call when its thread is interrupted.
    requestInterruption();
}

void BaseTPPollHandlerT::log(const QString &aMelding)
{
    SchrijfDraadLog(fLogPad, aMelding);
}

void BaseTPPollHandlerT::meld(std::function<void()> aStap)
{
    if (aStap)
        QMetaObject::invokeMethod(&fBode, std::move(aStap), Qt::QueuedConnection);
}

void BaseTPPollHandlerT::status(const QString &aText)
{
    if (fMeldingen.status)
        meld([f = fMeldingen.status, aText] { f(aText); });
}

void BaseTPPollHandlerT::run()
{
    try {
        log(QStringLiteral("Start Thread"));
    } catch (...) {
        TDebug::Log(pollFout(), QStringLiteral("BaseTPPollHandlerT.run"));
    }
    while (!fStop) {
        status(kBezig);
        ronde();
        status(QString());
        if (fStop)
            break;
        if (!fPauze && !fEigenaar.FlowViewOpen() && fMeldingen.naRonde)
            meld(fMeldingen.naRonde);
        if (!fPauze)
            wacht();
        if (fPauze && !fStop)
            schort();
    }
    // The thread's database connection closes on the thread.
    fWerker.reset();
}

void BaseTPPollHandlerT::schort()
{
    QMutexLocker lock(&fSlot);
    fGepauzeerd = true;
    meld([e = &fEigenaar] { e->draadGepauzeerd(); });
    while (fPauze && !fStop)
        fWacht.wait(&fSlot);
    fGepauzeerd = false;
}

void BaseTPPollHandlerT::wacht()
{
    QMutexLocker lock(&fSlot);
    const auto interval = [this] {
        const auto &d = fEigenaar.diensten();
        return std::max(kPollMinimumSeconden, d.pollInterval ? d.pollInterval() : 3600);
    };
    int seconden = interval();
    int rest = fEigenaar.FlowViewOpen() ? kPollFlowSeconden : seconden;
    bool flow = fEigenaar.FlowViewOpen();
    while (rest > 0 && !klaar()) {
        if (!flow && fEigenaar.FlowViewOpen()) {
            flow = true;
            rest = kPollFlowSeconden;
        }
        fKlok->wachtSeconde(fSlot, fWacht);
        --rest;
        if (flow)
            continue;
        const int nu = interval();
        if (nu != seconden) {
            rest += nu - seconden;
            seconden = nu;
        }
    }
}

void BaseTPPollHandlerT::ronde()
{
    HKTPTussenpersoonHandlerT &werker = *fWerker;

    const QString enkel = fEigenaar.WatchedSingle();
    if (!enkel.isEmpty()) {
        try {
            std::unique_ptr<BDEObjectTreeStorageT> storage =
                werker.diensten().open ? werker.diensten().open(enkel) : nullptr;
            auto *aanvraag = storage ? dynamic_cast<HKTPDataT *>(storage->getObject()) : nullptr;
            if (aanvraag && !aanvraag->HKStatusTP.isNull())
                CheckAanvraag(*storage);
        } catch (...) {
            try {
                log(QStringLiteral("Melding van de draad: ") + pollFout());
            } catch (...) {
            }
        }
        return;
    }

    // A copy per pass: the GUI thread may refill the list meanwhile.
    const QStringList lijst = fEigenaar.WatchList();
    for (const QString &id : lijst) {
        if (!fEigenaar.WatchedSingle().isEmpty() || fStop)
            break;
        try {
            std::unique_ptr<BDEObjectTreeStorageT> storage = werker.diensten().open ? werker.diensten().open(id) : nullptr;
            if (!storage)
                throw ETarvoError(QStringLiteral("Aanvraag ") + id + QStringLiteral(" is niet gevonden."));
            try {
                werker.CheckCommunicatie();
            } catch (...) {
                log(QStringLiteral("Webservice niet beschikbaar"));
                status(kNietBeschikbaar);
            }
            CheckAanvraag(*storage);
        } catch (...) {
            try {
                log(QStringLiteral("Melding van de draad: ") + pollFout());
            } catch (...) {
                TDebug::Log(pollFout(), QStringLiteral("BaseTPPollHandlerT.ronde"));
            }
        }
        if (klaar())
            break;
    }
}

void BaseTPPollHandlerT::CheckAanvraag(BDEObjectTreeStorageT &aStorage)
{
    HKTPTussenpersoonHandlerT &werker = *fWerker;
    QString naam;
    try {
        auto *aanvraag = dynamic_cast<HKTPDataT *>(aStorage.getObject());
        if (!aanvraag)
            throw ETarvoError(QStringLiteral("Deze berekening kan niet met het hoofdkantoor worden uitgewisseld."));
        naam = HKTPHandlerT::ClientNaam(*aanvraag);
        const int bekend = pollStatus(aanvraag->HKStatusTP);
        const int antwoord = werker.GetHKStatus(aStorage);
        log(QStringLiteral("Checking ") + naam);
        if (antwoord == bekend || antwoord == HKStatus::Geen)
            return;
        fIdle = false;
        log(QStringLiteral("Status verandering\t\t") + naam + QStringLiteral("\t\t") +
            HKStatusEnumerationT::getInstance().displayNameForValue(antwoord));
        werker.Verwerk(aStorage, antwoord, false);
        meld([e = &fEigenaar] {
            if (e->diensten().naDraadWijziging)
                e->diensten().naDraadWijziging();
        });
        if (fEigenaar.FlowViewOpen())
            meld([e = &fEigenaar] { e->RefreshFlow(); });
    } catch (...) {
        const QString tekst = pollFout();
        try {
            log(naam + QStringLiteral(": ") + tekst);
        } catch (...) {
            TDebug::Log(tekst, QStringLiteral("BaseTPPollHandlerT.CheckAanvraag"));
        }
    }
    fIdle = true;
}

// ---- the handler's side ------------------------------------------------------------------------

void HKTPTussenpersoonHandlerT::StartPolling(StatusCallbackT aStatus, RefreshCallbackT aRefresh)
{
    if (!fDraad) {
        if (!diensten().draadDiensten)
            throw TPExceptionT(QStringLiteral("De periodieke controle op het hoofdkantoor is op deze werkplek niet ingericht."));
        fStatus = std::move(aStatus);
        fRefresh = std::move(aRefresh);
        fBode = std::make_unique<QObject>();
        BaseTPPollHandlerT::MeldingenT meldingen;
        meldingen.status = [this](const QString &aText) {
            if (fStatus)
                fStatus(aText);
        };
        meldingen.naRonde = [this] {
            if (fRefresh)
                fRefresh();
        };
        const QString logPad = diensten().draadLog
            ? diensten().draadLog()
            : QDir(PlatformPathsT::logFolder()).filePath(TPPollTeksten::kLogBestand);
        QDir().mkpath(QFileInfo(logPad).path());
        fDraad = std::make_unique<BaseTPPollHandlerT>(*this, MaakDraadHandler(diensten().draadDiensten()), *fBode,
                                                      std::move(meldingen), diensten().klok, logPad);
        fDraad->start();
        return;
    }
    fRefresh = std::move(aRefresh);
    ResumePolling();
}

bool HKTPTussenpersoonHandlerT::PausePolling(bool aWacht)
{
    if (!fDraad || fDraad->IsGepauzeerd())
        return false;
    fDraad->VraagPauze();
    if (!aWacht || fDraad->IsGepauzeerd())
        return true;
    QEventLoop lus;
    QTimer limiet;
    limiet.setSingleShot(true);
    QObject::connect(&limiet, &QTimer::timeout, &lus, &QEventLoop::quit);
    fPauzeLus = &lus;
    limiet.start(diensten().klok ? diensten().klok->pauzeLimietMs() : 30000);
    // The thread may have paused between the test and the loop: its
    // queued report then ends the loop at once.
    if (!fDraad->IsGepauzeerd())
        lus.exec(QEventLoop::ExcludeUserInputEvents);
    fPauzeLus = nullptr;
    if (!fDraad->IsGepauzeerd())
        throw TPExceptionT(TPPollTeksten::kPauzeMislukt);
    return true;
}

void HKTPTussenpersoonHandlerT::draadGepauzeerd()
{
    if (fPauzeLus)
        fPauzeLus->quit();
}

void HKTPTussenpersoonHandlerT::ResumePolling()
{
    if (fDraad)
        fDraad->Hervat();
}

void HKTPTussenpersoonHandlerT::StopPolling() { beeindigDraad(true); }

void HKTPTussenpersoonHandlerT::beeindigDraad(bool aLus)
{
    if (!fDraad)
        return;
    fDraad->VraagStop();
    if (aLus && !fDraad->isFinished()) {
        // Waits in an event loop: the window stays painted while a running
        // call comes to its end (every call has a time limit).
        QEventLoop lus;
        QObject::connect(fDraad.get(), &QThread::finished, &lus, &QEventLoop::quit, Qt::QueuedConnection);
        if (!fDraad->isFinished())
            lus.exec(QEventLoop::ExcludeUserInputEvents);
    }
    fDraad->wait();
    const QString logPad = fDraad->LogPad();
    fDraad.reset();
    fBode.reset();
    try {
        SchrijfDraadLog(logPad, QStringLiteral("End Thread"));
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("HKTPTussenpersoonHandlerT.StopPolling"));
    }
}

bool HKTPTussenpersoonHandlerT::IsPolling() const
{
    return fDraad && !fDraad->PauzeGevraagd() && !fDraad->isFinished();
}

bool HKTPTussenpersoonHandlerT::IsPaused() const { return fDraad && fDraad->IsGepauzeerd(); }

bool HKTPTussenpersoonHandlerT::IsIdle() const { return !fDraad || fDraad->IsIdle(); }

QString HKTPTussenpersoonHandlerT::DraadLogPad() const { return fDraad ? fDraad->LogPad() : QString(); }

void HKTPTussenpersoonHandlerT::WatchSingle(const QString &aHypotheekId)
{
    QMutexLocker lock(&fWatchSlot);
    fEnkel = aHypotheekId;
}

QString HKTPTussenpersoonHandlerT::WatchedSingle() const
{
    QMutexLocker lock(&fWatchSlot);
    return fEnkel;
}

void HKTPTussenpersoonHandlerT::SetFlowView(bool anOpen, RefreshCallbackT aRefresh)
{
    fFlowRefresh = std::move(aRefresh);
    fFlowOpen = anOpen;
}

void HKTPTussenpersoonHandlerT::RefreshFlow()
{
    if (fFlowOpen && fFlowRefresh)
        fFlowRefresh();
}

void HKTPTussenpersoonHandlerT::ClearWatchList()
{
    QMutexLocker lock(&fWatchSlot);
    fWatchList.clear();
}

void HKTPTussenpersoonHandlerT::AddToWatchList(const QString &anIdentifier)
{
    QMutexLocker lock(&fWatchSlot);
    fWatchList << anIdentifier;
}

QStringList HKTPTussenpersoonHandlerT::WatchList() const
{
    QMutexLocker lock(&fWatchSlot);
    return fWatchList;
}

bool HKTPTussenpersoonHandlerT::NeedsPolling(int aHKStatusTP, int aTPStatusTP)
{
    return aTPStatusTP != TPStatus::Geen && aTPStatusTP != TPStatus::OfferteBinnen &&
           aTPStatusTP != TPStatus::Aangepast && aTPStatusTP != TPStatus::Afgewezen &&
           aHKStatusTP != HKStatus::Afgerond;
}

std::unique_ptr<HKTPTussenpersoonHandlerT> HKTPTussenpersoonHandlerT::MaakDraadHandler(HKTPTussenpersoonDienstenT aDiensten) const
{
    std::unique_ptr<HKTPTussenpersoonHandlerT> h = maakZelfde(std::move(aDiensten));
    h->SetHoofdkantoor(fAdres, fTpId);
    return h;
}
