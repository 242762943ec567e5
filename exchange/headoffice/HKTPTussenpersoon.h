#pragma once

// The intermediary's side of the exchange with its head office: the client
// of the head office's service, sending and withdrawing an application,
// sending a document, forwarding an HDN message and marking the application
// settled. One handler per kind of dossier: mortgage dossiers
// (HypotheekHKTPTussenpersoonHandlerT) and non-life calculations
// (SchadeHKTPTussenpersoonHandlerT). Every state-changing operation runs
// under the dossier lock (HKTPHandlerT::Lock) and leaves nothing changed
// when it fails.

#include "exchange/headoffice/HKTPHandlers.h"
#include "exchange/headoffice/HKTPHistorie.h"
#include "exchange/headoffice/IHKWebservice.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class BaseTPPollHandlerT;
class KantoorDataT;
class NewDossierDataT;
class QEventLoop;
class QObject;
class TPPollKlokT;

namespace HKTPTussenpersoonTeksten {
inline const QString kNietGezet = QStringLiteral("Instellingen voor HKTP communicatie niet gezet");
inline const QString kGeenKontakt =
    QStringLiteral("Kan geen kontakt krijgen met de server op het hoofdkantoor voor de HKTP communicatie");
inline const QString kAanvraagNaarHK = QStringLiteral("Aanvraag naar hoofdkantoor");
inline const QString kAfmeldenHK = QStringLiteral("Afmelden aanvraag op hoofdkantoor");
inline const QString kPrefixAanvraag = QStringLiteral("De aanvraag kan alleen maar (opnieuw) worden gedaan indien de status ");
inline const QString kPrefixAfmelden = QStringLiteral("De aanvraag kan alleen maar worden afgemeld indien de status ");
inline const QString kPrefixAfgehandeld =
    QStringLiteral("De aanvraag kan alleen maar op afgehandeld worden gezet indien de status ");
inline const QString kDirectNaarMaatschappij = QStringLiteral("Deze aanvraag moet direct naar de maatschappij worden gestuurd.");
inline const QString kSchadeMeegezonden = QStringLiteral("De aanvraag voor de schade koopsom wordt meegezonden.");
inline const QString kGeenHoofdkantoor = QStringLiteral("Nog geen hoofdkantoor geselecteerd voor deze aanvraag.");
inline const QString kDocumentOntvangen = QStringLiteral("Het document is ontvangen op het hoofdkantoor.");
inline const QString kDocumentVerstuurt = QStringLiteral("Document verstuurt");
inline const QString kKiesBestand = QStringLiteral("Geef de locatie van het bestand aan");
inline const QString kBestandsFilter = QStringLiteral("Bestanden (*.pdf en *.doc) (*.pdf *.doc);;Alle bestanden (*)");
inline const QString kContactMislukt = QStringLiteral("Contact maken met het hoofdkantoor is mislukt.");
inline const QString kAanmakenMislukt = QStringLiteral("Het aanmaken van de te versturen file is mislukt.");
inline const QString kGeenContact = QStringLiteral("Er is geen contact het hoofdkantoor mogelijk.");
inline const QString kGeenWachtwoord = QStringLiteral(
    "Er is geen wachtwoord voor de uitwisselbestanden ingesteld (geheime opslag, \"Uitwisseling/Wachtwoord\"); er is niets verstuurd.");
inline const QString kVraagAfgehandeld = QStringLiteral("Wilt u de aanvraag de TP Status \"afgehandeld\" geven?");
QString Doorgestuurd();
QString NietGevalideerd();
QString Verouderd();
} // namespace HKTPTussenpersoonTeksten

// The lender of an application's arrangement, as the sending checks it.
struct HKTPArrangementT
{
    int geldverstrekker = 0;
    // The lender record was found.
    bool heeftGeldverstrekker = false;
    bool verouderd = false;
};

// What a handler uses outside itself. Every function may be left out where
// a test does not reach it; the program fills all.
class HKTPTussenpersoonHandlerT;

