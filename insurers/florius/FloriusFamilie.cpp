#include "insurers/florius/FloriusFamilie.h"

#include "insurers/ModuleRij.h"
#include "insurers/florius/FloriusRisico.h"
#include "insurers/florius/FloriusSpaar.h"
#include "insurers/generic/BankSpaarBase.h"

namespace {

// The term-life members carry insurer id 219 (the savings insurance and the
// bank-savings account keep the base's 196).
constexpr int kFloriusRisicoId = 219;

constexpr FloriusRisicoRijT kEenLeven[] = {
    {{"FLRR", "Florius risicoverzekering (verouderd)", kFloriusNaam, kFloriusRisicoId, 4}, false},
    {{"FLRRN", "Florius risicoverzekering voor 1 leven", kFloriusNaam, kFloriusRisicoId, 4}, true},
};

constexpr FloriusRisicoRijT kTweeLevens[] = {
    {{"FLRR2L", "Florius risicoverzekering voor 2 levens", kFloriusNaam, kFloriusRisicoId, 4}, true},
};

constexpr BankSpaarRijT kFloriusBankSpaar[] = {
    {.module = {"FLRBSP", "Florius Spaarrekening Eigen Woning", kFloriusNaam, kFloriusId, 8},
     .renteOverEindsaldo = true,
     .premiedepotMogelijk = true,
     .depotSoorten = nummers({1, 3, 4, 7, 8, 9}),
     .posities = nummers({7, 8, 9, 12, 21})},
};

} // namespace

void registreerFloriusFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<FloriusRisicoBBT>(aRegistry, kEenLeven);
    registreerRijen<FloriusRisicoNetto2LBBT>(aRegistry, kTweeLevens);
    aRegistry.registreer<FloriusSpaarBBT>();
    registreerRijen<BankSpaarBaseBBT>(aRegistry, kFloriusBankSpaar);
}
