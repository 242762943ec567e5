#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalAlias.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include "products/productdb/ProductDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The demonstration product database (numbered value 389 absent), and one in
// which value 389 switches rule 63 on.
MaximaalProductDbT &productDb()
{
    static MaximaalProductDbBouwerT theDb;
    static MaximaalProductDbT theFacts(theDb.db());
    return theFacts;
}

MaximaalProductDbT &productDbMet389()
{
    static MaximaalProductDbBouwerT theDb(
        QStringLiteral("INSERT INTO WaardenAllerlei VALUES (389, 1, 'Regel 63');"));
    static MaximaalProductDbT theFacts(theDb.db());
    return theFacts;
}

// A capital-rate source for the lifetime of the object.
class ScopedKapitaalrenteT
{
public:
    explicit ScopedKapitaalrenteT(BlackboxMaximaalT::KapitaalrenteBronT aBron)
        : fVorige(BlackboxMaximaalT::setKapitaalrenteBron(std::move(aBron)))
    {
    }
    ~ScopedKapitaalrenteT() { BlackboxMaximaalT::setKapitaalrenteBron(std::move(fVorige)); }

private:
    BlackboxMaximaalT::KapitaalrenteBronT fVorige;
};

// A run that keeps to the test's protocol of reuse and counts how often it
// really computes.
struct ProefRunT
{
    int berekend = 0;

    std::uint8_t operator()(BlackboxMaximaalT &aTest, int aMij, const QString &anArrangement)
    {
        if (const std::optional<std::uint8_t> status = aTest.ResultaatUitCache(aMij, anArrangement))
            return *status;
        aTest.StartBerekening();
        ++berekend;
        aTest.MaxHypotheek = aTest.Hypotheekbedrag * 0.9 + aMij;
        aTest.StatusTekst = anArrangement;
        aTest.Uitleg = {QStringLiteral("berekening %1").arg(berekend)};
        aTest.RenteOpslagTeksten = QStringList{QStringLiteral("opslag")};
        aTest.Status = aTest.ToetsUitkomst = std::uint8_t(16 + aMij % 2);
        aTest.BewaarResultaat(aMij, anArrangement);
        return aTest.ToetsUitkomst;
    }
};

void vulInvoer(BlackboxMaximaalT &aTest)
{
    aTest.Hypotheekbedrag = 300000;
    aTest.Koopsom = 320000;
    aTest.Ingangsdatum = 46204;
    aTest.InkomenClient.AantalDienstverbanden = 1;
    aTest.InkomenClient.Dienstverbanden[0].Salaris = 60000;
}

} // namespace

// ---- Creation ---------------------------------------------------------------------------------

TEST(BlackboxMaximaal, ANewTestStartsEmpty)
{
    BlackboxMaximaalT test(&productDb());
    EXPECT_EQ(test.MaatschappijId, -1);
    EXPECT_EQ(test.EDRFactor, 1.0);
    EXPECT_EQ(test.Peildatum, 0);
    EXPECT_FALSE(test.HeeftLeningdelen);
    EXPECT_TRUE(test.Leningdelen.empty());
    EXPECT_TRUE(test.Uitleg.isEmpty());
    EXPECT_TRUE(test.InkomenUitleg.isEmpty());
    EXPECT_FALSE(test.RenteOpslagTeksten.has_value());
    EXPECT_FALSE(test.HuidigeWoonsituatie.has_value());
    EXPECT_EQ(test.InkomenClient.AantalDienstverbanden, 0);
    EXPECT_EQ(test.InkomenVerloopClient.getAantal(), 0);
    EXPECT_EQ(test.MaatschappijRegels, nullptr);
    EXPECT_TRUE(test.isInvoerGewijzigd());
}

