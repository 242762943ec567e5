#pragma once

#include <vector>

// The month-by-month cost of an annuity part and a linear part together, as
// the monthly-cost comparer and the cheapest-construction generator weigh
// constructions. Model-free: amounts in euros, rates in percent a year.

struct MaandlastRecordT
{
    double rente = 0.0;        // interest of both parts this month
    double nettoRente = 0.0;   // interest after the tax deduction
    double aflossing = 0.0;    // repayment of both parts this month
    double restschuld = 0.0;   // debt left after this month
    double cumulatiefRente = 0.0;
    double cumulatiefNettoRente = 0.0;
    double cumulatiefAflossing = 0.0;
    double cumulatiefNettoLast = 0.0; // running net interest + repayment
};

struct MaandlastenInvoerT
{
    int perioden = 0;               // months, at most 360
    int wijzigPeriode = 0;          // months after which the rates change
    double belastingPercentage = 0; // deduction rate of the interest
    int startJaar = 0;              // year of the first month (today's year)
    double annuiteitBedrag = 0, annuiteitRente = 0, annuiteitRenteNa = 0;
    double lineairBedrag = 0, lineairRente = 0, lineairRenteNa = 0;
};

// One record per month. While the deduction rate is above 42 it falls, per
// month p (from 0), to 52 - 0.5 x (the year of month p - 2013), never below
// 42. After the change period both parts go on with their remaining debt at
// the rate after it; an annuity is then recalculated over the months left. A
// part of amount 0 is left out.
std::vector<MaandlastRecordT> BerekenMaandlastenReeks(const MaandlastenInvoerT &anInvoer);
