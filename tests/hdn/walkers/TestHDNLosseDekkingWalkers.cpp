// The walkers of the covers beside the loan parts: the running policies, the
// pledge, the commission choice and the tax-neutral continuation of a
// separate cover, how many insured amounts it keeps by the kind of policy,
// and the savings fund that stays the cover's through its parts.

#include "hdn/walkers/HDNFinancieleDekkingWalker.h"
#include "hdn/walkers/HDNLosseDekkingWalkers.h"
#include "tests/hdn/walkers/HDNDekkingWalkerTestSupport.h"

namespace {

class HDNLosseDekkingWalkerTest : public HDNDekkingWalkerFixtureT
{
public:
    HDNLosseDekkingWalkerTest()
    {
        gemengd.Product.setValue(QStringLiteral("TESTSP"));
        productModules[QStringLiteral("TESTSP")] = {};
        risico.Product.setValue(QStringLiteral("TESTRIS"));
    }

    enum class PolisT { Nieuw, BestaandLeven, BestaandSpaar };

    // A separate mixed cover with the sub-entities named, walked through
    // the walk's table as the filling does.
    std::unique_ptr<HDNEntiteitT> walkGemengd(const QStringList &someSubs, PolisT aPolis = PolisT::Nieuw,
                                              bool aLeven = false)
    {
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("FinancieleDekking"));
        subs(*e, someSubs);
        HDNWandelInvoerT in = losInvoer(aLeven);
        in.aGemengdePolis = &gemengd;
        in.aBestaandeLevenPolis = aPolis == PolisT::BestaandLeven;
        in.aBestaandeSpaarPolis = aPolis == PolisT::BestaandSpaar;
        in.aPolisIndex = aPolis == PolisT::Nieuw ? 0 : 3;
        EXPECT_TRUE(w.Walk(HDNWalkerSoortT::WalkLosseFinancieleDekking, *e, in));
        return e;
    }
    std::unique_ptr<HDNEntiteitT> walkRisico(const QStringList &someSubs, bool aRisicoAanvraag = false,
                                             bool aBestaand = false)
    {
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("FinancieleDekking"));
        subs(*e, someSubs);
        HDNWandelInvoerT in = losInvoer(aRisicoAanvraag);
        in.opties.aRisicoAanvraag = aRisicoAanvraag;
        in.aRisicoPolis = &risico;
        in.aBestaandeRisicoPolis = aBestaand;
        EXPECT_TRUE(w.Walk(HDNWalkerSoortT::WalkLosseRisicoDekking, *e, in));
        return e;
    }
    HDNWandelInvoerT losInvoer(bool aLeven)
    {
        HDNWandelInvoerT in = invoer(0);
        in.aParent = nullptr;
        in.aPad = QStringLiteral("FinancieleDekking");
        in.opties.aLevenAanvraag = aLeven;
        return in;
    }
    HDNProductModuleT spaarModule(int aVorm = 0)
    {
        HDNProductModuleT m;
        m.verzekeringsVorm = aVorm;
        m.fondsen = {{QStringLiteral("{A}"), QStringLiteral("Aandelen"), QStringLiteral("TS001"), false},
                     {QStringLiteral("{S}"), QStringLiteral("Sparen"), QStringLiteral("TS002"), true}};
        return m;
    }
};

