#pragma once

// The tables and charts of the current situation that the advice report
// places, in the order it places them: one row per bookmark with its
// source, the rule that enables it, the two table options and its builder.
// The rows of the dossier tables name their bookmark only: their builder
// and rule are those of the dossier-table list (DossierTabellen.h). A row
// without builder yet (its table comes with a later document) places
// nothing.

#include "reports/framework/Report.h"
#include "reports/tables/DossierTabellen.h"

#include <QString>

#include <functional>
#include <variant>
#include <vector>

class CalculationResultsT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class RisicoEnLifeCycleScenarioDataT;

enum class PlaatsBronT
{
    DossierTabel,     // a row of the dossier-table list
    Resultaten,       // the current-situation results
    ResultatenVanaf0, // the results from year index 0
    Situatie,         // the dossier field
    Dossier,          // the dossier root
    DossierEnItem,    // root, scenario choices, field and calculation item
};

using ResultaatTabelBouwerT = std::function<ReportT::TablePtr(const CalculationResultsT &)>;
using ResultaatGrafiekBouwerT = std::function<ReportT::ChartPtr(const CalculationResultsT &)>;
using ResultaatJaarGrafiekBouwerT = std::function<ReportT::ChartPtr(const CalculationResultsT &, int)>;
using SituatieGrafiekBouwerT = std::function<ReportT::ChartPtr(const HuidigeSituatieFieldT &)>;
using RootTabelBouwerT = std::function<ReportT::TablePtr(NewDossierDataT &)>;
using CalamiteitGrafiekBouwerT =
    std::function<ReportT::ChartPtr(NewDossierDataT &, const RisicoEnLifeCycleScenarioDataT &,
                                    HuidigeSituatieFieldT &, const HypotheekBerekeningItemDataT &)>;
// A table of the results in the year the advice starts (this year without
// one, or when the run does not reach it), given as the run's year index;
// the current situation for what the run does not hold.
using AdviesJaarTabelBouwerT =
    std::function<ReportT::TablePtr(const CalculationResultsT &, int, const HuidigeSituatieFieldT &)>;
// A chart of the results in a year (index 0 for one of every year) whose
// run owes the credits and student loans beside the mortgage at their
// balance of each year (MetOverigeSchulden, the situation without the
// advice), so the debts drawn are those the debt table counts.
using SchuldenGrafiekBouwerT =
    std::function<ReportT::ChartPtr(const CalculationResultsT &, int, const HuidigeSituatieFieldT &)>;
using PlaatsBouwerT = std::variant<std::monostate, ResultaatTabelBouwerT, ResultaatGrafiekBouwerT,
                                   ResultaatJaarGrafiekBouwerT, SituatieGrafiekBouwerT, RootTabelBouwerT,
                                   CalamiteitGrafiekBouwerT, AdviesJaarTabelBouwerT, SchuldenGrafiekBouwerT>;

struct GeneratorPlaatsingT
{
    QString Bladwijzer;
    PlaatsBronT Bron;
    TabelVoorwaardeT Voorwaarde = TabelVoorwaardeT::Altijd;
    bool AutoFit = false;
    int Uitlijning = 0;
    PlaatsBouwerT Bouwer;
};

// What the rows are built from. Without dossier root the rows that need it
// (the dossier tables and the rules they are enabled by among them) are
// skipped; without item the rows that need it.
struct PlaatsingBronnenT
{
    HuidigeSituatieFieldT &Situatie;
    NewDossierDataT *Dossier;
    const HypotheekBerekeningItemDataT *Item;
    const CalculationResultsT &Resultaten;
};

// The rows of the advice report, in order.
const std::vector<GeneratorPlaatsingT> &GeneratorPlaatsingen();

// Hands one row's builder and inputs to the report's placing operation of
// its kind; the report calls the builder only when the row is enabled and
// the template has the bookmark.
void PlaatsGeneratorRij(ReportT &aReport, const GeneratorPlaatsingT &aRij, const PlaatsingBronnenT &aBronnen);
