// The lender variables of the advice documents: the lender's name, the
// loan-part sets, the interest discounts, the offer validity, the maximum
// mortgage under GHF, the moving mortgage, the starter loan, the HDN lines,
// the arrangement flags and the valuation request, on scripted product
// lookups; and the blocks in the pass.

#include "tests/reports/generator/GeneratorTestSupport.h"
#include "tests/products/ProductDbTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "products/productdb/ProductDb.h"
#include "reports/generator/advice/GeldverstrekkerBron.h"
#include "reports/generator/advice/GeldverstrekkerVariabelen.h"
#include "reports/generator/advice/GerapporteerdePolissen.h"
#include "reports/generator/advice/LeningdeelVariabelen.h"
#include "reports/generator/advice/PolisStappen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/advice/TaxatieVariabelen.h"

#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

using namespace generator_test;

constexpr int kSNS = 167;
constexpr int kABNAMRO = 169;
constexpr int kING = 57;
constexpr int kGewoneBank = 300;

const QString kSlot = QStringLiteral(
    "Offertes van geldverstrekkers worden separaat door uw adviseur aangevraagd en zijn géén onderdeel van dit "
    "document.\rBovenstaande geldigheidsduur heeft dan ook niets te maken met de geldigheidsduur van dit document.");

// The product layer as a test sets it up.
struct TestProductenT
{
    std::map<QString, LeningProductT> producten;
    std::map<int, QString> maatschappijen;
    std::map<std::pair<QString, QString>, RentevastPeriodeT> periodes;
    std::map<int, ValidatieRegelT> regels; // of every lender
    std::set<int> ing;
    int waarde189 = 0;
    std::optional<MaximaalGHFT> maximaal;
    std::vector<int> maximaalGevraagd; // the lenders the test was run for
    ArrangementBlackboxP arrangement = std::make_shared<ArrangementBlackboxT>();

    GeldverstrekkerBronT bron()
    {
        GeldverstrekkerBronT b;
        b.Arrangement = [this](const QString &anId) -> ArrangementBlackboxP {
            return anId.isEmpty() ? nullptr : arrangement;
        };
        b.LeningProduct = [this](const QString &aSleutel) -> std::optional<LeningProductT> {
            const auto it = producten.find(aSleutel);
            return it == producten.end() ? std::nullopt : std::optional(it->second);
        };
        b.MaatschappijNaam = [this](int anId) -> std::optional<QString> {
            const auto it = maatschappijen.find(anId);
            return it == maatschappijen.end() ? std::nullopt : std::optional(it->second);
        };
        b.RentevastPeriode = [this](const QString &aSleutel, const QString &aNaam) -> std::optional<RentevastPeriodeT> {
            const auto it = periodes.find({aSleutel, aNaam});
            return it == periodes.end() ? std::nullopt : std::optional(it->second);
        };
        b.InINGGroep = [this](int anId) { return ing.count(anId) > 0; };
        b.IsINGMaatschappij = [this](int anId) { return ing.count(anId) > 0; };
        b.Waarde = [this](int anId, int aStandaard) { return anId == 189 ? waarde189 : aStandaard; };
        b.ValidatieRegel = [this](int, int aRegel) -> std::optional<ValidatieRegelT> {
            const auto it = regels.find(aRegel);
            return it == regels.end() ? ValidatieRegelT{0, true} : it->second;
        };
        b.MaximaalGHF = [this](ReportGeneratorT &, int aMaatschappij, const QString &) {
            maximaalGevraagd.push_back(aMaatschappij);
            return maximaal;
        };
        b.Selectiecriteria = [](const QString &, const HypotheekBerekeningItemDataT &) {
            return SelectiecriteriaTellingT{4, 3};
        };
        return b;
    }
};

class GeldverstrekkerTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        producten.producten[QStringLiteral("REF")] = {QStringLiteral("Referentie Annuïteit"), 2, kGewoneBank};
        producten.maatschappijen[kGewoneBank] = QStringLiteral("Gewone Bank");
        opname = std::make_unique<GeneratorOpnameT>(QStringList{QStringLiteral("DocVarHypotheek")});
        g = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        bron = producten.bron();
    }

    HuidigeSituatieDataT &situatie() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    HSKoopFieldT &koop() { return situatie().getHuidigeWoonsituatie().Koop; }
    LeningdeelArrayFieldT &delen() { return advies().HypotheekConstructie.getHypConstructie().LeningDelen; }
    LeningdeelDataT &deel(int anIndex)
    {
        while (delen().getCount() <= anIndex)
            delen().addNew();
        return delen().getItems(anIndex);
    }
    LeningdeelDataT &nieuwDeel(int anIndex, const QString &aSleutel, int aLooptijd, int aRVPMaanden)
    {
        LeningdeelDataT &d = deel(anIndex);
        d.Arrangement.setValue(aSleutel);
        d.Looptijd.setValue(aLooptijd);
        d.BedragBox1.setValue(100000.0);
        d.DuurRVPMaanden.setValue(aRVPMaanden);
        d.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
        return d;
    }
    void product(const QString &aSleutel, int aVorm, int aMaatschappij)
    {
        producten.producten[aSleutel] = {aSleutel + QStringLiteral(" product"), aVorm, aMaatschappij};
    }
    DocVarT &v() { return g->DocVar(); }
    const LeningdeelVariabelenT &set(int aNummer) { return *v().PrepareLeningdeel(aNummer); }

    TestProductenT producten;
    GeldverstrekkerBronT bron;
    std::unique_ptr<GeneratorOpnameT> opname;
    std::unique_ptr<ReportGeneratorT> g;
};

// ---- The lender's name

TEST_F(GeldverstrekkerTest, NoLoanPartWithAProductNamesNoLender)
{
    for (int i = 0; i < delen().getCount(); ++i)
        delen().getItems(i).Arrangement.setValue(QString());
    FillGeldverstrekkerNaam(*g, bron);
    EXPECT_EQ(v().NaamGeldverstrekker, "n.v.t.");
    EXPECT_EQ(v().GeldverstrekkerNummer, -1);
}

