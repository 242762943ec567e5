#pragma once

// A dossier changed by the HDN exchange without anyone at the screen: opened
// under its lock, never when another opening holds it (nothing is asked or
// shown), saved when changed, and the lock released however it ends.

#include <QString>

#include <functional>

class BDEObjectTreeStorageT;
class HypotheekDatabaseT;
class NewDossierDataT;

enum class SlotUitkomstT
{
    Bewerkt,     // changed and saved
    Ongewijzigd, // the change had nothing to do
    Onbekend,    // no dossier of that number
    InGebruik,   // held by another opening
};

// aWijziging changes the dossier and says whether it did; aVoorOpslaan, when
// given, sees the changed storage right before it is saved. A failing
// statement or save is raised (after the lock is released).
SlotUitkomstT BewerkOnderSlot(HypotheekDatabaseT &aDatabase, const QString &aHypotheekId,
                              const QString &aGebruiker,
                              const std::function<bool(NewDossierDataT &)> &aWijziging,
                              const std::function<void(BDEObjectTreeStorageT &)> &aVoorOpslaan = {});
