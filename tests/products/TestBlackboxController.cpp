#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/controller/ModuleSelectie.h"
#include "tests/products/ProductDbTestSupport.h"
#include "tests/products/SpyBlackbox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

void registreerSpion(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<SpyBlackboxT>();
    // The savings policy that belongs to loan product OBOUD.
    VerzekeringModuleInfoT info = SpyBlackboxT::klasseInfo();
    info.code = QStringLiteral("PLSPAAR");
    info.naam = QStringLiteral("Polder Spaarmodule");
    aRegistry.voegToe(info, [](ProductDb &aDb) {
        auto m = std::make_unique<SpyBlackboxT>(aDb);
        m->code = QStringLiteral("PLSPAAR");
        return m;
    });
}

BlackboxRegistryT testRegistry()
{
    BlackboxRegistryT registry;
    registry.registreerFamilies({&registreerVrijeInvoer, &registreerSpion});
    return registry;
}

void schrijf(const QString &aPad, const char *aInhoud)
{
    QFile file(aPad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aInhoud);
}

class ControllerTest : public ::testing::Test
{
protected:
    ControllerTest()
        : fController(sharedTestProductDb(), testRegistry())
    {
    }
    BlackboxControllerT fController;
};

class GodBeleggingT : public BeleggingBlackboxT
{
public:
    using BeleggingBlackboxT::BeleggingBlackboxT;
};

} // namespace

// ---- Factories ---------------------------------------------------------------------------

TEST_F(ControllerTest, CodesResolveInAnyCaseAndUnknownCodesGiveTheText)
{
    auto spion = fController.CreateVerzekeringBlackbox(QStringLiteral("spyMod"));
    ASSERT_TRUE(spion);
    EXPECT_EQ(spion->GetCode(), QStringLiteral("SPYMOD"));
    // The module shares the controller's record of its insurer.
    EXPECT_EQ(spion->Maatschappij(), fController.GetMaatschappij(320));
    for (const char *code : {"xxxxsp", "XXXXLEV", "XxxxBsp", "xxxxRIS"})
        EXPECT_TRUE(fController.CreateVerzekeringBlackbox(QString::fromLatin1(code))) << code;

    EXPECT_FALSE(fController.CreateVerzekeringBlackbox(QStringLiteral("GEENPRODUCT")));
    EXPECT_EQ(fController.lastError(), QStringLiteral("Verzekering niet gevonden"));
    EXPECT_FALSE(fController.CreateVerzekeringBlackbox(QString()));
    EXPECT_TRUE(fController.CreateVerzekeringBlackboxOpNaam(QStringLiteral("spionmodule")));
}

TEST_F(ControllerTest, ModulesForLoanProducts)
{
    auto polis = fController.CreateVerzekeringBlackboxVoorLening(QStringLiteral("oboud"));
    ASSERT_TRUE(polis);
    EXPECT_EQ(polis->GetCode(), QStringLiteral("PLSPAAR"));
    EXPECT_FALSE(fController.CreateVerzekeringBlackboxVoorLening(QStringLiteral("KLANN")));

    // ZBBSP's own policy module is not installed: the general one serves.
    auto bankspaar = fController.CreateBankSpaarBlackbox(QStringLiteral("zbbsp"));
    ASSERT_TRUE(bankspaar);
    EXPECT_EQ(bankspaar->VerzekeringsVorm(), 8);
    EXPECT_EQ(bankspaar->GetCode(), QStringLiteral("XXXXBSP"));
    EXPECT_FALSE(fController.CreateBankSpaarBlackbox(QStringLiteral("KLANN"))); // no bank savings
    EXPECT_FALSE(fController.CreateBankSpaarBlackbox(QStringLiteral("ONBEKEND")));
}

