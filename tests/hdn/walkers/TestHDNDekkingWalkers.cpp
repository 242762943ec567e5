// The walkers of a cover's insured persons, policyholders, insured amounts
// and premium agreements: which sub-entities each keeps, numbers and walks,
// which person an occurrence describes, and what the family's resolver is
// handed.

#include "tests/hdn/walkers/HDNDekkingWalkerTestSupport.h"

#include <optional>

namespace {

using HDNDekkingWalkersTest = HDNDekkingWalkerFixtureT;

// ---- work situations -------------------------------------------------------------------

struct HDNDkwWerkGevalT
{
    const char *naam;
    int lonen;          // employments switched on from entry 0
    bool zelfstandig;   // a business of its own
    QStringList staten; // of four "Werksituatie" occurrences
    std::vector<int> inkomenIndexen;
    std::vector<bool> zelfstandigVlaggen;
};

TEST_F(HDNDekkingWalkersTest, WorkSituationsFollowTheEmploymentsThenTheBusiness)
{
    const HDNDkwWerkGevalT gevallen[] = {
        {"two employments and a business", 2, true, {"1", "2", "3", "weg"}, {0, 1, 2}, {false, false, true}},
        {"only a business", 0, true, {"1", "weg", "weg", "weg"}, {0}, {true}},
        {"one employment", 1, false, {"1", "weg", "weg", "weg"}, {0}, {false}},
        {"no income at all", 0, false, {"weg", "weg", "weg", "weg"}, {}, {}},
    };
    for (const HDNDkwWerkGevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::initializer_list<int> soorten0 = {}, soorten1 = {0}, soorten2 = {0, 0};
        lonen(0, g.lonen == 0 ? soorten0 : (g.lonen == 1 ? soorten1 : soorten2));
        spec(0).InkomenZelfstandige.setValue(g.zelfstandig);
        spec(0).GeenInkomensbescheiden.setValue(false);
        spec(0).Inkomen.setValue(0.0);
        gemengd.Verzekerden.setValue(0);

        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("Verzekerde"));
        subs(*e, {QStringLiteral("Werksituatie"), QStringLiteral("Werksituatie"), QStringLiteral("Werksituatie"),
                  QStringLiteral("Werksituatie")});
        WalkVerzekerdeDebiteur(*e, w, dekkingInvoer(QStringLiteral("Verzekerde")), gemengd, persoonInvoer(0, 0, true));

        EXPECT_EQ(staten(*e, QStringLiteral("Werksituatie")), g.staten);
        std::vector<int> indexen;
        std::vector<bool> vlaggen;
        for (const HDNEntiteitT *s : alle(*e, QStringLiteral("Werksituatie"))) {
            if (!s->Opnemen)
                continue;
            const HDNDkwOpnameT *o = van(*s);
            ASSERT_TRUE(o && o->record);
            EXPECT_EQ(o->soort, kHDNVerzekerdeDebiteurResolver);
            EXPECT_EQ(o->pad, QStringLiteral("Verzekerde.Werksituatie"));
            indexen.push_back(o->record->persoon.werk.inkomenIndex);
            vlaggen.push_back(o->record->persoon.werk.zelfstandig);
        }
        EXPECT_EQ(indexen, g.inkomenIndexen);
        EXPECT_EQ(vlaggen, g.zelfstandigVlaggen);
    }
}

// ---- refusals, exclusions and other term-life covers ----------------------------------------

struct HDNDkwPartijGevalT
{
    const char *naam;
    int verzekerden;
    int index;
    int antwoord; // whom the refusal concerns: 0 client, 1 partner, 2 both
    bool geweigerd;
    const char *staat; // of "Geweigerd"
};

