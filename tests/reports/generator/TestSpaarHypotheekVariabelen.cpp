// The savings-mortgage set "spaar": its rules one by one (SpaarSlim
// categories and medical texts, marital status, terms, the value table),
// the set filled from a policy and a calculating module, and the shipped
// Goudse templates filled in a written document.

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/PolisStappen.h"
#include "reports/generator/advice/SpaarHypotheekVariabelen.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

const QString kVerklaring1 = QStringLiteral(
    "Voor de beoordeling van de gezondheidstoestand van verzekerde 1 kan in eerste aanleg worden volstaan met "
    "een ingevulde gezondheidsverklaring.");
const QString kInternist2 = QStringLiteral(
    " Voor de beoordeling van de gezondheidstoestand van verzekerde 2 is een geneeskundig onderzoek door een "
    "internist vereist. Ook is een aanvullend bloedonderzoek vereist.");
const QString kVerklaringEen = QStringLiteral(
    "Voor de beoordeling van de gezondheidstoestand van de verzekerde kan in eerste aanleg worden volstaan met "
    "een ingevulde gezondheidsverklaring.");
const QString kHuisartsEen = QStringLiteral(
    "Voor de beoordeling van de gezondheidstoestand van de verzekerde is een geneeskundig onderzoek door een "
    "huisarts, niet zijnde de eigen huisarts, vereist. Ook is een aanvullend bloedonderzoek vereist.");
const QString kInternistEen = QStringLiteral(
    "Voor de beoordeling van de gezondheidstoestand van de verzekerde is een geneeskundig onderzoek door een "
    "internist vereist. Ook is een aanvullend bloedonderzoek vereist.");
const QString kHuisartsBeiden = QStringLiteral(
    "Voor de beoordeling van de gezondheidstoestand van beide verzekerden is een geneeskundig onderzoek door een "
    "huisarts, niet zijnde de eigen huisarts, vereist. Ook is een aanvullend bloedonderzoek vereist.");

// ---- The rules

