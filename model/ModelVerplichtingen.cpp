#include "model/ModelVerplichtingen.h"

#include <algorithm>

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

bool VerplichtingBKRDataT::isAflopend() const
{
    const int soort = Soort.getValue();
    return soort != 0 && soort != 6;
}

double VerplichtingBKRDataT::aflossingInMaand(double aSaldo) const
{
    const double maandrente = Rente.getValue() / 12.0 / 100.0;
    const int wijze = Afloswijze.getValue();
    const bool overLimiet = wijze >= 6 && wijze <= 10;
    const double termijn =
        Maandtermijn.getValue() + getAflossingsPercentage() * (overLimiet ? Limiet.getValue() : aSaldo);
    return std::max(0.0, termijn - aSaldo * maandrente);
}

int VerplichtingBKRDataT::getResterendeLooptijd() const
{
    if (!isAflopend())
        return -1;
    double saldo = UitstaandSaldo.getValue();
    int maanden = 0;
    while (saldo > 0.0) {
        if (maanden == 360)
            return -1;
        ++maanden;
        saldo -= aflossingInMaand(saldo);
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
