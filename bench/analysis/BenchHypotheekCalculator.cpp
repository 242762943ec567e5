// Speed of a dossier's runs from the model: the reference dossier of the
// result pages (tests/analysis/scenarios/ReferentieDossier.h), extended with
// a savings part whose policy comes from a test module and an investment
// account, and with a benefit handler for its income-protection cover. The
// set the result pages make: the advice and the current situation without a
// scenario, and the advice under death, disability, unemployment and
// stopping early as the reference's settings give them, each through the
// scenario calculator. Goal: the whole set of six runs of 30 years under
// 20 ms. Also the advice run at 10, 30 and 60 years and with 10, 25 and 50
// objects; items per second are object-years.

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosCalculator.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"
#include "model/ModelDossier.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace referentie;

// Capitals growing evenly to the target over the term.
class BenchKapitaalModuleT : public VerzekeringBlackboxT
{
public:
    int bereken(int) override
    {
        uitvoerJaarResultaten().clear();
        const int jaren = invoer().invoerMaandenLooptijd / 12;
        for (int j = 1; j <= jaren; ++j) {
            BlackBoxJaarResultaatT rij;
            rij.Jaar = j;
            rij.KapitaalKeuze = invoer().invoerKapitaal * j / jaren;
            uitvoerJaarResultaten().push_back(rij);
        }
        return 0;
    }
};

class VasteHandlerT : public AOVUitkeringHandlerT
{
public:
    double GetUitkeringAO(int, double anAOPercentage, TDateTime, TDateTime) const override
    {
        return 10.0 * anAOPercentage;
    }
    double GetUitkeringWW(int, double, TDateTime, TDateTime) const override { return 500.0; }
};

// One scenario of the set: kind, person, year and disability degree.
struct ScenarioT
{
    int soort;
    int persoon;
    int jaar;
    int aoPercentage;
};

constexpr ScenarioT kSet[] = {
    {ScenarioSoort::Geen, 0, 0, 100},
    {ScenarioSoort::Overlijden, 0, kOverlijdenJaar, 100},
    {ScenarioSoort::AO, 0, kAOJaar, kAOPercentage},
    {ScenarioSoort::WW, 0, kWWJaar, 100},
    {ScenarioSoort::EerderStoppen, kEerderStoppenPersoon, kEerderStoppenJaar, 100},
};

struct OmgevingT
{
    OmgevingT()
        : klok(referentieVandaag()),
          cache([](const QString &) { return std::make_unique<BenchKapitaalModuleT>(); }),
          dossier(kopieReferentieDossier()), advies(&referentieAdvies(*dossier))
    {
        InstellingenObjectT::herlaad(QString());
        HypInstellingenT::setMappen(QString(), QString());
        extensies.setAOVHandlerBron(
            [](const AOVHandlerVraagT &) { return std::make_shared<VasteHandlerT>(); });
        breidUit();
    }

    // A savings part with its policy and an investment account beside the
    // reference's two parts.
    void breidUit()
    {
        HypConstructieItemDataT &c = advies->HypotheekConstructie.getHypConstructie();
        LeningdeelDataT &spaar = c.LeningDelen.addNew();
        spaar.Arrangement.setValue(QStringLiteral("REF"));
        spaar.Soort.setValue(shSpaarHypotheek);
        spaar.Looptijd.setValue(30);
        spaar.BedragBox1.setValue(100000.0);
        spaar.Rente.setValue(3.8);
        GemengdeVerzekeringDataT &polis = spaar.GemengdeVerzekeringen.getItems(0);
        polis.Product.setValue(QStringLiteral("BENCHKAP"));
        polis.Premie.setValue(180.0);
        polis.Termijn.setValue(termijnMaand);
        polis.Looptijd.setValue(30);
        polis.DoelKapitaal.setValue(100000.0);
        BeleggingsrekeningDataT &rekening = c.BelegingsRekening.getObject();
        rekening.Product.setValue(QStringLiteral("BENCHBEL"));
        rekening.Aanvangststorting.setValue(10000.0);
        rekening.StortingPerTermijn.setValue(100.0);
        rekening.StortingTermijn.setValue(termijnMaand);
        rekening.Koerswinst.setValue(4.0);
        rekening.Looptijd.setValue(20);
    }

