#include "calculation/engine/BeleggenSparenCalculationObject.h"
#include "calculation/engine/CalculationArray.h"

#include "tests/calculation/RekenRunTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace rekenrun_test;

BeleggenSparenParametersT rekening(const QString &aNaam, TDateTime aStart, TDateTime anEind,
                                   double aStartwaarde, double anAandeel = 100.0)
{
    BeleggenSparenParametersT p;
    p.naam = aNaam;
    p.startDatum = aStart;
    p.eindDatum = anEind;
    p.startwaarde = aStartwaarde;
    p.eigenaarAandeel = anAandeel;
    p.einddoel = 25000.0;
    return p;
}

// The items of a year with this text, by category.
std::vector<const CalculationResultItemT *> items(const CalculationYearResultsT &aJaar,
                                                  const QString &aTekst)
{
    std::vector<const CalculationResultItemT *> gevonden;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i)
        if (aJaar.getResultItems(i).getTekst() == aTekst)
            gevonden.push_back(&aJaar.getResultItems(i));
    return gevonden;
}

TEST(BeleggenSparen, Constructor)
{
    auto proxy = std::make_shared<OpnameStortingProxyT>();
    BeleggenSparenParametersT p =
        rekening("Rekening", datum(1, 3, 2026), datum(1, 3, 2036), 5000.0, 60.0);
    p.proxy = proxy;
    p.termijn = TermijnSoortT::Kwartaal;
    const BeleggenSparenCalculationObjectT account(p);
    EXPECT_EQ(account.getNaam(), "Rekening");
    EXPECT_EQ(account.getStartDatum(), datum(1, 3, 2026));
    EXPECT_EQ(account.getEindDatum(), datum(1, 3, 2036));
    EXPECT_EQ(account.getEigenaarAandeel(), 60.0);
    EXPECT_EQ(account.getStartwaarde(), 5000.0);
    EXPECT_EQ(account.getEinddoel(), 25000.0);
    EXPECT_EQ(account.getTermijnSoort(), TermijnSoortT::Kwartaal);
    EXPECT_EQ(account.getAandeelFactor(), 1.0);
    EXPECT_EQ(account.getWaarde(), 0.0); // not begun
    EXPECT_FALSE(account.isGemarkeerd());
    EXPECT_EQ(account.getProxy(), proxy);
    EXPECT_TRUE(proxy->isGekoppeld());
    EXPECT_TRUE(BeleggenSparenCalculationObjectT(rekening("Eigen", 0, kGeenDatum, 0))
                    .getProxy()
                    ->isGekoppeld());
}

TEST(BeleggenSparen, WaardeIsNulVanafDeEinddatum)
{
    CalculationArrayT run;
    auto *doel = run.addObject(std::make_unique<BeleggenSparenCalculationObjectT>(
        rekening("Doel", datum(1, 1, 2026), kGeenDatum, 0.0)));
    BeleggenSparenParametersT p =
        rekening("Spaarrekening", datum(1, 3, 2026), datum(1, 7, 2027), 10000.0);
    p.eindbestemming = doel->getProxy();
    auto *account = run.addObject(std::make_unique<BeleggenSparenCalculationObjectT>(p));

    const std::vector<TDateTime> peildata{datum(1, 2, 2026),  datum(1, 3, 2026), datum(1, 6, 2027),
                                          datum(30, 6, 2027), datum(1, 7, 2027), datum(2, 7, 2027),
                                          datum(1, 1, 2028)};
    std::vector<double> waarden;
    run.addPostProcessor(
        std::make_unique<DatumLijstT>("Peiling", peildata, [&](DatumLijstT &, TDateTime) {
            waarden.push_back(account->getWaardeNaMutatie());
        }));
    run.start(datum(1, 1, 2026));
    const auto jaar2026 = run.nextYear();
    const auto jaar2027 = run.nextYear();
    const auto jaar2028 = run.nextYear();

    EXPECT_EQ(waarden, (std::vector<double>{0.0, 10000.0, 10000.0, 10000.0, 0.0, 0.0, 0.0}));
    EXPECT_TRUE(account->isGesloten());
    EXPECT_EQ(account->getSluitbedrag(), 10000.0);
    EXPECT_EQ(account->getSaldo(), 0.0);
    EXPECT_EQ(account->getProxy()->storting(datum(1, 8, 2027), "Te laat", 50.0), 0.0);

    ASSERT_EQ(items(*jaar2026, "Spaarrekening").size(), 2U);
    EXPECT_DOUBLE_EQ(jaar2026->getAmount(Categorie::Bezit, ResultaatPersoonT::Client), 10000.0);

    // The closing year shows the account at 0, its payout as a withdrawal,
    // and the value arrived at its destination.
    const auto slot = items(*jaar2027, "Spaarrekening");
    ASSERT_EQ(slot.size(), 2U);
    EXPECT_EQ(slot[0]->getCategorie(), Categorie::Bezit);
    EXPECT_EQ(slot[0]->getBedrag(), 0.0);
    ASSERT_EQ(slot[0]->getMutaties().size(), 1);
    EXPECT_EQ(slot[0]->getMutaties()[0],
              (MutationObjectT{"Uitkering einde looptijd", 10000.0, false}));
    EXPECT_EQ(slot[1]->getCategorie(), Categorie::BezitSpecificatie);
    const auto ontvangen = items(*jaar2027, "Doel");
    ASSERT_EQ(ontvangen.size(), 2U);
    EXPECT_EQ(ontvangen[0]->getBedrag(), 10000.0);
    EXPECT_EQ(ontvangen[0]->getMutaties()[0], (MutationObjectT{"Spaarrekening", 10000.0, true}));

    EXPECT_TRUE(items(*jaar2028, "Spaarrekening").empty());
    EXPECT_DOUBLE_EQ(jaar2028->getAmount(Categorie::Bezit, ResultaatPersoonT::Beide), 10000.0);
}