TEST(SpaarSlimRegels, CategoriesByAgeAndAmountWithTheirBounds)
{
    struct GevalT
    {
        int leeftijd;
        double bedrag;
        int categorie;
    };
    const GevalT gevallen[] = {
        {30, 0, 1},          {54, 159999, 1},  {54, 160000, 2},     {54, 499999.99, 2},
        {54, 500000, 3},     {54, 500000.01, 3}, {55, 49999.99, 1}, {55, 50000, 2},
        {64, 249999.99, 2},  {64, 250000, 3},  {65, 24999.99, 1},   {65, 25000, 3},
        {70, 10000, 1},      {70, 30000, 3},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(SpaarSlimCategorie(g.leeftijd, g.bedrag), g.categorie) << g.leeftijd << " " << g.bedrag;
}

TEST(SpaarSlimRegels, OneInsuredGetsTheTextOfItsCategory)
{
    EXPECT_EQ(SpaarSlimWaarborg(1, 1, 0, QString()), kVerklaringEen);
    EXPECT_EQ(SpaarSlimWaarborg(1, 2, 0, QString()), kHuisartsEen);
    EXPECT_EQ(SpaarSlimWaarborg(1, 3, 0, QString()), kInternistEen);
    EXPECT_EQ(SpaarSlimWaarborg(1, 0, 3, QStringLiteral("eerder")), QStringLiteral("eerder"));
}

TEST(SpaarSlimRegels, TwoInsuredInOneOrTwoCategories)
{
    EXPECT_EQ(SpaarSlimWaarborg(2, 2, 2, QString()), kHuisartsBeiden);
    EXPECT_EQ(SpaarSlimWaarborg(2, 0, 0, QStringLiteral("eerder")), QStringLiteral("eerder"));
    EXPECT_EQ(SpaarSlimWaarborg(2, 1, 3, QString()), kVerklaring1 + kInternist2);
    EXPECT_EQ(SpaarSlimWaarborg(2, 1, 0, QString()), kVerklaring1);
    // Without a category of the first insured the second's sentence follows
    // what the variable held.
    EXPECT_EQ(SpaarSlimWaarborg(2, 0, 3, QStringLiteral("eerder")), QStringLiteral("eerder") + kInternist2);
}

TEST(SpaarHypotheekRegels, MaritalStatusTermsAndPaymentsPerYear)
{
    struct GevalT
    {
        int staat;
        bool partner;
        int code;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {0, true, 3, "Gehuwd/geregistreerd"}, {1, true, 2, "Gehuwd/geregistreerd"},
        {2, false, 0, "Alleenstaand"},        {2, true, 0, "Alleenstaand (met partner)"},
        {3, true, 1, "Samenwonend"},          {4, false, 1, "Samenwonend"},
        {5, true, 3, "Gehuwd/geregistreerd"}, {6, true, 2, "Gehuwd/geregistreerd"},
        {8, false, 0, "Alleenstaand"},        {8, true, 0, "Alleenstaand (met partner)"},
    };
    for (const GevalT &g : gevallen) {
        const auto staat = SpaarHypotheekBurgerlijkeStaat(g.staat, g.partner);
        ASSERT_TRUE(staat.has_value()) << g.staat;
        EXPECT_EQ(staat->code, g.code) << g.staat;
        EXPECT_EQ(staat->tekst, QString::fromUtf8(g.tekst)) << g.staat;
    }
    EXPECT_FALSE(SpaarHypotheekBurgerlijkeStaat(7, true).has_value());
    EXPECT_FALSE(SpaarHypotheekBurgerlijkeStaat(-1, false).has_value());

    EXPECT_EQ(SpaarHypotheekJaren(20, 0), 20);
    EXPECT_EQ(SpaarHypotheekJaren(20, 4), 21);
    EXPECT_EQ(SpaarHypotheekJaren(0, 11), 1);

    EXPECT_EQ(SpaarSlimBetalingenPerJaar(1), 12);
    EXPECT_EQ(SpaarSlimBetalingenPerJaar(3), 4);
    EXPECT_EQ(SpaarSlimBetalingenPerJaar(4), 2);
    EXPECT_EQ(SpaarSlimBetalingenPerJaar(5), 1);
    EXPECT_EQ(SpaarSlimBetalingenPerJaar(2), 1);
    EXPECT_EQ(SpaarSlimBetalingenPerJaar(0), 1);
}

TEST(SpaarSlimRegels, TheValueTableColumns)
{
    std::vector<BlackBoxJaarResultaatT> jaren(2);
    jaren[0].Jaar = 1;
    jaren[0].AfkoopWaarde = 900.4;
    jaren[1].Jaar = 2;
    jaren[1].AfkoopWaarde = 2500;
    const auto maand = SpaarSlimKolommen(MakeDate(1, 1, 2026), 1000, 100, 1, jaren);
    EXPECT_EQ(maand[0], QStringLiteral("1 januari 2027\r1 januari 2028\r"));
    EXPECT_EQ(maand[1], QStringLiteral("€ 2.200,00\r€ 3.400,00\r"));
    EXPECT_EQ(maand[2], QStringLiteral("€ 900\r€ 2.500\r"));
    const auto kwartaal = SpaarSlimKolommen(MakeDate(15, 3, 2026), 0, 100, 3, jaren);
    EXPECT_EQ(kwartaal[0], QStringLiteral("15 maart 2027\r15 maart 2028\r"));
    EXPECT_EQ(kwartaal[1], QStringLiteral("€ 400,00\r€ 800,00\r"));
    EXPECT_EQ(SpaarSlimKolommen(MakeDate(1, 1, 2026), 0, 100, 1, {})[0], QString());
}

// ---- The set

// A savings module that prices every policy: premium 123.45, initial
// deposit 1000, one year result per whole year of the term; covers
// "gelijkblijvend" (an amount), "percentage" (a share) and "splitsing"
// (policy split). Counts its calculations.
class SpaarModuleT : public VerzekeringBlackboxT
{
public:
    SpaarModuleT(QString aCode, std::shared_ptr<int> aTeller, bool aWeigert)
        : fCode(std::move(aCode)), fTeller(std::move(aTeller)), fWeigert(aWeigert)
    {
    }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.code = fCode;
        info.naam = QStringLiteral("SpaarSlim verzekering");
        info.vorm = 2;
        return info;
    }
    QString GetVersie() const override { return QStringLiteral("9.9.1"); }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        if (aNaam == QLatin1String("gelijkblijvend"))
            return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 0, 0, 0, aNaam);
        if (aNaam == QLatin1String("percentage"))
            return std::make_unique<BlackBoxRisicoDekkingT>(false, false, true, 0, 3, 0, aNaam);
        if (aNaam == QLatin1String("splitsing"))
            return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 0, 5, 0, aNaam);
        return nullptr;
    }
    int bereken(int) override
    {
        ++*fTeller;
        if (fWeigert)
            return weiger(QStringLiteral("De looptijd van een SpaarSlim Hypotheek is minimaal 15 jaar."));
        uitvoerDirect().uitvoerPremie = 123.45;
        uitvoerDirect().uitvoerAanvangsStorting = 1000;
        for (int i = 0; i < invoer().invoerMaandenLooptijd / 12; ++i) {
            BlackBoxJaarResultaatT j;
            j.Jaar = i + 1;
            j.AfkoopWaarde = 1000.0 * (i + 1);
            j.CumRisicoPremieKeuze = 10.5 * (i + 1);
            j.CumOverigeKostenKeuze = 5.25 * (i + 1);
            j.NettoRendPercCum = 2.5;
            uitvoerJaarResultaten().push_back(j);
        }
        return 0;
    }

