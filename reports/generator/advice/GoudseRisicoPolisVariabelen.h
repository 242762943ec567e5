#pragma once

// The set of De Goudse's term-life application and offer ("rp"): the
// insured persons, the premium waiver, the medical guarantee by the insured
// capital, the term and dates, the cover form with its explanation and the
// premium split, for the generator's current risk policy priced by its
// module.
//
// The person in number 1 is the client, or the partner of a policy on the
// partner alone; that person's amount, cover and waiver are the ones
// written for insured 1.
//
// The rules the set is written by are free functions, so that each can be
// checked on its own.

#include <QString>

class ReportGeneratorT;

// Fills the set once per output cache for a template with
// "RisicoPolisAanvraag" or "RisicoPolisOfferte". Without a module for the
// product nothing happens; a module that cannot price the policy shows its
// text under "Mededeling" and the set is not prepared.
void FillRisicoPolisVariables(ReportGeneratorT &aGenerator);

// The premium-waiver texts and flags for waiver on insured 1 and insured 2.
struct GoudseRisicoPremieVrijT
{
    QString kort;
    QString lang;
    bool ao = false;
    bool ao1 = false;
    bool ao2 = false;
};
GoudseRisicoPremieVrijT GoudseRisicoPremieVrij(bool aVerzekerde1, bool aVerzekerde2);

// The medical guarantee for an insured capital: a health declaration up to
// and including 150000, the general practitioner up to and including
// 300000, the internist above.
QString GoudseRisicoWaarborg(double aKapitaal);

// The explanation of the cover form by its position among the module's
// covers (0 level, 1 linearly, 2 annuity decreasing); empty for any other.
// The linear decrease is the capital over the term in years (none for a
// term of nothing); the annuity percentage is written with its decimals.
QString GoudseRisicoVormLang(int aDekkingIndex, double aKapitaal, int aJaren, int aMaanden,
                             double anAnnPerc);