TEST_F(GeldverstrekkerTest, TheFirstLoanPartWithAProductNamesTheLender)
{
    deel(0).Arrangement.setValue(QString());
    deel(1).Arrangement.setValue(QString());
    nieuwDeel(2, QStringLiteral("DERDE"), 30, 120);
    product(QStringLiteral("DERDE"), 1, 44);
    producten.maatschappijen[44] = QStringLiteral("Derde Bank");
    FillGeldverstrekkerNaam(*g, bron);
    EXPECT_EQ(v().NaamGeldverstrekker, "Derde Bank");
    EXPECT_EQ(v().GeldverstrekkerNummer, 44);
}

TEST_F(GeldverstrekkerTest, LendersTradingUnderAnotherNameGetThatName)
{
    const std::vector<std::pair<int, QString>> gevallen{{91, "HypInvest"},       {102, "HypInvest"},
                                                        {8, "Bank of Scotland"}, {103, "Bank of Scotland"},
                                                        {105, "GMAC"},           {106, "GMAC"},
                                                        {44, "Eigen naam 44"}};
    for (const auto &[mij, naam] : gevallen) {
        product(QStringLiteral("REF"), 1, mij);
        producten.maatschappijen[mij] = QStringLiteral("Eigen naam %1").arg(mij);
        FillGeldverstrekkerNaam(*g, bron);
        EXPECT_EQ(v().NaamGeldverstrekker, naam) << mij;
        EXPECT_EQ(v().GeldverstrekkerNummer, mij);
    }
}

TEST_F(GeldverstrekkerTest, AnUnknownProductOrLenderNamesNoLender)
{
    producten.producten.clear();
    FillGeldverstrekkerNaam(*g, bron);
    EXPECT_EQ(v().NaamGeldverstrekker, "n.v.t.");
    EXPECT_EQ(v().GeldverstrekkerNummer, -1);

    product(QStringLiteral("REF"), 1, 999);
    FillGeldverstrekkerNaam(*g, bron);
    EXPECT_EQ(v().NaamGeldverstrekker, "n.v.t.");
    EXPECT_EQ(v().GeldverstrekkerNummer, -1);
}

// ---- Loan parts

TEST_F(GeldverstrekkerTest, ALoanPartSetHoldsThePartAndItsProduct)
{
    LeningdeelDataT &d = deel(0);
    d.BedragBox3.setValue(5000.0);
    d.LooptijdInMnd.setValue(6);
    d.Korting.setValue(0.2);
    FillLeningdeelVariables(*g, bron, 1, d);
    const LeningdeelVariabelenT &s = set(1);
    ASSERT_EQ(v().SubSet(DocVarT::kSlotLeningdeel), &s);
    EXPECT_EQ(s.Naam, "Referentie Annuïteit");
    EXPECT_EQ(s.VormType, 2);
    EXPECT_EQ(s.Vorm, d.Soort.getDisplayName());
    EXPECT_DOUBLE_EQ(s.b_Bedrag, 255000.0);
    EXPECT_DOUBLE_EQ(s.BedragZonderEuroteken, 255000.0);
    EXPECT_DOUBLE_EQ(s.b_box1bedrag, 250000.0);
    EXPECT_DOUBLE_EQ(s.b_box3bedrag, 5000.0);
    EXPECT_EQ(s.duur, 30);
    EXPECT_EQ(s.duurMnd, 366);
    EXPECT_DOUBLE_EQ(s.rente, 4.0);
    EXPECT_DOUBLE_EQ(s.korting, 0.2);
    EXPECT_EQ(s.RentevastperiodeMnd, 120);
    EXPECT_DOUBLE_EQ(s.d_Einddatum, AddMonths(366, MakeDate(1, 1, 2026)));
    EXPECT_TRUE(s.Filled);
    EXPECT_TRUE(v().Lening1aanwezig);
    EXPECT_FALSE(v().Lening2aanwezig);
}

TEST_F(GeldverstrekkerTest, OnlyAFixedRateOfAYearOrMoreEndsVariableOnly)
{
    const std::vector<std::pair<int, bool>> gevallen{{120, false}, {12, false}, {11, true}, {0, true}};
    for (const auto &[maanden, alleenVariabel] : gevallen) {
        g = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        deel(0).DuurRVPMaanden.setValue(maanden);
        deel(1).DuurRVPMaanden.setValue(0);
        FillLeningdelenEnOfferte(*g, bron);
        EXPECT_EQ(v().HeeftAlleenVariabeleRente, alleenVariabel) << maanden;
        EXPECT_EQ(set(1).RentevastperiodeMnd, maanden);
    }
}

TEST_F(GeldverstrekkerTest, InterestDiscountTextsGoByLenderOptionAndPeriod)
{
    struct GevalT
    {
        int mij;
        bool budgetOptie;
        int rvp;
        bool vlag;
        QString tekst;
    };
    const QString budget = QStringLiteral("Rentekorting door keuze 3% boete bij verkoop woning");
    const std::vector<GevalT> gevallen{{kSNS, true, 60, true, budget},
                                       {kSNS, true, 6, true, ""},
                                       {kING, false, 120, true, ""},
                                       {kGewoneBank, true, 120, true, ""},
                                       {kGewoneBank, false, 120, false, ""}};
    producten.ing = {kING};
    for (const GevalT &c : gevallen) {
        g = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        product(QStringLiteral("REF"), 2, c.mij);
        deel(0).SNSBudgetBoeteHypotheekOptie.setValue(c.budgetOptie);
        deel(0).DuurRVPMaanden.setValue(c.rvp);
        FillLeningdeelVariables(*g, bron, 1, deel(0));
        EXPECT_EQ(set(1).HeeftRentekortingText, c.vlag) << c.mij << " " << c.rvp;
        EXPECT_EQ(set(1).RentekortingText, c.tekst) << c.mij << " " << c.rvp;
    }
}

