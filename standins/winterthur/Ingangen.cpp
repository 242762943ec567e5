// The entries of the demonstration "WT_K_reken.dll"
// (insurers/winterthur/WinterthurBibliotheek.h): they write the
// record they receive to SI_CAPTURE_DIR, follow SI_SCENARIO and answer into
// the caller's code array and output record.

#include "insurers/winterthur/WinterthurBibliotheek.h"
#include "standins/winterthur/WinterthurStandin.h"

#include <cstring>
#include <type_traits>

TARVO_COMPONENT_INGANG int32_t WTvalidate(const uint8_t *anInvoer, int32_t aGrootte, int32_t **aCodes,
                                          int32_t anAantal)
{
    static_assert(std::is_same_v<decltype(&WTvalidate), WTvalidateF>);
    if (!anInvoer || aGrootte < WT_INVOER_GROOTTE || !aCodes || !*aCodes)
        return 0;
    const QByteArray invoer(reinterpret_cast<const char *>(anInvoer), WT_INVOER_GROOTTE);
    si::vang(QLatin1String(si::winterthur::kComponent), QStringLiteral(WT_INGANG_VALIDATE), invoer.toHex());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (scenario == si::ScenarioT::Ontbrekend)
        return 0;
    const QList<int> codes = si::winterthur::valideer(invoer, scenario);
    for (int i = 0; i < codes.size() && i < anAantal; ++i)
        (*aCodes)[i] = codes[i];
    return codes.isEmpty() ? 1 : 0;
}

TARVO_COMPONENT_INGANG int32_t WTreken(const uint8_t *anInvoer, int32_t aGrootte, uint8_t **aUitvoer,
                                       int32_t aUitvoerGrootte)
{
    static_assert(std::is_same_v<decltype(&WTreken), WTrekenF>);
    if (!anInvoer || aGrootte < WT_INVOER_GROOTTE || !aUitvoer || !*aUitvoer || aUitvoerGrootte < WT_UITVOER_GROOTTE)
        return 2;
    const QByteArray invoer(reinterpret_cast<const char *>(anInvoer), WT_INVOER_GROOTTE);
    si::vang(QLatin1String(si::winterthur::kComponent), QStringLiteral(WT_INGANG_REKEN), invoer.toHex());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (scenario == si::ScenarioT::Leeg)
        return 2;
    const QByteArray uitvoer = si::winterthur::reken(invoer, scenario);
    std::memcpy(*aUitvoer, uitvoer.constData(), WT_UITVOER_GROOTTE);
    return 0;
}