TEST_F(HDNDekkingWalkersTest, RefusalIsKeptForThePersonItConcerns)
{
    const HDNDkwPartijGevalT gevallen[] = {
        {"both insured, about the partner: the client drops it", 2, 0, 1, true, "weg"},
        {"both insured, about the partner: the partner keeps it", 2, 1, 1, true, "1"},
        {"both insured, about both: the client keeps it", 2, 0, 2, true, "1"},
        {"partner insured, about the client", 1, 0, 0, true, "weg"},
        {"partner insured, about the partner", 1, 0, 1, true, "1"},
        // The occurrence describes the client, so a refusal of the client goes along.
        {"client and partner apart, first cover, about the client", 4, 0, 0, true, "1"},
        {"client and partner apart, first cover, about the partner", 4, 0, 1, true, "weg"},
        {"nothing refused", 2, 0, 2, false, "weg"},
    };
    for (const HDNDkwPartijGevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        berekening().VerzekeringGeweigerd.setValue(g.geweigerd ? QStringLiteral("Ja") : QStringLiteral("Nee"));
        berekening().AntwoordRedenGeweigerd.setValue(g.antwoord);
        berekening().WanneerGeweigerd.setValue(MakeDate(1, 6, 2020));
        for (bool risicoFamilie : {false, true}) {
            HDNWandelingT &w = dekkingWandeling();
            auto e = entiteit(QStringLiteral("Verzekerde"));
            subs(*e, {QStringLiteral("Geweigerd"), QStringLiteral("GeweigerdDt")});
            const HDNVerzekerdeInvoerT p = persoonInvoer(g.verzekerden, g.index, true);
            if (risicoFamilie)
                WalkVerzekerde(*e, w, dekkingInvoer(QStringLiteral("Verzekerde")), risico, p);
            else
                WalkVerzekerdeDebiteur(*e, w, dekkingInvoer(QStringLiteral("Verzekerde")), gemengd, p);
            EXPECT_EQ(staat(eerste(*e, QStringLiteral("Geweigerd"))), QLatin1String(g.staat)) << risicoFamilie;
            // The date goes with the refusal, without a number.
            const HDNEntiteitT &dt = eerste(*e, QStringLiteral("GeweigerdDt"));
            EXPECT_EQ(dt.Opnemen, QLatin1String(g.staat) != QLatin1String("weg"));
            EXPECT_FALSE(dt.Genummerd);
        }
    }
}

// In a mortgage application the insured person of a mixed insurance carries
// a refusal, exclusion or other term-life cover only when one was stated.
TEST_F(HDNDekkingWalkersTest, StatementsOfAMortgageApplicationFollowTheAnswers)
{
    const QStringList namen = {QStringLiteral("Geweigerd"), QStringLiteral("GeweigerdDt"),
                               QStringLiteral("Uitsluiting"), QStringLiteral("AndereOVR")};
    for (bool gesteld : {false, true}) {
        SCOPED_TRACE(gesteld);
        berekening().VerzekeringGeweigerd.setValue(gesteld ? QStringLiteral("Ja") : QStringLiteral("Nee"));
        berekening().AntwoordRedenGeweigerd.setValue(0);
        berekening().WanneerGeweigerd.setValue(MakeDate(1, 6, 2020));
        berekening().VerzekeringMetUitsluiting.setValue(gesteld ? QStringLiteral("Ja") : QStringLiteral("Nee"));
        berekening().AntwoordRedenUitsluiting.setValue(2);
        berekening().AndereOVR.setValue(gesteld ? 1 : 2);
        berekening().AntwoordOVR.setValue(0);
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("Verzekerde"));
        subs(*e, namen);
        WalkVerzekerdeDebiteur(*e, w, dekkingInvoer(QStringLiteral("Verzekerde")), gemengd, persoonInvoer(2, 0, false));
        for (const QString &naam : namen)
            EXPECT_EQ(eerste(*e, naam).Opnemen, gesteld) << naam.toStdString();
    }
}

TEST_F(HDNDekkingWalkersTest, FieldsDescribeTheSamePersonAsTheKeepDecisions)
{
    // Client and partner apart: the first cover's occurrence is the client's.
    HDNWandelingT &w = dekkingWandeling();
    auto e = entiteit(QStringLiteral("Verzekerde"));
    WalkVerzekerdeDebiteur(*e, w, dekkingInvoer(QStringLiteral("Verzekerde")), gemengd, persoonInvoer(4, 0, true));
    const HDNDkwOpnameT *o = van(*e);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->huidigPersoon, &client());
    EXPECT_EQ(w.HuidigPersoon, &client());

    auto tweede = entiteit(QStringLiteral("Verzekerde"));
    WalkVerzekerdeDebiteur(*tweede, w, dekkingInvoer(QStringLiteral("Verzekerde")), gemengd, persoonInvoer(4, 1, true));
    EXPECT_EQ(w.HuidigPersoon, &partner());
}

