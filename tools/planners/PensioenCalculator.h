#pragma once

// The arithmetic of the "Lang leven" planner for one person: the monthly
// supplement missing after the state-pension date compared with the income
// wanted, the purchase sum of a temporary life annuity that pays it, the
// monthly premium that saves that sum by the state-pension date, and a
// table of yearly gross amounts for the chart.
//
// The state-pension date is the engine's (birth date plus the AOW age of
// the person's class); the annuity is priced at the age in whole years on
// which it starts, the state-pension date or today when that has passed.
// Everything is computed on the system clock at the moment of bereken.
// Made, computed once and read by one recalculation of the planner.

#include "core/base/Types.h"

#include <array>

class PensioenCalculatorT
{
public:
    static constexpr int kRijen = 60;

    // One year of the table, amounts per month in euros.
    struct RijT
    {
        double inkomen = 0;
        double pensioen = 0;
        double aanvulling = 0;
        double gewenstInkomen = 0;
    };
    using TabelT = std::array<RijT, kRijen>;

    // The reference date is the 60th birthday of the household's youngest;
    // the table's row 0 is the year that lies whole years from today to it.
    // The yearly rate (a fraction) prices the annuity and grows the savings;
    // below 0: the mortgage settings' LijfRekenRente.
    PensioenCalculatorT(TDateTime aGeboortedatum, double anInkomen, double aPensioen, double aGewenstInkomen,
                        int aDuurJaren, TDateTime aPeildatum, double aRente = -1);

    void bereken();

    // The single purchase sum of an annuity of aAanvulling a month over
    // aDuurJaren, at the age the annuity starts.
    double getKoopsom(int aDuurJaren, double aAanvulling) const;
    // The monthly premium that saves aKoopsom in aMaanden months at the
    // yearly rate (the whole sum at once when no month is left).
    double getPremie(int aMaanden, double aKoopsom) const;

    double Premie = 0;
    double Koopsom = 0;
    double Aanvulling = 0;
    // Calendar months from this month to the month of the state-pension
    // date; negative once that month has passed.
    int MaandenTotPensioen = 0;
    // Whole years from today to the reference date.
    int EersteJaarOffset = 0;
    TDateTime Pensioendatum = 0;
    // The age in whole years at which the annuity starts.
    int StartLeeftijd = 0;

    const TabelT &rijen() const { return fRijen; }

private:
    // Writes one cell of year k (counted from this year) when it has a row.
    void zet(int aJaar, double RijT::*aKolom, double aBedrag);

    TDateTime fGeboortedatum;
    double fInkomen;
    double fPensioen;
    double fGewenstInkomen;
    int fDuur;
    TDateTime fPeildatum;
    double fRente;
    TabelT fRijen{};
};
