#include "insurers/generali/GeneraliFamilie.h"

#include "insurers/ModuleRij.h"
#include "insurers/generali/GeneraliRisico.h"
#include "insurers/generali/GeneraliSpaarToekomst.h"

void GeneraliBasisBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoRookGedrag = {4, 5};
    i.infoPaginaBerekent = false;
    i.infoPremieDepotMogelijk = false;
    i.infoLooptijdInMaanden = false;
    i.infoPartnerAlleenMogelijk = false;
    i.PremievrijstellingKeuze = 0;
}

void GeneraliBasisBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 22}));
}

void registreerGeneraliFamilie(BlackboxRegistryT &aRegistry)
{
    registreerGeneraliRisicoFamilie(aRegistry);
    registreerGeneraliSpaarFamilie(aRegistry);
}
