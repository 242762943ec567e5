#pragma once

// Loading the calculation engine of a housing-cost insurer: a library in a
// sub-folder of the installation's folder (the program's, which is the
// executable's), never a folder a setting or the current folder gives.
// Nothing is shown: a failure is logged, and the handler answers the shared
// text with zero amounts.

#include "products/bridge/RekenBibliotheek.h"

#include <QString>

#include <initializer_list>

// "Rekenkern niet gevonden of onbruikbaar."
QString AOVRekenkernOnbruikbaarTekst();

// Loads "<sub-folder>/<file>" of the installation's folder with all the
// entries. False (logged under aLogBron) when the file is missing or lacks
// an entry; aGezocht receives the path the file was looked for at.
bool LaadAOVRekenkern(RekenBibliotheekT &aBibliotheek, const QString &aSubmap, const QString &aBestand,
                      std::initializer_list<const char *> anIngangen, const QString &aLogBron,
                      QString *aGezocht = nullptr);
