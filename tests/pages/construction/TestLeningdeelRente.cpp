// The rate of a loan part: the lender and product adjustments, the
// guaranteed rate of an insurance period and the rate list with the periods
// its combo offers.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "model/ModelRapportKeuzes.h"
#include "pages/construction/LeningdeelRente.h"
#include "pages/mortgage/financing/common/NHGGrenzen.h"

#include <QLocale>

namespace {

using namespace constructie_test;

BlackboxRVPT periode(int aVorm, int aMaanden, int aBedenktijd = 0, int aBedenktijdVorm = 0)
{
    BlackboxRVPT p;
    p.Naam = QStringLiteral("P");
    p.Vorm = aVorm;
    p.LooptijdInMaanden = aMaanden;
    p.Rentebedenktijd = aBedenktijd;
    p.RentebedenktijdVorm = aBedenktijdVorm;
    return p;
}

struct AanpassingT
{
    const char *naam;
    int maatschappij;
    const char *product;
    std::optional<BlackboxRVPT> periode;
    std::function<void(HypotheekBerekeningItemDataT &, RenteContextT &)> zet;
    double verschil;
};

const auto niets = [](HypotheekBerekeningItemDataT &, RenteContextT &) {};
auto kenmerk(int n, int v)
{
    return [n, v](HypotheekBerekeningItemDataT &b, RenteContextT &) { b.setProductKenmerk(n, v); };
}

const AanpassingT kAanpassingen[] = {
    {"AegonVariabelMetKenmerk61Is3", 128, "AEGAN", periode(2, 1), kenmerk(61, 3), -0.15},
    {"AegonVastZonderBedenktijd", 128, "AEGAN", periode(1, 120), kenmerk(61, 3), 0},
    {"AegonVastMetBedenktijd", 128, "AEGAN", periode(1, 120, 1), kenmerk(61, 3), -0.15},
    {"AegonKredietVast", 128, "AEGKRT", periode(1, 120), kenmerk(61, 3), -0.15},
    {"AegonZonderPeriode", 128, "AEGAN", std::nullopt, kenmerk(61, 3), 0},
    {"AegonKenmerk61Is2", 128, "AEGAN", periode(2, 1), kenmerk(61, 2), 0},
    {"INGZonderKenmerk75Variabel", 272, "OBAN", periode(2, 1), niets, -0.25},
    {"INGMetKenmerk41En75", 272, "OBAN", periode(2, 1),
     [](auto &b, auto &) {
         b.setProductKenmerk(41, 1);
         b.setProductKenmerk(75, 1);
     },
     0.2},
    {"INGVast", 272, "OBAN", periode(1, 120), niets, 0},
    // The surcharge without an active current account is taken out of a
    // variable rate again, not out of a fixed one.
    {"INGVariabelZonderBetaalrekening", 272, "OBAN", periode(2, 1),
     [](auto &b, auto &) {
         b.setProductKenmerk(75, 1);
         b.RenteOpslagTekst.setValue(
             QStringLiteral("Afzien van Actieve Betaalrekening Korting 0,25% (geldt niet voor variabele rente)"));
     },
     -0.25},
    {"INGVastZonderBetaalrekening", 272, "OBAN", periode(1, 120),
     [](auto &b, auto &) {
         b.RenteOpslagTekst.setValue(
             QStringLiteral("Afzien van Actieve Betaalrekening Korting 0,25% (geldt niet voor variabele rente)"));
     },
     0},
    {"INGMetRenteserviceBlijftOnaangeroerd", 272, "OBAN", periode(2, 1),
     [](auto &, RenteContextT &c) { c.ingService = true; }, 0},
    {"ABNAMROVariabelMetBetaalrekeningEnKenmerk78", 169, "ABNAN", periode(2, 1),
     [](auto &b, auto &) {
         b.ABNAMROBetaalrek.setValue(true);
         b.setProductKenmerk(78, 1);
     },
     0.4},
    {"BLGZonderAfsluitpercentageBovenDe25000", 18, "BLGSEW", periode(1, 120),
     [](auto &, RenteContextT &c) { c.leningdeelBedrag = 30000; }, -0.1},
    {"BLGTot25000", 18, "BLGSEW", periode(1, 120),
     [](auto &, RenteContextT &c) { c.leningdeelBedrag = 25000; }, 0},
    {"Kenmerk73KorteRVPBijLangeToetsperiode", 292, "X", periode(1, 1),
     [](auto &b, auto &) {
         b.setProductKenmerk(73, 1);
         b.MaximaalRenteVastPeriode.setValue(11);
     },
     0.2},
    {"Kenmerk73LangeRVPZonderToetsperiode", 292, "X", periode(1, 120), kenmerk(73, 1), -0.2},
    {"ZLBVSEWKenmerk36", 268, "ZLBVSEW", std::nullopt, kenmerk(36, 1), 0.2},
    {"ZLBVSPKenmerk36", 268, "ZLBVSP", std::nullopt, kenmerk(36, 1), 0.15},
    {"NNRenteInruilBijAfwijkendeProvisie", 7, "NNAN", periode(1, 120),
     [](auto &, RenteContextT &c) {
         c.provisieKeuze = true;
         c.renteInruilLooptijd = 0.1;
     },
     -0.1},
    {"WoonMBBELKenmerk55", 999, "woonmbbel", std::nullopt, kenmerk(55, 1), -0.2},
    {"WestlandUtrechtInruilZonderVinkjeTeltOp", 363, "WUAN", periode(1, 120),
     [](auto &, RenteContextT &c) {
         c.renteInruilLooptijd = 0.05;
         c.renteInruilRVP = 0.05;
     },
     0.1},
};

class RenteAanpassing : public ::testing::TestWithParam<AanpassingT>
{
};

TEST_P(RenteAanpassing, AdjustsTheTableRate)
{
    const AanpassingT &g = GetParam();
    HypotheekBerekeningItemDataT berekening;
    RenteContextT context;
    context.maatschappij = g.maatschappij;
    context.product = QLatin1String(g.product);
    g.zet(berekening, context);
    const double rente = PasRenteAan(producten(), berekening, context, g.periode, 4.0);
    EXPECT_NEAR(rente - 4.0, g.verschil, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(LeningdeelRente, RenteAanpassing, ::testing::ValuesIn(kAanpassingen),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

// The worked example: the variable period of the Aegon product is 0.15
// below its table rate when value 307 is not in the product database.
TEST(LeningdeelRente, AegonsVariablePeriodIsBelowTheTableRate)
{
    HypotheekBerekeningItemDataT berekening;
    berekening.setProductKenmerk(61, 3);
    ASSERT_EQ(producten().waarde(307, -1), -1) << "value 307 is not in the demonstration database";
    const auto variabel = producten().rvp(QStringLiteral("AEGAN"), QStringLiteral("Variabel"));
    ASSERT_TRUE(variabel);
    const double tabel = producten().rente(QStringLiteral("AEGAN"), QStringLiteral("Variabel"), false, 70, 60);
    ASSERT_DOUBLE_EQ(tabel, 4.9);
    RenteContextT c;
    c.maatschappij = 128;
    c.product = QStringLiteral("AEGAN");
    EXPECT_NEAR(PasRenteAan(producten(), berekening, c, variabel, tabel), 4.75, 1e-9);
}

// NHG guarantees at most 100 % of the market value, and above it only the
// money spent on energy-saving measures, up to 6 % of the value: on a value
// of 400.000, 14.000 spent allows 103,5 %, 30.000 counts as 24.000 (106 %).
// Above the share no NHG rate holds for a loan part.
TEST(LeningdeelRente, NoNHGRateAboveTheShareOfTheValueNHGGuarantees)
{
    struct GevalT
    {
        double percMW;
        double marktwaarde;
        double energie;
        const char *grens; // the share named, or nullptr: the NHG rate holds
    } gevallen[] = {
        {0, 0, 0, nullptr},                 // no market value known
        {95.5, 400000, 0, nullptr},
        {100.0, 400000, 0, nullptr},        // the limit itself is within
        {100.01, 400000, 0, "100,00%"},
        {103.5, 400000, 0, "100,00%"},
        {103.5, 400000, 14000, nullptr},
        {103.51, 400000, 14000, "103,50%"},
        {103.5, 400000, 8000, "102,00%"},   // measures ticked are no flat 106 %
        {106.0, 400000, 30000, nullptr},
        {106.01, 400000, 30000, "106,00%"}, // more money counts up to 6 % only
    };
    const NHGGrenzenT grenzen; // the year's figures: 0 % and 6 % above the value
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.percMW << " % with " << g.energie);
        const QString tekst = NHGRenteBovenWaarde(g.percMW, g.marktwaarde, g.energie, grenzen);
        if (!g.grens) {
            EXPECT_TRUE(tekst.isEmpty()) << tekst.toStdString();
            continue;
        }
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("NHG is niet mogelijk: de lening is %1% van de marktwaarde en NHG "
                                                    "staat ten hoogste %2 toe")
                                         .arg(RenteGetal(g.percMW), QLatin1String(g.grens))))
            << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("tot ten hoogste %1 van de marktwaarde").arg(QLatin1String(g.grens))))
            << tekst.toStdString();
        // With money spent the share says what it is made of; without, the
        // adviser reads what measures would allow.
        EXPECT_EQ(tekst.contains(QStringLiteral("aan energiebesparende voorzieningen)")), g.energie > 0)
            << tekst.toStdString();
        EXPECT_EQ(tekst.contains(QStringLiteral("(meer met energiebesparende voorzieningen: het bedrag ervan, tot 6% "
                                                "van de marktwaarde)")),
                  g.energie == 0)
            << tekst.toStdString();
    }
}

