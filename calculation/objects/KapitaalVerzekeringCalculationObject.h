#pragma once

#include "calculation/engine/OpnameStortingProxy.h"
#include "calculation/objects/PremieCalculationObject.h"

#include <memory>
#include <vector>

// A capital insurance (a mixed policy: savings, life, investment or
// bank-savings policy tied to a loan part, or a loose one) in plain values.
struct KapitaalVerzekeringT
{
    // The premium, its term and duration, the insured and the waivers; its
    // category is premieCategorie (22, or 23 for a deposit).
    PremieT premie;
    int premieCategorie = 22;
    int looptijdMaanden = 360;        // the policy ends this many months after the start
    double rendementPercentage = 0.0; // yearly return without a product module
    double kostenPercentage = 0.0;    // of each premium
    double startwaarde = 0.0;         // initial deposit or value at the start
    // The capitals the product module gave at the end of policy year 1, 2 ...;
    // empty: built from premium and return.
    std::vector<double> jaarKapitalen;
    // An own-home policy (box 1, within the exemption); otherwise a box-3
    // asset.
    bool eigenWoning = true;
    // The capital is paid untaxed (36); otherwise a taxed lump sum (87).
    bool onbelast = true;
    // Where the capital goes at the end: the loan part it repays. What the
    // part does not take is paid to the owner.
    std::shared_ptr<OpnameStortingProxyT> eindbestemming;
    // The capital insured at death: the death of an insured before the end
    // pays it, or the value when that is higher (0: the value).
    double kapitaalBijOverlijden = 0.0;
};

// A capital insurance in the run: its premiums (see PremieCalculationObjectT),
// its value and the payout of its capital on its end date. The value of
// month n is the module's capital of the policy years completed, or, without
// a module, the start value and the premiums after costs grown at the
// monthly rate of the yearly return (premiums at the end of their term, as
// getKapitaalUitPremie counts them). The value at the year end stands under
// 0 and 105; a policy that is not an own-home policy is a box-3 asset (tax
// kind 18, the value at the start of the year). In the end year the
// capital is written under 92 and 36 (untaxed) or 87, and paid into the end
// destination. The death of an insured before the end pays out in the same
// way, on the day of death: the capital at death or the value, the higher.
class KapitaalVerzekeringCalculationObjectT : public PremieCalculationObjectT
{
public:
    explicit KapitaalVerzekeringCalculationObjectT(KapitaalVerzekeringT aPolis);

    const KapitaalVerzekeringT &getPolis() const { return fPolis; }
    TDateTime getEindDatumPolis() const { return fEinde; }
    // The value after month n of the policy (0: the start value).
    double getWaardeNaMaand(int aMaand) const;
    // The value on a date: after the months completed by then; 0 outside
    // the policy's term and once paid out.
    double getWaarde(TDateTime aDatum) const;
    // The capital paid at the end.
    double getEindkapitaal() const { return getWaardeNaMaand(fPolis.looptijdMaanden); }
    bool isUitgekeerd() const { return fUitgekeerd; }

    TDateTime nextDate(TDateTime aNa) const override;
    void onEvent(const CalcEvent &anEvent) override;
    void start(TDateTime aDatum) override;
    void beforeStep(TDateTime aDatum) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

    // The formulas of the capital insurances (see CalculationUtilsT): the
    // premium per term for capital K, the capital of premium P, and the
    // return at which the premiums reach a target.
    static double getPremieVoorKapitaal(int a, int b, double c, int k, double x, double K);
    static double getKapitaalUitPremie(int a, int b, double c, int k, double x, double P);
    static double getRendementVoorKapitaal(int anEindMaand, int aStartMaand, double aPremie,
                                           int aTermijnenPerJaar, double aDoel,
                                           double aKostenPercentage, double aAanwezig);

private:
    void bouwWaarden();
    void keerUit(TDateTime aDatum, double aBedrag);

    KapitaalVerzekeringT fPolis;
    TDateTime fEinde;
    std::vector<double> fWaarden; // after month 0..looptijd
    bool fUitgekeerd = false;
    bool fBestaatDitJaar = false;
    double fWaardeBeginJaar = 0.0;
    double fUitkeringDitJaar = 0.0;
};
