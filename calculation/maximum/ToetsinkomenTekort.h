#pragma once

// How much the test income falls short of the requested mortgage: the one
// figure every reader prints (the norm-test page, the advice report and the
// personal financial advice). The lender's test leaves a yearly housing cost
// the income cannot carry (a negative remaining housing cost); at the same
// housing-cost ratio the income must rise by that cost divided by the ratio.
// A text "per maand" prints the twelfth of the yearly figure, never a figure
// of its own.
struct ToetsinkomenTekortT
{
    bool tekort = false;     // the income does not carry the mortgage
    bool berekenbaar = true; // false: short, but the ratio is 0 or less
    double perJaar = 0;      // the rise of the yearly test income needed

    double perMaand() const { return perJaar / 12.0; }
    // "voldoende" is only said of an income without a shortfall.
    bool voldoende() const { return !tekort; }
};

// From the lender's remaining yearly housing cost (negative: short) and the
// housing-cost ratio it applied, in percent.
ToetsinkomenTekortT ToetsinkomenTekort(double aResterendeWoonlast, double aWoonquotePercentage);
