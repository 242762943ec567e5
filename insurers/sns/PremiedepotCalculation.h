#pragma once

#include <cstdint>

// The premium deposit that pays a number of equal premiums: the present
// value of AantalTermijnen payments of Premie at RentePerTermijn (a fraction
// per term), paid at the start of each term unless BetalingAanEinde. The
// SNS deposit mortgage sizes its deposit with it, and so does the program's
// premium-deposit tool.
class PremiedepotCalculationT
{
public:
    std::int32_t AantalTermijnen = 0;
    bool BetalingAanEinde = false;
    double Premie = 0;
    double RentePerTermijn = 0;

    // A negative number of terms is held as 0.
    void SetAantalTermijnen(std::int32_t aAantal);
    // P * (1 - (1 + r)^-n) / r, times (1 + r) for payments at the start;
    // without interest P * n; 0 without terms.
    double BerekenDepot() const;
};