struct HKTPTussenpersoonDienstenT
{
    // The office record of the handler's office (registration numbers,
    // intermediary numbers per lender); none when there is none.
    std::function<KantoorDataT *()> kantoor;
    // The service's client of an address (empty: the office record's);
    // none when there is no usable address.
    std::function<std::unique_ptr<IHKWebservice>(const QString &anAdres, bool aSchade)> maakClient;
    HKTPSlotDienstT sloten;
    HKTPHandlerT::InformatieVraagT vraagInfo;
    // A message to the adviser; a yes/no question (true on yes).
    std::function<void(const QString &aTekst)> meld;
    std::function<bool(const QString &aVraag)> vraagJaNee;
    // The document to send (caption, filter); empty when cancelled.
    std::function<QString(const QString &aCaption, const QString &aFilter)> kiesDocument;
    std::function<QString()> gebruiker;
    // The folder under which each dossier's exchange folder is made.
    std::function<QString()> uitwisselMap;
    std::function<int()> databaseVersie;
    std::function<std::optional<HKTPArrangementT>(const QString &anArrangementId)> arrangement;
    // The channel choice of a lender: false when it goes only directly.
    std::function<bool(int aGeldverstrekker)> viaHoofdkantoor;
    // The data-warehouse record of a sent mortgage application.
    std::function<void(NewDossierDataT &aDossier)> dwh;
    // The non-life calculation linked to a mortgage dossier (none when
    // there is none), and its sending through the non-life handler.
    std::function<std::unique_ptr<BDEObjectTreeStorageT>(const QString &aHypotheekId)> gekoppeldeSchade;
    std::function<void(BDEObjectTreeStorageT &aSchade, const QString &aHKId)> zendSchade;
    // The configured pass phrase of the exchange files; without one nothing
    // is encrypted or sent.
    std::function<QString()> wachtwoord;
    // The installation code sent with a forwarded HDN message.
    QString licentie;

    // The head-office status a dossier row holds (HKStatusTP), read without
    // opening the dossier; -1 when unknown.
    std::function<int(const QString &aHypotheekId)> opgeslagenStatus;
    // The dossier of an id, as the list reads it (no lock); none when unknown.
    std::function<std::unique_ptr<BDEObjectTreeStorageT>(const QString &aHypotheekId)> open;
    // One step of the check of the watched applications (step, count).
    std::function<void(int aStap, int aAantal)> voortgang;
    // A message in the box "Mededeling"; the desktop's opening of a file.
    std::function<void(const QString &aTekst)> mededeling;
    std::function<void(const QString &aPad)> openBestand;
    // The seconds between two periodic passes, read anew every second on
    // the poll thread (it may not touch the GUI thread's settings object).
    std::function<int()> pollInterval;

    // ---- the poll thread ----
    // The services of the poll thread, asked on the GUI thread when the
    // thread starts: a database connection of the thread's own (opened on
    // its first use there) with the locks and open bound to it, the
    // values of the settings taken now. None: no periodic check.
    std::function<HKTPTussenpersoonDienstenT()> draadDiensten;
    // Called on the GUI thread after the poll thread changed a dossier:
    // what the GUI thread's connection kept of it is stale.
    std::function<void()> naDraadWijziging;
    // The thread's clock (none: the real one).
    std::shared_ptr<TPPollKlokT> klok;
    // The thread log's path (none: "threadlogging.txt" in the user's log
    // folder).
    std::function<QString()> draadLog;
    // The flow view of one application (the offer process); none: the
    // process is not installed on this workstation.
    std::function<void(HKTPTussenpersoonHandlerT &aHandler, BDEObjectTreeStorageT &aStorage)> toonFlow;
};

class HKTPTussenpersoonHandlerT : public BaseHKTPTussenpersoonHandlerT, public HKTPHandlerT
{
public:
    HKTPTussenpersoonHandlerT(QString anOfficeId, int aPoort, QString aTpId, HKTPTussenpersoonDienstenT aDiensten);
    ~HKTPTussenpersoonHandlerT() override;

    int GetPoort() const { return fPoort; }
    virtual bool IsSchade() const = 0;
    const QString &TpId() const { return fTpId; }
    const QString &Adres() const { return fAdres; }
    bool HeeftClient() const { return fClient != nullptr; }

    // A new client for a changed address or identification; the same ones
    // keep the client.
    void SetHoofdkantoor(const QString &anAdres, const QString &aTpId) override;
    // initEx with the database version; one retry after a transport failure.
    void CheckCommunicatie();

    // Sends the application (see the class comment); aHKId only goes on to
    // the non-life application sent along (empty: the dossier's own).
    void Aanvragen(BDEObjectTreeStorageT &aStorage, const QString &aHKId, bool aDWH, bool aZonderInfo);
    void Afmelden(BDEObjectTreeStorageT &aStorage);
    void SendDocument(BDEObjectTreeStorageT &aStorage, QString &aBestand) override;
    // Forwards an HDN message file; the error text, empty on success.
    QString ForwardAX(const QString &aHypotheekId, const QString &aBestand);
    void SetAfgehandeld(BDEObjectTreeStorageT &aStorage) override;

    // Raises TPExceptionT with the refusal when aHuidig is not allowed.
    static void CheckStatusAllowed(int aHuidig, const QList<int> &aToegestaan, const QString &aPrefix);

    // The exchange folder of a dossier (made when missing).
    QString UitwisselMap(const QString &aHypotheekId) const;

    // ---- what the head office did ----

