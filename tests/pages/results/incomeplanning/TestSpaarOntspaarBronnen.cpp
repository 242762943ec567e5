// The sources of the saving and withdrawal page: which the dossier gives and
// in which order, the deposits of a savings item per year, the payouts of
// the run, the home equity and its activation year, the stored settings that
// come back by origin (also after the origin was uncounted and counted
// again), and links that clear when their origin is deleted.

#include "pages/results/incomeplanning/SpaarOntspaarBronnen.h"

#include "tests/pages/results/incomeplanning/SpaarOntspaarTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace spaarontspaar_test;

QString soortVan(const SparenOntsparenItemDataT &aBron)
{
    QString tekst;
    aBron.getSoortOmschrijving(tekst);
    return tekst;
}

TEST(SpaarOntspaarBronnen, AHouseholdWithoutAssetsPayoutsOrEquityHasNoSources)
{
    HuishoudenT h;
    SparenOntsparenArrayFieldT werk(QStringLiteral("tmp"));
    werk.addNew(); // what an earlier entry left is dropped
    const auto r = resultaten(10, {40000, 30000, 0});
    const SpaarOntspaarWerkBronT werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, r.get());
    EXPECT_EQ(werk.getCount(), 0);
    EXPECT_EQ(werkBron.bron, nullptr);
}

