#pragma once

// The nationality flags of the person page: "<nationality>.png" in the folder
// "Vlaggen" beside the general layout folder. The program ships a few flags
// of its own drawing; a shipped flag is written into that folder the first
// time it is asked for, so an office may replace or add pictures there.

#include <QString>

// The picture file of the nationality (its text as the enumeration shows
// it); empty when there is none. aLayoutAlgemeen is the general layout
// folder.
QString VlagBestand(const QString &aLayoutAlgemeen, int aNationaliteit);
// The folder the flags are read from.
QString VlaggenMap(const QString &aLayoutAlgemeen);
