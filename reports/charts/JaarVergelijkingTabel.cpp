#include "reports/charts/JaarVergelijkingTabel.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/FormatBedrag.h"

#include <algorithm>

std::unique_ptr<FilledInReportTableT>
CreateJaarVergelijkingTabel(const std::vector<const CalculationResultsT *> &someRuns, const QStringList &someNamen,
                            bool anEuro)
{
    const int k = int(someRuns.size());
    // The longest run sets the rows, so a run longer than the first one
    // cannot write outside the table.
    int jaren = 0;
    for (const CalculationResultsT *run : someRuns)
        if (run)
            jaren = std::max(jaren, run->getYearCount());
    auto tabel = std::make_unique<FilledInReportTableT>(jaren + 1, 2 * k + 1);
    tabel->setCellTexts(0, 0, QStringLiteral("Jaar"));
    for (int i = 0; i < k; ++i) {
        const QString naam = someNamen.value(i);
        tabel->setCellTexts(i + 1, 0, QStringLiteral("Saldo inkomsten / uitgaven ") + naam);
        // The capital stands at the year's end, as in the year table.
        tabel->setCellTexts(k + 1 + i, 0, QStringLiteral("Vermogen eind jaar ") + naam);
        const CalculationResultsT *run = someRuns[std::size_t(i)];
        if (!run)
            continue;
        for (int y = 0; y < run->getYearCount(); ++y) {
            const CalculationYearResultsT &jaar = run->getYears(y);
            const auto som = [&](int aCategorie) {
                return jaar.getAmountForKinds(CategorieSetT{aCategorie}, true, true);
            };
            tabel->setCellTexts(0, y + 1, QString::number(run->startYear() + y));
            tabel->setCellTexts(i + 1, y + 1,
                                FormatBedragKaal(anEuro, true, som(Categorie::Inkomen) - som(Categorie::Uitgaven)));
            tabel->setCellTexts(k + 1 + i, y + 1,
                                FormatBedragKaal(anEuro, true, som(Categorie::Bezit) - som(Categorie::Schuld)));
        }
    }
    return tabel;
}
