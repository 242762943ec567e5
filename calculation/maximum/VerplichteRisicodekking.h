#pragma once

class RegelTabellenT;

// The facts the obligatory term-life cover of a mortgage is computed from.
// Amounts in euros, ages in whole years.
struct VerplichteDekkingInvoerT
{
    int MaatschappijID = 0;
    int Leeftijd = 0;         // of the applicant the amount is for
    int LeeftijdAnder = 0;    // of the other applicant
    double NHGStortingen = 0; // NHG deposits, financed and from own funds
    bool Nieuwbouw = false;   // purchase of a new-build home
    bool TweeAanvragers = false;
    bool NHG = false;
    double Hypotheek = 0; // the loan, a starter loan included
    double AfkoopErfpacht = 0;
    double Verbouwing = 0;
    double Meerwerk = 0;
    double MarktwaardeHuidig = 0; // before renovation
    double Marktwaarde = 0;       // after renovation
};

// The part of the mortgage that must be covered by term-life insurance, from
// rule 2 (percentage of the value above which cover is needed), rule 128 (the
// same, second choice), rule 3 (the least cover once any is needed) and rule 4
// (age limit) of aRegels; 0 or less when no cover is needed.
//
// With NHG, and for lender 311, the part above rule 2 of the value before
// renovation plus renovation and extra work (and the lease buy-out on new
// build) counts, when rule 2 is given. Otherwise only a lender that states rule 2 or 128 asks for
// cover: the part above that percentage of the market value (lender 132: half
// the mortgage), for an applicant older than rule 4 when it is given, raised
// to rule 3. Two applicants: the larger amount. Lenders 342, 343 and 400 ask
// nothing below 5,000. With NHG the deposits are taken off.
//
// A rule the tables lack, or whose value is empty, is empty here: it is never
// taken as a percentage or an amount of 0.
double BerekenVerplichteRisicodekking(RegelTabellenT &aRegels, const VerplichteDekkingInvoerT &anInvoer);
