// The Goudse Flexx set "flexx": its rules one by one (smoker declarations,
// cost terms, death cover, cost sentences) and the set filled from the
// policy, the calculated module of the cache and its cost figures.

#include "GeneratorTestSupport.h"

#include "analysis/factory/PolisVuller.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/generator/advice/GoudseFlexxVariabelen.h"

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

const char *const kFlexxV1 = "Verzekerde 1 verklaart de afgelopen 24 maanden niet te hebben gerookt en zal De Goudse "
                             "op de hoogte stellen zodra hij/zij (weer) met roken begint.";
const char *const kFlexxV2 = "Verzekerde 2 verklaart de afgelopen 24 maanden niet te hebben gerookt en zal De Goudse "
                             "op de hoogte stellen zodra hij/zij (weer) met roken begint.";
const char *const kFlexxB = "Beide verzekerden verklaren de afgelopen 24 maanden niet te hebben gerookt en zullen De "
                            "Goudse op de hoogte stellen zodra één van hen dan wel beiden (weer) met roken beginnen.";

TEST(FlexxRegels, TheSmokerDeclarationForAllEightRows)
{
    struct GevalT
    {
        int verzekerden;
        bool client, partner;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {0, true, false, ""},      {0, false, true, kFlexxV1}, {1, false, true, ""},     {1, true, false, kFlexxV1},
        {2, true, true, ""},       {2, true, false, kFlexxV2}, {2, false, true, kFlexxV1}, {2, false, false, kFlexxB},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(FlexxRokerTekst(g.verzekerden, g.client, g.partner), QString::fromUtf8(g.tekst))
            << g.verzekerden << g.client << g.partner;
}

TEST(FlexxRegels, FirstAndRunningCostMonths)
{
    const FlexxKostenLooptijdT kort = FlexxKostenLooptijd(3, 4);
    EXPECT_EQ(kort.eersteKosten, 40);
    EXPECT_EQ(kort.doorlopendeKosten, 0);
    const FlexxKostenLooptijdT lang = FlexxKostenLooptijd(20, 6);
    EXPECT_EQ(lang.eersteKosten, 66);
    EXPECT_EQ(lang.doorlopendeKosten, 180);
}

TEST(FlexxRegels, DeathCoverAsAmountOrShareOfTheFundValue)
{
    const BlackBoxRisicoDekkingT bedrag(true, false, false, 0, 0, 0, QStringLiteral("Verzekerd kapitaal"));
    const BlackBoxRisicoDekkingT deel(false, false, true, 0, 3, 0, QStringLiteral("110% fondswaarde"));
    const FlexxRisicoT kapitaal = FlexxRisico(&bedrag, QStringLiteral("Verzekerd kapitaal"), 0, 125000.4);
    EXPECT_EQ(kapitaal.bedrag, 125000.4);
    EXPECT_EQ(kapitaal.percentage, 0);
    EXPECT_EQ(kapitaal.tekst, QStringLiteral("een kapitaal ter grootte van € 125.000,-"));
    const FlexxRisicoT honderdtien = FlexxRisico(&deel, QStringLiteral("110% fondswaarde"), 50, 100000);
    EXPECT_EQ(honderdtien.bedrag, 0);
    EXPECT_EQ(honderdtien.percentage, 110);
    EXPECT_EQ(honderdtien.tekst, QStringLiteral("110% van de waarde van de participaties"));
    const FlexxRisicoT eigen = FlexxRisico(&deel, QStringLiteral("Percentage fondswaarde"), 75, 100000);
    EXPECT_EQ(eigen.percentage, 75);
    EXPECT_EQ(eigen.tekst, QStringLiteral("75,0% van de waarde van de participaties"));
    // A method the module has no cover for counts as an amount.
    EXPECT_EQ(FlexxRisico(nullptr, QStringLiteral("110% fondswaarde"), 50, 1000).bedrag, 1000);
}

TEST(FlexxRegels, CostSentences)
{
    EXPECT_EQ(FlexxKostenTekst(4, 1234.5, 99),
              QStringLiteral("Voor dit voorstel betekent dit dat gedurende de gehele looptijd bij het zelfgekozen "
                             "fondsrendement van 4,00% in totaal € 1.234,50 aan verzekeringspremie en € 99,00 aan "
                             "kosten in rekening wordt gebracht."));
    EXPECT_TRUE(FlexxKostenTekst(4, 0, 99).contains(QStringLiteral(" aan verzekeringspremie aan de waarde wordt toegevoegd en ")));
    EXPECT_TRUE(FlexxOverlijdenKostenTekst(0, 0, 1).startsWith(QStringLiteral("Een deel van de premie")));
    EXPECT_TRUE(FlexxOverlijdenKostenTekst(90, 110, 2).startsWith(QStringLiteral("Een deel van de premie")));
    EXPECT_TRUE(FlexxOverlijdenKostenTekst(90.7, 90.7, 2).startsWith(QStringLiteral("Omdat bij overlijden 90% ")));
    EXPECT_TRUE(FlexxOverlijdenKostenTekst(90, 0, 1).startsWith(QStringLiteral("Omdat bij overlijden 90% ")));
    EXPECT_TRUE(FlexxOverlijdenKostenTekst(90, 80, 2).startsWith(QStringLiteral("Omdat bij overlijden een percentage")));
}

// A Flexx module with funds F1..F12 (management costs 1 %) and the Goudse
// covers.
class FlexxModuleT : public VerzekeringBlackboxT
{
public:
    FlexxModuleT()
    {
        GetFondsController().fondsen().clear();
        for (int i = 1; i <= 12; ++i) {
            BlackBoxFondsT f;
            f.GUID = QStringLiteral("F%1").arg(i);
            f.Naam = i == 2 ? QStringLiteral("Verzekerd Rendement Fonds") : QStringLiteral("Fonds %1").arg(i);
            f.Bestaat5jaar = true;
            f.beheerskostenOverride = 1.0;
            GetFondsController().voegToe(f);
        }
    }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.code = QStringLiteral("TUUL");
        return info;
    }
    QString GetVersie() const override { return QStringLiteral("1.2.3"); }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        if (aNaam == QLatin1String("Verzekerd kapitaal"))
            return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 0, 0, 0, aNaam);
        if (aNaam == QLatin1String("110% fondswaarde"))
            return std::make_unique<BlackBoxRisicoDekkingT>(false, false, true, 2, 3, 0, aNaam);
        return nullptr;
    }
};

class FlexxTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        fVorigeZoeker = GetPolisProvisieZoeker();
        SetPolisProvisieZoeker([this](const QString &) { return PolisProvisieT{QString(), QString(), fProduct}; });
        fOpname.diensten.MaakVerzekeringModule = [](const QString &) { return std::make_unique<FlexxModuleT>(); };
        polis.Product.setValue(QStringLiteral("TUUL"));
        polis.Verzekerden.setValue(2);
        polis.Premie.setValue(100.0);
        polis.Rendement.setValue(4.0);
        polis.Looptijd.setValue(20);
        polis.LooptijdInMnd.setValue(6);
        polis.DekkingsmethodeClient.setValue(QStringLiteral("Verzekerd kapitaal"));
        polis.BedragClient.setValue(150000.0);
        polis.DekkingsmethodePartner.setValue(QStringLiteral("110% fondswaarde"));
        polis.BedragPartner.setValue(80000.0);
        polis.PercentagePartner.setValue(100.0);
        auto berekend = std::make_shared<FlexxModuleT>();
        berekend->uitvoerJaarResultaten().resize(21);
        BlackBoxJaarResultaatT &laatste = berekend->uitvoerJaarResultaten()[20];
        laatste.CumRisicoPremieKeuze = 1234.5;
        laatste.CumOverigeKostenKeuze = 99.0;
        laatste.SomBetaaldePremies = 24600.0;
        fCache.FlexxModule = berekend;
        SetFlexxKostenBron([](const VerzekeringBlackboxT &) {
            FlexxKostenT k;
            k.sumInitCost_Temp = 100;
            k.sumInitCost = 50;
            k.sumInitCost_Temp_M1 = 30;
            k.inspComm_M1 = 10;
            k.allInCostRate = 1.25;
            return std::optional<FlexxKostenT>(k);
        });
    }
    void TearDown() override
    {
        SetFlexxKostenBron({});
        SetPolisProvisieZoeker(fVorigeZoeker);
    }
    DocVarFlexxT &vul()
    {
        if (!fGenerator)
            fGenerator = fOpname.generator(QStringLiteral("Flexx.dotx"), *dossier, &advies(), &fCache);
        fGenerator->PolisSlots[0] = &polis;
        FillFlexxVariables(*fGenerator);
        return *fCache.DocVar().PrepareFlexx();
    }

    GemengdeVerzekeringDataT polis;
    QString fProduct;
    PolisProvisieZoekerT fVorigeZoeker;
    GeneratorOpnameT fOpname{{}};
    UitvoerCacheT fCache;
    std::unique_ptr<ReportGeneratorT> fGenerator;
};

