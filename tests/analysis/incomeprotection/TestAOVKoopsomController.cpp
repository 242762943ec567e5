// The set-up of a handler from an insurance for a calculation run, and the
// factory's handler source that start-up installs.

#include "tests/analysis/incomeprotection/AOVTestSupport.h"

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "analysis/incomeprotection/AOVKoopsomController.h"
#include "analysis/incomeprotection/AOVTariefHandlers.h"
#include "analysis/incomeprotection/AegonAOVHandler.h"
#include "analysis/incomeprotection/GoudseAOVHandler.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/HypInstellingen.h"
#include "model/ModelDossier.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <functional>

using namespace aov_test;

namespace {

const TDateTime kStart = datum(1, 1, 2026);

// A household of a client (man, born 1 June 1986, "Timmerman") and a
// partner (woman, born 1 March 1988, "Verpleegkundige"), and an insurance
// of 1,000 a month.
class AOVKoopsomControllerTest : public AOVTest
{
protected:
    static void SetUpTestSuite()
    {
        AOVTest::SetUpTestSuite();
        registerDossierModelClasses();
        HypInstellingenT::setMappen(QString(), QString());
    }

    AOVKoopsomControllerTest()
    {
        AnalyseAlgemeenDataT &alg = huidig().AlgemeneGegevens.getAnalyseAlgemeen();
        alg.BurgerlijkeStaat.setValue(0);
        alg.PartnerAanwezig.setValue(true);
        alg.ClientGegevens.GeboorteDatum.setValue(datum(1, 6, 1986));
        alg.ClientGegevens.Geslacht.setValue(0);
        alg.PartnerGegevens.GeboorteDatum.setValue(datum(1, 3, 1988));
        alg.PartnerGegevens.Geslacht.setValue(1);
        AnalyseInkomenDataT &inkomen = huidig().InkomenGegevens.getAnalyseInkomen();
        inkomen.LoonInkomensClient.addNew().Beroep.setValue(QStringLiteral("Timmerman"));
        inkomen.LoonInkomensPartner.addNew().Beroep.setValue(QStringLiteral("Verpleegkundige"));
        polis.VerzekerdBedrag.setValue(1000.0);
    }

    HuidigeSituatieDataT &huidig() { return fDossier.HuidigeSituatie.getHuidigeSituatie(); }

    // The handler of the insurance as a run sets it up, with the messages.
    std::shared_ptr<AOVHandlerT> zetOp(const AOVKoopsomControllerT::ProductTabelT &aTabel =
                                           AOVKoopsomControllerT::programmaTabel())
    {
        AOVKoopsomControllerT controller([this](const QString &t) { meldingen << t; }, aTabel);
        controller.initBerekenVanModel(polis, huidig(), kStart);
        return controller.heeftHandler() ? controller.Gethdlr() : nullptr;
    }

