// The walkers of a loan part's bank covers: the deposit agreements, account
// holders, debtors, values and funds a bank-savings account and an
// investment account keep, and the savings-fund share their values read.

#include "hdn/walkers/HDNBancaireDekkingWalkers.h"
#include "model/ModelHypConstructie.h"
#include "tests/hdn/walkers/HDNDekkingWalkerTestSupport.h"

namespace {

class HDNBancaireDekkingWalkerTest : public HDNDekkingWalkerFixtureT
{
public:
    HDNBancaireDekkingWalkerTest()
    {
        gemengd.Product.setValue(QStringLiteral("BANKSP"));
        gemengd.IsBankspaar.setValue(true);
        productModules[QStringLiteral("BANKSP")].verzekeringsVorm = 8;
        productModules[QStringLiteral("XXXXBSP")].verzekeringsVorm = 8;
        rekening.Product.setValue(QStringLiteral("REKENING"));
        deel.Soort.setValue(SoortHypotheekT(3));
    }

    // A bank-savings cover of the loan part with the sub-entities named.
    std::unique_ptr<HDNEntiteitT> walkBankspaar(const QStringList &someSubs, HDNBancaireDekkingWalkInvoerT d = {},
                                                bool aNieuweWandeling = true)
    {
        HDNWandelingT &w = aNieuweWandeling ? dekkingWandeling() : huidigeDekkingWandeling();
        auto e = entiteit(QStringLiteral("BancaireDekking"));
        subs(*e, someSubs);
        d.aDekking = &gemengd;
        if (!d.aBestaandLeningdeel)
            d.aLeningdeel = &deel;
        WalkBancaireDekking(*e, w, dekkingInvoer(QStringLiteral("BancaireDekking")), d);
        return e;
    }
    std::unique_ptr<HDNEntiteitT> walkBelegging(const QStringList &someSubs, bool aBestaandLeningdeel = false)
    {
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("BancaireDekking"));
        subs(*e, someSubs);
        HDNBeleggingDekkingWalkInvoerT d;
        d.aDekking = &rekening;
        d.aGekoppeldBestaand = aBestaandLeningdeel;
        d.aBestaandLeningdeel = aBestaandLeningdeel;
        d.aLeningdeel = aBestaandLeningdeel ? nullptr : &deel;
        WalkBancaireDekkingBeleggen(*e, w, dekkingInvoer(QStringLiteral("BancaireDekking")), d);
        return e;
    }
    static HDNBancaireDekkingWalkInvoerT overgenomen()
    {
        HDNBancaireDekkingWalkInvoerT d;
        d.aGekoppeldBestaand = true;
        d.aBestaandLeningdeel = true;
        d.aBestaandBankspaar = true;
        d.aDekkingNummer = 0;
        return d;
    }

    LeningdeelDataT deel;
};

TEST_F(HDNBancaireDekkingWalkerTest, AccountHoldersAndDebtorsByLenderAndKind)
{
    struct GevalT
    {
        const char *naam;
        const char *mij;
        int vorm;
        bool leven;
        QStringList houders;
        QStringList debiteuren;
    };
    const GevalT gevallen[] = {
        {"AA, bank-savings module", "AA", 8, false, {"1", "weg"}, {"weg", "weg"}},
        {"SN, bank-savings module", "SN", 8, false, {"1", "2"}, {"1", "2"}},
        {"IN, other module", "IN", 3, false, {"1", "2"}, {"1", "2"}},
        {"AE, other module, life application", "AE", 3, true, {"1", "weg"}, {"1", "2"}},
        {"WU: no debtors", "WU", 3, false, {"1", "2"}, {"weg", "weg"}},
        {"no lender: one holder rule off, debtors unwalked", "", 8, false, {"1", "2"}, {"=", "="}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        code = QLatin1String(g.mij);
        metMij = !code.isEmpty();
        gemengd.Verzekerden.setValue(2);
        productModules[QStringLiteral("BANKSP")].verzekeringsVorm = g.vorm;
        HDNBancaireDekkingWalkInvoerT d;
        d.aLevenAanvraag = g.leven;
        const auto e = walkBankspaar({QStringLiteral("Contractant"), QStringLiteral("Contractant"),
                                      QStringLiteral("Debiteur"), QStringLiteral("Debiteur")},
                                     d);
        EXPECT_EQ(staten(*e, QStringLiteral("Contractant")), g.houders);
        EXPECT_EQ(staten(*e, QStringLiteral("Debiteur")), g.debiteuren);
        int i = 0;
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("Contractant"))) {
            EXPECT_EQ(o->soort, kHDNVerzekeringNemerContractantResolver);
            EXPECT_EQ(o->pad, QStringLiteral("Contractant"));
            EXPECT_EQ(o->record->persoon.anIndex, i++);
        }
        i = 0;
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("Debiteur"))) {
            EXPECT_EQ(o->soort, kHDNVerzekerdeDebiteurResolver);
            EXPECT_EQ(o->record->persoon.anIndex, i++);
        }
    }
}

