#pragma once

// Editing a dossier from more than one workstation. The lock of a dossier is
// held by one opening, not by a user: beside the user's name (LockedBy) and
// the moment (LockedSince) the row keeps a random token of the opening that
// took it. Opening for editing takes the lock first and reads the tree under
// it; every save of that tree first tests, in its own transaction, that the
// row still holds the opening's token, and releasing clears the lock only
// where the token is still there. So a lock that turned stale and was taken
// over by another workstation can no longer be overwritten or cleared by the
// opening that lost it: its save is refused, and what it held is kept as a
// new calculation.

#include "core/base/Types.h"
#include "persistence/BDEObjectStorage.h"

#include <QString>

#include <memory>

class HypotheekDatabaseT;

// Who holds a lock and since when (empty when free).
struct DossierSlotT
{
    QString lockedBy;
    TDateTime lockedSince = 0.0;
    // lockedSince in the system's date-time text (dd-mm-yyyy hh:nn:ss).
    QString lockedSinceTekst() const;
};

// The hold of one opening on a dossier's lock.
struct BewerkingSlotT
{
    QString hypotheekId;
    qint32 objectId = 0; // the dossier row
    QString token;       // random, one per opening
    QString gebruiker;   // the text of LockedBy
    TDateTime sinds = 0.0;
    // The stale lock this opening took over; empty when the dossier was free.
    DossierSlotT overgenomen;

    bool isOvername() const { return !overgenomen.lockedBy.trimmed().isEmpty(); }
};

// A dossier opened for editing: its tree, read under the lock, and the lock.
// Empty when the dossier is unknown or held by another opening.
struct DossierBewerkingT
{
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    std::shared_ptr<BewerkingSlotT> slot;

    explicit operator bool() const { return storage != nullptr; }
};

// A save refused because the opening no longer holds the dossier's lock.
// What the adviser had was written as a new calculation (kopieId empty when
// there was nothing to keep, as for a refused removal).
class EBerekeningOvergenomenError : public ESaveRefusedError
{
public:
    EBerekeningOvergenomenError(const QString &aMelding, DossierSlotT aHouder, QString aKopieId)
        : ESaveRefusedError(aMelding), fHouder(std::move(aHouder)), fKopieId(std::move(aKopieId))
    {
    }
    // Who holds the lock now (empty when it was removed).
    const DossierSlotT &houder() const { return fHouder; }
    const QString &kopieId() const { return fKopieId; }

private:
    DossierSlotT fHouder;
    QString fKopieId;
};

// The save condition of a tree opened for editing (see the top of this file).
class BewerkingBewakingT : public BDESaveConditionT
{
public:
    BewerkingBewakingT(HypotheekDatabaseT &aDatabase, std::shared_ptr<BewerkingSlotT> aSlot);

    // The row still holds the opening's token. The test is a write to that
    // row, so until the save ends no other workstation can take the lock.
    void check(BDEObjectStoreT &aStore) override;
    // Writes the tree as a new calculation "Kopie <omschrijving>" that
    // this opening then holds, and raises EBerekeningOvergenomenError naming
    // the lock's holder.
    void refused(BDEObjectTreeStorageT &aStorage, const ESaveRefusedError &aRefusal) override;

    const std::shared_ptr<BewerkingSlotT> &slot() const { return fSlot; }

private:
    HypotheekDatabaseT &fDatabase;
    std::shared_ptr<BewerkingSlotT> fSlot;
    // While the copy is written its rows are new: nothing to test.
    bool fKopieOnderweg = false;
    // The tree carries the marks of its copy, whose writing failed.
    bool fGemarkeerd = false;
};

// The texts of a refused save.
namespace DossierBewerkingTeksten {
// %1 the holder, %2 since when.
inline const QString kOvergenomen = QStringLiteral("De berekening is intussen overgenomen door \"%1\", vanaf %2.");
inline const QString kSlotVerwijderd = QStringLiteral("Het slot van de berekening is intussen verwijderd.");
// %1 the copy's description, %2 kInHetzelfdeDossier or nothing.
inline const QString kAlsKopieBewaard =
    QStringLiteral("\rUw wijzigingen zijn daarom niet in de berekening opgeslagen, maar bewaard als nieuwe "
                   "berekening \"%1\"%2; u werkt verder in die kopie.");
inline const QString kInHetzelfdeDossier = QStringLiteral(" in hetzelfde dossier");
inline const QString kNietVerwijderd = QStringLiteral("\rDe berekening is daarom niet verwijderd.");
inline const QString kKopie = QStringLiteral("Kopie ");
} // namespace DossierBewerkingTeksten
