#include "products/modules/deltalloyd/DeltaLloydFamilie.h"

#include "products/modules/ModuleRij.h"
#include "products/modules/deltalloyd/DeltaLloydWs.h"
#include "products/modules/generic/BankSpaarBase.h"

namespace {

// Bank savings computed entirely by the base.
constexpr BankSpaarRijT kDeltaLloydBankSpaar[] = {
    {.module = {"DLZP", "Delta Lloyd ZekerPlus", "Delta Lloyd Verzekeringen", 259, 8}, .premiedepotMogelijk = false},
};

} // namespace

void registreerDeltaLloydFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<BankSpaarBaseBBT>(aRegistry, kDeltaLloydBankSpaar);
    registreerDeltaLloydWsModules(aRegistry);
}
