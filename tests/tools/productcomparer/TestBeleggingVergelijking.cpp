// The investment-account tab without its window: the fixed returns of the
// accounts that are not fund-based, the fund profile, the deposit that
// reaches the target and the rows with their remarks.

#include "tests/tools/productcomparer/SpaarTestSupport.h"

#include "core/catalogue/SavingsInvestmentEnums.h"

namespace {

using namespace spaar_test;

TEST(BeleggingProfielRendement, FixedReturnsPerProductAndProfile)
{
    const std::map<int, double> waarden{{161, 3.0}, {183, 0.5}, {170, 4.25}};
    const auto waarde = [&](int anId) {
        const auto it = waarden.find(anId);
        return it == waarden.end() ? 0.0 : it->second;
    };
    struct GevalT
    {
        const char *code;
        int profiel;
        double rendement;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {"BR4LAND", 3, 6.7, "Monitor Portefeuille 3"},
        {"br4land", 8, 8.4, "Monitor Portefeuille 8"},
        {"BRLMBF", 5, 0, "Profiel niet ondersteund."},
        {"BRLMBF", 7, 15.0, "15% (alleen koopsom)"},
        {"SNSBR", 2, 3.5, "SNS geel"},
        {"BRNNEK", 5, 4.25, "Balans"},
        {"VSMOBL", 4, 8.0, "4,5% Vast + 3,5% variabel"},
        {"INGVPH1", 4, 0, "Profiel niet ondersteund."},
        {"ONBEKEND", 4, 0, "Profiel niet ondersteund."},
    };
    for (const GevalT &g : gevallen) {
        const BeleggingProfielRendementT r = BeleggingProfielRendement(g.profiel, QString::fromLatin1(g.code), waarde);
        EXPECT_DOUBLE_EQ(r.rendement, g.rendement) << g.code << " " << g.profiel;
        EXPECT_EQ(r.tekst, QString::fromUtf8(g.tekst)) << g.code << " " << g.profiel;
    }
}

TEST(BeleggingProfielRendement, TheIngAccountsTakeTheMeanOfTheirFunds)
{
    const BeleggingProfielRendementT twee = BeleggingProfielRendement(6, QStringLiteral("INGVPH2"), {});
    double som = 0;
    for (int soort = 1; soort <= 4; ++soort)
        som += ING_VPHfondsenEnumerationT::getRendement(2, soort, 6);
    EXPECT_DOUBLE_EQ(twee.rendement, som / 4);
    EXPECT_EQ(twee.tekst, QStringLiteral("\"Mix van alle fondsen\""));
    double drie = 0;
    for (int soort = 5; soort <= 9; ++soort)
        drie += ING_VPHfondsenEnumerationT::getRendement(3, soort, 5);
    EXPECT_DOUBLE_EQ(BeleggingProfielRendement(5, QStringLiteral("INGVPH3"), {}).rendement, drie / 5);
}

class BeleggingVergelijking : public SpaarTest
{
protected:
    std::vector<BeleggingVergelijkingRijT> vergelijk(int aProfiel)
    {
        BeleggingVergelijkingInvoerT in;
        in.gegevens = VergelijkerGegevens(nullptr);
        in.profiel = aProfiel;
        std::vector<BeleggingVergelijkingRijT> rijen;
        BeleggingVergelijkingVolgT volg;
        volg.rij = [&](const BeleggingVergelijkingRijT &r) { rijen.push_back(r); };
        volg.waarde = [](int) { return 0.0; };
        VergelijkBeleggingsrekeningen(in, spaarBron(), volg);
        return rijen;
    }
    static const BeleggingVergelijkingRijT *rij(const std::vector<BeleggingVergelijkingRijT> &someRijen,
                                                const QString &aNaam)
    {
        for (const BeleggingVergelijkingRijT &r : someRijen)
            if (VergelijkerZichtbareTekst(r.cellen[belRekening]) == aNaam)
                return &r;
        return nullptr;
    }
};

TEST_F(BeleggingVergelijking, TheFundProfileIsTheChosenOneOneLowerOrNone)
{
    const std::unique_ptr<BeleggingBlackboxT> m = spaarController().GetBeleggingBlackbox(QStringLiteral("TBFONDS"));
    ASSERT_TRUE(m);
    struct GevalT
    {
        int gekozen;
        int profiel;
    };
    for (const GevalT g : {GevalT{6, 6}, GevalT{7, 6}, GevalT{3, 2}, GevalT{4, 0}, GevalT{8, 0}})
        EXPECT_EQ(BeleggingFondsProfiel(*m, g.gekozen), g.profiel) << g.gekozen;
}

TEST_F(BeleggingVergelijking, TheRowsOfTheAccountsWithTheirReturnsAndRemarks)
{
    const std::vector<BeleggingVergelijkingRijT> rijen = vergelijk(3);
    EXPECT_EQ(rij(rijen, QStringLiteral("Algemene rekening")), nullptr) << "the free-input account gets no row";

    const BeleggingVergelijkingRijT *vier = rij(rijen, QStringLiteral("Vierland rekening"));
    ASSERT_NE(vier, nullptr);
    EXPECT_EQ(vier->cellen[belBrutoRendement], QStringLiteral("6,7"));
    EXPECT_EQ(vier->cellen[belOpmerkingFondsen], QStringLiteral("Monitor Portefeuille 3"));
    // At 6.7 % less is needed than at the comparison return of 3 %.
    const double eerste = ProgramFormatT::leesGetalOf0(vier->cellen[belInlegVergelijking]);
    const double tweede = ProgramFormatT::leesGetalOf0(vier->cellen[belInlegFondsen]);
    EXPECT_GT(eerste, tweede);
    EXPECT_GT(tweede, 0);
    EXPECT_TRUE(vier->fondsen.isEmpty());

    const BeleggingVergelijkingRijT *vrij = rij(rijen, QStringLiteral("Vrije rekening"));
    ASSERT_NE(vrij, nullptr);
    EXPECT_EQ(vrij->cellen[belOpmerkingFondsen], QStringLiteral("n.v.t. rendementkeus vrij"));
    EXPECT_TRUE(vrij->cellen[belInlegFondsen].isEmpty());
}

TEST_F(BeleggingVergelijking, AnUnsupportedProfileGivesNoReturn)
{
    const std::vector<BeleggingVergelijkingRijT> rijen = vergelijk(5);
    const BeleggingVergelijkingRijT *lombard = rij(rijen, QStringLiteral("Lombard rekening"));
    ASSERT_NE(lombard, nullptr);
    EXPECT_EQ(lombard->cellen[belOpmerkingFondsen], QStringLiteral("Profiel niet ondersteund."));
    EXPECT_EQ(lombard->cellen[belBrutoRendement], QStringLiteral("0,0"));
    const BeleggingVergelijkingRijT *ing = rij(rijen, QStringLiteral("ING rekening"));
    ASSERT_NE(ing, nullptr);
    EXPECT_EQ(ing->cellen[belOpmerkingFondsen], QStringLiteral("\"Mix van alle fondsen\""));
}

TEST_F(BeleggingVergelijking, AFundProductWithoutFundsOfTheProfileIsNotComputed)
{
    const std::vector<BeleggingVergelijkingRijT> rijen = vergelijk(4);
    const BeleggingVergelijkingRijT *r = rij(rijen, QStringLiteral("Fondsen twee en zes"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->cellen[belOpmerkingVergelijking], QStringLiteral("Ondersteunt fondsprofiel niet"));
    EXPECT_TRUE(r->cellen[belInlegVergelijking].isEmpty());
    EXPECT_TRUE(r->cellen[belInlegFondsen].isEmpty());
    ASSERT_EQ(r->fondsen.size(), 2);
    EXPECT_TRUE(r->fondsen[0][3].isEmpty());
}

TEST_F(BeleggingVergelijking, TheMixOfTheProfilesFundsFromTheFirstDayOfNextMonth)
{
    TestBeleggingBBT::laatsteAanvang() = 0;
    const std::vector<BeleggingVergelijkingRijT> rijen = vergelijk(4);
    const BeleggingVergelijkingRijT *r = rij(rijen, QStringLiteral("Neutrale mix"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(TestBeleggingBBT::laatsteAanvang(), MakeDate(1, 7, 2026));
    // Two funds of profile 4 at 50 % each: (5 + 0.5) x 50 and (4 + 0.5) x 50,
    // rounded half to even, over 100: 2.75 + 2.25 = 5.
    EXPECT_EQ(r->cellen[belBrutoRendement], QStringLiteral("5,0"));
    ASSERT_EQ(r->fondsen.size(), 3);
    EXPECT_EQ(r->fondsen[0][3], QStringLiteral("@@50,0"));
    EXPECT_EQ(r->fondsen[1][3], QStringLiteral("@@50,0"));
    EXPECT_EQ(r->fondsen[2][3], QStringLiteral("0,0"));
    EXPECT_EQ(r->fondsen[2][4], QStringLiteral("Offensief"));
    EXPECT_FALSE(r->cellen[belInlegFondsen].isEmpty());
}

TEST_F(BeleggingVergelijking, TheDepositFoundReachesTheTarget)
{
    std::unique_ptr<BeleggingBlackboxT> m = spaarController().GetBeleggingBlackbox(QStringLiteral("BR4LAND"));
    ASSERT_TRUE(m);
    m->LooptijdMaanden = 240;
    m->ZelfgekozenRendement = 4;
    m->AankoopKostenPerc = 1;
    m->BeheerKostenPerc = 0.5;
    m->EersteInleg = 5000;
    m->Doelkapitaal = 100000;
    double inleg = 0;
    ASSERT_EQ(BeleggingBerekenInleg(*m, inleg), 0);
    EXPECT_GT(inleg, 0);
    EXPECT_NEAR(m->EindkapitaalKeuze, 100000, 1e-6);
    m->LooptijdMaanden = 0;
    EXPECT_EQ(BeleggingBerekenInleg(*m, inleg), 1);
    EXPECT_FALSE(m->GetFoutmelding().isEmpty());
}

} // namespace