    NewDossierDataT fDossier;
    AOVDataT polis;
    QStringList meldingen;
};

// ---- Handler class by product ----------------------------------------------

struct ProductGevalT
{
    int product;
    const char *naam;
    std::function<bool(const AOVHandlerT *)> isKlasse;
};

template <class H> std::function<bool(const AOVHandlerT *)> is()
{
    return [](const AOVHandlerT *h) { return dynamic_cast<const H *>(h) != nullptr; };
}

class AOVProductTest : public AOVKoopsomControllerTest,
                       public ::testing::WithParamInterface<ProductGevalT>
{
};

TEST_P(AOVProductTest, TheProductsHandlerClass)
{
    const ProductGevalT &g = GetParam();
    const AOVKoopsomControllerT controller;
    const std::shared_ptr<AOVHandlerT> h = controller.maakHandler(g.product);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(g.isKlasse(h.get()));
    EXPECT_EQ(h->getProduct(), g.product);
    EXPECT_EQ(h->GetProductNaam(), QString::fromUtf8(g.naam));
}

INSTANTIATE_TEST_SUITE_P(
    Producten, AOVProductTest,
    ::testing::Values(ProductGevalT{3, "Hypotheekbescherming", is<NiaAOVHandlerT>()},
                      ProductGevalT{4, "DHP Hypotheek-Protector", is<DHPAOVHandlerT>()},
                      ProductGevalT{5, "NAFD Hypotheekbescherming", is<NAFDAOVHandlerT>()},
                      ProductGevalT{6, "TAF Hypotheekbescherming", is<TAFAOVHandlerT>()},
                      ProductGevalT{7, "De Limburg Zeker Wonen Polis", is<DLHAOVHandlerT>()},
                      ProductGevalT{8, "Vrije invoer AOV verzekering", is<KoopsomOverigAOVHandlerT>()},
                      ProductGevalT{9, "SNS Woonlastenverzekering", is<SNSAOVHandlerT>()},
                      ProductGevalT{10, "REAAL Woonlastenverzekering", is<REAALAOVHandlerT>()},
                      ProductGevalT{19, "ING Woonlastenverzekering", is<INGAOVHandlerT>()},
                      ProductGevalT{20, "Jubilee Hypotheek Protector", is<JHPAOVHandlerT>()},
                      ProductGevalT{11, "AEGON Woonlastenverzekering", is<AEGONaovHandler>()},
                      ProductGevalT{1, "Goudse Hypotheek AOV", is<GoudseAOVHandlerT>()}),
    [](const ::testing::TestParamInfo<ProductGevalT> &anInfo) {
        return "Product" + std::to_string(anInfo.param.product);
    });

TEST_F(AOVKoopsomControllerTest, AProductWithoutHandlerIsLoggedAndReportedNotShown)
{
    LogVangerT log;
    polis.Product.setValue(15);
    EXPECT_EQ(zetOp(), nullptr);
    const QString tekst = QStringLiteral("Onbekend Woon-AOV product !. Index = 15");
    EXPECT_EQ(meldingen, QStringList{tekst});
    EXPECT_TRUE(log.bevat(tekst)) << log.regels.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AOVKoopsomControllerTest, AnEmptyProductGivesNoHandlerAndNoMessageUntilGethdlr)
{
    LogVangerT log;
    AOVKoopsomControllerT controller([this](const QString &t) { meldingen << t; });
    controller.initBerekenVanModel(polis, huidig(), kStart);
    EXPECT_FALSE(controller.heeftHandler());
    EXPECT_TRUE(meldingen.isEmpty());
    EXPECT_TRUE(log.regels.isEmpty());

    EXPECT_EQ(controller.Gethdlr(), nullptr);
    const QString tekst = QStringLiteral("_Hdlr is nil (AOVKoopsomControllerT.Gethdlr). Eerst "
                                         "\"initBerekenVanModel\" aanroepen (met geldig product). ");
    EXPECT_EQ(meldingen, QStringList{tekst});
    EXPECT_TRUE(log.bevat(tekst.trimmed()));
}

// ---- The copy of the insurance ---------------------------------------------

TEST_F(AOVKoopsomControllerTest, TheInsuranceIntoTheHandler)
{
    polis.Product.setValue(9);
    polis.PremieTermijn.setValue(termijnMaand);
    polis.HoutBewerking.setValue(true);
    polis.Motorrijden.setValue(true);
    polis.EigenRisicoDuur.setValue(12);
    polis.VerzekerdBedragWW.setValue(500.0);
    polis.VerzekerdKapitaalEA.setValue(25000.0);
    polis.Verzekerden.setValue(2);
    polis.VerdeelSleutel.setValue(1);
    polis.Dekking.setValue(7);
    polis.Variatie.setValue(1);
    polis.Looptijd.setValue(20);
    polis.UitkeringsduurAOEnum.setValue(3);
    polis.UitkeringsduurNBEnum.setValue(2);
    polis.Beroepsklasse.setValue(3);
    polis.ExtraPassendeArbeid.setValue(true);
    polis.Claimbeoordeling.setValue(1);
    polis.Uitkeringshoogte.setValue(1);
    polis.AOdekking15_35.setValue(true);
    polis.VolledigeUitkering.setValue(true);
    polis.Korting.setValue(4);
    polis.KortingPremieNB.setValue(5);
    polis.PartnerKorting.setValue(6);
    polis.UitkeringsduurAO.setValue(24);
    polis.BestaandUitkeringduurWWClient.setValue(12);
    polis.Contractduur.setValue(10);
    polis.ContractduurWW.setValue(5);
    polis.UitkeringType.setValue(1);
    polis.KeuringType.setValue(2);
    polis.ExtraProvisie.setValue(true);
    polis.Provisie.setValue(QStringLiteral("25"));
    polis.CombinatieBetaling.setValue(true);
    polis.CombinatieKoopsomDuur.setValue(30);
    polis.PartnerLooptijd.setValue(15);
    polis.StartdatumPremiePeriode.setValue(datum(1, 7, 2026));

    const auto h = zetOp();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(meldingen.isEmpty());
    EXPECT_EQ(h->Ingangsdatum, kStart);
    EXPECT_EQ(h->PremieTermijn, 1);
    EXPECT_EQ(h->GekozenExtras, 4 | 1);
    EXPECT_EQ(h->Beroep, QStringLiteral("Timmerman"));
    EXPECT_EQ(h->EigenRisicoDuur, 12);
    EXPECT_EQ(h->VerzekerdBedragAO, 12000.0);
    EXPECT_EQ(h->VerzekerdBedragWW, 6000.0);
    EXPECT_EQ(h->VerzekerdKapitaalDerde, 25000.0);
    EXPECT_EQ(h->Verzekerden, 2);
    EXPECT_EQ(h->VerdeelSleutel, 1);
    EXPECT_EQ(h->Dekking, 7);
    EXPECT_EQ(h->Variatie, 1);
    EXPECT_EQ(h->Looptijd, 20);
    EXPECT_TRUE(h->VerlengdeUitkering);
    EXPECT_FALSE(h->Uitkering24Maanden);
    EXPECT_EQ(h->UitkeringsduurNB, 2);
    EXPECT_EQ(h->Beroepsklasse, 3);
    EXPECT_TRUE(h->ExtraPassendeArbeid);
    EXPECT_EQ(h->Claimbeoordeling, 1);
    EXPECT_EQ(h->Uitkeringshoogte, 1);
    EXPECT_TRUE(h->AOdekking15_35);
    EXPECT_TRUE(h->VolledigeUitkering);
    EXPECT_EQ(h->Korting, 4);
    EXPECT_EQ(h->KortingPremieNB, 5);
    EXPECT_EQ(h->PartnerKorting, 6);
    EXPECT_EQ(h->UitkeringsduurAO, 24);
    EXPECT_EQ(h->UitkeringsduurWW, 12);
    EXPECT_EQ(h->ContractduurIndex, 9);
    EXPECT_EQ(h->ContractduurIndexWW, 4);
    EXPECT_EQ(h->ContractduurIndexDerde, 9);
    EXPECT_EQ(h->Geboortedatum, datum(1, 6, 1986));
    EXPECT_EQ(h->Geslacht, 0);
    EXPECT_EQ(h->GeboortedatumPartner, datum(1, 3, 1988));
    EXPECT_EQ(h->GeslachtPartner, 1);
    EXPECT_EQ(h->UitkeringType, 1);
    EXPECT_EQ(h->KeuringType, 2);
    EXPECT_TRUE(h->ExtraKorting);
    // Product 9 keeps no commission of its own.
    EXPECT_EQ(h->AfsluitProvisie, 0.0);
    EXPECT_TRUE(h->CombinatieBetaling);
    EXPECT_EQ(h->CombinatieKoopsomDuur, 2); // whole years
    EXPECT_EQ(h->PartnerLooptijd, 15);
    EXPECT_EQ(h->StartdatumPremiePeriode, datum(1, 7, 2026));
    // Not set here: what the handler's construction gives.
    EXPECT_FALSE(h->Roker);
    EXPECT_FALSE(h->PeriodiekeBetaling);
    EXPECT_EQ(h->BeroepUitInkomen, QString());
}

TEST_F(AOVKoopsomControllerTest, OnlyThePartnerInsuredStandsFirst)
{
    polis.Product.setValue(3);
    polis.Verzekerden.setValue(1);
    const auto h = zetOp();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Geboortedatum, datum(1, 3, 1988));
    EXPECT_EQ(h->Geslacht, 1);
    EXPECT_EQ(h->GeboortedatumPartner, 0.0);
    EXPECT_EQ(h->GeslachtPartner, 0);
    EXPECT_EQ(h->Beroep, QStringLiteral("Verpleegkundige"));
    // Her benefit, up to her own state-pension date.
    h->UitkeringsduurAO = 12;
    h->ContractduurIndex = 9;
    EXPECT_EQ(h->GetUitkeringAO(1, 100.0, datum(1, 6, 2028), datum(1, 3, 2028)), 1000.0);
    EXPECT_EQ(h->GetUitkeringAO(0, 100.0, datum(1, 6, 2028), datum(1, 3, 2028)), 0.0);
}

