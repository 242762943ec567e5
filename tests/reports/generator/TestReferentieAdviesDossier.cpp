// The reference advice dossier (tests/analysis/scenarios/ReferentieDossier.h):
// each extension reaches the place where it counts (the income with its 13th
// month, the household's credits, the capital policies through the program's
// own product module, the account on the third loan part, NHG and the advice
// fees with EDR), and the reference dossier itself stays as it was.

#include "tests/products/ProductDbTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "analysis/factory/PolisVuller.h"
#include "insurers/ModuleFamilies.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelFinanciering.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelVermogen.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxRegistry.h"
#include "reports/generator/advice/BeleggingsrekeningVariabelen.h"
#include "reports/generator/advice/EDRFinanciering.h"
#include "reports/generator/advice/PersoonVariabelen.h"
#include "reports/tables/AdvieskostenTable.h"
#include "reports/variables/DocVarSets.h"

namespace {

using namespace generator_test;

const LeningdeelArrayFieldT &leningdelen(const NewDossierDataT &aDossier)
{
    return referentie::referentieAdvies(aDossier).HypotheekConstructie.getHypConstructie().LeningDelen;
}

const AnalyseInkomenFieldT &inkomen(const NewDossierDataT &aDossier)
{
    return aDossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens;
}

TEST(ReferentieAdviesDossier, TheReferenceStaysAsItWasAndTheAdviceDossierBuildsOnIt)
{
    const NewDossierDataT &ref = referentie::referentieDossier();
    const NewDossierDataT &adv = referentie::referentieAdviesDossier();
    ASSERT_NE(&ref, &adv);
    EXPECT_DOUBLE_EQ(inkomen(ref).getBrutoJaarinkomenClient(), 60000.0);
    EXPECT_EQ(inkomen(ref).getVerplichtingen().getCount(), 0);
    EXPECT_EQ(leningdelen(ref).getCount(), 2);
    // A new purchase has NHG; the reference leaves its financing empty.
    EXPECT_DOUBLE_EQ(referentie::referentieAdvies(ref).getBorgtochtprovisieNHG(), 0.0);
    EXPECT_DOUBLE_EQ(referentie::referentieAdvies(ref).AankoopBestaandeBouw.getBestaandeBouw().Koopsom.getValue(), 0.0);
    EXPECT_EQ(referentie::referentieAdvies(ref).Adviesvergoedingen.getCount(), 0);

    // The household and the first two loan parts are the reference's.
    EXPECT_EQ(adv.HypotheekId.getValue(), ref.HypotheekId.getValue());
    EXPECT_DOUBLE_EQ(inkomen(adv).getBrutoJaarinkomenPartner(), 30000.0);
    ASSERT_EQ(leningdelen(adv).getCount(), 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(leningdelen(adv).getItems(i).Soort.getValue(), leningdelen(ref).getItems(i).Soort.getValue());
        EXPECT_DOUBLE_EQ(leningdelen(adv).getItems(i).getBedrag(), leningdelen(ref).getItems(i).getBedrag());
    }

    // A copy is the test's own.
    auto kopie = referentie::kopieReferentieAdviesDossier();
    referentie::referentieAdvies(*kopie).Adviesvergoedingen.getItems(0).VastBedrag.setValue(1.0);
    EXPECT_DOUBLE_EQ(referentie::referentieAdvies(adv).Adviesvergoedingen.getItems(0).VastBedrag.getValue(), 2500.0);
}

class ReferentieAdviesTest : public ::testing::Test
{
protected:
    ReferentieAdviesTest()
        : fKlok(referentie::referentieVandaag()), dossier(referentie::kopieReferentieAdviesDossier()),
          opname(QStringList{})
    {
    }
    static void SetUpTestSuite() { registerDossierModelClasses(); }

