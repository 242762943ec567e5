// The collateral, current-dwelling and mortgage-history variables of the
// advice documents: bank-guarantee costs and the order warning, the address
// of a new build, the residual-debt warning, the client's own dwelling and
// the history paragraph; and a generated document read back.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "reports/generator/advice/AdviesHuishouden.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/OnderpandVariabelen.h"

#include <cmath>

namespace {

using namespace generator_test;

class OnderpandTest : public GeneratorTest
{
protected:
    HuidigeSituatieDataT &situatie() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    OnderpandItemDataT &onderpand()
    {
        return situatie().OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem();
    }
    HSKoopFieldT &clientKoop() { return situatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }

    // The blocks up to the collateral, as the pass runs them.
    const DocVarT &vul(GeneratorOpnameT &anOpname, std::unique_ptr<ReportGeneratorT> &aGenerator)
    {
        aGenerator = anOpname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        FillAlgemeneVariabelen(*aGenerator);
        FillHuishoudenVariabelen(*aGenerator);
        FillOnderpandVariabelen(*aGenerator);
        return aGenerator->DocVar();
    }
};

TEST(OnderpandBerekening, BankGuaranteeCostsAndCommissionHaveTheirMinimums)
{
    struct GevalT
    {
        double bedrag, kosten, provisie;
    };
    const std::vector<GevalT> gevallen{
        {15000, 200, 285}, {50000, 500, 500}, {20000, 200, 285}, {28500, 285, 285}, {0, 200, 285}};
    for (const GevalT &g : gevallen) {
        EXPECT_DOUBLE_EQ(KostenBankgarantie(g.bedrag), g.kosten) << g.bedrag;
        EXPECT_DOUBLE_EQ(EDCBankgarantieProvisie(g.bedrag), g.provisie) << g.bedrag;
    }
}

TEST(OnderpandBerekening, ANewBuildWithoutAddressIsNamedByPlanAndSituation)
{
    const std::vector<std::pair<QString, QString>> gevallen{
        {"", "Bouwnr 12 / situatienr 3"}, {"   ", "Bouwnr 12 / situatienr 3"}, {"Dorpsstraat 1", "Dorpsstraat 1"}};
    for (const auto &[adres, verwacht] : gevallen)
        EXPECT_EQ(NieuwbouwOnderpandAdres(adres, "12", "3"), verwacht) << adres.toStdString();
}

TEST(OnderpandBerekening, ANewBuildWarnsAboveOneHundredAndThreePercentOnly)
{
    // Contract sum, extra work and volume; the mortgage at, just above and
    // below 103 % of their sum.
    struct GevalT
    {
        double aanneemsom, meerwerk, volume, factor;
        bool waarschuwing;
    };
    const std::vector<GevalT> gevallen{{250000, 10000, 5000, 1.03, false},
                                       {250000, 10000, 5000, 1.0301, true},
                                       {100000, 0, 0, 1.03, false},
                                       {100000, 0, 0, 1.0, false},
                                       {199999.99, 0.01, 0, 1.04, true}};
    for (const GevalT &g : gevallen) {
        const double hypotheek = (g.aanneemsom + g.meerwerk + g.volume) * g.factor;
        EXPECT_EQ(BovenGrens(hypotheek, NieuwbouwRestschuldGrens(g.aanneemsom, g.meerwerk, g.volume)),
                  g.waarschuwing)
            << g.aanneemsom << " x " << g.factor;
    }
    // A value after renovation of 0 is exceeded by any positive amount.
    EXPECT_TRUE(BovenGrens(1.0, 0.0));
    EXPECT_FALSE(BovenGrens(0.0, 0.0));
}

TEST(OnderpandBerekening, OwnershipPercentagesAreTruncatedOrFallBack)
{
    DataFloatFieldT percentage(QStringLiteral("EigendomsPercentageClient"));
    const std::vector<std::pair<double, QString>> gevallen{{50.0, "50 %"}, {66.9, "66 %"}, {100.0, "100 %"}};
    for (const auto &[waarde, tekst] : gevallen) {
        percentage.setValue(waarde);
        EXPECT_EQ(EigendomsPercentageTekst(percentage, "100"), tekst) << waarde;
    }
    percentage.setValue(std::nan(""));
    EXPECT_EQ(EigendomsPercentageTekst(percentage, "100"), "100");
    EXPECT_EQ(EigendomsPercentageTekst(percentage, "0"), "0");
}

TEST(OnderpandBerekening, TheHistoryParagraphNamesWhoHasTheHistory)
{
    EXPECT_TRUE(HypotheekverledenTekst(true).startsWith("Er is door u aangegeven dat er op enig moment sinds 1 januari 2001"));
    EXPECT_TRUE(HypotheekverledenTekst(false).startsWith("Er is door uw partner aangegeven"));
    const QString tekst = HypotheekverledenTekst(true);
    EXPECT_TRUE(tekst.contains("\"Bruto en Netto Maandlasten\" worden verwerkt."));
    EXPECT_TRUE(tekst.contains("van 30 jaar. \r\rVoor lopende hypotheken afgesloten vóór 1 januari 2001"));
    EXPECT_TRUE(tekst.endsWith("(tenzij er sprake is van onderhoud of verbetering van de eigen woning). "));
}

TEST_F(OnderpandTest, APurchaseWithABankGuaranteeWarnsOfTheOrder)
{
    onderpand().Bankgarantie.setValue(true);
    onderpand().Bankgarantiebedrag.setValue(15000.0);
    GeneratorOpnameT opname({QStringLiteral("docvarEDCbankgarantie")});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_TRUE(v.BankgarantieGewenst);
    EXPECT_DOUBLE_EQ(v.b_Bankgarantie, 15000.0);
    EXPECT_DOUBLE_EQ(v.b_KostenBankgarantie, 200.0);
    EXPECT_DOUBLE_EQ(v.b_EDCBankgarantieProvisie, 285.0);
    ASSERT_EQ(opname.meldingen->waarschuwingen.size(), 1);
    EXPECT_EQ(opname.meldingen->waarschuwingen.front(),
              "LET OP: Er wordt een garantie-opdracht gegenereerd.\rIn dit document moeten ALLE VELDEN worden in- "
              "en/of aangevuld om de aanvraag volledig te maken !!");

    GeneratorOpnameT zonder({});
    std::unique_ptr<ReportGeneratorT> g2;
    vul(zonder, g2);
    EXPECT_TRUE(zonder.meldingen->waarschuwingen.isEmpty());
}

TEST_F(OnderpandTest, AnExistingHomeWarnsWhenTheLoanExceedsItsValue)
{
    advies().AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(300000.0);
    const double hypotheek = advies().getHypotheekbedrag();
    ASSERT_GT(hypotheek, 0.0);
    onderpand().WOZwaarde.setValue(hypotheek + 1000.0);
    const std::vector<std::pair<double, bool>> gevallen{
        {hypotheek, false}, {hypotheek + 1.0, false}, {hypotheek - 1.0, true}};
    for (const auto &[marktwaarde, waarschuwing] : gevallen) {
        onderpand().VVW.setValue(marktwaarde);
        GeneratorOpnameT opname({});
        std::unique_ptr<ReportGeneratorT> g;
        EXPECT_EQ(vul(opname, g).WaarschuwingMogelijkeRestSchuld,
                  waarschuwing ? "Uw hypothecaire lening is hoger dan de bij ons bekende marktwaarde van het "
                                 "onderpand.\r"
                               : "")
            << marktwaarde;
    }
}

// The documents name a new build at the value the lender tests, its price
// with the extra work, not the bare price typed on the property page; the
// forced-sale value is the lender's over that same value.
TEST_F(OnderpandTest, ANewBuildIsNamedAtItsPriceWithTheExtraWork)
{
    advies().SoortScenario.setValue(ssAankoopNieuwbouw);
    NieuwbouwDataT &nb = advies().AankoopNieuwbouw.getNieuwbouw();
    nb.Aanneemsom.setValue(340000.0);
    nb.Meerwerk.setValue(12000.0);
    onderpand().Nieuwbouw.setValue(true);
    onderpand().VVW.setValue(340000.0);
    onderpand().Executiewaarde.setValue(306000.0);
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_DOUBLE_EQ(v.b_OnderpandVVW, 352000.0);
    EXPECT_DOUBLE_EQ(v.OnderpandVVWZonderEuroteken, 352000.0);
    // The forced-sale value is the new-build share of that value, (340.000 +
    // 12.000) × 100 / 120, also where no lender rule is installed: never the
    // field the property page hides for a new build.
    EXPECT_DOUBLE_EQ(v.b_OnderpandEW, 293333.0);

    // A valuation report's forced-sale value is the one the documents give.
    onderpand().TaxatieRapportAanwezig.setValue(true);
    onderpand().ExecutiewaardeTaxatie.setValue(330000.0);
    GeneratorOpnameT getaxeerd({});
    std::unique_ptr<ReportGeneratorT> g2;
    EXPECT_DOUBLE_EQ(vul(getaxeerd, g2).b_OnderpandEW, 330000.0);
}

TEST_F(OnderpandTest, AnIncreaseWithoutValueAfterRenovationAlwaysWarns)
{
    advies().SoortScenario.setValue(ssVerhogen);
    VerhogenDataT &verhogen = advies().Verhogen.getVerhogen();
    verhogen.Verbouwingsbedrag.setValue(20000.0);
    verhogen.VOVWaardeNaVerbouwing.setValue(0.0);
    verhogen.WOZWaardeNaVerbouwing.setValue(0.0);
    ASSERT_GT(advies().getHypotheekbedrag(), 0.0);
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_FALSE(v.WaarschuwingMogelijkeRestSchuld.isEmpty());
    EXPECT_FALSE(v.HeeftOnderpandVVWnaVerbouw);
    // The current home is the collateral: the client's address.
    EXPECT_EQ(v.OnderpandPostcode, situatie().AlgemeneGegevens.getClientGegevens().Postcode.getValue());
    EXPECT_TRUE(v.OnderpandBouwjaar.isEmpty());
}

TEST_F(OnderpandTest, ARentingClientGetsTheRentAndNoOwnership)
{
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    ASSERT_FALSE(v.ClientHeeftKoop);
    EXPECT_DOUBLE_EQ(v.b_ClientHuur,
                     situatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.getValue());
    EXPECT_TRUE(v.ClientEigenDomPercClient.isEmpty());
    EXPECT_TRUE(v.ClientEigenDomPercPartner.isEmpty());
    EXPECT_FALSE(v.ClientHeeftErfpacht);
}

TEST_F(OnderpandTest, AnOwningClientGetsTheOwnDwellingWithFallBackPercentages)
{
    situatie().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    clientKoop().VVW.setValue(400000.0);
    clientKoop().Erfpacht.setValue(true);
    clientKoop().OphogingWOZ.setValue(2.6);
    clientKoop().Bouwjaar.setValue(1988);
    clientKoop().EigendomsPercentageClient.setNull();
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    ASSERT_TRUE(v.ClientHeeftKoop);
    EXPECT_EQ(v.ClientEigenDomPercClient, "100");
    EXPECT_EQ(v.ClientEigenDomPercPartner, "0");
    EXPECT_DOUBLE_EQ(v.b_ClientMartktwaarde, 400000.0);
    EXPECT_DOUBLE_EQ(v.ClientMartktwaardeZonderEuroteken, 400000.0);
    EXPECT_TRUE(v.ClientHeeftErfpacht);
    EXPECT_EQ(v.ClientOphogingWOZ, "3 %");
    EXPECT_EQ(v.ClientWoningBouwjaar, "1988");
}

TEST_F(OnderpandTest, AnOwningPartnerGetsRoundedPercentagesAndARentingOneTheRent)
{
    ASSERT_TRUE(dossier->HuidigeSituatie.heeftPartner());
    SpecificatieOnderpandFieldT &spec = situatie().OnderpandGegevens.getSpecificatiegegevens();
    HSKoopFieldT &partnerKoop = situatie().HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop;
    spec.HuidigeWoonSituatiePartner.setValue(1);
    partnerKoop.EigendomsPercentageClient.setValue(33.5);
    partnerKoop.EigendomsPercentagePartner.setValue(66.6);
    partnerKoop.VVW.setValue(250000.0);
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    ASSERT_TRUE(v.PartnerHeeftKoop);
    EXPECT_EQ(v.PartnerEigenDomPercClient, "34 %"); // half to even
    EXPECT_EQ(v.PartnerEigenDomPercPartner, "67 %");
    EXPECT_DOUBLE_EQ(v.PartnerMartktwaardeZonderEuroteken, 250000.0);

    spec.HuidigeWoonSituatiePartner.setValue(2);
    situatie().HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Huur.Huur.setValue(750.0);
    GeneratorOpnameT huur({});
    const DocVarT &w = vul(huur, g);
    EXPECT_DOUBLE_EQ(w.b_PartnerHuur, 750.0);
    EXPECT_TRUE(w.PartnerEigenDomPercClient.isEmpty());
    EXPECT_FALSE(w.PartnerHeeftErfpacht);
}

TEST_F(OnderpandTest, OnlyThePartnersHistoryNamesThePartner)
{
    ASSERT_TRUE(dossier->HuidigeSituatie.heeftPartner());
    situatie().HypVerledenClient.getAnalyseHypotheekverleden().HeeftHypotheekverleden.setValue(2);
    AnalyseHypotheekverledenDataT &partner = situatie().HypVerledenPartner.getAnalyseHypotheekverleden();
    partner.HeeftHypotheekverleden.setValue(1);
    partner.Eigenwoningreserve.setValue(12000.0);
    GeneratorOpnameT opname({});
    std::unique_ptr<ReportGeneratorT> g;
    const DocVarT &v = vul(opname, g);
    EXPECT_TRUE(v.HeeftHypotheekverledenEigenwoningSchuld);
    EXPECT_TRUE(v.HeeftEenVanBeideHypotheekverledenEigenwoningSchuld);
    EXPECT_TRUE(v.HypotheekverledenEigenwoningSchuldTekst1.startsWith("Er is door uw partner "));
    EXPECT_DOUBLE_EQ(v.b_EigenwoningreserveVoorVerkoopHuidigeWoningPartner, 12000.0);
    EXPECT_DOUBLE_EQ(v.b_EigenwoningreserveIngebrachtPartner,
                     advies().AankoopBestaandeBouw.getBestaandeBouw().EigenWoningReservePartner.getValue());
}

TEST_F(OnderpandTest, AGeneratedDocumentShowsTheCollateral)
{
    onderpand().Bankgarantie.setValue(true);
    onderpand().Bankgarantiebedrag.setValue(50000.0);
    GeneratorOpnameT opname({QStringLiteral("DocVarBasis")});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    ASSERT_TRUE(g->Fill(67, -1, QString()));
    const QHash<QString, QVariant> &w = *opname.waarden;
    EXPECT_EQ(w.value("OnderpandVVW").toString(), FormatBedrag(onderpand().VVW.getValue()));
    EXPECT_EQ(w.value("KostenBankgarantie").toString(), FormatBedrag(500.0));
    EXPECT_EQ(w.value("EDCBankgarantieProvisie").toString(), FormatBedrag(500.0));
    EXPECT_EQ(w.value("HeeftErfpachtJN").toString(), "nee");
    EXPECT_EQ(w.value("ClientHuur").toString(),
              FormatBedrag(situatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.getValue()));
    // The financing block after it.
    EXPECT_EQ(w.value("TotaalHypotheekBedrag").toString(), FormatBedrag(advies().getHypotheekbedrag()));
    EXPECT_EQ(w.value("Koopsom").toString(),
              FormatBedrag(advies().AankoopBestaandeBouw.getBestaandeBouw().Koopsom.getValue()));
    EXPECT_EQ(w.value("HuidigeHypotheek").toString(), FormatBedrag(0.0));
}

} // namespace
