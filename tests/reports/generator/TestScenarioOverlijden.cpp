// The starting points of the death chapter: the wording of a cover, the
// loan-part lines, the insurance blocks in their order and the state-pension
// totals of the person sets.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/generator/advice/ScenarioOverlijden.h"

#include <map>

namespace {

using namespace generator_test;

// A product module with a name, a kind and covers of given forms.
class DekkingModuleT : public VerzekeringBlackboxT
{
public:
    DekkingModuleT(QString aNaam, int aVorm, std::map<QString, int> someDekkingen)
        : fNaam(std::move(aNaam)), fVorm(aVorm), fDekkingen(std::move(someDekkingen))
    {
    }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.naam = fNaam;
        info.vorm = fVorm;
        return info;
    }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        const auto it = fDekkingen.find(aNaam);
        if (it == fDekkingen.end())
            return nullptr;
        auto dekking = std::make_unique<BlackBoxRisicoDekkingT>();
        dekking->naam = aNaam;
        dekking->dekkingtype = it->second;
        return dekking;
    }

private:
    QString fNaam;
    int fVorm;
    std::map<QString, int> fDekkingen;
};

const std::map<QString, int> kTestDekkingen{
    {"Gelijk", 0}, {"Lineair", 1}, {"Annuitair", 2}, {"Variabel", 3}, {"Retour", 4}};

