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
    // The engine replaced keeps its watch on the objects it reads.
    if (auto oud = fEngines.extract(aSleutel))
        fVervangen.insert(std::move(oud));
    ResultaatScenarioBaseEngineT &engine = *anEngine;
    fEngines.emplace(aSleutel, std::move(anEngine));
    for (const DataObjectT *o : objectenVan(aSleutel))
        bewaak(o);
    return engine;
}

void ScenarioCacheT::ClearCache()
{
    while (!fEngines.empty())
        vergeet(fEngines, fEngines.begin());
    while (!fVervangen.empty())
        vergeet(fVervangen, fVervangen.begin());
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

template <class M> void ScenarioCacheT::vergeet(M &aMap, typename M::iterator anItem)
{
    const ScenarioSleutelT sleutel = anItem->first;
    // The engine goes before its objects are let go: it may still hold
    // links into them.
    aMap.erase(anItem);
    for (const DataObjectT *o : objectenVan(sleutel))
        laatLos(o);
}

template <class M> void ScenarioCacheT::vergeetWat(M &aMap, const DataObjectT *anObject)
{
    for (auto it = aMap.begin(); it != aMap.end();) {
        if (leest(it->first, anObject)) {
            const auto volgende = std::next(it);
            vergeet(aMap, it);
            it = volgende;
        } else {
            ++it;
        }
    }
}

void ScenarioCacheT::objectVernietigd(DataObjectT &anObject)
{
    vergeetWat(fEngines, &anObject);
    vergeetWat(fVervangen, &anObject);
}
