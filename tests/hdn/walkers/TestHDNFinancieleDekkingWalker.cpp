// The walker of a mixed or savings insurance's "FinancieleDekking"
// occurrence: how many premium agreements, funds, insured persons and
// insured amounts it keeps, which fund and person each describes, and the
// lender and savings fund it leaves in the walk.

#include "hdn/walkers/HDNFinancieleDekkingWalker.h"
#include "model/ModelHypConstructie.h"
#include "tests/hdn/walkers/HDNDekkingWalkerTestSupport.h"

namespace {

class HDNFinancieleDekkingWalkerTest : public HDNDekkingWalkerFixtureT
{
public:
    HDNFinancieleDekkingWalkerTest()
    {
        gemengd.Product.setValue(QStringLiteral("TESTSP"));
        productModules[QStringLiteral("TESTSP")] = {};
        productModules[QStringLiteral("AAMG")] = {};
        productModules[QStringLiteral("AZPHBS")] = {};
        productModules[QStringLiteral("XXXXSP")] = {};
    }

    // A cover occurrence with the sub-entities named, walked.
    std::unique_ptr<HDNEntiteitT> walkDekking(const QStringList &someSubs, int aDekkingNummer = 1,
                                              LeningdeelDataT *aLeningdeel = nullptr)
    {
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("FinancieleDekking"));
        subs(*e, someSubs);
        HDNFinancieleDekkingWalkInvoerT d;
        d.aDekking = &gemengd;
        d.aLeningdeel = aLeningdeel;
        d.aDekkingNummer = aDekkingNummer;
        WalkFinancieleDekking(*e, w, dekkingInvoer(QStringLiteral("FinancieleDekking")), d);
        return e;
    }
    void fondsKeuze(std::initializer_list<int> someAandelen)
    {
        for (int aandeel : someAandelen)
            gemengd.Fondskeuze.addNew().Verdeling.setValue(aandeel);
    }
    void extraStortingen(int n)
    {
        for (int i = 0; i < n; ++i)
            gemengd.ExtraStortingen.addNew();
    }
};