TEST(BlackboxMaximaal, TheCapitalRateComesFromTheInstalledSourceOrIs53)
{
    {
        const ScopedKapitaalrenteT geen{{}};
        EXPECT_EQ(BlackboxMaximaalT::getKapitaalrente(true), 5.3);
        EXPECT_EQ(BlackboxMaximaalT(&productDb()).Kapitaalrente, 5.3);
    }
    {
        const ScopedKapitaalrenteT bron{
            [](bool aMetEigenWaarde) { return aMetEigenWaarde ? 4.2 : 5.0; }};
        EXPECT_EQ(BlackboxMaximaalT::getKapitaalrente(false), 5.0);
        EXPECT_EQ(BlackboxMaximaalT(&productDb()).Kapitaalrente, 4.2);
    }
    {
        const ScopedKapitaalrenteT kapot{
            [](bool) -> double { throw std::runtime_error("geen tabel"); }};
        EXPECT_EQ(BlackboxMaximaalT::getKapitaalrente(true), 5.3);
    }
}

// ---- Rule tables
// ---------------------------------------------------------------------------------

TEST(BlackboxMaximaal, LoadingTakesTheLendersTablesAndTheGeneralOnes)
{
    RegelFactoryT factory;
    factory.perMaatschappij[86].integer(37, 100);
    factory.perMaatschappij[0].bedrag(14, 470000);
    BlackboxMaximaalT test(&productDb());
    test.MaatschappijId = 86;
    test.LaadRegels();

    ASSERT_NE(test.MaatschappijRegels, nullptr);
    ASSERT_NE(test.AlgemeneRegels, nullptr);
    const auto &lender = static_cast<const RegelTabelT &>(*test.MaatschappijRegels);
    const auto &algemeen = static_cast<const RegelTabelT &>(*test.AlgemeneRegels);
    EXPECT_EQ(lender.MaatschappijId(), 86);
    EXPECT_TRUE(lender.validatieAanwezig); // the lender record says it has rules
    EXPECT_TRUE(lender.isGeladen());
    EXPECT_EQ(algemeen.MaatschappijId(), 0);
    EXPECT_TRUE(algemeen.validatieAanwezig);
    EXPECT_TRUE(algemeen.isGeladen());
    ASSERT_NE(test.Maatschappij, nullptr);
    EXPECT_EQ(test.Maatschappij->Naam, QStringLiteral("Kustlicht"));
    EXPECT_TRUE(test.RegelsFout.isEmpty());

    EXPECT_EQ(test.getRegelInteger(37), 100);
    EXPECT_FALSE(test.getRegel(14).has_value());
    test.AlgemeneRegelsGebruiken = true;
    EXPECT_EQ(test.getRegelBedrag(14), 470000);
    EXPECT_FALSE(test.getRegel(37).has_value());
}

TEST(BlackboxMaximaal, ALenderWithoutRulesOrWithoutARecordHasNoRules)
{
    RegelFactoryT factory;
    factory.perMaatschappij[167].integer(37, 100); // the lender record says it has none
    for (int mij : {167, 999}) {
        BlackboxMaximaalT test(&productDb());
        test.MaatschappijId = mij;
        test.LaadRegels();
        ASSERT_NE(test.MaatschappijRegels, nullptr) << mij;
        EXPECT_FALSE(static_cast<const RegelTabelT &>(*test.MaatschappijRegels).validatieAanwezig)
            << mij;
        EXPECT_FALSE(test.getRegel(37).has_value()) << mij;
        EXPECT_EQ(test.getRegelInteger(37), 0) << mij;
    }
}

TEST(BlackboxMaximaal, WithoutTablesEveryRuleIsAbsent)
{
    const RegelTabellenT::FactoryT vorige = RegelTabellenT::setFactory({});
    BlackboxMaximaalT test(&productDb());
    test.MaatschappijId = 86;
    test.LaadRegels();
    RegelTabellenT::setFactory(vorige);

    EXPECT_FALSE(test.RegelsFout.isEmpty());
    EXPECT_EQ(test.MaatschappijRegels, nullptr);
    EXPECT_EQ(test.AlgemeneRegels, nullptr);
    EXPECT_FALSE(test.getRegel(37).has_value());
    EXPECT_EQ(test.getRegelInteger(37), 0);
    EXPECT_FALSE(test.getRegelJa(146));
    EXPECT_TRUE(test.getRegelTekst(84).isEmpty());
}

