// The REAAL BasisPolis clauses and leaflet: the guarantee-fund flags and
// texts, the excess date, the death cover per form and person, the premium
// waiver and the tax text; the leaflet's years and columns; and both written
// by the policy step of the pass from the module in the output cache.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/NIABasisPolisVariabelen.h"
#include "reports/variables/DocVar.h"
#include "reports/variables/DocVarSets.h"
#include "reports/variables/DocVarVariabelen.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using namespace generator_test;

const QString kObligatie = QStringLiteral("SNS Garantie Obligatiefonds");
const QString kMix = QStringLiteral("SNS Garantie Mixfonds");

NIAFondsKeuzeT niaFonds(const QString &aNaam, int aVerdeling, bool aBestaat5jaar = true)
{
    return {aVerdeling, true, aNaam, aBestaat5jaar};
}

NIAPersoonT niaPersoon(const char *aNaam, TDateTime aGeboorte, int aVorm)
{
    NIAPersoonT p;
    p.naam = QString::fromUtf8(aNaam);
    p.geboortedatum = aGeboorte;
    p.beroep = QStringLiteral("timmerman");
    p.dekkingsvorm = aVorm;
    p.bedrag = 150000;
    p.beroepsklasse = QStringLiteral("Klasse 2");
    return p;
}

NIABronT niaBron()
{
    NIABronT b;
    b.start = MakeDate(1, 1, 2010);
    b.looptijd = 25;
    b.looptijdPremie = 20;
    b.looptijdPremieInMnd = 6;
    b.verzekerden = 0;
    b.personen = {niaPersoon("Jan Jansen", MakeDate(3, 4, 1975), 0), niaPersoon("Els Jansen", MakeDate(9, 10, 1977), 0)};
    b.einddatum = MakeDate(1, 1, 2035);
    b.garantieKapitaal = 98765.4;
    b.looptijdMaandenModule = 25 * 12;
    return b;
}

std::unique_ptr<NIABasisPolisVariabelenT> niaVul(const NIABronT &aBron)
{
    auto s = std::make_unique<NIABasisPolisVariabelenT>();
    VulNIABasisPolisSet(*s, aBron);
    return s;
}

// Years 1..n with premiums paid and values that tell the year.
std::vector<NIAJaarT> niaJaren(int anAantal)
{
    std::vector<NIAJaarT> jaren;
    for (int j = 1; j <= anAantal; ++j)
        jaren.push_back({1000.0 * j, 1300.0 * j, 1200.0 * j, 1100.0 * j});
    return jaren;
}

} // namespace

TEST(NIABasisPolis, AllPremiumsInTheMixedGuaranteeFund)
{
    NIABronT b = niaBron();
    b.fondsen = {niaFonds(kMix, 100)};
    const std::unique_ptr<NIABasisPolisVariabelenT> p = niaVul(b);
    const NIABasisPolisVariabelenT &s = *p;
    EXPECT_TRUE(s.AlleenSNSGarantieMixfonds);
    EXPECT_TRUE(s.HeeftHonderdPercFonds);
    EXPECT_FALSE(s.AlleenSNSGarantieObligatiefonds);
    EXPECT_EQ(s.Fondstekst1,
              QStringLiteral("Alleen als de premies, na aftrek van de kosten, volledig worden belegd in het SNS "
                             "Garantie Mixfonds geeft REAAL de garantie dat de belegde gelden op jaarbasis minimaal 3% "
                             "rendement maken. Bij belegging in het garantiefonds wordt, bij ongewijzigde voortzetting "
                             "van de verzekering, op de einddatum gegarandeerd een kapitaal van minimaal € 98.765,40 "
                             "uitgekeerd.\r"));
    EXPECT_EQ(s.Garantiekostentekst1, QStringLiteral("- SNS Garantie Mixfonds") + QString(41, QLatin1Char(' ')) +
                                          QStringLiteral("0,75%"));
    EXPECT_EQ(s.Garantiekostentekst1.size(), 69);

    b.fondsen = {niaFonds(kObligatie, 100)};
    const std::unique_ptr<NIABasisPolisVariabelenT> o = niaVul(b);
    EXPECT_TRUE(o->AlleenSNSGarantieObligatiefonds);
    EXPECT_FALSE(o->AlleenSNSGarantieMixfonds);
    EXPECT_TRUE(o->Fondstekst1.contains(QStringLiteral("belegd in het SNS Garantie Obligatiefonds geeft")));
    EXPECT_EQ(o->Garantiekostentekst1, QStringLiteral("- SNS Garantie Obligatiefonds") +
                                           QString(35, QLatin1Char(' ')) + QStringLiteral("0,35%"));
}