TEST(BeleggenSparen, RekeningDieVoorDeRunEindigdeVerschijntNiet)
{
    CalculationArrayT run;
    auto *oud = run.addObject(std::make_unique<BeleggenSparenCalculationObjectT>(
        rekening("Oud", datum(1, 1, 2010), datum(1, 1, 2020), 3000.0)));
    run.start(datum(1, 1, 2026));
    EXPECT_TRUE(oud->isGesloten());
    EXPECT_EQ(run.nextYear()->getResultItemCount(), 0);
    EXPECT_EQ(oud->getSluitbedrag(), 0.0);
}

TEST(BeleggenSparen, IndexatieVerlaagtAandeelfactorEnGerapporteerdeWaarden)
{
    CalculationArrayT run;
    auto *account = run.addObject(std::make_unique<BeleggenSparenCalculationObjectT>(
        rekening("Beleggingsrekening", datum(1, 1, 2026), kGeenDatum, 10000.0, 40.0)));
    run.addObject(std::make_unique<DatumLijstT>(
        "Inleg", std::vector<TDateTime>{datum(1, 3, 2026)}, [account](DatumLijstT &, TDateTime d) {
            account->getProxy()->storting(d, "Extra", 1000.0);
        }));
    run.addPreProcessor(std::make_unique<DatumLijstT>(
        "Inflatie", std::vector<TDateTime>{datum(1, 7, 2026)},
        [](DatumLijstT &z, TDateTime) { z.stuur(CalcEvent::indexatie(3.0)); }));
    run.start(datum(1, 1, 2026));
    const auto jaar = run.nextYear();

    EXPECT_DOUBLE_EQ(account->getAandeelFactor(), 0.97);
    EXPECT_DOUBLE_EQ(account->getWaarde(), 9700.0);
    EXPECT_DOUBLE_EQ(account->getExterneMutaties(), 970.0);
    EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::Bezit, ResultaatPersoonT::Client), 10670.0 * 0.4);
    EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::BezitSpecificatie, ResultaatPersoonT::Partner),
                     10670.0 * 0.6);

    // Indexation compounds.
    account->onIndexatie(3.0);
    EXPECT_DOUBLE_EQ(account->getAandeelFactor(), 0.9409);
    EXPECT_DOUBLE_EQ(account->getWaardeNaMutatie(), 10670.0 * 0.97);
}

