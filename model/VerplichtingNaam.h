#pragma once

// How the documents and the year-by-year run name a registered obligation
// beside the mortgage, so the expenses and the debts tables call one credit
// by one name.

#include <QString>

class VerplichtingBKRDataT;

// The lender as typed; empty when none was, or when the lender list's
// "Onbekend" (its first choice for most kinds) was left standing.
QString VerplichtingVerstrekker(const VerplichtingBKRDataT &v);

// A student loan is "Studielening" with its lender, "Studielening DUO" when
// no lender is known (DUO lends them all); another obligation is its kind
// with the lender when one is known.
QString VerplichtingNaam(const VerplichtingBKRDataT &v);

// True for the kind "SL (Studielening)".
bool IsStudielening(const VerplichtingBKRDataT &v);
