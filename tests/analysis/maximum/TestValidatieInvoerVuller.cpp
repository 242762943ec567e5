// Filling a lender validation engine from one dossier fixture: the golden
// inputs per kind of transaction in maximum mode, the construction outside
// it, the applicants and their obligations, and a check run on the result.

#include "analysis/maximum/ValidatieConstructie.h"
#include "analysis/maximum/ValidatieInvoerVuller.h"

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "model/databases/PostcodeDatabase.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using VT = ValidatieInvoerT;

template <class L> auto &vulItem(L &aLijst, int i)
{
    while (aLijst.getCount() <= i)
        aLijst.addNew();
    return aLijst.getObjects(i);
}

// The fixture dossier: a client born 1 June 1985 (salary 80,000) living in
// Rotterdam ("3011AD") with, when asked, a partner; the property being
// bought lies in Amsterdam ("1071XX"): market value 300,000, forced-sale
// value 280,000, WOZ 290,000, a terraced house; the current home: market
// value 250,000, forced-sale 230,000, WOZ 240,000, a house with garage, with NHG
// and two parts (100,000 + 20,000 and 30,000 + 10,000). Each financing
// object has its own values after renovation, so a test sees which one the
// filler took.
class ValidatieVullerTest : public ::testing::Test
{
protected:
    ValidatieVullerTest()
        : fPostcodes(PostcodeDatabaseT::install(fMap.path())), fEngine(verscheepteNormen().db())
    {
        ValidatieCacheT::reset();
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 0.0; });
        fEngine.setMaatschappij(86);
        bouwDossier();
    }
    ~ValidatieVullerTest() override
    {
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron({});
        ValidatieCacheT::reset();
    }

    HuidigeSituatieDataT &hs() { return H.getHuidigeSituatie(); }
    AnalyseInkomenDataT &inkomen() { return hs().InkomenGegevens.getAnalyseInkomen(); }
    OnderpandItemDataT &onderpand() { return hs().OnderpandGegevens.getObject().Onderpand.getOnderpandItem(); }
    HSKoopFieldT &woning() { return hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }
    LeningdeelDataT &leningdeel(int i)
    {
        return vulItem(berekening.HypotheekConstructie.getHypConstructie().LeningDelen, i);
    }

    void bouwDossier()
    {
        AnalyseAlgemeenDataT &a = hs().AlgemeneGegevens.getObject();
        a.BurgerlijkeStaat.setValue(2);
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
        a.ClientGegevens.Postcode.setValue(QStringLiteral("3011 AD"));
        a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1987));
        AnalyseInkomenDataT &ink = inkomen();
        ink.maakStandaardLoonInkomens();
        for (bool client : {true, false}) {
            InkomenItemDataT &loon = (client ? ink.LoonInkomensClient : ink.LoonInkomensPartner).getItems(0);
            loon.Inkomen.setValue(client ? 80000.0 : 40000.0);
            loon.InkomenTermijn.setValue(5);
            (client ? ink.SpecInkomenClient : ink.SpecInkomenPartner).InkomenLoon.setValue(true);
        }
        hs().OnderpandGegevens.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);

        OnderpandItemDataT &p = onderpand();
        p.VVW.setValue(300000.0);
        p.Executiewaarde.setValue(280000.0);
        p.WOZwaarde.setValue(290000.0);
        p.SoortWoning.setValue(1);
        p.Postcode.setValue(QStringLiteral("1071XX"));

        HSKoopFieldT &w = woning();
        w.VVW.setValue(250000.0);
        w.Executiewaarde.setValue(230000.0);
        w.WOZwaarde.setValue(240000.0);
        w.SoortWoning.setValue(2);
        w.NHGgarantie.setValue(true);
        w.deel(1).BedragBox1->setValue(100000.0);
        w.deel(1).BedragBox3->setValue(20000.0);
        w.deel(2).BedragBox1->setValue(30000.0);
        w.deel(2).BedragBox3->setValue(10000.0);

        NieuwbouwDataT &n = berekening.AankoopNieuwbouw.getObject();
        n.Aanneemsom.setValue(350000.0);
        n.Meerwerk.setValue(10000.0);
        n.VolumeMeerwerk.setValue(5000.0);
        n.Renteverlies.setValue(2000.0);
        p.TaxatieRapportAanwezig.setValue(true);
        p.ExecutiewaardeTaxatie.setValue(330000.0);

        BestaandeBouwDataT &bb = berekening.AankoopBestaandeBouw.getObject();
        bb.Koopsom.setValue(300000.0);
        bb.EWWaardeNaVerbouwing.setValue(310000.0);
        bb.VOVWaardeNaVerbouwing.setValue(320000.0);
        bb.WOZWaardeNaVerbouwing.setValue(330000.0);
        bb.Verbouwingskosten.setValue(10000.0);
        bb.Restschuld.setValue(5000.0);

        auto opHuidige = [](auto &fo, double anEW) {
            fo.EWWaardeNaVerbouwing.setValue(anEW);
            fo.VOVWaardeNaVerbouwing.setValue(anEW + 10000);
            fo.WOZWaardeNaVerbouwing.setValue(anEW + 20000);
            fo.Verbouwingsbedrag.setValue(15000.0);
        };
        opHuidige(berekening.TweedeHypotheek.getObject(), 260000);
        opHuidige(berekening.Verhogen.getObject(), 261000);
        opHuidige(berekening.Oversluiten.getObject(), 262000);
        berekening.Oversluiten.getObject().Boeterente.setValue(3000.0);
        berekening.Oversluiten.getObject().SchuldrestBox1.setValue(160000.0);
        berekening.MaximaalhypLooptijd.setValue(30);
        berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
    }

    void vul(bool aMaximaal, const QString &anArrangement = QStringLiteral("KL"))
    {
        VulValidatieInvoer(&berekening, &H, &fEngine, anArrangement, aMaximaal, 86);
    }

    ScopedClockOverrideT klok{MakeDate(15, 1, 2026)};
    QTemporaryDir fMap;
    ScopedPostcodeDatabaseT fPostcodes;
    HuidigeSituatieFieldT H{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
    BlackboxHypotheekValidatieT fEngine;
};

} // namespace

