#pragma once

// A scenario's yearly rows as a document table: the columns the result
// grid shows by default in places 1 to 12 (a column behind the others, place
// 100, is left out), one table column per place, the year rows below their
// captions and, for a column that sums, the sum of its yearly amounts times
// 12 in the row after the last but one. The table is built from the
// engine's column catalogue and its numbers, not from display texts read
// back.

#include "reports/framework/Report.h"

#include <QString>

#include <functional>

class ReportGeneratorT;
class ResultaatScenarioBaseEngineT;

// The most places a document table shows.
inline constexpr int kScenarioGridTabelKolommen = 12;

// Whether a column (by its number in the catalogue) sums; the program's
// grid sums none.
using ScenarioSommeerKolomT = std::function<bool(int aNummer)>;

// The year rows a table shows: the engine's rows up to the last that holds
// a figure in one of the table's columns (the year aside); the rows of
// zeros after the end of the run are left out.
int ScenarioGridRijen(const ResultaatScenarioBaseEngineT &anEngine);

// aBruto: the scenario is shown in gross amounts (the captions of columns
// that are always gross, and of the mortgage interest, say " (Bruto)");
// else the captions of always-net columns and of the interest say
// " (Netto)". A table at font size 6.
ReportT::TablePtr BuildScenarioGridTable(ResultaatScenarioBaseEngineT &anEngine, bool aBruto,
                                         const ScenarioSommeerKolomT &aSommeer = {});

// The same columns as bookmark texts, for a template filled in place (the
// Word back end): the name + "Header" + place gets the caption (without a
// "Samenvatting" or "Samenvatting los" line), + "Kolom" + place the year
// rows one per line, + "TotKolom" + place the total of a summing column.
void SetScenarioGridBookmarks(ReportT &aReport, ResultaatScenarioBaseEngineT &anEngine, const QString &aNaam,
                              bool aBruto, const ScenarioSommeerKolomT &aSommeer = {});

// Through the OpenXML description: places the table at the bookmark (flags
// 1 and 0); else writes the bookmark texts named after it.
void InsertScenarioGridTable(ReportGeneratorT &aGenerator, ResultaatScenarioBaseEngineT &anEngine,
                             const QString &aBladwijzer, bool aBruto);

// The death scenario without partner: when the year of the second-to-last
// row is the scenario year, the last three rows as text, each the year and
// its net disposable income, its income and its expenses in whole euros,
// every part followed by a line break; else empty.
QString ScenarioAlleenTekst(ResultaatScenarioBaseEngineT &anEngine, int aScenarioJaar);
