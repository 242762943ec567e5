#pragma once

// The set of De Goudse's Flexx capital policy ("flexx"): the mixed-policy
// figures the document needs, the funds with their costs, the insured
// persons with their death cover, the smoker declaration and the cost
// figures of the policy's last calculation. The module that calculated the
// policy is the Flexx module of the output cache; its cost figures are
// read through a source start-up installs (the module's own class belongs
// to the insurers' layer).
//
// The rules the set is written by are free functions, so that each can be
// checked on its own.

#include <QString>

#include <functional>
#include <optional>

class BlackBoxRisicoDekkingT;
class ReportGeneratorT;
class VerzekeringBlackboxT;

// The cost figures of the Flexx module's last answer.
struct FlexxKostenT
{
    double sumRenCost = 0;
    double sumInitComm = 0;
    double sumRenComm = 0;
    double sumInitCost_Temp = 0;
    double sumInitCost = 0;
    double sumRenCost_M1 = 0;
    double sumInitComm_M1 = 0;
    double sumRenComm_M1 = 0;
    double sumInitCost_Temp_M1 = 0;
    double riskPremLife_M1 = 0;
    double wopPrem_M1 = 0;
    double inspComm_M1 = 0;
    double allInCostRate = 0;
};
using FlexxKostenBronT = std::function<std::optional<FlexxKostenT>(const VerzekeringBlackboxT &aModule)>;
// Without a source (or for a module that is not the Flexx) the cost
// figures keep their empty values.
void SetFlexxKostenBron(FlexxKostenBronT aBron);

// Fills the Flexx set once per output cache from the generator's Flexx
// policy (its first policy slot) and the calculated Flexx module of the
// cache. Without the policy nothing happens; without the calculated module
// the year and cost figures keep their empty values.
void FillFlexxVariables(ReportGeneratorT &aGenerator);

// The smoker declaration by the insured (0 client, 1 partner, 2 both) and
// who smokes; empty when the only or both insured smoke.
QString FlexxRokerTekst(int aVerzekerden, bool aClientRookt, bool aPartnerRookt);

// The months of first costs (at most five years) and of running costs.
struct FlexxKostenLooptijdT
{
    int eersteKosten = 0;
    int doorlopendeKosten = 0;
};
FlexxKostenLooptijdT FlexxKostenLooptijd(int aLooptijd, int aLooptijdInMnd);

// The death cover of one insured: an amount, unless the module pays a share
// of the fund value for the method (payout kind 3).
struct FlexxRisicoT
{
    double bedrag = 0;
    double percentage = 0;
    QString tekst;
};
FlexxRisicoT FlexxRisico(const BlackBoxRisicoDekkingT *aDekking, const QString &aMethode, double aPercentage,
                         double aBedrag);

// The sentence on the insurance premium and costs over the whole term, for
// return r and the totals of risk premium and other costs.
QString FlexxKostenTekst(double aRendement, double aRisicoPremie, double aOverigeKosten);

// The sentence on the death cover's cost by the two cover percentages and
// the number of insured.
QString FlexxOverlijdenKostenTekst(double aPercentage1, double aPercentage2, int anAantalVerzekerden);
