#pragma once

#include "standins/core/SiScenario.h"

#include <QString>
#include <array>
#include <vector>

// The demonstration "MGMIPlan.dll": one plan object per MGMIPlan_Maak, as the
// program's bridge expects (insurers/mgm/MGMIPlan.h).
//
// Method: the single deposit, less the stand-in core's 3 % costs, grows month
// by month at the yearly growth rate (effective); withdrawals (mode 1) are
// taken at the start of their months, every 3 ("Q"), 6 ("H") or 12 ("Y")
// months from their first month up to their last one, never below nothing.
// The plan is projected for the term plus one year. The four values of a
// month: the value at a guaranteed growth of 2 %, the value at the growth
// rate, the deposit, and the sum withdrawn so far (each as currency, the
// amount x 10000). Scenarios: weigering makes the calculation fail (a COM
// failure result); leeg and ontbrekend project no month.
namespace si::mgm {

constexpr const char *kComponent = "MGMIPlan";
constexpr double kGegarandeerdeGroei = 0.02;
// E_FAIL and E_INVALIDARG, as the COM server answers them.
constexpr int kFout = int(0x80004005u);
constexpr int kOngeldig = int(0x80070057u);

struct OnttrekkingT
{
    double bedrag = 0;
    int vanMaand = 0;
    int totMaand = 0;
    QString frequentie;
    int teller = 0;
};

class PlanT
{
public:
    double storting = 0;
    int looptijd = 0;
    double groei = 0;
    int modus = 2;
    std::vector<OnttrekkingT> onttrekkingen;

    // 0, or a failure result.
    int bereken(ScenarioT aScenario = ScenarioT::Normaal);
    int aantalMaanden() const { return int(fMaanden.size()); }
    // The values of month 1 .. aantalMaanden(); failure outside.
    int projectie(int aMaand, std::array<double, 4> &aWaarden) const;
    // What the plan was given, one line per value.
    QString verzoek() const;

private:
    std::vector<std::array<double, 4>> fMaanden;
};

} // namespace si::mgm
