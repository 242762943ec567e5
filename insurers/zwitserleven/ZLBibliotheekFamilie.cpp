#include "insurers/zwitserleven/ZLBibliotheekFamilie.h"

#include "insurers/generic/BankSpaarBase.h"
#include "insurers/zwitserleven/ZLRisico.h"
#include "insurers/zwitserleven/ZLSpaarPlan.h"
#include "products/controller/BlackboxRegistry.h"

namespace {

// ZLBankSpaarBBT: the bank-savings base with Zwitserleven's values.
constexpr BankSpaarRijT kZLBankSpaarRijen[] = {
    {.module = {"ZLBSR", "Zwitserleven - Bankspaarrekening (SEW)", "Zwitserleven", 83, 8}},
};

} // namespace

void registreerZwitserlevenBibliotheekFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<ZLrisicoBBT>();
    registreerZLSpaarPlannen(aRegistry);
    registreerRijen<BankSpaarBaseBBT>(aRegistry, kZLBankSpaarRijen);
}