// ---- premium waiver and smoking -------------------------------------------------------

TEST_F(HDNDekkingWalkersTest, PremiumWaiverFollowsTheInsuredPerson)
{
    struct GevalT
    {
        const char *naam;
        int verzekerden;
        int index;
        bool vrijClient;
        bool vrijPartner;
        const char *staat;
    };
    const GevalT gevallen[] = {
        {"partner insured, waiver of the partner only", 1, 0, false, true, "1"},
        {"partner insured, waiver of the client only", 1, 0, true, false, "weg"},
        {"client insured, waiver of the client", 0, 0, true, false, "1"},
        {"client insured, waiver of the partner only", 0, 0, false, true, "weg"},
        {"both insured, second person, waiver of the partner", 2, 1, false, true, "1"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        risico.Verzekerden.setValue(g.verzekerden);
        risico.VrijAOClient.setValue(g.vrijClient);
        risico.VrijAOPartner.setValue(g.vrijPartner);
        risico.PVIdekkingClient.setValue(0);
        risico.PVIdekkingPartner.setValue(0);
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("Verzekerde"));
        subs(*e, {QStringLiteral("PremieVrijstelling"), QStringLiteral("AOV"), QStringLiteral("GeboorteDt")});
        WalkVerzekerde(*e, w, dekkingInvoer(QStringLiteral("Verzekerde")), risico,
                       persoonInvoer(g.verzekerden, g.index, false));
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("PremieVrijstelling"))), QLatin1String(g.staat));
        EXPECT_FALSE(eerste(*e, QStringLiteral("AOV")).Opnemen);
        EXPECT_TRUE(eerste(*e, QStringLiteral("GeboorteDt")).Opnemen);
        // Kept sub-entities are walked with the term-life resolver.
        const HDNDkwOpnameT *geboorte = van(eerste(*e, QStringLiteral("GeboorteDt")));
        ASSERT_TRUE(geboorte);
        EXPECT_EQ(geboorte->soort, kHDNVerzekerdeResolver);
        EXPECT_EQ(geboorte->pad, QStringLiteral("Verzekerde.GeboorteDt"));
    }
}

TEST_F(HDNDekkingWalkersTest, SmokingUntilWhenOutsideALifeApplicationOnlyForLenderNN)
{
    struct GevalT
    {
        const char *code;
        bool metLender;
        int ooitGerookt; // 1 Ja, 2 Nee
        bool gehouden;
    };
    const GevalT gevallen[] = {
        {"NN", true, 1, true},
        {"NN", true, 2, false},
        {"XX", true, 1, false},
        {"NN", false, 1, false},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.code) + (g.metLender ? "" : " without lender") + " " +
                     std::to_string(g.ooitGerookt));
        code = QString::fromLatin1(g.code);
        metMij = g.metLender;
        client().Ooitgerookt.setValue(g.ooitGerookt);
        gemengd.Verzekerden.setValue(0);
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("Verzekerde"));
        subs(*e, {QStringLiteral("RokenDtTotWanneer"), QStringLiteral("GeboorteDt")});
        WalkVerzekerdeDebiteur(*e, w, dekkingInvoer(QStringLiteral("Verzekerde")), gemengd, persoonInvoer(0, 0, false));
        EXPECT_EQ(eerste(*e, QStringLiteral("RokenDtTotWanneer")).Opnemen, g.gehouden);
        EXPECT_TRUE(eerste(*e, QStringLiteral("GeboorteDt")).Opnemen);
    }
}

// ---- incomes of an insured person ---------------------------------------------------------

