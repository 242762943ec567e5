// The products of a build: a mixed policy with its module capitals through
// the cache, a refusing module, the account builders by product code, the
// cache's limit and reset, and the proxies registered per model object.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/RekeningObjecten.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "calculation/objects/SpaarCalculationObject.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <atomic>
#include <thread>

using namespace factory_test;

namespace {

// A capital module: the capital grows by the same amount each year to the
// policy's target at the end of its term, or it refuses.
class TestKapitaalModuleT : public VerzekeringBlackboxT
{
public:
    TestKapitaalModuleT() { ++gemaakt; }

    int bereken(int aUitgangsPositie) override
    {
        positie = aUitgangsPositie;
        gezien = invoer();
        if (weigeren)
            return weiger(QStringLiteral("Kapitaal niet haalbaar"));
        uitvoerJaarResultaten().clear();
        const int jaren = gezien.invoerMaandenLooptijd / 12;
        for (int j = 1; j <= jaren; ++j) {
            BlackBoxJaarResultaatT rij;
            rij.Jaar = j;
            rij.KapitaalKeuze = gezien.invoerKapitaal * j / jaren;
            uitvoerJaarResultaten().push_back(rij);
        }
        return 0;
    }

    static inline int gemaakt = 0;
    static inline bool weigeren = false;
    int positie = -1;
    InvoerT gezien;
};

class ProductenTest : public FactoryTest
{
protected:
    ProductenTest()
        : fCache([this](const QString &aCode) -> std::unique_ptr<VerzekeringBlackboxT> {
              if (aCode.compare(QStringLiteral("TESTKAP"), Qt::CaseInsensitive) != 0)
                  return nullptr;
              auto module = std::make_unique<TestKapitaalModuleT>();
              fLaatste = module.get();
              return module;
          })
    {
        TestKapitaalModuleT::gemaakt = 0;
        TestKapitaalModuleT::weigeren = false;
    }

    // The reference dossier with its loan part a savings mortgage of
    // 200,000 and a savings policy of 300 a month building 200,000 in 30
    // years on the test module.
    GemengdeVerzekeringDataT &maakSpaarhypotheek()
    {
        maakReferentieHuishouden(fDossier);
        HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
        fAdvies = &advies;
        LeningdeelDataT &deel =
            advies.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
        deel.Soort.setValue(shSpaarHypotheek);
        deel.BedragBox1.setValue(200000.0);
        GemengdeVerzekeringDataT &polis = deel.GemengdeVerzekeringen.getItems(0);
        polis.Product.setValue(QStringLiteral("TESTKAP"));
        polis.Premie.setValue(300.0);
        polis.Termijn.setValue(termijnMaand);
        polis.Looptijd.setValue(30);
        polis.LooptijdPremie.setValue(30);
        polis.DoelKapitaal.setValue(200000.0);
        // The capital the module aims at is the one the product page stores.
        polis.KapitaalBijLeven.setValue(200000.0);
        polis.UitgangsSituatie.setValue(3);
        return polis;
    }

