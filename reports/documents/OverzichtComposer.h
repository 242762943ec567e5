#pragma once

// The year overviews of a calculation run on screen: one value column per
// calendar year in an expandable grid, rows addressed by name so that one row
// collects the amounts of one line across all columns. The income and
// expenses overview and the asset overview are composed here; the year
// windows and result comparisons derive from these classes.

#include "calculation/engine/ResultaatCategorieen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CalculationResultsT;
class GridRowT;
class StringGridControlAdapterT;

class OverzichtComposerT
{
public:
    // The adapter is not owned (none for a composer that writes no grid).
    explicit OverzichtComposerT(StringGridControlAdapterT *anAdapter);
    virtual ~OverzichtComposerT();
    OverzichtComposerT(const OverzichtComposerT &) = delete;
    OverzichtComposerT &operator=(const OverzichtComposerT &) = delete;

    // The child of aParent, or without parent the top-level row, named aName;
    // a name that is not all blanks is compared trimmed, an all-blank one
    // exactly. The last match wins; none: null.
    GridRowT *findRow(GridRowT *aParent, const QString &aName) const;
    GridRowT &findOrAddRow(GridRowT *aParent, const QString &aName, int aRuleStyle);
    // Adds anAmount to the row's cell of the current column (a new row
    // starts with it).
    GridRowT &addAmountRow(GridRowT *aParent, const QString &aName, int aRuleStyle, double anAmount);
    // The same; the lines (not copied) explain the amount of the current column.
    GridRowT &addAmountRowWithHint(GridRowT *aParent, const QString &aName, int aRuleStyle,
                                   const QStringList *aHints, double anAmount);

    int column = 0;    // the value column being filled, 0 = first
    int yearIndex = 0; // the year being composed
    std::vector<std::unique_ptr<GridRowT>> &rows() { return fRows; }

    static constexpr int kMaxJaren = 9;

protected:
    // Up to nine year columns from aStartIndex, each filled by aComposeYear
    // with `column` set, titled with their calendar years; then shown.
    void composeColumns(const CalculationResultsT &aResults, int aStartIndex,
                        const std::function<void(int aYearIndex)> &aComposeYear);
    // Hands the rows composed so far to the grid as aValueColumns value
    // columns titled by position, and shows them (nothing without adapter).
    void showColumns(const QStringList &someTitles, int aValueColumns);
    // How many years from aStartIndex the window shows.
    static int shownYears(const CalculationResultsT &aResults, int aStartIndex);
    StringGridControlAdapterT *adapter() const { return fAdapter; }

private:
    StringGridControlAdapterT *fAdapter;
    std::vector<std::unique_ptr<GridRowT>> fRows;
};

class InkomstenUitgavenOverzichtComposerT : public OverzichtComposerT
{
public:
    // Neither is owned; the results must outlive the grid (its hints are theirs).
    InkomstenUitgavenOverzichtComposerT(StringGridControlAdapterT *anAdapter, const CalculationResultsT *aResults);

    // Up to nine year columns from aStartIndex, then shows them.
    void compose(int aStartIndex);
    // Fills the current column from one year.
    virtual void composeYear(int aYearIndex);

    const CalculationResultsT *results;

protected:
    void addCategoryGroup(const QString &aGroup, const CategorieSetT &aCategories);
    void addBalanceRow(const QString &aName, const CategorieSetT &aPlus, const CategorieSetT &aMin);
};

class VermogenOverzichtComposerT : public InkomstenUitgavenOverzichtComposerT
{
public:
    using InkomstenUitgavenOverzichtComposerT::InkomstenUitgavenOverzichtComposerT;
    void composeYear(int aYearIndex) override;
};
