#include "products/modules/zwitserleven/ZLBibliotheekFamilie.h"

#include "products/controller/BlackboxRegistry.h"
#include "products/modules/generic/BankSpaarBase.h"
#include "products/modules/zwitserleven/ZLRisico.h"
#include "products/modules/zwitserleven/ZLSpaarPlan.h"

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
