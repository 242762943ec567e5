#include "analysis/accounts/VSMobligatieCalculator.h"

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"

#include <algorithm>

VSMobligatieCalculatorT::VSMobligatieCalculatorT(BeleggingsrekeningDataT &aRekening)
    : fRekening(aRekening)
{
}

int VSMobligatieCalculatorT::laatsteJaar() const
{
    const int extra = std::min(1, std::max(0, fRekening.LooptijdInMnd.getValue()));
    return std::clamp(fRekening.Looptijd.getValue() + extra, 0, int(fKapitaal.size()) - 1);
}

void VSMobligatieCalculatorT::bereken()
{
    BeleggingsrekeningDataT &r = fRekening;
    fInleg = RekeningStortingenT::lees(r);
    const double kosten = r.Aankoopkosten.getValue();
    const double factor = kosten != 0 ? 1 + kosten / 100 : 1.0;
    const double nettoEerste = fInleg.eersteStorting / factor;
    const double nettoPeriodiek = fInleg.periodiekeStorting / factor;
    const double winstdeling = r.Dividend.getValue();
    const bool herbeleggen = r.DividendHerbeleggen.getValue();

    fKapitaal.fill(0);
    fUitbetalingen.fill(0);
    fOnttrekkingen.fill(0);
    fStortingen.fill(0);
    fKapitaal[0] = nettoEerste;

    // The broken first period and the first month simulated.
    const TDateTime start = r.IngangsDatum.getValue();
    int eersteJaar = 0;
    int eersteMaand = 1;
    if (!(DayOfDate(start) == 1 && MonthOfDate(start) == 1)) {
        const int dagen = 31 - DayOfDate(start);
        if (dagen > 0) {
            const double procent = (winstdeling + vasteRente()) * dagen / 360;
            if (herbeleggen)
                fKapitaal[0] *= 1 + procent / 100;
            else
                fUitbetalingen[0] += procent * fKapitaal[0] / 100;
        }
        eersteMaand = MonthOfDate(start) + 1;
        if (eersteMaand == 13) {
            eersteJaar = 1;
            eersteMaand = 1;
        }
    }

    double kapitaal = fKapitaal[0];
    const int laatste = laatsteJaar();
    for (int k = eersteJaar; k <= laatste; ++k) {
        const auto jaar = std::size_t(k);
        for (int maand = k == eersteJaar ? eersteMaand : 1; maand <= 12; ++maand) {
            double mutatie = 0;
            const auto opbrengst = [&](double aBedrag) {
                if (herbeleggen)
                    mutatie += aBedrag;
                else
                    fUitbetalingen[jaar] += aBedrag;
            };
            if (maand == 4)
                opbrengst(kapitaal * winstdeling / 100);
            if (maand % 3 == 1)
                opbrengst(kapitaal * vasteRente() / 400);
            if (isTermijnMaand(fInleg.stortingTermijn, maand)) {
                fStortingen[jaar] += fInleg.periodiekeStorting;
                mutatie += nettoPeriodiek;
            }
            if (isTermijnMaand(fInleg.onttrekkingTermijn, maand)) {
                fOnttrekkingen[jaar] += fInleg.onttrekking;
                mutatie -= fInleg.onttrekking;
            }
            kapitaal += mutatie;
        }
        fKapitaal[jaar] = kapitaal;
    }
    fInleg.schrijfTerug(r);
}