TEST(BlackboxMaximaal, AReaderInErrorLoadsNothingAndLeavesItsText)
{
    RegelFactoryT factory;
    factory.perMaatschappij[86].integer(37, 100);
    factory.foutBijMaken = QStringLiteral(
        "Database connectie bestaan niet. (TBlackboxHypotheekValidatieDB.GetValidaties)");
    BlackboxMaximaalT test(&productDb());
    test.MaatschappijId = 86;
    test.LaadRegels();
    EXPECT_EQ(test.RegelsFout, factory.foutBijMaken);
    EXPECT_EQ(test.Maatschappij, nullptr); // not fetched
    ASSERT_NE(test.MaatschappijRegels, nullptr);
    EXPECT_FALSE(test.MaatschappijRegels->isGeladen());
}

TEST(BlackboxMaximaal, AFailureWhileLoadingLeavesTheReaderOutAndPassesOn)
{
    RegelFactoryT factory;
    factory.perMaatschappij[86].faalBijLaden = true;
    BlackboxMaximaalT test(&productDb());
    test.MaatschappijId = 86;
    EXPECT_THROW(test.LaadRegels(), std::runtime_error);
    EXPECT_EQ(test.MaatschappijRegels, nullptr);
    EXPECT_FALSE(test.getRegel(37).has_value());
}

TEST(BlackboxMaximaal, Rule63ReadsAsZeroUnlessValue389SwitchesItOn)
{
    RegelFactoryT factory;
    factory.perMaatschappij[86].integer(63, 33);

    BlackboxMaximaalT uit(&productDb());
    uit.MaatschappijId = 86;
    uit.LaadRegels();
    const std::optional<BlackboxValidatieT> regel = uit.getRegel(63);
    ASSERT_TRUE(regel.has_value());
    EXPECT_EQ(regel->waardeInteger, 0);
    EXPECT_EQ(regel->waardeFloat, 0);
    EXPECT_EQ(regel->ruweWaarde, 0);
    EXPECT_EQ(regel->waardeTekst, QStringLiteral("0"));
    // The lender's own record, which other readers share, keeps its value.
    EXPECT_EQ(uit.MaatschappijRegels->getRegel(63)->waardeInteger, 33);

    BlackboxMaximaalT aan(&productDbMet389());
    aan.MaatschappijId = 86;
    aan.LaadRegels();
    EXPECT_EQ(aan.getRegelInteger(63), 33);
}

// ---- Loan parts
// ----------------------------------------------------------------------------------

TEST(BlackboxMaximaal, LoanPartsGiveAnItemPerAmountWithTheirFixedPeriod)
{
    auto deel = [](const char *product, double box1, double box3, const char *periode,
                   int soort = 1) {
        TInputLeningDeel d;
        d.Arrangement = QString::fromUtf8(product);
        d.BedragBox1 = box1;
        d.BedragBox3 = box3;
        d.RentevastPeriode = QString::fromUtf8(periode);
        d.Rente = 3.9;
        d.RVPSoort = std::uint8_t(soort);
        d.RenteVast = soort == 5 ? 0 : 3.9;
        d.LooptijdMaanden = 360;
        d.SoortHypotheek = 1;
        return d;
    };
    const std::vector<TInputLeningDeel> delen = {
        deel("KLANN", 100000, 0, "10 jaar vast"),
        deel("KLANN", 0, 0, "10 jaar vast"),           // nothing to borrow: no item
        deel("KLANN", 50000, 20000, "5 jaar vast", 5), // two items
        deel("KLANN", 10000, 0, "Bestaat niet"),       // no such period
        deel("KLANN", 10000, 0, "20 jaar vast"),       // an inactive period
        deel("KL'ANN", 1000, 0, "10 jaar ') OR (1=1"), // texts stay texts
    };
    BlackboxMaximaalT test(&productDb());
    test.setLeningdelen(delen);

    ASSERT_TRUE(test.HeeftLeningdelen);
    struct Verwacht
    {
        double bedrag;
        bool box3;
        int maanden;
        bool variabel;
    };
    const Verwacht verwacht[] = {
        {100000, false, 120, false}, {50000, false, 60, true}, {20000, true, 60, true},
        {10000, false, 0, false},    {10000, false, 0, false}, {1000, false, 0, false},
    };
    ASSERT_EQ(test.Leningdelen.size(), std::size(verwacht));
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        const TLeningDeel &item = test.Leningdelen[i];
        EXPECT_EQ(item.Bedrag, verwacht[i].bedrag) << i;
        EXPECT_EQ(item.Box3, verwacht[i].box3) << i;
        EXPECT_EQ(item.RVPMaanden, verwacht[i].maanden) << i;
        EXPECT_EQ(item.Variabel, verwacht[i].variabel) << i;
        EXPECT_EQ(item.Rente, 3.9) << i;
        EXPECT_EQ(item.LooptijdMaanden, 360) << i;
        EXPECT_FALSE(item.Tijdelijk) << i;
        EXPECT_TRUE(item.Omschrijving.isEmpty()) << i;
    }

    test.setLeningdelen(nullptr);
    EXPECT_FALSE(test.HeeftLeningdelen);
    EXPECT_TRUE(test.Leningdelen.empty());
    test.setLeningdelen(std::vector<TInputLeningDeel>{deel("KLANN", 0, 0, "10 jaar vast")});
    EXPECT_FALSE(test.HeeftLeningdelen);
}

