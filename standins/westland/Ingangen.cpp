// The entry of the demonstration "WU/WURekInt.dll" (insurers/
// westland/WURekInt.h): it writes what it receives to SI_CAPTURE_DIR,
// follows SI_SCENARIO and answers into the caller's buffer of the given
// size.

#include "insurers/westland/WURekInt.h"
#include "standins/core/SiTekst.h"
#include "standins/westland/WestlandStandin.h"

TARVO_COMPONENT_INGANG int BerekenTotaalXML(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte)
{
    const QString verzoek = si::leesAnsi(aVerzoek);
    si::vang(QLatin1String(si::westland::kComponent), QStringLiteral(WU_INGANG_BEREKENTOTAALXML), verzoek.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const si::westland::AntwoordT antwoord = si::westland::bereken(verzoek, scenario);
    int lengte = 0;
    if (si::schrijfAnsi(antwoord.tekst, anAntwoord, aCapaciteit, &lengte) != TARVO_ANTWOORD_GEREED) {
        if (aLengte)
            *aLengte = lengte;
        return 0;
    }
    if (aLengte)
        *aLengte = lengte;
    return antwoord.berekend ? 1 : 0;
}
