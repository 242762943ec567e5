#include "analysis/scenarios/ScenarioCache.h"

#include "core/model/ModelObject.h"

#include <array>

namespace {

std::array<const DataObjectT *, 4> objectenVan(const ScenarioSleutelT &aSleutel)
{
    return {aSleutel.dossier, aSleutel.instellingen, aSleutel.huidigeSituatie, aSleutel.advies};
}

bool leest(const ScenarioSleutelT &aSleutel, const DataObjectT *anObject)
{
    for (const DataObjectT *o : objectenVan(aSleutel))
        if (o == anObject)
            return true;
    return false;
}

} // namespace

ScenarioCacheT::ScenarioCacheT() = default;

ScenarioCacheT::~ScenarioCacheT()
{
    ClearCache();
}

ScenarioCacheT &ScenarioCacheT::programma()
{
    static ScenarioCacheT theCache;
    return theCache;
}

ResultaatScenarioBaseEngineT *ScenarioCacheT::zoek(const ScenarioSleutelT &aSleutel) const
{
    const auto it = fEngines.find(aSleutel);
    return it != fEngines.end() ? it->second.get() : nullptr;
}

ResultaatScenarioBaseEngineT &
ScenarioCacheT::bewaar(const ScenarioSleutelT &aSleutel,
                       std::unique_ptr<ResultaatScenarioBaseEngineT> anEngine)
{
    if (const auto oud = fEngines.find(aSleutel); oud != fEngines.end())
        vergeet(oud);
    ResultaatScenarioBaseEngineT &engine = *anEngine;
    fEngines.emplace(aSleutel, std::move(anEngine));
    for (const DataObjectT *o : objectenVan(aSleutel))
        bewaak(o);
    return engine;
}

void ScenarioCacheT::ClearCache()
{
    while (!fEngines.empty())
        vergeet(fEngines.begin());
}

void ScenarioCacheT::bewaak(const DataObjectT *anObject)
{
    if (!anObject)
        return;
    // Watching changes nothing of the object but its list of receivers.
    if (fBewaakt[anObject]++ == 0)
        const_cast<DataObjectT *>(anObject)->destroyReceivers().addReceiver(
            DestroyCallbackT::of<&ScenarioCacheT::objectVernietigd>(this));
}

void ScenarioCacheT::laatLos(const DataObjectT *anObject)
{
    const auto it = anObject ? fBewaakt.find(anObject) : fBewaakt.end();
    if (it == fBewaakt.end() || --it->second > 0)
        return;
    fBewaakt.erase(it);
    const_cast<DataObjectT *>(anObject)->destroyReceivers().removeReceiver(
        DestroyCallbackT::of<&ScenarioCacheT::objectVernietigd>(this));
}

void ScenarioCacheT::vergeet(
    std::map<ScenarioSleutelT, std::unique_ptr<ResultaatScenarioBaseEngineT>>::iterator anItem)
{
    const ScenarioSleutelT sleutel = anItem->first;
    // The engine goes before its objects are let go: it may still hold
    // links into them.
    fEngines.erase(anItem);
    for (const DataObjectT *o : objectenVan(sleutel))
        laatLos(o);
}

void ScenarioCacheT::objectVernietigd(DataObjectT &anObject)
{
    for (auto it = fEngines.begin(); it != fEngines.end();) {
        if (leest(it->first, &anObject)) {
            const auto volgende = std::next(it);
            vergeet(it);
            it = volgende;
        } else {
            ++it;
        }
    }
}
