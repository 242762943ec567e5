#pragma once

// The residual-debt help of page C.2: how long the residual debt of a sold
// home may run when it is repaid as an annuity from the housing cost the
// income still allows. The maximum-mortgage test gives the available and
// the used yearly housing cost; this works out the term and the text the
// page shows.

#include <QString>

#include <functional>
#include <optional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

// What the maximum-mortgage test answers for the residual-debt loan part's
// lender: the yearly housing cost the income allows and the part already
// used by the loan parts before it and the dossier's other commitments.
struct RestschuldWoonlastT
{
    double beschikbaar = 0;
    double verbruikt = 0;
};

// Where the page gets them: the maximum-mortgage test of the dossier for a
// lender; none when that lender's calculation is refused.
using RestschuldWoonlastBronT = std::function<std::optional<RestschuldWoonlastT>(
    HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, int aMaatschappij)>;

// The program's: the dossier's maximum-mortgage test for the lender, run
// without the residual-debt loan part.
std::optional<RestschuldWoonlastT> ProgrammaRestschuldWoonlast(HuidigeSituatieFieldT &aHuidigeSituatie,
                                                               HypotheekBerekeningItemDataT &aBerekening,
                                                               int aMaatschappij);

struct RestschuldHulpT
{
    // Months; -1 when the help gives no term.
    int looptijd = -1;
    QString tekst;
};

// The term and the text for a residual debt (euros) at a rate (percent a
// year). Without an answer of the test (the lender's calculation refused)
// the text says that the term cannot be worked out.
RestschuldHulpT BerekenRestschuldHulp(const std::optional<RestschuldWoonlastT> &aWoonlast, double aSchuld,
                                      double aRente);

// The longest term the search names: beyond it the text says the debt
// cannot be repaid within 15 years and names 361 months.
inline constexpr int kRestschuldMaxLooptijd = 360;
