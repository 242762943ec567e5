// The financing variables of the advice documents: the surcharge and SNS
// budget texts, the company car, the current mortgage, the benefit of a
// refinancing, the bridging loan, and golden snapshots of the amounts of
// each kind of calculation.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "reports/generator/advice/AdviesHuishouden.h"
#include "reports/generator/advice/AdviesVariabelen.h"
#include "reports/generator/advice/BrutoMaandlast.h"
#include "reports/generator/advice/FinancieringVariabelen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/OnderpandVariabelen.h"
#include "reports/generator/advice/PersoonVariabelen.h"

#include <set>

namespace {

using namespace generator_test;

const QString kSnsBudget = QStringLiteral(
    "\rBovengenoemde budget opties gelden alleen indien is gekozen voor een vaste rente periode zonder variabel "
    "component. ");

TEST(FinancieringTeksten, TheSNSBudgetTextGoesByTheArrangementInAnyCase)
{
    const std::vector<std::pair<QString, bool>> gevallen{
        {"SNSB", true}, {"snsrb", true}, {"SnsRb", true}, {"KL", false}, {"", false}, {"SNSBX", false}};
    for (const auto &[id, budget] : gevallen)
        EXPECT_EQ(SNSBudgetTekst(id), budget ? kSnsBudget : QString()) << id.toStdString();
    const QString personeel = SNSBudgetTekst("snsp");
    EXPECT_TRUE(personeel.startsWith("\rBovengenoemde budget opties gelden alleen voor de budget-leningdelen"));
    EXPECT_TRUE(personeel.endsWith("Bovengenoemde budget opties gelden niet bij leningdelen met personeelscondities. "));
}

TEST(FinancieringTeksten, SurchargeTextsLoseTheirLineFeeds)
{
    EXPECT_EQ(RenteopslagTekst("Opslag\n0,2 %\nbij\r\nNHG"), "Opslag0,2 %bij\rNHG");
    EXPECT_EQ(RenteopslagTekst("geen"), "geen");
}

TEST(FinancieringTeksten, TheCompanyCarAddsItsPercentageOfTheCatalogueValueAMonth)
{
    struct GevalT
    {
        int percentage;
        double catalogus, perMaand;
    };
    for (const GevalT &g : std::vector<GevalT>{{22, 40000, 733.333333}, {0, 40000, 0}, {12, 30000, 300}})
        EXPECT_NEAR(AutoVanDeZaakPerMaand(g.percentage, g.catalogus), g.perMaand, 1e-5) << g.percentage;
}

TEST(FinancieringTeksten, TheRefinancingBenefitAfterCosts)
{
    // A saving of 14500 against costs of 2500, the shortest period 60 months.
    const OversluitTekstenT voordeel = OversluitTeksten(14500.0, 2500.0, 60, 46023.0, 46023.0 + 400.0);
    EXPECT_DOUBLE_EQ(voordeel.Voordeel, 12000.0);
    EXPECT_DOUBLE_EQ(voordeel.BesparingPerMaand, 200.0);
    EXPECT_EQ(voordeel.Tekst, "€ 12.000 (kortste RVP is 60 maanden) ");
    EXPECT_EQ(voordeel.FinancieringskostenExtra, "13");

    for (const double besparing : {2500.0, 1000.0}) {
        const OversluitTekstenT geen = OversluitTeksten(besparing, 2500.0, 60, 46023.0, 0.0);
        EXPECT_EQ(geen.FinancieringskostenExtra, "Geen voordeel bij oversluiten") << besparing;
        EXPECT_EQ(geen.Tekst, "n.v.t.");
        EXPECT_DOUBLE_EQ(geen.BesparingPerMaand, 0.0);
    }
}

class FinancieringTest : public GeneratorTest
{
protected:
    HuidigeSituatieDataT &situatie() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    HSKoopFieldT &koop() { return dossier->HuidigeSituatie.getHuidigeWoonsituatie().Koop; }
    void eigenWoning() { situatie().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1); }
    HypConstructieItemDataT &constructie() { return advies().HypotheekConstructie.getHypConstructie(); }