TEST_F(HDNBancaireDekkingWalkerTest, ClientAndPartnerApartDescribeOnePersonPerBankCover)
{
    gemengd.Verzekerden.setValue(4);
    for (int nummer : {1, 2, 3}) {
        SCOPED_TRACE(nummer);
        HDNBancaireDekkingWalkInvoerT d;
        d.aDekkingNummer = nummer;
        const auto e = walkBankspaar({QStringLiteral("Contractant"), QStringLiteral("Debiteur"),
                                      QStringLiteral("Debiteur")},
                                     d);
        EXPECT_EQ(staten(*e, QStringLiteral("Debiteur")), (QStringList{"1", "weg"}));
        for (const char *naam : {"Contractant", "Debiteur"}) {
            const auto o = opnamen(*e, QLatin1String(naam));
            ASSERT_EQ(o.size(), 1u) << naam;
            EXPECT_EQ(o[0]->record->persoon.anIndex, nummer == 1 ? 0 : 1) << naam;
        }
        // The debtor is the walk's current person while its fields are filled.
        EXPECT_EQ(opnamen(*e, QStringLiteral("Debiteur"))[0]->huidigPersoon, nummer == 1 ? &client() : &partner());
    }
}

TEST_F(HDNBancaireDekkingWalkerTest, ValuesOneForBankSavingsTwoOtherwise)
{
    struct GevalT
    {
        const char *naam;
        const char *product;
        bool overgenomen;
        int vorm;
        QStringList staten;
    };
    const GevalT gevallen[] = {
        {"carried-over policy without module", "ONBEKEND", true, 0, {"1", "weg", "weg"}},
        {"new account, module not bank savings", "BANKSP", false, 3, {"1", "2", "weg"}},
        {"new account, bank-savings module", "BANKSP", false, 8, {"1", "weg", "weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        gemengd.Product.setValue(QLatin1String(g.product));
        productModules[QStringLiteral("BANKSP")].verzekeringsVorm = g.vorm;
        const auto e = walkBankspaar(herhaald("Waarden", 3), g.overgenomen ? overgenomen() : HDNBancaireDekkingWalkInvoerT{});
        EXPECT_TRUE(e->Opnemen);
        EXPECT_EQ(staten(*e, QStringLiteral("Waarden")), g.staten);
        int k = 0;
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("Waarden"))) {
            EXPECT_EQ(o->pad, QStringLiteral("Waarden"));
            EXPECT_TRUE(o->record->kapitaal.aBancair);
            EXPECT_EQ(o->record->kapitaal.aNummer, ++k);
            EXPECT_EQ(o->record->kapitaal.aBestaandLeningdeel, g.overgenomen);
        }
    }
}

TEST_F(HDNBancaireDekkingWalkerTest, DepositAgreementsFollowTheStartingSituationWithoutDoubling)
{
    struct GevalT
    {
        const char *naam;
        const char *product;
        int situatie;
        int extra;
        double premie;
        int termijn;
        QStringList staten;
    };
    const GevalT gevallen[] = {
        {"single premium, two extra deposits", "BANKSP", 14, 2, 0.0, 0, {"1", "2", "3", "weg", "weg"}},
        {"split product is not doubled", "AAMG", 14, 0, 0.0, 0, {"1", "weg", "weg", "weg", "weg"}},
        {"free input, paid up, no premium", "BANKSP", 21, 0, 0.0, 6, {"weg", "weg", "weg", "weg", "weg"}},
        {"free input with premium", "BANKSP", 21, 1, 50.0, 6, {"1", "2", "weg", "weg", "weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        gemengd.Product.setValue(QLatin1String(g.product));
        productModules[QLatin1String(g.product)].verzekeringsVorm = 8;
        gemengd.DekkingsmethodeClient.setValue(QStringLiteral("Polissplitsing, Gelijkblijvend, of 110% poliswaarde"));
        gemengd.UitgangsSituatie.setValue(g.situatie);
        gemengd.Premie.setValue(g.premie);
        gemengd.Termijn.setValue(TermijnT(g.termijn));
        gemengd.ExtraStortingen.clear();
        for (int i = 0; i < g.extra; ++i)
            gemengd.ExtraStortingen.addNew();
        const auto e = walkBankspaar(herhaald("InlegAfspraken", 5));
        EXPECT_EQ(staten(*e, QStringLiteral("InlegAfspraken")), g.staten);
        int k = 0;
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("InlegAfspraken"))) {
            EXPECT_EQ(o->soort, kHDNPremieInlegResolver);
            EXPECT_EQ(o->pad, QStringLiteral("BancaireDekking"));
            EXPECT_TRUE(o->record->premieInleg.aBancair);
            EXPECT_EQ(o->record->premieInleg.anAfspraak, k++);
        }
    }
}

