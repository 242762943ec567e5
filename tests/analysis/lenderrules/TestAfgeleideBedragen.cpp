#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/OverbruggingsRegel.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "calculation/maximum/VerplichteRisicodekking.h"
#include "tests/analysis/lenderrules/ValidatieTestSupport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"

#include <cmath>

namespace {

// Numbered values as the worked examples have them (370 at 0.05, 287 at
// 290000), lenders with bridging rules (201 in the ING group, 203 in the NIB
// group, 13 and 310 by their ids, 501 in no group; 503 and 504 with the codes
// of rule 93), and lender 505 without any cover rule. Groups hold ids below
// 256 only.
QString extraSql()
{
    auto overbrugging = [](double a90, double a91, double a92, double a93) {
        RegelDocumentSchrijverT d;
        d.getal(QStringLiteral("OverbruggingVerkochtHypotheek"), a90)
            .getal(QStringLiteral("OverbruggingHypotheek"), a91)
            .getal(QStringLiteral("OverbruggingVerkochtWaarde"), a92)
            .getal(QStringLiteral("OverbruggingWaarde"), a93);
        return d;
    };
    RegelDocumentSchrijverT zonderDekking;
    zonderDekking.getal(QStringLiteral("MaxPercEW"), 100);
    return sqlWaarde(370, 0.05) + sqlWaarde(287, 290000) + sqlWaarde(386, 0.04) + sqlWaarde(285, 265000) +
           sqlDocument(501, overbrugging(1, 1, 0.95, 0.9)) + sqlDocument(201, overbrugging(1, 1, 0.95, 0.9)) +
           sqlDocument(203, overbrugging(1, 1, 0.95, 0.9)) + sqlDocument(13, overbrugging(1, 1, 0.95, 0.9)) +
           sqlDocument(310, overbrugging(1, 1, 0.95, 0.9)) +
           sqlDocument(503, overbrugging(0.5, 1, 0.9, -1)) + sqlDocument(504, overbrugging(1, 0.8, 0.9, -2)) +
           sqlDocument(505, zonderDekking) + sqlGroep(601, QStringLiteral("ING"), {201}) +
           sqlGroep(602, QStringLiteral("NIB"), {203});
}

ProductDb &testDb()
{
    static ValidatieProductDbT theDb(extraSql());
    return theDb.db();
}

std::unique_ptr<BlackboxHypotheekValidatieT> engine(int aMij)
{
    auto e = std::make_unique<BlackboxHypotheekValidatieT>(testDb());
    e->setMaatschappij(aMij);
    e->setValidatieAanwezig(true);
    return e;
}

} // namespace

