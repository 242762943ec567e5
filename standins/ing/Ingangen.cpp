// The entry of the demonstration "ING/IOASYS_ING.dll" (insurers/ing/
// IOASYS_ING.h): it writes what it receives to SI_CAPTURE_DIR, follows
// SI_SCENARIO and answers into the caller's UTF-16 buffer of the given size.

#include "insurers/ing/IOASYS_ING.h"
#include "standins/core/SiTekst.h"
#include "standins/ing/IngStandin.h"

TARVO_COMPONENT_INGANG int BerekenXML(const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord, int aCapaciteit, int *aLengte)
{
    const QString verzoek = si::leesUtf16(aVerzoek);
    si::vang(QLatin1String(si::ing::kComponent), QStringLiteral(ING_INGANG_BEREKENXML), verzoek.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return si::schrijfUtf16(si::ing::bereken(verzoek, scenario), anAntwoord, aCapaciteit, aLengte);
}
