#pragma once

// The after-advice parts of the personal financial advice: for each risk
// scenario and each person, how the household's income runs without the
// scenario, with it before the advice and with it after the advice. The
// generator works on the report of the chapter being filled and places only
// at the bookmarks the chapter's template holds:
//
//   "NBIvsGewenstNBINaAdvies"                 NBI against the desired NBI per period
//   "grNBIvsNBI" + name + "Client"/"Partner"  chart of the scenario after advice
//   "tabelinkomen…naadvies" + "client"/"partner"  income difference table
//   "grafiekinkomen…naadvies" + "client"/"partner"  monthly NBI line chart
//   "vvVoor"/"vvNa"/"vvInfo" + "ES"/"LL" + "client"/"partner"
//                                             income formation (early stop, pension)
//
// A kind is placed only when the template asks for it: "ScenarioAllNaAdvies"
// asks for all, else the kind's own marker (NaAdviesMarker).
//
// How a chapter uses it:
//
//   NaAdviesReportGeneratorT naAdvies(report);
//   naAdvies.insertNBIvsGewenstNBI(dossier, instellingen, item, huidigeSituatie);
//   for (const NaAdviesScenarioAanroepT &a : NaAdviesScenarioAanroepen(instellingen, heeftPartner))
//       naAdvies.insertScenario(a.soort, dossier, a.aoPercentage, a.benutteRestCapaciteit, a.persoon,
//                               item, huidigeSituatie, instellingen);
//
// or insertGevraagdeScenarios, which does the same. The scenario engines
// come from the program's scenario cache (ScenariosGeneratorT) and stay
// there; nothing here frees them.

#include "analysis/scenarios/ScenarioSoort.h"
#include "reports/charts/CalamiteitenInkomstenTabellen.h"
#include "core/base/Types.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class CalculationResultsT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class ReportT;
class ResultaatScenarioBaseEngineT;
class RisicoEnLifeCycleScenarioDataT;
class ScenarioInkomensVormingFieldT;
struct ScenarioVerzoekT;

// The kinds are those of the scenario engines (ScenarioSoort): 0 death,
// 1 to 4 disability (100/0, 50/50, 50/0 and the person's own percentages),
// 5 unemployment, 6 early stop, 7 pension (long life), 8 the normal
// situation.

// "Overlijden", "ZAO1".."ZAO4", "Werkloosheid", "EerderStoppen", "LangLeven",
// "LastenOverzicht"; empty for any other kind.
QString GetScenarioNaam(int aSoort);
// aPrefix + the kind's name + "Client" (person 0) or "Partner" (person 1).
QString MaakScenarioBookmark(const QString &aPrefix, int aSoort, int aPersoon);
// The marker that asks for one kind ("ScenarioOverlijdenNaAdvies" ...);
// empty for a kind that is never asked for.
QString NaAdviesMarker(int aSoort);
// The difference-table and line-chart bookmarks of a kind (0..7) for a
// person, in lower case ("tabelinkomenwwnaadviespartner"); empty otherwise.
QString NaAdviesTabelBookmark(int aSoort, int aPersoon);
QString NaAdviesGrafiekBookmark(int aSoort, int aPersoon);
// The income-formation bookmarks of kinds 6 and 7: aPrefix ("vvVoor",
// "vvNa", "vvInfo") + "ES"/"LL" + "client"/"partner"; empty for other kinds.
QString NaAdviesVermogensvormingBookmark(const QString &aPrefix, int aSoort, int aPersoon);
// The scenario's name in the line chart's titles ("werkloosheid" ...).
QString NaAdviesTitelNaam(int aSoort);
// The three line titles: "Huidig NBI", "Scenario " + name + " NBI" and
// "Scenario " + name + " NBI na advies".
std::vector<QString> NaAdviesLijnTitels(int aSoort);

// The year offset of a scenario year: the year less the current year, at
// least 1 (a year in the past, this year or none gives 1).
int NaAdviesJaarOffset(int aScenarioJaar, int aHuidigJaar);
// The pension part's offset: the year of the person's state-pension date
// (the one date every other place names) less the current year, at least 1.
// Counting whole years of age would lose the months of an AOW age above a
// whole year and name the year before.
int NaAdviesPensioenOffset(TDateTime anAOWDatum, int aHuidigJaar);

// The engine rows that the income-formation tables show: [first, end) from
// period 1's start year (when on) to the end year of the last of periods 1
// to 3 that is on, plus 1, both counted from the current year and held
// within the engine's rows [0, aRijen]. Both 0 when income formation is off.
std::pair<int, int> NaAdviesVermogensvormingRijen(const ScenarioInkomensVormingFieldT &anInkomensvorming,
                                                  int aHuidigJaar, int aRijen);