TEST_F(HDNBancaireDekkingWalkerTest, DatesByFreeInputContinuationAndCarriedOverPart)
{
    struct GevalT
    {
        const char *naam;
        const char *product;
        bool voortzetting;
        bool overgenomen;
        const char *box1;
        const char *oorspronkelijk;
        const char *storting;
    };
    const GevalT gevallen[] = {
        {"free input, continued", "XXXXBSP", true, false, "weg", "=", "="},
        {"free input, not continued", "XXXXBSP", false, false, "weg", "=", "weg"},
        {"known product, continued", "BANKSP", true, false, "=", "=", "="},
        {"known product, not continued", "BANKSP", false, false, "weg", "weg", "weg"},
        {"known product, carried-over part", "BANKSP", false, true, "=", "weg", "weg"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        gemengd.Product.setValue(QLatin1String(g.product));
        gemengd.AfkoopwaardeDoorVoortzetting.setValue(g.voortzetting);
        const auto e = walkBankspaar({QStringLiteral("AanvangsDt"), QStringLiteral("AanvangsDtBox1"),
                                      QStringLiteral("OorspronkelijkeAanvangsDtLopendeDekking"),
                                      QStringLiteral("StortingDtNieuweDekking")},
                                     g.overgenomen ? overgenomen() : HDNBancaireDekkingWalkInvoerT{});
        const struct
        {
            const char *naam;
            const char *staat;
        } subsVerwacht[] = {{"AanvangsDt", "="},
                            {"AanvangsDtBox1", g.box1},
                            {"OorspronkelijkeAanvangsDtLopendeDekking", g.oorspronkelijk},
                            {"StortingDtNieuweDekking", g.storting}};
        for (const auto &s : subsVerwacht) {
            const HDNEntiteitT &sub = eerste(*e, QLatin1String(s.naam));
            EXPECT_EQ(staat(sub), QLatin1String(s.staat)) << s.naam;
            // A kept date is walked by this walker under its own path.
            const HDNDkwOpnameT *o = van(sub);
            ASSERT_EQ(o != nullptr, sub.Opnemen) << s.naam;
            if (o) {
                EXPECT_EQ(o->soort, kHDNBancaireDekkingResolver);
                EXPECT_EQ(o->pad, QStringLiteral("BancaireDekking.") + QLatin1String(s.naam));
            }
        }
    }
}

TEST_F(HDNBancaireDekkingWalkerTest, DepositAccountAndContinuationNeedTheLender)
{
    struct GevalT
    {
        const char *mij;
        bool depot;
        bool voortzetting;
        const char *inlegDepot;
        const char *fgv;
    };
    const GevalT gevallen[] = {
        {"XX", true, true, "1", "1"},
        {"XX", false, false, "weg", "weg"},
        {"NN", true, true, "weg", "1"},
        {"", true, true, "weg", "weg"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.mij) + (g.depot ? " depot" : "") + (g.voortzetting ? " voortgezet" : ""));
        code = QLatin1String(g.mij);
        metMij = !code.isEmpty();
        gemengd.Premiedepot.setValue(g.depot);
        gemengd.AfkoopwaardeDoorVoortzetting.setValue(g.voortzetting);
        const auto e = walkBankspaar({QStringLiteral("InlegDepot"), QStringLiteral("FiscaalGeruislozeVoortzetting")});
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("InlegDepot"))), QLatin1String(g.inlegDepot));
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("FiscaalGeruislozeVoortzetting"))), QLatin1String(g.fgv));
    }
}

