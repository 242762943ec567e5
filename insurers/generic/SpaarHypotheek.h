#pragma once

#include <QString>

class VerzekeringBlackboxT;

// The savings part of a savings mortgage insurance priced in the program's
// own code (the Florius, BLG and Bouwfonds savings insurances): the premium
// per term is a risk part from the insurer's tariff plus a savings premium
// that, with the initial deposit, builds the target capital at the effective
// yield of the mortgage interest rate, without costs.
//
// Payments a year k and premium periods n over the term by term code: 12
// and the months for 1, 4 and months div 3 for 3, 2 and months div 6 for 4,
// 1 and months div 12 for 5; any other code: k = 1 and no periods (no year
// rows). The balance grows by the rate per period that the effective yearly
// yield gives, (1 + E/100)^(1/k) - 1, so a quarter or a year earns a
// quarter's or a year's interest; a monthly premium earns (1 + rate/1200) a
// month as before.
struct SpaarDeelT
{
    int k = 1;
    int n = 0;
    double effectief = 0;      // E, percent a year
    double periodeRente = 0;   // per period
    double groei = 1;          // G, growth of the initial deposit over the term
    double aanvangsStorting = 0;
    // The savings premium per term; never below 0: an initial deposit that
    // alone reaches the target needs no savings premium.
    double premie = 0;
    // The premium the formula gave was below 0.
    bool negatief = false;
};

namespace spaarhypotheek {

// How the initial deposit's growth is counted: over the whole years of the
// term at the effective yield, or over the premium periods at the rate per
// period (equal for whole years).
enum class GroeiT { HeleJaren, Perioden };

// The checks a savings mortgage makes before pricing: a mortgage rate, and
// the cover of the first insured (the client, else the partner) equal to
// the target capital. Empty when they pass, else the refusal's text.
QString controleerDoel(const VerzekeringBlackboxT &aModule);
// The savings part for a target capital, from the module's inputs.
SpaarDeelT spaarDeel(const VerzekeringBlackboxT &aModule, double aDoel, GroeiT aGroei);

// The warning put in front of the message when the initial deposit alone
// reaches the target.
QString eersteStortingWaarschuwing();

// The capital that a premium per term builds after the risk part at the
// chosen return (invoerRendement), over the rounded years of the term and of
// the premium-free time; the savings part is never below 0.
double kapitaalUitPremie(const VerzekeringBlackboxT &aModule, double aRisicoDeel);

// The year rows of the balance: I at period 0, then each period the
// period's interest and the savings premium; the premiums paid start at the
// initial deposit and add uitvoerPremie each period; a row at every whole
// year.
void schrijfJaren(VerzekeringBlackboxT &aModule, const SpaarDeelT &aDeel);

} // namespace spaarhypotheek