TEST_F(HDNLosseDekkingWalkerTest, RunningPoliciesFollowTheFlagAndTheSecondPolicyNumber)
{
    struct GevalT
    {
        const char *naam;
        bool risicoPolis;
        bool lopend;
        const char *nummer2;
        QStringList staten;
    };
    const GevalT gevallen[] = {
        {"mixed, two policy numbers", false, true, "P-2", {"1", "2", "weg"}},
        {"mixed, no second number", false, true, "", {"1", "weg", "weg"}},
        {"mixed, no running policy", false, false, "P-2", {"weg", "weg", "weg"}},
        {"term life, two policy numbers", true, true, "P-2", {"1", "2", "weg"}},
        {"term life, no second number", true, true, "", {"1", "weg", "weg"}},
        {"term life, no running policy", true, false, "P-2", {"weg", "weg", "weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        gemengd.HDNLXLopendePolisJN.setValue(g.lopend);
        gemengd.HDNLXPolisnummer2.setValue(QLatin1String(g.nummer2));
        risico.HDNLXLopendePolisJN.setValue(g.lopend);
        risico.HDNLXPolisnummer2.setValue(QLatin1String(g.nummer2));
        const QStringList def = herhaald("PolisLopend", 3);
        const auto e = g.risicoPolis ? walkRisico(def, true) : walkGemengd(def, PolisT::Nieuw, true);
        EXPECT_EQ(staten(*e, QStringLiteral("PolisLopend")), g.staten);
        // Each kept occurrence is resolved with its own number.
        int n = 0;
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("PolisLopend"))) {
            ASSERT_TRUE(o->record);
            EXPECT_EQ(o->soort, g.risicoPolis ? kHDNPolisLopendVariantResolver : kHDNPolisLopendResolver);
            EXPECT_EQ(o->pad, QStringLiteral("FinancieleDekking.PolisLopend"));
            EXPECT_EQ(o->record->onderdeel.aPolisNummer, ++n);
            EXPECT_EQ(o->record->gemengd, g.risicoPolis ? nullptr : &gemengd);
            EXPECT_EQ(o->record->risico, g.risicoPolis ? &risico : nullptr);
        }
        EXPECT_EQ(n, int(g.staten.count() - g.staten.count(QStringLiteral("weg"))));
    }
}

TEST_F(HDNLosseDekkingWalkerTest, ARunningPolicySendsItsStartDateOnlyForTermLife)
{
    gemengd.HDNLXLopendePolisJN.setValue(true);
    risico.HDNLXLopendePolisJN.setValue(true);
    for (bool risicoPolis : {false, true}) {
        SCOPED_TRACE(risicoPolis);
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("PolisLopend"));
        subs(*e, {QStringLiteral("AanvangPolisLopendDt"), QStringLiteral("LaatstePremieBetalingDt"),
                  QStringLiteral("Aanvullend")});
        HDNWandelInvoerT in = dekkingInvoer(QStringLiteral("FinancieleDekking.PolisLopend"));
        if (risicoPolis)
            WalkPolisLopendRisico(*e, w, in, 2, risico);
        else
            WalkPolisLopend(*e, w, in, 2, gemengd);
        const HDNEntiteitT &aanvang = eerste(*e, QStringLiteral("AanvangPolisLopendDt"));
        EXPECT_EQ(aanvang.Opnemen, risicoPolis);
        const HDNDkwOpnameT *o = van(aanvang);
        ASSERT_EQ(o != nullptr, risicoPolis);
        if (o) {
            EXPECT_EQ(o->pad, QStringLiteral("FinancieleDekking.PolisLopend.AanvangPolisLopendDt"));
            EXPECT_EQ(o->record->onderdeel.aPolisNummer, 2);
        }
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("LaatstePremieBetalingDt"))), QStringLiteral("weg"));
        // Not theirs: as loaded.
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("Aanvullend"))), QStringLiteral("="));
        EXPECT_FALSE(van(eerste(*e, QStringLiteral("Aanvullend"))));
    }
}

