// The entry of the demonstration "Generali/GeneraliRis.dll" (products/
// modules/generali/GeneraliRis.h): it writes what it receives to
// SI_CAPTURE_DIR, follows SI_SCENARIO and answers by its error codes.

#include "insurers/generali/GeneraliRis.h"
#include "standins/core/SiTekst.h"
#include "standins/generali/GeneraliStandin.h"

TARVO_COMPONENT_INGANG int32_t BrkGeneraliRis(const char *aGeboorte1, int32_t aGeslacht1, int32_t aRoker1, int32_t,
                                              const char *aGeboorte2, int32_t aGeslacht2, int32_t aRoker2, int32_t,
                                              const char *anIngang, const char *anEinde, double *aPremieMaanden,
                                              int32_t aTermijn, double aBedrag, int32_t aDekkingType, double aDaling,
                                              int32_t aProduct, double anAfsluitProvisie, double aDoorlopendeProvisie,
                                              double *aPremie, char *aMelding, int32_t aCapaciteit, int32_t *aLengte)
{
    si::generali::RisicoVraagT v;
    v.geboorte1 = si::leesAnsi(aGeboorte1);
    v.geslacht1 = aGeslacht1;
    v.roker1 = aRoker1;
    v.geboorte2 = si::leesAnsi(aGeboorte2);
    v.geslacht2 = aGeslacht2;
    v.roker2 = aRoker2;
    v.ingang = si::leesAnsi(anIngang);
    v.einde = si::leesAnsi(anEinde);
    v.termijn = char(aTermijn);
    v.bedrag = aBedrag;
    v.dekkingType = aDekkingType;
    v.daling = aDaling;
    v.product = char(aProduct);
    v.afsluitProvisie = anAfsluitProvisie;
    v.doorlopendeProvisie = aDoorlopendeProvisie;
    si::vang(QLatin1String(si::generali::kRisicoComponent), QStringLiteral(GENERALI_INGANG_BRK),
             si::generali::risicoVerzoek(v).toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const si::generali::RisicoAntwoordT a = si::generali::risico(v, scenario);
    *aPremie = a.premie;
    *aPremieMaanden = a.premieMaanden;
    // A message that does not fit is left out: the code says enough.
    if (si::schrijfAnsi(a.melding, aMelding, aCapaciteit, aLengte) != TARVO_ANTWOORD_GEREED && aCapaciteit > 0) {
        aMelding[0] = 0;
        *aLengte = 0;
    }
    return a.code;
}
