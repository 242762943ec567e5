// Speed of the income-tax calculation: one calendar year of a single earner
// (nothing to divide) and of fiscal partners with a home and savings (the
// search over the 101 whole-percentage splits), and a run of 30 years with
// the tax post-processor. Each case reports the time per year; the figures
// are the built-in ones of 2026.

#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/InkomstenBelastingCalculationObject.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/NieuwInkomstenBelastingCalculator.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include "core/base/Dates.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const InstellingenObjectT &cijfers()
{
    static const InstellingenObjectT instance{QString()};
    return instance;
}

namespace S = BelastingSoort;

void vulJaar(CalculationYearResultsT &aJaar, bool aPartners)
{
    aJaar.addIBelastingItem(S::PersoonlijkInkomen, QStringLiteral("Loon"), 100.0, 60000.0,
                            BelastingKenmerkT::Arbeidsinkomen);
    if (!aPartners)
        return;
    aJaar.addIBelastingItem(S::PersoonlijkInkomen, QStringLiteral("Loon partner"), 0.0, 20000.0,
                            BelastingKenmerkT::Arbeidsinkomen);
    aJaar.addIBelastingItem(S::AftrekEigenWoning, QStringLiteral("Rente"), 50.0, 11903.84);
    aJaar.addIBelastingItem(S::Eigenwoningforfait, QStringLiteral("Forfait"), 50.0, 1225.0);
    aJaar.addIBelastingItem(S::BezitBox3, QStringLiteral("Spaargeld"), 50.0, 150000.0,
                            BelastingKenmerkT::Banktegoed);
}

void JaarBelasting(benchmark::State &aState)
{
    const bool partners = aState.range(0) != 0;
    CalculationYearResultsT jaar(2026);
    vulJaar(jaar, partners);
    const TDateTime datum = MakeDate(31, 12, 2026);
    for (auto _ : aState) {
        NieuwInkomstenBelastingCalculatorT calc(jaar, 0.0, partners, 0.0, true, {}, 1.0, 1.0, false,
                                                0, false, 40, 38, &cijfers());
        calc.Bereken(datum);
        benchmark::DoNotOptimize(calc.getTotaal());
    }
    aState.SetLabel(partners ? "partners, split search" : "single earner");
}
BENCHMARK(JaarBelasting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Writes the same items every year, as the objects of a run would.
class VasteItemsT : public CalculationObjectT
{
public:
    void collectYear(CalculationYearResultsT &aJaar) override { vulJaar(aJaar, true); }
};

void Run30Jaar(benchmark::State &aState)
{
    for (auto _ : aState) {
        CalculationArrayT run;
        run.addObject(std::make_unique<VasteItemsT>());
        BelastingHuishoudenT huishouden;
        huishouden.geboorteDatumClient = MakeDate(1, 6, 1986);
        huishouden.geboorteDatumPartner = MakeDate(1, 6, 1988);
        huishouden.heeftPartner = true;
        run.addPostProcessor(
            std::make_unique<InkomstenBelastingCalculationObjectT>(huishouden, &cijfers()));
        run.start(MakeDate(1, 1, 2026));
        for (int j = 0; j < 30; ++j)
            benchmark::DoNotOptimize(run.nextYear());
    }
    aState.SetLabel("30 years, partners");
}
BENCHMARK(Run30Jaar)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