TEST_F(GeldverstrekkerTest, StaffDiscountNeedsThePersonAndThePart)
{
    situatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.ASRpersoneelslid.setValue(true);
    FillLeningdeelVariables(*g, bron, 1, deel(0));
    EXPECT_FALSE(set(1).HeeftASRpersoneel);
    EXPECT_EQ(set(1).ASRpersoneel, "");

    deel(1).ASRpersoneelClient.setValue(true);
    FillLeningdeelVariables(*g, bron, 2, deel(1));
    EXPECT_TRUE(set(2).HeeftASRpersoneel);
    EXPECT_EQ(set(2).ASRpersoneel, "\rPersoneelskorting\t: Ja");
}

TEST_F(GeldverstrekkerTest, ABNAMRONumbersItsFormsAndWritesTheBufferFlag)
{
    producten.periodes[{QStringLiteral("REF"), QStringLiteral("10 jaar vast")}] = {1, 0.5};
    deel(0).RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    struct GevalT
    {
        int mij, vorm, vormType;
        QString buffer;
    };
    const std::vector<GevalT> gevallen{{kABNAMRO, 2, 1, "Ja"}, {347, 2, 1, "Ja"},   {kABNAMRO, 1, 5, "Ja"},
                                       {kABNAMRO, 10, 4, "Ja"}, {kABNAMRO, 9, 9, "Ja"}, {kGewoneBank, 2, 2, ""}};
    for (const GevalT &c : gevallen) {
        g = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        product(QStringLiteral("REF"), c.vorm, c.mij);
        FillLeningdeelVariables(*g, bron, 1, deel(0));
        EXPECT_EQ(set(1).VormType, c.vormType) << c.mij << " " << c.vorm;
        EXPECT_EQ(set(1).ABNBufferRenteJaNee, c.buffer) << c.mij << " " << c.vorm;
    }
    // No buffer band, or no period found: no buffer rate.
    producten.periodes[{QStringLiteral("REF"), QStringLiteral("10 jaar vast")}] = {1, 0.0};
    for (const QString &periode : {QStringLiteral("10 jaar vast"), QStringLiteral("onbekend")}) {
        g = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        product(QStringLiteral("REF"), 2, kABNAMRO);
        deel(0).RentevastPeriode.setValue(periode);
        FillLeningdeelVariables(*g, bron, 1, deel(0));
        EXPECT_EQ(set(1).ABNBufferRenteJaNee, "Nee") << periode.toStdString();
        EXPECT_EQ(set(1).VormType, 1);
    }
}

TEST_F(GeldverstrekkerTest, ACeilingRatePeriodAddsTheSNSSentence)
{
    producten.periodes[{QStringLiteral("REF"), QStringLiteral("10 jaar vast")}] = {5, 0.0};
    deel(0).RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    FillLeningdeelVariables(*g, bron, 1, deel(0));
    EXPECT_TRUE(v().SNSplafondrenteTekst.startsWith("\rIn dit advies is uitgegaan van SNS Plafondrente."));
}

TEST_F(GeldverstrekkerTest, ALoanPartIsFilledOnceAndAnUnknownProductLeavesItsFieldsEmpty)
{
    producten.producten.clear();
    FillLeningdeelVariables(*g, bron, 2, deel(1));
    EXPECT_EQ(set(2).Naam, "");
    EXPECT_EQ(set(2).VormType, 0);
    EXPECT_DOUBLE_EQ(set(2).b_Bedrag, 50000.0);

    deel(1).BedragBox1.setValue(1.0);
    product(QStringLiteral("REF"), 2, kGewoneBank);
    FillLeningdeelVariables(*g, bron, 2, deel(1));
    EXPECT_EQ(set(2).Naam, "");
    EXPECT_DOUBLE_EQ(set(2).b_Bedrag, 50000.0);

    // An empty part makes no set.
    deel(2);
    FillLeningdeelVariables(*g, bron, 3, deel(2));
    EXPECT_EQ(v().SubSet(DocVarT::kSlotLeningdeel + 2), nullptr);
}

// ---- Interest discounts of the first loan part

TEST_F(GeldverstrekkerTest, SNSListsBothDiscountsWhenItStartsSoonWithASavingsAccount)
{
    product(QStringLiteral("REF"), 2, kSNS);
    producten.maatschappijen[kSNS] = QStringLiteral("SNS");
    FillGeldverstrekkerNaam(*g, bron);
    ASSERT_EQ(v().GeldverstrekkerNummer, kSNS);
    advies().Ingangsdatum.setValue(MakeDate(1, 5, 2026)); // today 15-03-2026
    advies().SNSSpaarrekening.setValue(true);
    FillLeningdelenEnOfferte(*g, bron);
    const QString verwacht = QStringLiteral(
        "De getoonde rente is inclusief:\r- Rentekorting SNS betaalrekening = 0,1%\r"
        "- Rente korting Passeren binnen 2 maanden = 0,1%\r");
    EXPECT_EQ(v().RenteKortingen1, verwacht);
    EXPECT_EQ(v().SNSBudgetTekst, verwacht);
    EXPECT_EQ(v().AveroKredietAanwezig, 0);

    // Starting later and without the account: no discount.
    g = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    FillGeldverstrekkerNaam(*g, bron);
    advies().Ingangsdatum.setValue(MakeDate(15, 5, 2026));
    advies().SNSSpaarrekening.setValue(false);
    FillLeningdelenEnOfferte(*g, bron);
    EXPECT_EQ(v().RenteKortingen1, "");
}