TEST(BlackboxMaximaal, AnUnreadableProductDatabaseGivesEveryPartPeriodMinusOne)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("kapot.db"));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("dit is geen database");
    bestand.close();
    ProductDb kapot(pad);
    MaximaalProductDbT feiten(kapot);

    TInputLeningDeel a;
    a.Arrangement = QStringLiteral("KLANN");
    a.RentevastPeriode = QStringLiteral("10 jaar vast");
    a.BedragBox1 = 1000;
    a.BedragBox3 = 500;
    BlackboxMaximaalT test(&feiten);
    test.setLeningdelen(std::vector<TInputLeningDeel>{a, a});
    ASSERT_EQ(test.Leningdelen.size(), 4u);
    for (const TLeningDeel &item : test.Leningdelen)
        EXPECT_EQ(item.RVPMaanden, -1);
    EXPECT_TRUE(test.HeeftLeningdelen);
}

// ---- Comparing inputs
// ------------------------------------------------------------------------------

TEST(BlackboxMaximaal, TwoStartTimesOnOneDayAreTheSameInput)
{
    BlackboxMaximaalT a(&productDb());
    BlackboxMaximaalT b(&productDb());
    a.Ingangsdatum = 46204.25;
    b.Ingangsdatum = 46204.75;
    a.Peildatum = 46300.1;
    b.Peildatum = 46300.9;
    EXPECT_FALSE(a.InvoerVerschilt(b));
    b.Ingangsdatum = 46205.1;
    EXPECT_TRUE(a.InvoerVerschilt(b));
    b.Ingangsdatum = a.Ingangsdatum;
    b.Peildatum = 46301;
    EXPECT_TRUE(a.InvoerVerschilt(b));
}