// 100 a quarter from 1-3-2016 to 31-12-2018 in 2015: 400 in each of the
// years 2016, 2017 and 2018 (indexes 1 to 3).
TEST(SpaarOntspaarBronnen, ASavingsItemsDepositsFillItsYearsFromTheStartToTheEndYear)
{
    HuishoudenT h;
    AnalyseHuidigVermogenDataT &item = h.spaartegoed(5000, 2.5);
    item.PeriodiekeInleg.setValue(100);
    item.TermijnInleg.setValue(termijnKwartaal);
    item.StartdatumInleg.setValue(MakeDate(1, 3, 2016));
    item.EinddatumInleg.setValue(MakeDate(31, 12, 2018));
    SparenOntsparenArrayFieldT werk(QStringLiteral("tmp"));
    BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    ASSERT_EQ(werk.getCount(), 1);
    const SparenOntsparenItemDataT &bron = werk.getItems(0);
    EXPECT_EQ(bron.getInlegJaar(0), 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(bron.getInlegJaar(i), 400) << i;
    EXPECT_EQ(bron.getInlegJaar(4), 0);
    EXPECT_DOUBLE_EQ(bron.Rendement.getValue(), 2.5) << "the yield comes from the item";
    EXPECT_EQ(bron.OntspaarInfo.Prioriteit.getValue(), 1);
    EXPECT_EQ(bron.getHuidigeWaarde(), 5000);

    // Per month, half year and year; any other term deposits nothing.
    const struct
    {
        int termijn;
        double perJaar;
    } termijnen[] = {{termijnMaand, 1200}, {termijnHalfJaar, 200}, {termijnJaar, 100}, {termijn4Week, 0}};
    for (const auto &t : termijnen) {
        item.TermijnInleg.setValue(TermijnT(t.termijn));
        BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
        EXPECT_EQ(werk.getItems(0).getInlegJaar(2), t.perJaar) << t.termijn;
    }
}

// The order: payouts, savings, shares, accounts, equity; priorities 1, 2, ...
TEST(SpaarOntspaarBronnen, TheSourcesComeInTheirOrderWithRisingPriorities)
{
    HuishoudenT h;
    h.eigenWoning(300000, 10000, 200000);
    h.spaartegoed(1000);
    h.voorzieningen().BestaandeAandelentegoeden.addNew().HuidigeWaarde.setValue(2000);
    h.voorzieningen().AantalBestaandeAandelentegoeden.setValue(1);
    h.voorzieningen().BestaandeBeleggingsRekeningen.addNew().BestaandePolisWaarde.setValue(3000);
    h.voorzieningen().AantalBestaandeBeleggingsRekeningen.setValue(1);
    const auto r = resultaten(5, {40000, 30000, 0});
    r->getYears(2).addResultItem(Categorie::UitkeringVerzekering, QStringLiteral("ORV"), 100, 50000);

    SparenOntsparenArrayFieldT werk(QStringLiteral("tmp"));
    const SpaarOntspaarWerkBronT werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, r.get());
    ASSERT_EQ(werk.getCount(), 5);
    EXPECT_EQ(soortVan(werk.getItems(0)), QStringLiteral("Uitkering"));
    EXPECT_EQ(werk.getItems(0).getInlegJaar(2), 50000) << "the payout of its year";
    EXPECT_EQ(werk.getItems(0).getInlegJaar(1), 0);
    EXPECT_EQ(soortVan(werk.getItems(3)), QStringLiteral("Beleggingsrekening"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(werk.getItems(i).OntspaarInfo.Prioriteit.getValue(), i + 1);
    ASSERT_EQ(werkBron.bron, &werk.getItems(4));
    EXPECT_TRUE(werkBron.isOverwaarde);
    EXPECT_DOUBLE_EQ(werkBron.bedrag, 90000);
    EXPECT_EQ(werkBron.bron->ActivationYear.getValue(), 2016) << "this year + 1 on first use";
}

TEST(SpaarOntspaarBronnen, TheEquityCountsOnlyForOwnedHomesAndThePartnerOnlyWithAPartner)
{
    HuishoudenT h;
    h.eigenWoning(300000, 10000, 200000);
    EXPECT_DOUBLE_EQ(SpaarOntspaarHomeEquity(h.hs(), 0), 90000);
    EXPECT_DOUBLE_EQ(SpaarOntspaarHomeEquity(h.hs(), 1), 0) << "no partner";
    h.hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(2);
    EXPECT_DOUBLE_EQ(SpaarOntspaarHomeEquity(h.hs(), 0), 0) << "a rented home has none";
}

// First use: amount less floor in the year before the activation year
// (index 0), the kind named after the year. Stored: the stored year and
// floor decide.
TEST(SpaarOntspaarBronnen, TheEquityLandsInTheYearBeforeItsActivationYearLessItsFloor)
{
    HuishoudenT h;
    h.eigenWoning(300000, 10000, 200000);
    SparenOntsparenArrayFieldT werk(QStringLiteral("tmp"));
    SparenOntsparenArrayFieldT bewaard(QStringLiteral("bewaard"));
    SpaarOntspaarWerkBronT werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    VoegBewaardeInstellingenSamen(werk, bewaard, werkBron);
    EXPECT_EQ(werkBron.bron->getInlegJaar(0), 90000);
    EXPECT_EQ(soortVan(*werkBron.bron), QStringLiteral("Overwaarde, opname in 2016"));

    werkBron.bron->ActivationYear.setValue(2018);
    werkBron.bron->OntspaarInfo.PlafondOfBodem.setValue(15000);
    werkBron.bron->OntspaarInfo.Actief.setValue(true);
    BewaarSpaarOntspaarBronnen(werk, bewaard);

    werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    VoegBewaardeInstellingenSamen(werk, bewaard, werkBron);
    EXPECT_EQ(werkBron.bron->getInlegJaar(0), 0);
    EXPECT_EQ(werkBron.bron->getInlegJaar(2), 75000);
    EXPECT_EQ(soortVan(*werkBron.bron), QStringLiteral("Overwaarde, opname in 2018"));
    EXPECT_TRUE(werkBron.bron->OntspaarInfo.Actief.getValue());
}

// An extra loan has no activation year, so its table stays empty.
TEST(SpaarOntspaarBronnen, AnExtraLoanWithoutActivationYearWritesNothing)
{
    HuishoudenT h;
    SparenOntsparenArrayFieldT werk(QStringLiteral("tmp"));
    SparenOntsparenItemDataT &bron = werk.addNew();
    const SpaarOntspaarWerkBronT werkBron{&bron, 25000, false};
    ZetOverwaardeInleg(werkBron, true);
    for (int i = 0; i < SparenOntsparenItemDataT::AantalInlegJaren; ++i)
        ASSERT_EQ(bron.getInlegJaar(i), 0) << i;
}

// A stored priority of 0 leaves the listed order; any other wins. Each
// origin is stored once.
TEST(SpaarOntspaarBronnen, StoredSettingsReturnByOriginAndAreStoredOncePerOrigin)
{
    HuishoudenT h;
    h.spaartegoed(1000);
    h.spaartegoed(2000);
    SparenOntsparenArrayFieldT werk(QStringLiteral("tmp"));
    SparenOntsparenArrayFieldT bewaard(QStringLiteral("bewaard"));
    SpaarOntspaarWerkBronT werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    werk.getItems(0).OntspaarInfo.Prioriteit.setValue(0);
    werk.getItems(0).OntspaarInfo.PlafondOfBodem.setValue(300);
    werk.getItems(1).OntspaarInfo.Prioriteit.setValue(7);
    werk.getItems(1).SpaarInfo.Actief.setValue(true);
    werk.getItems(1).SpaarInfo.PlafondOfBodem.setValue(9000);
    BewaarSpaarOntspaarBronnen(werk, bewaard);
    BewaarSpaarOntspaarBronnen(werk, bewaard);
    ASSERT_EQ(bewaard.getCount(), 2);

    werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    VoegBewaardeInstellingenSamen(werk, bewaard, werkBron);
    EXPECT_EQ(werk.getItems(0).OntspaarInfo.Prioriteit.getValue(), 1);
    EXPECT_EQ(werk.getItems(0).OntspaarInfo.PlafondOfBodem.getValue(), 300);
    EXPECT_EQ(werk.getItems(1).OntspaarInfo.Prioriteit.getValue(), 7);
    EXPECT_TRUE(werk.getItems(1).SpaarInfo.Actief.getValue());
    EXPECT_EQ(werk.getItems(1).SpaarInfo.PlafondOfBodem.getValue(), 9000);
}

// Uncounted on the assets page: gone from the list, its settings kept in
// the dossier; counted again: they come back.
TEST(SpaarOntspaarBronnen, AnUncountedSourceLeavesTheListAndItsSettingsReturnWithIt)
{
    HuishoudenT h;
    h.spaartegoed(1000);
    h.spaartegoed(2000);
    SparenOntsparenArrayFieldT werk(QStringLiteral("tmp"));
    SparenOntsparenArrayFieldT bewaard(QStringLiteral("bewaard"));
    SpaarOntspaarWerkBronT werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    werk.getItems(1).OntspaarInfo.PlafondOfBodem.setValue(1500);
    BewaarSpaarOntspaarBronnen(werk, bewaard);

    h.voorzieningen().AantalBestaandeSpaartegoeden.setValue(1);
    werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    VoegBewaardeInstellingenSamen(werk, bewaard, werkBron);
    BewaarSpaarOntspaarBronnen(werk, bewaard);
    EXPECT_EQ(werk.getCount(), 1);
    EXPECT_EQ(bewaard.getCount(), 2) << "the settings stay in the dossier";

    h.voorzieningen().AantalBestaandeSpaartegoeden.setValue(2);
    werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    VoegBewaardeInstellingenSamen(werk, bewaard, werkBron);
    ASSERT_EQ(werk.getCount(), 2);
    EXPECT_EQ(werk.getItems(1).OntspaarInfo.PlafondOfBodem.getValue(), 1500);
}

// A deleted origin clears the stored link: the stored settings match no
// listed source, and a new source of the same place starts afresh.
TEST(SpaarOntspaarBronnen, ADeletedOriginLeavesNoDanglingLink)
{
    HuishoudenT h;
    h.spaartegoed(1000);
    SparenOntsparenArrayFieldT werk(QStringLiteral("tmp"));
    SparenOntsparenArrayFieldT bewaard(QStringLiteral("bewaard"));
    SpaarOntspaarWerkBronT werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    werk.getItems(0).OntspaarInfo.PlafondOfBodem.setValue(800);
    BewaarSpaarOntspaarBronnen(werk, bewaard);
    ASSERT_NE(bewaard.getItems(0).Bron.getBron(), nullptr);

    h.voorzieningen().BestaandeSpaartegoeden.removeAt(0);
    EXPECT_EQ(bewaard.getItems(0).Bron.getBron(), nullptr);
    EXPECT_EQ(werk.getItems(0).Bron.getBron(), nullptr) << "the working list's link cleared too";

    h.spaartegoed(4000);
    werkBron = BouwSpaarOntspaarBronnen(werk, h.hs(), nullptr, nullptr);
    VoegBewaardeInstellingenSamen(werk, bewaard, werkBron);
    ASSERT_EQ(werk.getCount(), 1);
    EXPECT_EQ(werk.getItems(0).OntspaarInfo.PlafondOfBodem.getValue(), 0) << "no setting of the deleted item";
    BewaarSpaarOntspaarBronnen(werk, bewaard);
    EXPECT_EQ(bewaard.getCount(), 2);
}

} // namespace
