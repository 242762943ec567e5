// The entry of the demonstration "LRM.DLL" (insurers/leidsche/
// LRMBibliotheek.h): it writes what it receives to SI_CAPTURE_DIR, follows
// SI_SCENARIO and answers into the caller's buffer of the given size.

#include "insurers/leidsche/LRMBibliotheek.h"
#include "standins/core/SiTekst.h"
#include "standins/leidsche/LeidscheStandin.h"

TARVO_COMPONENT_INGANG int BerekenOfferteXML(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte)
{
    const QString verzoek = si::leesAnsi(aVerzoek);
    si::vang(QLatin1String(si::leidsche::kComponent), QStringLiteral(LRM_INGANG_BEREKENOFFERTEXML), verzoek.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return si::schrijfAnsi(si::leidsche::bereken(verzoek, scenario), anAntwoord, aCapaciteit, aLengte);
}