TEST_F(ValidatieVullerTest, NothingHappensWithoutCalculationSituationOrEngine)
{
    fEngine.Hypotheekbedrag = 123;
    VulValidatieInvoer(nullptr, &H, &fEngine, QString(), true, 86);
    VulValidatieInvoer(&berekening, nullptr, &fEngine, QString(), true, 86);
    VulValidatieInvoer(&berekening, &H, nullptr, QString(), true, 86);
    EXPECT_DOUBLE_EQ(fEngine.Hypotheekbedrag, 123);
}

TEST_F(ValidatieVullerTest, EachKindOfTransactionReadsItsOwnValuesGoldenInputs)
{
    struct GoudenInvoerT
    {
        int soortScenario;
        int soortTransactie;
        double ew, ewHuidig, mw, mwHuidig, woz;
        double huidigeHypotheek;
        int soortWoning;
        double verbouwing;
        double restschuld;
        int provincie; // 1 Amsterdam (the property), 12 Rotterdam (the client)
        bool huidigeNHG;
        bool oversluiten;
    };
    const GoudenInvoerT gevallen[] = {
        // New build: the valuation's forced-sale value, the contract price.
        {ssAankoopNieuwbouw, 1, 330000, 330000, 350000, 350000, 290000, 0, 1, 0, 0, 1, false, false},
        {ssAankoopBestaandeBouw, 2, 310000, 280000, 320000, 300000, 330000, 0, 1, 10000, 5000, 1, false, false},
        {ssTweedeHypotheek, 5, 260000, 230000, 270000, 250000, 280000, 160000, 2, 15000, 0, 12, true, false},
        {ssVerhogen, 4, 261000, 230000, 271000, 250000, 281000, 160000, 2, 15000, 0, 12, false, false},
        {ssOversluiten, 3, 262000, 230000, 272000, 250000, 282000, 160000, 2, 15000, 0, 12, false, true},
        // A conversion takes every value from the current home.
        {ssOmzetten, 7, 230000, 230000, 250000, 250000, 240000, 160000, 2, 0, 0, 12, false, false},
    };
    for (const GoudenInvoerT &g : gevallen) {
        berekening.SoortScenario.setValue(g.soortScenario);
        vul(true);
        SCOPED_TRACE(g.soortScenario);
        EXPECT_EQ(fEngine.SoortTransactie, g.soortTransactie);
        EXPECT_DOUBLE_EQ(fEngine.Executiewaarde, g.ew);
        EXPECT_DOUBLE_EQ(fEngine.ExecutiewaardeHuidig, g.ewHuidig);
        EXPECT_DOUBLE_EQ(fEngine.Marktwaarde, g.mw);
        EXPECT_DOUBLE_EQ(fEngine.MarktwaardeHuidig, g.mwHuidig);
        EXPECT_DOUBLE_EQ(fEngine.WOZwaarde, g.woz);
        EXPECT_DOUBLE_EQ(fEngine.HuidigeHypotheek, g.huidigeHypotheek);
        EXPECT_EQ(fEngine.SoortWoning, g.soortWoning);
        EXPECT_DOUBLE_EQ(fEngine.Verbouwing, g.verbouwing);
        EXPECT_DOUBLE_EQ(fEngine.Restschuld, g.restschuld);
        EXPECT_EQ(fEngine.Provincie, g.provincie);
        EXPECT_EQ(fEngine.HuidigeNHG, g.huidigeNHG);
        EXPECT_EQ(fEngine.Oversluiten, g.oversluiten);
        // Maximum mode reads no loan parts.
        EXPECT_EQ(fEngine.AantalLeningdelen, VT::kNietOpgegeven);
        EXPECT_EQ(fEngine.LooptijdMaanden, 360);
        EXPECT_EQ(fEngine.Arrangement, QStringLiteral("KL"));
    }
    // Only the new build reads its extra work and interest loss.
    berekening.SoortScenario.setValue(ssAankoopNieuwbouw);
    vul(true);
    EXPECT_DOUBLE_EQ(fEngine.Meerwerk, 15000);
    EXPECT_DOUBLE_EQ(fEngine.Renteverlies, 2000);
    EXPECT_DOUBLE_EQ(fEngine.Koopsom, 350000); // by berekenKosten
    berekening.SoortScenario.setValue(ssOversluiten);
    vul(true);
    EXPECT_DOUBLE_EQ(fEngine.Boeterente, 3000);
    EXPECT_FALSE(VT::isOpgegeven(fEngine.BestaandeVoorzieningen));
}

