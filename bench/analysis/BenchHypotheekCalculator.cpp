// Speed of a dossier's runs from the model: a reference couple (two incomes,
// an annuity part and an interest-only part with a savings policy on a test
// module, a term-life insurance, an investment account and a housing
// income-protection cover) calculated as the advice, as the current
// situation, and once per scenario (death, disability, unemployment,
// stopping early) with the scenario's objects inserted as the scenario
// calculator does. Goal: the whole set of six runs of 30 years under 20 ms.
// Also the advice run at 10, 30 and 60 years and with 10, 25 and 50
// objects; items per second are object-years.

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/InkomenCalculationObjects.h"
#include "calculation/scenario/ArbeidsongeschiktheidCalculationObjects.h"
#include "calculation/scenario/ScenarioGebeurtenissen.h"
#include "calculation/scenario/WerkloosheidCalculationObject.h"
#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"
#include "model/ModelDossier.h"
#include "products/contract/VerzekeringBlackbox.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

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

TDateTime datum(int d, int m, int j)
{
    return MakeDate(d, m, j);
}

struct OmgevingT
{
    OmgevingT()
        : klok(MakeDate(15, 3, 2026)),
          cache([](const QString &) { return std::make_unique<BenchKapitaalModuleT>(); })
    {
        registerDossierModelClasses();
        InstellingenObjectT::herlaad(QString());
        HypInstellingenT::setMappen(QString(), QString());
        extensies.setAOVHandlerBron(
            [](const AOVDataT &, int) { return std::make_shared<VasteHandlerT>(); });
        bouwDossier();
    }

    void bouwDossier()
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &alg = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        alg.ClientGegevens.GeboorteDatum.setValue(datum(1, 6, 1986));
        alg.BurgerlijkeStaat.setValue(0);
        alg.PartnerGegevens.GeboorteDatum.setValue(datum(10, 2, 1988));
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        ink.SpecInkomenClient.InkomenLoon.setValue(false);
        ink.SpecInkomenClient.Inkomen.setValue(60000.0);
        ink.SpecInkomenPartner.InkomenLoon.setValue(false);
        ink.SpecInkomenPartner.Inkomen.setValue(35000.0);
        hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.setValue(1100.0);
        hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().VVW.setValue(
            450000.0);

        advies = &dossier.Scenarios.addNew();
        advies->SoortScenario.setValue(ssAankoopBestaandeBouw);
        advies->Ingangsdatum.setValue(datum(1, 1, 2026));
        HypConstructieItemDataT &c = advies->HypotheekConstructie.getHypConstructie();
        LeningdeelDataT &annuiteit = c.LeningDelen.addNew();
        annuiteit.Arrangement.setValue(QStringLiteral("BENCH"));
        annuiteit.Soort.setValue(shAnnuiteitenHypotheek);
        annuiteit.Looptijd.setValue(30);
        annuiteit.BedragBox1.setValue(250000.0);
        annuiteit.Rente.setValue(4.0);
        LeningdeelDataT &spaar = c.LeningDelen.addNew();
        spaar.Arrangement.setValue(QStringLiteral("BENCH"));
        spaar.Soort.setValue(shSpaarHypotheek);
        spaar.Looptijd.setValue(30);
        spaar.BedragBox1.setValue(150000.0);
        spaar.Rente.setValue(3.8);
        GemengdeVerzekeringDataT &polis = spaar.GemengdeVerzekeringen.getItems(0);
        polis.Product.setValue(QStringLiteral("BENCHKAP"));
        polis.Premie.setValue(250.0);
        polis.Termijn.setValue(termijnMaand);
        polis.Looptijd.setValue(30);
        polis.DoelKapitaal.setValue(150000.0);
        RisicoVerzekeringDataT &orv = c.RisicoVerzekering.getObject();
        orv.Product.setValue(QStringLiteral("BENCHORV"));
        orv.Verzekerden.setValue(2);
        orv.BedragClient.setValue(200000.0);
        orv.BedragPartner.setValue(150000.0);
        orv.Premie.setValue(30.0);
        orv.Termijn.setValue(termijnMaand);
        orv.Looptijd.setValue(30);
        BeleggingsrekeningDataT &rekening = c.BelegingsRekening.getObject();
        rekening.Product.setValue(QStringLiteral("BENCHBEL"));
        rekening.Aanvangststorting.setValue(10000.0);
        rekening.StortingPerTermijn.setValue(100.0);
        rekening.StortingTermijn.setValue(termijnMaand);
        rekening.Koerswinst.setValue(4.0);
        rekening.Looptijd.setValue(20);
        AOVDataT &aov = c.WoonAOV.getObject();
        aov.VerzekerdBedrag.setValue(1500.0);
        aov.Looptijd.setValue(10);
    }

    // Savings balances that bring the run to the number of objects asked.
    void zetExtraObjecten(int anAantal)
    {
        AnalyseBestaandeVoorzieningenDataT &bv =
            dossier.HuidigeSituatie.getHuidigeSituatie()
                .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        while (bv.BestaandeSpaartegoeden.getCount() < anAantal) {
            AnalyseHuidigVermogenDataT &v =
                bv.BestaandeSpaartegoeden.getItems(bv.BestaandeSpaartegoeden.getCount());
            v.HuidigeWaarde.setValue(1000.0);
            v.Rendement.setValue(1.5);
        }
        bv.AantalBestaandeSpaartegoeden.setValue(anAantal);
    }

    std::unique_ptr<CalculationArrayT> bouw(const HypotheekBerekeningItemDataT *anAdvies,
                                            int aSoort, CalculationArrayFromModelFactoryT &aFabriek)
    {
        aFabriek.setExtensies(&extensies);
        aFabriek.setBlackboxCache(&cache);
        return aFabriek.build(dossier.HuidigeSituatie, anAdvies, 0, 100.0, 70.0, 100.0, 0.0, aSoort,
                              anAdvies == nullptr ? advies : nullptr);
    }

    ScopedClockOverrideT klok;
    VerzekeringBlackboxCacheT cache;
    FactoryExtensions extensies;
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT *advies = nullptr;
};

