// The entry of the demonstration "ITM.dll" (insurers/deltalloyd/
// ItmBibliotheek.h): it writes what it receives to SI_CAPTURE_DIR, follows
// SI_SCENARIO and answers into the caller's buffer of the given size.

#include "insurers/deltalloyd/ItmBibliotheek.h"
#include "standins/core/SiTekst.h"
#include "standins/deltalloyd/DeltaLloydStandin.h"

TARVO_COMPONENT_INGANG int Execute(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte)
{
    const QString verzoek = si::leesAnsi(aVerzoek);
    si::vang(QLatin1String(si::deltalloyd::kComponent), QStringLiteral(TARVO_ITM_EXECUTE), verzoek.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return si::schrijfAnsi(si::deltalloyd::voerUit(verzoek, scenario), anAntwoord, aCapaciteit, aLengte);
}
