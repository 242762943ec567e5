#pragma once

// Rules every situation page shares: the numbered values of the product
// database the pages read (each with its default), the energy-saving limit
// of the collateral's label, and the extra borrowing for investment.

class MaximaalProductDbT;

namespace situatie {

enum WaardeT : int
{
    ExecutiewaardeAflossingsvrij = 159, // share of the forced-sale value the interest-only part may take (percent)
    MaxEnergiebesparing = 275,          // energy-saving part of a home that is not energy-neutral
    KostengrensNHG = 287,               // NHG cost limit
    KoopsubsidieBudgetWaarschuwing = 328, // 1: the subsidy budget is nearly spent
    KoopsubsidieBudgetOp = 329,         // 1: the subsidy budget is spent
    MaxEnergiebesparingNeutraal = 398,  // the same for an energy-neutral home
};

// The value of the product database (the process-wide one without a
// database), else its default.
double Waarde(int anId, MaximaalProductDbT *aDb = nullptr);
double Standaard(int anId);
// The same with the page's own default, where a page differs from the
// shared one.
double WaardeMetStandaard(int anId, double aStandaard, MaximaalProductDbT *aDb = nullptr);

// The energy-saving limit of a home with this energy label: the higher
// limit from label 12 ("0 Energie Neutraal") up, so "Nul-op-de-Meter" (13)
// and an energy-neutral home both get it.
double EnergiebesparingGrens(int anEnergieLabel, MaximaalProductDbT *aDb = nullptr);
bool IsEnergieNeutraal(int anEnergieLabel);

// The extra amount borrowed to invest: the amount that, grown at the yearly
// return over the term, equals the whole loan less the desired interest-only
// part. Ten passes settle the closing-fee surcharge on it.
struct BeleggingsExtraInvoerT
{
    double totaal = 0;         // the need so far (T)
    double financiering = 0;   // the financing costs (F)
    double koopsommen = 0;     // lump sums of funeral and non-life insurances
    double aflossingsvrij = 0; // the desired interest-only part
    double rendement = 0;      // percent a year
    int looptijd = 0;          // years
    double afsluitprovisie = 0; // percent
};
struct BeleggingsExtraT
{
    // Whole euros: the unrounded amount plus one euro, 0 when there is
    // nothing to borrow.
    double bedrag = 0;
    // The closing-fee surcharge on it, whole euros.
    double provisie = 0;
};
BeleggingsExtraT BerekenBeleggingsExtra(const BeleggingsExtraInvoerT &anInvoer);

} // namespace situatie
