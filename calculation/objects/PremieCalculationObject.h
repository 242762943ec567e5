#pragma once

#include "calculation/engine/TermijnCalculationObject.h"

// A premium or deposit in plain values.
struct PremieT
{
    QString naam;
    // 21 term life, 22 capital insurance, 23 deposit, 24 income protection.
    int categorie = 21;
    double premie = 0.0; // per term
    TermijnSoortT termijn = TermijnSoortT::Maand;
    TDateTime startDatum = 0.0;
    int premieduurMaanden = 0; // premiums are paid within this many months
    double eigenaarAandeel = 100.0;
    // The insured: the death of one of them ends the premiums.
    bool verzekerdClient = true;
    bool verzekerdPartner = false;
    // The policy waives the premium during that person's disability.
    bool premievrijstellingAOClient = false;
    bool premievrijstellingAOPartner = false;
};

// Premiums by their term from the start date within the premium duration,
// written each year under the category and 3 (owner share). The death of an
// insured ends them; a disability of a person whose disability the policy
// covers waives them in proportion to its degree (the insurer pays the
// rest, so what the premium builds is not touched).
class PremieCalculationObjectT : public TermijnCalculationObjectT
{
public:
    explicit PremieCalculationObjectT(PremieT aPremie);

    const PremieT &getPremie() const { return fPremie; }
    // The part of the premium waived now (0..1).
    double getVrijstelling() const { return fVrijstelling; }
    bool isBeeindigd() const { return fBeeindigd; }
    double getPremieDitJaar() const { return fDitJaar; }

    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;
    void onEvent(const CalcEvent &anEvent) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

private:
    PremieT fPremie;
    double fVrijstelling = 0.0;
    bool fBeeindigd = false;
    double fDitJaar = 0.0;
};