// One call of insertScenario that the chapter makes.
struct NaAdviesScenarioAanroepT
{
    int soort = 0;
    int aoPercentage = 0;
    int benutteRestCapaciteit = 0;
    int persoon = 0;
};
// The calls for the scenarios the settings switch on, in the chapter's
// order: early stop (6), pension (7), death (0), disability (1 with 100/0,
// 2 with 50/50, 3 with 50/0, 4 with the person's AOPercentage and
// BenutteRestCapaciteit), unemployment (5); each for the client and, with a
// partner, for the partner.
std::vector<NaAdviesScenarioAanroepT> NaAdviesScenarioAanroepen(const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                                bool aHeeftPartner);

// What one scenario engine gives the parts: its run with the advice (for
// the table and the line chart) and the engine itself (for the chart of the
// NBI against the desired NBI and the income-formation table). Either may be
// none when the run failed; the parts that need it are then left out.
struct NaAdviesScenarioT
{
    const CalculationResultsT *run = nullptr;
    const ResultaatScenarioBaseEngineT *engine = nullptr;
};
// Where the engines come from; the program's takes them from the scenario
// cache (ScenariosGeneratorT), which keeps them.
using NaAdviesBronT = std::function<NaAdviesScenarioT(const ScenarioVerzoekT &)>;
NaAdviesBronT StandaardNaAdviesBron();

// The NBI per year of the scenario runs after the advice with its solutions
// (the engines the charts against the wish draw), as the wish table's
// source: one NBI for each scenario in both places.
CalamiteitBronT NaAdviesNBIBron(NaAdviesBronT aBron, NewDossierDataT &aDossier,
                                const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                HuidigeSituatieFieldT &aHuidigeSituatie, const HypotheekBerekeningItemDataT *anItem);

class NaAdviesReportGeneratorT
{
public:
    explicit NaAdviesReportGeneratorT(ReportT &aReport, NaAdviesBronT aBron = StandaardNaAdviesBron());

    // The template holds "ScenarioAllNaAdvies" or the kind's marker.
    bool isScenarioGevraagd(int aSoort) const;

    // At "NBIvsGewenstNBINaAdvies": the desired NBI per period of the
    // scenarios against the NBI, each wish beside the NBI of the scenario
    // with the advice's solutions (the engine the wish chart reads) and the
    // shortfall.
    void insertNBIvsGewenstNBI(NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                               const HypotheekBerekeningItemDataT *anItem, HuidigeSituatieFieldT &aHuidigeSituatie);

    // One kind for one person (0 client, 1 partner), when asked for: the
    // three engines (normal without advice, the kind without and with
    // advice; "with advice" counts the adviser's solutions, the gap covers
    // and income formation: ScenarioVerzoekT::metOplossing), the chart of the NBI after advice against the desired NBI,
    // then the income parts (kinds 0..5) or the income formation (6, 7).
    void insertScenario(int aSoort, NewDossierDataT &aDossier, int anAOPercentage, int aBenutteRestCapaciteit,
                        int aPersoon, const HypotheekBerekeningItemDataT *anItem,
                        HuidigeSituatieFieldT &aHuidigeSituatie, const RisicoEnLifeCycleScenarioDataT &someInstellingen);

    // Both use the engines of the last insertScenario.
    void insertInkomenScenario(const NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                               int aPersoon, const HypotheekBerekeningItemDataT *anItem,
                               const HuidigeSituatieFieldT &aHuidigeSituatie, int aSoort);
    void insertInkomensvorming(const NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                               int aPersoon, const HypotheekBerekeningItemDataT *anItem,
                               const HuidigeSituatieFieldT &aHuidigeSituatie, int aSoort);

    // insertNBIvsGewenstNBI, then insertScenario for every call of
    // NaAdviesScenarioAanroepen.
    void insertGevraagdeScenarios(NewDossierDataT &aDossier, const HypotheekBerekeningItemDataT *anItem,
                                  HuidigeSituatieFieldT &aHuidigeSituatie,
                                  const RisicoEnLifeCycleScenarioDataT &someInstellingen);

private:
    void plaatsVerschilEnLijn(int aSoort, int aPersoon, int aJaarOffset);

    ReportT &fReport;
    NaAdviesBronT fBron;
    // The engines of the last insertScenario: the normal situation without
    // advice, the kind without advice and with advice.
    NaAdviesScenarioT fNormaal;
    NaAdviesScenarioT fZonderAdvies;
    NaAdviesScenarioT fMetAdvies;
};