TEST(NIABasisPolis, ASplitOverTheGuaranteeFundsSetsNoFlagAndWritesNoFundText)
{
    NIABronT b = niaBron();
    b.fondsen = {niaFonds(kMix, 60), niaFonds(kObligatie, 40)};
    const std::unique_ptr<NIABasisPolisVariabelenT> s = niaVul(b);
    EXPECT_FALSE(s->AlleenSNSGarantieMixfonds);
    EXPECT_FALSE(s->AlleenSNSGarantieObligatiefonds);
    EXPECT_FALSE(s->HeeftHonderdPercFonds);
    EXPECT_TRUE(s->Fondstekst1.isEmpty());
    EXPECT_TRUE(s->Garantiekostentekst1.isEmpty());

    // The whole in a fund the module does not know, or another fund: no flag.
    b.fondsen = {{100, false, kMix, true}};
    EXPECT_FALSE(niaVul(b)->HeeftHonderdPercFonds);
    b.fondsen = {niaFonds(QStringLiteral("SNS Garantie mixfonds"), 100)};
    EXPECT_FALSE(niaVul(b)->HeeftHonderdPercFonds);
}

TEST(NIABasisPolis, TheExcessRunsSixMonthsPerYearOfTheTermAndOne)
{
    const std::unique_ptr<NIABasisPolisVariabelenT> s = niaVul(niaBron());
    EXPECT_EQ(s->d_ExcedentEindDatum, MakeDate(1, 8, 2022));
    EXPECT_EQ(s->b_ExcedentPerc, 10);
}

TEST(NIABasisPolis, ALevelCoverForTheClient)
{
    const std::unique_ptr<NIABasisPolisVariabelenT> s = niaVul(niaBron());
    EXPECT_EQ(s->OverlijdensRisicotekst1,
              QStringLiteral("Bij overlijden van Jan Jansen(03-04-1975) vóór 01-08-2022 komt € 150.000,00 tot uitkering "
                             "of het opgebouwde kapitaal vermeerderd met 10% indien dit bedrag hoger is. Bij overlijden "
                             "tussen 01-08-2022 en 01-01-2035 wordt € 150.000,00 uitgekeerd of het opgebouwde kapitaal "
                             "indien dit bedrag hoger is. Na deze uitkering vervalt de polis."));
}

TEST(NIABasisPolis, DecreasingCoversWithTheirClosingSentences)
{
    NIABronT b = niaBron();
    b.verzekerden = 2;
    b.personen[0].dekkingsvorm = 1;
    b.personen[0].daaltNaar = 50000;
    b.personen[1].dekkingsvorm = 2;
    b.personen[1].percentage = 4.5;
    const QString tekst = niaVul(b)->OverlijdensRisicotekst1;
    const QStringList delen = tekst.split(QStringLiteral("\r\r"));
    ASSERT_EQ(delen.size(), 2) << tekst.toStdString();
    EXPECT_EQ(delen[0],
              QStringLiteral("WD (dalend overlijdensrisico)\rBij overlijden van Jan Jansen(03-04-1975) vóór 01-08-2022 "
                             "wordt een bedrag uitgekeerd dat afhankelijk is van de verstreken duur van de verzekering op "
                             "dat moment of het opgebouwde kapitaal (vermeerderd met 10%) indien dit bedrag hoger is. In "
                             "het eerste jaar is het verzekerd bedrag € 150.000,00. Per jaar neemt het bedrag af met "
                             "€ 4.000,00 tot € 50.000,00. Bij overlijden tussen 01-08-2022 en 01-01-2035 wordt een bedrag "
                             "uitgekeerd dat afhankelijk is van de verstreken  duur van de verzekering op dat moment, of "
                             "het opgebouwde kapitaal indien dit hoger is. Na deze uitkering vervalt de polis."));
    EXPECT_EQ(delen[1],
              QStringLiteral("WA (annuitair dalend overlijdensrisico)\rBij overlijden van Els Jansen(09-10-1977) vóór "
                             "01-08-2022 wordt een bedrag uitgekeerd dat afhankelijk is van de verstreken duur van de "
                             "verzekering op dat moment of het opgebouwde kapitaal (vermeerderd met 10%) indien dit bedrag "
                             "hoger is. In het eerste jaar is het verzekerd bedrag € 150.000,00. Per jaar neemt het bedrag "
                             "af volgens een annuitaire reeks die berekend wordt met 4,5%.\r Bij overlijden tussen "
                             "01-08-2022 en 01-01-2035 wordt een bedrag uitgekeerd dat afhankelijk is van de verstreken "
                             "duur van de verzekering op dat moment of het opgebouwde kapitaal indien dit hoger is. Na "
                             "deze uitkering vervalt de polis."));

    // The partner's linear cover with both insured keeps the comma; insured
    // alone it has none.
    b.personen[1].dekkingsvorm = 1;
    EXPECT_TRUE(niaVul(b)->OverlijdensRisicotekst1.endsWith(
        QStringLiteral("verstreken duur van de verzekering op dat moment, of het opgebouwde kapitaal indien dit hoger "
                       "is. Na deze uitkering vervalt de polis.")));
    b.verzekerden = 1;
    EXPECT_TRUE(niaVul(b)->OverlijdensRisicotekst1.endsWith(
        QStringLiteral("verstreken duur van de verzekering op dat moment of het opgebouwde kapitaal indien dit hoger "
                       "is. Na deze uitkering vervalt de polis.")));
}