    NewDossierDataT fDossier;
    HypotheekBerekeningItemDataT *fAdvies = nullptr;
    TestKapitaalModuleT *fLaatste = nullptr;
    VerzekeringBlackboxCacheT fCache;
};

TEST_F(ProductenTest, PolicyTakesItsCapitalsFromTheModuleAndRepaysItsPart)
{
    maakSpaarhypotheek();
    HypotheekCalculatorT calculator(fDossier.HuidigeSituatie, &fDossier, fAdvies);
    calculator.setBlackboxCache(&fCache);
    calculator.Bereken(30, {}, false);

    // The default filler gave the module the policy, and it ran at the
    // policy's starting position.
    ASSERT_NE(fLaatste, nullptr);
    EXPECT_EQ(fLaatste->positie, 3);
    EXPECT_EQ(fLaatste->gezien.invoerPremie, 300.0);
    EXPECT_EQ(fLaatste->gezien.invoerMaandenLooptijd, 360);
    EXPECT_EQ(fLaatste->gezien.invoerKapitaal, 200000.0);
    EXPECT_EQ(fLaatste->gezien.invoerAanvangstDatum, datum(1, 1, 2026));
    EXPECT_EQ(fLaatste->gezien.invoerGeboorteDatumClient, datum(1, 6, 1986));
    EXPECT_TRUE(calculator.getMeldingen().isEmpty());

    const CalculationResultsT &r = calculator.getResults();
    // Interest only on the savings part; premiums of the policy.
    EXPECT_NEAR(som(r.getYears(0), Categorie::Hypotheekrente), 8000.0, 0.01);
    EXPECT_NEAR(som(r.getYears(0), Categorie::PremieKapitaalverzekering), 3600.0, 0.01);
    // At the end of 2036, eleven policy years on, the policy is worth the
    // module's capital of year 11 (beside the home's 350,000).
    EXPECT_NEAR(som(r.getYears(10), Categorie::Bezit) - 350000.0, 200000.0 * 11 / 30, 0.01);
    // At the end the module's capital repays the loan part.
    EXPECT_NEAR(som(r.getYears(30), 92), 200000.0, 0.01);
    EXPECT_NEAR(som(r.getYears(30), Categorie::Hypotheek), 0.0, 0.01);
}

TEST_F(ProductenTest, RefusingModuleLeavesThePolicyWithoutCapitalAndKeepsItsText)
{
    maakSpaarhypotheek();
    TestKapitaalModuleT::weigeren = true;
    HypotheekCalculatorT calculator(fDossier.HuidigeSituatie, &fDossier, fAdvies);
    calculator.setBlackboxCache(&fCache);
    calculator.Bereken(30, {}, false);
    ASSERT_EQ(calculator.getMeldingen().size(), 1);
    EXPECT_EQ(calculator.getMeldingen().front(), QStringLiteral("TESTKAP: Kapitaal niet haalbaar"));
    // Without module capitals the policy builds its premiums at its own
    // return (0 %): 360 × 300 repay the part at the end.
    EXPECT_NEAR(som(calculator.getResults().getYears(30), 92), 108000.0, 0.01);
    EXPECT_NEAR(som(calculator.getResults().getYears(30), Categorie::Hypotheek), 0.0, 0.01);
}

TEST_F(ProductenTest, CacheNeverHoldsMoreThanFiveAndResetRecreates)
{
    int gemaakt = 0;
    VerzekeringBlackboxCacheT cache([&](const QString &) {
        ++gemaakt;
        return std::make_unique<VerzekeringBlackboxT>();
    });
    const QStringList codes = {"A", "B", "C", "D", "E", "F"};
    for (const QString &code : codes) {
        EXPECT_TRUE(cache.gebruik(code, [](VerzekeringBlackboxT &) {}));
        EXPECT_LE(cache.getAantal(), VerzekeringBlackboxCacheT::kMaxModules);
    }
    EXPECT_EQ(gemaakt, 6);
    EXPECT_EQ(cache.getAantal(), 5);
    // The one used longest ago went; a held one is not made again, in any
    // case of its code.
    EXPECT_EQ(cache.getCodes().back(), QStringLiteral("B"));
    cache.gebruik(QStringLiteral("c"), [](VerzekeringBlackboxT &) {});
    EXPECT_EQ(gemaakt, 6);
    EXPECT_EQ(cache.getCodes().front(), QStringLiteral("C"));
    cache.gebruik(QStringLiteral("A"), [](VerzekeringBlackboxT &) {});
    EXPECT_EQ(gemaakt, 7);

    cache.reset();
    EXPECT_EQ(cache.getAantal(), 0);
    cache.gebruik(QStringLiteral("C"), [](VerzekeringBlackboxT &) {});
    EXPECT_EQ(gemaakt, 8);
    // An unknown code: no call, nothing kept.
    VerzekeringBlackboxCacheT leeg([](const QString &) { return nullptr; });
    bool geroepen = false;
    EXPECT_FALSE(
        leeg.gebruik(QStringLiteral("X"), [&](VerzekeringBlackboxT &) { geroepen = true; }));
    EXPECT_FALSE(geroepen);
    EXPECT_EQ(leeg.getAantal(), 0);
}

TEST_F(ProductenTest, ProgramCacheIsEmptiedByReset)
{
    VerzekeringBlackboxCacheT &cache = VerzekeringBlackboxCacheT::instance();
    cache.setMaker([](const QString &) { return std::make_unique<VerzekeringBlackboxT>(); });
    cache.gebruik(QStringLiteral("A"), [](VerzekeringBlackboxT &) {});
    EXPECT_EQ(cache.getAantal(), 1);
    ResetVerzekeringBlackboxCache();
    EXPECT_EQ(cache.getAantal(), 0);
    cache.setMaker({});
}

TEST_F(ProductenTest, ParallelRunsNeverShareAModuleAtOnce)
{
    VerzekeringBlackboxCacheT cache(
        [](const QString &) { return std::make_unique<VerzekeringBlackboxT>(); });
    std::atomic<int> binnen{0};
    std::atomic<bool> tegelijk{false};
    auto werk = [&] {
        for (int i = 0; i < 200; ++i)
            cache.gebruik(i % 2 ? QStringLiteral("A") : QStringLiteral("B"),
                          [&](VerzekeringBlackboxT &) {
                              if (binnen.fetch_add(1) != 0)
                                  tegelijk = true;
                              std::this_thread::yield();
                              binnen.fetch_sub(1);
                          });
    };
    std::thread t1(werk), t2(werk), t3(werk);
    t1.join();
    t2.join();
    t3.join();
    EXPECT_FALSE(tegelijk.load());
    EXPECT_EQ(cache.getAantal(), 2);
}

// ---- account builders ---------------------------------------------------------------------------

TEST_F(ProductenTest, AccountBuildersByProductCode)
{
    FactoryExtensions extensies;
    BeleggingsrekeningDataT rekening;
    BeleggenSparenParametersT p;
    p.startDatum = datum(1, 1, 2026);
    p.startwaarde = 1000.0;

    // "BR4LAND": the reader gets a zeroed table of 99 years.
    PortefeuilleTabelT gezien;
    gezien.fill(-1.0);
    int gelezen = 0;
    extensies.setPortefeuilleLezer(
        [&](const BeleggingsrekeningDataT &, PortefeuilleTabelT &aTabel) {
            ++gelezen;
            gezien = aTabel;
            aTabel[0] = 1100.0;
            aTabel[1] = 1250.0;
        });
    auto bb = extensies.getRekeningBouwer(QStringLiteral("br4land"))(rekening, p);
    EXPECT_EQ(gelezen, 1);
    EXPECT_EQ(gezien.size(), 99u);
    for (double waarde : gezien)
        EXPECT_EQ(waarde, 0.0);
    auto *portefeuille = dynamic_cast<BeleggenBBCalculationObjectT *>(bb.get());
    ASSERT_NE(portefeuille, nullptr);
    EXPECT_EQ(portefeuille->getTabel()[1], 1250.0);

    // "VSMOBL" and "BRLMBF" have their own builders; a builder set for a
    // code is the one used.
    EXPECT_TRUE(extensies.heeftEigenBouwer(QStringLiteral("VSMOBL")));
    EXPECT_EQ(extensies.getRekeningBouwer(QStringLiteral("VSMOBL"))(rekening, p)->getNaam(),
              QStringLiteral("VSM obligaties"));
    EXPECT_EQ(extensies.getRekeningBouwer(QStringLiteral("BRLMBF"))(rekening, p)->getNaam(),
              QStringLiteral("LMBF"));
    int vsm = 0;
    extensies.setRekeningBouwer(
        QStringLiteral("VSMOBL"),
        [&](const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters) {
            ++vsm;
            return FactoryExtensions::maakBasisRekening(aRekening, std::move(aParameters));
        });
    extensies.getRekeningBouwer(QStringLiteral("vsmobl"))(rekening, p);
    EXPECT_EQ(vsm, 1);

    // "MAXNAV": the standard builder of the moment, under the fund's name.
    p.naam = QStringLiteral("Beleggingsrekening");
    EXPECT_EQ(extensies.getRekeningBouwer(QStringLiteral("MAXNAV"))(rekening, p)->getNaam(),
              QStringLiteral("88% Max Nav Fund"));
    QString standaardNaam;
    extensies.setStandaardRekeningBouwer(
        [&](const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters) {
            standaardNaam = aParameters.naam;
            return FactoryExtensions::maakBasisRekening(aRekening, std::move(aParameters));
        });
    EXPECT_EQ(extensies.getRekeningBouwer(QStringLiteral("maxnav"))(rekening, p)->getNaam(),
              QStringLiteral("88% Max Nav Fund"));
    EXPECT_EQ(standaardNaam, QStringLiteral("88% Max Nav Fund")) << "the standard builder made it";
    EXPECT_EQ(extensies.getRekeningBouwer(QStringLiteral("ONBEKEND"))(rekening, p)->getNaam(),
              QStringLiteral("Beleggingsrekening"));
    extensies.setStandaardRekeningBouwer({});

    // Any other code: the basic account object.
    EXPECT_FALSE(extensies.heeftEigenBouwer(QStringLiteral("ONBEKEND")));
    auto basis = extensies.getRekeningBouwer(QStringLiteral("ONBEKEND"))(rekening, p);
    EXPECT_NE(dynamic_cast<SpaarCalculationObjectT *>(basis.get()), nullptr);
    EXPECT_EQ(dynamic_cast<BeleggenBBCalculationObjectT *>(basis.get()), nullptr);
}

namespace {

// A portfolio account from 1 January 2026, marked as the factory marks it,
// with expected capital 1000 × (k + 1) in year index k of the whole table.
struct PortefeuilleRunT
{
    CalculationArrayT run;
    BeleggenBBCalculationObjectT *rekening = nullptr;

