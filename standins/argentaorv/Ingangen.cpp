// The entry of the demonstration "ArgentaORV.DLL".

#include "insurers/argenta/ArgentaORVAbi.h"
#include "standins/argentaorv/ArgentaOrvStandin.h"
#include "standins/core/SiTekst.h"

TARVO_COMPONENT_INGANG int32_t BrkArgentaOverlijdensRisico(const char *geboorte1, int32_t rookt1, int32_t tweede,
                                                           const char *geboorte2, int32_t rookt2, const char *ingang,
                                                           const char *eind, int32_t *premieduur, int32_t termijn,
                                                           double bedrag, int32_t vast, double annuiteit,
                                                           double *premie, char *melding, int32_t capaciteit,
                                                           int32_t *lengte)
{
    si::argentaorv::VraagT v;
    v.geboortedatum1 = si::leesAnsi(geboorte1);
    v.rookt1 = rookt1;
    v.tweedeVerzekerde = tweede;
    v.geboortedatum2Leeg = geboorte2 == nullptr;
    v.geboortedatum2 = si::leesAnsi(geboorte2);
    v.rookt2 = rookt2;
    v.ingangsdatum = si::leesAnsi(ingang);
    v.einddatum = si::leesAnsi(eind);
    v.termijn = char(termijn);
    v.bedrag = bedrag;
    v.vast = vast;
    v.annuiteitPercentage = annuiteit;
    si::vang(QLatin1String(si::argentaorv::kComponent), QStringLiteral("BrkArgentaOverlijdensRisico"),
             si::argentaorv::tekst(v).toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const si::argentaorv::AntwoordT a = si::argentaorv::bereken(v, scenario);
    if (premie)
        *premie = a.premie;
    if (premieduur)
        *premieduur = a.premieduurMaanden;
    int n = 0;
    if (melding && capaciteit > 0)
        si::schrijfAnsi(a.melding, melding, int(capaciteit), &n);
    if (lengte)
        *lengte = n;
    return a.resultaat;
}
