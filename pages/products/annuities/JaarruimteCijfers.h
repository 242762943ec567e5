#pragma once

// The figures of the annual room ("jaarruimte") and the reservation room
// ("reserveringsruimte") of annuity premiums: a table of the current year
// and the twelve years before it, and the current year's figures from the
// yearly figures (CIJFERS).
//
// The table is read by position: row k serves the year k places back in the
// room dialogs' year lists, whatever the calendar year is. Each row names the
// calendar year its figures belong to, so the yearly update (which replaces
// the table) can be checked against the year lists.

#include <QString>

#include <vector>

class InstellingenObjectT;

// The figures of one year.
struct JaarruimteJaarcijferT
{
    int jaar = 0;
    // The franchise subtracted from the income.
    double franchise = 0;
    // The highest income that counts (the maximum pensionable salary).
    double maxInkomen = 0;
    // The room as a percentage of the premium basis, and the multiplier of
    // the pension accrual (factor A) subtracted from it.
    double percentage = 0;
    double aFactorVermenigvuldiger = 0;
    // Where the figures come from; "SCHATTING" where a figure was not
    // checked against the published text.
    const char *bron = "";

    // The premium basis is the income less the franchise, the income
    // counted up to its maximum.
    double maxPremiegrondslag() const { return maxInkomen - franchise; }
};

// The room figures a calculation uses.
struct JaarruimteCijfersT
{
    // The current year (row 0's percentage and multiplier hold for it).
    double franchise = 0;
    double maxInkomen = 0;
    // The cap of a year's reservation room below 55 and from 55 on.
    double maxReservering = 0;
    double maxReservering55 = 0;
    // Row k: k years back.
    std::vector<JaarruimteJaarcijferT> jaren;

    double maxPremiegrondslag() const { return maxInkomen - franchise; }

    // The program's table with the current year's figures of the yearly
    // figures given.
    static JaarruimteCijfersT uit(const InstellingenObjectT &aCijfers);
    // The same on the program's yearly figures.
    static JaarruimteCijfersT programma();
};

// The program's table: 13 rows, row 0 the year of the yearly figures.
const std::vector<JaarruimteJaarcijferT> &JaarruimteJaarcijfers();
