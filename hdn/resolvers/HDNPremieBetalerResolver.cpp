#include "hdn/resolvers/HDNPremieBetalerResolver.h"

#include "hdn/definitions/HDNDefinitieNodes.h"

void ResolvePremieBetaler(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    if (anAanroep.entiteit.Naam != QLatin1String("PremieBetaler") || aVeld.Naam != QLatin1String("RefPartijNAWData"))
        return;
    aVeld.Weglaten = false;
    if (!anAanroep.wandeling.HuidigeMaatschappij)
        return;
    // Owners: 0 the client, 1 the partner, 2 both; 3 nobody, 4 each apart.
    const int eigenaar = anAanroep.invoer.aVerzekerden;
    const bool eerste = anAanroep.invoer.anIndex == 0;
    aVeld.IsReferentie = true;
    aVeld.Waarde = eigenaar == 0 || ((eigenaar == 1 || eigenaar == 2) && eerste) ? QStringLiteral("ref2")
                                                                                 : QStringLiteral("ref3");
}
