// The entries of the demonstration "Callas/SCHWNL02.dll".

#include "analysis/incomeprotection/CallasWoonRekenkern.h"
#include "standins/woonlasten/WoonlastenStandin.h"

TARVO_COMPONENT_INGANG void WL_PrKps(double aBedragAO, double aBedragWW, int32_t aLeeftijdMaanden,
                                     int32_t aContractMaanden, int32_t aKoopsomMaanden, int32_t aDekking,
                                     int32_t aEigenRisico, int32_t aVolledig, int32_t aClaim, int32_t aModus,
                                     double *aDoorlopend, double *anAfsluit, double *aKoopsomAO,
                                     double *aPremieAO, double *aKoopsomWW, double *aPremieWW, int32_t *aCode)
{
    si::woonlasten::VraagT v;
    v.bedragAO = aBedragAO;
    v.bedragWW = aBedragWW;
    v.leeftijdMaanden = aLeeftijdMaanden;
    v.contractMaanden = aContractMaanden;
    v.koopsomMaanden = aKoopsomMaanden;
    v.dekking = aDekking;
    v.eigenRisico = aEigenRisico;
    v.volledig = aVolledig;
    v.claim = aClaim;
    v.modus = aModus;
    const si::woonlasten::AntwoordT a = si::woonlasten::bereken(v, true);
    if (aDoorlopend)
        aDoorlopend[1] = a.maxDoorlopend;
    if (anAfsluit)
        anAfsluit[1] = a.maxAfsluit;
    double *const uitvoer[] = {aKoopsomAO, aPremieAO, aKoopsomWW, aPremieWW};
    const double waarden[] = {a.koopsomAO, a.premieAO, a.koopsomWW, a.premieWW};
    for (int i = 0; i < 4; ++i)
        if (uitvoer[i])
            *uitvoer[i] = waarden[i];
    if (aCode)
        *aCode = a.code;
}

TARVO_COMPONENT_INGANG int32_t Versie_SCHWNL02(int32_t *aVersie)
{
    if (aVersie)
        *aVersie = 1;
    return 1;
}
