#pragma once

#include "shell/advice/NewDossierMain.h"

// The new-dossier page's comparison of two or three calculations: the
// comparison document made in the folder the page gives, its path handed
// back for the page to open, or the failure text.
decltype(NewDossierMainServicesT::vergelijk) ProgramVergelijking();