TEST_F(HDNDekkingWalkersTest, IncomesOfAnInsuredPersonGoToTheIncomeWalker)
{
    HDNWandelingT &w = dekkingWandeling();
    auto e = entiteit(QStringLiteral("Verzekerde"));
    sub(*e, QStringLiteral("Inkomsten"));
    const HDNWandelInvoerT in = dekkingInvoer(QStringLiteral("Verzekerde"));
    WalkVerzekerdeDebiteur(*e, w, in, gemengd, persoonInvoer(2, 1, true));

    const HDNEntiteitT &inkomsten = eerste(*e, QStringLiteral("Inkomsten"));
    EXPECT_EQ(staat(inkomsten), QStringLiteral("1"));
    const HDNDkwOpnameT *o = van(inkomsten);
    ASSERT_TRUE(o);
    // The income resolver, not the insured person's, with the insured
    // person's own parent and the path "Inkomsten".
    EXPECT_EQ(o->soort, kHDNInkomstenResolver);
    EXPECT_EQ(o->pad, QStringLiteral("Inkomsten"));
    EXPECT_EQ(o->ouder, in.aParent);
}

// ---- policyholders, insured amounts, premiums ----------------------------------------------

TEST_F(HDNDekkingWalkersTest, PolicyholderWalksBirthDateAndAcceptance)
{
    risico.Verzekerden.setValue(2);
    HDNWandelingT &w = dekkingWandeling();
    auto e = entiteit(QStringLiteral("VerzekeringNemer"));
    subs(*e, {QStringLiteral("GeboorteDt"), QStringLiteral("Acceptatie"), QStringLiteral("Overig")});
    WalkVerzekeringNemer(*e, w, dekkingInvoer(QStringLiteral("VerzekeringNemer")), risico, persoonInvoer(2, 1, false));

    EXPECT_EQ(staat(eerste(*e, QStringLiteral("Acceptatie"))), QStringLiteral("1"));
    const HDNDkwOpnameT *acceptatie = van(eerste(*e, QStringLiteral("Acceptatie")));
    ASSERT_TRUE(acceptatie && acceptatie->record);
    EXPECT_EQ(acceptatie->soort, kHDNVerzekeringNemerResolver);
    EXPECT_EQ(acceptatie->record->persoon.anIndex, 1);
    EXPECT_EQ(acceptatie->record->risico, &risico);
    EXPECT_TRUE(van(eerste(*e, QStringLiteral("GeboorteDt"))));
    // A sub-entity the walker does not know stays as loaded, unwalked.
    EXPECT_EQ(staat(eerste(*e, QStringLiteral("Overig"))), QStringLiteral("="));
    EXPECT_FALSE(van(eerste(*e, QStringLiteral("Overig"))));
}

TEST_F(HDNDekkingWalkersTest, InsuredAmountWalksItsDatesButNeverTheReferenceDate)
{
    HDNWandelingT &w = dekkingWandeling();
    HDNVerzekerdKapitaalInvoerT k;
    k.aDekking = &gemengd;
    k.aNummer = 3;
    k.aSpaarFondsPercentage = 40;
    auto e = entiteit(QStringLiteral("VerzekerdeBedragen"));
    subs(*e, {QStringLiteral("IngangsDtWaarde"), QStringLiteral("EindDtWaarde"), QStringLiteral("PeilDtWaarde")});
    WalkVerzekerdKapitaal(*e, w, dekkingInvoer(QStringLiteral("FinancieleDekking")), k);

    for (const char *naam : {"IngangsDtWaarde", "EindDtWaarde"}) {
        const HDNDkwOpnameT *o = van(eerste(*e, QLatin1String(naam)));
        ASSERT_TRUE(o && o->record) << naam;
        EXPECT_EQ(o->soort, kHDNVerzekerdKapitaalResolver);
        EXPECT_EQ(o->record->kapitaal.aNummer, 3);
        EXPECT_EQ(o->record->kapitaal.aSpaarFondsPercentage, 40);
    }
    EXPECT_FALSE(eerste(*e, QStringLiteral("PeilDtWaarde")).Opnemen);

    // The term-life amount touches no sub-entity.
    auto r = entiteit(QStringLiteral("VerzekerdeBedragen"));
    sub(*r, QStringLiteral("PeilDtWaarde"));
    HDNVerzekerdKapitaalRisicoInvoerT kr;
    kr.aDekking = &risico;
    WalkVerzekerdKapitaalRisico(*r, w, dekkingInvoer(QStringLiteral("FinancieleDekking")), kr);
    EXPECT_EQ(staat(eerste(*r, QStringLiteral("PeilDtWaarde"))), QStringLiteral("="));
    ASSERT_TRUE(van(*r));
    EXPECT_EQ(van(*r)->soort, kHDNVerzekerdKapitaalRisicoResolver);
}

