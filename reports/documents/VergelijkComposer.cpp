#include "reports/documents/VergelijkComposer.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"

#include <QStringList>


QStringList VergelijkPerRun(const VergelijkRunsT &someRuns, int aJaarIndex, OverzichtComposerT &aComposer,
                            const std::function<void(const CalculationResultsT &)> &aVulKolom)
{
    QStringList titels;
    for (size_t k = 0; k < someRuns.size(); ++k) {
        titels << someRuns[k]->getTekst();
        const CalculationResultsT &run = someRuns[k]->getResultaten();
        if (aJaarIndex < 0 || aJaarIndex >= run.getYearCount())
            continue;
        aComposer.column = int(k);
        aVulKolom(run);
    }
    return titels;
}

BelastingVergelijkComposerT::BelastingVergelijkComposerT(StringGridControlAdapterT *anAdapter, bool aHeeftPartner,
                                                         VergelijkRunsT someRuns)
    : BelastingOverzichtComposerT(anAdapter, aHeeftPartner, nullptr), fRuns(std::move(someRuns))
{
}

void BelastingVergelijkComposerT::Vergelijk(int aJaarIndex)
{
    for (const CalculationResultsInfoT *info : fRuns) {
        const CalculationResultsT &run = info->getResultaten();
        if (aJaarIndex >= 0 && aJaarIndex < run.getYearCount())
            markLines(run.getYears(aJaarIndex).getInkomstenBelastingen());
    }
    const QStringList titels =
        VergelijkPerRun(fRuns, aJaarIndex, *this, [this, aJaarIndex](const CalculationResultsT &aRun) {
            results = &aRun;
            composeYear(aJaarIndex);
        });
    showColumns(titels, int(fRuns.size()));
}
