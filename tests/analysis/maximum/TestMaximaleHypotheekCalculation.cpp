// The dossier reader of the maximum-mortgage test: Create from a dossier's
// calculation and current situation, its three flags, the registered
// credits, and a reference dossier run for one lender against a test object
// filled by hand.

#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "analysis/maximum/MaximaalCalculationResult.h"

#include "analysis/maximum/TransactieInvoer.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "tests/analysis/maximum/MaximaalDossierTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A household bought an existing home: the client (born 1 June 1985,
// yearly salary 80,000) with, when asked, a partner (born 1 March 1987,
// salary 40,000); the current home carries a mortgage of 100,000 in box 1
// and 20,000 in box 3. The calculation is a purchase of an existing home.
class DossierLezerTest : public ::testing::Test
{
protected:
    DossierLezerTest() : db(verscheepteNormen().db())
    {
        // The state pension in the AOW year comes from a run of the current
        // situation, which the calculation factory installs in the program.
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 0.0; });
        zetPartner(false);
    }
    ~DossierLezerTest() override { AOWCalculationObjectT::setMaandbedragInAOWJaarBron({}); }

    HuidigeSituatieDataT &hs() { return H.getHuidigeSituatie(); }
    AnalyseInkomenDataT &inkomen() { return hs().InkomenGegevens.getAnalyseInkomen(); }
    const HSKoopFieldT &woning() { return hs().getHuidigeWoonsituatie().Koop; }

    void zetPartner(bool aMetPartner)
    {
        AnalyseAlgemeenDataT &a = hs().AlgemeneGegevens.getObject();
        a.BurgerlijkeStaat.setValue(aMetPartner ? 0 : 2);
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
        a.ClientGegevens.Geslacht.setValue(0);
        a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1987));
        a.PartnerGegevens.Geslacht.setValue(1);
        AnalyseInkomenDataT &ink = inkomen();
        ink.maakStandaardLoonInkomens();
        for (bool client : {true, false}) {
            InkomenItemDataT &loon = (client ? ink.LoonInkomensClient : ink.LoonInkomensPartner).getItems(0);
            loon.Inkomen.setValue(client ? 80000.0 : 40000.0);
            loon.InkomenTermijn.setValue(5);
            loon.Vakantiegeld.setValue(0.0);
            (client ? ink.SpecInkomenClient : ink.SpecInkomenPartner).InkomenLoon.setValue(true);
        }
        const KoopLeningdeelVeldenT &deel = woning().deel(1);
        deel.BedragBox1->setValue(100000.0);
        deel.BedragBox3->setValue(20000.0);
        berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
    }

    std::unique_ptr<MaximaleHypotheekCalculationT> lees(MaximaleHypotheekCalculationT::OptiesT anOpties = {})
    {
        return MaximaleHypotheekCalculationT::Create(H, berekening, anOpties, &db);
    }

    LeningdeelDataT &leningdeel(int i)
    {
        return item(berekening.HypotheekConstructie.getHypConstructie().LeningDelen, i);
    }

    VerplichtingBKRDataT &verplichting(int i)
    {
        inkomen().SpecInkomenClient.VerplichtingenOverig.setValue(true);
        return item(inkomen().Verplichtingen, i);
    }

    ScopedClockOverrideT klok{MakeDate(15, 1, 2026)};
    MaximaalProductDbT db;
    HuidigeSituatieFieldT H{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
};

} // namespace