TEST(BlackboxMaximaal, EveryInputFieldTakesPartInTheComparison)
{
    using WijzigingT = std::function<void(BlackboxMaximaalT &)>;
    const std::pair<const char *, WijzigingT> wijzigingen[] = {
        {"Overdrachtsbelasting", [](BlackboxMaximaalT &t) { t.Overdrachtsbelasting = 1; }},
        {"MetPartner", [](BlackboxMaximaalT &t) { t.MetPartner = true; }},
        {"HypotheekBox1", [](BlackboxMaximaalT &t) { t.HypotheekBox1 = 1; }},
        {"NHGNormToets", [](BlackboxMaximaalT &t) { t.NHGNormToets = true; }},
        {"Hypotheekbedrag", [](BlackboxMaximaalT &t) { t.Hypotheekbedrag += 1; }},
        {"InkomenNietGespecificeerdClient",
         [](BlackboxMaximaalT &t) { t.InkomenNietGespecificeerdClient = true; }},
        {"EDRFactor", [](BlackboxMaximaalT &t) { t.EDRFactor = 10; }},
        {"HDNMaatschappijCode",
         [](BlackboxMaximaalT &t) { t.HDNMaatschappijCode = QStringLiteral("KL"); }},
        {"InkomenClient",
         [](BlackboxMaximaalT &t) { t.InkomenClient.Dienstverbanden[0].Salaris += 1; }},
        {"InkomenPartner", [](BlackboxMaximaalT &t) { t.InkomenPartner.Huurinkomsten = 1; }},
        {"InkomenVerloopPartner",
         [](BlackboxMaximaalT &t) { t.InkomenVerloopPartner.voegToe({}); }},
        {"HuidigeWoonsituatie", [](BlackboxMaximaalT &t) { t.HuidigeWoonsituatie.emplace(); }},
        {"bestaand leningdeel",
         [](BlackboxMaximaalT &t) { t.HuidigeWoonsituatie.emplace().Delen[3].ToekomstRente = 4; }},
        {"VerplichtingenBKR",
         [](BlackboxMaximaalT &t) {
             t.VerplichtingenBKR.push_back({7, 20000, 100, 1, 0});
         }},
        {"rente leningdeel", [](BlackboxMaximaalT &t) { t.Leningdelen[0].Rente = 4.1; }},
        {"ProductKenmerk73", [](BlackboxMaximaalT &t) { t.ProductKenmerk73 = true; }},
        {"Restschuld", [](BlackboxMaximaalT &t) { t.Restschuld = 1; }},
        {"geen berekening", [](BlackboxMaximaalT &t) { t.Berekening.reset(); }},
        {"zachte criteria", [](BlackboxMaximaalT &t) { t.Berekening->ZachteCriteria[2] = 4; }},
    };
    BlackboxMaximaalT basis(&productDb());
    vulInvoer(basis);
    basis.Leningdelen.resize(1);
    basis.Berekening.emplace();
    for (const auto &[naam, wijzig] : wijzigingen) {
        std::unique_ptr<BlackboxMaximaalT> ander = basis.KopieerInvoer();
        EXPECT_FALSE(basis.InvoerVerschilt(*ander)) << naam;
        wijzig(*ander);
        EXPECT_TRUE(basis.InvoerVerschilt(*ander)) << naam;
        EXPECT_TRUE(ander->InvoerVerschilt(basis)) << naam;
    }
}

TEST(BlackboxMaximaal, WhatTheRunSetsItselfIsNoInput)
{
    BlackboxMaximaalT basis(&productDb());
    vulInvoer(basis);
    basis.Leningdelen.resize(1);
    std::unique_ptr<BlackboxMaximaalT> ander = basis.KopieerInvoer();
    ander->Leningdelen[0].Toetsrente = 5;
    ander->MaxHypotheek = 250000;
    ander->Uitleg = QStringList{QStringLiteral("regel")};
    ander->ArrangementCode = QStringLiteral("KLAF");
    ander->AftrekInkomenClient = 300;
    ander->LooptijdJarenToets = 30;
    ander->MaatschappijId = 86;
    ander->InkomenClient.Dienstverbanden[0].InkomenBoven40Uur = 10;
    EXPECT_FALSE(basis.InvoerVerschilt(*ander));
}

TEST(BlackboxMaximaal, ACopyOfTheInputHoldsTheInputAndNoResult)
{
    BlackboxMaximaalT origineel(&productDb());
    vulInvoer(origineel);
    origineel.MaxHypotheek = 1;
    origineel.HuidigeWoonsituatie.emplace().Delen[0].BedragBox1 = 90000;
    const std::unique_ptr<BlackboxMaximaalT> kopie = origineel.KopieerInvoer();
    EXPECT_FALSE(kopie->InvoerVerschilt(origineel));
    EXPECT_EQ(kopie->Hypotheekbedrag, 300000);
    EXPECT_EQ(kopie->HuidigeWoonsituatie->Delen[0].BedragBox1, 90000);
    EXPECT_EQ(kopie->MaxHypotheek, 0);
    kopie->InkomenClient.Dienstverbanden[0].Salaris = 1;
    EXPECT_EQ(origineel.InkomenClient.Dienstverbanden[0].Salaris, 60000);
}

// ---- Reusing results
// --------------------------------------------------------------------------------