OmgevingT &omgeving()
{
    static OmgevingT instance;
    return instance;
}

int draai(CalculationArrayT &aRun, int aJaren)
{
    aRun.start(CalculationArrayFromModelFactoryT::getStartDatum());
    for (int j = 0; j <= aJaren; ++j)
        benchmark::DoNotOptimize(aRun.nextYear());
    return aRun.getAantalDeelnemers();
}

// The scenario kinds of the set: 0 death, 1 disability, 5 unemployment,
// 6 stopping early, on 1 January 2030, for the client.
void voegScenarioToe(CalculationArrayT &aRun, CalculationArrayFromModelFactoryT &aFabriek,
                     int aSoort)
{
    const TDateTime op = datum(1, 1, 2030);
    const TDateTime geboren = datum(1, 6, 1986);
    switch (aSoort) {
    case 0:
        aRun.addPreProcessor(
            std::make_unique<OverlijdenCalculationObjectT>(0, 1, datum(10, 2, 1988), op));
        break;
    case 1:
        aRun.addPreProcessor(std::make_unique<ZiekteArbeidsOngeschiktheidCalculationObjectT>(
            aFabriek.getLoonInkomen(0), 15, false, 100.0, 0, geboren, AddMonths(780, geboren), op,
            aFabriek.getZAOInstellingen()));
        break;
    case 5:
        aRun.addPreProcessor(std::make_unique<WerkloosheidCalculationObjectT>(
            aFabriek.getLoonInkomen(0), 15, 0, geboren,
            InstellingenObjectT::getInstance().getAOWDatum(geboren), op));
        break;
    default:
        aRun.addPreProcessor(std::make_unique<EerderStoppenCalculationObjectT>(0, 0, op));
        break;
    }
}

void VolledigeSet(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    o.zetExtraObjecten(0);
    for (auto _ : aState) {
        for (const HypotheekBerekeningItemDataT *advies :
             {static_cast<const HypotheekBerekeningItemDataT *>(o.advies),
              static_cast<const HypotheekBerekeningItemDataT *>(nullptr)}) {
            CalculationArrayFromModelFactoryT fabriek(&o.dossier, 0);
            auto run = o.bouw(advies, 8, fabriek);
            draai(*run, 30);
        }
        for (int soort : {0, 1, 5, 6}) {
            CalculationArrayFromModelFactoryT fabriek(&o.dossier, 0);
            auto run = o.bouw(o.advies, soort, fabriek);
            voegScenarioToe(*run, fabriek, soort);
            draai(*run, 30);
        }
    }
    aState.SetLabel("advice, current situation and 4 scenarios, 30 years");
}
BENCHMARK(VolledigeSet)->Unit(benchmark::kMillisecond);

void AdviesNaarJaren(benchmark::State &aState)
{
    OmgevingT &o = omgeving();
    o.zetExtraObjecten(0);
    const int jaren = int(aState.range(0));
    int objecten = 0;
    for (auto _ : aState) {
        CalculationArrayFromModelFactoryT fabriek(&o.dossier, 0);
        auto run = o.bouw(o.advies, 8, fabriek);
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
    // The reference advice run itself has this many participants.
    CalculationArrayFromModelFactoryT proef(&o.dossier, 0);
    o.zetExtraObjecten(0);
    const int basis = o.bouw(o.advies, 8, proef)->getAantalDeelnemers();
    o.zetExtraObjecten(std::max(0, gevraagd - basis));
    int objecten = 0;
    for (auto _ : aState) {
        CalculationArrayFromModelFactoryT fabriek(&o.dossier, 0);
        auto run = o.bouw(o.advies, 8, fabriek);
        objecten = draai(*run, 30);
    }
    o.zetExtraObjecten(0);
    aState.SetItemsProcessed(aState.iterations() * objecten * 31);
    aState.counters["objecten"] = objecten;
}
BENCHMARK(AdviesNaarObjecten)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