TEST_F(HDNFinancieleDekkingWalkerTest, PremiumAgreementsFollowTheStartingSituationAndExtraDeposits)
{
    struct GevalT
    {
        const char *naam;
        const char *product;
        int situatie;
        int extra;
        const char *methodePartner;
        QStringList staten;
    };
    const GevalT gevallen[] = {
        {"regular premium, single deposit, two extra deposits", "TESTSP", 1, 2, "", {"1", "2", "3", "4", "weg"}},
        {"single premium", "TESTSP", 14, 0, "", {"1", "weg", "weg", "weg", "weg"}},
        {"high/low premium without single deposit", "TESTSP", 2, 0, "", {"1", "2", "weg", "weg", "weg"}},
        {"split policy doubles", "AAMG", 14, 0, "Polissplitsing, Gelijkblijvend, of 110% poliswaarde",
         {"1", "2", "weg", "weg", "weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        gemengd.Product.setValue(QLatin1String(g.product));
        gemengd.UitgangsSituatie.setValue(g.situatie);
        gemengd.DekkingsmethodePartner.setValue(QLatin1String(g.methodePartner));
        gemengd.ExtraStortingen.clear();
        extraStortingen(g.extra);
        const auto e = walkDekking(herhaald("PremieAfspraken", 5));
        EXPECT_EQ(staten(*e, QStringLiteral("PremieAfspraken")), g.staten);
        // Each kept agreement is resolved under the cover's path with its index.
        int k = 0;
        for (const HDNEntiteitT *s : alle(*e, QStringLiteral("PremieAfspraken"))) {
            if (!s->Opnemen)
                continue;
            const HDNDkwOpnameT *o = van(*s);
            ASSERT_TRUE(o && o->record);
            EXPECT_EQ(o->pad, QStringLiteral("FinancieleDekking"));
            EXPECT_EQ(o->record->premieInleg.anAfspraak, k++);
            EXPECT_EQ(o->record->premieInleg.anAantal, 5 - int(g.staten.count(QStringLiteral("weg"))));
        }
    }
}

TEST_F(HDNFinancieleDekkingWalkerTest, SplitPolicyDoublesTheInsuredAmounts)
{
    for (bool splitsing : {false, true}) {
        SCOPED_TRACE(splitsing);
        gemengd.Product.setValue(QStringLiteral("AAMG"));
        gemengd.DekkingsmethodePartner.setValue(
            splitsing ? QStringLiteral("Polissplitsing, Gelijkblijvend, of 110% poliswaarde") : QString());
        const auto e = walkDekking(herhaald("VerzekerdeBedragen", 5));
        const QStringList verwacht = splitsing ? QStringList{"1", "2", "3", "4", "weg"}
                                               : QStringList{"1", "2", "weg", "weg", "weg"};
        EXPECT_EQ(staten(*e, QStringLiteral("VerzekerdeBedragen")), verwacht);
    }
}

TEST_F(HDNFinancieleDekkingWalkerTest, ClientAndPartnerApartDescribeOnePersonPerCover)
{
    gemengd.Verzekerden.setValue(4);
    for (int nummer : {1, 2, 3}) {
        SCOPED_TRACE(nummer);
        const auto e = walkDekking({QStringLiteral("Verzekerde"), QStringLiteral("Verzekerde"),
                                    QStringLiteral("VerzekeringNemer"), QStringLiteral("VerzekeringNemer")},
                                   nummer);
        EXPECT_EQ(staten(*e, QStringLiteral("Verzekerde")), (QStringList{"1", "weg"}));
        EXPECT_EQ(staten(*e, QStringLiteral("VerzekeringNemer")), (QStringList{"1", "weg"}));
        const HDNDkwOpnameT *o = van(*alle(*e, QStringLiteral("Verzekerde")).front());
        ASSERT_TRUE(o && o->record);
        EXPECT_EQ(o->pad, QStringLiteral("Verzekerde"));
        EXPECT_EQ(o->record->persoon.anIndex, nummer == 1 ? 0 : 1);
        EXPECT_EQ(o->huidigPersoon, nummer == 1 ? &client() : &partner());
    }
}

TEST_F(HDNFinancieleDekkingWalkerTest, FundsWithAShareAreNumberedAndTheSavingsFundIsRemembered)
{
    productModules[QStringLiteral("TESTSP")].fondsen = {
        {QStringLiteral("{F0}"), QStringLiteral("Aandelen"), QStringLiteral("TS001"), false},
        {QStringLiteral("{F1}"), QStringLiteral("Obligaties"), QStringLiteral("TS002"), false},
        {QStringLiteral("{F2}"), QStringLiteral("Sparen"), QStringLiteral("TS003"), true},
    };
    fondsKeuze({50, 0, 50});
    gemengd.Rendement.setValue(4.5);
    const auto e = walkDekking({QStringLiteral("FondsVerdeling"), QStringLiteral("FondsVerdeling"),
                                QStringLiteral("FondsVerdeling"), QStringLiteral("VerzekerdeBedragen")});
    EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), (QStringList{"1", "2", "weg"}));
    const auto fondsen = alle(*e, QStringLiteral("FondsVerdeling"));
    QStringList codes;
    for (int i = 0; i < 2; ++i) {
        const HDNDkwOpnameT *o = van(*fondsen[std::size_t(i)]);
        ASSERT_TRUE(o && o->record);
        EXPECT_EQ(o->soort, kHDNFondsenResolver);
        codes << o->record->fonds.aFondsCode;
        EXPECT_EQ(o->record->fonds.aAandeel, 50);
        EXPECT_DOUBLE_EQ(o->record->fonds.aRendement, 4.5);
    }
    EXPECT_EQ(codes, (QStringList{"TS001", "TS003"}));
    EXPECT_EQ(huidigeDekkingWandeling().SpaarFondsPercentage, 50);
    const HDNDkwOpnameT *bedrag = van(eerste(*e, QStringLiteral("VerzekerdeBedragen")));
    ASSERT_TRUE(bedrag && bedrag->record);
    EXPECT_EQ(bedrag->record->kapitaal.aSpaarFondsPercentage, 50);
}

