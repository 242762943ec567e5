#pragma once

// The figures of the annual room ("jaarruimte") and the reservation room
// ("reserveringsruimte") of annuity premiums: a table of the current year
// and the twelve years before it, and the current year's figures from the
// yearly figures (CIJFERS).
//
// The table is read by calendar year: each row names the year its figures
// belong to, so a year list that moves on with the calendar (2027 and back)
// finds each year's own figures, and a year the table lacks has none.

#include <QString>

#include <optional>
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
    // The year of the yearly figures below; its percentage and multiplier
    // are its own row's, or, while the table has no row of it yet, those of
    // the newest row before it (the law's rule stays until it changes).
    int jaar = 0;
    double franchise = 0;
    double maxInkomen = 0;
    // The cap of a year's reservation room below 55 and from 55 on.
    double maxReservering = 0;
    double maxReservering55 = 0;
    // One row per calendar year, the newest first.
    std::vector<JaarruimteJaarcijferT> jaren;

    double maxPremiegrondslag() const { return maxInkomen - franchise; }

    // The figures of calendar year aJaar: the yearly figures' for their own
    // year, else the table's row of that year; none for a year without.
    std::optional<JaarruimteJaarcijferT> vanJaar(int aJaar) const;

    // The program's table with the current year's figures of the yearly
    // figures given.
    static JaarruimteCijfersT uit(const InstellingenObjectT &aCijfers);
    // The same on the program's yearly figures.
    static JaarruimteCijfersT programma();
};

// The program's table: 13 rows, from the year of the yearly figures back.
const std::vector<JaarruimteJaarcijferT> &JaarruimteJaarcijfers();