TEST_F(DossierLezerTest, AnIncreaseTestsTheWholeCurrentMortgageARefinancingDoesNot)
{
    berekening.SoortScenario.setValue(ssVerhogen);
    std::unique_ptr<MaximaleHypotheekCalculationT> verhogen = lees();
    EXPECT_DOUBLE_EQ(verhogen->Blackbox().Hypotheekbedrag, berekening.getHypotheekbedrag() + 120000);
    EXPECT_EQ(verhogen->Blackbox().SoortTransactie, 4);
    ASSERT_TRUE(verhogen->Blackbox().HuidigeWoonsituatie);
    EXPECT_DOUBLE_EQ(verhogen->Blackbox().HuidigeWoonsituatie->Delen[0].BedragBox3, 20000);

    berekening.SoortScenario.setValue(ssOversluiten);
    std::unique_ptr<MaximaleHypotheekCalculationT> oversluiten = lees();
    EXPECT_DOUBLE_EQ(oversluiten->Blackbox().Hypotheekbedrag, berekening.getHypotheekbedrag());
    EXPECT_EQ(oversluiten->Blackbox().SoortTransactie, 3);
    EXPECT_TRUE(oversluiten->Blackbox().OversluitenBijzonder);
    EXPECT_DOUBLE_EQ(oversluiten->Blackbox().HuidigeHypotheek, 120000);
}

TEST_F(DossierLezerTest, TheKindOfTransactionFollowsTheCalculation)
{
    struct GevalT
    {
        int soortScenario;
        bool eersteHypotheek;
        int soortTransactie;
    };
    const GevalT gevallen[] = {{0, false, 1}, {1, false, 2}, {2, false, 5}, {2, true, 6}, {9, false, 5}, {9, true, 6},
                               {3, false, 4}, {4, false, 3}, {7, false, 7}, {5, false, 0}, {6, false, 0}, {8, false, 0}};
    for (const GevalT &g : gevallen)
        EXPECT_EQ(SoortTransactieVan(g.soortScenario, g.eersteHypotheek), g.soortTransactie) << g.soortScenario;
}

TEST_F(DossierLezerTest, ARevolvingCreditWithoutARealMonthlyAmountIsChargedAtTwoPercentOfItsLimit)
{
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    VerplichtingFieldT &dk = inkomen().BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet1;
    dk.Limiet.setValue(5000.0);
    dk.Bedrag.setValue(0.5);
    std::unique_ptr<MaximaleHypotheekCalculationT> c = lees();
    EXPECT_DOUBLE_EQ(c->Blackbox().DoorlopendKredietClient, 5000);
    EXPECT_DOUBLE_EQ(c->Blackbox().LastenKredietenClient, 100);

    dk.Bedrag.setValue(75.0);
    EXPECT_DOUBLE_EQ(lees()->Blackbox().LastenKredietenClient, 75);

    // Paid off before passing: not counted.
    berekening.AflVerplClient1.setValue(1);
    EXPECT_DOUBLE_EQ(lees()->Blackbox().DoorlopendKredietClient, 0);
}

TEST_F(DossierLezerTest, AnAllArrangementsPassWithoutTermOrLoanPartsWritesThirtyYearsIntoTheDossier)
{
    ASSERT_EQ(berekening.MaximaalhypLooptijd.getValue(), 0);
    std::unique_ptr<MaximaleHypotheekCalculationT> c = lees({true, false, false});
    EXPECT_EQ(berekening.MaximaalhypLooptijd.getValue(), 30);
    EXPECT_EQ(c->Blackbox().LooptijdJaren, 30);
    EXPECT_TRUE(c->AlleMaatschappijen());

    // One lender with a loan part of 20 years: the part's term, the dossier
    // field as it is.
    LeningdeelDataT &deel = leningdeel(0);
    deel.Arrangement.setValue(QStringLiteral("TL1"));
    deel.Looptijd.setValue(20);
    deel.BedragBox1.setValue(250000.0);
    EXPECT_EQ(lees()->Blackbox().LooptijdJaren, 20);
    EXPECT_EQ(berekening.MaximaalhypLooptijd.getValue(), 30);
}