struct ContractGevalT
{
    int dekking;
    int ao, ww, derde; // the indexes written; -1 none
};

TEST_F(AOVKoopsomControllerTest, TheContractsOfTheCoversTheCoverFormHas)
{
    // AO 10 years, WW 5, serious illness 3; the survivors' cover runs with
    // the disability contract.
    polis.Product.setValue(8);
    polis.Contractduur.setValue(10);
    polis.ContractduurWW.setValue(5);
    polis.ContractduurEA.setValue(3);
    const ContractGevalT gevallen[] = {
        {0, 9, -1, -1}, {1, 9, 4, -1}, {2, 9, -1, 2}, {3, 9, 4, 2}, {4, -1, -1, 2},
        {5, -1, 4, -1}, {6, 9, -1, 9}, {7, 9, 4, 9},  {8, 9, 4, 9},
    };
    for (const ContractGevalT &g : gevallen) {
        polis.Dekking.setValue(g.dekking);
        const auto h = zetOp();
        ASSERT_NE(h, nullptr);
        // An index not written keeps the handler's 0.
        EXPECT_EQ(h->ContractduurIndex, std::max(g.ao, 0)) << g.dekking;
        EXPECT_EQ(h->ContractduurIndexWW, std::max(g.ww, 0)) << g.dekking;
        EXPECT_EQ(h->ContractduurIndexDerde, std::max(g.derde, 0)) << g.dekking;
    }
    // A serious-illness cover without a contract of its own runs with the
    // disability contract; no contract at all gives index 0.
    polis.Dekking.setValue(2);
    polis.ContractduurEA.setValue(0);
    EXPECT_EQ(zetOp()->ContractduurIndexDerde, 9);
    polis.Contractduur.setValue(0);
    EXPECT_EQ(zetOp()->ContractduurIndex, 0);
}

