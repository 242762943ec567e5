#include "tools/planners/PensioenCalculator.h"

#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/Lijfrente.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>

PensioenCalculatorT::PensioenCalculatorT(TDateTime aGeboortedatum, double anInkomen, double aPensioen,
                                         double aGewenstInkomen, int aDuurJaren, TDateTime aPeildatum, double aRente)
    : fGeboortedatum(aGeboortedatum), fInkomen(anInkomen), fPensioen(aPensioen), fGewenstInkomen(aGewenstInkomen),
      fDuur(aDuurJaren), fPeildatum(aPeildatum),
      fRente(aRente >= 0 ? aRente : HypInstellingenT::getInstance().LijfRekenRente)
{
}

void PensioenCalculatorT::zet(int aJaar, double RijT::*aKolom, double aBedrag)
{
    // Years before row 0 or after row 59 belong to no row.
    const int rij = aJaar - EersteJaarOffset;
    if (rij >= 0 && rij < kRijen)
        fRijen[std::size_t(rij)].*aKolom = aBedrag;
}

double PensioenCalculatorT::getKoopsom(int aDuurJaren, double aAanvulling) const
{
    return aAanvulling * 12 * TijdelijkeLijfrenteFactor(StartLeeftijd, aDuurJaren, fRente);
}

double PensioenCalculatorT::getPremie(int aMaanden, double aKoopsom) const
{
    // The premium-for-capital operation reads its yield in percent.
    return CalculationUtilsT::getPremieVoorKapitaal(std::max(0, aMaanden), 0, 0, 12, fRente * 100, aKoopsom);
}

void PensioenCalculatorT::bereken()
{
    fRijen = {};
    const TDateTime vandaag = Today();
    Pensioendatum = InstellingenObjectT::getInstance().getAOWDatum(fGeboortedatum);
    StartLeeftijd = WholeYearsBetween(std::max(Pensioendatum, vandaag), fGeboortedatum);
    // The chart counts calendar years: the pension's rows start in the year
    // of the state-pension date.
    const int jarenTotPensioen = std::max(0, YearOfDate(Pensioendatum) - YearOfDate(vandaag));
    EersteJaarOffset = int(std::trunc(MonthsBetween(fPeildatum, vandaag) / 12.0));
    Aanvulling = fGewenstInkomen - fPensioen;
    Koopsom = getKoopsom(fDuur, Aanvulling);
    MaandenTotPensioen = MonthsBetween(Pensioendatum, vandaag);
    Premie = getPremie(MaandenTotPensioen, Koopsom);

    for (int k = EersteJaarOffset; k < jarenTotPensioen; ++k)
        zet(k, &RijT::inkomen, fInkomen);
    // The bound is on the year, not the row: with row 0 in a later year the
    // last rows keep no pension.
    for (int k = jarenTotPensioen; k < kRijen; ++k)
        zet(k, &RijT::pensioen, fPensioen);
    for (int k = jarenTotPensioen; k < jarenTotPensioen + fDuur; ++k) {
        zet(k, &RijT::aanvulling, Aanvulling);
        zet(k, &RijT::gewenstInkomen, fGewenstInkomen);
    }
}