TEST(OverlijdenDekking, TheWordingFollowsTheFormByNameOrByModule)
{
    const DekkingModuleT module(QStringLiteral("Test"), 1, kTestDekkingen);
    struct GevalT
    {
        const char *naam;
        bool opNaam;
        const char *gemengd, *risico;
    };
    const GevalT gevallen[] = {
        {"lineair dalend", true, "€ 100.000 lineairdalend tot € 20.000", "€ 100.000 lineair dalend tot € 20.000"},
        {"Lineair Dalend", true, "€ 100.000 lineairdalend tot € 20.000", "€ 100.000 lineair dalend tot € 20.000"},
        {"ANNUITAIR DALEND", true, "€ 100.000 annuitair dalend met 4,500% tot € 20.000",
         "€ 100.000 annuitair dalend met 4,500% tot € 20.000"},
        {"Gelijkblijvend", true, "Gelijkblijvend (€ 100.000)", "Gelijkblijvend (€ 100.000)"},
        {"Annuitair", true, "Gelijkblijvend (€ 100.000)", "Gelijkblijvend (€ 100.000)"},
        {"Gelijk", false, "Gelijkblijvend (€ 100.000)", "Gelijkblijvend (€ 100.000)"},
        {"Lineair", false, "€ 100.000 lineairdalend tot € 20.000", "€ 100.000 lineair dalend tot € 20.000"},
        {"Annuitair", false, "€ 100.000 annuitair dalend met 4,500% tot € 20.000",
         "€ 100.000 annuitair dalend met 4,500% tot € 20.000"},
        {"Variabel", false, "Variabele uitkering (Variabel).", "Variabele uitkering (Variabel)."},
        {"Retour", false, "som betaalde premies retour(Retour).", "som betaalde premies retour(Retour)."},
        {"Onbekend", false, "Gelijkblijvend (€ 100.000)", "Gelijkblijvend (€ 100.000)"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString naam = QString::fromUtf8(g.naam);
        EXPECT_EQ(FormatDekkingGemengd(naam, g.opNaam, &module, 20000, 4.5, 100000), QString::fromUtf8(g.gemengd));
        EXPECT_EQ(FormatDekkingRisico(naam, g.opNaam, &module, 20000, 4.5, 100000), QString::fromUtf8(g.risico));
    }
    EXPECT_EQ(DekkingsVorm(QStringLiteral("Lineair"), false, nullptr), 0);
}

TEST(OverlijdenLeningdeel, AShortRepaymentFormGetsTwoTabs)
{
    const QString lang(23, u'x');
    const QString kort(22, u'x');
    EXPECT_EQ(OverlijdenLeningdeelRegel(2, lang, 250000, "Product A"),
              QStringLiteral("\t2) ") + lang + QStringLiteral("\t€ 250.000\tProduct A\r"));
    EXPECT_EQ(OverlijdenLeningdeelRegel(3, kort, 1234.6, "Product B"),
              QStringLiteral("\t3) ") + kort + QStringLiteral("\t\t€ 1.235\tProduct B\r"));
}

class OverlijdenGenerator : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        // Nothing that pays out on a death; each test adds its own.
        constructie().RisicoVerzekering.getRisicoVerzekering().Product.setValue(QString());
        for (int i = 0; i < constructie().LeningDelen.getCount(); ++i) {
            LeningdeelDataT &deel = constructie().LeningDelen.getObjects(i);
            deel.RisicoVerzekering.getRisicoVerzekering().Product.setValue(QString());
            for (int j = 0; j < deel.GemengdeVerzekeringen.getCount(); ++j)
                deel.GemengdeVerzekeringen.getObjects(j).Product.setValue(QString());
        }
        voorzieningen().AantalBestaandeLevenPolissen.setValue(0);
        voorzieningen().AantalBestaandeSpaarPolissen.setValue(0);
        voorzieningen().AantalBestaandeRisicoPolissen.setValue(0);
        opname.diensten.MaakVerzekeringModule = [](const QString &aCode) -> std::unique_ptr<VerzekeringBlackboxT> {
            if (aCode == QStringLiteral("KAP"))
                return std::make_unique<DekkingModuleT>(QStringLiteral("Kapitaalpolis Test"), 1, kTestDekkingen);
            if (aCode == QStringLiteral("BANK"))
                return std::make_unique<DekkingModuleT>(QStringLiteral("Banksparen Test"), 8, kTestDekkingen);
            if (aCode == QStringLiteral("ORV"))
                return std::make_unique<DekkingModuleT>(QStringLiteral("Risico Test"), 4, kTestDekkingen);
            return nullptr;
        };
        bronnen.LeningProductNaam = [](const QString &aCode) { return QStringLiteral("Product ") + aCode; };
        bronnen.AOWPerMaand = [](int aKortingsjaren) { return 1456.5 - aKortingsjaren; };
        bronnen.MaandbedragInAOWJaar = [](int aPersoon, const HuidigeSituatieFieldT &) {
            return aPersoon == 0 ? 233.5 : 100.4;
        };
    }
    HypConstructieItemDataT &constructie() { return advies().HypotheekConstructie.getHypConstructie(); }
    LeningdeelDataT &deel(int n) { return constructie().LeningDelen.getObjects(n - 1); }
    AnalyseBestaandeVoorzieningenDataT &voorzieningen()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    }
    static void orv(RisicoVerzekeringDataT &p, const char *aProduct, int aVerzekerden)
    {
        p.Product.setValue(QString::fromUtf8(aProduct));
        p.Verzekerden.setValue(aVerzekerden);
        p.DekkingClient.setValue(QStringLiteral("Gelijk"));
        p.BedragClient.setValue(150000);
        p.DekkingPartner.setValue(QStringLiteral("Lineair"));
        p.BedragPartner.setValue(100000);
        p.BedragDaaltNaarPartner.setValue(0);
    }
    QString verzekeringen()
    {
        const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, &advies());
        FillScenarioOverlijdenUitgangspunten(*g, bronnen);
        return opname.log->text(QStringLiteral("TabelSOUitgangspuntenVerzekeringen"));
    }

    GeneratorOpnameT opname{{QStringLiteral("TabelSOUitgangspuntenLeningdelen"),
                             QStringLiteral("TabelSOUitgangspuntenVerzekeringen")}};
    OverlijdenBronnenT bronnen;
};

TEST_F(OverlijdenGenerator, NoInsuranceAtAll)
{
    EXPECT_EQ(verzekeringen(), QStringLiteral("Er zijn geen overlijdensrisicoverzekeringen afgesloten.\r"));
}