    // The service's status of a dossier (THKStatus as HKStatus).
    int GetHKStatus(BDEObjectTreeStorageT &aStorage);
    int GetHKStatusById(const QString &aHypotheekId);
    // Every watched application once: a status other than the stored one
    // (and not hksNone) fetches what belongs to it.
    void CheckStatus() override;
    // What a new status fetches: nothing for hksNone, hksInitieel and
    // hksVerwerkt. The interactive flag: a user's command.
    void Verwerk(BDEObjectTreeStorageT &aStorage, int aHKStatus, bool anInteractief);
    void InBehandeling(BDEObjectTreeStorageT &aStorage, bool anInteractief);
    void GetAfwijzing(BDEObjectTreeStorageT &aStorage, bool anInteractief);
    // The offer lands in the exchange folder under the name the service gives.
    void GetOfferte(BDEObjectTreeStorageT &aStorage, bool anInteractief);
    // The head office's version of the application replaces the dossier's
    // data; the exchange fields stay the intermediary's.
    void GetAanvraag(BDEObjectTreeStorageT &aStorage, bool anInteractief);
    QString GetBehandelaar(BDEObjectTreeStorageT &aStorage, bool anInteractief);
    // The names of the documents waiting at the head office ("####" between
    // them); empty for an empty id, without asking.
    QString ListDocuments(const QString &aHypotheekId) override;
    // A document lands in the exchange folder as "Van Hoofdkantoor <name>".
    void GetDocument(const QString &aHypotheekId, const QString &aName) override;
    // The received offer ("Offerte_voor_tp.*") in the exchange folder;
    // raises "Offerte is niet aangetroffen." without one.
    QString FindOfferte(BDEObjectTreeStorageT &aStorage);
    // Opens the received offer under the busy cursor; a failure is told
    // through the message box "Mededeling".
    void ShowOfferte(BDEObjectTreeStorageT &aStorage);
    // Opens a received file through the desktop when it is a document (pdf,
    // doc, docx, odt); any other file stays in its folder and raises
    // TPExceptionT saying where it is.
    void OpenOntvangen(const QString &aPad);

    // ---- the poll thread (TPPollHandler.h) ----
    // Creates the thread on the first call (its log says "Start Thread"),
    // else only replaces the after-pass event; then resumes it.
    void StartPolling(StatusCallbackT aStatus, RefreshCallbackT aRefresh) override;
    // False without a running thread. Otherwise asks the pause; with
    // aWacht waits in an event loop (GUI events go on) at most the clock's
    // limit and raises "Communicatie met hoofdkantoor mislukt, probeer
    // nogmaals." when the thread did not pause (the request stays).
    bool PausePolling(bool aWacht);
    bool PausePollingIfRunning(bool aWacht) override { return PausePolling(aWacht); }
    void ResumePolling() override;
    // Ends the thread (see the base); "End Thread" in its log.
    void StopPolling() override;
    // A thread exists and is not paused or asked to pause.
    bool IsPolling() const;
    bool IsIdle() const;
    // The thread has paused itself (it waits for ResumePolling).
    bool IsPaused() const;
    // The thread's path of its log; empty without a thread.
    QString DraadLogPad() const;
    // One dossier instead of the watch list (empty: the list again).
    void WatchSingle(const QString &aHypotheekId);
    QString WatchedSingle() const;
    // The flow view: while open the thread waits 6 s and refreshes it
    // after each change instead of firing the after-pass event.
    void SetFlowView(bool anOpen, RefreshCallbackT aRefresh = {});
    bool FlowViewOpen() const { return fFlowOpen.load(); }
    // Redraws an open flow view through a queued call.
    void RefreshFlow();
    void RunOfferteTraject(BDEObjectTreeStorageT &aStorage) override;
    void ShowMededelingen(bool anAtStartup) override;

    // ---- the watch list (shared with the poll thread under a lock) ----
    void ClearWatchList();
    void AddToWatchList(const QString &anIdentifier);
    // Sent, neither answered by the head office nor closed there.
    static bool NeedsPolling(int aHKStatusTP, int aTPStatusTP);
    void BeginWatchList() override { ClearWatchList(); }
    bool NeedsWatching(int aHKStatusTP, int aTPStatusTP) override { return NeedsPolling(aHKStatusTP, aTPStatusTP); }
    void WatchRow(const QString &anIdentifier) override { AddToWatchList(anIdentifier); }
    QStringList WatchList() const;