TEST_F(ValidatieVullerTest, MaximumModeTakesTheAmountTheCalculationNeeds)
{
    leningdeel(0).Arrangement.setValue(QStringLiteral("KLANN"));
    leningdeel(0).BedragBox1.setValue(99999.0);
    for (int soort : {ssAankoopBestaandeBouw, ssVerhogen, ssOmzetten}) {
        berekening.SoortScenario.setValue(soort);
        vul(true);
        SCOPED_TRACE(soort);
        const double verwacht = soort == ssOmzetten ? 160000.0 : berekening.getHypotheekbedrag();
        EXPECT_DOUBLE_EQ(fEngine.Hypotheekbedrag, verwacht);
        // The current home's box-3 parts count along for an increase and a
        // conversion.
        const double box3 = berekening.getBedragBox3(H, false) + (soort == ssAankoopBestaandeBouw ? 0.0 : 30000.0);
        EXPECT_DOUBLE_EQ(fEngine.BedragBox3, box3);
        EXPECT_DOUBLE_EQ(fEngine.BedragBox1, verwacht - box3);
        EXPECT_EQ(fEngine.AantalLeningdelen, VT::kNietOpgegeven);
        EXPECT_EQ(fEngine.GetInvoerLeningdeelArrangement(0), QString());
    }
}