// A financed residual debt comes on top of NHG's share: 104 % of the value
// with 5 % residual debt is 99 % under NHG.
TEST(LeningdeelRente, NHGWeighsTheLoanWithoutTheFinancedResidualDebt)
{
    HypotheekBerekeningItemDataT berekening;
    berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
    berekening.getScenariosVervolg().Marktwaarde.setValue(400000);
    EXPECT_DOUBLE_EQ(NHGLtv(berekening, 104), 104) << "no residual debt";
    berekening.AankoopBestaandeBouw.getObject().Restschuld.setValue(20000);
    ASSERT_DOUBLE_EQ(berekening.getTeFinancierenRestschuld(), 20000);
    EXPECT_DOUBLE_EQ(NHGLtv(berekening, 104), 99);
    EXPECT_TRUE(NHGRenteBovenWaarde(NHGLtv(berekening, 104), 400000, 0, NHGGrenzenT{}).isEmpty());
    berekening.getScenariosVervolg().Marktwaarde.setValue(0);
    EXPECT_DOUBLE_EQ(NHGLtv(berekening, 0), 0) << "without a value nothing is weighed";
}

TEST(LeningdeelRente, StaffRatesAreCutDown)
{
    EXPECT_DOUBLE_EQ(PersoneelsrenteTweeDerde(4.0, true, false, true), 2.5); // 2.666 cut to a quarter
    EXPECT_DOUBLE_EQ(PersoneelsrenteTweeDerde(4.0, false, false, true), 4.0);
    EXPECT_DOUBLE_EQ(PersoneelsrenteKorting(4.0, true, false, 0, 0), 2.8);
    EXPECT_DOUBLE_EQ(PersoneelsrenteKorting(4.0, true, false, 50, 0), 3.4); // 15 % discount
    EXPECT_DOUBLE_EQ(PersoneelsrenteKorting(4.0, false, false, 0, 0), 4.0);
}

