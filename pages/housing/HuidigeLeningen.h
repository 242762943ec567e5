#pragma once

// The current mortgage as the past-deduction page enters it: the loan parts
// of the homes a person shares in, taken at the person's share, each from
// its start date (no earlier than 1 January 2001, before which a debt has no
// bearing on the 30 years of deduction), merged by date into at most eight
// steps and made cumulative, so that each step holds the whole own-home debt
// in force from its date.

#include "core/base/Types.h"

#include <vector>

class HSKoopFieldT;

// A home considered and the person's share in it (percent).
struct HuidigeWoningAandeelT
{
    const HSKoopFieldT *koop = nullptr;
    double aandeel = 0;
};

struct HuidigeLeningStapT
{
    TDateTime ingangsdatum = 0;
    // The whole debt and the person's part of it, both cumulative.
    double volledig = 0;
    double persoonlijk = 0;
};

struct HuidigeLeningenT
{
    static constexpr int kMaxStappen = 8;
    std::vector<HuidigeLeningStapT> stappen;
    // A loan part with a start date was found in a home the person shares in.
    bool heeftIngangsdatum = false;
    // The share in the last home considered.
    double aandeel = 0;
};

// 1 January 2001.
TDateTime EersteAftrekDatum();

// The steps of the homes, the client's home first; homes with a share of 0
// or less are passed over.
HuidigeLeningenT BerekenHuidigeLeningen(const std::vector<HuidigeWoningAandeelT> &someWoningen);