    explicit PortefeuilleRunT(const PortefeuilleTabelT &aTabel,
                              std::vector<RekeningMutatieT> aMutaties = {})
    {
        BeleggenSparenParametersT p;
        p.startDatum = datum(1, 1, 2026);
        p.naam = QStringLiteral("Portefeuille");
        auto object = std::make_unique<BeleggenBBCalculationObjectT>(p, aTabel, std::move(aMutaties));
        object->setGemarkeerd(true);
        rekening = run.addObject(std::move(object));
        run.start(datum(1, 1, 2026));
    }
};

PortefeuilleTabelT oplopendeTabel()
{
    PortefeuilleTabelT tabel;
    for (std::size_t k = 0; k < tabel.size(); ++k)
        tabel[k] = 1000.0 * double(k + 1);
    return tabel;
}

double boxDrieItem(const CalculationYearResultsT &aJaar)
{
    for (int i = 0; i < aJaar.getIBelastingItemCount(); ++i)
        if (aJaar.getIBelastingItems(i).getSoort() == BelastingSoort::BezitBox3)
            return aJaar.getIBelastingItems(i).getBedrag();
    return -1.0;
}

} // namespace

TEST_F(ProductenTest, PortfolioAccountReportsItsTableForThirtyYearsThenZero)
{
    PortefeuilleRunT r(oplopendeTabel());
    // Year index: expected capital reported; start value = last year's
    // current-year value (year 0 has none, and leaves none for year 1).
    struct JaarT
    {
        int index;
        double gerapporteerd;
        double beginJaar;
    };
    const std::vector<JaarT> verwacht = {
        {0, 1000.0, 0.0},     {1, 2000.0, 0.0},     {2, 3000.0, 2000.0},
        {29, 30000.0, 29000.0}, {30, 31000.0, 30000.0}, {31, 0.0, 31000.0},
        {32, 0.0, 0.0},       {40, 0.0, 0.0},
    };
    int index = -1;
    for (const JaarT &j : verwacht) {
        std::unique_ptr<CalculationYearResultsT> jaar;
        while (index < j.index) {
            jaar = r.run.nextYear();
            ++index;
        }
        SCOPED_TRACE(j.index);
        EXPECT_EQ(jaar->getJaar(), 2026 + j.index);
        EXPECT_EQ(r.rekening->getJaarIndex(), j.index);
        EXPECT_DOUBLE_EQ(r.rekening->getGerapporteerdeWaarde(), j.gerapporteerd);
        EXPECT_DOUBLE_EQ(r.rekening->getWaardeBeginJaar(), j.beginJaar);
        EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::Bezit, ResultaatPersoonT::Client), j.gerapporteerd);
        EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::BezitSpecificatie, ResultaatPersoonT::Client),
                         j.gerapporteerd);
        EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::WaardeRekening, ResultaatPersoonT::Client),
                         j.gerapporteerd);
        EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::Vermogen, ResultaatPersoonT::Client), j.gerapporteerd);
        EXPECT_DOUBLE_EQ(boxDrieItem(*jaar), j.beginJaar);
    }
}

