#pragma once

#include "core/base/Dates.h"

#include <QString>

// The small rules of the cheapest-construction generator, apart from the
// dossier so each can be tested on its own.

// The first day of the month after aVandaag (1 January of the next year in
// December): the start date of the generated calculation and of the premium
// quotes.
TDateTime GeneratorIngangsdatum(TDateTime aVandaag);

// The premium term asked of a term-life module: the term, but five years
// shorter for the modules that end the premium payment early.
int GeneratorPremieLooptijdMaanden(const QString &aCode, int aLooptijdJaren);

// The cover of the term-life policy: the lender's required death cover, at
// least 25,000.
double GeneratorDekkingsBedrag(double aVerplichteDekking);

// The loan-to-value estimate asked of the rate search: 103 less the own
// means (own funds and own-home reserve) as a whole percentage of the market
// value. The market value must be positive (the dialog refuses 0).
int GeneratorLtvSchatting(double anEigenGeld, double anEigenWoningReserve, double aMarktwaarde);

// NHG applies when the mortgage stays within the NHG cost limit, the limit
// is at least 106 % of the market value and the mortgage below 103 % of it.
bool GeneratorMetNHG(double aHypotheekbedrag, double aKostengrens, double aMarktwaarde);

// Term-life modules that do not fit the household: "FLRRN" insures a single
// person, "FLRR2L" two.
bool GeneratorSlaVerzekeringOver(const QString &aCode, bool aHeeftPartner);

// What the mix split weighs: term, rate and deduction rate in the units of
// the monthly-cost series.
struct MixInvoerT
{
    int looptijdJaren = 30;
    double rente = 0.0;              // percent a year, before and after the change
    double hypotheekbedrag = 0.0;
    double aftrekPercentage = 37.56; // the maximum deduction rate of the year
};

struct MixVerhoudingT
{
    double annuiteit = 0.0;
    double lineair = 0.0;
    int aandeel = 0; // the annuity share in percent that was kept
};

// The engine's optimal split (BepaalOptimaleMix, shared with the monthly-cost
// comparer) for one rate over the whole term, rates changing after ten
// years, interest deducted at the year's maximum rate.
MixVerhoudingT BepaalMixVerhouding(const MixInvoerT &anInvoer);
