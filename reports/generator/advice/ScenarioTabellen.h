#pragma once

// The output of one risk scenario for one person in a document: the income
// table of the scenario against the base line with its note, the income
// graph and the scenario's yearly rows as a table (or, for the death
// scenario without partner, its last years as text), at bookmarks named by
// the kind of scenario and the person.
//
// Kinds as the scenario engines number them: 0 death, 5 unemployment,
// 6 early retirement, 7 long life (pension), 8 the charges overview; every
// other kind is a disability scenario, named by its own number and, in its
// table and picture names, by the disability-scenario number.

#include <QString>

class CalculationResultsT;
class DocVarPersoonT;
class ReportGeneratorT;
class ResultaatScenarioBaseEngineT;

// The names of one kind for one person.
struct ScenarioNamenT
{
    QString soortNaam;   // "Overlijden", "ZAO1", ...
    QString tweedeNaam;  // in the graph's legend: "Pensioen" for long life
    QString tabel;       // the grid table of the person
    QString plaatje;     // the picture file of the person's scenario chart
    QString persoon;     // "Client" or "Partner"
};
// anAlleen: the death scenario without partner.
ScenarioNamenT ScenarioNamen(int aSoort, int anAONummer, bool aPartner, bool anAlleen);

// The note under the income table; aBij names the table's scenario and
// situation ("bij werkloosheid, voor het advies"), so that each chapter's
// note is its own.
QString ScenarioUitgavenNotitie(int aResterendPercentage, const QString &aBij = {});
// The years from now to the scenario year, at least 1; a year in the past
// or none gives 1.
int ScenarioJarenTot(int aScenarioJaar, int aHuidigJaar);

// What one call places. The amounts and switches that configure the
// scenario calculation are passed through to it.
struct ScenarioTabelVerzoekT
{
    int soort = 8;
    bool partner = false;
    int aoNummer = 0;           // names the disability scenarios
    int restCapaciteit = 0;     // disability: the remaining earning capacity used (%)
    int aoPercentage = 0;       // disability: the disability percentage
    bool metOplossing = false;  // the adviser's solutions count
    bool alleen = false;        // death: the scenario without partner
    double hiaatBedrag = 0.0;   // an insured disability gap per month
    int hiaatDuur = 0;          // and its years
    bool samenvatting = false;  // also the yearly rows as a table
    // The chapter's income table and chart are of the current situation
    // beside the advice (its chapters before the advice): the runs the
    // current situation's risk tables read, so one NBI per year. The yearly
    // rows and the picture, which the chapter's annexes print, are of the
    // same run.
    bool huidigeSituatie = false;
    QString titel{};              // above the scenario chart
    // Disability: the percentages above are used even when both are 0
    // (the person's own figures), and the disability may be temporary.
    bool aoGegeven = false;
    bool nietDuurzaam = false;
};

// The size of the scenario chart pictures.
inline constexpr int kScenarioPlaatjeBreedte = 1125;
inline constexpr int kScenarioPlaatjeHoogte = 570;

// Places the parts of one scenario; the base line's results become the
// generator's last scenario results. The scenario chart is saved as a PNG
// picture of the person's picture name in the generator's picture folder
// (none without one); a refinancing's charges overview also as
// "GrafiekBEP2.png".
void InsertScenarioTables(ReportGeneratorT &aGenerator, const ScenarioTabelVerzoekT &aVerzoek);

// The two lines of a scenario's income graph: the base line, then the
// scenario. The charges overview (kind 8) is the plain scenario itself, so
// its graph sets the current situation without the advice ("Huidig NBI")
// against the advice ("NBI met het advies"); every other kind sets the plain
// scenario with the advice against the scenario ("Scenario " + name + " NBI").
struct ScenarioGrafiekLijnT
{
    const CalculationResultsT *resultaten = nullptr;
    QString titel;
};
struct ScenarioGrafiekLijnenT
{
    ScenarioGrafiekLijnT basis;
    ScenarioGrafiekLijnT scenario;
};
ScenarioGrafiekLijnenT ScenarioGrafiekLijnen(int aSoort, const ScenarioNamenT &aNamen,
                                             const ResultaatScenarioBaseEngineT &aScenario,
                                             const CalculationResultsT *aBasis);

// The household's names for a chart title: "client en partner", the
// client's alone without a partner (never "Jan en ").
QString HuishoudenNamen(const DocVarPersoonT *aClient, const DocVarPersoonT *aPartner);
