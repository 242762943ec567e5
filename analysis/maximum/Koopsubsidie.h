#pragma once

#include <QString>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class MaximaalProductDbT;

// The purchase subsidy (koopsubsidie) of a purchase: whether the applicants
// may apply for it (IsKoopsubsidieMogelijk, with every reason for refusal in
// Meldingen) and, for a purchase that may, the monthly subsidy, its gross
// present value and the highest mortgage for which it still applies
// (BerekenKoopsubsidie).
//
// A caller creates a calculator, sets the inputs, calls one operation once,
// reads the outputs and frees it. The calculator refers to the dossier's
// current situation and calculation without owning or changing them.
//
// The limits and factors are numbered values of the product database, read
// at every use: 280 the asset limit per applicant, 281 the price limit, 282
// the mortgage limit, 283 the income threshold of the subsidy fraction, 308
// and 38 the box-3 correction.
class TKoopsubsidieCalculator
{
public:
    // On the process-wide product database unless one is given.
    explicit TKoopsubsidieCalculator(MaximaalProductDbT *aProductDb = nullptr);

    // ---- Inputs ---------------------------------------------------------------------
    bool NHG = false;              // the mortgage is taken out with NHG
    double Koopsom = 0;            // existing home: price without movable goods
    double KoopAanneemsom = 0;     // new build: purchase-and-building price without extra work
    double GevraagdeHypotheek = 0; // the mortgage asked for
    const HuidigeSituatieFieldT *HuidigeSituatie = nullptr;
    const HypotheekBerekeningItemDataT *Berekening = nullptr;
    bool Nieuwbouw = false; // tests KoopAanneemsom instead of Koopsom

    // ---- Outputs ----------------------------------------------------------------------
    // Every reason for refusal of the last eligibility test, each followed by
    // a carriage return (no line feed).
    QString Meldingen;
    double Maandbijdrage = 0;       // per month, cents, never negative
    double BrutoContanteWaarde = 0; // of the monthly subsidy over the loan term
    double MaxHypotheek = 0;        // whole euros, never above value 282
    // Why the last calculation could not be made (no income, a rate of 0, no
    // housing ratio, a box-3 correction without a denominator); the three
    // amounts are then 0. Empty when it was made or had no inputs.
    QString NietBerekenbaarReden;
    bool isBerekenbaar() const { return NietBerekenbaarReden.isEmpty(); }

    // ---- Operations ---------------------------------------------------------------------
    // The eligibility test: true when no reason for refusal was found. Every
    // check runs; Meldingen is rewritten. Expects HuidigeSituatie and
    // Berekening to be set (false with a reason when they are not).
    bool IsKoopsubsidieMogelijk();
    // Sets the three outputs; they stay 0 without HuidigeSituatie or
    // Berekening.
    void BerekenKoopsubsidie();
    // The same under the name of the purchase-subsidy page.
    void Bereken() { BerekenKoopsubsidie(); }

    // The raised housing ratio in percentage points of a yearly income: the
    // first row of the table whose upper bound is at least the income (rows
    // 1 to 37 from 65, else 1 to 43); 0 above the last row used.
    static double VerhoogdeWoonquote(double anInkomen, bool anOuderDan65);

    // The weighted rate in percent (two decimals) of the calculation's loan
    // parts with an arrangement: a part whose fixed-rate period lasts at
    // least 120 months counts at its own rate, any other at the capital rate;
    // the capital rate without parts.
    double BepaalRente();

private:
    MaximaalProductDbT &fProductDb;
};