TEST_F(ProductenTest, PortfolioAccountWithoutResultsReportsZeroEveryYear)
{
    PortefeuilleTabelT leeg;
    leeg.fill(0.0);
    PortefeuilleRunT r(leeg);
    for (int k = 0; k < 35; ++k) {
        const auto jaar = r.run.nextYear();
        EXPECT_EQ(jaar->getAmount(Categorie::Bezit, ResultaatPersoonT::Client), 0.0) << k;
        EXPECT_EQ(jaar->getAmount(Categorie::Vermogen, ResultaatPersoonT::Client), 0.0) << k;
    }
}

TEST_F(ProductenTest, PortfolioAccountTakesItsMutationsThroughItsProxyWithoutMovingItsValue)
{
    // A deposit of 500 in July 2027 and a withdrawal of 200 in March 2028:
    // category 23 shows the deposit in its year, the reported value stays
    // the table's.
    PortefeuilleRunT r(oplopendeTabel(),
                       {{datum(1, 3, 2028), -200.0}, {datum(1, 7, 2027), 500.0}});
    r.run.nextYear();
    const auto jaar1 = r.run.nextYear();
    EXPECT_DOUBLE_EQ(jaar1->getAmount(Categorie::Inleg, ResultaatPersoonT::Client), 500.0);
    EXPECT_DOUBLE_EQ(jaar1->getAmount(Categorie::Bezit, ResultaatPersoonT::Client), 2000.0);
    EXPECT_DOUBLE_EQ(r.rekening->getWaardeNaMutatie(), 2000.0);
    const auto jaar2 = r.run.nextYear();
    EXPECT_DOUBLE_EQ(jaar2->getAmount(Categorie::Inleg, ResultaatPersoonT::Client), 0.0);
    EXPECT_DOUBLE_EQ(jaar2->getAmount(Categorie::Bezit, ResultaatPersoonT::Client), 3000.0);
}

