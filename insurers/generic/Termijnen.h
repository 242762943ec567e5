#pragma once

// Payments a year of a premium term code: 12, 4, 2 and 1 for month, quarter,
// half-year and year; 0 for the single premium, the four-weekly and the
// premium-free term, which the general and bank-savings modules do not pay
// by the term.
constexpr int betalingenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case 1:
        return 12;
    case 3:
        return 4;
    case 4:
        return 2;
    case 5:
        return 1;
    default:
        return 0;
    }
}
