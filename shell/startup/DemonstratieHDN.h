#pragma once

// The office's HDN folder at start-up. The office made at the installation's
// first start (the demonstration office) is pointed at the demonstration
// installation in the user's data folder, made or completed here, so its
// messages are validated and placed on this machine. "Never set" is known
// by that making alone: the folder is set in the same run that made the
// record, and from then on the record speaks for itself. An office that
// points at the demonstration installation keeps it, and the installation
// is completed at every start; an office with a folder of its own, and an
// office whose folder is empty (its adviser cleared it, or it predates the
// demonstration installation), are left as they are. The folder that holds
// the in folder ("HDNIndirMap") points at the installation too when the
// office uses it and names none.

#include <QString>

class KantoorDataT;

// What the start did with one office record.
struct DemonstratieHDNUitkomstT
{
    // The office's HDN folder after the check.
    QString map;
    // The record changed and is to be saved.
    bool gewijzigd = false;
};

// The check on aKantoor; aNieuw when the record was made by this start.
// The installation goes in aDemonstratieMap, its schemas made from the
// definitions in aDefinitieMap.
DemonstratieHDNUitkomstT RichtDemonstratieHDNIn(KantoorDataT &aKantoor, bool aNieuw,
                                               const QString &aDemonstratieMap,
                                               const QString &aDefinitieMap);

// The check on the program's current office record, saved when it changed.
// Returns the office's HDN folder after the check (empty without an office).
QString ZorgVoorDemonstratieHDN();