private:
    QString fCode;
    std::shared_ptr<int> fTeller;
    bool fWeigert;
};

// A SpaarSlim policy on both lives: 200,000 in 20 years, 100 a month and an
// initial deposit of 1,000; the client insured for 100,000, the partner for
// 600,000.
void zetSpaarSlimPolis(GemengdeVerzekeringDataT &p)
{
    p.Product.setValue(QStringLiteral("GDSSS"));
    p.UitgangsSituatie.setValue(7);
    p.Verzekerden.setValue(2);
    p.KapitaalBijLeven.setValue(200000.0);
    p.Looptijd.setValue(20);
    p.LooptijdPremie.setValue(20);
    p.Premie.setValue(100.0);
    p.Termijn.setValue(static_cast<TermijnT>(1));
    p.Aanvangsstorting.setValue(1000.0);
    p.Rendement.setValue(3.5);
    p.DekkingsmethodeClient.setValue(QStringLiteral("gelijkblijvend"));
    p.BedragClient.setValue(100000.0);
    p.DekkingsmethodePartner.setValue(QStringLiteral("gelijkblijvend"));
    p.BedragPartner.setValue(600000.0);
}

class SpaarHypotheekTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        zetSpaarSlimPolis(polis);
    }

    AnalyseAlgemeenDataT &algemeen() { return dossier->HuidigeSituatie.getAlgemeneGegevens().getAnalyseAlgemeen(); }

    // Fills the set on a template with the given bookmarks; none when the
    // routine made no set.
    DocVarSpaarHypotheekT *vul(QStringList someBladwijzers = {})
    {
        // The recording back end is the last opened one's until it goes.
        fGenerator.reset();
        fOpname.reset();
        fOpname = std::make_unique<GeneratorOpnameT>(std::move(someBladwijzers));
        fOpname->diensten.MaakVerzekeringModule = [this](const QString &aCode) -> std::unique_ptr<VerzekeringBlackboxT> {
            if (aCode == QLatin1String("ONBEKEND"))
                return nullptr;
            return std::make_unique<SpaarModuleT>(aCode, berekeningen, weigert);
        };
        fGenerator = fOpname->generator(QStringLiteral("Spaar.dotx"), *dossier, &advies(), &cache);
        FillSpaarHypotheekVariables(*fGenerator, polis, 0);
        return cache.DocVar().SubSetAs<DocVarSpaarHypotheekT>(DocVarT::kSlotSpaarHypotheek);
    }

    GemengdeVerzekeringDataT polis;
    UitvoerCacheT cache;
    std::shared_ptr<int> berekeningen = std::make_shared<int>(0);
    bool weigert = false;
    std::unique_ptr<GeneratorOpnameT> fOpname;
    std::unique_ptr<ReportGeneratorT> fGenerator;
};

