#pragma once

// The code of conduct's chapter of the personal financial advice: the two
// limits the code sets for this advice (at the household's income and at
// the value of the home) as the construction's norm test gives them, the
// one that binds, and whether the whole loan after the advice stays within
// it. The chapter's verdict and the limit it names are this one
// comparison, so it never says "within" beside a limit the loan exceeds.

#include <QString>

#include <optional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class MaximaalCalculationResultT;
class ReportT;

struct GedragscodeGrenzenT
{
    double lening = 0.0;  // the whole loan after the advice
    double inkomen = 0.0; // the maximum at the income; 0 when the test gave none
    double waarde = 0.0;  // the maximum at the home's value; 0 when none

    // The income limit binds when it is the lower one found (or the only one).
    bool inkomenBindt() const;
    // The lower limit found; 0 without one.
    double grens() const;
    bool binnen() const { return grens() > 0.0 && lening <= grens(); }
};

// The limits of the norm test's outcome beside aLening; none when the
// outcome gives neither.
std::optional<GedragscodeGrenzenT> GedragscodeGrenzen(const MaximaalCalculationResultT &aUitkomst, double aLening);

// The sentence naming the binding limit and which it is, and the other
// limit beside it when the test gave one.
QString GedragscodeGrensZin(const GedragscodeGrenzenT &aGrenzen);

// Runs the norm test of the advice and sets "PFAGedragscodeGrens" (the
// sentence, empty without limits) and, with limits, the chapter's verdict
// "PFACHFBinnen" / "PFACHFAfwijking" / "PFACHFOnbekend" (and their "PFAGeen"
// counterparts) from the comparison; without limits the verdict stays as
// the calculation stored it. Call after the chapters' topics are set.
void ZetPFAGedragscode(ReportT &aReport, HuidigeSituatieFieldT &aSituatie, HypotheekBerekeningItemDataT &anItem);