    HypotheekBerekeningItemDataT &advies() { return referentie::referentieAdvies(*dossier); }
    LeningdeelDataT &derdeDeel()
    {
        return advies().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(referentie::kDerdeLeningdeel);
    }
    ReportGeneratorT &generator()
    {
        if (!fGenerator)
            fGenerator = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), &cache);
        return *fGenerator;
    }
    // The policy's module of the program's own product families, filled
    // from the policy as the run and the documents fill it, and calculated
    // from the policy's starting position.
    std::unique_ptr<VerzekeringBlackboxT> bereken(const GemengdeVerzekeringDataT &aPolis, int &anAntwoord)
    {
        static const BlackboxRegistryT registry = [] {
            BlackboxRegistryT r;
            r.registreerFamilies({&registreerAlleFamilies});
            return r;
        }();
        std::unique_ptr<VerzekeringBlackboxT> module =
            registry.maak(aPolis.Product.getValue(), sharedTestProductDb());
        if (!module)
            return nullptr;
        FillBlackboxFromGemengdeVerzekering(*module, dossier->HuidigeSituatie, &advies(), aPolis,
                                            advies().getIngangsdatum());
        anAntwoord = module->bereken(aPolis.UitgangsSituatie.getValue());
        return module;
    }

private:
    ScopedClockOverrideT fKlok;

protected:
    std::unique_ptr<NewDossierDataT> dossier;
    GeneratorOpnameT opname;
    UitvoerCacheT cache;

private:
    std::unique_ptr<ReportGeneratorT> fGenerator;
};

TEST_F(ReferentieAdviesTest, TheClientsIncomeCountsItsThirteenthMonth)
{
    const AnalyseInkomenFieldT &ink = inkomen(*dossier);
    EXPECT_TRUE(ink.heeft13eMaand(true));
    EXPECT_FALSE(ink.heeft13eMaand(false));
    // 12 months, the 13th and 8 % holiday pay over the twelve.
    EXPECT_DOUBLE_EQ(ink.getBrutoJaarinkomenClient(), 12 * 4300.0 + 4300.0 + 4128.0);

    const InkomenItemDataT &loon = ink.getLoonInkomensClient().getItems(0);
    FillIncomeVariables(generator(), true, loon, 0);
    const DocVarInkomenT *s = generator().DocVar().PrepareInkomenClient(0);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->maand13);
    EXPECT_DOUBLE_EQ(s->b_maand13bedrag, 4300.0);
    EXPECT_DOUBLE_EQ(s->b_TotaalVastjaarInkomen, 60028.0);
}

TEST_F(ReferentieAdviesTest, TheRevolvingCreditAndTheRegisteredLoanAreTheClientsObligations)
{
    FillPersonVariables(generator(), true, false);
    const DocVarPersoonT *client = cache.DocVar().ClientSet();
    ASSERT_NE(client, nullptr);
    // The revolving credit owes what is drawn.
    EXPECT_DOUBLE_EQ(client->b_Verplichting1Restschuld, 1500.0);
    EXPECT_TRUE(client->VerplichtingBKR1Aanwezig);
    EXPECT_EQ(client->VerplichtingBKR1NaamVerstrekker, QStringLiteral("Autokrediet Referentie"));
    EXPECT_EQ(client->VerplichtingBKR1Contractnr, QStringLiteral("AK-REF-001"));
    EXPECT_DOUBLE_EQ(client->b_TotaalVerplichtingenKrediet, 100.0 + 180.0);
    // The partner has none of them.
    FillPersonVariables(generator(), false, false);
    const DocVarPersoonT *partner = cache.DocVar().PartnerSet();
    ASSERT_NE(partner, nullptr);
    EXPECT_FALSE(partner->VerplichtingBKR1Aanwezig);
}

TEST_F(ReferentieAdviesTest, BothCapitalPoliciesComputeInTheProgramsOwnModule)
{
    int antwoord = -1;
    const GemengdeVerzekeringDataT &nieuw = derdeDeel().GemengdeVerzekeringen.getItems(0);
    const auto module = bereken(nieuw, antwoord);
    ASSERT_NE(module, nullptr) << "no module for " << nieuw.Product.getValue().toStdString();
    ASSERT_EQ(antwoord, 0) << module->foutTekst().toStdString();
    // The premium for 40,000 after 30 years at 4.1 %, death cover included.
    EXPECT_DOUBLE_EQ(module->uitvoer().uitvoerKapitaal, 40000.0);
    EXPECT_GT(module->uitvoer().uitvoerPremie, 40000.0 / 360 * 0.3);
    EXPECT_LT(module->uitvoer().uitvoerPremie, 40000.0 / 360);

    const GemengdeVerzekeringDataT *bestaand = dossier->HuidigeSituatie.getHuidigeSituatie()
                                                   .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                                                   .getLevenPolis(0);
    ASSERT_NE(bestaand, nullptr);
    const auto bestaandeModule = bereken(*bestaand, antwoord);
    ASSERT_NE(bestaandeModule, nullptr);
    ASSERT_EQ(antwoord, 0) << bestaandeModule->foutTekst().toStdString();
    EXPECT_GT(bestaandeModule->uitvoer().uitvoerKapitaal, 0.0);
}

