#include "insurers/deltalloyd/DeltaLloydFamilie.h"

#include "insurers/ModuleRij.h"
#include "insurers/deltalloyd/DeltaLloydWs.h"
#include "insurers/generic/BankSpaarBase.h"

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