TEST_F(SpaarHypotheekTest, ThePolicyTheHouseholdAndTheModuleInTheCache)
{
    {
        AnalyseInkomenDataT &inkomen = dossier->HuidigeSituatie.getInkomenGegevens().getAnalyseInkomen();
        inkomen.SpecInkomenClient.VerplichtingDK.setValue(true);
        inkomen.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet1.Bedrag.setValue(5000.0);
        // Not marked as an obligation: not counted.
        inkomen.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet2.Bedrag.setValue(3000.0);
        inkomen.SpecInkomenPartner.VerplichtingPL.setValue(true);
        inkomen.BijAfVersPartner.getBijAfVerItem().ConsumptiefKrediet2.Bedrag.setValue(2000.0);
        inkomen.BijAfVersClient.getBijAfVerItem().AlimentatieVerplichtingen.Bedrag.setValue(300.0);
        inkomen.BijAfVersPartner.getBijAfVerItem().AlimentatieVerplichtingen.Bedrag.setValue(200.0);
    }
    LeningdeelDataT &deel = advies().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
    deel.VerzekeringRente.setValue(3.75);
    deel.VerzekeringRVP.setValue(QStringLiteral("10 jaar"));
    polis.PremievrijstellingAOPartner.setValue(true);
    polis.BeroepsklassePartner.setValue(1);
    polis.Premiedepot.setValue(true);
    polis.Depotbedrag.setValue(4000.0);
    polis.FiscaleBehandeling.setValue(2);

    const DocVarSpaarHypotheekT *s = vul();
    ASSERT_NE(s, nullptr);
    const TDateTime start = advies().getIngangsdatum();
    EXPECT_EQ(s->d_IngangsDatumLV, start);
    EXPECT_EQ(s->d_Einddatum, AddMonths(240, start));
    EXPECT_EQ(s->b_LVbedrag, 200000.0);
    EXPECT_EQ(s->LVDuur, 20);
    EXPECT_EQ(s->Verzekeringnaam, QStringLiteral("SpaarSlim verzekering"));
    EXPECT_TRUE(s->IsEWBox1);
    EXPECT_FALSE(s->IsBox3);
    EXPECT_EQ(s->burgerlijkestaat, 3);
    EXPECT_EQ(s->BurgerlijkestaatTekst, QStringLiteral("Gehuwd/geregistreerd"));
    EXPECT_TRUE(s->LVPremieSplit);
    EXPECT_EQ(s->b_OverigeLeningen, 7000.0);
    EXPECT_EQ(s->b_AlimentatieBedrag, 500.0);
    EXPECT_EQ(s->VerzRenteVergoedingPct, 3.75);
    EXPECT_EQ(s->VerzRenteGarantieDuur, QStringLiteral("10 jaar"));
    EXPECT_EQ(s->b_RisicoKapitaal1, 100000.0);
    EXPECT_EQ(s->b_RisicoKapitaal2, 600000.0);
    EXPECT_EQ(s->b_RisicoKapitaalMax, 600000.0);
    EXPECT_EQ(s->b_RisicoKapitaalTotaal, 700000.0);
    EXPECT_EQ(s->RisicoPercentage2, 0.0);
    EXPECT_EQ(s->RisicoPercentage1, -999.0) << "no share cover: the client's percentage stays empty";
    EXPECT_EQ(s->IsPremieVrij, QStringLiteral("Ja"));
    EXPECT_FALSE(s->Beroepsklasse.isEmpty());
    EXPECT_TRUE(s->Depot);
    EXPECT_EQ(s->b_LVPremieDepot, 4000.0);
    EXPECT_EQ(s->VerzProvisiecode, QStringLiteral("SH10"));
    EXPECT_FALSE(s->IsPolissplitsing);
    // The module that priced the policy stays in the cache's savings slot.
    ASSERT_NE(cache.SpaarModule, nullptr);
    EXPECT_EQ(cache.SpaarModule->GetCode(), QStringLiteral("GDSSS"));
    EXPECT_EQ(cache.SpaarModule->uitvoer().uitvoerPremie, 123.45);
}

TEST_F(SpaarHypotheekTest, SingleWithAPartnerDoesNotSplitThePremium)
{
    algemeen().BurgerlijkeStaat.setValue(2);
    algemeen().PartnerAanwezig.setValue(true);
    const DocVarSpaarHypotheekT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->BurgerlijkestaatTekst, QStringLiteral("Alleenstaand (met partner)"));
    EXPECT_EQ(s->burgerlijkestaat, 0);
    EXPECT_FALSE(s->LVPremieSplit);
}

TEST_F(SpaarHypotheekTest, AnUnchangedOrUnknownStatusLeavesWhatTheSetHeld)
{
    DocVarSpaarHypotheekT &s = *cache.DocVar().PrepareSpaarHypotheek();
    s.burgerlijkestaat = 9;
    s.BurgerlijkestaatTekst = QStringLiteral("eerder");
    algemeen().BurgerlijkeStaat.setValue(7);
    vul();
    EXPECT_EQ(s.burgerlijkestaat, 9);
    EXPECT_EQ(s.BurgerlijkestaatTekst, QStringLiteral("eerder"));
    EXPECT_TRUE(s.LVPremieSplit);
    algemeen().BurgerlijkeStaat.setNull();
    vul();
    EXPECT_EQ(s.BurgerlijkestaatTekst, QStringLiteral("eerder"));
}

TEST_F(SpaarHypotheekTest, AStartedYearCountsAsAWholeOne)
{
    EXPECT_EQ(vul()->LVDuur, 20);
    polis.LooptijdInMnd.setValue(4);
    polis.LooptijdPremieInMnd.setValue(4);
    const DocVarSpaarHypotheekT *s = vul();
    EXPECT_EQ(s->LVDuur, 21);
    EXPECT_EQ(s->Looptijd, 21);
    EXPECT_EQ(s->LVPremieDuur, 21);
}

TEST_F(SpaarHypotheekTest, ClientAndPartnerApartIsWrittenWithTheAccent)
{
    polis.Verzekerden.setValue(4);
    const DocVarSpaarHypotheekT *s = vul();
    EXPECT_EQ(s->Verzekerden, QStringLiteral("Cliënt en Partner apart"));
    EXPECT_EQ(s->AantalVerzekerden, 1);
}