TEST_F(HDNDekkingWalkersTest, ExistingPolicyAgreementFollowsItsPremiumTerm)
{
    struct GevalT
    {
        int termijn;
        bool bestaand;
        bool reguliere, eenmalig, hoogLaag;
        int afspraak;
    };
    const GevalT gevallen[] = {
        {1, true, true, false, false, 0},  // monthly
        {5, true, true, false, false, 0},  // yearly
        {0, true, false, true, false, 0},  // single
        {6, true, false, false, false, 0}, // premium-free
        {0, false, true, true, true, 2},   // a new insurance keeps the caller's flags
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.termijn);
        gemengd.Termijn.setValue(TermijnT(g.termijn));
        HDNPremieInlegInvoerT p;
        p.aDekking = &gemengd;
        p.aReguliere = p.aEenmalig = p.aHoogLaag = true;
        p.anAfspraak = 2;
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("PremieAfspraken"));
        subs(*e, {QStringLiteral("PremieEindDt"), QStringLiteral("PremieIngangsDt")});
        WalkPremieInleg(*e, w, dekkingInvoer(QStringLiteral("FinancieleDekking")), p, g.bestaand, false);
        EXPECT_EQ(p.aReguliere, g.reguliere);
        EXPECT_EQ(p.aEenmalig, g.eenmalig);
        EXPECT_EQ(p.aHoogLaag, g.hoogLaag);
        EXPECT_EQ(p.anAfspraak, g.afspraak);
        const HDNDkwOpnameT *o = van(*e);
        ASSERT_TRUE(o && o->record);
        EXPECT_EQ(o->record->premieInleg.aReguliere, g.reguliere);
        EXPECT_EQ(o->record->premieInleg.anAfspraak, g.afspraak);
        EXPECT_FALSE(eerste(*e, QStringLiteral("PremieEindDt")).Opnemen);
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("PremieIngangsDt"))), QStringLiteral("="));
    }
}

// ---- the program's tables -------------------------------------------------------------------

TEST_F(HDNDekkingWalkersTest, ProgramWalksTheInsuredPersonsAndPolicyholdersOfALifeApplication)
{
    const HDNWandelOmgevingT o = HDNWandelOmgevingT::programma();
    for (HDNWalkerSoortT soort : {HDNWalkerSoortT::WalkVerzekerde, HDNWalkerSoortT::WalkVerzekerdeDebiteur,
                                  HDNWalkerSoortT::WalkVerzekeringNemer,
                                  HDNWalkerSoortT::WalkVerzekeringNemerContractant})
        EXPECT_TRUE(bool(o.walkers[soort])) << HDNWalkerNaam(soort).toStdString();
    for (const QString &soort : dekkingSoorten())
        if (soort != kHDNInkomstenResolver) {
            EXPECT_TRUE(o.resolvers.Zoek(soort)) << soort.toStdString();
        }

    // The LX insured person of a term-life application: the policy and the
    // index come from the walk inputs.
    risico.Verzekerden.setValue(2);
    risico.VrijAOPartner.setValue(true);
    HDNWandelingT &w = dekkingWandeling();
    auto e = entiteit(QStringLiteral("Verzekerde"));
    sub(*e, QStringLiteral("PremieVrijstelling"));
    HDNWandelInvoerT in = invoer(1);
    in.aPad = QStringLiteral("Verzekerde");
    in.aVerzekerden = 2;
    in.aRisicoPolis = &risico;
    WalkLevenVerzekerde(*e, w, in);
    EXPECT_EQ(staat(eerste(*e, QStringLiteral("PremieVrijstelling"))), QStringLiteral("1"));
    EXPECT_EQ(w.HuidigPersoon, &partner());

    // Without a policy nothing is filled and the findings say why.
    auto leeg = entiteit(QStringLiteral("Verzekerde"));
    in.aRisicoPolis = nullptr;
    WalkLevenVerzekerde(*leeg, w, in);
    EXPECT_FALSE(van(*leeg));
    ASSERT_FALSE(w.Bevindingen().isEmpty());
    EXPECT_TRUE(w.Bevindingen().last().contains(QStringLiteral("Verzekerde")));
}

} // namespace
