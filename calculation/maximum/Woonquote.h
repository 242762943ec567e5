#pragma once

#include "products/constants/BlackboxValidatie.h"

#include <vector>

class MaximaalProductDbT;

// The housing-cost ratio ("woonquote") of the general norm tables: the share
// of the test income that may go to housing costs, in percent, by test income
// and test rate.
//
// The tables come from the rule tables of lender 0 (the general rules) or of
// pseudo-lender 900: rules 255 (before state-pension age), 259 (from it), 257
// and 260 (the same for box 3). Each set is fetched on the first lookup that
// needs it and kept for the life of the process (VergeetWoonquoteTabellen
// drops them, for a new product database and for tests).

using WoonquoteRijenT = std::vector<BlackboxValidatieArrayT>;

// Arguments of a lookup.
struct WoonquoteVraagT
{
    bool naAOW = false;                 // the tables from state-pension age on
    bool metVerhoging = false;          // apply the surcharge band
    bool eenInkomenUitgesloten = false; // no surcharge for a one-income household
    bool maatschappij900 = false;       // the tables of lender 900 instead of lender 0
    bool box3 = false;                  // the box-3 tables
    double hoofdinkomen = 0;            // income of the main earner (with eenInkomenUitgesloten)
    double toetsrente = 0;              // percent
    double toetsinkomen = 0;            // per year
};

// The walk over one table: the first row of the rate band whose income range
// holds the income (MinBedrag inclusive, MaxBedrag exclusive; GrensMin
// exclusive, GrensMax inclusive). Without one, an income at or below the
// band's lowest MinBedrag takes that row and an income at or above its
// highest MaxBedrag that row (the second check wins); else 0.
double ZoekWoonquote(const WoonquoteRijenT &aRijen, double aToetsrente, double aToetsinkomen);

// The ratio in percent for a question. With metVerhoging, an income strictly
// between numbered values 402 and 401 gets 3 points more (unless a
// one-income household is excluded and the income is the main income), but
// never more than the ratio at an income of value 401. 0 when no row fits or
// the set lacks the table (a set without box-3 tables has no box-3 ratio).
double BepaalWoonquote(const WoonquoteVraagT &aVraag, MaximaalProductDbT *aDb = nullptr);

// The Part's argument order: naAOW, metVerhoging, eenInkomenUitgesloten,
// lender900, box3, hoofdinkomen, toetsrente, toetsinkomen.
double BepaalWoonquote(bool aNaAOW, bool aMetVerhoging, bool anEenInkomenUitgesloten, bool aMaatschappij900,
                       bool aBox3, double aHoofdinkomen, double aToetsrente, double aToetsinkomen);

// Drops the kept table sets; the next lookup fetches them again.
void VergeetWoonquoteTabellen();