TEST_F(DossierLezerTest, AnASRRateAboveOneReplacesThePartsRate)
{
    LeningdeelDataT &deel = leningdeel(0);
    deel.Arrangement.setValue(QStringLiteral("TL1"));
    deel.BedragBox1.setValue(200000.0);
    deel.BedragBox3.setValue(10000.0);
    deel.Looptijd.setValue(30);
    deel.Rente.setValue(4.2);
    deel.ASRrente.setValue(1.0);
    std::unique_ptr<MaximaleHypotheekCalculationT> c = lees();
    ASSERT_EQ(c->Blackbox().Leningdelen.size(), 2u); // box 1 and box 3
    EXPECT_DOUBLE_EQ(c->Blackbox().Leningdelen[0].Rente, 4.2);
    EXPECT_EQ(c->Blackbox().Leningdelen[0].LooptijdMaanden, 360);

    deel.ASRrente.setValue(1.01);
    EXPECT_DOUBLE_EQ(lees()->Blackbox().Leningdelen[0].Rente, 1.01);

    // A pass over all arrangements hands no loan parts to the test.
    EXPECT_TRUE(lees({true, false, false})->Blackbox().Leningdelen.empty());
}

TEST_F(DossierLezerTest, TheLinkedPoliciesPremiumCountsForOneLenderTheEnteredPremiumOtherwise)
{
    LeningdeelDataT &deel = leningdeel(0);
    deel.Arrangement.setValue(QStringLiteral("TL1"));
    deel.BedragBox1.setValue(200000.0);
    GemengdeVerzekeringDataT &polis = item(deel.GemengdeVerzekeringen, 0);
    polis.Product.setValue(QStringLiteral("SPAAR"));
    polis.Premie.setValue(100.0);
    polis.Termijn.setValue(termijnMaand);
    polis.Aanvangsstorting.setValue(5000.0);
    berekening.MaximaalMaandVerzekeringPremie.setValue(50.0);

    std::unique_ptr<MaximaleHypotheekCalculationT> een = lees({false, false, true});
    EXPECT_DOUBLE_EQ(een->Blackbox().PremieVerzekeringenPerJaar, 1200);
    EXPECT_DOUBLE_EQ(een->Blackbox().PremieGemengdeVerzekeringen, 5000);
    EXPECT_DOUBLE_EQ(lees()->Blackbox().PremieVerzekeringenPerJaar, 600);
}

TEST_F(DossierLezerTest, APaidOffStudyLoanWithoutAnAmountLeftAddsNothing)
{
    VerplichtingBKRDataT &studie = verplichting(0);
    studie.Soort.setValue(7);
    studie.Contractant.setValue(0);
    studie.Limiet.setValue(20000.0);
    studie.Maandtermijn.setValue(120.0);
    studie.Aflossen.setValue(1);
    std::unique_ptr<MaximaleHypotheekCalculationT> afgelost = lees();
    EXPECT_DOUBLE_EQ(afgelost->Blackbox().StudieschuldClient, 0);
    EXPECT_DOUBLE_EQ(afgelost->Blackbox().StudieschuldMaandlastClient, 0);
    ASSERT_EQ(afgelost->Blackbox().VerplichtingenBKR.size(), 1u); // the list itself is copied
    EXPECT_EQ(afgelost->Blackbox().VerplichtingenBKR[0].Soort, 7);

    studie.Aflossen.setValue(0);
    std::unique_ptr<MaximaleHypotheekCalculationT> lopend = lees();
    EXPECT_DOUBLE_EQ(lopend->Blackbox().StudieschuldClient, 20000);
    EXPECT_DOUBLE_EQ(lopend->Blackbox().StudieschuldMaandlastClient, 120);
}