TEST_F(OverlijdenGenerator, AFreeInputMixedPolicyIsNotDescribed)
{
    GemengdeVerzekeringDataT &p = deel(1).GemengdeVerzekeringen.getItems(0);
    p.Product.setValue(QStringLiteral("KAP"));
    p.Verzekerden.setValue(0);
    p.DekkingsmethodeClient.setValue(QStringLiteral("Annuitair"));
    p.BedragClient.setValue(200000);
    p.BedragClientDaaltNaar.setValue(50000);
    p.PercentageClient.setValue(5);
    p.UitgangsSituatie.setValue(21);
    EXPECT_EQ(verzekeringen(), QStringLiteral("Er zijn geen overlijdensrisicoverzekeringen afgesloten.\r"));

    p.UitgangsSituatie.setValue(0);
    EXPECT_EQ(verzekeringen(), QStringLiteral("Kapitaalpolis Test\r"
                                              "Uitkering indien cliënt overlijdt\t: "
                                              "€ 200.000 annuitair dalend met 5,000% tot € 50.000\r"));
    // A bank-savings policy is not a death cover.
    p.Product.setValue(QStringLiteral("BANK"));
    EXPECT_EQ(verzekeringen(), QStringLiteral("Er zijn geen overlijdensrisicoverzekeringen afgesloten.\r"));
}

TEST_F(OverlijdenGenerator, ATermLifeInsuranceForBothGivesTheClientThenThePartner)
{
    orv(deel(1).RisicoVerzekering.getRisicoVerzekering(), "ORV", 2);
    EXPECT_EQ(verzekeringen(), QStringLiteral("Risico Test\r"
                                              "Uitkering indien cliënt overlijdt\t: Gelijkblijvend (€ 150.000)\r"
                                              "Uitkering indien partner overlijdt\t: € 100.000 lineair dalend tot € 0\r"));
    // Only the partner insured: only the partner's line.
    deel(1).RisicoVerzekering.getRisicoVerzekering().Verzekerden.setValue(1);
    EXPECT_EQ(verzekeringen(), QStringLiteral("Risico Test\r"
                                              "Uitkering indien partner overlijdt\t: € 100.000 lineair dalend tot € 0\r"));
}

TEST_F(OverlijdenGenerator, LaterLoanPartsAndTheConstructionAreSeparatedByCarriageReturns)
{
    orv(deel(2).RisicoVerzekering.getRisicoVerzekering(), "ORV", 0);
    orv(constructie().RisicoVerzekering.getRisicoVerzekering(), "ORV", 0);
    const QString regel = QStringLiteral("Gelijkblijvend (€ 150.000)\r");
    EXPECT_EQ(verzekeringen(), QStringLiteral("\rRisico Test\rUitkering indien cliënt overlijdt\t: ") + regel +
                                   QStringLiteral("\rRisico Test\rUitkering indien cliënt overlijdt\t: ") + regel);
}

TEST_F(OverlijdenGenerator, OnlyTheFilledScenarioInsuranceIsDescribed)
{
    dossier->HuidigeSituatie.getHuidigeSituatie().startKeuze = 3;
    ScenarioOverlijdenDataT &s = advies().ScenarioOverlijden.getScenarioOverlijden();
    s.specGatenEnabled.setValue(true);
    orv(s.specGaten.ORVConstructieLening1.getRisicoVerzekering(), "ORV", 0);
    EXPECT_EQ(verzekeringen(), QStringLiteral("\rRisico Test\r"
                                              "Uitkering indien cliënt overlijdt\t: Gelijkblijvend (€ 150.000)\r"));
    s.specGatenEnabled.setValue(false);
    EXPECT_EQ(verzekeringen(), QStringLiteral("Er zijn geen overlijdensrisicoverzekeringen afgesloten.\r"));
}

