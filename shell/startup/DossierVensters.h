#pragma once

// The dossier and advice windows among the program's open windows, as the
// browse window's close asks after them: each with its title and its own
// close (the question it asks when the adviser closes it there).

#include "shell/browse/BaseBrowseController.h"

#include <vector>

class TopLevelControllerManagerT;

std::vector<BrowseDossierWindowT> OpenDossierVensters(const TopLevelControllerManagerT &aRegistry);
