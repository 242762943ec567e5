// The entry of the demonstration "HHBlackBox.dll" (insurers/reaal/
// ReaalBibliotheek.h): it writes what it receives to SI_CAPTURE_DIR, follows
// SI_SCENARIO and answers into the caller's buffer of the given size.

#include "insurers/reaal/ReaalBibliotheek.h"
#include "standins/core/SiTekst.h"
#include "standins/reaal/ReaalStandin.h"

TARVO_COMPONENT_INGANG int fBB_Interface(const char *anInvoer, char *aUitvoer, int aGrootte, int)
{
    const QString invoer = si::leesAnsi(anInvoer);
    si::vang(QLatin1String(si::reaal::kComponent), QStringLiteral(REAAL_INGANG_BB_INTERFACE), invoer.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    int lengte = 0;
    return si::schrijfAnsi(si::reaal::bereken(invoer, scenario), aUitvoer, aGrootte, &lengte);
}
