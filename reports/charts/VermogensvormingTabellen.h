#pragma once

// The income-formation tables: the scenario engine's years with the NBI
// against the desired NBI, and the settings of the first three periods of
// the income formation.

#include "reports/framework/ReportTable.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class ResultaatScenarioBaseEngineT;
class ScenarioInkomensVormingFieldT;

// Engine rows [first, end): "Jaar (leeftijd)", "NBI", "Gewenst NBI", "NBI
// minus gewenst NBI", monthly whole euros. The engine must outlive the table.
class VermogensvormingTable : public ReportTableT
{
public:
    VermogensvormingTable(const ResultaatScenarioBaseEngineT &anEngine, int aEersteRij, int anEindRij);
    int getRowCount() const override;
    int getColumnCount() const override { return 4; }
    QString getCellTexts(int aColumn, int aRow) const override;
    QString getCellImageTexts(int, int) const override { return {}; }
    CellColorT getCellColors(int, int) const override { return ccNormal; }
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;

private:
    const ResultaatScenarioBaseEngineT &fEngine;
    int fEersteRij;
    int fEindRij;
};

// Eight rows of labels and, per period shown, its values; the first period
// always, the second and third when switched on. Rows 6 and 7 (what the
// current savings sources bring in) only when a shown period draws from
// them. The field must outlive the table.
class VermogensvormingInfoTable : public ReportTableT
{
public:
    explicit VermogensvormingInfoTable(const ScenarioInkomensVormingFieldT &anInkomensvorming);
    int getRowCount() const override { return 8; }
    int getColumnCount() const override { return 1 + int(fPeriodes.size()); }
    int getColumnWidthInPercentage(int aColumn) const override { return aColumn == 0 ? 50 : 0; }
    QString getCellTexts(int aColumn, int aRow) const override;
    QString getCellImageTexts(int, int) const override { return {}; }
    CellColorT getCellColors(int, int) const override { return ccNormal; }
    CellAlignmentT getCellAlignments(int, int) const override { return catLeftJustify; }

private:
    const ScenarioInkomensVormingFieldT &fInkomensvorming;
    std::vector<int> fPeriodes;        // the stored indexes of the periods shown
    std::array<bool, 3> fOntsparen{}; // per stored period: it draws from savings
};

std::unique_ptr<ReportTableT> CreateVermogensvormingTable(const ResultaatScenarioBaseEngineT &anEngine, int aEersteRij,
                                                          int anEindRij);
std::unique_ptr<ReportTableT> CreateVermogensvormingInfoTable(const ScenarioInkomensVormingFieldT &anInkomensvorming);
