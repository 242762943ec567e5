#pragma once

// The per-user settings files of the quick tests: "Service_" (maximum
// mortgage) and "ServiceBox3_" (consumptive mortgage) + user name + ".ini"
// in the ini folder, one section "Maximaal". Amounts are whole euros cut
// towards zero, -1 for an empty edit; rates are rate × 1000, -1 when empty;
// booleans 1 or 0. Reading takes a missing or unreadable key as its default.

#include "tools/quicktests/ConsumptieveRuimte.h"
#include "tools/quicktests/SneltoetsInvoer.h"

#include <QString>

class IniBestandT;

inline const QString kSneltoetsSectie = QStringLiteral("Maximaal");
inline const QString kSneltoetsVoorvoegsel = QStringLiteral("Service_");
inline const QString kConsumptiefVoorvoegsel = QStringLiteral("ServiceBox3_");

// The file of a user in the folder. A user name that is not a plain file
// name has every character other than a letter or digit replaced by "_", so
// the file stays in the folder.
QString SneltoetsBestandsnaam(const QString &aMap, const QString &aVoorvoegsel, const QString &aGebruiker);
// The same in the program's ini folder for the logged-in user.
QString SneltoetsBestandVanGebruiker(const QString &aVoorvoegsel);

// The maximum-mortgage quick test's inputs (the NHG dialog keeps none).
void SchrijfSneltoets(const SneltoetsWaardenT &aWaarden, IniBestandT &anIni);
SneltoetsWaardenT LeesSneltoets(const IniBestandT &anIni);

void SchrijfConsumptief(const ConsumptieveWaardenT &aWaarden, IniBestandT &anIni);
ConsumptieveWaardenT LeesConsumptief(const IniBestandT &anIni);

// A rate as the edit shows it again ("4,25"); empty for nothing.
QString SneltoetsRenteTekst(std::optional<double> aRente);

// Reads a file into values (a missing or unreadable file gives the
// defaults) and writes them, clearing a read-only mark first; false when
// the file could not be written.
SneltoetsWaardenT LaadSneltoetsBestand(const QString &aBestand);
bool BewaarSneltoetsBestand(const SneltoetsWaardenT &aWaarden, const QString &aBestand);
ConsumptieveWaardenT LaadConsumptiefBestand(const QString &aBestand);
bool BewaarConsumptiefBestand(const ConsumptieveWaardenT &aWaarden, const QString &aBestand);
