// The entry of the demonstration "cvhopclc.dll".

#include "analysis/incomeprotection/CardifRekenkern.h"
#include "standins/cardifhop/CardifHopStandin.h"

TARVO_COMPONENT_INGANG void BbCrdArbeidsOngeschiktheidHOP(const unsigned char *anInvoer, unsigned char *anUitvoer)
{
    si::cardifhop::bereken(anInvoer, anUitvoer);
}