TEST(LeningdeelRente, TheGuaranteedRateFollowsThePeriodsLength)
{
    // KLANN's "10 jaar vast" lasts 120 months: value 320, absent, so 0; an
    // unknown period counts as one month and has no value either.
    EXPECT_DOUBLE_EQ(GetRentegarantieRente(producten(), QStringLiteral("KLANN"), QStringLiteral("10 jaar vast")), 0);
    TestProductDbT metWaarde(kExtraSql + QStringLiteral("INSERT INTO WaardenAllerlei VALUES (320, 2.35, 'garantie');"));
    LeningdeelProductenT p(metWaarde.db(), [] { return TDateTime(kTestVandaag); });
    EXPECT_DOUBLE_EQ(GetRentegarantieRente(p, QStringLiteral("KLANN"), QStringLiteral("10 jaar vast")), 2.35);
    EXPECT_DOUBLE_EQ(GetRentegarantieRente(p, QStringLiteral("KLANN"), QStringLiteral("5 jaar vast")), 0);
}

// --- the rate list ------------------------------------------------------------

RentelijstInvoerT klann(int aSoort)
{
    RentelijstInvoerT i;
    i.context.maatschappij = 86;
    i.context.product = QStringLiteral("KLANN");
    i.context.percEW = 70;
    i.context.percMW = 60;
    i.soortScenario = aSoort;
    return i;
}

