// The entry of the demonstration "CarXMLIF.dll" (insurers/cardif/
// CarXMLIF.h): it writes what it receives to SI_CAPTURE_DIR, follows
// SI_SCENARIO and answers into the caller's buffer of the given size.

#include "insurers/cardif/CarXMLIF.h"
#include "standins/cardif/CardifStandin.h"
#include "standins/core/SiTekst.h"

TARVO_COMPONENT_INGANG int BerekenCardifUL(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte)
{
    const QString verzoek = si::leesAnsi(aVerzoek);
    si::vang(QLatin1String(si::cardif::kComponent), QStringLiteral(CARDIF_INGANG_BEREKENCARDIFUL), verzoek.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return si::schrijfAnsi(si::cardif::bereken(verzoek, scenario), anAntwoord, aCapaciteit, aLengte);
}