TEST_F(ValidatieTest, CostsAndTheNHGCostLimitFollowTheKindOfTransaction)
{
    struct GevalT
    {
        const char *naam;
        int soort;
        double kosten, afkoopErfpacht, koopsom;
        double afkoopExPartner, overdrachtsbelasting, afkoopErfpachtInvoer;
        double verwerving, koopsomUit, grens;
    };
    // Market value 280000 (before renovation 270000), renovation 10000,
    // extra work 15000, current mortgage 200000.
    const GevalT gevallen[] = {
        // Existing home: 1.05 x 280000 = 294000 is above 290000.
        {"existing home", 2, 0, 0, 300000, 0, 0, 0, 280000, 300000, 290000},
        {"existing home below the cap", 2, 0, 0, 200000, 0, 0, 0, 280000, 200000, 1.05 * 210000},
        // New build: 1.04 x (5000 + 250000 + 15000).
        {"new build", 1, 0, 5000, 250000, 0, 0, 0, 295000, 250000, 1.04 * 270000},
        // Refinancing: 4000 + 200000 + 10000 = 214000, under 265000.
        {"refinancing", 3, 4000, 0, 0, 0, 0, 0, 280000, 200000, 214000},
        {"refinancing capped", 3, 80000, 0, 0, 0, 0, 0, 280000, 200000, 265000},
        // A partner buy-out moves the cap to value 287.
        {"refinancing with buy-out", 3, 80000, 0, 0, 5000, 0, 0, 280000, 200000, 290000},
        {"increase", 4, 4000, 0, 0, 0, 0, 0, 280000, 280000, 214000},
        {"increase with transfer tax", 4, 90000, 0, 0, 0, 3000, 0, 280000, 280000, 290000},
        {"second mortgage", 5, 90000, 0, 0, 0, 0, 0, 280000, 280000, 265000},
        {"second mortgage with lease buy-out", 5, 90000, 0, 0, 0, 0, 1000, 280000, 280000, 290000},
        // A conversion always has the higher cap.
        {"conversion", 7, 90000, 0, 0, 0, 0, 0, 280000, 280000, 290000},
    };
    for (const GevalT &g : gevallen) {
        auto e = engine(86);
        e->SoortTransactie = g.soort;
        e->Marktwaarde = 280000;
        e->MarktwaardeHuidig = g.soort == 1 ? 275000 : 270000;
        e->Verbouwing = g.soort == 1 ? 0 : 10000;
        e->Meerwerk = g.soort == 1 ? 15000 : BlackboxHypotheekValidatieT::kNietOpgegeven;
        e->HuidigeHypotheek = 200000;
        e->AfkoopExPartner = g.afkoopExPartner;
        e->Overdrachtsbelasting = g.overdrachtsbelasting;
        e->AfkoopErfpacht = g.afkoopErfpachtInvoer;
        e->berekenKosten(g.kosten, g.afkoopErfpacht, g.koopsom);
        EXPECT_DOUBLE_EQ(e->Verwervingskosten, g.verwerving) << g.naam;
        EXPECT_DOUBLE_EQ(e->Koopsom, g.koopsomUit) << g.naam;
        EXPECT_NEAR(e->NHGKostengrens, g.grens, 1e-6) << g.naam;
    }

    // The worked example: an existing home, price 300000, market value
    // 280000, no renovation nor lease buy-out, value 370 at 0.05. Under the
    // cap of the shipped database (350000) the raw limit 294000 stands; with
    // value 287 at 290000 it becomes 290000.
    auto voorbeeld = [](BlackboxHypotheekValidatieT &e) {
        e.setMaatschappij(86);
        e.SoortTransactie = 2;
        e.Marktwaarde = 280000;
        e.MarktwaardeHuidig = 280000;
        e.Verbouwing = 0;
        e.berekenKosten(0, 0, 300000);
        EXPECT_DOUBLE_EQ(e.Verwervingskosten, 280000);
        EXPECT_DOUBLE_EQ(e.Koopsom, 300000);
        return e.NHGKostengrens;
    };
    BlackboxHypotheekValidatieT metGrens(testDb());
    EXPECT_DOUBLE_EQ(voorbeeld(metGrens), 290000);
    ValidatieCacheT::reset();
    ValidatieProductDbT verscheept(sqlWaarde(370, 0.05));
    BlackboxHypotheekValidatieT e(verscheept.db());
    EXPECT_NEAR(voorbeeld(e), 294000, 1e-6);

    // A database without values 386 and 287: a new build's costs count in
    // full and the cap is 470000, the 2026 norms, not an earlier year's 5 %
    // surcharge and 350000.
    ValidatieCacheT::reset();
    ValidatieProductDbT zonder(QStringLiteral("DELETE FROM WaardenAllerlei WHERE ID IN (386, 287);\n"));
    BlackboxHypotheekValidatieT n(zonder.db());
    n.setMaatschappij(86);
    n.SoortTransactie = 1;
    n.Marktwaarde = 480000;
    n.MarktwaardeHuidig = 475000;
    n.Meerwerk = 15000;
    n.berekenKosten(0, 5000, 460000); // 480000 in full
    EXPECT_NEAR(n.NHGKostengrens, 470000, 1e-6) << "capped at the 2026 limit";
    n.berekenKosten(0, 5000, 250000);
    EXPECT_NEAR(n.NHGKostengrens, 5000 + 250000 + 15000, 1e-6) << "the new build's costs without a surcharge";
    ValidatieCacheT::reset();

    // Other kinds leave the three fields as they were.
    for (int soort : {0, 6, 8}) {
        auto anders = engine(86);
        anders->SoortTransactie = soort;
        anders->berekenKosten(1000, 1000, 1000);
        EXPECT_EQ(anders->Verwervingskosten, BlackboxHypotheekValidatieT::kNietOpgegeven) << soort;
        EXPECT_EQ(anders->Koopsom, BlackboxHypotheekValidatieT::kNietOpgegeven) << soort;
        EXPECT_EQ(anders->NHGKostengrens, BlackboxHypotheekValidatieT::kNietOpgegeven) << soort;
    }
}

