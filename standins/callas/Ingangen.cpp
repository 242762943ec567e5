// The entries of the demonstration "CAL32STD04.dll".

#include "insurers/callas/CallasAbi.h"
#include "standins/callas/CallasStandin.h"
#include "standins/core/SiTekst.h"

TARVO_COMPONENT_INGANG void Versie_CAL32STD04(double *aVersie)
{
    if (aVersie)
        *aVersie = si::callas::kVersie;
}

TARVO_COMPONENT_INGANG void ORV_Premie(double bedrag, int32_t aantal, const char *ingang, int32_t looptijd,
                                       int32_t verkort, int32_t per, int32_t vorm, double annuiteit,
                                       const char *geboorte, int32_t rookt, const char *geboorte2, int32_t rookt2,
                                       double *premie, int32_t *premieduur, int32_t *foutcode)
{
    si::callas::VraagT v;
    v.bedrag = bedrag;
    v.aantalVerzekerden = aantal;
    v.ingangsdatum = si::leesAnsi(ingang);
    v.looptijdMaanden = looptijd;
    v.verkortePremieduur = verkort;
    v.premiePer = per;
    v.vorm = vorm;
    v.annuiteitPercentage = annuiteit;
    v.geboortedatum = si::leesAnsi(geboorte);
    v.rookgedrag = rookt;
    v.geboortedatumMedeverzekerde = si::leesAnsi(geboorte2);
    v.rookgedragMedeverzekerde = rookt2;
    si::vang(QLatin1String(si::callas::kComponent), QStringLiteral("ORV_Premie"), si::callas::tekst(v).toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const si::callas::AntwoordT a = si::callas::bereken(v, scenario);
    if (premie)
        *premie = a.premie;
    if (premieduur)
        *premieduur = a.premieduurMaanden;
    if (foutcode)
        *foutcode = a.foutcode;
}