    // The blocks up to the financing, as the pass runs them.
    const DocVarT &vul(GeneratorOpnameT &anOpname, std::unique_ptr<ReportGeneratorT> &aGenerator)
    {
        aGenerator = anOpname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        FillAlgemeneVariabelen(*aGenerator);
        FillHuishoudenVariabelen(*aGenerator);
        FillOnderpandVariabelen(*aGenerator);
        FillFinancieringVariabelen(*aGenerator, bron);
        return aGenerator->DocVar();
    }

    FinancieringBronT bron;
    int voordeelRuns = 0;
};

TEST_F(FinancieringTest, ASurchargeOfZeroWithATextStillWritesTheText)
{
    advies().RenteOpslag.setValue(0.0);
    advies().RenteOpslagTekst.setValue("Opslag\nNHG");
    advies().ArrangementId.setValue("snsrb");
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_TRUE(v.HeeftRenteoplagTextLening);
    EXPECT_EQ(v.RenteoplagTextLening, "OpslagNHG");
    EXPECT_EQ(v.SNSbudgetExtraTekst, kSnsBudget);

    advies().RenteOpslagTekst.setValue(QString());
    GeneratorOpnameT zonder({});
    const DocVarT &w = vul(zonder, g);
    EXPECT_FALSE(w.HeeftRenteoplagTextLening);
    EXPECT_TRUE(w.RenteoplagTextLening.isEmpty());
    EXPECT_TRUE(w.SNSbudgetExtraTekst.isEmpty());
}

TEST_F(FinancieringTest, WithoutAnOwnedHomeTheCurrentMortgageIsEmpty)
{
    koop().Deel1.BedragBox1->setValue(100000.0);
    koop().Deel1.Rente->setValue(4.0);
    koop().Geldverstrekker.setValue("Bank");
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    ASSERT_FALSE(v.ClientHeeftKoop);
    for (double waarde : {v.b_HuidigeHypotheek, v.b_OpbrengstHuidigeWoning, v.b_HuidigeBrutoMaandlast,
                          v.b_HuidigeLeningdeel1BedragBox1, v.b_HuidigeLeningdeel4BedragBox3, v.b_RestschuldBijVerkoop})
        EXPECT_DOUBLE_EQ(waarde, 0.0);
    for (const QString &tekst : {v.HuidigeGeldgever, v.HuidigeLeningdeel1Rente, v.BEPFinancieringskostenExtra,
                                 v.HuidigeWoningIsVerkochtJN})
        EXPECT_TRUE(tekst.isEmpty());
    EXPECT_FALSE(v.BEPFinancieringskostenAanwezig);
}

TEST_F(FinancieringTest, AnOwnedHomeGivesTheCurrentMortgageAndItsParts)
{
    // 30 months left typed in December 2026 end the period on 1 June 2029:
    // 26 months after the advice's start on 1 April 2027, the figure the
    // HDN application sends.
    ScopedClockOverrideT klok(MakeDate(15, 12, 2026) + 0.4);
    advies().Ingangsdatum.setValue(MakeDate(1, 4, 2027));
    eigenWoning();
    koop().Deel1.BedragBox1->setValue(100000.0);
    koop().Deel1.Rente->setValue(4.0);
    koop().Deel1.OorsprRVP->setValue(120);
    koop().Deel1.RVP->setValue(30);
    koop().Deel2.BedragBox1->setValue(50000.0);
    koop().Deel2.BedragBox3->setValue(10000.0);
    koop().Deel2.Rente->setValue(3.0);
    koop().Deel2.RenteNaRVP->setValue(3.5);
    koop().VVW.setValue(150000.0);
    koop().Verkocht.setValue(true);
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_DOUBLE_EQ(v.b_HuidigeHypotheek, 160000.0);
    EXPECT_DOUBLE_EQ(v.b_RestschuldBijVerkoop, 10000.0);
    EXPECT_EQ(v.HuidigeWoningIsVerkochtJN, "ja, per:");
    EXPECT_TRUE(v.HuidigeLening1aanwezig);
    EXPECT_TRUE(v.HuidigeLening2aanwezig);
    EXPECT_FALSE(v.HuidigeLening3aanwezig);
    EXPECT_EQ(v.HuidigeLeningdeel1RVPstr, MonthsText(120));
    EXPECT_EQ(v.HuidigeLeningdeel1RestRVPstr, MonthsText(26));
    EXPECT_EQ(v.HuidigeLeningdeel1RenteNaRVP, v.HuidigeLeningdeel1Rente);
    EXPECT_NE(v.HuidigeLeningdeel2RenteNaRVP, v.HuidigeLeningdeel2Rente);
    EXPECT_NEAR(v.b_HuidigeBrutoMaandlast, 483.333333, 1e-5);
    EXPECT_DOUBLE_EQ(v.b_NieuweBrutoMaandlast, GetNieuweBrutoMaandlast(advies(), &dossier->HuidigeSituatie));
    EXPECT_FALSE(v.HuidigeLeningOmzetten);
}