TEST_F(ValidatieVullerTest, TheConstructionGivesTheLoanPartsAndTheirTotals)
{
    // Part 0 annuity with ten years fixed, part 1 without arrangement, part
    // 2 interest-only with a term-life cover for the client.
    LeningdeelDataT &annuiteit = leningdeel(0);
    annuiteit.Arrangement.setValue(QStringLiteral("KLANN"));
    annuiteit.BedragBox1.setValue(100000.0);
    annuiteit.Soort.setValue(shAnnuiteitenHypotheek);
    annuiteit.Looptijd.setValue(30);
    annuiteit.Rente.setValue(4.5);
    annuiteit.Korting.setValue(0.5);
    annuiteit.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    leningdeel(1);
    LeningdeelDataT &aflosvrij = leningdeel(2);
    aflosvrij.Arrangement.setValue(QStringLiteral("KLANN"));
    aflosvrij.BedragBox1.setValue(40000.0);
    aflosvrij.BedragBox3.setValue(10000.0);
    aflosvrij.Soort.setValue(shAflossingsvrijeHypotheek);
    aflosvrij.Looptijd.setValue(20);
    aflosvrij.LooptijdInMnd.setValue(6);
    aflosvrij.Rente.setValue(5.0);
    aflosvrij.RentevastPeriode.setValue(QStringLiteral("Onbekend"));
    RisicoVerzekeringDataT &orv = aflosvrij.RisicoVerzekering.getRisicoVerzekering();
    orv.Product.setValue(QStringLiteral("VIRV"));
    orv.Verzekerden.setValue(0);
    orv.BedragClient.setValue(50000.0);
    orv.BedragDaaltNaarClient.setValue(25000.0);

    vul(false);
    EXPECT_EQ(fEngine.AantalLeningdelen, 2);
    EXPECT_DOUBLE_EQ(fEngine.Hypotheekbedrag, 150000);
    EXPECT_DOUBLE_EQ(fEngine.BedragBox1, 140000);
    EXPECT_DOUBLE_EQ(fEngine.BedragBox3, 10000);
    EXPECT_EQ(fEngine.LooptijdMaanden, 360);
    EXPECT_DOUBLE_EQ(fEngine.Aflossingsvrij, 50000);
    EXPECT_DOUBLE_EQ(fEngine.AflossingsvrijeDelen, 50000);
    EXPECT_DOUBLE_EQ(fEngine.Jaarlasten, 100000 * 0.04 + 50000 * 0.05);
    EXPECT_DOUBLE_EQ(fEngine.DekkingOverlijdenClient, 25000);
    EXPECT_EQ(fEngine.AantalVerzekerden, 1);

    EXPECT_EQ(fEngine.GetInvoerLeningdeelArrangement(0), QStringLiteral("KLANN"));
    EXPECT_DOUBLE_EQ(fEngine.GetInvoerLeningdeelRente(0), 4.0);
    EXPECT_EQ(fEngine.GetInvoerLeningdeelRentevastPeriode(0), 120);
    ASSERT_NE(fEngine.GetInvoerLeningdeelRentevastPeriodeSoort(0), nullptr);
    // A loan part without arrangement keeps form 11 and amount 0.
    EXPECT_EQ(fEngine.GetInvoerLeningdeelVorm(1), BlackboxHypotheekValidatieT::VormOngedefinieerd);
    EXPECT_DOUBLE_EQ(fEngine.GetInvoerLeningdeelBedrag(1), 0);
    // An unknown period: 60 months and no period object.
    EXPECT_EQ(fEngine.GetInvoerLeningdeelRentevastPeriode(2), 60);
    EXPECT_EQ(fEngine.GetInvoerLeningdeelRentevastPeriodeSoort(2), nullptr);
    EXPECT_EQ(fEngine.GetInvoerLeningdeelLooptijdmaanden(2), 246);
}

// The capital of a Falcon policy is the lender's own insurance to the
// lenders' rules (KapitaalEigenVerzekering); any other policy's counts with
// the insurances.
TEST_F(ValidatieVullerTest, AFalconPolicysCapitalCountsAsTheOwnInsurance)
{
    const struct
    {
        const char *product;
        bool falcon;
    } gevallen[] = {{"FALP", true}, {"FABP+", true}, {"AMENG", false}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.product);
        LeningdeelDataT &deel = leningdeel(0);
        deel.Arrangement.setValue(QStringLiteral("KLANN"));
        deel.BedragBox1.setValue(100000.0);
        deel.Soort.setValue(shAnnuiteitenHypotheek);
        deel.Looptijd.setValue(30);
        GemengdeVerzekeringDataT &polis = vulItem(deel.GemengdeVerzekeringen, 0);
        polis.Product.setValue(QLatin1String(g.product));
        polis.KapitaalBijLeven.setValue(40000.0);
        BlackboxHypotheekValidatieT engine(verscheepteNormen().db());
        engine.setMaatschappij(86);
        VulValidatieInvoer(&berekening, &H, &engine, QStringLiteral("KL"), false, 86);
        EXPECT_DOUBLE_EQ(engine.KapitaalEigenVerzekering, g.falcon ? 40000.0 : 0.0);
        EXPECT_DOUBLE_EQ(engine.KapitaalVerzekeringen, g.falcon ? 0.0 : 40000.0);
    }
}

