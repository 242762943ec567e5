#pragma once

// The history of the exchange between a head office (HK) and its
// intermediaries (TP). Every status change of an application is written as
// one history item on the side that made it, with the moment, the statuses
// and acceptants of that moment and, when asked, a snapshot of the
// calculation. The browse list shows the last message of each side from the
// dossier's own fields, which are kept here as well.

#include "core/base/Types.h"
#include "model/databases/DossierBewerking.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BaseHistoryDataT;
class BDEObjectTreeStorageT;
class HKTPDataT;

// The dossier lock an exchange operation takes: one conditional write with
// a token of its own, so a dossier anybody holds is refused and releasing
// clears only the exchange's own lock.
struct HKTPSlotDienstT
{
    // The hold for aHouder; none when the dossier is held or unknown.
    std::function<std::shared_ptr<BewerkingSlotT>(const QString &aHypotheekId, const QString &aHouder)> neem;
    std::function<bool(const BewerkingSlotT &aSlot)> geefVrij;
};

// What an entry does with the "last message" the browse list shows.
enum HKTPMeldingT : int
{
    // No message: on the intermediary side the head office's last message is
    // cleared.
    hmGeenMelding = 0,
    // The info text is the side's last message.
    hmMelding = 1,
    // The last-message fields stay as they are.
    hmOngemoeid = 2,
};

// The common part of the head-office and intermediary handlers.
class HKTPHandlerT
{
public:
    // The prompt of the accompanying-information dialog: left as it is, it
    // means "no message".
    static inline const QString kBegeleidendeInformatie =
        QStringLiteral("<Type hier de begeleidende informatie>");

    // Who holds a dossier while an exchange operation changes it.
    static inline const QString kHKTPSysteem = QStringLiteral("HKTP systeem");
    static inline const QString kReedsGeopend =
        QStringLiteral("Hypotheekaanvraag reeds geopend, kan geen wijzigingen doorvoeren");
    // The largest document the exchange carries (4 MiB).
    static constexpr qint64 kMaxDocumentGrootte = 4194304;

    // Writes the store; raises on failure.
    using OpslaanT = std::function<void()>;
    // Asks the adviser the accompanying information of an action (the kind
    // of communication) for a client, starting from aPrompt; none when he
    // cancelled.
    using InformatieVraagT = std::function<std::optional<QString>(const QString &anAction, const QString &aPrompt,
                                                                  const QString &aClient)>;

    explicit HKTPHandlerT(InformatieVraagT aVraag = {}, HKTPSlotDienstT aSloten = {})
        : fVraag(std::move(aVraag)), fSloten(std::move(aSloten))
    {
    }
    virtual ~HKTPHandlerT() = default;

    // The accompanying information of anAction, asked with the prompt
    // kBegeleidendeInformatie; none when cancelled or when this handler has
    // nobody to ask.
    std::optional<QString> AskHistory(const QString &anAction, const QString &aClient = QString()) const;
    // The same for a dossier's client; a cancel raises "Aktie "<action>"
    // afgebroken". Without anybody to ask: the prompt (no message).
    QString AskInfo(const HKTPDataT &aDossier, const QString &anAction) const;
    // The client's full name the dialog shows: the mortgage dossier's client
    // from its current situation, a non-life dossier's list name; "?" else.
    static QString ClientNaam(const HKTPDataT &aDossier);

    // The folder, created with its parents when missing; raises "Kan de
    // directory <folder> niet aanmaken".
    static QString MaakDirectory(const QString &aFolder);
    // The exchange folder of a dossier under aBasis, made when missing. The
    // id names a folder: anything but a plain name is refused.
    static QString UitwisselMapVan(const QString &aBasis, const QString &aHypotheekId);
    // A file over kMaxDocumentGrootte raises the size message; a missing one
    // passes.
    static void CheckDocumentSize(const QString &aBestand);

    // Takes the dossier's lock for kHKTPSysteem (raises kReedsGeopend when
    // anybody holds it, leaving that lock alone) and marks the tree so its
    // saves keep it. Unlock clears the mark, saves and releases the own
    // lock; Release only releases (the way out after a failure: nothing of
    // the half-done change is written).
    std::shared_ptr<BewerkingSlotT> Lock(BDEObjectTreeStorageT &aStorage) const;
    void Unlock(BDEObjectTreeStorageT &aStorage, const std::shared_ptr<BewerkingSlotT> &aSlot) const;
    void Release(const std::shared_ptr<BewerkingSlotT> &aSlot) const;

    // Under the lock: empties the statuses, acceptants and status dates of
    // both sides and both histories, then saves; the head office, the
    // intermediary's number and the registration numbers stay. Nothing
    // without a storage.
    void ResetHKTPData(BDEObjectTreeStorageT *aStorage) const;

    // Clears aBestand, then lets the handler send a document of the storage
    // and gives its file name; nothing without a storage.
    template <class HandlerT>
    static void SendDocumentFor(HandlerT &aHandler, BDEObjectTreeStorageT *aStorage, QString &aBestand)
    {
        aBestand.clear();
        if (aStorage)
            aHandler.SendDocument(*aStorage, aBestand);
    }

    // A new item at the end of the side's history list (HistoryHK or
    // HistoryTP). Raises when the calculation keeps no history.
    static BaseHistoryDataT &NewHistoryItem(HKTPDataT &aDossier, bool aHoofdkantoor);

    // Adds one history item: aInfo at aDatum with the side's statuses and
    // acceptants; aMelding decides the browse list's last message. With
    // aSnapshot a mortgage calculation's current situation and first
    // calculation are copied into the item (a non-life item gets none).
    // Saving is the caller's: the store is written through aOpslaan when one
    // is given (after the item is complete), else the caller saves.
    void AddHistory(HKTPDataT &aDossier, const QString &aInfo, int aMelding, TDateTime aDatum,
                    bool aHoofdkantoor, bool aSnapshot, const OpslaanT &aOpslaan = {}) const;

private:
    InformatieVraagT fVraag;
    HKTPSlotDienstT fSloten;
};

// Holds an exchange operation's lock: released on every way out, written
// back (Unlock) only when the operation says it is done.
class HKTPVergrendelingT
{
public:
    HKTPVergrendelingT(const HKTPHandlerT &aHandler, BDEObjectTreeStorageT &aStorage);
    ~HKTPVergrendelingT();
    HKTPVergrendelingT(const HKTPVergrendelingT &) = delete;
    HKTPVergrendelingT &operator=(const HKTPVergrendelingT &) = delete;
    // Unlock: the tree is saved without the lock, then the lock released.
    void klaar();

private:
    const HKTPHandlerT &fHandler;
    BDEObjectTreeStorageT &fStorage;
    std::shared_ptr<BewerkingSlotT> fSlot;
};
