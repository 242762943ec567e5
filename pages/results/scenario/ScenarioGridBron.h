#pragma once

// What the scenario table is made from: the rows of a scenario result
// engine, its column catalogue and its kind. The result page and the report
// hand the engine itself (EngineGridBronT); tests hand rows of their own.

#include <QString>

class ResultaatKolomSetT;
class ResultaatScenarioBaseEngineColumnHandlerT;
class ResultaatScenarioBaseEngineT;

class ScenarioGridBronT
{
public:
    virtual ~ScenarioGridBronT() = default;

    // The catalogue of the result's columns; the grid keeps its state of a
    // column in the catalogue's item.
    virtual ResultaatScenarioBaseEngineColumnHandlerT &kolommen() = 0;
    // The result's display-column set (the lines the chart shows by default).
    virtual const ResultaatKolomSetT &kolomSet() const = 0;
    // The name of the kind the layouts are kept under ("AO", "Normaal", ...).
    virtual QString soortNaam() const = 0;
    virtual int rijen() const = 0;
    // The cell as the engine formats it.
    virtual QString celTekst(int aKolom, int aRij) const = 0;
};

class EngineGridBronT : public ScenarioGridBronT
{
public:
    explicit EngineGridBronT(ResultaatScenarioBaseEngineT &anEngine) : fEngine(anEngine) {}

    ResultaatScenarioBaseEngineColumnHandlerT &kolommen() override;
    const ResultaatKolomSetT &kolomSet() const override;
    QString soortNaam() const override;
    int rijen() const override;
    QString celTekst(int aKolom, int aRij) const override;

private:
    ResultaatScenarioBaseEngineT &fEngine;
};