TEST_F(HDNLosseDekkingWalkerTest, InsuredAmountsByTheKindOfPolicy)
{
    struct GevalT
    {
        const char *naam;
        PolisT polis;
        bool bankspaar;
        int vorm;
        QStringList staten;
    };
    const GevalT gevallen[] = {
        {"existing savings policy that is bank savings", PolisT::BestaandSpaar, true, 0, {"1", "weg", "weg"}},
        {"existing savings policy", PolisT::BestaandSpaar, false, 8, {"1", "2", "weg"}},
        {"existing life policy", PolisT::BestaandLeven, true, 8, {"1", "2", "weg"}},
        {"new bank-savings insurance", PolisT::Nieuw, false, 8, {"1", "weg", "weg"}},
        {"new savings insurance", PolisT::Nieuw, true, 3, {"1", "2", "weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        gemengd.IsBankspaar.setValue(g.bankspaar);
        productModules[QStringLiteral("TESTSP")].verzekeringsVorm = g.vorm;
        const auto e = walkGemengd(herhaald("VerzekerdeBedragen", 3), g.polis);
        EXPECT_EQ(staten(*e, QStringLiteral("VerzekerdeBedragen")), g.staten);
        const auto o = opnamen(*e, QStringLiteral("VerzekerdeBedragen"));
        ASSERT_FALSE(o.empty());
        EXPECT_EQ(o.front()->record->kapitaal.aNieuweLosseDekking, g.polis == PolisT::Nieuw);
        EXPECT_EQ(o.front()->record->kapitaal.aLeningdeel, nullptr);
    }
}

TEST_F(HDNLosseDekkingWalkerTest, TermLifePledgeIsDroppedWhenNotPledged)
{
    struct GevalT
    {
        const char *product;
        bool nietVerpand;
        bool risicoVerpand;
        bool gehouden;
    };
    const GevalT gevallen[] = {
        {"TESTRIS", false, false, true},  {"TESTRIS", true, true, false}, {"DELALDP", false, false, false},
        {"DELALDP", false, true, true},   {"DELALDP", true, true, false},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.product) + (g.nietVerpand ? " niet verpand" : "") +
                     (g.risicoVerpand ? " risico verpand" : ""));
        risico.Product.setValue(QLatin1String(g.product));
        risico.BestaandePolisNietVerpand.setValue(g.nietVerpand);
        risico.RisicoVerpand.setValue(g.risicoVerpand);
        const auto e = walkRisico({QStringLiteral("Verpanding")}, true);
        const HDNEntiteitT &v = eerste(*e, QStringLiteral("Verpanding"));
        EXPECT_EQ(staat(v), g.gehouden ? QStringLiteral("1") : QStringLiteral("weg"));
        const HDNDkwOpnameT *o = van(v);
        ASSERT_EQ(o != nullptr, g.gehouden);
        if (o) {
            EXPECT_EQ(o->soort, kHDNVerpandingVariantResolver);
            EXPECT_EQ(o->pad, QStringLiteral("FinancieleDekking.Verpanding"));
            EXPECT_TRUE(o->record->onderdeel.aAanvraag) << "the term-life-application flag";
        }
    }
}

TEST_F(HDNLosseDekkingWalkerTest, MixedPledgeIsAlwaysWalkedWithTheLifeApplicationFlag)
{
    for (bool leven : {false, true}) {
        SCOPED_TRACE(leven);
        const auto e = walkGemengd({QStringLiteral("Verpanding")}, PolisT::Nieuw, leven);
        const HDNEntiteitT &v = eerste(*e, QStringLiteral("Verpanding"));
        EXPECT_EQ(staat(v), QStringLiteral("1"));
        const HDNDkwOpnameT *o = van(v);
        ASSERT_TRUE(o && o->record);
        EXPECT_EQ(o->soort, kHDNVerpandingResolver);
        EXPECT_EQ(o->record->onderdeel.aAanvraag, leven);
        EXPECT_EQ(o->record->gemengd, &gemengd);
    }
}

TEST_F(HDNLosseDekkingWalkerTest, ContinuationIsDroppedForTheProductsThatHaveNone)
{
    struct GevalT
    {
        const char *product;
        bool voortzetting;
        const char *staat;
    };
    const GevalT gevallen[] = {
        {"OL76", true, "weg"},   {"OLGEM", true, "weg"}, {"DELALDP", true, "weg"}, {"LGRV", true, "weg"},
        {"LGLFT", true, "weg"},  {"TESTSP", true, "1"},  {"TESTSP", false, "weg"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.product) + (g.voortzetting ? " voortgezet" : ""));
        gemengd.Product.setValue(QLatin1String(g.product));
        productModules[QLatin1String(g.product)] = {};
        gemengd.AfkoopwaardeDoorVoortzetting.setValue(g.voortzetting);
        const auto e = walkGemengd({QStringLiteral("FiscaalGeruislozeVoortzetting")});
        const HDNEntiteitT &v = eerste(*e, QStringLiteral("FiscaalGeruislozeVoortzetting"));
        EXPECT_EQ(staat(v), QLatin1String(g.staat));
        const HDNDkwOpnameT *o = van(v);
        ASSERT_EQ(o != nullptr, v.Opnemen);
        if (o) {
            EXPECT_EQ(o->soort, kHDNFinancieleDekkingResolver);
            EXPECT_EQ(o->pad, QStringLiteral("FinancieleDekking.FiscaalGeruislozeVoortzetting"));
        }
    }
    // Without the walk's lender: dropped as well.
    metMij = false;
    code.clear();
    gemengd.Product.setValue(QStringLiteral("TESTSP"));
    gemengd.AfkoopwaardeDoorVoortzetting.setValue(true);
    const auto e = walkGemengd({QStringLiteral("FiscaalGeruislozeVoortzetting")});
    EXPECT_EQ(staat(eerste(*e, QStringLiteral("FiscaalGeruislozeVoortzetting"))), QStringLiteral("weg"));
}