    // A handler of the same kind for the poll thread, on that thread's
    // services, with this one's head office and identification.
    std::unique_ptr<HKTPTussenpersoonHandlerT> MaakDraadHandler(HKTPTussenpersoonDienstenT aDiensten) const;

protected:
    IHKWebservice &client();
    const HKTPTussenpersoonDienstenT &diensten() const { return fDiensten; }
    QString gebruiker() const;
    void meld(const QString &aTekst) const;

private:
    // The mortgage checks before the lock (Aanvragen steps 2a-2c).
    void controleerHypotheek(const NewDossierDataT &aDossier) const;
    // The dossier's application file, sealed in memory.
    QByteArray versleutelDossier(const HKTPDataT &aDossier) const;
    // Saves an encrypted file of the head office under aNaam + "_encypted"
    // in aMap and decrypts it into aNaam; the plain file's path. One that
    // does not decrypt is refused (weigerBestand) under aBronNaam (empty:
    // aNaam), the name the adviser knows it by.
    QString ontsleutelNaar(const QByteArray &aVersleuteld, const QString &aMap, const QString &aNaam,
                           const QString &aHypotheekId, const QString &aBronNaam = QString()) const;
    // Keeps a received file aside in "Fout" under the dossier's exchange
    // folder; its path.
    QString zetApart(const QByteArray &aInhoud, const QString &aHypotheekId, const QString &aNaam) const;
    // Keeps the file aside, logs and raises the adviser's text.
    [[noreturn]] void weigerBestand(const QByteArray &aInhoud, const QString &aHypotheekId, const QString &aNaam,
                                    const QString &aReden) const;
    // Pauses the poll thread for a command of the GUI thread (aWacht: until
    // it has paused) and resumes it on every way out.
    class PollPauzeT
    {
    public:
        PollPauzeT(HKTPTussenpersoonHandlerT &aHandler, bool anActief, bool aWacht)
            : fHandler(aHandler), fGepauzeerd(anActief && aHandler.PausePolling(aWacht))
        {
        }
        ~PollPauzeT()
        {
            if (fGepauzeerd)
                fHandler.ResumePolling();
        }
        PollPauzeT(const PollPauzeT &) = delete;
        PollPauzeT &operator=(const PollPauzeT &) = delete;

    private:
        HKTPTussenpersoonHandlerT &fHandler;
        bool fGepauzeerd;
    };
    void zendSchadeMee(NewDossierDataT &aDossier, const QString &aHKId);

    QString fOfficeId;
    int fPoort;
    QString fTpId;
    QString fAdres;
    HKTPTussenpersoonDienstenT fDiensten;
    std::unique_ptr<IHKWebservice> fClient;
    virtual std::unique_ptr<HKTPTussenpersoonHandlerT> maakZelfde(HKTPTussenpersoonDienstenT aDiensten) const = 0;

    mutable QMutex fWatchSlot;
    QStringList fWatchList;
    QString fEnkel;
    StatusCallbackT fStatus;
    RefreshCallbackT fRefresh;
    RefreshCallbackT fFlowRefresh;
    std::atomic_bool fFlowOpen{false};
    // The thread reports its pause here (on the GUI thread).
    void draadGepauzeerd();
    // Ends the thread; with aLus the GUI waits in an event loop.
    void beeindigDraad(bool aLus);
    QEventLoop *fPauzeLus = nullptr;
    // Lives on the GUI thread: the thread's queued calls land on it.
    std::unique_ptr<QObject> fBode;
    std::unique_ptr<BaseTPPollHandlerT> fDraad;
    friend class BaseTPPollHandlerT;
};

class HypotheekHKTPTussenpersoonHandlerT : public HKTPTussenpersoonHandlerT
{
public:
    HypotheekHKTPTussenpersoonHandlerT(QString anOfficeId, QString aTpId, HKTPTussenpersoonDienstenT aDiensten)
        : HKTPTussenpersoonHandlerT(std::move(anOfficeId), kHKPoortHypotheek, std::move(aTpId), std::move(aDiensten))
    {
    }
    bool IsSchade() const override { return false; }

private:
    std::unique_ptr<HKTPTussenpersoonHandlerT> maakZelfde(HKTPTussenpersoonDienstenT aDiensten) const override
    {
        return std::make_unique<HypotheekHKTPTussenpersoonHandlerT>(QString(), TpId(), std::move(aDiensten));
    }
};

class SchadeHKTPTussenpersoonHandlerT : public HKTPTussenpersoonHandlerT
{
public:
    SchadeHKTPTussenpersoonHandlerT(QString anOfficeId, QString aTpId, HKTPTussenpersoonDienstenT aDiensten)
        : HKTPTussenpersoonHandlerT(std::move(anOfficeId), kHKPoortSchade, std::move(aTpId), std::move(aDiensten))
    {
    }
    bool IsSchade() const override { return true; }

private:
    std::unique_ptr<HKTPTussenpersoonHandlerT> maakZelfde(HKTPTussenpersoonDienstenT aDiensten) const override
    {
        return std::make_unique<SchadeHKTPTussenpersoonHandlerT>(QString(), TpId(), std::move(aDiensten));
    }
};
