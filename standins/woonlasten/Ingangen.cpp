// The entries of the demonstration "Waerdevol/SCHAFB01.dll".

#include "analysis/incomeprotection/WaerdevolRekenkern.h"
#include "standins/woonlasten/WoonlastenStandin.h"

TARVO_COMPONENT_INGANG void WL_PrKps(double aBedragAO, double aBedragWW, int32_t aLeeftijdMaanden,
                                     int32_t aContractMaanden, int32_t aKoopsomMaanden, double aKorting,
                                     int32_t aDekking, int32_t aEigenRisico, int32_t aVolledig,
                                     int32_t aDekking15_35, int32_t aClaim, int32_t aDienstverband,
                                     int32_t aModus, double *aUit14, double *aUit15, double *aPremieAO,
                                     double *aKoopsomAO, double *aPremieWW, double *aKoopsomWW, int32_t *aCode)
{
    si::woonlasten::VraagT v;
    v.bedragAO = aBedragAO;
    v.bedragWW = aBedragWW;
    v.leeftijdMaanden = aLeeftijdMaanden;
    v.contractMaanden = aContractMaanden;
    v.koopsomMaanden = aKoopsomMaanden;
    v.korting = aKorting;
    v.dekking = aDekking;
    v.eigenRisico = aEigenRisico;
    v.volledig = aVolledig;
    v.dekking15_35 = aDekking15_35;
    v.claim = aClaim;
    v.dienstverband = aDienstverband;
    v.modus = aModus;
    const si::woonlasten::AntwoordT a = si::woonlasten::bereken(v, false);
    double *const uitvoer[] = {aUit14, aUit15, aPremieAO, aKoopsomAO, aPremieWW, aKoopsomWW};
    const double waarden[] = {0.0, 0.0, a.premieAO, a.koopsomAO, a.premieWW, a.koopsomWW};
    for (int i = 0; i < 6; ++i)
        if (uitvoer[i])
            *uitvoer[i] = waarden[i];
    if (aCode)
        *aCode = a.code;
}

TARVO_COMPONENT_INGANG int32_t Versie_SCHAFB01(int32_t *aVersie)
{
    if (aVersie)
        *aVersie = 1;
    return 1;
}