TEST(BlackboxMaximaal, AnUnchangedInputIsAnsweredFromTheCache)
{
    BlackboxMaximaalT test(&productDb());
    vulInvoer(test);
    ProefRunT run;
    EXPECT_EQ(run(test, 86, QStringLiteral("KLANN")), 16);
    test.MaxHypotheek = 0;
    test.Uitleg.clear();
    test.RenteOpslagTeksten.reset();

    EXPECT_EQ(run(test, 86, QStringLiteral("KLANN")), 16);
    EXPECT_EQ(run.berekend, 1);
    EXPECT_EQ(test.MaxHypotheek, 300000 * 0.9 + 86);
    EXPECT_EQ(test.Uitleg, QStringList{QStringLiteral("berekening 1")});
    EXPECT_EQ(test.RenteOpslagTeksten, QStringList{QStringLiteral("opslag")});
    EXPECT_EQ(test.Status, 16);
}

TEST(BlackboxMaximaal, ChangingTransferTaxOrThePartnerComputesAgain)
{
    BlackboxMaximaalT test(&productDb());
    vulInvoer(test);
    ProefRunT run;
    run(test, 86, QStringLiteral("KLANN"));
    test.Overdrachtsbelasting = 6400;
    run(test, 86, QStringLiteral("KLANN"));
    EXPECT_EQ(run.berekend, 2);
    test.MetPartner = true;
    run(test, 86, QStringLiteral("KLANN"));
    EXPECT_EQ(run.berekend, 3);
    run(test, 86, QStringLiteral("KLANN"));
    EXPECT_EQ(run.berekend, 3);
    test.VergeetVorigeInvoer();
    run(test, 86, QStringLiteral("KLANN"));
    EXPECT_EQ(run.berekend, 4);
}

TEST(BlackboxMaximaal, EachArrangementOfALenderKeepsItsOwnResult)
{
    BlackboxMaximaalT test(&productDb());
    vulInvoer(test);
    ProefRunT run;
    run(test, 86, QStringLiteral("KLANN"));
    run(test, 86, QStringLiteral("KLAF"));
    EXPECT_EQ(run.berekend, 2);
    EXPECT_EQ(test.StatusTekst, QStringLiteral("KLAF"));
    run(test, 272, QStringLiteral("OBAN"));
    EXPECT_EQ(test.ToetsUitkomst, 16);
    EXPECT_EQ(run(test, 86, QStringLiteral("KLANN")), 16);
    EXPECT_EQ(test.StatusTekst, QStringLiteral("KLANN"));
    EXPECT_EQ(run.berekend, 3);
    EXPECT_TRUE(test.heeftResultaat(86, QStringLiteral("KLAF")));
    EXPECT_FALSE(test.heeftResultaat(86, QStringLiteral("OBAN")));
}

TEST(BlackboxMaximaal, TwoTestsNeverSeeEachOthersResults)
{
    BlackboxMaximaalT pagina(&productDb());
    BlackboxMaximaalT snelToets(&productDb());
    vulInvoer(pagina);
    vulInvoer(snelToets);
    ProefRunT paginaRun;
    ProefRunT snelRun;
    paginaRun(pagina, 86, QStringLiteral("KLANN"));
    // The same input in another object is computed there, not taken over.
    snelRun(snelToets, 86, QStringLiteral("KLANN"));
    EXPECT_EQ(snelRun.berekend, 1);
    // Its changes leave the page's cache alone.
    snelToets.Hypotheekbedrag = 100000;
    snelRun(snelToets, 86, QStringLiteral("KLANN"));
    EXPECT_EQ(snelToets.MaxHypotheek, 100000 * 0.9 + 86);
    paginaRun(pagina, 86, QStringLiteral("KLANN"));
    EXPECT_EQ(paginaRun.berekend, 1);
    EXPECT_EQ(pagina.MaxHypotheek, 300000 * 0.9 + 86);
}

