#pragma once

// The annuity of the advice ("DocVarLijfrente"): the origin and tax regime
// of the purchase sum, the contract's dates, amounts and percentages of its
// build-up or payout phase, and the two insured persons, written into the
// annuity set (DocVarLijfrenteT, "LR" variables). The policies block
// (PolisStappen.h) runs it for the calculation's annuity.

class DocVarT;
class HuidigeSituatieFieldT;
class LijfrenteDataT;
class LijfrenteVariabelenT;
class ReportT;

// Fills the set: the contract from the build-up phase and then, when there
// is one, the payout phase over it (the cover at death stays the build-up
// text); the intermediary, contact and commission empty; the client and,
// in a household with a partner, the partner. Dates that are not entered,
// the old contract's end date and an absent partner's birth date are left
// empty. Variables the phases do not name keep their values.
void VulLijfrenteVariabelen(LijfrenteVariabelenT &v, const LijfrenteDataT &aLijfrente,
                            const HuidigeSituatieFieldT &aSituatie);

// For a report with "DocVarLijfrente" and an entered annuity: creates the
// set in aDocVar when absent, fills it, marks it filled and writes it.
void FillDocVarLijfrente(const HuidigeSituatieFieldT &aSituatie, ReportT &aReport,
                         const LijfrenteDataT &aLijfrente, DocVarT &aDocVar);
