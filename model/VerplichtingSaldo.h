#pragma once

// What a registered obligation beside the mortgage still owes on a date, as
// its own monthly charge repays it: the one schedule every table and chart
// after the advice owes it at, so a student loan's balance falls in the year
// table as it does in the own funds and the charts.

#include "core/base/Types.h"

class VerplichtingBKRDataT;

// The days the schedule runs from.
struct VerplichtingVerloopDatumsT
{
    // The day the typed balance holds: the day the adviser typed it, today.
    TDateTime saldoDatum = 0;
    // The day the charge and its end are named on (VerplichtingMaandtermijn,
    // VerplichtingEinddatum): the advice's start, today without an advice.
    TDateTime peildatum = 0;
    // The advice's start when the schedule is that of the situation after
    // it: an obligation the advice pays off before the deed or takes into
    // the mortgage owes nothing from that day on. 0 without an advice.
    TDateTime adviesStart = 0;
    // The death of a scenario (overledene 0 the client, 1 the partner, -1
    // none): what that death remits (VerplichtingKwijtBijOverlijdenVan)
    // owes nothing from the day of the death on.
    int overledene = -1;
    TDateTime overlijden = 0;
};

// The balance on aDatum. Up to the balance's day the typed balance (never
// below 0); from then on each month the charge, less the month's interest at
// the obligation's rate, repays it:
// - a student loan by DUO's annuity (VerplichtingMaandtermijn), from the
//   first month of repayment when that lies ahead; from the end of DUO's term
//   (VerplichtingEinddatum) it owes nothing, as DUO remits what is left;
// - another credit by its instalment and its repayment method's percentage
//   (VerplichtingBKRDataT::aflossingInMaand); a revolving credit and a
//   negative mortgage registration are not repaid and keep their balance;
//   from its typed end date it owes nothing.
// A registration of a credit already paid off owes nothing, and neither
// does a student loan after its borrower's death.
double VerplichtingSaldoOp(const VerplichtingBKRDataT &v, TDateTime aDatum,
                           const VerplichtingVerloopDatumsT &someDatums);