TEST(BlackboxMaximaal, RestoringTakesTheKeptListsAsTheyWere)
{
    BlackboxMaximaalT test(&productDb());
    EXPECT_FALSE(test.HerstelResultaat(86, QString()));
    test.Uitleg = {QStringLiteral("a"), QStringLiteral("b")};
    test.RenteOpslagTeksten.reset();
    test.MaxHypotheek = 5;
    TMaximaalResultaat &bewaard = test.BewaarResultaat(86, QString());
    EXPECT_EQ(bewaard.MaatschappijId, 86);
    test.RenteOpslagTeksten = QStringList{QStringLiteral("x")};
    test.WisResultaat();
    EXPECT_EQ(test.Status, 7);
    EXPECT_TRUE(test.Uitleg.isEmpty());
    EXPECT_FALSE(test.RenteOpslagTeksten.has_value());
    test.RenteOpslagTeksten = QStringList{QStringLiteral("x")};

    EXPECT_TRUE(test.HerstelResultaat(86, QString()));
    EXPECT_EQ(test.Uitleg, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(test.RenteOpslagTeksten.has_value());
    EXPECT_EQ(test.MaxHypotheek, 5);
}

// ---- Names of other callers
// ------------------------------------------------------------------------

TEST(BlackboxMaximaal, TheQuickCalculatorsNamesReachTheirFields)
{
    BlackboxMaximaalT test(&productDb());
    MaximaalAliasT alias(test);
    alias.HeeftPartner() = true;
    alias.ManClient() = true;
    alias.OfferteRente() = 4.5;
    alias.VasteRente() = true;
    alias.RenteUitTabel() = true;
    alias.PercentageEW() = 100;
    alias.Looptijd() = 30;
    alias.RenteVastPeriode() = 120;
    alias.KredietlimietPartner() = 2500;
    alias.KredietlastClient() = 50;
    alias.GebruikExecutiewaarde() = true;
    alias.ExecutiewaardeBekend() = true;
    alias.MarktwaardeNaVerbouwing() = 310000;
    alias.Marktwaarde() = 300000;
    alias.KostenKoper() = 18000;
    alias.AlleenNHGNormen() = true;
    alias.Canon() = 1200;
    alias.Box3Deel() = 20000;
    alias.Box3Besteding() = 5000;
    alias.Passeerdatum() = 46234;
    alias.SoortOnderpand() = 1;
    alias.EigenaarPartner() = true;

    EXPECT_TRUE(test.MetPartner);
    EXPECT_TRUE(test.ClientIsMan);
    EXPECT_EQ(test.ToetsrenteOpgegeven, 4.5);
    EXPECT_TRUE(test.ToetsrenteVast);
    EXPECT_TRUE(test.WerkelijkeRente);
    EXPECT_EQ(test.PercentageExecutiewaarde, 100);
    EXPECT_EQ(test.LooptijdJaren, 30);
    EXPECT_EQ(test.ToetsRVPMaanden, 120);
    EXPECT_EQ(test.DoorlopendKredietPartner, 2500);
    EXPECT_EQ(test.LastenKredietenClient, 50);
    EXPECT_TRUE(test.ExecutiewaardeBekend);
    EXPECT_TRUE(test.ExecutiewaardeIngevuld);
    EXPECT_EQ(test.Marktwaarde, 310000);
    EXPECT_EQ(test.MarktwaardeVoorVerbouwing, 300000);
    EXPECT_EQ(test.Kosten, 18000);
    EXPECT_TRUE(test.NHGNormToets);
    EXPECT_EQ(test.Erfpachtcanon, 1200);
    EXPECT_EQ(test.HypotheekBox3, 20000);
    EXPECT_EQ(test.ExtraLeenbedragBox3, 5000);
    EXPECT_EQ(test.Ingangsdatum, 46234);
    EXPECT_EQ(test.SoortWoning, 1);
    EXPECT_TRUE(test.PartnerEigenaar);

    test.MaxHypotheekOnderpand = 1;
    test.MaxHypotheekInkomen = 2;
    test.MaxHypotheekScenario = 3;
    test.Toetsrente = 4;
    EXPECT_EQ(alias.MaxLeningOnderpand(), 1);
    EXPECT_EQ(alias.MaxLeningInkomen(), 2);
    EXPECT_EQ(alias.MaxLeningGHF(), 3);
    EXPECT_EQ(alias.RenteAnnuiteit(), 4);
}

TEST(BlackboxMaximaal, ExplanationHelpersWriteTheirTags)
{
    EXPECT_EQ(BlackboxMaximaalT::Vet(QStringLiteral("NHG")), QStringLiteral("<b>NHG</b>"));
    EXPECT_EQ(BlackboxMaximaalT::LijstBegin() + BlackboxMaximaalT::LijstItem(QStringLiteral("a")) +
                  BlackboxMaximaalT::LijstEinde(),
              QStringLiteral("<ul><li>a</li></ul>"));
}
