#pragma once

#include <optional>

class HypInstellingenT;
class InstellingenObjectT;
class MaximaalProductDbT;

// Cost and value helpers of the purchase, collateral and construction pages.
// Amounts in euros. Each reads its figures from the sources given, by default
// the program's own: the product database's numbered values, the mortgage
// cost settings and the yearly figures (CIJFERS.INI).
struct KostenBronnenT
{
    MaximaalProductDbT *productDb = nullptr;
    const HypInstellingenT *hypInstellingen = nullptr;
    const InstellingenObjectT *instellingen = nullptr;
};

// The NHG guarantee fee: the fee rate of the mortgage cost settings × the
// amount capped at the NHG cost limit (numbered value 287) × factor, to cents.
double BerekenBorgtochtprovisieNHG(double aFactor, double aBedrag, const KostenBronnenT &aBronnen = {});
// The same with the amount first, as the purchase page passes it.
double BerekenBorgtochtprovisieNHGVanBedrag(double aBedrag, double aFactor, const KostenBronnenT &aBronnen = {});
// The same with the NHG flag first: 0 without NHG, else the fee at factor 1.
double BerekenBorgtochtprovisieNHGMetVlag(bool aNHG, double aBedrag, const KostenBronnenT &aBronnen = {});

// Transfer tax: the rate of the mortgage cost settings × the amount, in whole euros.
double BerekenOverdrachtsbelasting(double aBedrag, const KostenBronnenT &aBronnen = {});
// Property tax: the value / 2500 × the yearly figure per 2500 euros, truncated.
double BerekenOZB(double aWoningwaarde, const KostenBronnenT &aBronnen = {});
// The annuity calculation rate (percent, yearly figures) of an amount, in whole euros.
double BerekenLijfrenteRekenrenteBedrag(double aBedrag, const KostenBronnenT &aBronnen = {});
// Construction-interest loss: the yearly figures' construction-interest
// percentage ("_PercentageRenteverliesBouw") of the amount, in whole euros.
double BerekenRenteverlies(double aBedrag, const KostenBronnenT &aBronnen = {});
// That percentage itself (2.5 for 2,5 %), for the page that explains the amount.
double PercentageRenteverlies(const KostenBronnenT &aBronnen = {});

// The factor that turns the box-3 part's housing cost into the ratio's
// terms: ratio / (ratio − value 308 × rate + value 38), ratio and rate in
// percent. None when the denominator is not above 0: the cost cannot be
// computed there and the caller decides.
std::optional<double> Box3Kostenfactor(double aWoonquote, double aRente, MaximaalProductDbT *aDb = nullptr);