TEST_F(FinancieringTest, ARefinancingBenefitUsesTheShortestFixedRatePeriod)
{
    eigenWoning();
    advies().SoortScenario.setValue(ssOversluiten);
    OversluitenDataT &oversluiten = advies().Oversluiten.getOversluiten();
    oversluiten.Boeterente.setValue(2500.0);
    const double kosten = oversluiten.getKosten();
    while (constructie().LeningDelen.getCount() < 2)
        constructie().LeningDelen.addNew().Arrangement.setValue("KL");
    for (int i = 0; i < constructie().LeningDelen.getCount(); ++i)
        constructie().LeningDelen.getObjects(i).DuurRVPMaanden.setValue(i == 1 ? 60 : 120);
    bron.Oversluitvoordeel = [this, kosten](ReportGeneratorT &, int) {
        ++voordeelRuns;
        return std::optional<OversluitVoordeelT>({12000.0 + kosten, 0.0});
    };
    ASSERT_GE(advies().getHypotheekbedrag(), koop().getTotaalBedrag());
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_EQ(voordeelRuns, 1);
    EXPECT_TRUE(v.BEPFinancieringskostenAanwezig);
    EXPECT_EQ(v.KortsteRVP, 60);
    EXPECT_DOUBLE_EQ(v.b_UwVoordeelBEPFinancieringskosten, 12000.0);
    EXPECT_DOUBLE_EQ(v.B_WerkelijkeBesparingMaandlast, 200.0);
    EXPECT_EQ(v.BEPTekst, "€ 12.000 (kortste RVP is 60 maanden) ");
    EXPECT_DOUBLE_EQ(v.b_BoeteRente, 2500.0);

    // Refinancing less than the current parts: no benefit variables.
    koop().Deel1.BedragBox1->setValue(advies().getHypotheekbedrag() + 1000.0);
    koop().Deel1.Rente->setValue(4.0);
    GeneratorOpnameT minder({});
    std::unique_ptr<ReportGeneratorT> g2;
    const DocVarT &w = vul(minder, g2);
    EXPECT_EQ(voordeelRuns, 1);
    EXPECT_FALSE(w.BEPFinancieringskostenAanwezig);
    EXPECT_TRUE(w.BEPTekst.isEmpty());
    EXPECT_EQ(w.KortsteRVP, -999);
}

TEST_F(FinancieringTest, TheBridgingLoanAndTheCompanyCar)
{
    advies().Overbrugging.setValue(true);
    advies().OverbruggingBedrag.setValue(80000.0);
    BijAfVerItemDataT &bij = situatie().InkomenGegevens.getObject().BijAfVersClient.getBijAfVerItem();
    bij.AutoPercentage.setValue(22);
    bij.AutoCatalogusWaarde.setValue(40000.0);
    situatie().InkomenGegevens.getObject().SpecInkomenClient.BijtellingAuto.setValue(true);
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_TRUE(v.HeeftOverbrugging);
    EXPECT_DOUBLE_EQ(v.OverbruggingBedragZonderEuroteken, 80000.0);
    EXPECT_TRUE(v.OverbruggingTekst.contains("het mogelijk dat het overbruggingskrediet niet volledig"));
    EXPECT_TRUE(v.OverbruggingTekst.endsWith("De restschuld zal dan op een andere wijze moeten worden afgelost."));
    EXPECT_TRUE(v.HeeftAutovdZaakClient);
    EXPECT_TRUE(v.HeeftBijtellingenClient);
    EXPECT_NEAR(v.b_HeeftAutovdZaakEigenBijdragePerMaandClient, 733.333333, 1e-5);
}

