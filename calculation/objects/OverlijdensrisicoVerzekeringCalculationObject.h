#pragma once

#include "calculation/engine/OpnameStortingProxy.h"
#include "calculation/objects/PremieCalculationObject.h"

#include <memory>

// How the insured capital of a term-life insurance runs over its term.
enum class DekkingsverloopT
{
    Gelijkblijvend, // level
    LineairDalend,  // down by the same amount each month, to 0 at the end
    AnnuitairDalend // as the debt of an annuity loan at the given rate
};

// A term-life insurance in plain values.
struct OverlijdensrisicoVerzekeringT
{
    // The premium (category 21); its insured persons are the lives insured:
    // the death of either pays the capital.
    PremieT premie;
    double verzekerdKapitaal = 0.0;
    int looptijdMaanden = 360; // from the premium's start date
    DekkingsverloopT verloop = DekkingsverloopT::Gelijkblijvend;
    double annuitairRentePercentage = 0.0; // yearly, for AnnuitairDalend
    // The loan part the capital repays first; none: all to the household.
    std::shared_ptr<OpnameStortingProxyT> bestemming;
};

// A term-life insurance in the run: its premiums (see PremieCalculationObjectT)
// and, at the death of an insured within the term, the capital insured on
// that date: paid first into the loan part it is tied to, and written in the
// year of death under 92 and 40 (untaxed) with the premium's owner share.
class OverlijdensrisicoVerzekeringCalculationObjectT : public PremieCalculationObjectT
{
public:
    explicit OverlijdensrisicoVerzekeringCalculationObjectT(OverlijdensrisicoVerzekeringT aPolis);

    const OverlijdensrisicoVerzekeringT &getPolis() const { return fPolis; }
    TDateTime getEindDatumPolis() const { return fEinde; }
    // The capital insured on the date: 0 outside the term.
    double getKapitaal(TDateTime aDatum) const;
    bool isUitgekeerd() const { return fUitgekeerd; }

    void onEvent(const CalcEvent &anEvent) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

private:
    OverlijdensrisicoVerzekeringT fPolis;
    TDateTime fEinde;
    bool fUitgekeerd = false;
    double fUitkeringDitJaar = 0.0;
};
