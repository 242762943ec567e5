#pragma once

// The facts of one dossier and calculation that decide which chapters of the
// advice report apply (ExtraCheck 0 to 25 and the scenario test).

#include "model/ModelDossier.h"
#include "model/ModelKantoorPFA.h"

class HypotheekBerekeningItemDataT;

// aBerekening may be none: the tests about a calculation then fail.
PFAToetsGegevensT maakPFAToetsGegevens(const NewDossierDataT &aDossier, const HuidigeSituatieFieldT &aHuidigeSituatie,
                                       const HypotheekBerekeningItemDataT *aBerekening);

// Whether the chapter applies to this dossier; the chapter is left as it is.
bool isVanToepassing(const PFAChapterDataT &aChapter, const NewDossierDataT &aDossier,
                     const HuidigeSituatieFieldT &aHuidigeSituatie, const HypotheekBerekeningItemDataT *aBerekening);