TEST_F(HDNFinancieleDekkingWalkerTest, LenderAAWithAnAnnuityPartTakesNoFunds)
{
    code = QStringLiteral("AA");
    productModules[QStringLiteral("TESTSP")].fondsen = {{QStringLiteral("{F0}"), QStringLiteral("A"), QStringLiteral("X1"), false}};
    fondsKeuze({100});
    LeningdeelDataT deel;
    deel.Soort.setValue(SoortHypotheekT(1));
    const auto e = walkDekking({QStringLiteral("FondsVerdeling"), QStringLiteral("FondsVerdeling")}, 1, &deel);
    EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), (QStringList{"weg", "weg"}));
}

TEST_F(HDNFinancieleDekkingWalkerTest, FixedFundProductHasOneFundWithTheLoanPartsRate)
{
    gemengd.Product.setValue(QStringLiteral("AZPHBS"));
    LeningdeelDataT deel;
    deel.Rente.setValue(3.8);
    const auto e = walkDekking({QStringLiteral("FondsVerdeling"), QStringLiteral("FondsVerdeling")}, 1, &deel);
    EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), (QStringList{"1", "weg"}));
    const HDNDkwOpnameT *o = van(*alle(*e, QStringLiteral("FondsVerdeling")).front());
    ASSERT_TRUE(o && o->record);
    EXPECT_EQ(o->record->fonds.aAandeel, 100);
    EXPECT_DOUBLE_EQ(o->record->fonds.aRendement, 3.8);
    EXPECT_EQ(o->record->fonds.aFondsCode, QStringLiteral("AZ007 Allianz Plus Hypotheekrentefaciliteit"));
}

TEST_F(HDNFinancieleDekkingWalkerTest, StartDateInBoxOneOnlyForAContinuedPolicyOfAKnownProduct)
{
    struct GevalT
    {
        const char *product;
        bool voortzetting;
        bool gehouden;
    };
    const GevalT gevallen[] = {{"TESTSP", true, true}, {"TESTSP", false, false}, {"XXXXSP", true, false}};
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.product);
        gemengd.Product.setValue(QLatin1String(g.product));
        gemengd.AfkoopwaardeDoorVoortzetting.setValue(g.voortzetting);
        const auto e = walkDekking({QStringLiteral("AanvangsDtBox1")});
        const HDNEntiteitT &s = eerste(*e, QStringLiteral("AanvangsDtBox1"));
        EXPECT_EQ(s.Opnemen, g.gehouden);
        EXPECT_EQ(van(s) != nullptr, g.gehouden);
    }
}

TEST_F(HDNFinancieleDekkingWalkerTest, UnknownProductIsNotSentAndTheFindingsSayWhy)
{
    gemengd.Product.setValue(QStringLiteral("ONBEKEND"));
    const auto e = walkDekking({QStringLiteral("Verzekerde"), QStringLiteral("PremieAfspraken")});
    EXPECT_FALSE(e->Opnemen);
    EXPECT_TRUE(dkw.empty());
    ASSERT_FALSE(huidigeDekkingWandeling().Bevindingen().isEmpty());
    EXPECT_TRUE(huidigeDekkingWandeling().Bevindingen().last().contains(QStringLiteral("ONBEKEND")));
}

TEST_F(HDNFinancieleDekkingWalkerTest, LenderIsClearedWhenTheArrangementIsNotFound)
{
    HDNWandelingT &w = dekkingWandeling();
    ASSERT_TRUE(w.HuidigeMaatschappij);
    code.clear(); // the arrangement's lender is unknown now
    HDNWandelingT &w2 = dekkingWandeling();
    w2.HuidigeMaatschappij = std::make_shared<BlackboxMaatschappijT>();
    auto e = entiteit(QStringLiteral("FinancieleDekking"));
    HDNFinancieleDekkingWalkInvoerT d;
    d.aDekking = &gemengd;
    WalkFinancieleDekking(*e, w2, dekkingInvoer(QStringLiteral("FinancieleDekking")), d);
    EXPECT_FALSE(w2.HuidigeMaatschappij);
}

} // namespace