TEST_F(SpaarHypotheekTest, ShareCoverPolicySplitAndTheProductThatInsuresItsTarget)
{
    polis.Product.setValue(QStringLiteral("WUHSPX"));
    polis.DekkingsmethodeClient.setValue(QStringLiteral("percentage"));
    polis.PercentageClient.setValue(90.0);
    polis.DekkingsmethodePartner.setValue(QStringLiteral("splitsing"));
    polis.PercentagePartner.setValue(80.0);
    const DocVarSpaarHypotheekT *s = vul();
    EXPECT_EQ(s->RisicoPercentage1, 90.0);
    EXPECT_EQ(s->RisicoPercentage2, 80.0);
    EXPECT_TRUE(s->IsPolissplitsing);
    EXPECT_EQ(s->b_RisicoKapitaal1, 200000.0);
    EXPECT_EQ(s->b_RisicoKapitaal2, 200000.0);
    EXPECT_EQ(s->b_RisicoKapitaalTotaal, 400000.0);
    // Not SpaarSlim: one calculation, no medical text.
    EXPECT_EQ(*berekeningen, 1);
    EXPECT_TRUE(s->SlimMedischWaarborg.isEmpty());
}

TEST_F(SpaarHypotheekTest, ARefusedCalculationIsShownAndWritesNothing)
{
    weigert = true;
    EXPECT_EQ(vul(), nullptr);
    EXPECT_EQ(fOpname->meldingen->meldingen,
              QStringList{QStringLiteral("Mededeling|De looptijd van een SpaarSlim Hypotheek is minimaal 15 jaar.")});
    EXPECT_EQ(cache.SpaarModule, nullptr);
    polis.Product.setValue(QStringLiteral("ONBEKEND"));
    weigert = false;
    EXPECT_EQ(vul(), nullptr);
}

TEST_F(SpaarHypotheekTest, SpaarSlimOneInsuredByAgeAndAmount)
{
    struct GevalT
    {
        TDateTime geboren;
        double bedrag;
        QString tekst;
    };
    // The advice starts on 1 January 2026.
    ASSERT_EQ(advies().getIngangsdatum(), MakeDate(1, 1, 2026));
    const GevalT gevallen[] = {
        {MakeDate(2, 1, 1971), 159999, kVerklaringEen}, // 54
        {MakeDate(1, 1, 1971), 50000, kHuisartsEen},    // 55
        {MakeDate(2, 1, 1971), 500000, kInternistEen},  // 54, the bound itself
        {MakeDate(1, 1, 1961), 25000, kInternistEen},   // 65
    };
    polis.Verzekerden.setValue(0);
    for (const GevalT &g : gevallen) {
        algemeen().ClientGegevens.GeboorteDatum.setValue(g.geboren);
        polis.BedragClient.setValue(g.bedrag);
        const DocVarSpaarHypotheekT *s = vul();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->SlimMedischWaarborg, g.tekst) << g.bedrag;
    }
}

TEST_F(SpaarHypotheekTest, SpaarSlimPartnerAloneTakesThePartnersAmount)
{
    polis.Verzekerden.setValue(1);
    polis.BedragClient.setValue(10000.0);
    polis.BedragPartner.setValue(200000.0);
    algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1988));
    EXPECT_EQ(vul()->SlimMedischWaarborg, kHuisartsEen);
}

TEST_F(SpaarHypotheekTest, SpaarSlimTwoInsuredEachWithTheirOwnAmount)
{
    // The client 54 with 100,000 (a declaration), the partner 37 with
    // 600,000 (the internist).
    algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(2, 1, 1971));
    const DocVarSpaarHypotheekT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SlimMedischWaarborg, kVerklaring1 + kInternist2);
}

TEST_F(SpaarHypotheekTest, SpaarSlimTotalsFromItsOwnCalculation)
{
    const DocVarSpaarHypotheekT *s = vul();
    ASSERT_NE(s, nullptr);
    // The set's module and SpaarSlim's own.
    EXPECT_EQ(*berekeningen, 2);
    EXPECT_EQ(s->bbversie, QStringLiteral("9.9.1"));
    EXPECT_EQ(s->C_Premie, 123.45);
    EXPECT_EQ(s->C_TotaalEersteStorting, 1123.45);
    // Year 20 is row 19.
    EXPECT_DOUBLE_EQ(s->b_EindTotaalBetaaldeVerzPremie, 210.0);
    EXPECT_DOUBLE_EQ(s->c_EindTotaalBetaaldeVerzPremieopCent, 210.0);
    EXPECT_DOUBLE_EQ(s->b_EindTotaalOverigeKosten, 105.0);
    EXPECT_DOUBLE_EQ(s->c_EindTotaalOverigeKostenopCent, 105.0);
    EXPECT_DOUBLE_EQ(s->EindNettoRendement, 2.5);
}

