#include "ui/advice/AdviceHDNObject.h"

namespace {

AdviceHDNObjectFabriekT &fabriek()
{
    static AdviceHDNObjectFabriekT theFabriek;
    return theFabriek;
}

} // namespace

void SetAdviceHDNObjectFabriek(AdviceHDNObjectFabriekT aFabriek)
{
    fabriek() = std::move(aFabriek);
}

std::unique_ptr<AdviceHDNObjectT> MaakAdviceHDNObject(const AdviceHDNObjectOmgevingT &anOmgeving)
{
    return fabriek() ? fabriek()(anOmgeving) : nullptr;
}
