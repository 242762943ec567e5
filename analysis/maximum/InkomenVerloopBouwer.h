#pragma once

#include "calculation/maximum/InkomenVerloop.h"
#include "core/base/Types.h"

#include <functional>
#include <vector>

class HuidigeSituatieFieldT;
struct PensioenVoorAOWT;

// The income course of the maximum-mortgage test: the income of client and
// partner month by month over the test's term, kept only in the months in
// which it changes.

// The months of a course: n + 1 dates from aEerste (k = 0 to n). The next
// month is one month on; a March date takes the day aDag of the start date
// (the course runs on the 1st until the first March, then on that day).
std::vector<TDateTime> VerloopMaanden(int aMaanden, TDateTime aEerste, int aDag);

// The term of a course in months: aJaren × 12, 360 for 0, at most 360.
int VerloopLooptijd(int aJaren);

// Builds one course from a month filler: month k gets VanafMaand 0 (k = 0)
// or k + 1, its date, and is kept only when the list is empty or it differs
// from the last record kept.
using MaandVullerT = std::function<void(int k, TDateTime aMaand, TInkomenMaandData &aRecord)>;
InkomenVerloopLijstT BouwVerloop(const std::vector<TDateTime> &aMaanden, const MaandVullerT &aVuller);

// What the course of a dossier is built from.
struct InkomenVerloopVraagT
{
    const HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    int looptijdJaren = 0;         // the calculation's MaximaalhypLooptijd
    TDateTime ingangsdatum = 0;    // the calculation's start date (its day counts)
    bool metPartner = false;       // the living-together flag of the pensions
    const PensioenVoorAOWT *pensioenVoorAOW = nullptr;
};

// The courses of client and partner from the dossier: pensions (with the
// early pension in the 120 months before the AOW date), employments by kind
// until they end, annuities paid, alimony received, the business's
// three-year figure, the non-conforming incomes (client), the partner's
// instalment and revolving credit. The partner's course is empty when the
// dossier has no partner.
void BouwInkomenVerloop(const InkomenVerloopVraagT &aVraag, InkomenVerloopLijstT &aClient,
                        InkomenVerloopLijstT &aPartner);