TEST(LeningdeelRentelijst, A2PlusXPeriodIsListedForAnExistingHomeNotForANewBuild)
{
    HypotheekBerekeningItemDataT berekening;
    const QString tweePlusX = QStringLiteral("10 jaar \"2plusX\"");
    const RentelijstT bestaand = BouwRentelijst(producten(), berekening, klann(1));
    EXPECT_TRUE(bestaand.namen.contains(tweePlusX)) << bestaand.namen.join('|').toStdString();
    const RentelijstT nieuwbouw = BouwRentelijst(producten(), berekening, klann(0));
    EXPECT_FALSE(nieuwbouw.namen.contains(tweePlusX));
    EXPECT_EQ(nieuwbouw.namen.size() + 1, bestaand.namen.size());
    EXPECT_FALSE(bestaand.namen.contains(QStringLiteral("Overbrugging"))) << "bridging periods are not listed";
    EXPECT_FALSE(bestaand.namen.contains(QStringLiteral("Bouwdepot")));
}

TEST(LeningdeelRentelijst, RowsShowTheRateAndTheCapOfADamper)
{
    HypotheekBerekeningItemDataT berekening;
    const RentelijstT lijst = BouwRentelijst(producten(), berekening, klann(1));
    const int vast = int(lijst.namen.indexOf(QStringLiteral("5 jaar vast")));
    ASSERT_GE(vast, 0);
    const double tabel = producten().rente(QStringLiteral("KLANN"), QStringLiteral("5 jaar vast"), false, 70, 60);
    ASSERT_GT(tabel, 0);
    EXPECT_EQ(lijst.rijen.at(vast).tekst, RenteGetal(tabel) + QStringLiteral("%"));
    const int demper = int(lijst.namen.indexOf(QStringLiteral("5 jaar rentedemper")));
    ASSERT_GE(demper, 0);
    EXPECT_TRUE(lijst.rijen.at(demper).tekst.contains(QStringLiteral("% (renteplafond ")))
        << lijst.rijen.at(demper).tekst.toStdString();
}

// Kustlicht's ten-year sheet ends at 100 % of the value. A loan above it
// reads that the period has no rate for it, not 0,00 % or the surcharge
// alone; NHG above the share NHG guarantees has no rate in any row.
TEST(LeningdeelRentelijst, APeriodWithoutARateForTheLoansBandSaysSo)
{
    HypotheekBerekeningItemDataT berekening;
    berekening.RenteOpslag.setValue(0.25);
    const QString geen = QStringLiteral("geen rente bij deze verhouding lening/waarde");
    struct GevalT
    {
        bool nhg;
        double ltv;
        bool tienJaarGeen; // the ten-year row has no rate
        bool alleGeen;     // no row has one
    } gevallen[] = {
        {false, 99, false, false},
        {false, 102.4, true, false},
        {true, 99, false, false},
        {true, 103.5, true, true},
    };
    for (const GevalT &g : gevallen) {
        RentelijstInvoerT invoer = klann(1);
        invoer.context.nhg = g.nhg;
        invoer.context.percEW = g.ltv;
        invoer.context.percMW = g.ltv;
        const RentelijstT lijst = BouwRentelijst(producten(), berekening, invoer);
        const std::string waar = (g.nhg ? "NHG " : "") + std::to_string(g.ltv);
        const int tien = int(lijst.namen.indexOf(QStringLiteral("10 jaar vast")));
        ASSERT_GE(tien, 0) << waar << ": the period stays in the list";
        EXPECT_EQ(lijst.rijen.at(tien).tekst == geen, g.tienJaarGeen) << waar << lijst.rijen.at(tien).tekst.toStdString();
        bool alle = true;
        for (const RentelijstRijT &rij : lijst.rijen) {
            if (rij.tekst == geen)
                EXPECT_DOUBLE_EQ(rij.rente, 0) << waar << " " << rij.naam.toStdString();
            else
                EXPECT_GT(rij.rente, 0.25) << waar << " " << rij.naam.toStdString();
            alle = alle && rij.tekst == geen;
        }
        EXPECT_EQ(alle, g.alleGeen) << waar;
    }
}