TEST_F(OverlijdenGenerator, ExistingPoliciesThatContinueAreWordedByTheirCoverName)
{
    voorzieningen().AantalBestaandeRisicoPolissen.setValue(1);
    RisicoVerzekeringDataT &r = voorzieningen().BestaandeRisicoPolissen.getItems(0);
    r.Product.setValue(QStringLiteral("Oude ORV"));
    r.Verzekerden.setValue(0);
    r.DekkingClient.setValue(QStringLiteral("ANNUITAIR DALEND"));
    r.BedragClient.setValue(120000);
    r.BedragDaaltNaarClient.setValue(10000);
    r.PercentageClient.setValue(4.25);
    r.AnnPercClient.setValue(9.0);
    r.VoortzetteninNieuweContructie.setValue(true);
    voorzieningen().AantalBestaandeLevenPolissen.setValue(1);
    GemengdeVerzekeringDataT &l = voorzieningen().BestaandeLevenPolissen.getItems(0);
    l.Product.setValue(QStringLiteral("X"));
    l.VrijeProduktnaam.setValue(QStringLiteral("Oude Leven"));
    l.Verzekerden.setValue(1);
    l.DekkingsmethodePartner.setValue(QStringLiteral("lineair dalend"));
    l.BedragPartner.setValue(80000);
    l.BedragPartnerDaaltNaar.setValue(40000);
    l.VoortzettenInNieuweConstructie.setValue(true);
    EXPECT_EQ(verzekeringen(),
              QStringLiteral("Oude Leven\r"
                             "Uitkering indien partner overlijdt\t: € 80.000 lineair dalend tot € 40.000\r"
                             "\rOude ORV\r"
                             "Uitkering indien cliënt overlijdt\t: € 120.000 annuitair dalend met 4,250% tot € 10.000\r"));
    // A policy that does not continue is left out.
    r.VoortzetteninNieuweContructie.setValue(false);
    l.VoortzettenInNieuweConstructie.setValue(false);
    EXPECT_EQ(verzekeringen(), QStringLiteral("Er zijn geen overlijdensrisicoverzekeringen afgesloten.\r"));
}

TEST_F(OverlijdenGenerator, TheLoanPartsWithTheTotalMortgage)
{
    const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, &advies());
    FillScenarioOverlijdenUitgangspunten(*g, bronnen);
    QString verwacht = QStringLiteral("Totale hypotheeksom: \t\t\t€ 300.000\r");
    for (int n : {1, 2})
        verwacht += OverlijdenLeningdeelRegel(n, deel(n).Soort.getDisplayName(), deel(n).getBedrag(),
                                              QStringLiteral("Product ") + deel(n).Arrangement.getValue());
    EXPECT_EQ(opname.log->text(QStringLiteral("TabelSOUitgangspuntenLeningdelen")), verwacht);
    EXPECT_TRUE(verwacht.contains(QStringLiteral("€ 250.000\t")));
}

TEST_F(OverlijdenGenerator, TheStatePensionTotalsOfThePersonSetsInWholeEuros)
{
    dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getObject().ClientGegevens.KortingsjarenAOW.setValue(0);
    const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, &advies());
    g->DocVar().PreparePersoonClient();
    FillScenarioOverlijdenUitgangspunten(*g, bronnen);
    // A = 1456.5 and M = 233.5, each to the even euro: 1456 and 234.
    EXPECT_DOUBLE_EQ(g->DocVar().ClientSet()->b_AOWTotaal, 12 * 234.0);
    EXPECT_DOUBLE_EQ(g->DocVar().ClientSet()->b_UPOAOWTotaal, 12 * 1456.0 + 12 * 234.0);
    // No partner set: nothing to write it in.
    EXPECT_EQ(g->DocVar().PartnerSet(), nullptr);

    g->DocVar().PreparePersoonPartner();
    dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getObject().PartnerGegevens.KortingsjarenAOW.setValue(3);
    FillScenarioOverlijdenUitgangspunten(*g, bronnen);
    // A = 1453.5 gives 1454, M = 100.4 gives 100.
    EXPECT_DOUBLE_EQ(g->DocVar().PartnerSet()->b_UPOAOWTotaal, 12 * 1454.0 + 12 * 100.0);
    EXPECT_DOUBLE_EQ(g->DocVar().PartnerSet()->b_AOWTotaal, 1200.0);
}

} // namespace
