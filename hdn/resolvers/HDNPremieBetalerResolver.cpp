#include "hdn/resolvers/HDNPremieBetalerResolver.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/resolvers/HDNHeaderContext.h"
#include "hdn/walkers/HDNPartijen.h"

namespace {

// Owners: 0 the client, 1 the partner, 2 both; 3 nobody, 4 each apart.
constexpr int kBetalerClient = 0;
constexpr int kBetalerPartner = 1;
constexpr int kBetalerBeiden = 2;

} // namespace

void ResolvePremieBetaler(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    if (anAanroep.entiteit.Naam != QLatin1String("PremieBetaler") || aVeld.Naam != QLatin1String("RefPartijNAWData"))
        return;
    aVeld.Weglaten = false;
    HDNWandelingT &wandeling = anAanroep.wandeling;
    if (!wandeling.HuidigArrangement)
        ZetHeaderWandelWaarden(HDNHeaderContextT(aVeld, anAanroep));
    if (!wandeling.HuidigeMaatschappij)
        return;
    const int eigenaar = anAanroep.invoer.aVerzekerden;
    const bool eerste = anAanroep.invoer.anIndex == 0;
    QString referentie;
    if (eigenaar == kBetalerClient || eigenaar == kBetalerPartner || eigenaar == kBetalerBeiden) {
        // A person's own party, where the message's party list puts it.
        const bool client = eigenaar == kBetalerClient || (eigenaar == kBetalerBeiden && eerste);
        referentie = HDNPartijLijstT::van(wandeling, anAanroep.invoer.opties)
                         .Referentie(client ? HDNPartijRolT::Client : HDNPartijRolT::Partner);
    } else {
        referentie = QStringLiteral("ref3");
    }
    if (referentie.isEmpty()) {
        // A reference to another party's place would name the wrong payer.
        aVeld.Waarde = QString();
        aVeld.Weglaten = true;
        if (aVeld.Verplicht == hdnVerplicht)
            wandeling.Bevinding(QStringLiteral("De premiebetaler van de verzekering staat niet als partij in het "
                                               "bericht: \"PremieBetaler\" verwijst naar niemand."));
        return;
    }
    aVeld.IsReferentie = true;
    aVeld.Waarde = referentie;
}