TEST_F(HDNBancaireDekkingWalkerTest, ValuesReadTheShareOfTheAccountsOwnSavingsFundOnly)
{
    // A financial cover before it leaves a savings fund of 30 %.
    productModules[QStringLiteral("TESTSP")].fondsen = {
        {QStringLiteral("{S}"), QStringLiteral("Sparen"), QStringLiteral("TS002"), true}};
    GemengdeVerzekeringDataT verzekering;
    verzekering.Product.setValue(QStringLiteral("TESTSP"));
    verzekering.Fondskeuze.addNew().Verdeling.setValue(30);
    HDNWandelingT &w = dekkingWandeling();
    auto fd = entiteit(QStringLiteral("FinancieleDekking"));
    sub(*fd, QStringLiteral("FondsVerdeling"));
    HDNFinancieleDekkingWalkInvoerT fi;
    fi.aDekking = &verzekering;
    fi.aLeningdeel = &deel;
    WalkFinancieleDekking(*fd, w, dekkingInvoer(QStringLiteral("FinancieleDekking")), fi);
    ASSERT_EQ(w.SpaarFondsPercentage, 30);

    productModules[QStringLiteral("BANKSP")].verzekeringsVorm = 3;
    auto e = walkBankspaar({QStringLiteral("Waarden")}, {}, false);
    auto o = opnamen(*e, QStringLiteral("Waarden"));
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0]->record->kapitaal.aSpaarFondsPercentage, 0);

    // Its own savings fund of 40 % before its values.
    productModules[QStringLiteral("BANKSP")].fondsen = {
        {QStringLiteral("{B}"), QStringLiteral("Bankfonds"), QStringLiteral("BS001"), false},
        {QStringLiteral("{S}"), QStringLiteral("Sparen"), QStringLiteral("BS002"), true}};
    gemengd.Fondskeuze.addNew().Verdeling.setValue(60);
    gemengd.Fondskeuze.addNew().Verdeling.setValue(40);
    e = walkBankspaar({QStringLiteral("FondsVerdeling"), QStringLiteral("FondsVerdeling"), QStringLiteral("Waarden")});
    EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), (QStringList{"1", "2"}));
    o = opnamen(*e, QStringLiteral("Waarden"));
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0]->record->kapitaal.aSpaarFondsPercentage, 40);
}

TEST_F(HDNBancaireDekkingWalkerTest, FundsByLenderAndLoanPart)
{
    struct GevalT
    {
        const char *naam;
        const char *mij;
        int soort;
        int vorm;
        bool leven;
        QStringList staten;
    };
    const GevalT gevallen[] = {
        {"other lender", "XX", 3, 3, false, {"1", "weg"}},
        {"NN takes none", "NN", 3, 3, false, {"weg", "weg"}},
        {"AA with bank-savings module", "AA", 3, 8, false, {"weg", "weg"}},
        {"AA annuity part", "AA", 1, 3, false, {"weg", "weg"}},
        {"AA other part, other module", "AA", 3, 3, false, {"1", "weg"}},
        {"life application, not an investment product", "XX", 3, 3, true, {"weg", "weg"}},
        {"no lender: kept unwalked", "", 3, 3, false, {"=", "="}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        code = QLatin1String(g.mij);
        metMij = !code.isEmpty();
        deel.Soort.setValue(SoortHypotheekT(g.soort));
        productModules[QStringLiteral("BANKSP")].verzekeringsVorm = g.vorm;
        productModules[QStringLiteral("BANKSP")].fondsen = {
            {QStringLiteral("{B}"), QStringLiteral("Bankfonds"), QStringLiteral("BS001"), false}};
        gemengd.Fondskeuze.clear();
        gemengd.Fondskeuze.addNew().Verdeling.setValue(100);
        HDNBancaireDekkingWalkInvoerT d;
        d.aLevenAanvraag = g.leven;
        const auto e = walkBankspaar(herhaald("FondsVerdeling", 2), d);
        EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), g.staten);
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("FondsVerdeling"))) {
            EXPECT_EQ(o->record->fonds.aFondsCode, QStringLiteral("BS001"));
            EXPECT_EQ(o->record->fonds.aLeningdeel, &deel);
        }
    }
}

