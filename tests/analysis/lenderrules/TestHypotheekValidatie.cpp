#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieFactories.h"
#include "tests/analysis/lenderrules/ValidatieTestSupport.h"

#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"

#include <functional>

namespace {

// Lender 501 with the rules the comparisons read, lender 502 with rule 134,
// two extra messages in the catalogue, and the shipped lenders.
QString validatieSql()
{
    RegelDocumentSchrijverT regels;
    regels.getal(QStringLiteral("MaxRendement"), 5.56)
        .integer(QStringLiteral("MaxLooptijd"), 360)
        .leeg(QStringLiteral("MinMarktwaarde"), 5)
        .integer(QStringLiteral("PercLaagsteInkomen"), 70)
        .ja(QStringLiteral("Regel106"), false);
    RegelDocumentSchrijverT regel134;
    regel134.ja(QStringLiteral("Regel134"), true);
    return sqlDocument(501, regels) + sqlDocument(502, regel134) +
           sqlMelding(10, QStringLiteral("De looptijd is korter dan #N maanden."), 2) +
           sqlMelding(200, QStringLiteral("De looptijd is langer dan #N maanden."), 1) +
           sqlMelding(300, QStringLiteral("De ingangsdatum ligt na #D."), 1) +
           sqlMelding(400, QStringLiteral("Ter informatie."), 0) +
           // A code the catalogue lacks, just below a warning.
           QStringLiteral("DELETE FROM Geldmeldingen WHERE meldcode = 150;\n");
}

ProductDb &validatieDb()
{
    static ValidatieProductDbT theDb(validatieSql());
    return theDb.db();
}

ProductDb &testDbMet389()
{
    static ValidatieProductDbT theDb(validatieSql() + sqlWaarde(389, 1));
    return theDb.db();
}

// The shipped documents of the general rules and of lender 86 accept every
// kind of transaction (rules 106, 107, 150); here they leave them empty, so
// an engine's own adjustment of those rules shows.
ProductDb &zonderSoortRegelsDb()
{
    static ValidatieProductDbT theDb(
        validatieSql() + QStringLiteral("DELETE FROM ArrangementValidatie WHERE Arrangement IN ('0', '86');\n") +
        sqlDocument(0, RegelDocumentSchrijverT().integer(QStringLiteral("PercLaagsteInkomen"), 100)) +
        sqlDocument(86, RegelDocumentSchrijverT().getal(QStringLiteral("MaxPercEW"), 100)));
    return theDb.db();
}

std::unique_ptr<BlackboxHypotheekValidatieT> validatieEngine(int aMij, bool aAanwezig = true, ProductDb *aDb = nullptr)
{
    auto e = std::make_unique<BlackboxHypotheekValidatieT>(aDb ? *aDb : validatieDb());
    e->setMaatschappij(aMij);
    e->setValidatieAanwezig(aAanwezig);
    return e;
}

} // namespace