TEST_F(GeldverstrekkerTest, OtherLendersHaveTheirOwnDiscountText)
{
    producten.ing = {kING};
    struct GevalT
    {
        int mij;
        int waarde189;
        bool cardif, avero;
        QString begin;
    };
    const std::vector<GevalT> gevallen{
        {kING, 1, false, false, "Er wordt gebruik gemaakt van de 0,4% actierente op standaardaanvraag."},
        {kING, 0, false, false, ""},
        {185, 0, true, false, "Er wordt een Cardif-HOP polis meeverbonden voor minimaal 10 jaar"},
        {185, 0, false, false, ""},
        {129, 0, false, true, "Er zal gebruik worden gemaakt van de kredietfaciliteit van Avéro Achmea."},
        {129, 0, false, false, "Er zal geen gebruik worden gemaakt van de kredietfaciliteit van Avéro Achmea."}};
    for (const GevalT &c : gevallen) {
        g = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        product(QStringLiteral("REF"), 2, c.mij);
        producten.maatschappijen[c.mij] = QStringLiteral("Bank");
        producten.waarde189 = c.waarde189;
        advies().UCBmetCardifHOP.setValue(c.cardif);
        deel(0).AveroKrediet.setValue(c.avero);
        FillGeldverstrekkerNaam(*g, bron);
        ASSERT_EQ(v().GeldverstrekkerNummer, c.mij);
        FillLeningdelenEnOfferte(*g, bron);
        if (c.begin.isEmpty())
            EXPECT_EQ(v().RenteKortingen1, "") << c.mij;
        else
            EXPECT_TRUE(v().RenteKortingen1.startsWith(c.begin)) << c.mij << ": " << v().RenteKortingen1.toStdString();
        EXPECT_EQ(v().AveroKredietAanwezig, c.mij == 129 ? DocVarBasisT::kEmpty : 0) << c.mij;
    }
}

// ---- Offer validity

TEST(OfferteGeldigheid, AcceptanceValidityAndExtensionWithTheirDates)
{
    const TDateTime vandaag = MakeDate(15, 3, 2026);
    EXPECT_EQ(OfferteGeldigheidTekst(14, 6, {3, false}, vandaag),
              "De acceptatietermijn van de offerte van de geldverstrekker is 14 dagen en loopt af op 29-03-2026.\r"
              "De offerte van de geldverstrekker heeft een geldigheidsduur van 6 maanden en loopt op 15-09-2026 af.\r"
              "De offerte van de geldverstrekker is, al dan niet met voorwaarden, maximaal te verlengen met 3 maanden "
              "tot en met 15-06-2026.\r" +
                  kSlot);
    EXPECT_EQ(OfferteGeldigheidTekst(0, 6, {0, true}, vandaag),
              "De offerte van de geldverstrekker heeft een geldigheidsduur van 6 maanden en loopt op 15-09-2026 af.\r"
              "Het is op dit moment onbekend of, en zo ja hoe lang, de offerte van de geldverstrekker kan worden "
              "verlengd." +
                  kSlot);
    EXPECT_TRUE(OfferteGeldigheidTekst(0, 6, {0, false}, vandaag)
                    .contains("af.\rDe offerte van de geldverstrekker heeft geen mogelijkheden om te worden verlengd."
                              "Offertes van geldverstrekkers"));
    EXPECT_EQ(OfferteGeldigheidTekst(0, 0, {3, false}, vandaag), "");
    EXPECT_EQ(OfferteGeldigheidTekst(14, 0, {3, false}, vandaag), "");
}

TEST_F(GeldverstrekkerTest, TheLendersRulesGiveTheValidity)
{
    producten.regels = {{28, {14, false}}, {76, {6, false}}, {135, {3, false}}, {87, {0, true}}};
    advies().SoortScenario.setValue(ssAankoopNieuwbouw);
    FillLeningdelenEnOfferte(*g, bron);
    EXPECT_TRUE(v().GeldigheidsduurOfferte.startsWith("De acceptatietermijn van de offerte van de geldverstrekker is 14 "
                                                      "dagen en loopt af op 29-03-2026.\r"));
    EXPECT_TRUE(v().GeldigheidsduurOfferte.contains("maximaal te verlengen met 3 maanden tot en met 15-06-2026."));

    // Any other kind of calculation reads the other extension rule.
    advies().SoortScenario.setValue(ssAankoopBestaandeBouw);
    FillLeningdelenEnOfferte(*g, bron);
    EXPECT_TRUE(v().GeldigheidsduurOfferte.contains("Het is op dit moment onbekend of"));

    // Lender 211's transparent offer runs four months.
    producten.arrangement->MaatschappijGUID = 211;
    advies().TransparantHypOfferteLengte.setValue(true);
    FillLeningdelenEnOfferte(*g, bron);
    EXPECT_TRUE(v().GeldigheidsduurOfferte.contains("geldigheidsduur van 4 maanden en loopt op 15-07-2026 af."));

    // Without rules the lender gives no validity.
    advies().TransparantHypOfferteLengte.setValue(false);
    producten.regels = {};
    FillLeningdelenEnOfferte(*g, bron);
    EXPECT_EQ(v().GeldigheidsduurOfferte, "");
}

TEST_F(GeldverstrekkerTest, TheValuationServiceAndTheOtherLoanPartsFollowLoanPartOne)
{
    advies().Taxatieaanvraag.getTaxatie().TaxatieVia.setValue(2);
    FillLeningdelenEnOfferte(*g, bron);
    EXPECT_TRUE(v().HeeftTaxatieService);
    EXPECT_TRUE(v().Lening1aanwezig);
    EXPECT_TRUE(v().Lening2aanwezig);
    EXPECT_FALSE(v().Lening3aanwezig);
    EXPECT_DOUBLE_EQ(set(2).b_Bedrag, 50000.0);
}

// ---- The maximum mortgage under GHF

TEST(GHFVergelijking, EveryExcessAndEveryExtraIncomeIsShown)
{
    const GHFVergelijkingT gelijk = GHFVergelijking(300000.0, 300000.0, 0.0);
    EXPECT_FALSE(gelijk.PercentageLeensom);
    EXPECT_EQ(gelijk.PercentageLeensomTekst, "");
    EXPECT_FALSE(gelijk.InkomenStijging);

    const GHFVergelijkingT dubbel = GHFVergelijking(600000.0, 300000.0, 250000.0);
    EXPECT_TRUE(dubbel.PercentageLeensom);
    EXPECT_EQ(dubbel.PercentageLeensomTekst,
              "De gevraagde hypotheek is 100,0% hoger dan de maximale hypotheek onder GHF.");
    EXPECT_TRUE(dubbel.InkomenStijging);
    EXPECT_EQ(dubbel.InkomenStijgingTekst,
              "Om de gevraagde hypotheek onder GHF te kunnen lenen, zou het toets-jaarinkomen € 250.000 hoger moeten "
              "zijn (bij gelijke woonquote).");

    EXPECT_EQ(GHFVergelijking(312345.0, 300000.0, 0.0).PercentageLeensomTekst,
              "De gevraagde hypotheek is 4,1% hoger dan de maximale hypotheek onder GHF.");
    EXPECT_EQ(GHFVergelijking(1500000.0, 300000.0, 0.0).PercentageLeensomTekst,
              "De gevraagde hypotheek is 400,0% hoger dan de maximale hypotheek onder GHF.");
    // Without a maximum there is nothing to compare.
    EXPECT_FALSE(GHFVergelijking(300000.0, 0.0, 0.0).PercentageLeensom);
}