TEST_F(AOVKoopsomControllerTest, CoverTwoKeepsItsDisabilityBenefitForTheWholeContract)
{
    polis.Product.setValue(8);
    polis.Dekking.setValue(2);
    polis.Contractduur.setValue(10);
    polis.UitkeringsduurAO.setValue(120);
    const auto h = zetOp();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetUitkeringAO(0, 100.0, datum(1, 6, 2030), datum(1, 1, 2028)), 1000.0);
}

// ---- Product rows: own occupation, combined duration, product step ---------

TEST_F(AOVKoopsomControllerTest, TheRowsOwnOccupationDurationAndStep)
{
    // Rows as a later insurer's handler adds them: product 11 reads its
    // commission in tenths from Provisie, product 2 keeps months, product 1
    // its own occupation.
    AOVKoopsomControllerT::ProductTabelT tabel;
    const auto maak = [] { return std::make_shared<KoopsomOverigAOVHandlerT>(); };
    tabel[11].maak = maak;
    tabel[11].productStap = [](AOVHandlerT &h, const AOVDataT &p,
                               const AOVKoopsomControllerT::MelderT &m) {
        h.AfsluitProvisie = AOVKoopsomControllerT::provisieInTienden(p.Provisie.getValue(), m);
    };
    tabel[2].maak = maak;
    tabel[2].combinatieDuurInMaanden = true;
    tabel[1].maak = maak;
    tabel[1].eigenBeroep = true;

    polis.CombinatieKoopsomDuur.setValue(30);
    polis.Beroep.setValue(QStringLiteral("Loondienst"));
    polis.Provisie.setValue(QStringLiteral("25"));
    polis.Product.setValue(11);
    auto h = zetOp(tabel);
    EXPECT_EQ(h->AfsluitProvisie, 2.5);
    EXPECT_EQ(h->CombinatieKoopsomDuur, 2);
    EXPECT_EQ(h->Beroep, QStringLiteral("Timmerman"));

    // A commission code that is not a whole number: no commission, the
    // run goes on, and the adviser reads why.
    LogVangerT log;
    polis.Provisie.setValue(QStringLiteral("2,5"));
    h = zetOp(tabel);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->AfsluitProvisie, 0.0);
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.front().contains(QStringLiteral("\"2,5\"")));
    EXPECT_TRUE(log.bevat(QStringLiteral("\"2,5\"")));

    polis.Product.setValue(2);
    EXPECT_EQ(zetOp(tabel)->CombinatieKoopsomDuur, 30);
    polis.Product.setValue(1);
    EXPECT_EQ(zetOp(tabel)->Beroep, QStringLiteral("Loondienst"));
}