TEST(BeleggenSparen, StortenEnOpnemenViaDeProxy)
{
    auto proxy = std::make_shared<OpnameStortingProxyT>();
    std::vector<double> geboekt;
    {
        CalculationArrayT run;
        BeleggenSparenParametersT p =
            rekening("Rekening", datum(1, 3, 2026), datum(1, 1, 2030), 500.0);
        p.proxy = proxy;
        auto *account = run.addObject(std::make_unique<BeleggenSparenCalculationObjectT>(p));
        account->setGemarkeerd(true);
        const auto boek = [&](TDateTime d) {
            if (d == datum(1, 2, 2026)) // before the start
                geboekt.push_back(proxy->storting(d, "Te vroeg", 100.0));
            else if (d == datum(1, 4, 2026))
                geboekt.push_back(proxy->storting(d, "Storting", 1000.0));
            else if (d == datum(1, 5, 2026))
                geboekt.push_back(proxy->opname(d, "Opname", 300.0));
            else if (d == datum(1, 6, 2026))
                geboekt.push_back(proxy->opname(d, "Alles", 5000.0));
            else if (d == datum(1, 7, 2026))
                geboekt.push_back(proxy->storting(d, "Negatief", -20.0) +
                                  proxy->opname(d, "Negatief", -20.0));
        };
        run.addObject(std::make_unique<DatumLijstT>(
            "Boekingen",
            std::vector<TDateTime>{datum(1, 2, 2026), datum(1, 4, 2026), datum(1, 5, 2026),
                                   datum(1, 6, 2026), datum(1, 7, 2026)},
            [&](DatumLijstT &, TDateTime d) { boek(d); }));
        run.start(datum(1, 1, 2026));
        const auto jaar = run.nextYear();

        // A withdrawal takes at most what is there: 500 + 1000 − 300.
        EXPECT_EQ(geboekt, (std::vector<double>{0.0, 1000.0, 300.0, 1200.0, 0.0}));
        EXPECT_EQ(account->getWaardeNaMutatie(), 0.0);
        const MutatieLijstT verwacht{
            {"Storting", 1000.0, true}, {"Opname", 300.0, false}, {"Alles", 1200.0, false}};

        // Marked: 0 and 105, then 13, 23 and 80.
        std::vector<std::pair<int, QString>> posten;
        for (int i = 0; i < jaar->getResultItemCount(); ++i) {
            const CalculationResultItemT &item = jaar->getResultItems(i);
            posten.emplace_back(item.getCategorie(), item.getTekst());
            if (item.getCategorie() != Categorie::Inleg) {
                EXPECT_EQ(item.getMutaties(), verwacht) << item.getCategorie();
            }
        }
        EXPECT_EQ(posten, (std::vector<std::pair<int, QString>>{{0, "Rekening"},
                                                                {105, "Rekening"},
                                                                {13, "Rekening"},
                                                                {23, "Inleg Rekening"},
                                                                {80, "Vermogen Rekening"}}));
        EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::Inleg, ResultaatPersoonT::Client), 1000.0);

        // The next year starts without the mutations and deposits of this one.
        EXPECT_EQ(account->getStortingenDitJaar(), 0.0);
        EXPECT_EQ(account->getOpnamesDitJaar(), 0.0);
        EXPECT_TRUE(account->getMutaties().isEmpty());
        const auto volgend = run.nextYear();
        EXPECT_DOUBLE_EQ(volgend->getAmount(Categorie::Inleg, ResultaatPersoonT::Beide), 0.0);
        EXPECT_FALSE(volgend->getResultItems(0).heeftMutaties());
    }
    // The account is gone with its run: the proxy books nothing.
    EXPECT_FALSE(proxy->isGekoppeld());
    EXPECT_EQ(proxy->storting(datum(1, 1, 2028), "Na de run", 10.0), 0.0);
    EXPECT_EQ(proxy->getSaldo(), 0.0);
}

TEST(BeleggenSparen, OngemarkeerdAlleenBezitEnSpecificatieNaarEigenaarsaandeel)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<BeleggenSparenCalculationObjectT>(
        rekening("Spaar", datum(1, 1, 2020), kGeenDatum, 2000.0, 30.0)));
    run.start(datum(1, 1, 2026));
    const auto jaar = run.nextYear();
    ASSERT_EQ(jaar->getResultItemCount(), 2);
    EXPECT_EQ(jaar->getResultItems(0).getCategorie(), Categorie::Bezit);
    EXPECT_EQ(jaar->getResultItems(1).getCategorie(), Categorie::BezitSpecificatie);
    EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::Bezit, ResultaatPersoonT::Client), 600.0);
    EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::Bezit, ResultaatPersoonT::Partner), 1400.0);
}

} // namespace