TEST_F(ValidatieTest, RequiredCoverWorkedExample)
{
    VerplichteDekkingInvoerT invoer;
    invoer.MaatschappijID = 86;
    invoer.Leeftijd = 40;
    invoer.Marktwaarde = 250000;
    invoer.MarktwaardeHuidig = 250000;
    invoer.Hypotheek = 230000;
    GeheugenRegelsT regels(86);
    regels.bedrag(2, 80);
    EXPECT_DOUBLE_EQ(BlackboxHypotheekValidatieT::berekenVerplichteDekking(regels, invoer), 30000);
    regels.bedrag(3, 50000);
    EXPECT_DOUBLE_EQ(BlackboxHypotheekValidatieT::berekenVerplichteDekking(regels, invoer), 50000);
}

TEST_F(ValidatieTest, RequiredCoverByRulesLendersAndApplicants)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(GeheugenRegelsT &)> regels;
        std::function<void(VerplichteDekkingInvoerT &)> invoer;
        double dekking;
    };
    auto basis = [](VerplichteDekkingInvoerT &i) {
        i.MaatschappijID = 86;
        i.Leeftijd = 40;
        i.LeeftijdAnder = 45;
        i.Hypotheek = 230000;
        i.Marktwaarde = 250000;
        i.MarktwaardeHuidig = 240000;
        i.Verbouwing = 10000;
        i.Meerwerk = 5000;
        i.AfkoopErfpacht = 2000;
    };
    const GevalT gevallen[] = {
        {"no cover rule", [](GeheugenRegelsT &) {}, [](VerplichteDekkingInvoerT &) {}, 0},
        {"empty cover rules", [](GeheugenRegelsT &r) { r.leeg(2).leeg(128); }, [](VerplichteDekkingInvoerT &) {}, 0},
        {"rule 2", [](GeheugenRegelsT &r) { r.bedrag(2, 80); }, [](VerplichteDekkingInvoerT &) {}, 30000},
        {"mortgage below the percentage", [](GeheugenRegelsT &r) { r.bedrag(2, 80).bedrag(3, 50000); },
         [](VerplichteDekkingInvoerT &i) { i.Hypotheek = 190000; }, 0},
        // Rule 128 counts when rule 2 gives nothing.
        {"rule 128 alone", [](GeheugenRegelsT &r) { r.bedrag(128, 90); }, [](VerplichteDekkingInvoerT &) {}, 5000},
        {"rule 2 exactly at the mortgage, then 128", [](GeheugenRegelsT &r) { r.bedrag(2, 92).bedrag(128, 90); },
         [](VerplichteDekkingInvoerT &) {}, 5000},
        {"lender 132: half the mortgage", [](GeheugenRegelsT &r) { r.bedrag(2, 80); },
         [](VerplichteDekkingInvoerT &i) { i.MaatschappijID = 132; }, 115000},
        // Rule 4: only applicants older than the age limit need cover.
        {"young client", [](GeheugenRegelsT &r) { r.bedrag(2, 80).integer(4, 50); }, [](VerplichteDekkingInvoerT &) {}, 0},
        {"old client", [](GeheugenRegelsT &r) { r.bedrag(2, 80).integer(4, 35); }, [](VerplichteDekkingInvoerT &) {}, 30000},
        {"age limit 0 means everyone", [](GeheugenRegelsT &r) { r.bedrag(2, 80).integer(4, 0); },
         [](VerplichteDekkingInvoerT &) {}, 30000},
        {"two applicants, only the partner older", [](GeheugenRegelsT &r) { r.bedrag(2, 80).integer(4, 42); },
         [](VerplichteDekkingInvoerT &i) { i.TweeAanvragers = true; }, 30000},
        {"two applicants, both young", [](GeheugenRegelsT &r) { r.bedrag(2, 80).integer(4, 50); },
         [](VerplichteDekkingInvoerT &i) { i.TweeAanvragers = true; }, 0},
        // Rule 3 raises each amount that is needed at all.
        {"raised to the minimum, two applicants",
         [](GeheugenRegelsT &r) { r.bedrag(2, 80).integer(4, 42).bedrag(3, 40000); },
         [](VerplichteDekkingInvoerT &i) { i.TweeAanvragers = true; }, 40000},
        {"lender 342 asks nothing below 5000", [](GeheugenRegelsT &r) { r.bedrag(2, 90); },
         [](VerplichteDekkingInvoerT &i) { i.MaatschappijID = 342; i.Hypotheek = 229000; }, 0},
        {"lender 400 at 5000", [](GeheugenRegelsT &r) { r.bedrag(2, 90); },
         [](VerplichteDekkingInvoerT &i) { i.MaatschappijID = 400; }, 5000},
        // With NHG (and at lender 311) the value before renovation plus
        // renovation and extra work counts: 240000 + 10000 + 5000 = 255000.
        {"NHG", [](GeheugenRegelsT &r) { r.bedrag(2, 80); },
         [](VerplichteDekkingInvoerT &i) { i.NHG = true; i.NHGStortingen = 1500; }, 230000 - 204000 - 1500},
        {"NHG on new build adds the lease buy-out", [](GeheugenRegelsT &r) { r.bedrag(2, 80).integer(4, 50); },
         [](VerplichteDekkingInvoerT &i) { i.NHG = true; i.Nieuwbouw = true; }, 230000 - 0.8 * 257000},
        {"lender 311 without NHG", [](GeheugenRegelsT &r) { r.bedrag(2, 80).bedrag(3, 90000); },
         [](VerplichteDekkingInvoerT &i) { i.MaatschappijID = 311; i.NHGStortingen = 1500; }, 26000},
        {"NHG without rule 2", [](GeheugenRegelsT &) {},
         [](VerplichteDekkingInvoerT &i) { i.NHG = true; i.NHGStortingen = 1500; }, -1500},
    };
    for (const GevalT &g : gevallen) {
        GeheugenRegelsT regels(86);
        g.regels(regels);
        VerplichteDekkingInvoerT invoer;
        basis(invoer);
        g.invoer(invoer);
        EXPECT_NEAR(BerekenVerplichteRisicodekking(regels, invoer), g.dekking, 1e-6) << g.naam;
    }
}

