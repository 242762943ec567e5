#pragma once

#include "analysis/accounts/RekeningStortingen.h"

#include <vector>

class BeleggingsrekeningDataT;

// Projects an account in the leveraged mortgage bond fund ("BRLMBF") by
// calendar month at its return (Koerswinst, %). Each deposit is bought net
// of an entry cost that falls with the cumulative amount deposited
// (withdrawals lower it again), capped at the account's maximum
// introduction costs (Aankoopkosten, %); withdrawals are received less the
// exit costs. Years are counted from the calendar year of the start; the
// tables run to the last year simulated. A run writes the deposits back
// into the account's ExtraStortingen.
class LMBFCalculatorT
{
public:
    static constexpr double kMinimaleEersteStorting = 5000;
    static constexpr double kMinimalePeriodiekeStorting = 50;
    static constexpr double kMinimaleOnttrekking = 50;
    static constexpr double kVerkoopkosten = 0.25; // %

    explicit LMBFCalculatorT(BeleggingsrekeningDataT &aRekening);

    // The entry-cost percentage at a cumulative amount, capped at aMaximum.
    static double instapPercentage(double aCumulatief, double aMaximum);

    void bereken();

    const std::vector<double> &getKapitaal() const { return fKapitaal; }
    const std::vector<double> &getUitbetalingen() const { return fUitbetalingen; }
    // Withdrawals as received, after the exit costs.
    const std::vector<double> &getOnttrekkingen() const { return fOnttrekkingen; }
    const std::vector<double> &getStortingen() const { return fStortingen; }
    // The last year simulated: Looptijd, one more with extra months, at
    // most 99.
    int laatsteJaar() const;

private:
    double netto(double aBedrag, double aCumulatief) const;

    BeleggingsrekeningDataT &fRekening;
    std::vector<double> fKapitaal;
    std::vector<double> fUitbetalingen;
    std::vector<double> fOnttrekkingen;
    std::vector<double> fStortingen;
};