TEST_F(ControllerTest, InvestmentModulesByCode)
{
    auto rekening = fController.GetBeleggingBlackbox(QStringLiteral("klbr"));
    ASSERT_TRUE(rekening);
    EXPECT_EQ(rekening->Code, QStringLiteral("KLBR"));
    auto bew = fController.GetBeleggingBlackbox(QStringLiteral("xxxxbew"));
    ASSERT_TRUE(bew);
    EXPECT_TRUE(bew->IsBEW);
    auto bel = fController.GetBeleggingBlackbox(QStringLiteral("XXXXBEL"));
    ASSERT_TRUE(bel);
    EXPECT_TRUE(bel->isStandaardRekening);
    EXPECT_FALSE(fController.GetBeleggingBlackbox(QStringLiteral("GEENREKENING")));

    fController.registreerBelegging(QStringLiteral("KLBR"),
                                    [](ProductDb &aDb) { return std::make_unique<GodBeleggingT>(aDb); });
    auto eigen = fController.GetBeleggingBlackbox(QStringLiteral("KLBR"));
    EXPECT_TRUE(dynamic_cast<GodBeleggingT *>(eigen.get()));
    EXPECT_EQ(fController.GetBeleggingCodes(),
              (QStringList{QStringLiteral("KLBR"), QStringLiteral("XXXXBEL"), QStringLiteral("BR4LAND"),
                           QStringLiteral("BRGDS"), QStringLiteral("BRNNEK")}));
}

// ---- Lookups --------------------------------------------------------------------------------

