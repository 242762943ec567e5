#pragma once

// The two sides of the exchange between a head office and its
// intermediaries as the browse window uses them. The exchange itself (the
// head office's web service, the poll thread, documents and messages) lives
// behind these interfaces; the browse window relies only on their arguments
// and on the exceptions they raise. Until an installation supplies a side,
// the menu items that need it stay disabled.

#include "core/base/Exceptions.h"

#include <QString>
#include <QStringList>

#include <functional>

class BDEObjectTreeStorageT;
class HKTPDataT;

// Raised by the intermediary side with a text the adviser reads as it is.
class TPExceptionT : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// The rows the intermediary side's poll thread follows. The list starts a
// new watch list at every reading in the intermediary view and hands over
// the identifier of every row whose statuses need watching.
class TussenpersoonWatchListT
{
public:
    virtual ~TussenpersoonWatchListT() = default;
    virtual void BeginWatchList() = 0;
    virtual bool NeedsWatching(int aHKStatusTP, int aTPStatusTP) = 0;
    virtual void WatchRow(const QString &anIdentifier) = 0;
};

// The intermediary side: sends applications and documents to the head
// office and follows their statuses. Every operation may raise
// TPExceptionT (its text shown as it is) or any other exception.
class BaseHKTPTussenpersoonHandlerT : public TussenpersoonWatchListT
{
public:
    using StatusCallbackT = std::function<void(const QString &aText)>;
    using RefreshCallbackT = std::function<void()>;

    // Starts the poll thread, or resumes it (then only the after-pass
    // event is replaced); it reports through the callbacks only by queued
    // calls on the GUI thread.
    virtual void StartPolling(StatusCallbackT aStatus, RefreshCallbackT aRefresh) = 0;
    // Asks a running poll thread to pause; with aWacht waits for it (the
    // GUI goes on processing events) and raises TPExceptionT when it does
    // not pause in time. True when it paused a running thread: the caller
    // resumes it.
    virtual bool PausePollingIfRunning(bool aWacht) = 0;
    virtual void ResumePolling() = 0;
    // Ends the poll thread at its next pause point, a running call
    // aborted; no pass starts afterwards. The owner calls it when it closes.
    virtual void StopPolling() = 0;
    // One check of the head office's statuses.
    virtual void CheckStatus() = 0;
    // The names of the documents the head office holds for an application,
    // separated by "####"; empty when none.
    virtual QString ListDocuments(const QString &aKey) = 0;
    virtual void GetDocument(const QString &aKey, const QString &aName) = 0;
    virtual void SendDocument(BDEObjectTreeStorageT &aStorage, QString &aText) = 0;
    // The offer-process dialog of one application.
    virtual void RunOfferteTraject(BDEObjectTreeStorageT &aStorage) = 0;
    // Asks, and marks the application handled.
    virtual void SetAfgehandeld(BDEObjectTreeStorageT &aStorage) = 0;
    // The head office's messages; at start-up only the new ones.
    virtual void ShowMededelingen(bool anAtStartup) = 0;
    // The head office's web-service address and the identifier it knows this
    // installation by, after the office settings changed them.
    virtual void SetHoofdkantoor(const QString &anAdres, const QString &aTpId)
    {
        (void)anAdres;
        (void)aTpId;
    }
};

// The head-office side: reports the handling of an application back to the
// intermediary that sent it.
class BaseHKTPHoofdkantoorHandlerT
{
public:
    virtual ~BaseHKTPHoofdkantoorHandlerT() = default;
    virtual void MeldOfferteGereed(BDEObjectTreeStorageT &aStorage) = 0;
    virtual void MeldAfgewezen(BDEObjectTreeStorageT &aStorage) = 0;
    virtual void MeldAangepast(BDEObjectTreeStorageT &aStorage) = 0;
    virtual void SendDocument(BDEObjectTreeStorageT &aStorage, QString &aText) = 0;
    // The documents the intermediary sent for an application.
    virtual void ProcessReceivedDocuments(const QString &aKey, const QString &aClientSurname) = 0;
};

// The management information over the applications the list shows
// (aMode 1) or the total overview of the applications (aMode 0).
class HKTPManagementInfoT
{
public:
    virtual ~HKTPManagementInfoT() = default;
    virtual void Build(BaseHKTPHoofdkantoorHandlerT &aHandler, const QStringList &aHypotheekIds, int aMode) = 0;
};

// The names of a "####"-separated document list, in list order. A name may
// hold commas; an empty list gives none.
QStringList SplitDocumentList(const QString &aList);
