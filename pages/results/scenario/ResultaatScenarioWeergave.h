#pragma once

// What the scenario result page shows of a run: the page's header texts
// and the drawing of the engine's rows in the page's table and chart. The
// page keeps one ResultaatScenarioTabelT and draws again after every run,
// after switching between net and gross amounts, and after a reset of the
// column layout.

#include <QString>

#include <memory>

class EngineGridBronT;
class ResultaatKolomSetT;
class PersoonsGegevensFieldT;
class ResultaatScenarioBaseEngineT;
class ResultaatScenarioBaseViewPlaneT;
class ScenarioGridColumnsHandlerT;

namespace ResultaatScenarioWeergave {

// The cost overview charts its first years only.
inline constexpr int kLastenGrafiekJaren = 20;
// The years a scenario may start in.
inline constexpr int kScenarioJaren = 36;

// "Resultaten " + title + " bij " + the kind's header name.
QString paginaTitel(const QString &aTitel, int aSoort);
// "De heer " or "Mevrouw ", first name, prefix and surname, and "-" with the
// birth name when there is one.
QString persoonNaam(const PersoonsGegevensFieldT &aPersoon);
// The kind's header name + " grafisch".
QString grafiekTitel(int aSoort);
// The display columns the engine gets: the net set (6, 150) or the gross
// set (4, 5); the cost overview of a refinancing its break-even lines (154,
// 155) either way. Other advice has no break-even: its cost overview shows
// the ordinary lines, else its chart would stay empty.
ResultaatKolomSetT weergaveKolommen(int aSoort, bool isNetto, bool isHerfinanciering = false);

// Fills "Scenario" with the options of the option bits and selects the
// remembered kind (or "Pensioen (lang leven)"; nothing when neither is
// offered).
void zetScenarioKeuzes(ResultaatScenarioBaseViewPlaneT &aView, int anOpties, int anOnthouden);
// On showing the page: the first option when none is selected; the list is
// hidden when the cost overview is its only option.
void toonScenarioKeuze(ResultaatScenarioBaseViewPlaneT &aView);
// "Jaar": the 36 years after the start year.
void zetScenarioJaren(ResultaatScenarioBaseViewPlaneT &aView, int aStartJaar);

} // namespace ResultaatScenarioWeergave

class ResultaatScenarioTabelT
{
public:
    ResultaatScenarioTabelT();
    ~ResultaatScenarioTabelT();
    ResultaatScenarioTabelT(const ResultaatScenarioTabelT &) = delete;
    ResultaatScenarioTabelT &operator=(const ResultaatScenarioTabelT &) = delete;

    // Draws the engine's rows in the view's table (the current-situation
    // page at its own level and with its own layouts) and chart; the engine
    // must outlive the drawing.
    void toon(ResultaatScenarioBaseViewPlaneT &aView, ResultaatScenarioBaseEngineT &anEngine, int aSoort,
              bool isNetto, bool isHuidigeSituatie);
    // Forgets the adviser's layout of the kind and draws again.
    void herstelIndeling(ResultaatScenarioBaseViewPlaneT &aView);

    // The handler of the last drawing; none before the first.
    ScenarioGridColumnsHandlerT *handler() const { return fHandler.get(); }

private:
    std::unique_ptr<EngineGridBronT> fBron;
    std::unique_ptr<ScenarioGridColumnsHandlerT> fHandler;
    ResultaatScenarioBaseEngineT *fEngine = nullptr;
    int fSoort = 0;
    bool fNetto = true;
    bool fHuidigeSituatie = false;
};