TEST(NIABasisPolis, APolicyWithoutTermTellsNoLinearDecrease)
{
    NIABronT b = niaBron();
    b.looptijd = 0;
    b.looptijdInMnd = 0;
    b.personen[0].dekkingsvorm = 1;
    b.personen[0].daaltNaar = 50000;
    const QString tekst = niaVul(b)->OverlijdensRisicotekst1;
    EXPECT_FALSE(tekst.contains(QStringLiteral("Per jaar neemt"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("inf"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("verzekerd bedrag € 150.000,00. Bij overlijden tussen")));
    // A term in months alone divides by its part of a year; nothing left
    // over decreases to 0.
    b.looptijdInMnd = 6;
    b.personen[0].daaltNaar = 0;
    EXPECT_TRUE(niaVul(b)->OverlijdensRisicotekst1.contains(
        QStringLiteral("Per jaar neemt het bedrag af met € 300.000,00 tot € 0,00. ")));
}

TEST(NIABasisPolis, WhoIsInsuredDecidesTheLeadingBreaks)
{
    NIABronT b = niaBron();
    b.verzekerden = 1;
    EXPECT_TRUE(niaVul(b)->OverlijdensRisicotekst1.startsWith(QStringLiteral("Bij overlijden van Els Jansen(")));
    b.personen[1].dekkingsvorm = 1;
    EXPECT_TRUE(niaVul(b)->OverlijdensRisicotekst1.startsWith(QStringLiteral("WD (dalend")));
    b.personen[1].dekkingsvorm = 2;
    EXPECT_TRUE(niaVul(b)->OverlijdensRisicotekst1.startsWith(QStringLiteral("WA (annuitair")));

    // Both insured, a cover the module does not know for the client and a
    // level cover for the partner.
    b.verzekerden = 2;
    b.personen[0].dekkingsvorm = -1;
    b.personen[1].dekkingsvorm = 0;
    EXPECT_TRUE(niaVul(b)->OverlijdensRisicotekst1.startsWith(QStringLiteral("\r\rBij overlijden van Els Jansen(")));
    // An unsupported form gives no text; owners 3 and 4 none at all.
    b.personen[1].dekkingsvorm = 3;
    EXPECT_EQ(niaVul(b)->OverlijdensRisicotekst1, QStringLiteral("\r\r"));
    b.verzekerden = 3;
    EXPECT_TRUE(niaVul(b)->OverlijdensRisicotekst1.isEmpty());
}

TEST(NIABasisPolis, PremiumWaiverAndTaxTexts)
{
    NIABronT b = niaBron();
    const std::unique_ptr<NIABasisPolisVariabelenT> geen = niaVul(b);
    EXPECT_TRUE(geen->OverlijdensRisicotekst2.isEmpty());
    EXPECT_EQ(geen->OverlijdensRisicotekst3,
              QStringLiteral("Deze verzekering is een kapitaalverzekering. De afkoopwaarde van de verzekering wordt "
                             "jaarlijks betrokken in het belastbaar inkomen uit sparen en beleggen."));

    b.personen[1].premievrijstelling = true;
    b.fiscaleBehandeling = 2;
    const std::unique_ptr<NIABasisPolisVariabelenT> partner = niaVul(b);
    const QString verwacht = QStringLiteral(
        "PVA (premievrijstelling bij arbeidsongeschiktheid)\rIndien Els Jansen(09-10-1977) voor 09-10-2042 "
        "arbeidsongeschikt wordt, wordt de verzekering tot 01-07-2030, afhankelijk van de mate van "
        "arbeidsongeschiktheid en met een wachttijd van een jaar, geheel of gedeeltelijk premievrij.\r\rIn deze "
        "offerte is geen rekening gehouden met een mogelijke verhoging van de arbeidsongeschiktheidspremie. Het is "
        "niet uitgesloten dat bij acceptatie van de verzekering door de maatschappij een verhoging van de premie zal "
        "worden vastgesteld. Ook kan de acceptatie worden geweigerd.\r\rHet beroep van Els Jansen(09-10-1977) is "
        "timmerman. Hij is ingedeeld in beroepsklasse Klasse 2.\r\rDe definitieve indeling in de beroepsklasse "
        "geschiedt aan de hand van een volledig ingevuld aanvraagformulier voor arbeidsongeschiktheid. Bij de "
        "vaststelling van de mate van arbeidsongeschiktheid wordt door de maatschappij het oordeel van de officiele "
        "WAZ/WAO-keuringinstantie gevolgd.");
    EXPECT_EQ(partner->OverlijdensRisicotekst2, verwacht);
    EXPECT_TRUE(partner->OverlijdensRisicotekst3.startsWith(
        QStringLiteral("Deze offerte betreft een kapitaalverzekering eigen woning.")));

    b.personen[0].premievrijstelling = true;
    const QString beide = niaVul(b)->OverlijdensRisicotekst2;
    EXPECT_TRUE(beide.startsWith(QStringLiteral("PVA (premievrijstelling bij arbeidsongeschiktheid)\rIndien Jan Jansen(")));
    EXPECT_TRUE(beide.endsWith(QStringLiteral("gevolgd.\r\r") + verwacht));

    // Without a waiver the earlier text stays.
    NIABasisPolisVariabelenT s;
    s.OverlijdensRisicotekst2 = QStringLiteral("eerder");
    VulNIABasisPolisSet(s, niaBron());
    EXPECT_EQ(s.OverlijdensRisicotekst2, QStringLiteral("eerder"));
}

TEST(NIABasisPolis, TheLeafletShowsItsFixedYearsAndTheLast)
{
    NIABronT b = niaBron();
    b.looptijdMaandenModule = 30 * 12;
    b.jaren = niaJaren(30);
    const std::array<QString, 5> k = NIABijsluiterKolommen(b);
    EXPECT_EQ(k[0], QStringLiteral("1\r3\r5\r10\r15\r20\r30"));
    const QStringList premies = k[1].split(QLatin1Char('\r'));
    ASSERT_EQ(premies.size(), 7);
    EXPECT_EQ(premies[0], QStringLiteral("€   1.000,00"));
    EXPECT_EQ(premies[6], QStringLiteral("€  30.000,00"));
    EXPECT_EQ(k[2].split(QLatin1Char('\r'))[0], QStringLiteral("€   1.100,-"));
    EXPECT_EQ(k[3].split(QLatin1Char('\r'))[0], QStringLiteral("€   1.200,-"));
    EXPECT_EQ(k[4].split(QLatin1Char('\r'))[6], QStringLiteral("€  39.000,-"));

    b.looptijdMaandenModule = 20 * 12;
    b.jaren = niaJaren(20);
    EXPECT_EQ(NIABijsluiterKolommen(b)[0], QStringLiteral("1\r3\r5\r10\r15\r20"));

    // Years without premiums paid are left out; no year at all leaves
    // every column empty.
    b.jaren[2].premies = 0;
    EXPECT_EQ(NIABijsluiterKolommen(b)[0], QStringLiteral("1\r5\r10\r15\r20"));
    b.jaren.clear();
    for (const QString &kolom : NIABijsluiterKolommen(b))
        EXPECT_TRUE(kolom.isEmpty());
}

TEST(NIABasisPolis, AYoungFundLeavesTheHistoricColumnOut)
{
    NIABronT b = niaBron();
    b.jaren = niaJaren(25);
    b.fondsen = {niaFonds(kMix, 50), niaFonds(kObligatie, 50, false)};
    const QStringList vijf = NIABijsluiterKolommen(b)[4].split(QLatin1Char('\r'));
    ASSERT_EQ(vijf.size(), 7);
    for (const QString &regel : vijf)
        EXPECT_EQ(regel, QStringLiteral("       n.v.t."));
    // A young fund without a share does not count.
    b.fondsen[1].verdeling = 0;
    EXPECT_EQ(NIABijsluiterKolommen(b)[4].split(QLatin1Char('\r'))[0], QStringLiteral("€   1.300,-"));
}

TEST(NIABasisPolis, ALargeAmountWidensItsLeafletCell)
{
    NIABronT b = niaBron();
    b.jaren = {{1234567.89, 98765432.0, 12345678.0, 1234.0}};
    const std::array<QString, 5> k = NIABijsluiterKolommen(b);
    EXPECT_EQ(k[1], QStringLiteral("€1.234.567,89"));
    EXPECT_EQ(k[2], QStringLiteral("€   1.234,-"));
    EXPECT_EQ(k[3], QStringLiteral("€12.345.678,-"));
    EXPECT_EQ(k[4], QStringLiteral("€98.765.432,-"));
}

// ---- Through the generator

namespace {

// A calculated BasisPolis: the two guarantee funds, a level and a linear
// cover, the guaranteed capital and a 20-year value table.
class NiaModuleT : public VerzekeringBlackboxT
{
public:
    NiaModuleT()
    {
        GetFondsController().fondsen().clear();
        for (const auto &[guid, naam, vijf] : {std::tuple{"G1", kObligatie, true}, std::tuple{"G2", kMix, false}}) {
            BlackBoxFondsT f;
            f.GUID = QString::fromLatin1(guid);
            f.Naam = naam;
            f.Bestaat5jaar = vijf;
            GetFondsController().voegToe(f);
        }
    }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.code = QStringLiteral("NIABP");
        info.naam = QStringLiteral("BasisPolis");
        info.vorm = 1;
        return info;
    }
    int bereken(int) override
    {
        uitvoerDirect().uitvoerPremie = 100;
        uitvoerDirect().uitvoerGarantieKapitaal = 54321;
        invoerDirect().invoerMaandenLooptijd = 240;
        uitvoerJaarResultaten().clear();
        for (int j = 1; j <= 20; ++j) {
            BlackBoxJaarResultaatT r;
            r.Jaar = j;
            r.SomBetaaldePremies = 1200.0 * j;
            r.KapitaalPessimistisch = 1100.0 * j;
            r.KapitaalStandaard = 1300.0 * j;
            r.KapitaalGemiddeld = 1500.0 * j;
            uitvoerJaarResultaten().push_back(r);
        }
        return 0;
    }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        if (aNaam == QLatin1String("Gelijkblijvend"))
            return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 0, 0, 0, aNaam);
        if (aNaam == QLatin1String("Lineair dalend"))
            return std::make_unique<BlackBoxRisicoDekkingT>(true, true, false, 0, 1, 0, aNaam);
        return nullptr;
    }
};

class NiaGeneratorTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        polis.Product.setValue(QStringLiteral("NIABP"));
        polis.Verzekerden.setValue(0);
        polis.Looptijd.setValue(20);
        polis.LooptijdPremie.setValue(20);
        polis.DekkingsmethodeClient.setValue(QStringLiteral("Gelijkblijvend"));
        polis.BedragClient.setValue(100000.0);
        FondsDataT &fonds = polis.Fondskeuze.addNew();
        fonds.FondsId.setValue(QStringLiteral("G1"));
        fonds.Verdeling.setValue(100);
    }

    // Both steps over a template holding the marker and the five columns.
    GeneratorOpnameT opname{{QStringLiteral("DocVarNIABasisPolis"), QStringLiteral("TabelBijsluiterkolom1"),
                             QStringLiteral("TabelBijsluiterkolom2"), QStringLiteral("TabelBijsluiterkolom3"),
                             QStringLiteral("TabelBijsluiterkolom4"), QStringLiteral("TabelBijsluiterkolom5")}};
    UitvoerCacheT cache;
    GemengdeVerzekeringDataT polis;
};

} // namespace

TEST_F(NiaGeneratorTest, WithoutAModuleNothingIsWritten)
{
    const auto g = opname.generator(QStringLiteral("Bijsluiter.dotx"), *dossier, &advies(), &cache);
    NIABasisPolisStap(*g, polis);
    EXPECT_EQ(cache.DocVar().SubSet(DocVarT::kSlotNIABasisPolis), nullptr);
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("SetBookmarkText(")).isEmpty());
    EXPECT_FALSE(g->BijsluiterGeschreven);
}

