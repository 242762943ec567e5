#pragma once

#include "core/base/Types.h"

class EnvironmentInstellingenObjectT;
class IndexatieInstellingenObjectT;

// The user's indexation settings come as up to three successive periods, the
// first starting today, each lasting the months of its duration. For a date
// this gives the period that covers it: [start, end) of each period in turn;
// nothing when the date lies after the last period (or no period has a
// duration).
IndexatieInstellingenObjectT *IndexatieInstellingenVoorDatum(TDateTime aDatum);
IndexatieInstellingenObjectT *IndexatieInstellingenVoorDatum(EnvironmentInstellingenObjectT &anInstellingen,
                                                             TDateTime aDatum);
