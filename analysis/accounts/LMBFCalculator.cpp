#include "analysis/accounts/LMBFCalculator.h"

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"

#include <algorithm>
#include <cmath>

LMBFCalculatorT::LMBFCalculatorT(BeleggingsrekeningDataT &aRekening) : fRekening(aRekening) {}

double LMBFCalculatorT::instapPercentage(double aCumulatief, double aMaximum)
{
    struct TrapT
    {
        double tot;
        double percentage;
    };
    static constexpr TrapT kTarief[] = {{7500, 6}, {25000, 5}, {75000, 4}, {250000, 3}};
    double percentage = 2;
    for (const TrapT &t : kTarief)
        if (aCumulatief < t.tot) {
            percentage = t.percentage;
            break;
        }
    return std::min(percentage, aMaximum);
}

double LMBFCalculatorT::netto(double aBedrag, double aCumulatief) const
{
    if (aBedrag <= 0)
        return 0.0;
    return aBedrag / (1 + instapPercentage(aCumulatief, fRekening.Aankoopkosten.getValue()) / 100);
}

int LMBFCalculatorT::laatsteJaar() const
{
    const int extra = std::min(1, std::max(0, fRekening.LooptijdInMnd.getValue()));
    return std::clamp(fRekening.Looptijd.getValue() + extra, 0, 99);
}

void LMBFCalculatorT::bereken()
{
    BeleggingsrekeningDataT &r = fRekening;
    const RekeningStortingenT inleg = RekeningStortingenT::lees(r);
    const auto n = std::size_t(laatsteJaar() + 1);
    fKapitaal.assign(n, 0.0);
    fUitbetalingen.assign(n, 0.0);
    fOnttrekkingen.assign(n, 0.0);
    fStortingen.assign(n, 0.0);

    double cumulatief = inleg.eersteStorting;
    fKapitaal[0] = netto(inleg.eersteStorting, cumulatief);
    fStortingen[0] = inleg.eersteStorting;
    const double rendement = r.Koerswinst.getValue();

    // The broken first period, counted in days to the first of the next
    // month, and the first month simulated.
    const TDateTime start = r.IngangsDatum.getValue();
    int eersteJaar = 0;
    int eersteMaand = 1;
    if (!(DayOfDate(start) == 1 && MonthOfDate(start) == 1)) {
        const TDateTime grens = DayOfDate(start) == 1 ? start : NextMonthStart(start);
        const double dagen = std::abs(grens - start) + 1;
        fKapitaal[0] *= 1 + rendement * dagen / 365 / 100;
        eersteMaand = MonthOfDate(start) + 1;
        if (eersteMaand == 13) {
            eersteJaar = 1;
            eersteMaand = 1;
        }
    }

    const double maandGroei = std::pow(1 + rendement / 100, 0.0833333) - 1;
    double kapitaal = fKapitaal[0];
    for (std::size_t k = std::size_t(eersteJaar); k < n; ++k) {
        for (int maand = int(k) == eersteJaar ? eersteMaand : 1; maand <= 12; ++maand) {
            double groei = maandGroei * kapitaal;
            if (isTermijnMaand(inleg.onttrekkingTermijn, maand)) {
                cumulatief -= inleg.onttrekking;
                groei -= inleg.onttrekking;
                fOnttrekkingen[k] += inleg.onttrekking * (1 - kVerkoopkosten / 100);
            }
            if (isTermijnMaand(inleg.stortingTermijn, maand)) {
                cumulatief += inleg.periodiekeStorting;
                groei += netto(inleg.periodiekeStorting, cumulatief);
                fStortingen[k] += inleg.periodiekeStorting;
            }
            kapitaal += groei;
        }
        fKapitaal[k] = kapitaal;
    }
    inleg.schrijfTerug(r);
}