TEST_F(HDNLosseDekkingWalkerTest, CommissionChoiceOnlyForTheInsurersOwnProducts)
{
    const char *const aegon[] = {"AEGLLH", "AEGSPR",  "AEGLHV",     "AEGOVR",    "AEGOVRWS",  "AEGOVR_OUD",
                                 "AEGLLW", "AEGVBW",  "AEGVBWG",    "AEGVBWHYP", "AEGVBWGHYP"};
    struct GevalT
    {
        const char *product;
        const char *mij;
        bool gehouden;
    };
    std::vector<GevalT> gevallen;
    for (const char *p : aegon)
        gevallen.push_back({p, "XX", true});
    gevallen.push_back({"AEGVBW", "AU", true});
    gevallen.push_back({"AEGVBW", "", true}); // no lender at all
    gevallen.push_back({"TESTSP", "AU", false});
    gevallen.push_back({"AEGXXX", "AE", false});
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.product) + "/" + g.mij);
        code = QLatin1String(g.mij);
        metMij = !code.isEmpty();
        gemengd.Product.setValue(QLatin1String(g.product));
        productModules[QLatin1String(g.product)] = {};
        const auto e = walkGemengd({QStringLiteral("ProvisieKeuze")});
        const HDNEntiteitT &p = eerste(*e, QStringLiteral("ProvisieKeuze"));
        EXPECT_EQ(staat(p), g.gehouden ? QStringLiteral("1") : QStringLiteral("weg"));
        const HDNDkwOpnameT *o = van(p);
        ASSERT_EQ(o != nullptr, g.gehouden);
        if (o) {
            EXPECT_EQ(o->soort, kHDNProvisieKeuzeResolver);
            EXPECT_EQ(o->pad, QStringLiteral("ProvisieKeuze"));
            EXPECT_EQ(o->record->gemengd, &gemengd);
        }
    }
}

TEST_F(HDNLosseDekkingWalkerTest, SavingsFundCountsForTheAmountsWhateverPartLiesBetween)
{
    // Lender AA adds the guarantee capital of a savings fund to the two
    // amounts of a new savings insurance.
    code = QStringLiteral("AA");
    productModules[QStringLiteral("TESTSP")] = spaarModule();
    gemengd.Fondskeuze.addNew().Verdeling.setValue(70);
    gemengd.Fondskeuze.addNew().Verdeling.setValue(30);
    gemengd.Premiedepot.setValue(true);
    gemengd.AfkoopwaardeDoorVoortzetting.setValue(true);
    const QStringList volgorden[] = {
        {"FondsVerdeling", "FondsVerdeling", "PremieDepot", "VerzekerdeBedragen", "VerzekerdeBedragen",
         "VerzekerdeBedragen", "VerzekerdeBedragen"},
        {"FondsVerdeling", "FondsVerdeling", "FiscaalGeruislozeVoortzetting", "PremieDepot", "VerzekerdeBedragen",
         "VerzekerdeBedragen", "VerzekerdeBedragen", "VerzekerdeBedragen"},
        {"PremieDepot", "FondsVerdeling", "FondsVerdeling", "VerzekerdeBedragen", "VerzekerdeBedragen",
         "VerzekerdeBedragen", "VerzekerdeBedragen"},
    };
    for (const QStringList &volgorde : volgorden) {
        SCOPED_TRACE(volgorde.join(QLatin1Char(',')).toStdString());
        const auto e = walkGemengd(volgorde);
        EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), (QStringList{"1", "2"}));
        EXPECT_EQ(staten(*e, QStringLiteral("VerzekerdeBedragen")), (QStringList{"1", "2", "3", "weg"}));
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("VerzekerdeBedragen")))
            EXPECT_EQ(o->record->kapitaal.aSpaarFondsPercentage, 30);
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("PremieDepot"))), QStringLiteral("1"));
        EXPECT_TRUE(van(eerste(*e, QStringLiteral("PremieDepot"))));
    }
}

