#pragma once

// The result engines the scenario generator made, kept for the whole
// program so that the result pages, report tables and report variables that
// show the same scenario share one engine instead of repeating its two
// runs. The program has one cache (programma()); start-up hands its
// ClearCache to the wizard, which calls it when a tab is left or jumped to
// and when the wizard closes, and the reports call it when they close.
//
// An engine is kept under everything that shapes it (ScenarioSleutelT):
// the dossier, settings, current situation and advice it reads, the
// variant, the person, the kind as asked and the disability figures. An
// engine reads its dossier until it is freed, so the cache watches those
// model objects: when one of them is destroyed, the engines that read it
// are dropped at once and a new object at the same address never meets
// them. An engine replaced under its key (its settings no longer those the
// request works out, e.g. after the loan's duration changed) stays alive
// beside the new one until ClearCache, as its users were promised.
//
// Main thread only, like the engines.

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"

#include <compare>
#include <map>
#include <memory>

class DataObjectT;

// Everything that shapes a cached engine. Kinds outside 0..11 share the
// slot kAndereSoort; the disability figures count only for the kinds that
// hand them to the engine (the generator leaves them at their defaults for
// the others).
struct ScenarioSleutelT
{
    static constexpr int kAndereSoort = 12;

    const DataObjectT *dossier = nullptr;
    const DataObjectT *instellingen = nullptr;
    const DataObjectT *huidigeSituatie = nullptr;
    const DataObjectT *advies = nullptr;
    bool metOplossing = false;
    int persoon = 0;
    int soort = 0;
    int aoPercentage = 0;
    int benutteRestCapaciteit = 0;
    bool nietDuurzaam = false;
    double hiaatBedrag = 0.0;
    int hiaatDuur = 0;
    // The current situation alone set beside an advice: the day its current
    // loan holds the typed balance until (0 for every other engine), so the
    // result pages' engine and the documents' each keep their own.
    double huidigeSchuldTot = 0.0;

    auto operator<=>(const ScenarioSleutelT &) const = default;
};

class ScenarioCacheT
{
public:
    ScenarioCacheT();
    ~ScenarioCacheT();
    ScenarioCacheT(const ScenarioCacheT &) = delete;
    ScenarioCacheT &operator=(const ScenarioCacheT &) = delete;

    // The program's cache.
    static ScenarioCacheT &programma();

    // The engine kept under the key; none when there is none.
    ResultaatScenarioBaseEngineT *zoek(const ScenarioSleutelT &aSleutel) const;
    // Keeps the engine under the key and answers it; one already there is
    // no longer found but lives on until ClearCache.
    ResultaatScenarioBaseEngineT &bewaar(const ScenarioSleutelT &aSleutel,
                                         std::unique_ptr<ResultaatScenarioBaseEngineT> anEngine);
    // Frees every engine.
    void ClearCache();
    // The engines found under a key (the replaced ones not counted).
    int getAantal() const { return int(fEngines.size()); }

    // What new engines read besides the dossier (the program's own unless
    // set; tests and benchmarks set theirs).
    const ResultaatOmgevingT &getOmgeving() const { return fOmgeving; }
    void setOmgeving(const ResultaatOmgevingT &anOmgeving) { fOmgeving = anOmgeving; }

private:
    void bewaak(const DataObjectT *anObject);
    void laatLos(const DataObjectT *anObject);
    template <class M> void vergeet(M &aMap, typename M::iterator anItem);
    template <class M> void vergeetWat(M &aMap, const DataObjectT *anObject);
    void objectVernietigd(DataObjectT &anObject);

    std::map<ScenarioSleutelT, std::unique_ptr<ResultaatScenarioBaseEngineT>> fEngines;
    // The engines replaced under their keys.
    std::multimap<ScenarioSleutelT, std::unique_ptr<ResultaatScenarioBaseEngineT>> fVervangen;
    // How many kept engines read each watched model object.
    std::map<const DataObjectT *, int> fBewaakt;
    ResultaatOmgevingT fOmgeving;
};