TEST_F(DossierLezerTest, RegisteredCreditsCountByKindAndHolder)
{
    // An instalment credit of the client, a credit paid down to 3,000
    // without an instalment, and the box-1 residual-debt loan.
    VerplichtingBKRDataT &ak = verplichting(0);
    ak.Soort.setValue(1);
    ak.Contractant.setValue(2);
    ak.Limiet.setValue(10000.0);
    ak.Maandtermijn.setValue(200.0);
    VerplichtingBKRDataT &tot = verplichting(1);
    tot.Soort.setValue(3);
    tot.Contractant.setValue(0);
    tot.Limiet.setValue(8000.0);
    tot.UitstaandSaldo.setValue(6000.0);
    tot.Aflossen.setValue(1);
    tot.AflossenTot.setValue(3000.0);
    VerplichtingBKRDataT &rest = verplichting(2);
    rest.Soort.setValue(8);
    rest.Box1Box3.setValue(2);
    rest.UitstaandSaldo.setValue(12000.0);
    rest.Rente.setValue(0.0);
    rest.Einddatum.setValue(MakeDate(15, 1, 2036)); // 120 months from today
    std::unique_ptr<MaximaleHypotheekCalculationT> c = lees();
    const BlackboxMaximaalT &t = c->Blackbox();
    EXPECT_DOUBLE_EQ(t.DoorlopendKredietClient, 10000 + 3000);
    EXPECT_DOUBLE_EQ(t.LastenKredietenClient, 200 + 0.02 * 8000);
    EXPECT_DOUBLE_EQ(t.EDRMaandlast, 12 * 100.0); // 12,000 over 120 months without interest, per year
}

TEST_F(DossierLezerTest, WithoutThePartnerEveryPartnerAmountStaysZero)
{
    zetPartner(true);
    inkomen().SpecInkomenPartner.VerplichtingPL.setValue(true);
    inkomen().BijAfVersPartner.getBijAfVerItem().ConsumptiefKrediet2.Limiet.setValue(9000.0);
    inkomen().SpecInkomenPartner.AftrekpostAlimentatie.setValue(true);
    inkomen().BijAfVersPartner.getBijAfVerItem().AlimentatieVerplichtingen.Bedrag.setValue(3000.0);
    VerplichtingBKRDataT &v = verplichting(0);
    v.Soort.setValue(1);
    v.Contractant.setValue(1);
    v.Limiet.setValue(4000.0);
    v.Maandtermijn.setValue(80.0);
    VerplichtingBKRDataT &studie = verplichting(1);
    studie.Soort.setValue(7);
    studie.Contractant.setValue(1);
    studie.Limiet.setValue(15000.0);

    std::unique_ptr<MaximaleHypotheekCalculationT> met = lees();
    EXPECT_TRUE(met->MetPartner());
    EXPECT_DOUBLE_EQ(met->Blackbox().AflopendKredietPartner, 9000);
    EXPECT_DOUBLE_EQ(met->Blackbox().DoorlopendKredietPartner, 4000);
    EXPECT_DOUBLE_EQ(met->Blackbox().StudieschuldPartner, 15000);
    EXPECT_DOUBLE_EQ(met->Blackbox().AlimentatiePartner, 3000);
    EXPECT_GT(met->Blackbox().InkomenVerloopPartner.getAantal(), 0);

    std::unique_ptr<MaximaleHypotheekCalculationT> zonder = lees({false, true, false});
    const BlackboxMaximaalT &t = zonder->Blackbox();
    EXPECT_FALSE(zonder->MetPartner());
    EXPECT_FALSE(t.MetPartner);
    for (double bedrag : {t.AflopendKredietPartner, t.DoorlopendKredietPartner, t.LastenKredietenPartner,
                          t.StudieschuldPartner, t.AlimentatiePartner, t.AlimentatieKinderenPartner,
                          t.GeboortedatumPartner, t.MaandlastOverigPartner})
        EXPECT_DOUBLE_EQ(bedrag, 0);
    EXPECT_EQ(t.InkomenPartner.AantalDienstverbanden, 0);
    EXPECT_EQ(t.InkomenVerloopPartner.getAantal(), 0);
    EXPECT_DOUBLE_EQ(t.InkomenClient.GetInkomenUitVerband(0).Salaris, 80000);
}