TEST_F(AOVKoopsomControllerTest, AegonsCommissionInTenthsAndTheIncomesOccupation)
{
    polis.Product.setValue(11);
    polis.Provisie.setValue(QStringLiteral("25"));
    polis.Beroep.setValue(QStringLiteral("Zelfstandige"));
    const auto h = zetOp();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->AfsluitProvisie, 2.5);
    EXPECT_EQ(h->Beroep, QStringLiteral("Timmerman"));
    EXPECT_TRUE(meldingen.isEmpty());
}

TEST_F(AOVKoopsomControllerTest, GoudsePricesItsOwnOccupation)
{
    polis.Product.setValue(1);
    polis.Beroep.setValue(QStringLiteral("Accountant"));
    polis.Looptijd.setValue(60);
    const auto h = zetOp();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Beroep, QStringLiteral("Accountant"));
    EXPECT_EQ(h->Looptijd, 60);
}

// ---- The factory's handler source ------------------------------------------

TEST_F(AOVKoopsomControllerTest, TheInstalledSourceServesEveryRun)
{
    installeerAOVHandlerBron();
    const FactoryExtensions::AOVHandlerBronT bron =
        FactoryExtensions::instance().getAOVHandlerBron();
    ASSERT_TRUE(bron);
    FactoryExtensions::instance().setAOVHandlerBron({});

    QStringList runMeldingen;
    polis.Product.setValue(19);
    const auto handler = bron(AOVHandlerVraagT{polis, huidig(), kStart, runMeldingen});
    ASSERT_NE(dynamic_cast<const INGAOVHandlerT *>(handler.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const INGAOVHandlerT &>(*handler).Ingangsdatum, kStart);

    polis.Product.setValue(0);
    EXPECT_EQ(bron(AOVHandlerVraagT{polis, huidig(), kStart, runMeldingen}), nullptr);
    EXPECT_TRUE(runMeldingen.isEmpty());
}

TEST_F(AOVKoopsomControllerTest, AProductWithoutHandlerLeavesItsTextWithTheRun)
{
    // The advice's insurance of product 15 in a run of the factory: no
    // benefit, the text once among the run's messages, and the run goes on.
    HypotheekBerekeningItemDataT &advies = fDossier.Scenarios.addNew();
    advies.SoortScenario.setValue(ssAankoopBestaandeBouw);
    advies.Ingangsdatum.setValue(kStart);
    AOVDataT &aov = advies.HypotheekConstructie.getHypConstructie().WoonAOV.getObject();
    aov.Product.setValue(15);
    aov.Dekking.setValue(1);
    aov.VerzekerdBedrag.setValue(1000.0);
    aov.VerzekerdBedragWW.setValue(1000.0);
    AOVDataT &tweede = advies.HypotheekConstructie.getHypConstructie().WoonAOV2.getObject();
    tweede.assign(aov);

    FactoryExtensions extensies;
    extensies.setAOVHandlerBron(AOVHandlerBron());
    VerzekeringBlackboxCacheT cache([](const QString &) { return nullptr; });
    CalculationArrayFromModelFactoryT fabriek(&fDossier, 0);
    fabriek.setExtensies(&extensies);
    fabriek.setBlackboxCache(&cache);
    auto run = fabriek.build(fDossier.HuidigeSituatie, &advies, 0, 0.0, 70.0, 100.0, 0.0, 8, nullptr);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(fabriek.getMeldingen(),
              QStringList{QStringLiteral("Onbekend Woon-AOV product !. Index = 15")});
    run->start(CalculationArrayFromModelFactoryT::getStartDatum());
    EXPECT_NE(run->nextYear(), nullptr);
}

} // namespace
