#include "hdn/exchange/incoming/HDNDossierSlot.h"

#include "model/databases/HypotheekDatabase.h"

SlotUitkomstT BewerkOnderSlot(HypotheekDatabaseT &aDatabase, const QString &aHypotheekId,
                              const QString &aGebruiker,
                              const std::function<bool(NewDossierDataT &)> &aWijziging,
                              const std::function<void(BDEObjectTreeStorageT &)> &aVoorOpslaan)
{
    const SlotPogingT poging = aDatabase.neemSlot(aHypotheekId, aGebruiker);
    if (!poging.bestaat)
        return SlotUitkomstT::Onbekend;
    if (!poging.slot)
        return SlotUitkomstT::InGebruik;
    struct VrijgaveT
    {
        HypotheekDatabaseT &database;
        const BewerkingSlotT &slot;
        ~VrijgaveT() { database.unlock(slot); }
    } vrijgave{aDatabase, *poging.slot};

    const auto storage = aDatabase.leesOnderSlot(poging.slot);
    auto *dossier = storage ? dynamic_cast<NewDossierDataT *>(storage->getObject()) : nullptr;
    if (!dossier)
        return SlotUitkomstT::Onbekend;
    if (!aWijziging(*dossier))
        return SlotUitkomstT::Ongewijzigd;
    if (aVoorOpslaan)
        aVoorOpslaan(*storage);
    storage->save();
    return SlotUitkomstT::Bewerkt;
}