TEST_F(SpaarHypotheekTest, SpaarSlimWithExtraMonthsWritesNoEndTotals)
{
    polis.Looptijd.setValue(20);
    polis.LooptijdInMnd.setValue(6);
    const DocVarSpaarHypotheekT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->C_Premie, 123.45);
    EXPECT_EQ(s->b_EindTotaalBetaaldeVerzPremie, -999.0);
    EXPECT_EQ(s->c_EindTotaalOverigeKostenopCent, -999.0);
    EXPECT_EQ(s->EindNettoRendement, -999.0);
}

TEST_F(SpaarHypotheekTest, SpaarSlimValueTableOnlyWhenTheTemplateAsks)
{
    polis.Looptijd.setValue(15);
    polis.LooptijdPremie.setValue(15);
    vul();
    EXPECT_TRUE(fOpname->callsBeginningWith(QStringLiteral("SetBookmarkText(DocVarSpaarSlimkolom")).isEmpty());

    vul({QStringLiteral("DocVarSpaarSlimKolom1"), QStringLiteral("DocVarSpaarSlimkolom2"),
         QStringLiteral("DocVarSpaarSlimkolom3")});
    const QStringList kolommen = fOpname->callsBeginningWith(QStringLiteral("SetBookmarkText(DocVarSpaarSlimkolom"));
    ASSERT_EQ(kolommen.size(), 3);
    // Fifteen years from the start the module was given; 1,000 plus 12
    // premiums of 123.45 a year; the surrender values.
    EXPECT_TRUE(kolommen[0].startsWith(QStringLiteral("SetBookmarkText(DocVarSpaarSlimkolom1=1 januari 2027\r1 januari 2028\r")))
        << kolommen[0].toStdString();
    EXPECT_TRUE(kolommen[0].endsWith(QStringLiteral("1 januari 2041\r)"))) << kolommen[0].toStdString();
    EXPECT_TRUE(kolommen[1].startsWith(QStringLiteral("SetBookmarkText(DocVarSpaarSlimkolom2=€ 2.481,40\r€ 3.962,80\r")))
        << kolommen[1].toStdString();
    EXPECT_TRUE(kolommen[2].endsWith(QStringLiteral("€ 14.000\r€ 15.000\r)"))) << kolommen[2].toStdString();
}

TEST_F(SpaarHypotheekTest, SpaarSlimSecondCalculationRefusedKeepsTheMedicalText)
{
    // The set's calculation passes, SpaarSlim's own is refused.
    fOpname.reset();
    fOpname = std::make_unique<GeneratorOpnameT>(QStringList());
    fOpname->diensten.MaakVerzekeringModule = [this, aantal = std::make_shared<int>(0)](const QString &aCode) {
        return std::make_unique<SpaarModuleT>(aCode, berekeningen, ++*aantal > 1);
    };
    algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(2, 1, 1971));
    fGenerator = fOpname->generator(QStringLiteral("Spaar.dotx"), *dossier, &advies(), &cache);
    FillSpaarHypotheekVariables(*fGenerator, polis, 0);
    const auto *s = cache.DocVar().SubSetAs<DocVarSpaarHypotheekT>(DocVarT::kSlotSpaarHypotheek);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SlimMedischWaarborg, kVerklaring1 + kInternist2);
    EXPECT_TRUE(s->bbversie.isEmpty());
    EXPECT_EQ(s->C_Premie, 100.0) << "the policy's premium stays";
    EXPECT_EQ(fOpname->meldingen->meldingen.size(), 1);
}

// ---- The shipped Goudse templates

