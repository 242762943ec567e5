#pragma once

#include "analysis/accounts/RekeningStortingen.h"

#include <array>

class BeleggingsrekeningDataT;

// Projects a profit-sharing bond account ("VSMOBL") by calendar month: a
// fixed interest paid each quarter (January, April, July, October) and a
// profit share (Dividend, %) paid each April, both reinvested or paid out
// (DividendHerbeleggen). Deposits are bought net of the issue costs
// (Aankoopkosten, %). A start after the 1st of January earns interest and
// profit share over the broken period, counted in days of a 360-day year,
// and the simulation starts in the month after the start month. Years are
// counted from the calendar year of the start; a run writes the deposits
// back into the account's ExtraStortingen.
class VSMobligatieCalculatorT
{
public:
    using JaarTabelT = std::array<double, 100>; // years 0..99

    static double vasteRente() { return 4.5; }

    explicit VSMobligatieCalculatorT(BeleggingsrekeningDataT &aRekening);

    void bereken();

    const JaarTabelT &getKapitaal() const { return fKapitaal; }
    // Interest and profit share paid out.
    const JaarTabelT &getUitbetalingen() const { return fUitbetalingen; }
    const JaarTabelT &getOnttrekkingen() const { return fOnttrekkingen; }
    const JaarTabelT &getStortingen() const { return fStortingen; }
    const RekeningStortingenT &getInleg() const { return fInleg; }

    // The last year simulated: Looptijd, one more with extra months, at
    // most 99.
    int laatsteJaar() const;

private:
    BeleggingsrekeningDataT &fRekening;
    RekeningStortingenT fInleg;
    JaarTabelT fKapitaal{};
    JaarTabelT fUitbetalingen{};
    JaarTabelT fOnttrekkingen{};
    JaarTabelT fStortingen{};
};