TEST(GHFVergelijking, FixedNumbersRoundToTheirSignificantDigits)
{
    EXPECT_EQ(GeldverstrekkerVastGetal(3.5, 3, 2), "3,50");
    EXPECT_EQ(GeldverstrekkerVastGetal(4.125, 3, 2), "4,13");
    EXPECT_EQ(GeldverstrekkerVastGetal(12.345, 3, 2), "12,30");
    EXPECT_EQ(GeldverstrekkerVastGetal(100.0, 4, 1), "100,0");
    EXPECT_EQ(GeldverstrekkerVastGetal(0.0, 4, 1), "0,0");
}

// The whole loan after the advice, which the code of conduct's chapter sets
// beside the code's maximum: a purchase with a part that moves along counts
// that part; an increase the current mortgage; a plain purchase its loan.
TEST_F(GeldverstrekkerTest, TheLoanTheCodeWeighsIsTheWholeLoanAfterTheAdvice)
{
    koop().Deel1.BedragBox1->setValue(180000.0);
    koop().Deel1.Meeverhuizen->setValue(true);
    koop().Deel2.BedragBox1->setValue(40000.0);
    advies().SoortScenario.setValue(ssAankoopBestaandeBouw);
    const double lening = advies().getHypotheekbedrag();
    advies().getScenariosVervolg().HypotheekMeeverhuizen.setValue(false);
    EXPECT_DOUBLE_EQ(GevraagdeHypotheek(advies(), dossier->HuidigeSituatie), lening);
    advies().getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    EXPECT_DOUBLE_EQ(GevraagdeHypotheek(advies(), dossier->HuidigeSituatie), lening + 180000.0);
    advies().SoortScenario.setValue(ssVerhogen);
    EXPECT_DOUBLE_EQ(GevraagdeHypotheek(advies(), dossier->HuidigeSituatie),
                     advies().getHypotheekbedrag() + koop().getTotaalBedrag());
}

TEST_F(GeldverstrekkerTest, ASecondMortgageComparesTheWholeMortgageWithTheMaximum)
{
    advies().SoortScenario.setValue(ssTweedeHypotheek);
    TweedeHypotheekDataT &t = advies().TweedeHypotheek.getTweedeHypotheek();
    t.AfsluitprovisieBedrag.setValue(100000.0 - t.getBenodigdBedrag());
    ASSERT_DOUBLE_EQ(advies().getHypotheekbedrag(), 100000.0);
    koop().Deel1.BedragBox1->setValue(150000.0);
    koop().Deel2.BedragBox3->setValue(50000.0);
    const double gevraagd = 100000.0 + koop().getTotaalBedrag();
    ASSERT_GE(gevraagd, 300000.0);
    producten.arrangement->LeningMaatschappijID = 77;
    // The maximum is that of the whole mortgage: the room is what it leaves
    // beside the current mortgage and the new money.
    advies().MaximaalLeningCHF.setValue(gevraagd + 20000.0);

    producten.maximaal = MaximaalGHFT{gevraagd, 5.0, 0.0};
    FillGeldverstrekkerVoorwaarden(*g, bron);
    EXPECT_EQ(producten.maximaalGevraagd, std::vector<int>{77});
    EXPECT_FALSE(v().CHFPercentageLeensom);
    EXPECT_DOUBLE_EQ(v().ToetsRente, 5.0);
    EXPECT_DOUBLE_EQ(v().b_Financieringkosten, 100000.0);
    EXPECT_DOUBLE_EQ(v().b_ExtraFinancieringsRuimte, 20000.0);
    EXPECT_DOUBLE_EQ(v().b_MaximaalLeningCHF, gevraagd + 20000.0);

    producten.maximaal = MaximaalGHFT{gevraagd / 2.0, 5.0, 12000.0};
    FillGeldverstrekkerVoorwaarden(*g, bron);
    EXPECT_TRUE(v().CHFPercentageLeensom);
    EXPECT_EQ(v().CHFPercentageLeensomText,
              "De gevraagde hypotheek is 100,0% hoger dan de maximale hypotheek onder GHF.");
    EXPECT_TRUE(v().CHFInkomenStijging);
    EXPECT_TRUE(v().CHFInkomenStijgingText.contains("toets-jaarinkomen € 12.000 hoger"));

    // A mortgage above the maximum (also one above the new money alone but
    // below the whole mortgage), or a maximum never determined: no room, not
    // a negative amount.
    for (const double maximum : {gevraagd - 1.0, 120000.0, 60000.0, 0.0}) {
        advies().MaximaalLeningCHF.setValue(maximum);
        FillGeldverstrekkerVoorwaarden(*g, bron);
        EXPECT_DOUBLE_EQ(v().b_ExtraFinancieringsRuimte, 0.0) << maximum;
    }
}

