#include "tools/productcomparer/VergelijkerGegevens.h"

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

namespace {

VergelijkerPersoonT vergelijkerPersoonUit(const PersoonsGegevensFieldT &aVeld)
{
    VergelijkerPersoonT p;
    p.geslacht = aVeld.Geslacht.getValue();
    p.geboorteDatum = aVeld.GeboorteDatum.getValue();
    if (p.geboorteDatum == 0)
        p.geboorteDatum = VergelijkerStandaardGeboortedatum();
    p.roker = aVeld.Roker.getValue();
    p.lengte = aVeld.Lengte.getValue();
    p.gewicht = aVeld.Gewicht.getValue();
    return p;
}

} // namespace

TDateTime VergelijkerStandaardGeboortedatum()
{
    return MakeDate(1, 1, 1980);
}

VergelijkerGegevensT VergelijkerGegevens(const NewDossierDataT *aDossier)
{
    VergelijkerGegevensT g;
    if (!aDossier) {
        g.client.geslacht = 0;
        g.partner.geslacht = 1;
        g.client.geboorteDatum = g.partner.geboorteDatum = VergelijkerStandaardGeboortedatum();
        return g;
    }
    const HuidigeSituatieDataT &hs = aDossier->HuidigeSituatie.getHuidigeSituatie();
    const AnalyseAlgemeenDataT &a = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    g.client = vergelijkerPersoonUit(a.ClientGegevens);
    g.partner = vergelijkerPersoonUit(a.PartnerGegevens);
    g.heeftPartner = a.heeftPartner();
    g.verzekerden = VergelijkerVerzekerdenStandaard(g.heeftPartner);
    return g;
}

QList<int> VergelijkerVerzekerdenKeuzes(bool aHeeftPartner)
{
    return aHeeftPartner ? QList<int>{0, 1, 2} : QList<int>{0};
}

int VergelijkerVerzekerdenStandaard(bool aHeeftPartner)
{
    return aHeeftPartner ? 2 : 0;
}

void VergelijkerNaarPersoon(const VergelijkerPersoonT &aPersoon, PersoonsGegevensFieldT &aVeld)
{
    aVeld.Geslacht.setValue(aPersoon.geslacht);
    aVeld.GeboorteDatum.setValue(aPersoon.geboorteDatum);
    aVeld.Roker.setValue(aPersoon.roker);
    aVeld.Lengte.setValue(aPersoon.lengte);
    aVeld.Gewicht.setValue(aPersoon.gewicht);
}
