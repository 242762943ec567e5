#pragma once

#include "insurers/onderlinge/OnderlingeBase.h"

class BlackboxRegistryT;

// The annuity build-up: the annuity page calculates through the build-up
// slot, with position 31 (premium given, build-up capital asked) or 32
// (target capital given, premium asked); the base does the rest.
class OnderlingeLijfrenteBBT : public OnderlingeBaseBBT
{
public:
    using OnderlingeBaseBBT::OnderlingeBaseBBT;

    int berekenLijfrenteEindkapitaal() override;
};

// Target saving (and the study insurance, a row of this class): the capital
// at the chosen return of each year is the year's surrender value of the
// guaranteed capital, and -1.0 for a year the library does not report.
class OnderlingeDoelsparenBBT : public OnderlingeBaseBBT
{
public:
    using OnderlingeBaseBBT::OnderlingeBaseBBT;

    int berekenPremie() override;
};

// The funeral insurance: the base with kind 11. It has no product code of
// its own; the family's funeral products build on it.
extern const OnderlingeRijT kOnderlingeUitvaartRij;

// Registers the family's members with a product code.
void registreerOnderlingeFamilie(BlackboxRegistryT &aRegistry);
