#pragma once

// The reported policies of the advice-variable pass: which capital,
// savings, Goudse Flexx, term-life and income-protection policy and which
// investment account the document describes, the presence variables of the
// main set, and the product routines (PolisStappen.h) in their order:
// capital policy, savings policy, Goudse Flexx policy, loan-product clauses,
// NIA base policy, AEGON policy; Goudse Flexx set; bank guarantee; starter
// loan; solar panels; term-life policy; presence of insurance and income
// protection; Goudse term-life policy; annuity; investment accounts;
// HeeftFondsen; income protection.
//
// Each list keeps a fixed meaning per position (DocumentOnderwerp.h). With
// more than one candidate the choice rule of PolisKeuze.h decides. The
// choices stay in the generator's policy slots, counters and flags for the
// routines that run after the pass.

class ReportGeneratorT;
struct PolisStappenT;

void FillGerapporteerdePolissen(ReportGeneratorT &aGenerator, const PolisStappenT &someStappen);

// The warning for a second Goudse term-life policy.
inline constexpr const char *kTweeRisicoPolissenWaarschuwing =
    "Twee Risico Polissen gevonden. Dit wordt nog niet ondersteund.";