TEST_F(ReferentieAdviesTest, TheAccountOfTheThirdLoanPartIsTheOneTheDocumentDescribes)
{
    opname.diensten.BeleggingsProduct = [](const QString &aCode) -> std::shared_ptr<const BeleggingsProductT> {
        if (aCode != QLatin1String(referentie::kBeleggingsrekeningProduct))
            return nullptr;
        auto p = std::make_shared<BeleggingsProductT>();
        p->Naam = QStringLiteral("Kustlicht Beleggingsrekening");
        p->HeeftFondsen = true;
        BlackBoxFondsT fonds;
        fonds.GUID = QString::fromLatin1(referentie::kBeleggingsFonds);
        fonds.Naam = QStringLiteral("Kustlicht Mixfonds");
        p->Fondsen.push_back(fonds);
        return p;
    };
    opname.diensten.LaadBeleggingsProfiel = [](const QString &, BeleggingsProfielDataT &) { return false; };
    FillBeleggingsrekeningVariables(generator());
    const BeleggingsrekeningVariabelenT *s = generator().DocVar().PrepareBeleggingsrekening();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->naam, QStringLiteral("Kustlicht Beleggingsrekening"));
    EXPECT_DOUBLE_EQ(s->b_Aanvangststorting, 2000.0);
    EXPECT_DOUBLE_EQ(s->c_StortingPerTermijn, 75.0);
    EXPECT_EQ(s->LooptijdJaren, 30);
    EXPECT_EQ(s->AantalFondsen, 1);
    EXPECT_EQ(s->Fonds1naam, QStringLiteral("Kustlicht Mixfonds"));
    EXPECT_DOUBLE_EQ(s->Fonds1perc, 100.0);
}

TEST_F(ReferentieAdviesTest, TheAdviceHasNHGAndItsMortgageIsTheLoanParts)
{
    const HypotheekBerekeningItemDataT &a = advies();
    EXPECT_TRUE(a.getNHG());
    EXPECT_DOUBLE_EQ(a.getBorgtochtprovisieNHG(), 1360.0);
    EXPECT_DOUBLE_EQ(a.getHypotheekbedrag(), 340000.0);
    // The advice fees are the arrangement fee; EDR spreads 2,500 of them.
    EXPECT_DOUBLE_EQ(a.getAfsluitprovisieBedrag(), 3250.0);
    EXPECT_DOUBLE_EQ(a.getEDRgefinancieerdBox1() + a.getEDRgefinancieerdBox3(), 2500.0);
}

TEST_F(ReferentieAdviesTest, TheAdviceFeesAndTheirSpreadPaymentReachTheReport)
{
    const ReportT::TablePtr tabel = BuildAdvieskostenTable(dossier->HuidigeSituatie, advies());
    ASSERT_NE(tabel, nullptr);
    QStringList regels;
    for (int r = 0; r < tabel->getRowCount(); ++r) {
        QStringList cellen;
        for (int k = 0; k < tabel->getColumnCount(); ++k)
            cellen << tabel->getCellTexts(k, r);
        regels << cellen.join(QLatin1Char('|'));
    }
    EXPECT_TRUE(regels.contains(QStringLiteral("Hypotheekadvies*|€ 2.500,-||"))) << regels.join('\n').toStdString();
    EXPECT_TRUE(regels.contains(QStringLiteral("Advies verzekeringen*|||")));
    EXPECT_TRUE(regels.contains(QStringLiteral("Totaal advieskosten||€ 3.250,-|+")));
    EXPECT_TRUE(regels.contains(QStringLiteral("Gefinancieerd via EDR Works|€ 2.500,-||")));

    DocVarT &v = cache.DocVar();
    FillEDRFinancieringTekst(advies(), v);
    EXPECT_EQ(v.EDRfinancieringBetalingsTermijn, 24);
    EXPECT_TRUE(v.EDRfinancieringTekst.contains(QStringLiteral("24 maanden voor een bedrag van")))
        << v.EDRfinancieringTekst.toStdString();
}

} // namespace
