// The entry of the demonstration "Bbmain32.dll"
// (insurers/tielutrecht/TielUtrechtBibliotheek.h): it writes the
// command it receives to SI_CAPTURE_DIR, follows SI_SCENARIO and answers into
// the caller's buffers.

#include "insurers/tielutrecht/TielUtrechtBibliotheek.h"
#include "standins/core/SiTekst.h"
#include "standins/tielutrecht/TielUtrechtStandin.h"

#include <type_traits>

TARVO_COMPONENT_INGANG int32_t BBMAIN(const TarvoUtf16 *aCommando, TarvoUtf16 *anAntwoord, int32_t anAntwoordCapaciteit,
                                      TarvoUtf16 *anIndicatie, int32_t anIndicatieCapaciteit, TarvoUtf16 *aMelding,
                                      int32_t aMeldingCapaciteit)
{
    static_assert(std::is_same_v<decltype(&BBMAIN), BBMAINF>);
    if (!aCommando || !anAntwoord || !anIndicatie || !aMelding)
        return TARVO_COMPONENT_FOUT;
    const QString commando = si::leesUtf16(aCommando);
    si::vang(QLatin1String(si::tielutrecht::kComponent), QStringLiteral(TU_INGANG_BBMAIN), commando.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (scenario == si::ScenarioT::Leeg)
        return TARVO_COMPONENT_FOUT;
    si::tielutrecht::AntwoordT a = si::tielutrecht::reken(commando, scenario);
    if (scenario == si::ScenarioT::TeLang)
        a.antwoord = QString(anAntwoordCapaciteit + 10, u'X');
    int lengte = 0;
    const int resultaat = si::schrijfUtf16(a.antwoord, anAntwoord, anAntwoordCapaciteit, &lengte);
    if (resultaat != TARVO_ANTWOORD_GEREED)
        return resultaat;
    si::schrijfUtf16(a.indicatie.isEmpty() ? QStringLiteral(" ") : a.indicatie, anIndicatie, anIndicatieCapaciteit,
                     &lengte);
    si::schrijfUtf16(a.melding, aMelding, aMeldingCapaciteit, &lengte);
    return TARVO_ANTWOORD_GEREED;
}