    // Savings balances that bring the run to the number of objects asked.
    void zetExtraObjecten(int anAantal)
    {
        AnalyseBestaandeVoorzieningenDataT &bv =
            dossier->HuidigeSituatie.getHuidigeSituatie()
                .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        while (bv.BestaandeSpaartegoeden.getCount() < anAantal) {
            AnalyseHuidigVermogenDataT &v =
                bv.BestaandeSpaartegoeden.getItems(bv.BestaandeSpaartegoeden.getCount());
            v.HuidigeWaarde.setValue(1000.0);
            v.Rendement.setValue(1.5);
        }
        bv.AantalBestaandeSpaartegoeden.setValue(anAantal);
    }

    std::unique_ptr<CalculationArrayT> bouw(CalculationArrayFromModelFactoryT &aFabriek)
    {
        aFabriek.setExtensies(&extensies);
        aFabriek.setBlackboxCache(&cache);
        return aFabriek.build(dossier->HuidigeSituatie, advies, 0, 100.0, 70.0, 100.0, 0.0,
                              ScenarioSoort::Geen, nullptr);
    }

    ScopedClockOverrideT klok;
    VerzekeringBlackboxCacheT cache;
    FactoryExtensions extensies;
    std::unique_ptr<NewDossierDataT> dossier;
    HypotheekBerekeningItemDataT *advies;
};

OmgevingT &omgeving()
{
    static OmgevingT instance;
    return instance;
}

// One run of the set through the scenario calculator; the results' years.
int draaiScenario(OmgevingT &o, const ScenarioT &aScenario, bool aHuidigeSituatie)
{
    ScenariosCalculatorT c(
        *o.dossier, o.dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(),
        o.dossier->HuidigeSituatie, o.advies, CalculationArrayFromModelFactoryT::getStartDatum(),
        aHuidigeSituatie, nullptr, nullptr, false);
    c.setExtensies(&o.extensies);
    c.setBlackboxCache(&o.cache);
    c.parameters().aoPercentage = aScenario.aoPercentage;
    c.parameters().minderWerken = kMinderWerkenPercentage;
    const TDateTime datum = aScenario.jaar > 0 ? FirstDayOfYearOf(aScenario.jaar) : 0.0;
    if (!c.BerekenScenario(aScenario.soort, aScenario.persoon, datum, kScenarioDuur, 0))
        throw std::runtime_error(c.getFout().toStdString());
    return c.getResults().getYearCount();
}

void VolledigeSet(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    o.zetExtraObjecten(0);
    int jaren = 0;
    for (auto _ : aState) {
        jaren = draaiScenario(o, kSet[0], true);
        for (const ScenarioT &s : kSet)
            jaren += draaiScenario(o, s, false);
        benchmark::DoNotOptimize(jaren);
    }
    aState.SetLabel("advice, current situation and 4 scenarios, 30 years");
}
BENCHMARK(VolledigeSet)->Unit(benchmark::kMillisecond);

int draai(CalculationArrayT &aRun, int aJaren)
{
    aRun.start(CalculationArrayFromModelFactoryT::getStartDatum());
    for (int j = 0; j <= aJaren; ++j)
        benchmark::DoNotOptimize(aRun.nextYear());
    return aRun.getAantalDeelnemers();
}

void AdviesNaarJaren(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    o.zetExtraObjecten(0);
    const int jaren = int(aState.range(0));
    int objecten = 0;
    for (auto _ : aState) {
        CalculationArrayFromModelFactoryT fabriek(o.dossier.get(), 0);
        auto run = o.bouw(fabriek);
        objecten = draai(*run, jaren);
    }
    aState.SetItemsProcessed(aState.iterations() * objecten * (jaren + 1));
    aState.counters["objecten"] = objecten;
}
BENCHMARK(AdviesNaarJaren)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

void AdviesNaarObjecten(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    const int gevraagd = int(aState.range(0));
    // The advice run itself has this many participants.
    CalculationArrayFromModelFactoryT proef(o.dossier.get(), 0);
    o.zetExtraObjecten(0);
    const int basis = o.bouw(proef)->getAantalDeelnemers();
    o.zetExtraObjecten(std::max(0, gevraagd - basis));
    int objecten = 0;
    for (auto _ : aState) {
        CalculationArrayFromModelFactoryT fabriek(o.dossier.get(), 0);
        auto run = o.bouw(fabriek);
        objecten = draai(*run, 30);
    }
    o.zetExtraObjecten(0);
    aState.SetItemsProcessed(aState.iterations() * objecten * 31);
    aState.counters["objecten"] = objecten;
}
BENCHMARK(AdviesNaarObjecten)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