TEST_F(ValidatieTest, ResetPutsTheUnsetMarkerInEveryNumberTheChecksTest)
{
    auto e = validatieEngine(86);
    EXPECT_EQ(BlackboxHypotheekValidatieT::kNietOpgegeven, -1000000001);
    // The maximum test's defaults are set on creation and survive a reset.
    EXPECT_EQ(e->ToetsRentevastperiode, 60);
    EXPECT_DOUBLE_EQ(e->Toetsrente, 6.0);
    e->Toetsrente = 4.5;

    e->Hypotheekbedrag = 250000;
    e->LeeftijdClient = 40;
    e->AantalAanvragers = 2;
    e->SoortTransactie = 2;
    e->NHG = true;
    e->Arrangement = QStringLiteral("KLANN");
    e->Aftrekbedrag = 1000;
    e->InkomenClient.Huurinkomsten = 12000;
    e->InkomenPartner.AantalDienstverbanden = 1;
    e->SetInvoerLeningdeelBedrag(3, 50000);
    e->setAantalLeningdelen(1);
    e->resetInvoer();

    const double kNiet = BlackboxHypotheekValidatieT::kNietOpgegeven;
    for (const auto &[naam, waarde] : std::initializer_list<std::pair<const char *, double>>{
             {"Hypotheekbedrag", e->Hypotheekbedrag},
             {"Executiewaarde", e->Executiewaarde},
             {"Marktwaarde", e->Marktwaarde},
             {"Aflossingsvrij", e->Aflossingsvrij},
             {"HuidigeHypotheek", e->HuidigeHypotheek},
             {"BestaandeVoorzieningen", e->BestaandeVoorzieningen},
             {"Jaarlasten", e->Jaarlasten},
             {"MaximaleJaarlasten", e->MaximaleJaarlasten},
             {"DekkingOverlijdenClient", e->DekkingOverlijdenClient},
             {"OverbruggingBedrag", e->OverbruggingBedrag},
             {"Ingangsdatum", e->Ingangsdatum},
             {"PrognoseRendement", e->PrognoseRendement},
             {"LeeftijdClient", double(e->LeeftijdClient)},
             {"LeeftijdPartner", double(e->LeeftijdPartner)},
             {"LooptijdMaanden", double(e->LooptijdMaanden)},
             {"AantalAanvragers", double(e->AantalAanvragers)},
             {"AantalLeningdelen", double(e->AantalLeningdelen)},
             {"Leningdeel 3", e->GetInvoerLeningdeelBedrag(3)},
         })
        EXPECT_EQ(waarde, kNiet) << naam;
    EXPECT_FALSE(ValidatieInvoerT::isOpgegeven(e->Hypotheekbedrag));
    EXPECT_EQ(e->SoortTransactie, 0);
    EXPECT_FALSE(e->NHG);
    EXPECT_FALSE(e->EenLeningdeel);
    EXPECT_EQ(e->Arrangement, QString());
    EXPECT_DOUBLE_EQ(e->Aftrekbedrag, 0);
    EXPECT_DOUBLE_EQ(e->InkomenClient.Huurinkomsten, 0);
    EXPECT_EQ(e->InkomenPartner.AantalDienstverbanden, 0);
    EXPECT_EQ(e->GetInvoerLeningdeelVorm(3), BlackboxHypotheekValidatieT::VormOngedefinieerd);
    EXPECT_DOUBLE_EQ(e->Toetsrente, 4.5);
}

