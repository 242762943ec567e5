#pragma once

#include "calculation/maximum/KostenHulp.h"

#include <cstdint>

// The forced-sale value ("executiewaarde") of a property, in whole euros
// (rounded half to even), in the forms its callers use. A new build is valued
// by a lender's rules (BlackboxMaximaalT::BerekenExecutiewaardeMaatschappij);
// lender -1 stands for none: the new-build amounts × 100 / 120.

// Lender -1: the lender left open.
inline constexpr std::int32_t kGeenGeldverstrekker = -1;

// The amounts of one property as the valuation reads them.
struct ExecutiewaardeInvoerT
{
    double marktwaarde = 0;       // for a new build the purchase-and-building price
    double meerwerkNieuwbouw = 0; // extra work of a new build
    double renteverlies = 0;      // construction-interest loss
    double verbouwing = 0;        // renovation costs
    double kosten = 0;            // financing costs (the cost base)
    double volumeMeerwerk = 0;    // extra work that adds volume
    double opgegeven = 0;         // the forced-sale value of the valuation report
};

// Without aMetMaatschappij: (market value + the yearly figures' share
// "_MeetelVerbouwExecutiewaardePercentage" % of the renovation) × the mortgage
// settings' executiewaardePercentage. With it: the given value with
// aGegeven; else lender -1 or the lender's rules.
double BerekenExecutiewaarde(bool aMetMaatschappij, std::int32_t aMaatschappijId, bool aGegeven,
                             const ExecutiewaardeInvoerT &anInvoer, const KostenBronnenT &aBronnen = {});

// The argument order of the property analysis (and of the construction page):
// calculate, lender, valuation report present, market value, amount A (extra
// work of the new build), amount B (interest loss), renovation, amount C
// (financing costs), the report's value, amount D (volume extra work).
double BerekenExecutiewaarde(bool aBereken, std::int32_t aMaatschappijId, bool aTaxatieRapport, double aMarktwaarde,
                             double aBedragA, double aBedragB, double aVerbouwing, double aBedragC,
                             double aTaxatieWaarde, double aBedragD);

// The proposal of the collateral page: an existing build (market value with
// the renovation's share) × the percentage; a new build with a report the
// report's value; a new build without one the market value × 100 / 120.
double BerekenExecutiewaardeOnderpand(bool aNieuwbouw, bool aTaxatieRapport, double aMarktwaarde,
                                      double aTaxatieWaarde, double aVerbouwing = 0,
                                      const KostenBronnenT &aBronnen = {});
