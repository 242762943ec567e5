#pragma once

// The result part of the advice report: the three annual overviews (the
// year comparison of the current situation and the advice as tab-aligned
// paragraphs) and the result graphs drawn on the generator's chart
// (composition pies of one year, the equity and income-balance graphs and
// the comparison graphs of current situation and advice).
//
// Each asks the template for its bookmark first and draws nothing for a
// bookmark the template lacks.

#include "reports/framework/AbstractDocumentController.h"

#include <QString>
#include <QStringList>

#include <vector>

class CalculationResultsT;
class ReportGeneratorT;
class StringGridControlAdapterT;

// The overviews of year aJaarIndex: the current situation ("Huidige situatie")
// beside the advice (described by the item's description) when given.
void InsertJaaroverzichtInkomstenUitgaven(ReportGeneratorT &aGenerator, int aJaarIndex,
                                          const CalculationResultsT &aHuidig, const CalculationResultsT *anAdvies);
void InsertJaaroverzichtVermogen(ReportGeneratorT &aGenerator, int aJaarIndex, const CalculationResultsT &aHuidig,
                                 const CalculationResultsT *anAdvies);
void InsertJaaroverzichtBelasting(ReportGeneratorT &aGenerator, int aJaarIndex, const CalculationResultsT &aHuidig,
                                  const CalculationResultsT *anAdvies);

// Every row of the grid, all categories opened, as one line: columns 0
// and 1 padded to 2 and 49 characters, then columns 2 to 4 right-aligned
// in 19 characters, joined by tabs.
LineListT GridParagraafRegels(StringGridControlAdapterT &aGrid);
void InsertGridParagraph(ReportGeneratorT &aGenerator, StringGridControlAdapterT &aGrid, const QString &aBladwijzer);

// The pie of one category (2 income, 3 expenses, 0 assets, 1 debts; 105
// and 106 for the current situation) of year aJaarIndex, square.
void InsertCompositionChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                            const CalculationResultsT &aResultaten, int aJaarIndex, int aCategorie);
// The table of the make-up of the run's income in year aJaarIndex (state
// pension, pension, other income, box 1 and the credits, the net
// disposable income); answers whether the run has those figures.
bool InsertSamenstellingInkomen(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                                const CalculationResultsT &aResultaten, int aJaarIndex);
// One series "Vermogen" (assets less debts).
void InsertVermogenChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                         const CalculationResultsT &aResultaten);
// One series "Saldo inkomsten / uitgaven".
void InsertSaldoChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer, const CalculationResultsT &aResultaten);
// One series per run, captioned by the caption at its position; put at the
// bookmark and at the bookmark followed by "2".
void InsertVermogenVergelijkingChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                                     const std::vector<const CalculationResultsT *> &someResultaten,
                                     const QStringList &someTitels);
void InsertInkomenVergelijkingChart(ReportGeneratorT &aGenerator, const QString &aBladwijzer,
                                    const std::vector<const CalculationResultsT *> &someResultaten,
                                    const QStringList &someTitels);

// The graphs, the comparison table and the annual overviews of the advice
// calculation, in the order of the report: the fill step of the scenario
// output.
void FillScenarioGrafieken(ReportGeneratorT &aGenerator);