TEST_F(NiaGeneratorTest, ThePolicyStepWritesTheClausesAndTheLeafletOnce)
{
    auto module = std::make_shared<NiaModuleT>();
    ASSERT_EQ(module->bereken(0), 0);
    cache.KapitaalModule = module;
    const auto g = opname.generator(QStringLiteral("Bijsluiter.dotx"), *dossier, &advies(), &cache);
    NIABasisPolisStap(*g, polis);

    const auto *set = cache.DocVar().SubSetAs<DocVarNIABasisPolisT>(DocVarT::kSlotNIABasisPolis);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->Filled);
    EXPECT_TRUE(set->AlleenSNSGarantieObligatiefonds);
    EXPECT_TRUE(set->Fondstekst1.contains(QStringLiteral("minimaal € 54.321,00 uitgekeerd")));
    EXPECT_TRUE(set->OverlijdensRisicotekst1.startsWith(QStringLiteral("Bij overlijden van ")));
    EXPECT_TRUE(set->OverlijdensRisicotekst1.contains(QStringLiteral("komt € 100.000,00 tot uitkering")));
    EXPECT_EQ(set->d_ExcedentEindDatum, AddMonths(121, advies().getIngangsdatum()));
    EXPECT_TRUE(g->BijsluiterGeschreven);

    const QStringList kolommen = opname.callsBeginningWith(QStringLiteral("SetBookmarkText(TabelBijsluiterkolom"));
    ASSERT_EQ(kolommen.size(), 5);
    EXPECT_EQ(kolommen[0], QStringLiteral("SetBookmarkText(TabelBijsluiterkolom1=1\r3\r5\r10\r15\r20)"));
    EXPECT_TRUE(kolommen[4].startsWith(QStringLiteral("SetBookmarkText(TabelBijsluiterkolom5=€   1.500,-\r")));

    // Once written, a second run of the step leaves the leaflet alone.
    NIABasisPolisStap(*g, polis);
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("SetBookmarkText(TabelBijsluiterkolom")).size(), 5);
}