// The variables an installed template shows (DOCVARIABLE fields) or keeps
// a paragraph by.
QSet<QString> sjabloonVariabelen(const QString &aSjabloon)
{
    static const QRegularExpression kVeld(QStringLiteral("DOCVARIABLE (\\S+)|w:name=\"Als_(\\w+)_\\d+\""));
    QSet<QString> namen;
    const QString xml = QString::fromUtf8(docx_test::deel(aSjabloon, QStringLiteral("word/document.xml")));
    for (auto it = kVeld.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        namen.insert(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    }
    return namen;
}

// The names a set writes under its prefixes.
QSet<QString> setNamen(const DocVarBasisT &aSet)
{
    QSet<QString> namen;
    for (const DocVarPropertyT &p : aSet.Properties())
        for (const QString &prefix : aSet.Prefixes())
            namen.insert(prefix + FormatDocVar(p, true).name);
    return namen;
}

class GoudseSjabloonTest : public GeneratorTest
{
protected:
    // The shipped template filled with the cache as the documents page
    // fills it; the text of the written document.
    QString maak(const QString &aSjabloon)
    {
        EXPECT_TRUE(MeegeleverdeSjablonen().contains(aSjabloon)) << aSjabloon.toStdString();
        const MeegeleverdDocumentT gemaakt =
            MaakMeegeleverdDocument(map.path(), aSjabloon, *dossier, &advies(), opname.diensten, &cache);
        EXPECT_TRUE(gemaakt.gevuld) << opname.meldingen->meldingen.join('\n').toStdString();
        EXPECT_TRUE(docx_test::xmlFout(gemaakt.document).isEmpty());
        return gemaakt.tekst();
    }

    QTemporaryDir map;
    GeneratorOpnameT opname{QStringList()};
    UitvoerCacheT cache;
};

TEST_F(GoudseSjabloonTest, EveryFieldOfTheTemplatesIsAVariableOfItsSet)
{
    ASSERT_TRUE(map.isValid());
    DocVarT &v = cache.DocVar();
    QSet<QString> goudse{QStringLiteral("goudsebbversie")};
    const struct
    {
        const char *sjabloon;
        QSet<QString> namen;
    } sjablonen[] = {
        {"Goudse Flexx Offerte Demonstratie.dotx", setNamen(*v.PrepareFlexx()) + goudse},
        {"Goudse ORV Aanvraag Demonstratie.dotx", setNamen(*v.PrepareGoudseRisicoVerzekering()) + goudse},
        {"Goudse ORV Offerte Demonstratie.dotx", setNamen(*v.PrepareGoudseRisicoVerzekering()) + goudse},
        {"Goudse Spaarhypotheek Demonstratie.dotx", setNamen(*v.PrepareSpaarHypotheek())},
    };
    for (const auto &s : sjablonen) {
        const QString naam = QString::fromLatin1(s.sjabloon);
        ASSERT_TRUE(MeegeleverdeSjablonen().contains(naam)) << s.sjabloon;
        const QSet<QString> velden = sjabloonVariabelen(InstalleerSjabloon(map.path(), naam));
        EXPECT_GE(velden.size(), 10) << s.sjabloon;
        for (const QString &veld : velden)
            EXPECT_TRUE(s.namen.contains(veld)) << s.sjabloon << ": " << veld.toStdString();
    }
    // The term-life set is filled only for a template with one of its two
    // bookmarks.
    const auto heeftBladwijzer = [this](const char *aSjabloon, const char *aNaam) {
        const QString pad = InstalleerSjabloon(map.path(), QString::fromLatin1(aSjabloon));
        return docx_test::deel(pad, QStringLiteral("word/document.xml"))
            .contains(QByteArray("w:name=\"") + aNaam + "\"");
    };
    EXPECT_TRUE(heeftBladwijzer("Goudse ORV Aanvraag Demonstratie.dotx", "RisicoPolisAanvraag"));
    EXPECT_TRUE(heeftBladwijzer("Goudse ORV Offerte Demonstratie.dotx", "RisicoPolisOfferte"));
}

TEST_F(GoudseSjabloonTest, TheSavingsMortgageTemplateIsFilledThroughTheReportedPolicy)
{
    ASSERT_TRUE(map.isValid());
    auto berekeningen = std::make_shared<int>(0);
    opname.diensten.MaakVerzekeringModule = [berekeningen](const QString &aCode) {
        return std::make_unique<SpaarModuleT>(aCode, berekeningen, false);
    };
    LeningdeelDataT &deel = advies().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
    zetSpaarSlimPolis(deel.GemengdeVerzekeringen.addNew());
    dossier->HuidigeSituatie.getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(
        MakeDate(2, 1, 1971));

    const QString tekst = maak(QStringLiteral("Goudse Spaarhypotheek Demonstratie.dotx"));
    for (const QString &deelTekst :
         {QStringLiteral("SpaarSlim verzekering"), QStringLiteral("Gehuwd/geregistreerd"), QStringLiteral("€ 200.000,-"),
          QStringLiteral("€ 123,45"), QStringLiteral("De verzekering loopt op twee levens in één polis."),
          kVerklaring1 + kInternist2, QStringLiteral("1 januari 2046"), QStringLiteral("€ 20.000"),
          QStringLiteral("€ 210,00")})
        EXPECT_TRUE(tekst.contains(deelTekst)) << deelTekst.toStdString() << "\n" << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("[DocVarSpaarSlimkolom"))) << "no placeholder is left";
    EXPECT_FALSE(tekst.contains(QStringLiteral("De verzekering valt in box 1"))) << "a condition that is false";
}