TEST_F(ValidatieTest, LoanPartAccessorsCheckTheirIndexAndNameThemselves)
{
    auto e = validatieEngine(86);
    using E = BlackboxHypotheekValidatieT;
    BlackboxRVPT periode;
    periode.Naam = QStringLiteral("10 jaar vast");
    periode.Vorm = 1;
    periode.LooptijdInMaanden = 120;
    const std::pair<const char *, std::function<void(E &, int)>> accessors[] = {
        {"GetInvoerLeningdeelArrangement", [](E &x, int i) { x.GetInvoerLeningdeelArrangement(i); }},
        {"SetInvoerLeningdeelArrangement", [](E &x, int i) { x.SetInvoerLeningdeelArrangement(i, QStringLiteral("KLANN")); }},
        {"GetInvoerLeningdeelBedrag", [](E &x, int i) { x.GetInvoerLeningdeelBedrag(i); }},
        {"SetInvoerLeningdeelBedrag", [](E &x, int i) { x.SetInvoerLeningdeelBedrag(i, 1000.0 * (i + 1)); }},
        {"GetInvoerLeningdeelLooptijdmaanden", [](E &x, int i) { x.GetInvoerLeningdeelLooptijdmaanden(i); }},
        {"SetInvoerLeningdeelLooptijdmaanden", [](E &x, int i) { x.SetInvoerLeningdeelLooptijdmaanden(i, 360); }},
        {"GetInvoerLeningdeelRente", [](E &x, int i) { x.GetInvoerLeningdeelRente(i); }},
        {"SetInvoerLeningdeelRente", [](E &x, int i) { x.SetInvoerLeningdeelRente(i, 3.9); }},
        {"GetInvoerLeningdeelRentevastPeriode", [](E &x, int i) { x.GetInvoerLeningdeelRentevastPeriode(i); }},
        {"SetInvoerLeningdeelRentevastPeriode", [](E &x, int i) { x.SetInvoerLeningdeelRentevastPeriode(i, 120); }},
        {"GetInvoerLeningdeelRentevastPeriodeSoort", [](E &x, int i) { x.GetInvoerLeningdeelRentevastPeriodeSoort(i); }},
        {"SetInvoerLeningdeelRentevastPeriodeSoort",
         [&periode](E &x, int i) { x.SetInvoerLeningdeelRentevastPeriodeSoort(i, &periode); }},
        {"GetInvoerLeningdeelVorm", [](E &x, int i) { x.GetInvoerLeningdeelVorm(i); }},
        {"SetInvoerLeningdeelVorm", [](E &x, int i) { x.SetInvoerLeningdeelVorm(i, 1); }},
    };
    for (const auto &[naam, accessor] : accessors) {
        for (int index : {0, 4})
            EXPECT_NO_THROW(accessor(*e, index)) << naam << " " << index;
        for (int index : {-1, 5}) {
            try {
                accessor(*e, index);
                ADD_FAILURE() << naam << " accepted " << index;
            } catch (const ELeningDeelIndexException &fout) {
                EXPECT_EQ(fout.message(), QStringLiteral("Foutieve waarde voor LeningDeelIndex (%1) in "
                                                         "BlackboxHypotheekValidatieT.%2")
                                              .arg(index)
                                              .arg(QString::fromLatin1(naam)));
            }
        }
    }
    // What was set is read back, per loan part.
    EXPECT_EQ(e->GetInvoerLeningdeelArrangement(4), QStringLiteral("KLANN"));
    EXPECT_DOUBLE_EQ(e->GetInvoerLeningdeelBedrag(4), 5000);
    EXPECT_DOUBLE_EQ(e->GetInvoerLeningdeelBedrag(0), 1000);
    EXPECT_EQ(e->GetInvoerLeningdeelLooptijdmaanden(4), 360);
    EXPECT_DOUBLE_EQ(e->GetInvoerLeningdeelRente(4), 3.9);
    EXPECT_EQ(e->GetInvoerLeningdeelRentevastPeriode(4), 120);
    ASSERT_NE(e->GetInvoerLeningdeelRentevastPeriodeSoort(4), nullptr);
    EXPECT_EQ(e->GetInvoerLeningdeelRentevastPeriodeSoort(4)->LooptijdInMaanden, 120);
    EXPECT_EQ(e->GetInvoerLeningdeelRentevastPeriodeSoort(2), nullptr);
    EXPECT_EQ(e->GetInvoerLeningdeelVorm(4), 1);
    e->SetInvoerLeningdeelRentevastPeriodeSoort(4, nullptr);
    EXPECT_EQ(e->GetInvoerLeningdeelRentevastPeriodeSoort(4), nullptr);
}

TEST_F(ValidatieTest, TheSmallestLoanPartAlwaysCountsPartZero)
{
    auto e = validatieEngine(86);
    const double bedragen[] = {80000, 50000, 120000, 30000, 10000};
    for (int i = 0; i < 5; ++i)
        e->SetInvoerLeningdeelBedrag(i, bedragen[i]);
    struct GevalT
    {
        int aantal;
        double kleinste;
    };
    for (const GevalT g : {GevalT{0, 80000}, GevalT{1, 80000}, GevalT{2, 50000}, GevalT{4, 30000},
                           GevalT{5, 10000}, GevalT{BlackboxHypotheekValidatieT::kNietOpgegeven, 80000},
                           GevalT{9, 10000}}) {
        e->setAantalLeningdelen(g.aantal);
        EXPECT_DOUBLE_EQ(e->getKleinsteLeningdeelBedrag(), g.kleinste) << g.aantal;
        EXPECT_EQ(e->EenLeningdeel, g.aantal == 1) << g.aantal;
    }
}