TEST(LeningdeelRentelijst, TheSurchargeIsAddedToEveryRowAndNamed)
{
    HypotheekBerekeningItemDataT berekening;
    berekening.RenteOpslag.setValue(0.2);
    berekening.RenteOpslagTekst.setValue(QStringLiteral("Opslag zonder betaalrekening"));
    const RentelijstT met = BouwRentelijst(producten(), berekening, klann(1));
    HypotheekBerekeningItemDataT zonder;
    const RentelijstT kaal = BouwRentelijst(producten(), zonder, klann(1));
    ASSERT_EQ(met.rijen.size(), kaal.rijen.size());
    for (int i = 0; i < met.rijen.size(); ++i)
        EXPECT_NEAR(met.rijen.at(i).rente - kaal.rijen.at(i).rente, 0.2, 1e-9) << met.rijen.at(i).naam.toStdString();
    EXPECT_EQ(met.inclusief, QStringLiteral("\r\nInclusief:\r\nOpslag zonder betaalrekening"));
    EXPECT_TRUE(kaal.inclusief.isEmpty());
}

TEST(LeningdeelRentelijst, AdministrationCostsNameTheDeductibleShare)
{
    HypotheekBerekeningItemDataT berekening;
    berekening.administratiekosten.setValue(5.0);
    RentelijstInvoerT invoer = klann(1);
    invoer.hypotheekTotaal = 200000;
    invoer.bedragBox3 = 50000;
    const RentelijstT lijst = BouwRentelijst(producten(), berekening, invoer);
    const QString aandeel = QStringLiteral("75,0");
    EXPECT_TRUE(lijst.lijstTekst.trimmed().endsWith(aandeel + QStringLiteral("% fiscaal aftrekbaar.")))
        << lijst.lijstTekst.toStdString();
    EXPECT_TRUE(lijst.lijstTekst.contains(QStringLiteral("LET OP !! Bij deze hypotheek wordt € 5 administratiekosten per maand")))
        << lijst.lijstTekst.toStdString();
}

TEST(LeningdeelRentelijst, AProductWithoutPeriodsGivesAnEmptyList)
{
    HypotheekBerekeningItemDataT berekening;
    RentelijstInvoerT invoer = klann(1);
    invoer.context.product = QStringLiteral("GEENPRODUCT");
    const RentelijstT lijst = BouwRentelijst(producten(), berekening, invoer);
    EXPECT_TRUE(lijst.rijen.isEmpty());
    EXPECT_TRUE(lijst.namen.isEmpty());
}

// With the ING service the list is exactly the service's periods at the
// service's rates: they hold the surcharges the service knows, and the
// calculation's surcharge (the sheet's, perhaps found while the service
// refused) is not added a second time, nor named.
TEST(LeningdeelRentelijst, TheINGServiceGivesThePeriodsAndRates)
{
    HypotheekBerekeningItemDataT berekening;
    berekening.RenteOpslag.setValue(0.25);
    berekening.RenteOpslagTekst.setValue(
        QStringLiteral("Afzien van Actieve Betaalrekening Korting 0,25% (geldt niet voor variabele rente)"));
    INGRentelijstT ing;
    ing.perioden = {ingPeriode(QStringLiteral("Variabel"), 1, 4.5), ingPeriode(QStringLiteral("7 jaar vast"), 84, 3.8)};
    ing.perioden[0].soort = 2;
    RentelijstInvoerT invoer;
    invoer.context.maatschappij = 272;
    invoer.context.product = QStringLiteral("OBAN");
    invoer.context.ingService = true;
    invoer.soortScenario = 1;
    invoer.ing = &ing;
    const RentelijstT lijst = BouwRentelijst(producten(), berekening, invoer);
    EXPECT_EQ(lijst.namen, (QStringList{QStringLiteral("Variabel"), QStringLiteral("7 jaar vast")}));
    ASSERT_EQ(lijst.rijen.size(), 2);
    EXPECT_NEAR(lijst.rijen.at(0).rente, 4.5, 1e-9) << "no ING reduction on top of the service's rate";
    EXPECT_NEAR(lijst.rijen.at(1).rente, 3.8, 1e-9);
    EXPECT_FALSE(lijst.inclusief.contains(QStringLiteral("Betaalrekening"))) << lijst.inclusief.toStdString();
    EXPECT_TRUE(lijst.inclusief.contains(QStringLiteral("rentetool"))) << lijst.inclusief.toStdString();

    ing.fout = QStringLiteral("Dienst niet beschikbaar");
    const RentelijstT fout = BouwRentelijst(producten(), berekening, invoer);
    EXPECT_EQ(fout.ingFout, QStringLiteral("Dienst niet beschikbaar"));
    EXPECT_TRUE(fout.rijen.isEmpty());
}