TEST_F(HDNLosseDekkingWalkerTest, FundsOfALifeApplicationOnlyForTheInvestmentProducts)
{
    struct GevalT
    {
        const char *product;
        bool leven;
        const char *mij;
        QStringList staten;
    };
    const GevalT gevallen[] = {
        {"TESTSP", true, "XX", {"weg", "weg"}},   {"REALKVB", true, "XX", {"1", "2"}},
        {"AEGVBWG", true, "XX", {"1", "2"}},      {"TESTSP", false, "XX", {"1", "2"}},
        {"TESTSP", false, "SN", {"weg", "weg"}},  {"TESTSP", false, "", {"weg", "weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.product) + "/" + g.mij + (g.leven ? " LX" : " AX"));
        code = QLatin1String(g.mij);
        metMij = !code.isEmpty();
        gemengd.Product.setValue(QLatin1String(g.product));
        productModules[QLatin1String(g.product)] = spaarModule();
        gemengd.Fondskeuze.clear();
        gemengd.Fondskeuze.addNew().Verdeling.setValue(50);
        gemengd.Fondskeuze.addNew().Verdeling.setValue(50);
        const auto e = walkGemengd(herhaald("FondsVerdeling", 2), PolisT::Nieuw, g.leven);
        EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), g.staten);
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("FondsVerdeling"))) {
            EXPECT_EQ(o->record->fonds.aLevenAanvraag, g.leven);
            EXPECT_EQ(o->record->fonds.aLeningdeel, nullptr);
        }
    }
}

TEST_F(HDNLosseDekkingWalkerTest, ANewInsuranceOfAnUnknownProductIsNotSentAnExistingPolicyIs)
{
    gemengd.Product.setValue(QStringLiteral("ONBEKEND"));
    gemengd.Verzekerden.setValue(2);
    const auto nieuw = walkGemengd({QStringLiteral("Verzekerde")});
    EXPECT_FALSE(nieuw->Opnemen);
    EXPECT_TRUE(dkw.empty());
    EXPECT_TRUE(huidigeDekkingWandeling().Bevindingen().join(QLatin1Char(' ')).contains(QStringLiteral("ONBEKEND")));

    // An existing policy needs no module and leaves the walk's lender alone.
    const auto bestaand = walkGemengd({QStringLiteral("Verzekerde"), QStringLiteral("Verzekerde")},
                                      PolisT::BestaandLeven);
    EXPECT_TRUE(bestaand->Opnemen);
    EXPECT_EQ(staten(*bestaand, QStringLiteral("Verzekerde")), (QStringList{"1", "2"}));
    const HDNDkwOpnameT *o = van(*bestaand);
    ASSERT_TRUE(o && o->record);
    EXPECT_EQ(o->soort, kHDNFinancieleDekkingResolver);
    EXPECT_EQ(o->record->financieleDekking.aPolisIndex, 3);
    EXPECT_TRUE(o->record->financieleDekking.aBestaandeLevenPolis);
    EXPECT_FALSE(o->record->financieleDekking.aLevenAanvraag);
    EXPECT_TRUE(huidigeDekkingWandeling().Bevindingen().isEmpty());
}

TEST_F(HDNLosseDekkingWalkerTest, PersonsOfASeparateMixedCoverAreTheKthWhateverTheInsuredChoice)
{
    struct GevalT
    {
        const char *naam;
        int verzekerden;
        int nemers; // -1: not chosen
        QStringList verzekerdeStaten;
        QStringList nemerStaten;
        std::vector<int> nemerIndexen;
    };
    const GevalT gevallen[] = {
        {"both insured", 2, -1, {"1", "2"}, {"1", "2"}, {0, 1}},
        {"client and partner apart, policyholders both", 4, 2, {"1", "weg"}, {"1", "2"}, {0, 1}},
        {"partner insured, client policyholder", 1, 0, {"1", "weg"}, {"1", "weg"}, {0}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        gemengd.Verzekerden.setValue(g.verzekerden);
        if (g.nemers < 0)
            gemengd.Verzekeringnemers.clear();
        else
            gemengd.Verzekeringnemers.setValue(g.nemers);
        const auto e = walkGemengd({QStringLiteral("Verzekerde"), QStringLiteral("Verzekerde"),
                                    QStringLiteral("VerzekeringNemer"), QStringLiteral("VerzekeringNemer")});
        EXPECT_EQ(staten(*e, QStringLiteral("Verzekerde")), g.verzekerdeStaten);
        EXPECT_EQ(staten(*e, QStringLiteral("VerzekeringNemer")), g.nemerStaten);
        std::vector<int> indexen;
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("VerzekeringNemer"))) {
            EXPECT_EQ(o->pad, QStringLiteral("VerzekeringNemer"));
            indexen.push_back(o->record->persoon.anIndex);
        }
        EXPECT_EQ(indexen, g.nemerIndexen);
    }
}