TEST_F(DossierLezerTest, TheELQChoiceGivesTheProductClass)
{
    for (const auto &[keuze, klasse] : {std::pair{4, 4}, {2, 2}, {17, 17}, {0, 0}, {1, 0}}) {
        berekening.ELQscenarioKeuze.setValue(keuze);
        EXPECT_EQ(lees()->Blackbox().ProductKlasse, klasse) << keuze;
    }
}

TEST_F(DossierLezerTest, RateAdjustmentsAndFeaturesComeFromTheCalculation)
{
    berekening.INGBoeteVrij.setValue(true);
    berekening.UCBmetCardifHOP.setValue(true);
    berekening.setProductKenmerk(66, true);
    berekening.setProductKenmerk(30, true);
    berekening.setProductKenmerk(36, 3);
    std::unique_ptr<MaximaleHypotheekCalculationT> c = lees();
    const BlackboxMaximaalT &t = c->Blackbox();
    EXPECT_DOUBLE_EQ(t.OpslagINGBoeteVrij, 0.15);
    EXPECT_DOUBLE_EQ(t.OpslagUCBZonderCardif, 0);
    EXPECT_DOUBLE_EQ(t.OpslagKenmerk66, 0.1);
    EXPECT_DOUBLE_EQ(t.OpslagNNDalrente, 0);
    EXPECT_DOUBLE_EQ(t.OpslagABNAMROTypeOnderpand, 0);
    EXPECT_TRUE(t.ProductKenmerk30);
    EXPECT_FALSE(t.ProductKenmerk31);
    EXPECT_EQ(t.ProductKenmerk36, 3);

    berekening.UCBmetCardifHOP.setValue(false);
    berekening.ABNAMROTypeOnderpand.setValue(QStringLiteral("Type onderpand: Recreatiewoning"));
    EXPECT_DOUBLE_EQ(lees()->Blackbox().OpslagUCBZonderCardif, 0.1);
    EXPECT_DOUBLE_EQ(lees()->Blackbox().OpslagABNAMROTypeOnderpand, 0.2);
}