// A lender whose document names no cover rule: the faulty rules read such a
// rule as a percentage of 0, so the whole mortgage needed cover.
TEST_F(ValidatieTest, RequiredCoverOfALenderThatStatesNoCoverRuleIsZero)
{
    auto zonder = engine(505);
    VerplichteDekkingInvoerT invoer;
    invoer.MaatschappijID = 505;
    invoer.Leeftijd = 40;
    invoer.Hypotheek = 230000;
    invoer.Marktwaarde = 250000;
    EXPECT_DOUBLE_EQ(
        BlackboxHypotheekValidatieT::berekenVerplichteDekking(*zonder->getMaatschappijValidatieDB(), invoer), 0);
    // Lender 86 states rule 2 (80) and rule 3 (25000).
    auto kust = engine(86);
    invoer.MaatschappijID = 86;
    EXPECT_DOUBLE_EQ(BlackboxHypotheekValidatieT::berekenVerplichteDekking(*kust->getMaatschappijValidatieDB(), invoer),
                     30000);
    invoer.Hypotheek = 205000;
    EXPECT_DOUBLE_EQ(BlackboxHypotheekValidatieT::berekenVerplichteDekking(*kust->getMaatschappijValidatieDB(), invoer),
                     25000);
}

TEST_F(ValidatieTest, BridgingMaximumFromTheLendersOwnRules)
{
    ScopedClockOverrideT klok(46199); // 26-06-2026
    const TDateTime binnenkort = 46199 + 30;
    const TDateTime laat = AddMonths(3, 46199);
    struct GevalT
    {
        const char *naam;
        int mij;
        bool verkocht;
        TDateTime datum;
        double percentage1, percentage2, maximum;
    };
    // Amount 400000, current mortgage 200000, market value 300000.
    const GevalT gevallen[] = {
        {"not sold", 501, false, binnenkort, 1, 0.9, 0.9 * 300000 - 200000},
        {"sold", 501, true, binnenkort, 1, 0.95, 0.95 * 300000 - 200000},
        // The ING group and lenders 13 and 310: a sale completing three
        // months or more from today counts at value 27 (default 0.9).
        {"sold late at an ING lender", 201, true, laat, 1, 0.9, 0.9 * 300000 - 200000},
        {"sold late at lender 13", 13, true, laat, 1, 0.9, 0.9 * 300000 - 200000},
        {"sold late at lender 310", 310, true, laat + 40, 1, 0.9, 0.9 * 300000 - 200000},
        {"sold late elsewhere", 501, true, laat, 1, 0.95, 0.95 * 300000 - 200000},
        {"sold just before", 201, true, laat - 1, 1, 0.95, 0.95 * 300000 - 200000},
        {"not sold, late, ING", 201, false, laat, 1, 0.9, 0.9 * 300000 - 200000},
        // Rule 93 = -1: the amount less the mortgage, whatever the value.
        {"rule 93 is -1", 503, false, binnenkort, 1, -1, 400000 - 200000},
        {"rule 93 is -1, sold", 503, true, binnenkort, 0.5, 0.9, 0.9 * 300000 - 0.5 * 200000},
        {"rule 93 is -2", 504, false, binnenkort, 0.8, -2, 0.9 * 400000 - 200000},
        // NIB group: never above 1.35 times the amount.
        {"NIB group", 203, false, binnenkort, 1, 0.9, 0.9 * 300000 - 200000},
    };
    for (const GevalT &g : gevallen) {
        auto e = engine(g.mij);
        double p1 = -7, p2 = -7;
        EXPECT_NEAR(e->getMaximaleOverbrugging(g.verkocht, p1, p2, 400000, g.datum, 200000, 300000), g.maximum, 1e-6)
            << g.naam;
        EXPECT_DOUBLE_EQ(p1, g.percentage1) << g.naam;
        EXPECT_DOUBLE_EQ(p2, g.percentage2) << g.naam;
    }
    double p1 = 0, p2 = 0;
    EXPECT_DOUBLE_EQ(engine(203)->getMaximaleOverbrugging(false, p1, p2, 40000, binnenkort, 0, 300000), 1.35 * 40000);
    EXPECT_DOUBLE_EQ(engine(501)->getMaximaleOverbrugging(false, p1, p2, 40000, binnenkort, 0, 300000), 270000);

    // Under NHG rules the lender's own bridging rules still count, and the
    // switch is back afterwards.
    auto nhg = engine(503);
    nhg->NHG = true;
    nhg->setNHGRegels(true);
    EXPECT_DOUBLE_EQ(nhg->getMaximaleOverbrugging(false, p1, p2, 400000, binnenkort, 200000, 300000), 200000);
    EXPECT_TRUE(nhg->NHGRegels);
    EXPECT_EQ(nhg->getValidatieDB(), nhg->getNHGValidatieDB());
}

