#pragma once

// The middelrente: one blended rate for a running mortgage and its
// increase. The new rate is corrected by what the contract rate differs
// from it over the remaining fixed-rate period of the running debt, spread
// over the whole new amount and the new fixed-rate period:
//   opslag = (rc - rn) * (R * L) / ((L + V) * N),  middelrente = rn + opslag.
// The setters keep the divisor above 0 (V and N at least 1) and the
// remaining debt and period at 0 or more. Rates are fractions.
//
// Tool window S.3 "Middelrente" holds the calculation: each input left is
// taken into it and every input shown back from it, corrected.

#include "tools/calculators/KostenToolVenster.h"

class EuroControlT;
class TNumericEdit;

class MiddelrenteCalculationT
{
public:
    MiddelrenteCalculationT(int aNieuweRVP, double aBedragLopendeHypotheek, double aBedragVerhoging,
                            double aContractrente, double aNieuweRente, int aResterendeRVP);

    void setBedragLopendeHypotheek(double aBedrag);
    void setBedragVerhoging(double aBedrag);
    void setNieuweRVP(int aMaanden);
    void setResterendeRVP(int aMaanden);

    double getOpslag() const;
    double getMiddelrente() const;

    double BedragLopendeHypotheek = 0;
    double BedragVerhoging = 1;
    double Contractrente = 0;
    double NieuweRente = 0;
    int NieuweRVP = 1;
    int ResterendeRVP = 0;
};

class TfrmMiddelrente : public KostenToolVensterT
{
    Q_OBJECT
public:
    explicit TfrmMiddelrente(QWidget *aParent = nullptr);

    void Activeer() override;
    // Takes the value of the control left (nullptr: none) into the
    // calculation and writes every input and the result back.
    void Change(QObject *aSender);

    const MiddelrenteCalculationT &berekening() const { return fBerekening; }

    EuroControlT *edtBedragLopendeHypotheek = nullptr;
    TNumericEdit *edtResterendeRVP = nullptr;
    TNumericEdit *edtContractrente = nullptr;
    EuroControlT *edtBedragVerhoging = nullptr;
    TNumericEdit *edtNieuweRVP = nullptr;
    TNumericEdit *edtNieuweRente = nullptr;
    TNumericEdit *edtMiddelrente = nullptr;

private:
    MiddelrenteCalculationT fBerekening{1, 0, 1, 0, 0, 0};
};