TEST_F(DossierLezerTest, AnEmptyDossierReadsAsZeroAndStillGivesACourse)
{
    HuidigeSituatieFieldT leeg{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT niets;
    std::unique_ptr<MaximaleHypotheekCalculationT> c = MaximaleHypotheekCalculationT::Create(leeg, niets, {}, &db);
    const BlackboxMaximaalT &t = c->Blackbox();
    EXPECT_DOUBLE_EQ(t.Hypotheekbedrag, 0);
    EXPECT_EQ(t.HDNMaatschappijId, -1);
    EXPECT_EQ(t.LooptijdJaren, 30);
    EXPECT_DOUBLE_EQ(t.Ingangsdatum, MakeDate(15, 1, 2026));
    EXPECT_EQ(t.SoortTransactie, 1); // kind 0 is a new build
    EXPECT_GT(c->InkomenVerloopClient().getAantal(), 0);
    EXPECT_EQ(t.InkomenVerloopClient, c->InkomenVerloopClient());
}

// ---- A reference dossier against a test object filled by hand ---------------------------------

namespace {

// The reference dossier of lender 86, and the same facts typed into a test
// object by hand.
class ReferentieTest : public ReferentieDossierT, public ::testing::Test
{
protected:
    // The same facts typed into a test object.
    void vulMetDeHand(BlackboxMaximaalT &t)
    {
        const BestaandeBouwDataT &fo = berekening.AankoopBestaandeBouw.getObject();
        t.Ingangsdatum = MakeDate(1, 3, 2026);
        t.Hypotheekbedrag = berekening.getHypotheekbedrag(); // the model's sum of purchase and costs
        t.HypothecaireInschrijving = berekening.getHypothecaireInschrijving(H.getHuidigeSituatie());
        t.ClientIsMan = true;
        t.GeboortedatumClient = MakeDate(1, 6, 1985);
        t.LooptijdJaren = 30;
        t.ToetsRVPMaanden = 120;
        t.ClientEigenaar = true; // the client owns the whole home
        t.Alleenstaand = true;   // the household has no partner
        t.ExecutiewaardeBekend = t.ExecutiewaardeIngevuld = true;
        t.SoortTransactie = 2;
        t.Marktwaarde = 300000;
        t.MarktwaardeVoorVerbouwing = 300000;
        t.Koopsom = 300000;
        t.Executiewaarde = 270000;
        t.Kosten = fo.getVerwervingskosten() + fo.getFinancieringskosten();
        t.Afsluitprovisie = fo.Afsluitprovisie.getValue();
        t.HypotheekBox3 = berekening.getBedragBox3(H, false);
        t.HypotheekBox1 = t.Hypotheekbedrag - t.HypotheekBox3;
        t.Overdrachtsbelasting = fo.Overdrachtsbelasting.getValue();
        t.KoopsomKostenKoper = fo.Koopvoorwaarde.getValue() == 0;
        t.ExtraLeenbedragBox3 = fo.ExtraBedrag.getValue() + fo.InlosBedragVerplichtingen.getValue();
        t.OpslagUCBZonderCardif = 0.1; // no Cardif cover chosen
        InkomenPartT &e = t.InkomenClient.GetInkomenUitVerband(0);
        t.InkomenClient.AantalDienstverbanden = 1;
        t.InkomenClient.InLoondienst = true;
        t.InkomenClient.Leeftijd = 40;
        e.Meetellen = true;
        e.Salaris = 72000;
        e.VakantiegeldPercentage = 8;
        e.UrenPerWeek = 40;
        e.InDienstSinds = MakeDate(1, 1, 2015);
        TInputLeningDeel deel;
        deel.Arrangement = QStringLiteral("KLANN");
        deel.RentevastPeriode = QStringLiteral("10 jaar vast");
        deel.BedragBox1 = 250000;
        deel.Rente = deel.RenteVast = 4.5;
        deel.RVPSoort = 1;
        deel.LooptijdMaanden = 360;
        deel.SoortHypotheek = 1;
        t.setLeningdelen(std::vector<TInputLeningDeel>{deel});
    }
};

} // namespace

TEST_F(ReferentieTest, TheDossierGivesTheSameMaximumAsTheSameFactsByHand)
{
    std::unique_ptr<MaximaleHypotheekCalculationT> c =
        MaximaleHypotheekCalculationT::Create(H, berekening, {false, false, true}, &productDb);
    const std::unique_ptr<MaximaalCalculationResultT> resultaat = c->BerekenVoorMaatschappij(kLener, QString());
    ASSERT_TRUE(resultaat);
    const std::uint8_t uitDossier = resultaat->Status;

    vulMetDeHand(test);
    const std::uint8_t metDeHand = test.BerekenMaximaal(kLener, QString(), nullptr, 0, 0, false);

    const BlackboxMaximaalT &d = c->Blackbox();
    EXPECT_EQ(uitDossier, 0) << d.StatusTekst.toStdString();
    EXPECT_EQ(uitDossier, metDeHand);
    EXPECT_GT(d.MaxHypotheek, 0);
    EXPECT_DOUBLE_EQ(d.MaxHypotheek, test.MaxHypotheek);
    EXPECT_DOUBLE_EQ(d.MaxHypotheekInkomen, test.MaxHypotheekInkomen);
    EXPECT_DOUBLE_EQ(d.ToetsinkomenTotaal, test.ToetsinkomenTotaal);
    EXPECT_DOUBLE_EQ(d.Toetsrente, test.Toetsrente);
    EXPECT_DOUBLE_EQ(d.ExecutiewaardeGebruikt, test.ExecutiewaardeGebruikt);
}
