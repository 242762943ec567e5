#pragma once

// The penalty interest a lender charges when a loan part is repaid early
// during its fixed-rate period: the yearly interest difference on the part
// of the repayment above the penalty-free amount, discounted at the market
// rate over the remaining years. Rates are fractions per year.

class BoeteberekeningCalculationT
{
public:
    BoeteberekeningCalculationT(int aMaanden, double aRestschuld, double aBoetevrijBedrag,
                                double aContractRente, double aMarktRente);

    // Each stores a negative value as 0.
    void setMaanden(int aMaanden);
    void setResterendeMaanden(int aMaanden) { setMaanden(aMaanden); }
    void setBoetevrijBedrag(double aBedrag);

    int getMaanden() const { return fMaanden; }
    double getBoetevrijBedrag() const { return fBoetevrijBedrag; }

    // 0 unless both rates are above 0 and the repayment exceeds the
    // penalty-free amount; a contract rate below the market rate gives a
    // negative amount.
    double getBoete() const;

    // Set directly by the callers.
    double Restschuld = 0;
    double ContractRente = 0;
    double MarktRente = 0;

private:
    int fMaanden = 0;
    double fBoetevrijBedrag = 0;
};