TEST_F(ProductenTest, AdviceAccountGoesThroughItsBuilderAndRegistersItsProxy)
{
    maakReferentieHuishouden(fDossier);
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
    BeleggingsrekeningDataT &rekening =
        advies.HypotheekConstructie.getHypConstructie().BelegingsRekening.getObject();
    rekening.Product.setValue(QStringLiteral("VSMOBL"));
    rekening.Aanvangststorting.setValue(5000.0);
    rekening.Looptijd.setValue(10);

    FactoryExtensions extensies;
    BeleggenSparenParametersT gezien;
    extensies.setRekeningBouwer(
        QStringLiteral("VSMOBL"),
        [&](const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters) {
            gezien = aParameters;
            return FactoryExtensions::maakBasisRekening(aRekening, std::move(aParameters));
        });
    RekenObjectWoordenboekT woordenboek;
    CalculationArrayFromModelFactoryT fabriek(&fDossier, 0, &woordenboek);
    fabriek.setExtensies(&extensies);
    fabriek.setBlackboxCache(&fCache);
    auto run =
        fabriek.build(fDossier.HuidigeSituatie, &advies, 0, 0.0, 70.0, 100.0, 0.0, 8, nullptr);
    EXPECT_EQ(gezien.startwaarde, 5000.0);
    EXPECT_EQ(gezien.startDatum, datum(1, 1, 2026));
    EXPECT_EQ(gezien.eindDatum, datum(1, 1, 2036));
    EXPECT_NE(woordenboek.zoek(&rekening), nullptr);
    const auto proxy = fabriek.getOpnameStortingProxyForModelObject(&rekening);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(fabriek.getOpnameStortingProxyForModelObject(&advies), nullptr);
    run->start(CalculationArrayFromModelFactoryT::getStartDatum());
    run->nextYear();
    // The proxy reaches the account: a withdrawal is booked.
    EXPECT_NEAR(proxy->opname(datum(1, 1, 2027), QStringLiteral("opname"), 1000.0), 1000.0, 0.01);
}

} // namespace