TEST_F(FinancieringTest, APurchaseAddsTheFirstPartsDepositAndPremiumToTheMonthlyTotal)
{
    if (constructie().LeningDelen.getCount() == 0)
        constructie().LeningDelen.addNew().Arrangement.setValue("KL");
    LeningdeelDataT &deel = constructie().LeningDelen.getObjects(0);
    deel.BelegingsRekening.getBeleggingsrekening().ExtraStortingen.addNew().Bedrag.setValue(100.0);
    deel.RisicoVerzekering.getRisicoVerzekering().Premie.setValue(20.0);
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_DOUBLE_EQ(v.b_MaandInlegUitp, 100.0);
    EXPECT_DOUBLE_EQ(v.b_MaandTotaalUitp, 20.0 + 100.0 + 7.5);
    const BestaandeBouwDataT &aankoop = advies().AankoopBestaandeBouw.getBestaandeBouw();
    EXPECT_DOUBLE_EQ(v.b_Aankoopkosten, aankoop.Koopsom.getValue() + aankoop.Overdrachtsbelasting.getValue());
}

TEST_F(FinancieringTest, AConversionMarksThePartsConvertedAndKept)
{
    eigenWoning();
    advies().SoortScenario.setValue(ssOmzetten);
    koop().Deel1.BedragBox1->setValue(80000.0);
    koop().Deel1.Rente->setValue(4.0);
    koop().Deel1Omzetten.setValue(true);
    koop().Deel2.BedragBox1->setValue(40000.0);
    koop().Deel2.Rente->setValue(3.0);
    koop().Deel3Omzetten.setValue(true); // no rate: not present, still converted as entered
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_TRUE(v.HuidigeLening1omzetten);
    EXPECT_FALSE(v.HuidigeLening1NIETomzetten);
    EXPECT_FALSE(v.HuidigeLening2omzetten);
    EXPECT_TRUE(v.HuidigeLening2NIETomzetten);
    EXPECT_TRUE(v.HuidigeLening3omzetten);
    EXPECT_FALSE(v.HuidigeLening3NIETomzetten);
    EXPECT_FALSE(v.HuidigeLening4NIETomzetten);
    EXPECT_TRUE(v.HuidigeLeningOmzetten);
    EXPECT_TRUE(v.HuidigeLeningNIETomzetten);

    // Another kind never converts.
    advies().SoortScenario.setValue(ssVerhogen);
    GeneratorOpnameT verhogen({});
    const DocVarT &w = vul(verhogen, g);
    EXPECT_FALSE(w.HuidigeLening1omzetten);
    EXPECT_FALSE(w.HuidigeLeningOmzetten);
    EXPECT_FALSE(w.HuidigeLeningNIETomzetten);
}

