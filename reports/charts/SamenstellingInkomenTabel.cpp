#include "reports/charts/SamenstellingInkomenTabel.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Numbers.h"

#include <cmath>

namespace {

// The labels left, the amounts right: half the width for the labels.
class SamenstellingTabelT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    int getColumnWidthInPercentage(int aColumn) const override { return aColumn == 0 ? 50 : 25; }
    CellAlignmentT getCellAlignments(int aColumn, int) const override
    {
        return aColumn == 0 ? catLeftJustify : catRightJustify;
    }
};

double samenstellingSom(const CalculationYearResultsT &aJaar, std::initializer_list<int> someCategorieen)
{
    return aJaar.getAmountForKinds(CategorieSetT(someCategorieen), true, true);
}

} // namespace

std::vector<SamenstellingRegelT> SamenstellingInkomen(const CalculationResultsT &aResultaten, int anIndex)
{
    if (anIndex < 0 || anIndex >= aResultaten.getYearCount())
        return {};
    const CalculationYearResultsT &jaar = aResultaten.getYears(anIndex);
    const double bruto = samenstellingSom(jaar, {Categorie::Inkomen});
    if (std::abs(bruto) < MinimumBedrag())
        return {};
    const double aow = samenstellingSom(jaar, {Categorie::AOW, Categorie::AOWVakantiegeld});
    const double pensioen = samenstellingSom(jaar, {Categorie::Ouderdomspensioen});
    const double uitgaven = samenstellingSom(jaar, {Categorie::Uitgaven});

    const InkomstenBelastingenResultT &belasting = jaar.getInkomstenBelastingen();
    double box1 = 0.0;
    double kortingen = 0.0;
    double overigeBoxen = 0.0;
    double inkomstenbelasting = 0.0; // what the expenses hold of it
    for (const InkomstenBelastingPersoonlijkResultT *p : {&belasting.client, &belasting.partner}) {
        box1 += p->belastingBox1;
        kortingen += p->getHeffingskortingen();
        overigeBoxen += p->belastingBox2 + p->belastingBox3;
        inkomstenbelasting += p->totaal;
    }

    // Wages and profit until the state pension are their own line: under
    // "Overig inkomen" the salary of the months before it read as an income
    // of some other kind.
    const double arbeid = samenstellingSom(jaar, {Categorie::Arbeidsinkomen});
    std::vector<SamenstellingRegelT> regels{
        {QStringLiteral("AOW"), aow},
        {QStringLiteral("Pensioen"), pensioen},
    };
    if (std::abs(arbeid) >= MinimumBedrag())
        regels.push_back({QStringLiteral("Inkomen uit arbeid"), arbeid});
    if (const double overig = bruto - aow - pensioen - arbeid; std::abs(overig) >= MinimumBedrag())
        regels.push_back({QStringLiteral("Overig inkomen"), overig});
    regels.insert(regels.end(), {
        {QStringLiteral("Bruto-inkomen"), bruto, true},
        {QStringLiteral("Belasting box 1"), box1},
        {QStringLiteral("AF: Heffingskortingen"), kortingen},
        {QStringLiteral("Subtotaal belasting box 1"), box1 - kortingen, true},
    });
    if (std::abs(overigeBoxen) >= MinimumBedrag())
        regels.push_back({QStringLiteral("Belasting box 2 en 3"), overigeBoxen});
    regels.push_back({QStringLiteral("Overige uitgaven"), uitgaven - inkomstenbelasting});
    regels.push_back({QStringLiteral("Netto besteedbaar inkomen"), bruto - uitgaven, true});
    return regels;
}

std::unique_ptr<ReportTableT> CreateSamenstellingInkomenTabel(const CalculationResultsT &aResultaten, int anIndex)
{
    const std::vector<SamenstellingRegelT> regels = SamenstellingInkomen(aResultaten, anIndex);
    if (regels.empty())
        return nullptr;
    auto tabel = std::make_unique<SamenstellingTabelT>(int(regels.size()) + 1, 3);
    tabel->setCellTexts(0, 0,
                        QStringLiteral("Samenstelling inkomen %1").arg(aResultaten.startYear() + anIndex));
    tabel->setCellTexts(1, 0, QStringLiteral("Per jaar"));
    tabel->setCellTexts(2, 0, QStringLiteral("Per maand"));
    for (int kolom = 0; kolom < 3; ++kolom)
        tabel->setCellTextsBold(kolom, 0, true);
    for (std::size_t i = 0; i < regels.size(); ++i) {
        const int rij = int(i) + 1;
        const SamenstellingRegelT &r = regels[i];
        tabel->setCellTexts(0, rij, r.naam);
        tabel->setCellTexts(1, rij, FormatBedragKaal(true, true, r.bedrag));
        tabel->setCellTexts(2, rij, FormatBedragKaal(true, true, r.bedrag / 12));
        for (int kolom = 0; kolom < 3; ++kolom)
            tabel->setCellTextsBold(kolom, rij, r.totaal);
    }
    return tabel;
}
