#include "products/modules/blg/BLGFamilie.h"

#include "products/modules/ModuleRij.h"
#include "products/modules/blg/BLG.h"
#include "products/modules/generic/BankSpaarBase.h"

namespace {

constexpr BankSpaarRijT kBlgBankSpaar[] = {
    {.module = {"BLGSEW", "BLG Spaarrekening Eigen Woning", kBLGNaam, kBLGId, 8},
     .renteOverEindsaldo = true,
     .premiedepotMogelijk = false},
};

} // namespace

void registreerBLGFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<BLGspaarBBT>();
    registreerRijen<BankSpaarBaseBBT>(aRegistry, kBlgBankSpaar);
}
