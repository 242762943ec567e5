#include "insurers/sns/PremiedepotCalculation.h"

#include <cmath>

void PremiedepotCalculationT::SetAantalTermijnen(std::int32_t aAantal)
{
    const std::int32_t aantal = aAantal < 0 ? 0 : aAantal;
    if (aantal != AantalTermijnen)
        AantalTermijnen = aantal;
}

double PremiedepotCalculationT::BerekenDepot() const
{
    const int n = AantalTermijnen < 0 ? 0 : AantalTermijnen;
    if (n == 0)
        return 0;
    const double r = RentePerTermijn;
    // The present-value formula divides by the rate; without interest the
    // deposit is simply every premium.
    if (r == 0)
        return Premie * n;
    const double contant = Premie * (1 - std::pow(1 + r, -n)) / r;
    return BetalingAanEinde ? contant : contant * (1 + r);
}