TEST_F(ControllerTest, ProductNameSearchesTheFourLists)
{
    struct Case { const char *code; const char *naam; };
    const Case cases[] = {
        {"kl", "Kustlicht Woonhypotheek"},                // arrangement
        {"plris", "ASR Woongerust Overlijdensrisico"},    // insurance
        {"KLANN", "Kustlicht Annuïteitenhypotheek"},      // loan
        {"klbr", "Kustlicht Beleggingsrekening"},         // investment
        {"xxxxsp", "Vrije invoer spaarverzekering"},      // free-input module
        {"ONBEKEND", "Ongeldige code opgegeven"},
        {"", "Ongeldige code opgegeven"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fController.GetProductNaam(QString::fromLatin1(c.code)), QString::fromUtf8(c.naam)) << c.code;
}

TEST_F(ControllerTest, CompaniesArrangementsAndCodes)
{
    EXPECT_EQ(fController.GetMaatschappijNaam(86), QStringLiteral("Kustlicht"));
    EXPECT_TRUE(fController.GetMaatschappijNaam(9999).isEmpty());
    EXPECT_EQ(fController.GetMaatschappijIdOpNaam(QStringLiteral("  iNg ")), 272);
    EXPECT_EQ(fController.GetMaatschappijIdOpNaam(QStringLiteral("Geen bank")), -1);

    EXPECT_FALSE(fController.GetArrangement(QStringLiteral("XYZ")));
    EXPECT_EQ(fController.lastError(), QStringLiteral("Fout bij inlezen van Arrangement met ID XYZ."));
    ASSERT_TRUE(fController.GetArrangement(QStringLiteral("kl")));
    EXPECT_EQ(fController.GetArrangementLijst().size(), 6);

    // Active products of a kind only: the placeholders for existing products
    // (XXXXRIS, XXXXBSP) are never offered.
    EXPECT_EQ(fController.GetVerzekeringCodes(4),
              (QStringList{QStringLiteral("PLRIS"), QStringLiteral("ARIS"), QStringLiteral("VIRV"),
                           QStringLiteral("FLRR"), QStringLiteral("FLRRN"), QStringLiteral("FLRR2L"),
                           QStringLiteral("BFR"), QStringLiteral("CHRP"), QStringLiteral("WFORV"),
                           QStringLiteral("AEGOVR_OUD"),
                           QStringLiteral("AEGOVR"), QStringLiteral("AEGOVRWS"), QStringLiteral("DLORVWS"),
                           QStringLiteral("DELALDP"), QStringLiteral("REALAVRIJ"), QStringLiteral("REALRIS"),
                           QStringLiteral("REALHYPRIS"), QStringLiteral("SNSRISPV"), QStringLiteral("SNSRISHPV"),
                           QStringLiteral("BLGRIS"), QStringLiteral("WLRISBR"), QStringLiteral("WLRISNET"),
                           QStringLiteral("NNRIS"), QStringLiteral("BNDORV"), QStringLiteral("LGORV"),
                           QStringLiteral("WUHORV"), QStringLiteral("LDVRIS"), QStringLiteral("LDVRISSL"),
                           QStringLiteral("FANP"), QStringLiteral("NHPNP"), QStringLiteral("NHPNPN"),
                           QStringLiteral("NHPNPB"), QStringLiteral("NNRISWS"), QStringLiteral("HTLEVEN"),
                           QStringLiteral("TAFOVR"), QStringLiteral("TAFACEORV"), QStringLiteral("TAFOVRCL"),
                           QStringLiteral("TAFSOVRCL"), QStringLiteral("DBVRV"), QStringLiteral("ERMORV"),
                           QStringLiteral("ERMORVWS"), QStringLiteral("CLSORV"), QStringLiteral("CLSORVVP"),
                           QStringLiteral("CARDIFR"), QStringLiteral("CRDLC"), QStringLiteral("ARLORV"),
                           QStringLiteral("FORV"), QStringLiteral("FORVN"), QStringLiteral("ASRVBO"),
                           QStringLiteral("SNSRIS"), QStringLiteral("SNSHYPRIS"), QStringLiteral("OLORV"),
                           QStringLiteral("INGRIS"), QStringLiteral("KBORV"), QStringLiteral("KBORVXPV"),
                           QStringLiteral("ALIRNL"), QStringLiteral("DLORV"), QStringLiteral("DGI"),
                           QStringLiteral("DGIN"), QStringLiteral("MYR"), QStringLiteral("ULRV"),
                           QStringLiteral("GVRIS"), QStringLiteral("XMRIS"), QStringLiteral("GDSRIS"),
                           QStringLiteral("ZLRISP")}));
    EXPECT_EQ(fController.GetVerzekeringCodes(8),
              (QStringList{QStringLiteral("ZBBSR"), QStringLiteral("VIBS"), QStringLiteral("BLGSEW"),
                           QStringLiteral("FLRBSP"), QStringLiteral("AEGBS"), QStringLiteral("AEGBSX2"),
                           QStringLiteral("DLZP"), QStringLiteral("WFBSP"), QStringLiteral("NNSEWP"),
                           QStringLiteral("ASRBSP"), QStringLiteral("OBVSEW"), QStringLiteral("INGSEWV1"),
                           QStringLiteral("INGSEWV2"), QStringLiteral("INGSEWV2X2"), QStringLiteral("SNSBSP"),
                           QStringLiteral("SRBBSP"), QStringLiteral("MYESEW"), QStringLiteral("DBBS"),
                           QStringLiteral("WLRBSP"), QStringLiteral("WUHSEW"), QStringLiteral("AZPHBS"),
                           QStringLiteral("AABSP"), QStringLiteral("AAKGS"), QStringLiteral("ZLBSR")}));
    EXPECT_EQ(fController.GetProductCodeByName(QStringLiteral("asr woongerust spaarverzekering"), 2),
              QStringLiteral("PLSPAAR"));
    EXPECT_TRUE(fController.GetProductCodeByName(QStringLiteral("ASR Woongerust Spaarverzekering"), 4).isEmpty());
    EXPECT_EQ(fController.GetHDNMaatschappijen().size(), 5);
    EXPECT_TRUE(fController.Constanten().IsSNSMij(167));

    auto lening = fController.GetHypotheekBlackbox(QStringLiteral("klann"));
    ASSERT_TRUE(lening);
    EXPECT_EQ(lening->MaatschappijID, 86);
    ASSERT_TRUE(fController.GetHypotheekVerkort(QStringLiteral("KLANN")));
}

// ---- Module switches ------------------------------------------------------------------------

TEST(ModuleSchakelaarsTest, ValueTwoSwitchesOffAndModuleSixNever)
{
    QTemporaryDir map;
    schrijf(map.filePath(QStringLiteral("ModulesM.ini")), "[Module]\n86=2\n6=2\n272=1\n999=2\n");
    schrijf(map.filePath(QStringLiteral("ModulesV.ini")), "[module]\n320=2\n167=3\n");
    const ModuleSchakelaarsT s = ModuleSchakelaarsT::lees(map.path());
    EXPECT_FALSE(s.geldverstrekkerAan(86));
    EXPECT_TRUE(s.geldverstrekkerAan(6));   // never switched off
    EXPECT_TRUE(s.geldverstrekkerAan(272));
    EXPECT_TRUE(s.geldverstrekkerAan(167)); // no key: on
    EXPECT_TRUE(s.geldverstrekkerAan(999)); // beyond the numbers read
    EXPECT_FALSE(s.verzekeraarAan(320));    // section in another case
    EXPECT_TRUE(s.verzekeraarAan(167));     // only 2 is off
    EXPECT_EQ(s.geldverstrekkersUit(), QSet<int>{86});

    const ModuleSchakelaarsT leeg = ModuleSchakelaarsT::lees(map.filePath(QStringLiteral("nergens")));
    EXPECT_TRUE(leeg.geldverstrekkersUit().isEmpty());
    EXPECT_TRUE(leeg.verzekeraarsUit().isEmpty());

    BlackboxControllerT controller(sharedTestProductDb(), testRegistry(), s);
    QList<int> lenders;
    for (const auto &item : controller.GetGeldverstrekkers())
        lenders << item.id;
    EXPECT_TRUE(lenders.contains(0)); // the general entry
    EXPECT_TRUE(lenders.contains(272));
    EXPECT_FALSE(lenders.contains(86));
    EXPECT_FALSE(lenders.contains(299)); // not active
    EXPECT_FALSE(lenders.contains(320)); // an insurer only
    QList<int> insurers;
    for (const auto &item : controller.GetLijst(7))
        insurers << item.id;
    EXPECT_EQ(insurers, (QList<int>{1, 4, 6, 7, 10, 16, 17, 18, 22, 41, 49, 79, 80, 83, 85, 86, 93, 98, 108, 121,
                                    128, 132, 146, 154, 167, 169, 182, 185, 196, 205, 209, 219, 227, 230, 231, 235,
                                    242, 243, 244, 246, 247, 259, 267, 273, 282, 285, 290, 292, 293, 298, 310, 318,
                                    322, 333, 338,
                                    339, 340, 341, 342, 349, 350, 356, 360, 365, 366, 371, 380, 382, 396, 401, 440, 720, 721}));
    // PLRIS's insurer is off; the general term-life products stay.
    EXPECT_EQ(controller.GetVerzekeringCodes(4),
              (QStringList{QStringLiteral("ARIS"), QStringLiteral("VIRV"), QStringLiteral("FLRR"),
                           QStringLiteral("FLRRN"), QStringLiteral("FLRR2L"), QStringLiteral("BFR"),
                           QStringLiteral("CHRP"), QStringLiteral("WFORV"), QStringLiteral("AEGOVR_OUD"),
                           QStringLiteral("AEGOVR"),
                           QStringLiteral("AEGOVRWS"), QStringLiteral("DLORVWS"), QStringLiteral("DELALDP"), QStringLiteral("REALAVRIJ"), QStringLiteral("REALRIS"),
                           QStringLiteral("REALHYPRIS"), QStringLiteral("SNSRISPV"), QStringLiteral("SNSRISHPV"),
                           QStringLiteral("BLGRIS"), QStringLiteral("WLRISBR"), QStringLiteral("WLRISNET"),
                           QStringLiteral("NNRIS"), QStringLiteral("BNDORV"), QStringLiteral("LGORV"),
                           QStringLiteral("WUHORV"), QStringLiteral("LDVRIS"), QStringLiteral("LDVRISSL"),
                           QStringLiteral("FANP"), QStringLiteral("NHPNP"), QStringLiteral("NHPNPN"),
                           QStringLiteral("NHPNPB"), QStringLiteral("NNRISWS"), QStringLiteral("HTLEVEN"),
                           QStringLiteral("TAFOVR"), QStringLiteral("TAFACEORV"), QStringLiteral("TAFOVRCL"),
                           QStringLiteral("TAFSOVRCL"), QStringLiteral("DBVRV"), QStringLiteral("ERMORV"),
                           QStringLiteral("ERMORVWS"), QStringLiteral("CLSORV"), QStringLiteral("CLSORVVP"),
                           QStringLiteral("CARDIFR"), QStringLiteral("CRDLC"), QStringLiteral("ARLORV"),
                           QStringLiteral("FORV"), QStringLiteral("FORVN"), QStringLiteral("ASRVBO"),
                           QStringLiteral("SNSRIS"), QStringLiteral("SNSHYPRIS"), QStringLiteral("OLORV"),
                           QStringLiteral("INGRIS"), QStringLiteral("KBORV"), QStringLiteral("KBORVXPV"),
                           QStringLiteral("ALIRNL"), QStringLiteral("DLORV"), QStringLiteral("DGI"),
                           QStringLiteral("DGIN"), QStringLiteral("MYR"), QStringLiteral("ULRV"),
                           QStringLiteral("GVRIS"), QStringLiteral("XMRIS"), QStringLiteral("GDSRIS"),
                           QStringLiteral("ZLRISP")}));
}

TEST(ModuleCatalogusTest, LendersAndInsurersOfTheProductDatabase)
{
    const ModuleCatalogusT catalogus = ModuleCatalogusT::lees(sharedTestProductDb());
    const auto *kustlicht = catalogus.zoek(86);
    ASSERT_TRUE(kustlicht);
    EXPECT_EQ(kustlicht->naam, QStringLiteral("Kustlicht"));
    EXPECT_TRUE(kustlicht->geldverstrekker);
    EXPECT_TRUE(kustlicht->verzekeraar); // it has an investment account
    const auto *polder = catalogus.zoek(320);
    ASSERT_TRUE(polder);
    EXPECT_FALSE(polder->geldverstrekker);
    EXPECT_TRUE(polder->verzekeraar);
    EXPECT_FALSE(catalogus.zoek(0)); // the general entry is no module
}

// ---- Background build ----------------------------------------------------------------------------

TEST(BlackboxControllerLaderTest, FirstCallReturnsAtOnceAndTheSecondWaits)
{
    std::promise<void> vrijgeven;
    std::shared_future<void> vrij = vrijgeven.get_future().share();
    std::atomic<int> bouwen{0};
    BlackboxControllerLaderT lader([&] {
        ++bouwen;
        vrij.wait();
        return std::make_unique<BlackboxControllerT>(sharedTestProductDb(), testRegistry());
    });
    EXPECT_EQ(lader.GetBlackboxController(), nullptr); // at once, while the build is blocked
    EXPECT_TRUE(lader.gestart());

    auto tweede = std::async(std::launch::async, [&] { return lader.GetBlackboxController(); });
    EXPECT_EQ(tweede.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    vrijgeven.set_value();
    BlackboxControllerT *controller = tweede.get();
    ASSERT_TRUE(controller);
    EXPECT_EQ(lader.GetBlackboxController(), controller);
    EXPECT_EQ(bouwen.load(), 1);
}

TEST(BlackboxControllerLaderTest, TheEndWaitsForARunningBuild)
{
    std::atomic<bool> klaar{false};
    {
        BlackboxControllerLaderT lader([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            klaar = true;
            return std::unique_ptr<BlackboxControllerT>();
        });
        lader.start();
    }
    EXPECT_TRUE(klaar.load());
}

TEST(BlackboxControllerLaderTest, AFailedBuildRaisesTheFatalText)
{
    BlackboxControllerLaderT lader([]() -> std::unique_ptr<BlackboxControllerT> {
        throw ETarvoError(QStringLiteral("Database wil niet open."));
    });
    EXPECT_EQ(lader.GetBlackboxController(), nullptr);
    try {
        lader.GetBlackboxController();
        FAIL() << "no fatal error";
    } catch (const EBlackboxFataal &fout) {
        EXPECT_EQ(fout.message(), EBlackboxFataal::tekst(QStringLiteral("Database wil niet open.")));
    }
    EXPECT_TRUE(lader.klaar());
    EXPECT_FALSE(lader.fout().isEmpty());
    EXPECT_THROW(lader.controller(), EBlackboxFataal);
}

// The program's controller is built from whichever database the process-wide
// path names when its worker gets to it; a test that starts the build and
// ends before then must not leave it reading the path given back.
TEST(ScopedProductDbPadTest, ABuildStillRunningAtTheEndReadsThePathItStartedUnder)
{
    TestProductDbT db;
    const QString vorige = ProductDb::instance().path();
    std::promise<void> begonnen;
    std::promise<void> vrijgeven;
    std::shared_future<void> vrij = vrijgeven.get_future().share();
    QString gelezen;
    BlackboxControllerLaderT lader([&] {
        begonnen.set_value();
        vrij.wait();
        gelezen = ProductDb::instance().path();
        return std::make_unique<BlackboxControllerT>(ProductDb::instance(), testRegistry());
    });
    std::thread traag;
    {
        const ScopedProductDbPadT pad(db.path(), lader);
        EXPECT_EQ(ProductDb::instance().path(), db.path());
        lader.start();
        begonnen.get_future().wait();
        // The worker reads only after the scope has ended, as on a slow machine.
        traag = std::thread([&vrijgeven] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            vrijgeven.set_value();
        });
    }
    EXPECT_EQ(ProductDb::instance().path(), vorige);
    traag.join();
    lader.wachtTotKlaar();
    EXPECT_EQ(gelezen, db.path());
    EXPECT_EQ(lader.fout(), QString());
}

// A build started under the earlier path finishes on it before the path
// moves on.
TEST(ScopedProductDbPadTest, ABuildRunningAtTheStartFinishesOnTheEarlierPath)
{
    TestProductDbT eerder;
    TestProductDbT later;
    const ScopedProductDbPadT eerderPad(eerder.path());
    std::promise<void> begonnen;
    QString gelezen;
    BlackboxControllerLaderT lader([&] {
        begonnen.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        gelezen = ProductDb::instance().path();
        return std::unique_ptr<BlackboxControllerT>();
    });
    lader.start();
    begonnen.get_future().wait();
    {
        const ScopedProductDbPadT laterPad(later.path(), lader);
        EXPECT_EQ(ProductDb::instance().path(), later.path());
    }
    EXPECT_EQ(gelezen, eerder.path());
    EXPECT_EQ(ProductDb::instance().path(), eerder.path());
}

TEST(TMijDBTest, GatewayWaitsForItsControllerAndKeepsTheSelectedLoan)
{
    BlackboxControllerLaderT lader([] { return std::make_unique<BlackboxControllerT>(sharedTestProductDb(), testRegistry()); });
    TMijDB gateway(sharedTestProductDb(), lader);
    EXPECT_TRUE(lader.gestart()); // the gateway starts the build
    EXPECT_FALSE(gateway.geselecteerdeLening());
    EXPECT_TRUE(gateway.Controller().CreateVerzekeringBlackbox(QStringLiteral("XXXXRIS")));
    auto lening = gateway.selecteerLening(QStringLiteral("oban"));
    ASSERT_TRUE(lening);
    EXPECT_EQ(gateway.geselecteerdeLening(), lening);
    EXPECT_EQ(gateway.geselecteerdeLening()->MaatschappijID, 272);
    // The lookups of the gateway work on the same database.
    EXPECT_EQ(gateway.GetRVPLooptijd(QStringLiteral("OBAN"), QStringLiteral("10 jaar vast"), 0), 120);
}