TEST_F(HDNBancaireDekkingWalkerTest, ANewAccountOfAnUnknownProductIsNotSent)
{
    gemengd.Product.setValue(QStringLiteral("ONBEKEND"));
    const auto e = walkBankspaar({QStringLiteral("Waarden"), QStringLiteral("Contractant")});
    EXPECT_FALSE(e->Opnemen);
    EXPECT_TRUE(dkw.empty());
    ASSERT_FALSE(huidigeDekkingWandeling().Bevindingen().isEmpty());
    EXPECT_TRUE(huidigeDekkingWandeling().Bevindingen().last().contains(QStringLiteral("ONBEKEND")));

    // Fields of a known one go to the bank cover's resolver with the loan part.
    gemengd.Product.setValue(QStringLiteral("BANKSP"));
    const auto bekend = walkBankspaar({});
    const HDNDkwOpnameT *o = van(*bekend);
    ASSERT_TRUE(o && o->record);
    EXPECT_EQ(o->soort, kHDNBancaireDekkingResolver);
    EXPECT_EQ(o->record->financieleDekking.aLeningdeel, &deel);
    EXPECT_FALSE(o->record->financieleDekking.aGekoppeldBestaand);
}

// ---- the investment account ------------------------------------------------------------------

TEST_F(HDNBancaireDekkingWalkerTest, LenderSNFundCodeFollowsTheRiskProfile)
{
    const std::pair<int, const char *> profielen[] = {
        {0, "SN002 SNS Optimaal Oranje"}, {1, "SN001 SNS Optimaal Geel"},  {2, "SN001 SNS Optimaal Geel"},
        {3, "SN002 SNS Optimaal Oranje"}, {4, "SN002 SNS Optimaal Oranje"}, {5, "SN003 SNS Optimaal Rood"},
        {6, "SN003 SNS Optimaal Rood"},   {7, "SN004 SNS Optimaal Paars"},  {8, "SN004 SNS Optimaal Paars"},
        {9, ""},
    };
    for (const auto &[profiel, fonds] : profielen)
        EXPECT_EQ(HDNSNSFondsCode(profiel), QLatin1String(fonds)) << profiel;

    code = QStringLiteral("SN");
    productModules[QStringLiteral("REKENING")] = {};
    rekening.BeleggingProfiel.setValue(5);
    rekening.Koerswinst.setValue(6.5);
    const auto e = walkBelegging(herhaald("FondsVerdeling", 2));
    EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), (QStringList{"1", "weg"}));
    const auto o = opnamen(*e, QStringLiteral("FondsVerdeling"));
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0]->record->fonds.aFondsCode, QStringLiteral("SN003 SNS Optimaal Rood"));
    EXPECT_EQ(o[0]->record->fonds.aAandeel, 100);
    EXPECT_DOUBLE_EQ(o[0]->record->fonds.aRendement, 6.5);
    EXPECT_EQ(o[0]->record->fonds.aLeningdeel, &deel);
}

TEST_F(HDNBancaireDekkingWalkerTest, InvestmentFundsByLenderAndModule)
{
    struct GevalT
    {
        const char *naam;
        const char *mij;
        const char *product;
        const char *vrijeNaam;
        bool overgenomen;
        bool metModule;
        bool heeftFondsen;
        QStringList staten;
        QStringList codes;
    };
    const GevalT gevallen[] = {
        {"IN, carried over, free name without module", "IN", "REKENING", "ONBEKEND", true, false, false,
         {"1", "weg"}, {"Eigen fonds"}},
        {"IN, new part without module", "IN", "ONBEKEND", "", false, false, false, {"weg", "weg"}, {}},
        {"carried over: module by the free name", "XX", "ONBEKEND", "REKENING", true, true, true, {"1", "="},
         {"RK001"}},
        {"WU: one fund without code", "WU", "REKENING", "", false, true, false, {"1", "weg"}, {""}},
        {"funds by GUID", "XX", "REKENING", "", false, true, true, {"1", "=", "weg"}, {"RK001"}},
        {"basic account without funds", "XX", "BRBASIC", "", false, true, false, {"1", "weg"},
         {""}},
        {"NN takes none", "NN", "REKENING", "", false, true, true, {"weg", "weg"}, {}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        code = QLatin1String(g.mij);
        rekening.Product.setValue(QLatin1String(g.product));
        rekening.VrijeProductNaam.setValue(QLatin1String(g.vrijeNaam));
        rekening.BestaandeRekeningFondsNaam1.setValue(QStringLiteral("Eigen fonds"));
        rekening.BestaandBrutoRendement.setValue(4.25);
        rekening.Fondsenkeuze.clear();
        for (const char *id : {"{R1}", "{R9}"}) {
            FondsDataT &f = rekening.Fondsenkeuze.addNew();
            f.FondsId.setValue(QLatin1String(id));
            f.Verdeling.setValue(50);
        }
        productModules.clear();
        if (g.metModule) {
            HDNProductModuleT m;
            m.heeftFondsen = g.heeftFondsen;
            m.fondsen = {{QStringLiteral("{R1}"), QStringLiteral("Rekeningfonds"), QStringLiteral("RK001"), false}};
            productModules[QLatin1String(g.overgenomen ? g.vrijeNaam : g.product)] = m;
        }
        const auto e = walkBelegging(herhaald("FondsVerdeling", int(g.staten.size())), g.overgenomen);
        EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), g.staten);
        QStringList codes;
        for (const HDNDkwOpnameT *o : opnamen(*e, QStringLiteral("FondsVerdeling"))) {
            codes << o->record->fonds.aFondsCode;
            if (g.overgenomen && !g.metModule) {
                EXPECT_DOUBLE_EQ(o->record->fonds.aRendement, 4.25);
            }
            if (QLatin1String(g.product) == QLatin1String("BRBASIC")) {
                EXPECT_EQ(o->record->fonds.aFondsNaam, QStringLiteral("Fondsnaam is onbekend"));
            }
        }
        EXPECT_EQ(codes, g.codes);
    }
}

