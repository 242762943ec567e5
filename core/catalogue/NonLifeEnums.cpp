#include "core/catalogue/NonLifeEnums.h"

namespace {

std::vector<TableEnumerationItemT> extraVerzBedragen()
{
    std::vector<TableEnumerationItemT> rijen{{QStringLiteral("Standaard"), 0}};
    for (int duizendtal = 1; duizendtal <= ExtraVerzBedragSoortEnumerationT::kHoogsteDuizendtal; ++duizendtal)
        rijen.push_back({QStringLiteral("€ %1.000").arg(duizendtal, 2), duizendtal});
    return rijen;
}

} // namespace

ExtraVerzBedragSoortEnumerationT::ExtraVerzBedragSoortEnumerationT() : TableEnumerationT(extraVerzBedragen()) {}
