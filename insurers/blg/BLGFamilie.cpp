#include "insurers/blg/BLGFamilie.h"

#include "insurers/ModuleRij.h"
#include "insurers/blg/BLG.h"
#include "insurers/generic/BankSpaarBase.h"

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