TEST_F(FlexxTest, BothLivesWithAPartnerShareCoverAndTheCalculatedFigures)
{
    const DocVarFlexxT &s = vul();
    ASSERT_TRUE(s.Filled);
    EXPECT_EQ(s.VerzProvisiecode, QStringLiteral("UL31"));
    EXPECT_EQ(s.bbversie, QStringLiteral("1.2.3"));
    EXPECT_EQ(s.AantalVerzekerden, 2);
    EXPECT_EQ(s.b_RisicoBedrag1, 150000.0);
    EXPECT_EQ(s.Risicotekst1, QStringLiteral("een kapitaal ter grootte van € 150.000,-"));
    EXPECT_EQ(s.Risicotekst2, QStringLiteral("110% van de waarde van de participaties"));
    EXPECT_EQ(s.b_RisicoBedrag2, 0.0);
    EXPECT_EQ(s.RisicoPercentage2, 110.0);
    EXPECT_TRUE(s.OVRKostenTekst.startsWith(QStringLiteral("Een deel van de premie")));
    EXPECT_EQ(s.LooptijdEerstekosten, 66);
    EXPECT_EQ(s.LooptijdDoorlopendekosten, 180);
    EXPECT_EQ(s.C_EindTotaalBetaaldeVerzPremieopCent, 1234.5);
    EXPECT_EQ(s.c_Som_Premies, 24600.0);
    EXPECT_TRUE(s.KostenTekst.contains(QStringLiteral("€ 1.234,50 aan verzekeringspremie en € 99,00 aan kosten")));
    EXPECT_EQ(s.c_Som_Ek_Mij, 150.0);
    EXPECT_EQ(s.c_Ont_Ek_Mij_Excl_IK, 20.0);
    EXPECT_EQ(s.p2_PERC_KOST_EX_VERZ_PR_MIN4, 2.75);
    EXPECT_EQ(s.PremieVrij, QStringLiteral("Nee"));
    EXPECT_EQ(s.Geslacht1.isEmpty(), false);
}

TEST_F(FlexxTest, ElevenFundsGiveTheLetterAndTheirCostsRaiseTheGrossReturn)
{
    for (int i = 1; i <= 11; ++i) {
        FondsDataT &f = polis.Fondskeuze.addNew();
        f.FondsId.setValue(QStringLiteral("F%1").arg(i));
        f.Verdeling.setValue(i == 11 ? 10 : 9);
    }
    const DocVarFlexxT &s = vul();
    EXPECT_EQ(s.AantalFondsen, 11);
    EXPECT_EQ(s.AantalFondsenStr, QStringLiteral("A"));
    EXPECT_EQ(s.Fonds10naam, QStringLiteral("Fonds 10"));
    EXPECT_TRUE(s.HeeftVRFFonds);
    EXPECT_DOUBLE_EQ(s.BrutoRendement, 5.0);
}

TEST_F(FlexxTest, TheOfficeProductAndASecondCallThatChangesNothing)
{
    fProduct = QStringLiteral(" UL40 ");
    const DocVarFlexxT &s = vul();
    EXPECT_EQ(s.VerzProvisiecode, QStringLiteral("UL40"));
    polis.Premie.setValue(999.0);
    fProduct = QString();
    vul();
    EXPECT_EQ(s.VerzProvisiecode, QStringLiteral("UL40"));
    EXPECT_EQ(s.c_Premie, 100.0);
}

TEST_F(FlexxTest, OneInsuredPartnerWithWaiverIsInsuredOne)
{
    polis.Verzekerden.setValue(1);
    polis.PremievrijstellingAOPartner.setValue(true);
    const DocVarFlexxT &s = vul();
    EXPECT_EQ(s.AantalVerzekerden, 1);
    EXPECT_EQ(s.PremieVrij, QStringLiteral("ja, voor verzekerde 1"));
    EXPECT_EQ(s.PremieVrij1, QStringLiteral("Ja"));
    EXPECT_TRUE(s.HeeftPremieVrijstellingAO);
    EXPECT_EQ(s.Risicotekst1, QStringLiteral("110% van de waarde van de participaties"));
    EXPECT_TRUE(s.OVRKostenTekst.startsWith(QStringLiteral("Een deel van de premie")));
}

TEST_F(FlexxTest, WithoutTheCalculatedModuleTheFiguresStayEmpty)
{
    fCache.FlexxModule.reset();
    const DocVarFlexxT &s = vul();
    ASSERT_TRUE(s.Filled);
    EXPECT_EQ(s.c_Som_Premies, -999);
    EXPECT_EQ(s.c_Som_Ek_Mij, -999);
}

} // namespace