TEST_F(ValidatieTest, UnderNHGTheGeneralRulesAreRead)
{
    auto zuider = validatieEngine(167); // no rule document of its own
    EXPECT_FALSE(zuider->isValidatieAanwezig());
    EXPECT_EQ(zuider->getValidatieDB(), zuider->getMaatschappijValidatieDB());

    zuider->NHG = true;
    EXPECT_EQ(zuider->getValidatieDB(), zuider->getMaatschappijValidatieDB());
    zuider->setNHGRegels(true);
    EXPECT_EQ(zuider->getValidatieDB(), zuider->getNHGValidatieDB());
    EXPECT_TRUE(zuider->isValidatieAanwezig());
    EXPECT_DOUBLE_EQ(zuider->getRegelFloat(14), 470000);
    EXPECT_EQ(zuider->getValidatieDB()->getMaatschappijID(), 0);

    // One general reader for every validatieEngine.
    auto kust = validatieEngine(86);
    EXPECT_EQ(kust->getNHGValidatieDB(), zuider->getNHGValidatieDB());
    EXPECT_NE(kust->getMaatschappijValidatieDB(), zuider->getMaatschappijValidatieDB());
}

// Lender 311 reads rules 106, 107 and 150 as true, and rule 63 reads as 0
// unless value 389 switches it on. Under NHG those rules are the general
// ones every lender reads: the faulty validatieEngine wrote the change into them.
TEST_F(ValidatieTest, RuleAdjustmentsStayWithTheEngineThatMakesThem)
{
    auto mij311 = validatieEngine(311, true, &zonderSoortRegelsDb());
    mij311->NHG = true;
    mij311->setNHGRegels(true);
    auto kust = validatieEngine(86, true, &zonderSoortRegelsDb());
    kust->NHG = true;
    kust->setNHGRegels(true);

    for (int regel : {106, 107, 150}) {
        ASSERT_NE(mij311->getValidatie(regel), nullptr) << regel;
        EXPECT_TRUE(mij311->getValidatie(regel)->waardeBoolean) << regel;
        EXPECT_EQ(mij311->getValidatie(regel)->soort, BlackboxValidatieT::Boolean) << regel;
        EXPECT_FALSE(kust->getRegelBoolean(regel)) << regel;
        EXPECT_TRUE(mij311->getNHGValidatieDB()->getValidatie(regel)->isLeeg()) << regel;
    }
    // Rule 63 of the general set holds 100; while value 389 is absent every
    // validatieEngine reads 0, and the shared rule keeps 100.
    EXPECT_EQ(kust->getRegelInteger(63), 0);
    EXPECT_EQ(kust->getValidatie(63)->soort, BlackboxValidatieT::Integer);
    EXPECT_EQ(mij311->getRegelInteger(63), 0);
    EXPECT_EQ(kust->getNHGValidatieDB()->getValidatie(63)->waardeInteger, 100);

    // The lender's own set under its own rules.
    auto eigen = validatieEngine(501);
    EXPECT_EQ(eigen->getRegelInteger(63), 0);
    EXPECT_EQ(eigen->getMaatschappijValidatieDB()->getValidatie(63)->waardeInteger, 70);
    EXPECT_FALSE(eigen->getRegelBoolean(106));
    // A lender without rules reads 0 as well.
    EXPECT_EQ(validatieEngine(167)->getRegelInteger(63), 0);

    ValidatieCacheT::reset();
    auto aan = validatieEngine(501, true, &testDbMet389());
    EXPECT_EQ(aan->getRegelInteger(63), 70);
}

