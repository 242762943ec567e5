#pragma once

class RegelTabellenT;

// The highest interest-only amount a lender allows, and the half-value limit.

// Arguments in the order the maximum test passes them.
struct AflossingsvrijVraagT
{
    bool metMelding = false;           // under NHG: the fixed half-rule lenders say so
    bool aankoop = false;              // purchase of a new build
    double plafond = 0;                // the result is never above it
    double bestaandAflossingsvrij = 0; // existing interest-only amount
    double marktwaarde = 0;
    int maatschappijId = 0;
    double meerwerk = 0;   // counted with aankoop
    double waardeA = 0;    // extra work, volume extra work and renovation
    double waardeB = 0;    // market value before renovation
    double hypotheekbedrag = 0;
};

struct AflossingsvrijUitkomstT
{
    double bedrag = 0;
    // The interest-only share, always a percentage of the amount it is taken
    // of; left unchanged (aandeelGezet false) where the rule gives none.
    double aandeel = 0;
    bool aandeelGezet = false;
    bool melding = false; // one of the fixed half-rule lenders under NHG
};

// The rules: the fixed half-rule lenders, half of the values, lender 185
// (75 %), else rules 17, 18 and 26 of the lender's tables (and lender 202's
// own rule); the result capped at plafond.
AflossingsvrijUitkomstT BepaalMaximaalAflossingsvrij(const AflossingsvrijVraagT &aVraag, RegelTabellenT &aRegels);

// The same in the argument order of the loan distribution: NHG flag, new
// build, rules, old-regime balance (the cap), amount (existing interest-only
// amount), execution value, lender, ground-lease buy-off, renovation, value
// of the home, total mortgage.
double BerekenMaxAflossingsvrij(bool aNHG, bool aNieuwbouw, RegelTabellenT &aRegels, double anOudRegimeSaldo,
                                double aBedrag, double anExecutiewaarde, int aMaatschappijId, double anAfkoopErfpacht,
                                double aVerbouwing, double aWaardeWoning, double aTotaal);

// Under NHG, in the argument order of the loan-part checks: new build, rules,
// renovation plus extra work, old-regime balance (the cap), existing
// provisions, execution value, lender, current market value, total mortgage;
// aMelding tells whether a fixed half-rule lender set the amount.
double getMaximaalAflossingsvrijNHG(bool aNieuwbouw, RegelTabellenT &aRegels, double aVerbouwingMeerwerk,
                                    double anOudRegimeSaldo, double aBestaandeVoorzieningen,
                                    double anExecutiewaarde, int aMaatschappijId, double aMarktwaardeHuidig,
                                    double aTotaal, bool &aMelding);

// aBedrag, but at most half of aWaarde.
double BeperkTotHelft(double aWaarde, double aBedrag);
// The same under the name the loan distribution uses.
inline double MinHalfMarktwaarde(double aMarktwaarde, double aBedrag)
{
    return BeperkTotHelft(aMarktwaarde, aBedrag);
}
