// The walkers of a loan part's term-life cover and investment-account cover:
// how many insured persons, policyholders, agreements, amounts and funds
// each keeps, and which fund an account's occurrence describes.

#include "hdn/walkers/HDNFinancieleDekkingWalker.h"
#include "tests/hdn/walkers/HDNDekkingWalkerTestSupport.h"

namespace {

class HDNRisicoBeleggingDekkingTest : public HDNDekkingWalkerFixtureT
{
public:
    HDNRisicoBeleggingDekkingTest()
    {
        rekening.Product.setValue(QStringLiteral("REKENING"));
        productModules[QStringLiteral("REKENING")] = {};
        productModules[QStringLiteral("BRBASIC")] = {};
    }

    std::unique_ptr<HDNEntiteitT> walkRisico(const QStringList &someSubs, bool aLeven = false)
    {
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("FinancieleDekking"));
        subs(*e, someSubs);
        HDNRisicoDekkingWalkInvoerT d;
        d.aDekking = &risico;
        d.aLevenAanvraag = aLeven;
        WalkRisicoDekking(*e, w, dekkingInvoer(QStringLiteral("FinancieleDekking")), d);
        return e;
    }
    std::unique_ptr<HDNEntiteitT> walkRekening(const QStringList &someSubs, bool aGekoppeld = false)
    {
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("FinancieleDekking"));
        subs(*e, someSubs);
        HDNBeleggingDekkingWalkInvoerT d;
        d.aDekking = &rekening;
        d.aGekoppeldBestaand = aGekoppeld;
        WalkBeleggingDekking(*e, w, dekkingInvoer(QStringLiteral("FinancieleDekking")), d);
        return e;
    }
    const HDNFondsInvoerT &fondsVan(const HDNEntiteitT &e)
    {
        const HDNDkwOpnameT *o = van(e);
        if (!o || !o->record)
            throw std::runtime_error("fund not walked");
        return o->record->fonds;
    }
};

TEST_F(HDNRisicoBeleggingDekkingTest, TermLifeCoverOfBothKeepsTwoPersonsButOneAgreementAndAmount)
{
    struct GevalT
    {
        const char *code;
        bool leven;
        QStringList nemers;
    };
    const GevalT gevallen[] = {
        {"XX", false, {"1", "2", "weg"}},
        {"AE", false, {"1", "2", "weg"}},
        {"AE", true, {"1", "weg", "weg"}},
    };
    risico.Verzekerden.setValue(2);
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.code) + (g.leven ? " LX" : ""));
        code = QLatin1String(g.code);
        QStringList namen = herhaald("Verzekerde", 3) + herhaald("VerzekeringNemer", 3) +
                            herhaald("PremieAfspraken", 2) + herhaald("VerzekerdeBedragen", 2) +
                            QStringList{QStringLiteral("FondsVerdeling")};
        const auto e = walkRisico(namen, g.leven);
        EXPECT_EQ(staten(*e, QStringLiteral("Verzekerde")), (QStringList{"1", "2", "weg"}));
        EXPECT_EQ(staten(*e, QStringLiteral("VerzekeringNemer")), g.nemers);
        EXPECT_EQ(staten(*e, QStringLiteral("PremieAfspraken")), (QStringList{"1", "weg"}));
        EXPECT_EQ(staten(*e, QStringLiteral("VerzekerdeBedragen")), (QStringList{"1", "weg"}));
        EXPECT_FALSE(eerste(*e, QStringLiteral("FondsVerdeling")).Opnemen);
        const auto verzekerden = alle(*e, QStringLiteral("Verzekerde"));
        for (int i = 0; i < 2; ++i) {
            const HDNDkwOpnameT *o = van(*verzekerden[std::size_t(i)]);
            ASSERT_TRUE(o && o->record);
            EXPECT_EQ(o->soort, kHDNVerzekerdeResolver);
            EXPECT_EQ(o->record->persoon.anIndex, i);
        }
        ASSERT_TRUE(van(*e));
        EXPECT_EQ(van(*e)->soort, kHDNRisicoDekkingResolver);
    }
}

TEST_F(HDNRisicoBeleggingDekkingTest, AccountKeepsAnAgreementPerExtraDeposit)
{
    for (int i = 0; i < 3; ++i)
        rekening.ExtraStortingen.addNew();
    const auto e = walkRekening(herhaald("PremieAfspraken", 4));
    EXPECT_EQ(staten(*e, QStringLiteral("PremieAfspraken")), (QStringList{"1", "2", "3", "weg"}));
    int k = 0;
    for (const HDNEntiteitT *s : alle(*e, QStringLiteral("PremieAfspraken"))) {
        if (!s->Opnemen)
            continue;
        const HDNDkwOpnameT *o = van(*s);
        ASSERT_TRUE(o && o->record);
        EXPECT_EQ(o->soort, kHDNPremieOnttrekkingResolver);
        EXPECT_EQ(o->record->premieOnttrekking.anAfspraak, k++);
    }
    ASSERT_TRUE(van(*e));
    EXPECT_EQ(van(*e)->soort, kHDNFinancieleDekkingSNSResolver);
}

