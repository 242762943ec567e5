#pragma once

// How the interest lost during construction on page H.3 is made, in the
// words the page shows under the amount. The default is a flat share of
// the price and the extra work (the yearly figures' percentage), whatever
// the building time; an adviser who knows the seller's "rente tijdens de
// bouw" or the interest of the construction deposit types that instead, and
// the line then says the amount is hers and what the estimate would be.
// The months from the advice's start to the delivery date are shown so the
// adviser can weigh the estimate against the building time.

#include "core/base/Dates.h"

#include <QString>

#include <optional>

struct BouwrenteGrondslagT
{
    // The percentage of the yearly figures (2.5 for 2,5 %).
    double percentage = 0;
    // Price plus extra work, the amount the percentage is taken of.
    double grondslag = 0;
    // The amount the rule gives, in whole euros.
    double schatting = 0;
    // The amount on the page.
    double bedrag = 0;
    // The adviser typed the amount herself.
    bool doorAdviseur = false;
    std::optional<TDateTime> ingang;
    std::optional<TDateTime> oplevering;
};

// Whole months from the advice's start to the delivery; none without
// either date or with a delivery before the start.
std::optional<int> BouwMaanden(const BouwrenteGrondslagT &aGrondslag);

QString BouwrenteUitleg(const BouwrenteGrondslagT &aGrondslag);