TEST_F(FinancieringTest, TheSaleBalanceIsSharedByOwnershipAndMakesTheAvailableWealth)
{
    eigenWoning();
    ASSERT_TRUE(dossier->HuidigeSituatie.heeftPartner());
    situatie().OnderpandGegevens.getSpecificatiegegevens().WoningClientWordtGezamelijk.setValue(false);
    koop().VVW.setValue(300000.0);
    koop().VerkoopKosten.setValue(5000.0);
    koop().Deel1.BedragBox1->setValue(200000.0);
    koop().Deel1.Rente->setValue(4.0);
    koop().Deel2.BedragBox3->setValue(10000.0);
    koop().Deel2.Rente->setValue(5.0);
    koop().EigendomsPercentageClient.setValue(60.0);
    koop().EigendomsPercentagePartner.setValue(40.0);
    const double saldo = dossier->HuidigeSituatie.getHuidigeWoonsituatie().getVervreemdingssaldo();
    ASSERT_GT(saldo, 0.0);
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_DOUBLE_EQ(v.b_VervreemdingsSaldoDeelClient, saldo * 0.6);
    EXPECT_DOUBLE_EQ(v.b_VervreemdingsSaldoDeelPartner, saldo * 0.4);
    EXPECT_DOUBLE_EQ(v.b_VervreemdingsSaldo, saldo * 0.6 + saldo * 0.4);
    EXPECT_DOUBLE_EQ(v.b_VerkoopkostenHuidigeWoning, 5000.0);
    EXPECT_DOUBLE_EQ(v.b_TotaalLeningdeelBox3HuidigeSituatie, 10000.0);
    EXPECT_DOUBLE_EQ(v.b_BeschikbaarVermogen, v.b_VervreemdingsSaldo + v.b_SaldoOverigVermogenClient +
                                                  v.b_SaldoOverigVermogenPartner - 10000.0);

    // A home that becomes the joint home is not sold.
    situatie().OnderpandGegevens.getSpecificatiegegevens().WoningClientWordtGezamelijk.setValue(true);
    GeneratorOpnameT gezamenlijk({});
    EXPECT_DOUBLE_EQ(vul(gezamenlijk, g).b_VervreemdingsSaldo, 0.0);
}

// The amounts of each kind of calculation as the document shows them.
TEST_F(FinancieringTest, GoldenAmountsOfEachKindOfCalculation)
{
    eigenWoning();
    koop().Deel1.BedragBox1->setValue(90000.0);
    koop().Deel1.Rente->setValue(3.5);
    bron.Oversluitvoordeel = [](ReportGeneratorT &, int) {
        return std::optional<OversluitVoordeelT>({9000.0, 0.0});
    };
    // The property's value per kind: a new build's collateral page holds the
    // price the financing page takes (its "Koop- aanneemsom"), an existing
    // home may be worth more than it costs.
    struct SoortT
    {
        int soort;
        QString bestand;
        double woningwaarde;
    };
    const std::vector<SoortT> soorten{{ssAankoopNieuwbouw, "financiering-nieuwbouw.txt", 310000.0},
                                      {ssAankoopBestaandeBouw, "financiering-bestaandebouw.txt", 350000.0},
                                      {ssTweedeHypotheek, "financiering-tweedehypotheek.txt", 350000.0},
                                      {ssVerhogen, "financiering-verhogen.txt", 350000.0},
                                      {ssOversluiten, "financiering-oversluiten.txt", 350000.0}};
    advies().AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(310000.0);
    advies().AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(295000.0);
    advies().TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.setValue(25000.0);
    advies().Verhogen.getVerhogen().Verbouwingsbedrag.setValue(30000.0);
    advies().Oversluiten.getOversluiten().ExtraBedragBox3.setValue(5000.0);
    // The pass up to the financing, then the main set transferred.
    const std::set<AdviesBlokT> eigen{AdviesBlokT::Start,  AdviesBlokT::Algemeen, AdviesBlokT::Persoon,
                                      AdviesBlokT::Kantoor, AdviesBlokT::Woning, AdviesBlokT::Financiering,
                                      AdviesBlokT::GeldverstrekkerNaam};
    OnderpandItemDataT &woning =
        situatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    for (const auto &[soort, bestand, woningwaarde] : soorten) {
        advies().SoortScenario.setValue(soort);
        woning.VVW.setValue(woningwaarde);
        GeneratorOpnameT opname({});
        for (const AdviesBlokRijT &rij : AdviesBlokken())
            if (!eigen.count(rij.Blok))
                opname.diensten.Blok(rij.Blok) = [](ReportGeneratorT &) {};
        opname.diensten.Blok(AdviesBlokT::Financiering) = [this](ReportGeneratorT &g) {
            FillFinancieringVariabelen(g, bron);
        };
        const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        ASSERT_TRUE(g->FillAdviceVariables(false));
        g->DocVar().FillAll();
        VergelijkMetGolden(bestand, GoldenSnapshot(*opname.waarden));
    }
}

} // namespace