TEST_F(GoudseSjabloonTest, ASavingsMortgageTheModuleRefusesMakesNoDocument)
{
    ASSERT_TRUE(map.isValid());
    auto berekeningen = std::make_shared<int>(0);
    opname.diensten.MaakVerzekeringModule = [berekeningen](const QString &aCode) {
        return std::make_unique<SpaarModuleT>(aCode, berekeningen, true);
    };
    LeningdeelDataT &deel = advies().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
    zetSpaarSlimPolis(deel.GemengdeVerzekeringen.addNew());
    const QString sjabloon = InstalleerSjabloon(map.path(), QStringLiteral("Goudse Spaarhypotheek Demonstratie.dotx"));
    OpenXMLReportMediumT medium(QStringLiteral("HYP1"), map.path());
    ReportGeneratorT generator(nullptr, medium, sjabloon, 1, dossier->HuidigeSituatie, &advies(), 0, &cache,
                               QStringLiteral("TP1"), nullptr, QStringLiteral("Spaar"), -1, false, opname.diensten);
    EXPECT_FALSE(generator.Fill(67, 0, QString()));
    const QStringList meldingen = opname.meldingen->meldingen;
    EXPECT_TRUE(meldingen.contains(
        QStringLiteral("Mededeling|De looptijd van een SpaarSlim Hypotheek is minimaal 15 jaar.")))
        << meldingen.join(QLatin1Char('\n')).toStdString();
    const QString waarschuwingen = opname.meldingen->waarschuwingen.join(QLatin1Char('\n'));
    EXPECT_TRUE(waarschuwingen.contains(QStringLiteral("Spaarhypotheek moet gedefineerd zijn.")))
        << waarschuwingen.toStdString();
}

TEST_F(GoudseSjabloonTest, TheFlexxOfferShowsTheFlexxSet)
{
    ASSERT_TRUE(map.isValid());
    DocVarFlexxT &f = *cache.DocVar().PrepareFlexx();
    f.Naam1 = QStringLiteral("Jan Flexx");
    f.b_Doelkapitaal = 123456;
    f.KostenTekst = QStringLiteral("De kosten van dit voorstel.");
    f.Risicotekst1 = QStringLiteral("een kapitaal ter grootte van € 150.000,-");
    f.HeeftAanvangststorting = true;
    f.c_Aanvangststorting = 2500;
    f.VerzProvisiecode = QStringLiteral("UL31");
    f.Filled = true;
    const QString tekst = maak(QStringLiteral("Goudse Flexx Offerte Demonstratie.dotx"));
    for (const char *deel : {"Jan Flexx", "€ 123.456,-", "De kosten van dit voorstel.",
                             "een kapitaal ter grootte van € 150.000,-", "Aanvangsstorting: € 2.500,00", "UL31"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << "\n" << tekst.toStdString();
}

TEST_F(GoudseSjabloonTest, TheTermLifeApplicationAndOfferShowTheTermLifeSet)
{
    ASSERT_TRUE(map.isValid());
    DocVarGoudseRisicoVerzekeringT &r = *cache.DocVar().PrepareGoudseRisicoVerzekering();
    r.Naam1 = QStringLiteral("Piet Risico");
    r.b_VerzekerdKapitaal = 150000;
    r.c_PremieTotaal = 25.5;
    r.Waarborg = QStringLiteral("Deze aanbieding geldt onder voorwaarde van een gunstig medisch advies.");
    r.VerzekeringvormLang = QStringLiteral("De geoffreerde verzekering is een tijdelijke kapitaalverzekering.");
    r.PremieVrij = QStringLiteral("ja, voor verzekerde 1");
    r.NietRokersKorting = true;
    r.Filled = true;
    const QString aanvraag = maak(QStringLiteral("Goudse ORV Aanvraag Demonstratie.dotx"));
    for (const char *deel : {"Piet Risico", "€ 150.000,-", "€ 25,50", "ja, voor verzekerde 1",
                             "gunstig medisch advies", "korting voor niet-rokers"})
        EXPECT_TRUE(aanvraag.contains(QString::fromUtf8(deel))) << deel << "\n" << aanvraag.toStdString();
    const QString offerte = maak(QStringLiteral("Goudse ORV Offerte Demonstratie.dotx"));
    for (const char *deel : {"Piet Risico", "tijdelijke kapitaalverzekering", "€ 25,50", "gunstig medisch advies"})
        EXPECT_TRUE(offerte.contains(QString::fromUtf8(deel))) << deel << "\n" << offerte.toStdString();
}

TEST(SpaarHypotheekProgramma, TheProgramInstallsTheSavingsMortgageRoutine)
{
    EXPECT_TRUE(static_cast<bool>(ProgrammaPolisStappen().SpaarHypotheek));
}

} // namespace