TEST_F(HDNRisicoBeleggingDekkingTest, LenderWUHasOneFundWithoutCodeOrName)
{
    code = QStringLiteral("WU");
    HDNProductModuleT &m = productModules[QStringLiteral("REKENING")];
    m.heeftFondsen = true;
    m.fondsen = {{QStringLiteral("{G1}"), QStringLiteral("Mix"), QStringLiteral("WU001"), false}};
    FondsDataT &f = rekening.Fondsenkeuze.addNew();
    f.FondsId.setValue(QStringLiteral("{G1}"));
    f.Verdeling.setValue(100);
    const auto e = walkRekening(herhaald("FondsVerdeling", 2));
    EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), (QStringList{"1", "weg"}));
    const HDNFondsInvoerT &fonds = fondsVan(*alle(*e, QStringLiteral("FondsVerdeling")).front());
    EXPECT_TRUE(fonds.aFondsCode.isEmpty());
    EXPECT_TRUE(fonds.aFondsNaam.isEmpty());
    EXPECT_EQ(fonds.aAandeel, 100);
}

TEST_F(HDNRisicoBeleggingDekkingTest, FundsAreFoundByTheirGUID)
{
    HDNProductModuleT &m = productModules[QStringLiteral("REKENING")];
    m.heeftFondsen = true;
    m.fondsen = {{QStringLiteral("{A}"), QStringLiteral("Aandelen"), QStringLiteral("R01"), false},
                 {QStringLiteral("{B}"), QStringLiteral("Obligaties"), QStringLiteral("R02"), false}};
    rekening.Koerswinst.setValue(5.0);
    for (auto [id, aandeel] : {std::pair{"{B}", 70}, std::pair{"{A}", 0}, std::pair{"{A}", 30}}) {
        FondsDataT &f = rekening.Fondsenkeuze.addNew();
        f.FondsId.setValue(QLatin1String(id));
        f.Verdeling.setValue(aandeel);
    }
    const auto e = walkRekening(herhaald("FondsVerdeling", 3));
    EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), (QStringList{"1", "2", "weg"}));
    const auto fondsen = alle(*e, QStringLiteral("FondsVerdeling"));
    EXPECT_EQ(fondsVan(*fondsen[0]).aFondsCode, QStringLiteral("R02"));
    EXPECT_EQ(fondsVan(*fondsen[0]).aAandeel, 70);
    EXPECT_DOUBLE_EQ(fondsVan(*fondsen[0]).aRendement, 5.0);
    EXPECT_EQ(fondsVan(*fondsen[1]).aFondsNaam, QStringLiteral("Aandelen"));
    EXPECT_EQ(fondsVan(*fondsen[1]).aAandeel, 30);
}

TEST_F(HDNRisicoBeleggingDekkingTest, BasicAccountWithoutFundsHasOneUnknownFund)
{
    rekening.Product.setValue(QStringLiteral("BRBASIC"));
    const auto e = walkRekening(herhaald("FondsVerdeling", 2));
    EXPECT_EQ(staten(*e, QStringLiteral("FondsVerdeling")), (QStringList{"1", "weg"}));
    const HDNFondsInvoerT &fonds = fondsVan(*alle(*e, QStringLiteral("FondsVerdeling")).front());
    EXPECT_EQ(fonds.aFondsNaam, QStringLiteral("Fondsnaam is onbekend"));
    EXPECT_EQ(fonds.aAandeel, 100);

    // Without a product module or a lender no fund goes out.
    rekening.Product.setValue(QStringLiteral("GEENMODULE"));
    EXPECT_EQ(staten(*walkRekening(herhaald("FondsVerdeling", 2)), QStringLiteral("FondsVerdeling")),
              (QStringList{"weg", "weg"}));
}

TEST_F(HDNRisicoBeleggingDekkingTest, LinkedAccountNeverKeepsTheStartDateInBoxOne)
{
    rekening.IngebrachtVermogen.setValue(10000.0);
    for (bool gekoppeld : {false, true}) {
        SCOPED_TRACE(gekoppeld);
        const auto e = walkRekening({QStringLiteral("AanvangsDtBox1"), QStringLiteral("AanvangsDt")}, gekoppeld);
        EXPECT_EQ(eerste(*e, QStringLiteral("AanvangsDtBox1")).Opnemen, !gekoppeld);
        EXPECT_TRUE(van(eerste(*e, QStringLiteral("AanvangsDt"))));
    }
    rekening.IngebrachtVermogen.setValue(0.0);
    EXPECT_FALSE(eerste(*walkRekening({QStringLiteral("AanvangsDtBox1")}), QStringLiteral("AanvangsDtBox1")).Opnemen);
}

} // namespace
