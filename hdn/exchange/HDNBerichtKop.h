#pragma once

// The header data of an outgoing message as the walk reads it
// (HDNHeaderGegevensT), made from what the adviser wrote on the HDN header
// page and the dossier keeps (HDNHeaderDataT in the dossier's HDN block).
// Every send path makes it here, so the two records never drift apart.

#include "hdn/definitions/HDNBerichtOpties.h"

class HDNHeaderDataT;
class NewDossierDataT;

HDNHeaderGegevensT HDNHeaderGegevensVan(const HDNHeaderDataT &aHeader);
// The header data of the dossier's HDN block.
HDNHeaderGegevensT HDNHeaderGegevensVan(const NewDossierDataT &aDossier);