TEST_F(GeldverstrekkerTest, SoftCriteriaAsAskedAndAsOffered)
{
    ZachteCriteriaDataT &z = advies().ZachteCriteria.getZachteCriteria();
    z.VerlengingOfferte.setValue(3);
    z.RenteMiddeling.setValue(4);
    producten.arrangement->criteria[std::size_t(ArrangementCriteriumT::Offerteverlenging)] = 4;
    producten.arrangement->criteria[std::size_t(ArrangementCriteriumT::Rentemiddeling)] = 1;
    FillGeldverstrekkerVoorwaarden(*g, bron);
    EXPECT_EQ(v().ZCBVerlengingOfferte, "Ja");
    EXPECT_EQ(v().ZCRentemiddeling, "N.v.t.");
    EXPECT_EQ(v().ZCHuidigBVerlengingOfferte, "Gratis verlengen zonder afname-verplichting");
    EXPECT_EQ(v().ZCHuidigRentemiddeling, "Niet Mogelijk");
    EXPECT_EQ(v().ZCHuidigBRenteOpslag, "Onbekend");
    EXPECT_EQ(v().ZCHuidigtoetsing, "75 %");
}

// ---- The moving mortgage, the starter loan, the HDN lines, the flags

TEST_F(GeldverstrekkerTest, AnExistingMortgageMovingAlongIsDescribedPartByPart)
{
    advies().getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    koop().Deel1.BedragBox1->setValue(150000.0);
    koop().Deel1.Meeverhuizen->setValue(true);
    koop().Deel1.ToekomstRente->setValue(3.5);
    koop().Deel2.BedragBox1->setValue(40000.0);
    koop().Deel2.Meeverhuizen->setValue(false);
    for (const KoopLeningdeelVeldenT *d : {&koop().Deel1, &koop().Deel2, &koop().Deel3, &koop().Deel4})
        d->BedragBox3->setValue(0.0);
    koop().Deel3.BedragBox1->setValue(0.0);
    koop().Deel4.BedragBox1->setValue(0.0);
    FillLeningdelenEnOfferte(*g, bron);
    EXPECT_TRUE(v().HeeftHypotheekmeeverhuizenTekst);
    EXPECT_EQ(v().HypotheekmeeverhuizenTekst,
              "In het voorstel blijft de huidige hypotheek bestaan naast de de bovengenoemde nieuwe hypotheek. De "
              "bestaande hypotheek wordt als het ware meeverhuisd. \r"
              "Bestaand leningdeel 1, € 150.000, wordt meeverhuisd en krijgt een rentetarief van 3,50%\r"
              "Bestaand leningdeel 2, € 40.000 groot, wordt niet meeverhuisd.\r"
              "In totaal wordt een hypotheekbedrag van € 150.000 meeverhuisd. \r");

    advies().SoortScenario.setValue(ssVerhogen);
    FillLeningdelenEnOfferte(*g, bron);
    EXPECT_FALSE(v().HeeftHypotheekmeeverhuizenTekst);
    EXPECT_EQ(v().HypotheekmeeverhuizenTekst, "");
}

TEST_F(GeldverstrekkerTest, TheStarterLoanIsWrittenWhenThereIsOne)
{
    FillStarterslening(*g);
    EXPECT_FALSE(v().starterslening);
    HypotheekBerekeningVervolgItemDataT &vervolg = advies().getScenariosVervolg();
    vervolg.Starterslening.setValue(true);
    vervolg.StartersleningBedrag.setValue(30000.0);
    vervolg.StartersleningRente.setValue(2.5);
    vervolg.StartersleningLooptijd.setValue(15);
    FillStarterslening(*g);
    EXPECT_TRUE(v().starterslening);
    EXPECT_DOUBLE_EQ(v().b_startersleningBedrag, 30000.0);
    EXPECT_DOUBLE_EQ(v().p2_startersleningRente, 2.5);
    EXPECT_EQ(v().startersleningLooptijd, 180);
    EXPECT_TRUE(v().startersleningTekst.startsWith("Het toegewezen bedrag aan starterslening is inclusief 2,5% kosten."));
}

TEST_F(GeldverstrekkerTest, TheHDNLinesThatHoldTextAreFlagged)
{
    HDNHeaderItemFieldT kop(QStringLiteral("HDNHeader"));
    kop.getHDNHeader().Tekstregel2.setValue(QStringLiteral("Tweede regel"));
    kop.getHDNHeader().Tekstregel5.setValue(QStringLiteral("Vijfde regel"));
    auto metKop = std::make_unique<ReportGeneratorT>(nullptr, *opname->medium, QStringLiteral("Adviesrapport.dotx"),
                                                     1, dossier->HuidigeSituatie, &advies(), 0, nullptr,
                                                     QStringLiteral("TP1"), &kop, QStringLiteral("Document"), -1,
                                                     false, opname->diensten);
    metKop->DocVar().HeeftHDNTekstregel1 = true;
    FillHDNTekstregels(*metKop);
    const DocVarT &d = metKop->DocVar();
    EXPECT_FALSE(d.HeeftHDNTekstregel1);
    EXPECT_TRUE(d.HeeftHDNTekstregel2);
    EXPECT_EQ(d.HDNTekstregel2, "Tweede regel");
    EXPECT_FALSE(d.HeeftHDNTekstregel3);
    EXPECT_TRUE(d.HeeftHDNTekstregel5);
    EXPECT_EQ(d.HDNTekstregel5, "Vijfde regel");

    // Without a header the flags are left alone.
    v().HeeftHDNTekstregel1 = true;
    FillHDNTekstregels(*g);
    EXPECT_TRUE(v().HeeftHDNTekstregel1);
}

TEST_F(GeldverstrekkerTest, TheArrangementFlagsCompareExactly)
{
    const std::vector<std::tuple<QString, bool, bool>> gevallen{
        {"GOVER", true, false}, {"gover", false, false}, {"EDCK", false, true},
        {"EDCE", false, true},  {"edck", false, false},  {"REF", false, false}};
    for (const auto &[id, gover, edc] : gevallen) {
        advies().ArrangementId.setValue(id);
        FillArrangementVlaggen(*g);
        EXPECT_EQ(v().IsGOVER, gover) << id.toStdString();
        EXPECT_EQ(v().IsEDC, edc) << id.toStdString();
    }
}

// ---- The valuation request