// The capital requirement of a special arrangement is De Goudse's: only an
// arrangement of a lender of its group outside its ordinary list is special.
// A plain annuity at any other lender is ordinary, whatever its code.
TEST_F(ValidatieVullerTest, OnlyADeGoudseArrangementOutsideItsListIsSpecial)
{
    MaximaalProductDbBouwerT db(testGeldverstrekkers() +
                                QStringLiteral("INSERT OR REPLACE INTO Maatschappij (GUID, Naam, HoofdCode, actief) "
                                               "VALUES (230, 'De Goudse groep', 'GOUDSE', 1);\n"
                                               "INSERT INTO MaatschappijRelatie VALUES (230, 132);\n"));
    LeningdeelDataT &deel = leningdeel(0);
    deel.Arrangement.setValue(QStringLiteral("KLANN"));
    deel.BedragBox1.setValue(200000.0);
    deel.Soort.setValue(shAnnuiteitenHypotheek);
    deel.Looptijd.setValue(30);
    const struct
    {
        int lener;
        const char *arrangement;
        bool bijzonder;
    } gevallen[] = {{86, "KL", false}, {86, "GXYZ", false}, {132, "GDSSS", false}, {132, "GXYZ", true}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::to_string(g.lener) + " " + g.arrangement);
        ValidatieCacheT::reset();
        berekening.ArrangementId.setValue(QString::fromLatin1(g.arrangement));
        BlackboxHypotheekValidatieT engine(db.db());
        engine.setMaatschappij(g.lener);
        VulValidatieInvoer(&berekening, &H, &engine, QString::fromLatin1(g.arrangement), false, g.lener);
        EXPECT_EQ(engine.BijzonderArrangement, g.bijzonder);
        EXPECT_EQ(engine.SoortBijzonderArrangement, g.bijzonder ? 2 : 0);
    }
}

TEST_F(ValidatieVullerTest, ASixthLoanPartIsLeftOutInsteadOfRaising)
{
    for (int i = 0; i < 6; ++i) {
        leningdeel(i).Arrangement.setValue(QStringLiteral("KLANN"));
        leningdeel(i).BedragBox1.setValue(10000.0);
        leningdeel(i).Looptijd.setValue(30);
        leningdeel(i).Soort.setValue(shAnnuiteitenHypotheek);
    }
    EXPECT_NO_THROW(vul(false));
    EXPECT_EQ(fEngine.AantalLeningdelen, 5);
    EXPECT_DOUBLE_EQ(fEngine.Hypotheekbedrag, 50000);
}

TEST_F(ValidatieVullerTest, ExistingTermLifePoliciesCountTheCoversTheFreeInputModuleKnows)
{
    const RisicoDekkingenBronT vorige =
        ZetRisicoDekkingenBron([] { return QStringList{QStringLiteral("Gelijkblijvend")}; });
    AnalyseBestaandeVoorzieningenDataT &bv = hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    bv.AantalBestaandeRisicoPolissen.setValue(3);
    struct PolisT
    {
        int verwerking;
        bool verpand;
        const char *dekking;
        double bedrag;
    };
    // Linked to a loan part, pledged, and merely continued.
    const PolisT polissen[] = {{2, false, "Gelijkblijvend", 40000},
                               {1, true, "Gelijkblijvend", 20000},
                               {1, false, "Gelijkblijvend", 80000}};
    for (int i = 0; i < 3; ++i) {
        RisicoVerzekeringDataT &r = vulItem(bv.BestaandeRisicoPolissen, i);
        r.Product.setValue(QStringLiteral("VIRV"));
        r.BestaandePolisVerwerking.setValue(polissen[i].verwerking);
        r.RisicoVerpand.setValue(polissen[i].verpand);
        r.DekkingClient.setValue(QString::fromLatin1(polissen[i].dekking));
        r.BedragClient.setValue(polissen[i].bedrag);
    }
    leningdeel(0).Arrangement.setValue(QStringLiteral("KLANN"));
    leningdeel(0).BedragBox1.setValue(100000.0);
    vul(false);
    EXPECT_DOUBLE_EQ(fEngine.DekkingOverlijdenClient, 60000);

    // A cover the module does not know adds nothing.
    ZetRisicoDekkingenBron([] { return QStringList{QStringLiteral("Annuitair dalend")}; });
    vul(false);
    EXPECT_DOUBLE_EQ(fEngine.DekkingOverlijdenClient, 0);
    ZetRisicoDekkingenBron(vorige);
}

