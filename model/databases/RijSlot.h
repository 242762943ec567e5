#pragma once

// The lock of one row opened for editing, for every table whose rows are
// edited so (the dossier's Hypotheek, the non-life calculation's Schade):
// LockedBy, LockedSince and the token of the opening that holds it. The rules
// are those of DossierBewerking.h: taking the lock is one conditional write,
// a fresh lock of another opening refuses it, a lock older than a day may be
// taken over; every save first tests the token; releasing clears only a
// lock that still carries the opening's token.

#include "model/databases/DossierBewerking.h"
#include "model/databases/HypotheekDatabase.h"

#include <QString>

#include <functional>

class DatabaseSessionT;
class TControllerDB;

class RijSlotT
{
public:
    // A lock older than this (in days) is stale.
    static constexpr double kGeldigheid = 1.0;
    // The column of the opening's token, beside LockedBy and LockedSince.
    static inline const QString kTokenKolom = QStringLiteral("LockToken");

    // aGeschreven runs after every direct write (a cache to forget).
    RijSlotT(TControllerDB &aDirect, QString aTabel, std::function<void()> aGeschreven = {});

    // One attempt to take the lock of the row of that HypotheekId.
    SlotPogingT neem(const QString &aHypotheekId, const QString &aGebruiker);
    // Who holds the lock of the row now, as stored.
    DossierSlotT huidig(qint32 anObjectId);
    // Clears the lock where the token is still aSlot's; raises on failure.
    void geefVrij(const BewerkingSlotT &aSlot);
    bool houdt(const BewerkingSlotT &aSlot);

    // The save test: a write to the row that holds it until the save ends;
    // raises ESaveRefusedError when the row no longer has aSlot's token.
    static void bewaak(DatabaseSessionT &aSession, const QString &aTabel, const BewerkingSlotT &aSlot);
    // What the held row is, for the refusal's words: a dossier's mortgage
    // calculation, closed in its dossier window, or a non-life calculation,
    // closed in the non-life window.
    enum class SoortT { Hypotheek, Schade };
    // The refusal of an opening of a row another opening holds. When that
    // opening is aGebruiker's own (the same user name), it names him and the
    // window to close instead of inviting him to break his own lock; every
    // road that opens a locked row words it through here.
    static QString melding(const DossierSlotT &aHouder, const QString &aGebruiker, SoortT aSoort = SoortT::Hypotheek);

private:
    TControllerDB &fDirect;
    QString fTabel;
    std::function<void()> fGeschreven;
};

// The save condition of a non-life calculation opened for editing: a save
// after the lock was taken over is refused (nothing is written) and says
// who holds it now.
class SchadeBewakingT : public BDESaveConditionT
{
public:
    SchadeBewakingT(std::function<DossierSlotT(qint32)> aHuidig, std::shared_ptr<BewerkingSlotT> aSlot);
    void check(BDEObjectStoreT &aStore) override;
    void refused(BDEObjectTreeStorageT &aStorage, const ESaveRefusedError &aRefusal) override;

private:
    std::function<DossierSlotT(qint32)> fHuidig;
    std::shared_ptr<BewerkingSlotT> fSlot;
};

namespace RijSlotTeksten {
inline const QString kSchadeNietOpgeslagen = QStringLiteral("\rUw wijzigingen zijn daarom niet opgeslagen.");
} // namespace RijSlotTeksten