TEST_F(ValidatieTest, TheCurrentHomeAsksTheLendersEngineForItsBridgingMaximum)
{
    ScopedClockOverrideT klok(46199);
    auto e = engine(501); // sold: 0.95 x value - mortgage; otherwise 0.9 x value - mortgage
    OverbruggingsRegelVanValidatieT regel(*e);
    HSKoopFieldT koop(QStringLiteral("Koop"));
    koop.VVW.setValue(300000.0);
    koop.Deel1.BedragBox1->setValue(150000.0);
    koop.Deel2.BedragBox3->setValue(50000.0);
    koop.Verkocht.setValue(true);
    koop.EinddatumOntbVwd.setValue(46199 + 10.0); // conditions still running: not definitive
    double waarde1 = 0, waarde2 = 0, definitief = 0;
    EXPECT_DOUBLE_EQ(koop.getMaximaleOverbrugging(regel, 46199, waarde1, 46199 + 30, 400000, waarde2, definitief),
                     70000);
    EXPECT_DOUBLE_EQ(definitief, 85000);
    // The rule values are those of the maximum given (not yet sold), not of
    // the definitive question that follows.
    EXPECT_DOUBLE_EQ(waarde1, 1);
    EXPECT_DOUBLE_EQ(waarde2, 0.9);
}

