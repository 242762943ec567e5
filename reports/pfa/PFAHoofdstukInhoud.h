#pragma once

// The chapter contents of the personal financial advice: what the chapter
// templates ask for beyond the advice-report generator's own fill, written
// once on the generator of the final fill, whose report holds the bookmarks
// of every chapter of the run. PFAGeneratorT::FillChapters runs them in
// this order, one progress step each (a press on "Afbreken" ends it at the
// next step):
//
//   the current situation (advice variables, client profile, product texts,
//   obligations, own-home debt history, wishes), "Aanmaken Maximale
//   leengegevens...", "Aanmaken Lastenoverzicht...", "Aanmaken
//   Oversluiten...", the four disability variants, death, unemployment,
//   retirement and early retirement (the scenario chapters, through
//   PFAHoofdstukDienstenT), "Aanmaken Motivatie hoofstukken..." (the
//   after-advice parts), "Klaarzetten Advies motivatie gegevens...", the
//   goal saving, then every variable set and the pictures.
//
// A chapter routine that fails with an error leaves its chapter incomplete
// and the run goes on; the adviser gets one message naming those chapters
// after the document is made.

#include "reports/framework/Report.h"

#include <QString>

#include <functional>
#include <vector>

class DoelsparenDataT;
class HuidigeSituatieFieldT;
class PFAGeneratorT;
class QChart;

// What the chapter contents take from outside the report layer. An empty
// member leaves its part out.
struct PFAHoofdstukDienstenT
{
    // The scenario chapters of the document, variant 1..4 for disability.
    std::function<void(PFAGeneratorT &, int aVariant)> FillDisabilityScenario;
    std::function<void(PFAGeneratorT &)> FillDeathScenario;
    std::function<void(PFAGeneratorT &)> FillUnemploymentScenario;
    std::function<void(PFAGeneratorT &)> FillRetirementScenario;
    std::function<void(PFAGeneratorT &)> FillEarlyRetirementScenario;
    // Draws a goal-saving item's capital development, computed by its
    // product module, into the chart with the value label; false when the
    // module could not compute it (no chart then). The goal-saving page
    // gives the program's.
    std::function<bool(const DoelsparenDataT &, HuidigeSituatieFieldT &, QChart &, const QString &aLabel)>
        TekenDoelsparen;
};

// The members left empty filled with the program's scenario chapters.
PFAHoofdstukDienstenT MetProgrammaHoofdstukken(PFAHoofdstukDienstenT aDiensten);

// The own-home debt history of the client (aClient) or the partner: a
// heading row "Startdatum" / "Eigenwoningschuld *" and one row per entry,
// from the first up to the first entry without a start date (a gap ends
// the list); start date as dd-mm-yyyy, debt as "€ 123.456,-".
ReportT::TablePtr CreateHistorischEigenwoningSchuldTable(const HuidigeSituatieFieldT &aSituatie, bool aClient);

// The value label of the goal-saving chart for a product code: "Gegarandeerd
// kapitaal" for the Onderlinge's goal saving ("OLDS") and study insurance
// ("OLSV"), else "Kapitaal bij gelijke rente".
QString PFADoelsparenLabel(const QString &aProductID);

// The pictures the chapters may show: bookmark and file, the first group in
// the dossier's output folder (made by the scenario routines, as PNG), the
// second in the general layout folder.
struct PFAPlaatjeT
{
    const char *bladwijzer;
    const char *bestand;
    bool inLayoutMap;
};
const std::vector<PFAPlaatjeT> &PFAPlaatjes();
