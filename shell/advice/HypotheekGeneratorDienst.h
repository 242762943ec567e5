#pragma once

#include "shell/advice/NewDossierMain.h"

// The new-dossier page's generator of a cheapest calculation, on the
// program's product database: "gegenereerd lineair" the cheapest linear
// mortgage, "gegenereerd optimaal" the cheapest annuity/linear mix. A run
// that finds nothing answers false with the generator's message.
decltype(NewDossierMainServicesT::genereerHypotheek) ProgramHypotheekGenerator();
