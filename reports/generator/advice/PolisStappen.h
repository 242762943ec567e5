#pragma once

// The product routines the reported-policies block of the advice-variable
// pass starts (GerapporteerdePolissen.h), one member each. The block decides
// when a routine runs and with what; the routine fills its set. A routine
// that is not installed is skipped, so the block behaves as it should while
// later documents are still to come: each installs its routine in
// ProgrammaPolisStappen and the block itself does not change. Tests install
// recording routines.

#include "analysis/factory/PolisVuller.h"

#include <QString>

#include <functional>

class AOVDataT;
class GemengdeVerzekeringDataT;
class LeningdeelDataT;
class LijfrenteDataT;
class ReportGeneratorT;
class RisicoVerzekeringDataT;

struct PolisStappenT
{
    using StapT = std::function<void(ReportGeneratorT &)>;
    using PolisStapT = std::function<void(ReportGeneratorT &, const GemengdeVerzekeringDataT &)>;

    // The mixed-policy set of the capital policy, with its position in the
    // list (also run for the Goudse Flexx policy).
    std::function<void(ReportGeneratorT &, int aPositie, const GemengdeVerzekeringDataT &)> GemVerzekering;
    // The savings-mortgage set, with the policy's position minus one.
    std::function<void(ReportGeneratorT &, const GemengdeVerzekeringDataT &, int anIndex)> SpaarHypotheek;
    // The Goudse Flexx policy's own variables.
    StapT Flexx;
    // The capital policy's loan-product clauses ("DocVarOL") and NIA
    // base-policy clauses ("DocVarNIABasisPolis").
    PolisStapT Onderlinge;
    PolisStapT NIABasisPolis;
    // The AEGON clauses of a capital or savings policy, with the current
    // loan part (may be none).
    std::function<void(ReportGeneratorT &, const GemengdeVerzekeringDataT &, LeningdeelDataT *)> Aegon;
    // The bank-guarantee set (the block writes it out afterwards), the
    // starter loan, and the solar-panel set (idem, unless the routine found
    // nothing to fill and says false).
    StapT Bankgarantie;
    StapT Starterslening;
    std::function<bool(ReportGeneratorT &)> Zonnepanelen;
    // The term-life set of the reported term-life policy with its loan
    // part (may be none).
    std::function<void(ReportGeneratorT &, RisicoVerzekeringDataT &, LeningdeelDataT *)> RisicoVerzekering;
    // The Goudse term-life set; the policy is the generator's current risk
    // policy.
    StapT GoudseRisicoPolis;
    // The annuity set of the advice's annuity.
    std::function<void(ReportGeneratorT &, const LijfrenteDataT &)> Lijfrente;
    // The AEGON investment-account set: the last chosen position, the
    // current loan part (may be none) and the capital policy (may be none).
    std::function<void(ReportGeneratorT &, int aPositie, LeningdeelDataT *, const GemengdeVerzekeringDataT *)>
        AegonAVR;
    // The income-protection set of the reported policy.
    std::function<void(ReportGeneratorT &, AOVDataT &)> AOVVerzekering;

    // The commission of a product code as the office has it; read only.
    PolisProvisieZoekerT Provisie;
};

// The program's routines: the mixed-policy set and the office's
// commission lookup; the others as their documents install them.
PolisStappenT ProgrammaPolisStappen();