TEST_F(ValidatieTest, FloatComparisonRoundsBothSidesAndNeverPassesAnEmptyRule)
{
    auto e = validatieEngine(501); // rule 19 = 5.56, rule 58 empty, rule 5 not named
    struct GevalT
    {
        int op;
        int decimalen;
        double waarde;
        bool uitkomst;
    };
    const GevalT gevallen[] = {
        {0, 2, 5.559, true},  // both 5.56
        {6, 2, 5.559, false}, // 5.56 is not above 5.56
        {1, 2, 5.559, false}, {2, 2, 5.561, false}, {2, 2, 5.566, true}, {3, 2, 5.554, true},
        {3, 2, 5.555, false}, // 5.555 rounds half to even: 5.56
        {4, 2, 5.559, true},  {5, 2, 5.559, true},  {5, 2, 5.57, false}, {6, 3, 5.5604, false},
        {6, 3, 5.5606, true}, {7, 1, 5.5, true},    {7, 1, 5.56, false}, {0, 0, 6.4, true},
        {8, 2, 5.56, false},  {-1, 2, 5.56, false},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(e->vergelijkValidatieFloat(g.op, 19, g.decimalen, g.waarde), g.uitkomst)
            << "op " << g.op << " " << g.waarde;

    // An empty rule and a rule without value compare false with every
    // operator: neither is a limit of 0.
    for (int op = 0; op <= 7; ++op) {
        EXPECT_FALSE(e->vergelijkValidatieFloat(op, 58, 2, 0)) << op;
        EXPECT_FALSE(e->vergelijkValidatieFloat(op, 5, 2, 0)) << op;
        EXPECT_FALSE(e->vergelijkValidatieFloat(op, 5, 2, 100000)) << op;
        EXPECT_FALSE(e->vergelijkValidatieInteger(0, op, 58)) << op;
    }
    // A lender without rules compares false.
    auto zuider = validatieEngine(167);
    EXPECT_FALSE(zuider->vergelijkValidatieFloat(0, 19, 2, 0));
    EXPECT_FALSE(zuider->vergelijkValidatieInteger(0, 0, 11));
}

TEST_F(ValidatieTest, IntegerComparisonByOperator)
{
    auto e = validatieEngine(501); // rule 11 = 360
    const std::tuple<int, int, bool> gevallen[] = {
        {360, 0, true}, {359, 0, false}, {359, 1, true}, {361, 2, true}, {360, 2, false},
        {359, 3, true}, {360, 4, true},  {359, 4, false}, {360, 5, true}, {361, 5, false},
        {360, 6, false},
    };
    for (const auto &[waarde, op, uitkomst] : gevallen)
        EXPECT_EQ(e->vergelijkValidatieInteger(waarde, op, 11), uitkomst) << waarde << " op " << op;
}

TEST_F(ValidatieTest, MessagesTakeTextAndLevelOfTheirExactCode)
{
    auto e = validatieEngine(86);
    ASSERT_TRUE(e->isValidatieAanwezig());
    e->voegMeldingToe(200, 360);
    EXPECT_EQ(e->Meldingen, QStringList{QStringLiteral("De looptijd is langer dan 360 maanden.")});
    EXPECT_EQ(e->AantalFouten, 0);
    EXPECT_EQ(e->ErgsteNivo, 1);
    EXPECT_EQ(e->ErgsteCode, 200);

    e->voegMeldingToe(10, 59.6);
    EXPECT_EQ(e->AantalFouten, 1);
    EXPECT_EQ(e->ErgsteNivo, 2);
    EXPECT_EQ(e->ErgsteCode, 10);
    EXPECT_EQ(e->ErgsteTekst, QStringLiteral("De looptijd is korter dan 60 maanden."));

    // Level 0 adds nothing; a later warning does not replace the worst.
    e->voegMeldingToe(400, 0);
    e->voegMeldingToe(300, 2.5);
    EXPECT_EQ(e->Meldingen.size(), 3);
    EXPECT_EQ(e->Meldingen.last(), QStringLiteral("De ingangsdatum ligt na 2,50."));
    EXPECT_EQ(e->ErgsteCode, 10);

    // Code 150 is not in the catalogue. The faulty lookup gave it the text
    // and level of code 200 (a warning); it is a blocking unknown fault.
    e->voegMeldingToe(150, 1);
    EXPECT_EQ(e->Meldingen.last(), QStringLiteral("Onbekende fout 150 gevonden."));
    EXPECT_EQ(e->AantalFouten, 2);
    // Above the highest code as well.
    e->voegMeldingToe(9999, 1);
    EXPECT_EQ(e->Meldingen.last(), QStringLiteral("Onbekende fout 9999 gevonden."));
    EXPECT_EQ(e->AantalFouten, 3);
    EXPECT_EQ(e->ErgsteNivo, 2);
    EXPECT_EQ(e->ErgsteCode, 10);

    e->wisResultaat();
    EXPECT_TRUE(e->Meldingen.isEmpty());
    EXPECT_EQ(e->AantalFouten, 0);
    EXPECT_EQ(e->ErgsteNivo, 0);
    EXPECT_EQ(e->ErgsteCode, 0);
    EXPECT_EQ(e->ErgsteTekst, QString());
}

TEST_F(ValidatieTest, Rule134AndReadsOfMissingRules)
{
    EXPECT_TRUE(validatieEngine(502)->isRegel134());
    EXPECT_FALSE(validatieEngine(86)->isRegel134());
    auto e = validatieEngine(501);
    EXPECT_TRUE(e->isRegelLeeg(58));
    EXPECT_TRUE(e->isRegelLeeg(5));
    EXPECT_TRUE(e->isRegelLeeg(4711));
    EXPECT_FALSE(e->isRegelLeeg(19));
    EXPECT_DOUBLE_EQ(e->getRegelFloat(4711), 0);
    EXPECT_EQ(e->Foutmelding, QString());
}

TEST_F(ValidatieTest, AnEngineOnADatabaseThatCannotBeOpenedSaysSo)
{
    ProductDb weg(QStringLiteral("/nonexistent/tarvo/productdb.db"));
    BlackboxHypotheekValidatieT e(weg);
    e.setMaatschappij(86);
    EXPECT_NE(e.Foutmelding, QString());
    e.setValidatieAanwezig(true);
    EXPECT_FALSE(e.isValidatieAanwezig());
    EXPECT_EQ(e.Foutmelding,
              QStringLiteral("Database connectie bestaan niet. (TBlackboxHypotheekValidatieDB.GetValidaties)"));
    e.voegMeldingToe(100, 1);
    EXPECT_TRUE(e.Meldingen.isEmpty());
}

// Start-up installs both factories: every lender record owns an validatieEngine set to
// its lender and its "HeeftValidatieInfo", and the maximum test reads the
// rule tables of the product database.
TEST_F(ValidatieTest, InstalledFactoriesGiveEveryLenderItsEngineAndTheMaximumTestItsTables)
{
    ProductDb &instance = ProductDb::instance();
    const QString vorigPad = instance.path();
    ValidatieProductDbT db(validatieSql() + sqlMaatschappij(501, true));
    instance.setPath(db.pad());
    InstalleerValidatieFactories();

    TMaatschappijDB maatschappijen(instance);
    const BlackboxMaatschappijP kust = maatschappijen.GetMaatschappij(86);
    ASSERT_NE(kust, nullptr);
    BlackboxHypotheekValidatieT *validatie = BlackboxHypotheekValidatieT::getValidatieVan(*kust);
    ASSERT_NE(validatie, nullptr);
    EXPECT_EQ(validatie->getMaatschappijID(), 86);
    EXPECT_TRUE(validatie->isValidatieAanwezig());
    EXPECT_DOUBLE_EQ(validatie->getRegelFloat(15), 100);
    // A lender whose record says it has no rules.
    BlackboxHypotheekValidatieT *zuider = BlackboxHypotheekValidatieT::getValidatieVan(*maatschappijen.GetMaatschappij(167));
    ASSERT_NE(zuider, nullptr);
    EXPECT_FALSE(zuider->getMaatschappijValidatieDB()->isValidatieAanwezig());

    MaximaalProductDbT feiten(instance);
    BlackboxMaximaalT maximaal(&feiten);
    maximaal.MaatschappijId = 501;
    maximaal.LaadRegels();
    EXPECT_EQ(maximaal.RegelsFout, QString());
    ASSERT_NE(dynamic_cast<TBlackboxHypotheekValidatieDB *>(maximaal.MaatschappijRegels.get()), nullptr);
    EXPECT_DOUBLE_EQ(maximaal.getRegelBedrag(19), 5.56);
    EXPECT_EQ(maximaal.getRegelInteger(63), 0); // value 389 absent
    maximaal.AlgemeneRegelsGebruiken = true;
    EXPECT_DOUBLE_EQ(maximaal.getRegelBedrag(14), 470000);

    // The current home reaches the engines by lender id.
    EXPECT_TRUE(OverbruggingsRegelT::setBron({}));

    TMaatschappijDB::setRegelsFactory({});
    RegelTabellenT::setFactory({});
    ValidatieCacheT::reset();
    instance.setPath(vorigPad);
}
