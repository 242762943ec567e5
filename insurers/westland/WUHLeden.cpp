// The Westland Utrecht members: they differ only in their class-level
// values, their product id and the prefix of their answer nodes.

#include "insurers/westland/WUHbase.h"
#include "products/controller/BlackboxRegistry.h"

namespace {

constexpr WUHRijT kWUHRijen[] = {
    // WUHrisicoBBT
    {.module = {"WUHORV", "Westland Utrecht Risicoverzekering", "Westland Utrecht", 80, 4}, .productId = "8",
     .antwoordPrefix = "Risico"},
    // WUHSpaarXtraBBT
    {.module = {"WUHSPX", "SpaarXtra verzekering", "Westland Utrecht", 80, 2}, .productId = "20",
     .antwoordPrefix = "SXH", .depotTypen = nummers({2, 7, 8, 10})},
    // WUHLageLastenBBT
    {.module = {"WUHSP", "Lage Lasten verzekering", "Westland Utrecht", 80, 2}, .productId = "11",
     .antwoordPrefix = "LLH", .depotTypen = nummers({2, 7, 8, 10})},
};

} // namespace

void registreerWestlandFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<WUHbaseBBT>(aRegistry, kWUHRijen);
}