TEST_F(HDNLosseDekkingWalkerTest, SeparateTermLifeCoverHasTwoPolicyholdersWhateverTheLender)
{
    code = QStringLiteral("AE");
    risico.Verzekerden.setValue(2);
    const auto e = walkRisico({QStringLiteral("Verzekerde"), QStringLiteral("Verzekerde"),
                               QStringLiteral("VerzekeringNemer"), QStringLiteral("VerzekeringNemer"),
                               QStringLiteral("VerzekerdeBedragen"), QStringLiteral("VerzekerdeBedragen"),
                               QStringLiteral("ProvisieKeuze"), QStringLiteral("FondsVerdeling")},
                              true, true);
    EXPECT_EQ(staten(*e, QStringLiteral("VerzekeringNemer")), (QStringList{"1", "2"}));
    EXPECT_EQ(staten(*e, QStringLiteral("Verzekerde")), (QStringList{"1", "2"}));
    EXPECT_EQ(staten(*e, QStringLiteral("VerzekerdeBedragen")), (QStringList{"1", "weg"}));
    EXPECT_EQ(staat(eerste(*e, QStringLiteral("ProvisieKeuze"))), QStringLiteral("weg"));
    EXPECT_EQ(staat(eerste(*e, QStringLiteral("FondsVerdeling"))), QStringLiteral("weg"));
    const auto verzekerden = opnamen(*e, QStringLiteral("Verzekerde"));
    ASSERT_EQ(verzekerden.size(), 2u);
    EXPECT_TRUE(verzekerden[1]->record->persoon.aLevenAanvraag);
    EXPECT_EQ(verzekerden[1]->record->persoon.anIndex, 1);
    const auto bedragen = opnamen(*e, QStringLiteral("VerzekerdeBedragen"));
    ASSERT_EQ(bedragen.size(), 1u);
    EXPECT_TRUE(bedragen[0]->record->kapitaalRisico.aBestaandeRisicoPolis);
    EXPECT_TRUE(van(*e)->record->risicoDekking.aBestaandeRisicoPolis);
}

TEST_F(HDNLosseDekkingWalkerTest, ProgramWalksTheSeparateCoversAndNamesAMissingPolicy)
{
    const HDNWandelOmgevingT o = HDNWandelOmgevingT::programma();
    EXPECT_TRUE(bool(o.walkers[HDNWalkerSoortT::WalkLosseFinancieleDekking]));
    EXPECT_TRUE(bool(o.walkers[HDNWalkerSoortT::WalkLosseRisicoDekking]));
    // The parts (running policy, pledge, commission choice) and the bank
    // covers have the program's resolvers.
    for (const QString &soort : onderdeelSoorten())
        EXPECT_TRUE(bool(o.resolvers.Zoek(soort))) << soort.toStdString();

    HDNWandelingT &w = dekkingWandeling();
    for (HDNWalkerSoortT soort : {HDNWalkerSoortT::WalkLosseFinancieleDekking, HDNWalkerSoortT::WalkLosseRisicoDekking}) {
        auto e = entiteit(QStringLiteral("FinancieleDekking"));
        EXPECT_TRUE(w.Walk(soort, *e, losInvoer(false)));
        EXPECT_FALSE(van(*e));
    }
    ASSERT_FALSE(w.Bevindingen().isEmpty());
    EXPECT_TRUE(w.Bevindingen().last().contains(QStringLiteral("FinancieleDekking")));
}

} // namespace