class TaxatieTest : public GeldverstrekkerTest
{
protected:
    void zetHypotheek(double aBedrag)
    {
        BestaandeBouwDataT &b = advies().AankoopBestaandeBouw.getBestaandeBouw();
        b.AfsluitprovisieBedrag.setValue(b.AfsluitprovisieBedrag.getValue() + aBedrag - advies().getHypotheekbedrag());
        ASSERT_DOUBLE_EQ(advies().getHypotheekbedrag(), aBedrag);
    }
    const TaxatieVariabelenT &taxatie() { return *v().PrepareTaxatie(); }
};

TEST_F(TaxatieTest, APurchaseOfAnExistingHomeWritesPriceRenovationAndShare)
{
    BestaandeBouwDataT &b = advies().AankoopBestaandeBouw.getBestaandeBouw();
    b.Koopsom.setValue(310000.0);
    b.Verbouwingskosten.setValue(20000.0);
    b.EWWaardeNaVerbouwing.setValue(300000.0);
    zetHypotheek(270000.0);
    OnderpandItemDataT &o = situatie().OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem();
    o.Postcode.setValue(QStringLiteral("1234 AB"));
    o.WOZwaarde.setValue(290000.0);
    FillTaxatieVariables(*g);
    EXPECT_TRUE(taxatie().OnderpandAankoop);
    EXPECT_DOUBLE_EQ(taxatie().b_OnderpandKoopsom, 310000.0);
    EXPECT_TRUE(taxatie().VerbouwingJaNee);
    EXPECT_DOUBLE_EQ(taxatie().b_VerbouwingsKosten, 20000.0);
    EXPECT_EQ(taxatie().PercentageEW, "90");
    EXPECT_EQ(taxatie().OnderpandPostcode, "1234 AB");
    EXPECT_DOUBLE_EQ(taxatie().b_WOZwaarde, 290000.0);
    EXPECT_EQ(taxatie().OnderpandAdres, o.getAdresregel());

    // Without a forced-sale value there is no share to write.
    b.EWWaardeNaVerbouwing.setValue(0.0);
    FillTaxatieVariables(*g);
    EXPECT_EQ(taxatie().PercentageEW, "");
}

TEST_F(TaxatieTest, AnIncreaseValuesTheCurrentHome)
{
    advies().SoortScenario.setValue(ssVerhogen);
    advies().Verhogen.getVerhogen().Verbouwingsbedrag.setValue(25000.0);
    PersoonsGegevensFieldT &client = situatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    client.Postcode.setValue(QStringLiteral("9999 ZZ"));
    client.Plaats.setValue(QStringLiteral("Ergens"));
    koop().WOZwaarde.setValue(410000.0);
    FillTaxatieVariables(*g);
    EXPECT_FALSE(taxatie().OnderpandAankoop);
    EXPECT_DOUBLE_EQ(taxatie().b_OnderpandKoopsom, 0.0);
    EXPECT_DOUBLE_EQ(taxatie().b_VerbouwingsKosten, 25000.0);
    EXPECT_TRUE(taxatie().VerbouwingJaNee);
    EXPECT_EQ(taxatie().OnderpandAdres, client.getAdresregel());
    EXPECT_EQ(taxatie().OnderpandPostcode, "9999 ZZ");
    EXPECT_EQ(taxatie().OnderpandWoonplaats, "Ergens");
    EXPECT_DOUBLE_EQ(taxatie().b_WOZwaarde, 410000.0);
}

TEST_F(TaxatieTest, ASeparateScenarioWritesNoPurchase)
{
    advies().SoortScenario.setValue(ssLosScenario);
    FillTaxatieVariables(*g);
    EXPECT_FALSE(taxatie().OnderpandAankoop);
    EXPECT_DOUBLE_EQ(taxatie().b_OnderpandKoopsom, DocVarBasisT::kEmpty);
    EXPECT_EQ(taxatie().PercentageEW, "");
    EXPECT_FALSE(taxatie().VerbouwingJaNee);
    EXPECT_EQ(taxatie().OnderpandAdres,
              situatie().OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem().getAdresregel());
}

TEST_F(TaxatieTest, ThePurposeLineNamesTheLenderAndNHG)
{
    v().GeldverstrekkerNaam = QStringLiteral("Testbank");
    TaxatieDataT &t = advies().Taxatieaanvraag.getTaxatie();
    t.HTDoel.setValue(0);
    advies().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    ASSERT_TRUE(advies().isNHG());
    FillTaxatieVariables(*g);
    EXPECT_EQ(taxatie().hometaxdoel, "Verkrijging van financiering bij Testbank onder NHG");

    advies().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
    FillTaxatieVariables(*g);
    EXPECT_EQ(taxatie().hometaxdoel, "Verkrijging van financiering bij Testbank");

    t.HTDoel.setValue(1);
    FillTaxatieVariables(*g);
    EXPECT_EQ(taxatie().hometaxdoel, "Anders, nl " + QString(34, QLatin1Char('.')));
}

TEST_F(TaxatieTest, TheRequestsOfTheAppraisersAreCopied)
{
    TaxatieDataT &t = advies().Taxatieaanvraag.getTaxatie();
    t.NTSnaamVerkMak.setValue(QStringLiteral("Makelaar"));
    t.vijfpunt20TaxOptie.setValue(3);
    t.vijfpunt20Verbouwomsch4.setValue(QStringLiteral("Dakkapel"));
    t.vijfpunt20Verbouwbedrag4.setValue(8000.0);
    t.vijfpunt20BenodigdeExec.setValue(250000.0);
    t.HTvvNV.setValue(420000.0);
    t.HTMobielEigenaar.setValue(QStringLiteral("0612345678"));
    t.vijfpunt20AlgToelichting.setValue(QStringLiteral("Sleutel bij de buren"));
    FillTaxatieVariables(*g);
    EXPECT_EQ(taxatie().vijfp20AlgToelichting, "Sleutel bij de buren");
    EXPECT_FALSE(taxatie().vijfp20Oversluiten);
    EXPECT_EQ(taxatie().MakelaarNaam, "Makelaar");
    EXPECT_FALSE(taxatie().vijfp20Bouwkundig);
    EXPECT_TRUE(taxatie().vijfp20Combinatie);
    EXPECT_FALSE(taxatie().vijf5p20Anders);
    EXPECT_EQ(taxatie().vijfp20Verbouwomsch4, "Dakkapel");
    EXPECT_DOUBLE_EQ(taxatie().b_vijfp20Verbouwbedrag4, 8000.0);
    EXPECT_TRUE(taxatie().BenodigdeExecIngevuld);
    EXPECT_DOUBLE_EQ(taxatie().hometaxvvwnaverb, 420000.0);
    EXPECT_EQ(taxatie().homesleutelmob, "0612345678");
}

