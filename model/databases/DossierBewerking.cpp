#include "model/databases/DossierBewerking.h"

#include "core/base/Dates.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/RijSlot.h"
#include "persistence/BDEObjectStore.h"

using namespace DossierBewerkingTeksten;

QString DossierSlotT::lockedSinceTekst() const
{
    return DateTimeToText(lockedSince);
}

BewerkingBewakingT::BewerkingBewakingT(HypotheekDatabaseT &aDatabase, std::shared_ptr<BewerkingSlotT> aSlot)
    : fDatabase(aDatabase), fSlot(std::move(aSlot))
{
}

void BewerkingBewakingT::check(BDEObjectStoreT &aStore)
{
    if (fKopieOnderweg)
        return;
    RijSlotT::bewaak(aStore.session(), QStringLiteral("Hypotheek"), *fSlot);
}

void BewerkingBewakingT::refused(BDEObjectTreeStorageT &aStorage, const ESaveRefusedError &)
{
    const DossierSlotT houder = fDatabase.huidigSlot(fSlot->objectId);
    const QString reden = houder.lockedBy.trimmed().isEmpty()
        ? kSlotVerwijderd
        : kOvergenomen.arg(houder.lockedBy, houder.lockedSinceTekst());
    if (!aStorage.getObject())
        throw EBerekeningOvergenomenError(reden + kNietVerwijderd, houder, QString());

    // Marked once: a copy whose writing failed is written again as it is.
    fKopieOnderweg = true;
    KopieT kopie;
    try {
        kopie = fDatabase.bewaarAlsKopie(aStorage, *fSlot, fGemarkeerd);
    } catch (...) {
        fKopieOnderweg = false;
        fGemarkeerd = true;
        throw;
    }
    fKopieOnderweg = false;
    fGemarkeerd = false;
    throw EBerekeningOvergenomenError(
        reden + kAlsKopieBewaard.arg(kopie.omschrijving, kopie.inPersoonsdossier ? kInHetzelfdeDossier : QString()),
        houder, kopie.hypotheekId);
}
