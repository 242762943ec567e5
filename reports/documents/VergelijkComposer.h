#pragma once

// The year overviews of several runs side by side: one value column per run
// (captioned with the run's description) for one year index. The rows are
// found or added by their text, so a comparison shows the union of the rows
// of all runs, with empty cells where a run has no such row. The year
// comparison window and the advice report fill their tables with these.

#include "reports/documents/BelastingOverzichtComposer.h"
#include "reports/documents/OverzichtComposer.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class CalculationResultsInfoT;
class CalculationResultsT;

// The runs compared, in column order (not owned).
using VergelijkRunsT = std::vector<const CalculationResultsInfoT *>;

// For each run that has the year: sets the composer's column to the run's
// place and lets aVulKolom fill it from the run. Answers the column
// captions, the runs' descriptions.
QStringList VergelijkPerRun(const VergelijkRunsT &someRuns, int aJaarIndex, OverzichtComposerT &aComposer,
                            const std::function<void(const CalculationResultsT &)> &aVulKolom);

// Fills one column per run from year aJaarIndex and shows them; a run
// without that year keeps its column empty. The rows are those of the
// overview composer it is built on.
template <class OverzichtT>
class JaarVergelijkComposerT : public OverzichtT
{
public:
    JaarVergelijkComposerT(StringGridControlAdapterT *anAdapter, VergelijkRunsT someRuns)
        : OverzichtT(anAdapter, nullptr), fRuns(std::move(someRuns))
    {
    }
    void Vergelijk(int aJaarIndex)
    {
        this->showColumns(VergelijkPerRun(fRuns, aJaarIndex, *this,
                                          [this, aJaarIndex](const CalculationResultsT &aRun) {
                                              this->results = &aRun;
                                              this->composeYear(aJaarIndex);
                                          }),
                          int(fRuns.size()));
    }

private:
    VergelijkRunsT fRuns;
};

class InkomstenUitgavenVergelijkComposerT : public JaarVergelijkComposerT<InkomstenUitgavenOverzichtComposerT>
{
public:
    using JaarVergelijkComposerT::JaarVergelijkComposerT;
};

class VermogenVergelijkComposerT : public JaarVergelijkComposerT<VermogenOverzichtComposerT>
{
public:
    using JaarVergelijkComposerT::JaarVergelijkComposerT;
};

class BelastingVergelijkComposerT : public BelastingOverzichtComposerT
{
public:
    BelastingVergelijkComposerT(StringGridControlAdapterT *anAdapter, bool aHeeftPartner, VergelijkRunsT someRuns);
    // The optional tax lines of every run's year are marked first, so each
    // stands in every column; then one column per run.
    void Vergelijk(int aJaarIndex);

private:
    VergelijkRunsT fRuns;
};