TEST(TaxatiePercentage, TruncatedAndEmptyWithoutAForcedSaleValue)
{
    EXPECT_EQ(TaxatiePercentageEW(270000.0, 300000.0), "90");
    EXPECT_EQ(TaxatiePercentageEW(299999.0, 300000.0), "99");
    EXPECT_EQ(TaxatiePercentageEW(330000.0, 300000.0), "110");
    EXPECT_EQ(TaxatiePercentageEW(270000.0, 0.0), "");
    EXPECT_EQ(TaxatiePercentageEW(270000.0, -1.0), "");
}

// ---- In the pass

TEST_F(GeldverstrekkerTest, ThePassRunsTheLenderBlocksInTheirPlaces)
{
    InstalleerGeldverstrekkerBlokken(opname->diensten, bron);
    // The starter loan is one of the policies block's steps.
    PolisStappenT stappen;
    stappen.Starterslening = FillStarterslening;
    opname->diensten.Blok(AdviesBlokT::Polissen) = [stappen](ReportGeneratorT &aGenerator) {
        FillGerapporteerdePolissen(aGenerator, stappen);
    };
    product(QStringLiteral("REF"), 2, 91);
    producten.maatschappijen[91] = QStringLiteral("Eigen naam");
    advies().ArrangementId.setValue(QStringLiteral("GOVER"));
    advies().getScenariosVervolg().Starterslening.setValue(true);
    g = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    ASSERT_TRUE(g->FillAdviceVariables(false));
    EXPECT_EQ(v().NaamGeldverstrekker, "HypInvest");
    EXPECT_TRUE(v().Lening2aanwezig);
    EXPECT_EQ(set(1).Naam, "REF product");
    EXPECT_TRUE(v().IsGOVER);
    EXPECT_TRUE(v().starterslening);
    EXPECT_EQ(v().ZCHuidigtoetsing, "75 %");
    EXPECT_EQ(producten.maximaalGevraagd.size(), 1u);
}

TEST(GeldverstrekkerBlokken, TheProgramInstallsThem)
{
    const ReportGeneratorDienstenT d = ProgrammaGeneratorDiensten(nullptr);
    for (const AdviesBlokT blok : {AdviesBlokT::Geldverstrekker, AdviesBlokT::GeldverstrekkerNaam,
                                   AdviesBlokT::Leningdelen, AdviesBlokT::Polissen, AdviesBlokT::HDNRegels,
                                   AdviesBlokT::Taxatie, AdviesBlokT::GoverEdc})
        EXPECT_TRUE(static_cast<bool>(d.Blok(blok))) << int(blok);
}

} // namespace

// ---- The program's lookups on the demonstration product database

namespace {

using namespace generator_test;

class GeldverstrekkerProductDb : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        fPad.emplace(sharedTestProductDb().path());
    }
    void TearDown() override { fPad.reset(); }

private:
    std::optional<ScopedProductDbPadT> fPad;
};

TEST_F(GeldverstrekkerProductDb, TheProgramLooksUpProductsLendersAndPeriods)
{
    const GeldverstrekkerBronT bron = ProgrammaGeldverstrekkerBron();
    const ArrangementBlackboxP kl = bron.Arrangement(QStringLiteral("KL"));
    ASSERT_NE(kl, nullptr);
    EXPECT_EQ(kl->MaatschappijGUID, 86);
    EXPECT_EQ(bron.Arrangement(QStringLiteral("ONBEKEND")), nullptr);

    const std::optional<LeningProductT> product = bron.LeningProduct(QStringLiteral("KLANN"));
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->Naam, "Kustlicht Annuïteitenhypotheek");
    EXPECT_EQ(product->Hypotheekvorm, 2);
    EXPECT_EQ(product->Maatschappij, 86);
    EXPECT_FALSE(bron.LeningProduct(QStringLiteral("ONBEKEND")).has_value());

    EXPECT_EQ(bron.MaatschappijNaam(86).value_or(QString()), "Kustlicht");
    EXPECT_FALSE(bron.MaatschappijNaam(98765).has_value());

    const std::optional<RentevastPeriodeT> rvp = bron.RentevastPeriode(QStringLiteral("KLANN"),
                                                                       QStringLiteral("10 jaar vast"));
    ASSERT_TRUE(rvp.has_value());
    EXPECT_EQ(rvp->Vorm, 1);
    EXPECT_FALSE(bron.RentevastPeriode(QStringLiteral("KLANN"), QStringLiteral("99 jaar vast")).has_value());
    EXPECT_EQ(bron.Waarde(987654, 7), 7);
    EXPECT_FALSE(bron.IsINGMaatschappij(86));
}

TEST_F(GeldverstrekkerProductDb, TheFirstLoanPartNamesItsLenderFromTheDatabase)
{
    LeningdeelArrayFieldT &delen = advies().HypotheekConstructie.getHypConstructie().LeningDelen;
    delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
    GeneratorOpnameT opname({QStringLiteral("DocVarHypotheek")});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    const GeldverstrekkerBronT bron = ProgrammaGeldverstrekkerBron();
    FillGeldverstrekkerNaam(*g, bron);
    EXPECT_EQ(g->DocVar().NaamGeldverstrekker, "Kustlicht");
    EXPECT_EQ(g->DocVar().GeldverstrekkerNummer, 86);
    FillLeningdeelVariables(*g, bron, 1, delen.getItems(0));
    EXPECT_EQ(g->DocVar().PrepareLeningdeel(1)->Naam, "Kustlicht Annuïteitenhypotheek");
}

} // namespace
