#pragma once

// Whether a calculation buys a home: a new build, an existing home or the
// rented home the household lives in. The home bought is then the property
// the calculation finances, and the advice asks for it before the
// calculation's own step (its collateral choice lists it; the maximum reads
// its value and who owns it).

class NewDossierDataT;

// For a calculation kind ("SoortScenario").
bool KooptWoning(int aSoortScenario);
// The dossier is opened for one calculation (mode 6) and that calculation
// buys a home.
bool BerekeningKooptWoning(const NewDossierDataT *aDossier);
