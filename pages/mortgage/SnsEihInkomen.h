#pragma once

// The income of the SNS extra-income mortgage. At least half of the
// principal is deposited on an income account that pays one percentage
// point less interest than the loan; every year a fixed amount is taken
// from it, so that the account is empty when the term ends. What is taken
// beyond the loan's interest is extra income for the household. Page SNS.2
// (the calculation's starting points) and page SNS.3 (the loan part) both
// work it out this way.

#include <QString>

// The balance after aJaren years: the interest (aPercentage a year) is
// worked out month by month and added once a year, the withdrawal
// (aOnttrekking a year) is taken in twelve equal parts. The starting
// balance itself for no years.
double BerekenEindsaldoInkomensrekening(int aJaren, double aPercentage, double aBeginsaldo, double aOnttrekking);

// The expected income per month over aJaren years, with the account's rate
// aOntvangenRente (the loan rate minus 1), the deposit and the principal;
// -1 when none can be worked out: no principal, a deposit below half the
// principal, no interest on the account, no term, or a deposit whose
// interest cannot carry the loan's interest. The search for the withdrawal
// that empties the account takes at most 100 halvings; when it does not
// settle (or fails) the adviser is told and the result is -1.
double BerekenVerwachtInkomen(int aJaren, double aOntvangenRente, double aStorting, double aHoofdsom);

// The message of a search that did not settle.
extern const char *const kSnsEihBerekeningMislukt;

// The deposit rules both pages apply, in this order: not above the
// principal, at least half of it, and enough to carry the loan's interest
// (the income could be worked out). The first failing rule's message; empty
// when all pass.
QString SnsEihStortingMelding(double aStorting, double aHoofdsom, bool anInkomenOnbekend);
