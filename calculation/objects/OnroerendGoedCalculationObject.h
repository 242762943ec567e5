#pragma once

#include "calculation/engine/CalculationObject.h"

class InstellingenObjectT;

// The own home in plain values.
struct OnroerendGoedT
{
    QString naam;
    double marktwaarde = 0.0;
    double wozWaarde = 0.0;
    // The yearly property tax; below 0: the default from the WOZ value.
    double ozbPerJaar = -1.0;
    double eigenaarAandeel = 100.0;   // the client's share
    TDateTime startDatum = 0.0;       // owned from (bought)
    TDateTime eindDatum = kGeenDatum; // owned until (sold)
    bool geenForfait = false;         // no own home in box 1 (let, second home)
    // From this day on (a renovation done) the home is worth these values:
    // market value, WOZ value and the yearly property tax (below 0: the
    // default of that WOZ value). kGeenDatum: it keeps its values.
    TDateTime wijzigingsDatum = kGeenDatum;
    double marktwaardeNa = 0.0;
    double wozWaardeNa = 0.0;
    double ozbPerJaarNa = -1.0;
};

// The own home in the run. Every year it was owned it writes its market
// value at the year end under 0 and 105; over the months it was owned its
// imputed rent (getEigenwoningforfait of the WOZ value) as the joint
// own-home component (tax kind 30), and the property tax under 97
// (municipal charges, a housing cost) and 3. Indexation raises market and
// WOZ value by the market-value percentage and the property tax by its own.
// From the first of the month of its change date the values after the
// change stand, and indexation goes on from them.
class OnroerendGoedCalculationObjectT : public CalculationObjectT
{
public:
    // The figures must outlive the object; without them the installed ones.
    explicit OnroerendGoedCalculationObjectT(OnroerendGoedT aWoning,
                                             const InstellingenObjectT *aCijfers = nullptr);

    double getMarktwaarde() const { return fMarktwaarde; }
    double getWOZWaarde() const { return fWOZ; }
    double getOZBPerJaar() const { return fOZB; }

    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;
    void onEvent(const CalcEvent &anEvent) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

    // aGeenForfait set: 0. Otherwise the value WOZ × (1 + indexation / 100)
    // by the brackets of the yearly figures: nothing below the first lower
    // bound; from lower bound n (1..5) the value × percentage n / 100; from
    // lower bound 6, (that bound × percentage 5 + the excess × percentage 6)
    // / 100; never above the maximum.
    static double getEigenwoningforfait(bool aGeenForfait, double anIndexatiePercentage,
                                        double aWOZWaarde);
    static double getEigenwoningforfait(const InstellingenObjectT &aCijfers, bool aGeenForfait,
                                        double anIndexatiePercentage, double aWOZWaarde);
    // The default property tax: the WOZ value / 2500 times the yearly figure
    // per 2500, truncated to whole euros.
    static double BerekenOZB(const InstellingenObjectT &aCijfers, double aWOZWaarde);
    // The yearly property tax a home is calculated with: the amount the
    // adviser typed over the default (anIngevuld 0 or more), else the
    // default of its WOZ value. Documents print this figure, not the stored
    // field, which may still hold a default of an earlier WOZ value.
    static double OZBPerJaar(const InstellingenObjectT &aCijfers, double anIngevuld, double aWOZWaarde);

private:
    bool isEigendom(TDateTime aDatum) const;
    void wijzigWaarden(TDateTime aDatum);

    OnroerendGoedT fWoning;
    const InstellingenObjectT &fCijfers;
    double fMarktwaarde;
    double fWOZ;
    double fOZB;
    bool fGewijzigd = false;
    int fMaandenDitJaar = 0;
    double fForfaitDitJaar = 0.0;
    double fOZBDitJaar = 0.0;
};