// The bridging page asks the current home by lender id: the home reaches the
// engine of the program's lender record through the installed source.
TEST_F(ValidatieTest, TheCurrentHomeFindsTheEngineOfALenderById)
{
    ScopedClockOverrideT klok(46199);
    ProductDb &instance = ProductDb::instance();
    const QString vorigPad = instance.path();
    ValidatieProductDbT db(extraSql() + sqlMaatschappij(501, true) + sqlMaatschappij(503, true));
    instance.setPath(db.pad());
    TMaatschappijDB::setRegelsFactory(
        []() -> std::unique_ptr<MaatschappijRegelsT> { return std::make_unique<BlackboxHypotheekValidatieT>(); });
    TMaatschappijDB maatschappijen(instance);
    int gezocht = 0;
    const OverbruggingsRegelT::BronT vorigeBron =
        OverbruggingsRegelT::setBron(OverbruggingsBron([&](int anId) {
            ++gezocht;
            return maatschappijen.GetMaatschappij(anId);
        }));

    HSKoopFieldT koop(QStringLiteral("Koop"));
    koop.VVW.setValue(300000.0);
    koop.Deel1.BedragBox1->setValue(150000.0);
    koop.Deel2.BedragBox3->setValue(50000.0);
    koop.Verkocht.setValue(true);
    koop.EinddatumOntbVwd.setValue(46199 + 10.0);

    struct GevalT
    {
        const char *naam;
        int mij;
        double maximum, definitief, waarde1, waarde2;
    };
    const GevalT gevallen[] = {
        // Not yet definitive: 0.9 x 300000 - 200000; definitive: 0.95 x 300000 - 200000.
        {"lender 501", 501, 70000, 85000, 1, 0.9},
        // Rule 93 = -1: the amount (400000) less the mortgage; sold: 0.9 x 300000 - 0.5 x 200000.
        {"lender 503", 503, 200000, 170000, 1, -1},
        // No row in the lender table: no rule, nothing bridged.
        {"unknown lender", 4711, 0, 0, 0, 0},
    };
    for (const GevalT &g : gevallen) {
        double waarde1 = -7, waarde2 = -7, definitief = -7;
        EXPECT_DOUBLE_EQ(koop.getMaximaleOverbrugging(g.mij, 46199, waarde1, 46199 + 30, 400000, waarde2, definitief),
                         g.maximum)
            << g.naam;
        EXPECT_DOUBLE_EQ(definitief, g.definitief) << g.naam;
        EXPECT_DOUBLE_EQ(waarde1, g.waarde1) << g.naam;
        EXPECT_DOUBLE_EQ(waarde2, g.waarde2) << g.naam;
    }
    EXPECT_EQ(gezocht, 3);

    // A lender record without an engine (no factory when it was read).
    TMaatschappijDB::setRegelsFactory({});
    TMaatschappijDB zonderRegels(instance);
    OverbruggingsRegelT::setBron(OverbruggingsBron([&](int anId) { return zonderRegels.GetMaatschappij(anId); }));
    double waarde1 = -7, waarde2 = -7, definitief = -7;
    EXPECT_DOUBLE_EQ(koop.getMaximaleOverbrugging(501, 46199, waarde1, 46199 + 30, 400000, waarde2, definitief), 0);
    EXPECT_DOUBLE_EQ(definitief, 0);
    EXPECT_DOUBLE_EQ(waarde1, 0);
    EXPECT_DOUBLE_EQ(waarde2, 0);

    // Without a source at all.
    OverbruggingsRegelT::setBron({});
    EXPECT_EQ(OverbruggingsRegelT::vanMaatschappij(501), nullptr);
    EXPECT_DOUBLE_EQ(koop.getMaximaleOverbrugging(501, 46199, waarde1, 46199 + 30, 400000, waarde2, definitief), 0);

    OverbruggingsRegelT::setBron(vorigeBron);
    ValidatieCacheT::reset();
    instance.setPath(vorigPad);
}

TEST_F(ValidatieTest, SumOfCosts)
{
    EXPECT_DOUBLE_EQ(BlackboxHypotheekValidatieT::somKosten(true, 100, 20, 3), 123);
    EXPECT_DOUBLE_EQ(BlackboxHypotheekValidatieT::somKosten(false, 100, 20, 3), 23);
    EXPECT_DOUBLE_EQ(BlackboxHypotheekValidatieT::somKosten(false, 100, -20, 3), -17);
}