TEST_F(ValidatieVullerTest, ApplicantsObligationsAndIncomesComeFromTheDossier)
{
    AnalyseAlgemeenDataT &a = hs().AlgemeneGegevens.getObject();
    a.BurgerlijkeStaat.setValue(0); // married: no minimum age of 18
    a.ClientGegevens.HONationaliteit.setValue(4);
    a.PartnerGegevens.HOVerblijfsVergunning.setValue(2);
    AnalyseInkomenDataT &ink = inkomen();
    ink.SpecInkomenClient.VerplichtingDK.setValue(true);
    ink.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet1.Limiet.setValue(5000.0);
    ink.SpecInkomenPartner.VerplichtingDK.setValue(true);
    ink.BijAfVersPartner.getBijAfVerItem().ConsumptiefKrediet1.Limiet.setValue(3000.0);
    ink.BijAfVersPartner.getBijAfVerItem().ConsumptiefKrediet2.Limiet.setValue(9000.0);
    ink.SpecInkomenClient.VerplichtingenOverig.setValue(true);
    VerplichtingBKRDataT &lening = vulItem(ink.Verplichtingen, 0);
    lening.Soort.setValue(1);
    lening.UitstaandSaldo.setValue(7000.0);
    lening.Limiet.setValue(10000.0);
    VerplichtingBKRDataT &krediet = vulItem(ink.Verplichtingen, 1);
    krediet.Soort.setValue(2);
    krediet.Limiet.setValue(2000.0);
    krediet.BKRCode.setValue(3);

    vul(true);
    EXPECT_EQ(fEngine.AantalAanvragers, 2);
    EXPECT_EQ(fEngine.LeeftijdClient, 40);
    EXPECT_EQ(fEngine.LeeftijdPartner, 38);
    EXPECT_TRUE(fEngine.GescheidenClient);
    EXPECT_TRUE(fEngine.GescheidenPartner);
    EXPECT_EQ(fEngine.NationaliteitClient, 4);
    // An empty nationality is Dutch.
    EXPECT_EQ(fEngine.NationaliteitPartner, 26);
    EXPECT_EQ(fEngine.VerblijfsvergunningPartner, 2);
    // The registered loan by its balance, the credit by its limit, and each
    // person's first consumer credit (the revolving one), the partner's too.
    EXPECT_DOUBLE_EQ(fEngine.BKRVerplichtingen, 7000 + 2000 + 5000 + 3000);
    EXPECT_TRUE(fEngine.BKRCodering);
    EXPECT_FALSE(fEngine.BKRAanvaardbaar);
    EXPECT_GT(fEngine.InkomenClient.getTotaalSalaris(), 0);
    EXPECT_GT(fEngine.InkomenPartner.getTotaalSalaris(), 0);

    // Without a partner, and without other obligations: nothing registered
    // and acceptable.
    a.BurgerlijkeStaat.setValue(2);
    ink.SpecInkomenClient.VerplichtingenOverig.setValue(false);
    ink.SpecInkomenClient.VerplichtingDK.setValue(false);
    vul(true);
    EXPECT_EQ(fEngine.AantalAanvragers, 1);
    EXPECT_DOUBLE_EQ(fEngine.BKRVerplichtingen, 0);
    EXPECT_FALSE(fEngine.BKRCodering);
    EXPECT_TRUE(fEngine.BKRAanvaardbaar);
}

