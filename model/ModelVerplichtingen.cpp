#include "model/ModelVerplichtingen.h"

TARVO_DATA_CLASS_DEFINITION(VerplichtingBKRDataT, DataObjectT)

double VerplichtingBKRDataT::getAflossingsPercentage() const
{
    switch (Afloswijze.getValue()) {
    case 1: case 6: return 0.03;
    case 2: case 7: return 0.025;
    case 3: case 8: return 0.02;
    case 4: case 9: return 0.015;
    case 5: case 10: return 0.01;
    default: return 0.0;
    }
}

int VerplichtingBKRDataT::getResterendeLooptijd() const
{
    const int soort = Soort.getValue();
    if (soort == 0 || soort == 6)
        return -1;
    double saldo = UitstaandSaldo.getValue();
    const double maandrente = Rente.getValue() / 12.0 / 100.0;
    const double p = getAflossingsPercentage();
    const int wijze = Afloswijze.getValue();
    const bool overLimiet = wijze >= 6 && wijze <= 10;
    int maanden = 0;
    while (saldo > 0.0) {
        if (maanden == 360)
            return -1;
        ++maanden;
        const double termijn = Maandtermijn.getValue() + p * (overLimiet ? Limiet.getValue() : saldo);
        double aflossing = termijn - saldo * maandrente;
        if (aflossing < 0.0)
            aflossing = 0.0;
        saldo -= aflossing;
    }
    // A balance gone in the 360th month still counts as never repaid.
    return maanden >= 360 ? -1 : maanden;
}

bool VerplichtingenBKRFieldT::isBKRAcceptabel() const
{
    for (int i = 0; i < getCount(); ++i) {
        const VerplichtingBKRDataT &v = getItems(i);
        const int code = v.BKRCode.getValue();
        if (code > 2 || (v.Afgelost.getValue() == 0 && code != 0))
            return false;
    }
    return true;
}
