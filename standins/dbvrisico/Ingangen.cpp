// The entry of the demonstration "DBVRisico.DLL".

#include "insurers/dbv/DBVRisicoAbi.h"
#include "standins/core/SiTekst.h"
#include "standins/dbvrisico/DbvRisicoStandin.h"

TARVO_COMPONENT_INGANG int32_t BrkDBVRisico(int32_t l1, int32_t g1, int32_t r1, int32_t l2, int32_t g2, int32_t r2,
                                            int32_t duur, double *, int32_t provSoort, double provPerc, double bedrag,
                                            int32_t dekking, double daling, int32_t termijn, double *premie, double *,
                                            double *, double *, TarvoUtf16 *melding, int32_t capaciteit,
                                            int32_t *lengte)
{
    si::dbvrisico::VraagT v;
    v.leeftijd1 = l1;
    v.geslacht1 = g1;
    v.rookt1 = r1;
    v.leeftijd2 = l2;
    v.geslacht2 = g2;
    v.rookt2 = r2;
    v.duurJaren = duur;
    v.provisieSoort = provSoort;
    v.provisiePercentage = provPerc;
    v.bedrag = bedrag;
    v.dekkingType = dekking;
    v.daling = daling;
    v.termijn = termijn;
    si::vang(QLatin1String(si::dbvrisico::kComponent), QStringLiteral("BrkDBVRisico"), si::dbvrisico::tekst(v).toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const si::dbvrisico::AntwoordT a = si::dbvrisico::bereken(v, scenario);
    if (premie)
        *premie = a.premie;
    int n = 0;
    si::schrijfUtf16(a.melding, melding, int(capaciteit), &n);
    if (lengte)
        *lengte = n;
    return a.status;
}