TEST_F(HDNBancaireDekkingWalkerTest, InvestmentCoverKeepsNoDepositContinuationOrSecondValue)
{
    rekening.Eigenaar.setValue(2);
    rekening.ExtraStortingen.addNew();
    rekening.IngebrachtVermogen.setValue(10000.0);
    const auto e = walkBelegging({QStringLiteral("InlegDepot"), QStringLiteral("FiscaalGeruislozeVoortzetting"),
                                  QStringLiteral("StortingDtNieuweDekking"),
                                  QStringLiteral("OorspronkelijkeAanvangsDtLopendeDekking"),
                                  QStringLiteral("AanvangsDtBox1"), QStringLiteral("Waarden"),
                                  QStringLiteral("Waarden"), QStringLiteral("InlegAfspraken"),
                                  QStringLiteral("InlegAfspraken"), QStringLiteral("Contractant"),
                                  QStringLiteral("Contractant"), QStringLiteral("Debiteur"),
                                  QStringLiteral("Debiteur")});
    for (const char *naam : {"InlegDepot", "FiscaalGeruislozeVoortzetting", "StortingDtNieuweDekking",
                             "OorspronkelijkeAanvangsDtLopendeDekking"})
        EXPECT_EQ(staat(eerste(*e, QLatin1String(naam))), QStringLiteral("weg")) << naam;
    EXPECT_EQ(staat(eerste(*e, QStringLiteral("AanvangsDtBox1"))), QStringLiteral("="));
    EXPECT_EQ(staten(*e, QStringLiteral("Waarden")), (QStringList{"1", "weg"}));
    EXPECT_EQ(staten(*e, QStringLiteral("InlegAfspraken")), (QStringList{"1", "weg"}));
    EXPECT_EQ(staten(*e, QStringLiteral("Contractant")), (QStringList{"1", "2"}));
    EXPECT_EQ(staten(*e, QStringLiteral("Debiteur")), (QStringList{"1", "2"}));
    const HDNDkwOpnameT *waarde = van(eerste(*e, QStringLiteral("Waarden")));
    ASSERT_TRUE(waarde && waarde->record);
    EXPECT_TRUE(waarde->record->kapitaalLeven.aBancair);
    EXPECT_EQ(waarde->pad, QStringLiteral("Waarden"));
    const auto houders = opnamen(*e, QStringLiteral("Contractant"));
    ASSERT_EQ(houders.size(), 2u);
    EXPECT_EQ(houders[0]->soort, kHDNVerzekeringNemerSNSResolver);
    EXPECT_EQ(houders[1]->record->persoon.anIndex, 1);
    const auto debiteuren = opnamen(*e, QStringLiteral("Debiteur"));
    ASSERT_EQ(debiteuren.size(), 2u);
    EXPECT_EQ(debiteuren[0]->soort, kHDNVerzekerdeKortResolver);
    const HDNDkwOpnameT *velden = van(*e);
    ASSERT_TRUE(velden && velden->record);
    EXPECT_EQ(velden->soort, kHDNBancaireDekkingBeleggenResolver);
    EXPECT_EQ(velden->record->beleggingDekking.aLeningdeel, &deel);
}

} // namespace