TEST(LeningdeelRentelijst, AnExchangeDiscountIsWrittenOnceIntoTheSurchargeText)
{
    HypotheekBerekeningItemDataT berekening;
    berekening.RenteOpslagTekst.setValue(QStringLiteral("Basis"));
    RentelijstInvoerT invoer = klann(1);
    invoer.context.maatschappij = 7;
    invoer.context.provisieKeuze = true;
    invoer.context.renteInruilLooptijd = 0.3;
    BouwRentelijst(producten(), berekening, invoer);
    BouwRentelijst(producten(), berekening, invoer);
    EXPECT_EQ(berekening.RenteOpslagTekst.getValue(),
              QStringLiteral("Basis\r\nNationale Nederlanden inruil rentekorting: 0,30  %\r\n"));
    invoer.context.provisieKeuze = false;
    BouwRentelijst(producten(), berekening, invoer);
    EXPECT_EQ(berekening.RenteOpslagTekst.getValue(), QStringLiteral("Basis"));
}

TEST(INGRenteService, NoClientIsInstalledSoTheServiceIsNotUsed)
{
    EXPECT_FALSE(INGrenteWS::inGebruik());
    EXPECT_EQ(INGrenteWS::Create({}), nullptr);
}

TEST(INGRenteService, AnsweringNoToTheRetryQuestionTurnsTheServiceOff)
{
    NepINGT::StandT stand;
    NepINGT::InstallatieT installatie(stand);
    ScriptedDialogServiceT dialogs;
    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(INGrenteWS::verbindingMislukt());
    EXPECT_TRUE(INGrenteWS::inGebruik());
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(INGrenteWS::verbindingMislukt());
    EXPECT_FALSE(INGrenteWS::inGebruik());
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.texts().at(0), INGrenteWS::VraagOpnieuw(INGrenteWS::lenerNaam()));
}

// The question names the lender whose tool it is, and where its server is
// set; the rest and the choice are as ever.
TEST(INGRenteService, TheRetryQuestionNamesTheLenderAndWhereItsServerIsSet)
{
    NepINGT::StandT stand;
    NepINGT::InstallatieT installatie(stand);
    ScriptedDialogServiceT dialogs;
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(INGrenteWS::verbindingMislukt(QStringLiteral("Oranjebank")));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts().at(0),
              QStringLiteral("TARVO kan geen verbinding leggen naar de rente-server van Oranjebank.  Is er een "
                             "internetverbinding?\rWilt u blijven proberen om verbinding te leggen naar de website van "
                             "Oranjebank? \r(Het adres van de rente-server staat onder Instellingen \u2192 Kantoor, "
                             "tabblad \"Oranjebank Rentetool\", veld \"Server\".)\r\r(Als u voor \" nee\"  kiest, "
                             "dan geldt deze keuze totdat u dit programma opnieuw opstart)"));
    EXPECT_FALSE(dialogs.texts().at(0).contains(QStringLiteral("ING"))) << "the maker's stand-in name is no lender's";
    EXPECT_FALSE(INGrenteWS::inGebruik());
}

} // namespace