TEST_F(NiaGeneratorTest, AChosenYoungFundShowsNotApplicable)
{
    auto module = std::make_shared<NiaModuleT>();
    ASSERT_EQ(module->bereken(0), 0);
    cache.KapitaalModule = module;
    FondsDataT &tweede = polis.Fondskeuze.addNew();
    tweede.FondsId.setValue(QStringLiteral("G2"));
    tweede.Verdeling.setValue(40);
    polis.Fondskeuze.getItems(0).Verdeling.setValue(60);
    const auto g = opname.generator(QStringLiteral("Bijsluiter.dotx"), *dossier, &advies(), &cache);
    FillBijsluiterKolommen(*g, polis);
    const QStringList vijf = opname.callsBeginningWith(QStringLiteral("SetBookmarkText(TabelBijsluiterkolom5="));
    ASSERT_EQ(vijf.size(), 1);
    EXPECT_EQ(vijf[0], QStringLiteral("SetBookmarkText(TabelBijsluiterkolom5=       n.v.t.\r       n.v.t.\r       "
                                      "n.v.t.\r       n.v.t.\r       n.v.t.\r       n.v.t.)"));
}

TEST_F(NiaGeneratorTest, TheFillWritesTheLeafletOfAPolicyChosenBefore)
{
    // A later document over the same cache: the module is there and the
    // policy known when the advice step runs.
    auto module = std::make_shared<NiaModuleT>();
    ASSERT_EQ(module->bereken(0), 0);
    cache.KapitaalModule = module;
    const auto g = opname.generator(QStringLiteral("Bijsluiter.dotx"), *dossier, &advies(), &cache);
    g->PolisSlots[1] = &polis;
    ASSERT_TRUE(g->Fill(67, 0, QString()));
    EXPECT_TRUE(g->BijsluiterGeschreven);
    const QStringList kolommen = opname.callsBeginningWith(QStringLiteral("SetBookmarkText(TabelBijsluiterkolom"));
    ASSERT_EQ(kolommen.size(), 5);
    EXPECT_EQ(kolommen[0], QStringLiteral("SetBookmarkText(TabelBijsluiterkolom1=1\r3\r5\r10\r15\r20)"));
    // The leaflet marked the set filled, and the document got its variables.
    const auto *set = cache.DocVar().SubSetAs<DocVarNIABasisPolisT>(DocVarT::kSlotNIABasisPolis);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->Filled);
    EXPECT_TRUE(opname.waarden->contains(QStringLiteral("NIABPHeeftHonderdPercFonds")));
}
