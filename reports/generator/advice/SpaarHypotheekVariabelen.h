#pragma once

// The savings-mortgage set ("spaar", the "LV" variables): the savings
// policy's amounts, terms and dates, the household's marital status and
// obligations, the insured risk capitals, the premium deposit and waiver.
// The policy is priced by its own product module, which stays in the
// output cache's savings slot for the routines of later documents. For De
// Goudse's SpaarSlim the set also gets the medical text by age and insured
// amount, the end totals of the calculation and, when the template asks,
// the three-column table of values per year.
//
// The rules the set is written by are free functions, so that each can be
// checked on its own.

#include "core/base/Types.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class BlackBoxJaarResultaatT;
class GemengdeVerzekeringDataT;
class ReportGeneratorT;

// Fills the set from the policy of the loan part at aLeningdeel (from 0) of
// the advice's construction. A product the product layer does not know
// writes nothing; a calculation the module refuses shows its text under
// "Mededeling" and writes nothing either, so a template that requires the
// set is not made.
void FillSpaarHypotheekVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis,
                                 int aLeningdeel);

// The medical category of one SpaarSlim insured by age (whole years at the
// start) and insured amount: 1 a health declaration, 2 the general
// practitioner, 3 the internist. Each category's upper bound belongs to the
// next one; from 65 an amount of 25000 or more is category 3.
int SpaarSlimCategorie(int aLeeftijd, double aBedrag);

// The medical text for one or two insured (aAantalVerzekerden 2) by their
// categories; a category 0 writes no sentence of its own, so aHuidig (what
// the variable held) stays or is followed by the other insured's sentence.
QString SpaarSlimWaarborg(int aAantalVerzekerden, int aCategorie1, int aCategorie2, const QString &aHuidig);

// The marital status as the set writes it (code and text); none for
// "Onveranderd" (7) and unknown values, which leave both variables as they
// were.
struct SpaarBurgerlijkeStaatT
{
    int code = 0;
    QString tekst;
};
std::optional<SpaarBurgerlijkeStaatT> SpaarHypotheekBurgerlijkeStaat(int aStaat, bool aHeeftPartner);

// Whole years of a term with its extra months: a started year counts.
int SpaarHypotheekJaren(int aJaren, int aMaanden);

// Payments a year of a premium term for the value table (1 month, 3
// quarter, 4 half year, 5 year); 1 for any other term.
int SpaarSlimBetalingenPerJaar(int aTermijn);

// The value table's three columns, one line per year result ending in a
// carriage return: the date a whole number of years after the start, the
// deposits paid up to it (initial deposit plus the premiums of each year),
// and the surrender value.
std::array<QString, 3> SpaarSlimKolommen(TDateTime aStart, double aAanvangsStorting, double aPremie, int aTermijn,
                                         const std::vector<BlackBoxJaarResultaatT> &someJaren);
