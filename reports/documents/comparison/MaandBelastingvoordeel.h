#pragma once

// The monthly income-tax advantage of one year of a run: for client and
// partner the income tax of the year's taxed income from the yearly tables,
// without and with the year's deductible mortgage interest (the interest of
// the loan parts less its non-deductible part); the monthly difference,
// rounded to whole euros (halves to even), never below 0.

class CalculationResultsT;
class InstellingenObjectT;

// aJaarIndex counts from the run's first year; an age of 0 or less leaves
// that person out (no partner). The figures are the program's unless given.
int MaandBelastingvoordeel(int aJaarIndex, const CalculationResultsT &aResultaten, int aLeeftijdClient,
                           int aLeeftijdPartner, const InstellingenObjectT *aCijfers = nullptr);
