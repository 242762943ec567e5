// The members of the Falcon family: one row each over FalconbaseBBT. A member
// belongs to its parent's family; what sets it apart within the family (the
// guarantee, Interlloyd Hybride, NHP, the premium basis, following the
// comparer's fund switch) are marks of its row.

#include "insurers/falcon/FalconBase.h"

#include "products/controller/BlackboxRegistry.h"

namespace {

using F = FalconFamilieT;

constexpr const char *kFalcon = "Falcon Leven verzekeringen N.V.";

constexpr FalconRijT kFalconRijen[] = {
    {{"FALP", "ASR LevensPlan+", kFalcon, 209, 1}, F::LevensPlan, false, false, false, 0, "FalconLevensPlanBBT"},
    {{"FALP+", "ASR LevensPlan+ met PlusGarantie", kFalcon, 209, 1}, F::LevensPlan, true, false, false, 0,
     "FalconLevensPlanPlusBBT", true},
    {{"FAHH", "Falcon BalansPlan", kFalcon, 209, 1}, F::BalansPlan, false, false, false, 0, "FalconBalansPlanBBT"},
    {{"ILHH", "Interlloyd Hybride Hypotheekverzekering", "Interlloyd Leven verzekeringen N.V.", 247, 1},
     F::BalansPlan, false, true, false, 0, "InterlloydHybrideBBT"},
    {{"FABP", "All in One BudgetPlan", "Interlloyd Levensverzekering Maatschappij N.V.", 230, 1}, F::BudgetPlan,
     false, false, false, 0, "FalconBudgetPlanBBT"},
    {{"FABP+", "All in One BudgetPlan met PlusGarantie", "Interlloyd Levensverzekering Maatschappij N.V.", 230, 1},
     F::BudgetPlan, true, false, false, 0, "FalconBudgetPlanPlusBBT", true},
    {{"FADF", "D.I.N. FuturePlan", kFalcon, 209, 1}, F::FuturePlan, false, false, false, 0, "FalconFuturePlanBBT"},
    {{"FADF+", "D.I.N. FuturePlan met PlusGarantie", kFalcon, 209, 1}, F::FuturePlan, true, false, false, 0,
     "FalconFuturePlanPlusBBT", true},
    {{"FAFP", "FinancePlan", kFalcon, 209, 1}, F::FinancePlan, false, false, false, 0, "FalconFinancePlanBBT"},
    {{"FAFP+", "FinancePlan met PlusGarantie", kFalcon, 209, 1}, F::FinancePlan, true, false, false, 0,
     "FalconFinancePlanPlusBBT", true},
    {{"FANP", "Falcon NabestaandenPlan", kFalcon, 209, 4}, F::NabestaandenPlan, false, false, false, 0,
     "FalconNabestaandenPlanBBT"},
    {{"NHPNP", "Interlloyd NabestaandenPlan", kFalcon, 290, 4}, F::NabestaandenPlan, false, false, true, 0,
     "NHPNabestaandenPlanBBT"},
    {{"NHPNPN", "Interlloyd NabestaandenPlan", kFalcon, 290, 4}, F::NabestaandenPlan, false, false, true, 1,
     "NHPNabestaandenPlanNettoBBT"},
    {{"NHPNPB", "Interlloyd NabestaandenPlan (bruto)", kFalcon, 290, 4}, F::NabestaandenPlan, false, false, true, 2,
     "NHPNabestaandenPlanBrutoBBT"},
    {{"FAHP", "Interlloyd HorizonPlan", kFalcon, 209, 1}, F::HorizonPlan, false, false, false, 0,
     "FalconHorizonPlanBBT"},
    {{"FAHP+", "Interlloyd HorizonPlan met PlusGarantie", kFalcon, 209, 1}, F::HorizonPlan, true, false, false, 0,
     "FalconHorizonPlanPlusBBT"},
    {{"FALZP", "ASR Leef Zeker Plan", kFalcon, 209, 1}, F::LeefZekerPlan, false, false, false, 0,
     "FalconLeefZekerPlanBBT"},
    {{"FALZP+", "ASR Leef Zeker Plan met PlusGarantie", kFalcon, 209, 1}, F::LeefZekerPlan, true, false, false, 0,
     "FalconLeefZekerPlanPlusBBT"},
    {{"FALZPN", "ASR Leef Zeker Plan", kFalcon, 209, 1}, F::LeefZekerPlan, false, false, false, 1,
     "FalconLeefZekerPlanNettoBBT"},
    {{"FALZPB", "ASR Leef Zeker Plan (bruto)", kFalcon, 209, 1}, F::LeefZekerPlan, false, false, false, 2,
     "FalconLeefZekerPlanBrutoBBT"},
    {{"FALZP+N", "ASR Leef Zeker Plan met PlusGarantie", kFalcon, 209, 1}, F::LeefZekerPlan, true, false, false, 1,
     "FalconLeefZekerPlanPlusNettoBBT"},
    {{"FALZP+B", "ASR Leef Zeker Plan met PlusGarantie (bruto)", kFalcon, 209, 1}, F::LeefZekerPlan, true, false,
     false, 2, "FalconLeefZekerPlanPlusBrutoBBT"},
};

} // namespace

void registreerFalconFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<FalconbaseBBT>(aRegistry, kFalconRijen);
}