TEST_F(ValidatieVullerTest, TheELQArrangementsGiveTheirGroup)
{
    for (const auto &[code, groep] : {std::pair{"ELQWSAL", 2}, {"ELQWSF", 8}, {"ELQWAU", 17}, {"KL", 0}}) {
        berekening.ArrangementId.setValue(QString::fromLatin1(code));
        vul(true);
        EXPECT_EQ(fEngine.ArrangementGroep, groep) << code;
    }
}

TEST_F(ValidatieVullerTest, TheFilledInputOfAnOrdinaryDossierPassesTheApplicantChecks)
{
    // The demonstration lender 86 of the shipped product database; what the
    // filler leaves out would raise a required-input message here.
    fEngine.setValidatieAanwezig(true);
    for (int soort : {ssAankoopNieuwbouw, ssAankoopBestaandeBouw, ssVerhogen, ssOversluiten}) {
        berekening.SoortScenario.setValue(soort);
        vul(true);
        EXPECT_EQ(fEngine.ValideerKlantgegevens(true), 0)
            << soort << ": " << fEngine.Meldingen.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(ValidatieVullerTest, ACurrentHomeSoldUnderConditionsDoesNotCountAsSold)
{
    woning().Verkocht.setValue(true);
    woning().EinddatumOntbVwd.setValue(MakeDate(1, 3, 2026)); // after today
    vul(true);
    EXPECT_TRUE(fEngine.HuidigeWoningEigenaar);
    EXPECT_FALSE(fEngine.HuidigeWoningVerkocht);
    woning().EinddatumOntbVwd.setValue(MakeDate(1, 1, 2026));
    vul(true);
    EXPECT_TRUE(fEngine.HuidigeWoningVerkocht);
    // Renting now: no current owner.
    hs().OnderpandGegevens.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
    vul(true);
    EXPECT_FALSE(fEngine.HuidigeWoningEigenaar);
    EXPECT_FALSE(fEngine.HuidigeWoningVerkocht);
}

TEST_F(ValidatieVullerTest, SpecialIncomeProofAndSelfEmploymentAreReadPerPerson)
{
    struct GevalT
    {
        bool loon;
        int onderbouwingLoon;
        bool geenBescheiden;
        bool zelfstandig;
        int onderbouwingZelfstandig;
        bool afwijkend;
    };
    const GevalT gevallen[] = {
        {true, 1, false, false, 0, false}, {true, 2, false, false, 0, true}, {true, 3, false, false, 0, true},
        {false, 0, true, false, 0, true},  {true, 1, false, true, 1, false}, {true, 1, false, true, 3, true},
    };
    AnalyseInkomenDataT &ink = inkomen();
    for (const GevalT &g : gevallen) {
        ink.SpecInkomenClient.InkomenLoon.setValue(g.loon);
        ink.LoonInkomensClient.getItems(0).InkomenOnderbouwing.setValue(g.onderbouwingLoon);
        ink.SpecInkomenClient.GeenInkomensbescheiden.setValue(g.geenBescheiden);
        ink.SpecInkomenClient.InkomenZelfstandige.setValue(g.zelfstandig);
        ink.ZelfstandigInkomenGegevens.getObject().ClientGegevens.InkomenOnderbouwing.setValue(
            g.onderbouwingZelfstandig);
        vul(true);
        EXPECT_EQ(fEngine.AfwijkendInkomensbewijs, g.afwijkend) << g.loon << g.onderbouwingLoon << g.zelfstandig;
        EXPECT_EQ(fEngine.Zelfstandige, g.zelfstandig);
    }
}

TEST_F(ValidatieVullerTest, FromFiftySixThePensionStatementsCountWithTheFirstEmployment)
{
    AnalyseInkomenDataT &ink = inkomen();
    UPODataT &upo = vulItem(ink.UPOCL, 0);
    upo.UpoOP.setValue(12000.0);
    vul(true);
    const double zonder = fEngine.InkomenClient.GetInkomenUitVerband(0).Pensioen;
    hs().AlgemeneGegevens.getObject().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1968));
    vul(true);
    EXPECT_DOUBLE_EQ(fEngine.InkomenClient.GetInkomenUitVerband(0).Pensioen - zonder, ink.UPOCL.getTotaalOP());
    EXPECT_GT(ink.UPOCL.getTotaalOP(), 0);
}
