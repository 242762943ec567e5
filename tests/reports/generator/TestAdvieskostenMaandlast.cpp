// The gross monthly interest of the current and the advised mortgage, and
// the paragraph on paying the advice costs in instalments.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "reports/generator/advice/AdviesVariabelen.h"
#include "reports/generator/advice/BrutoMaandlast.h"
#include "reports/generator/advice/EDRFinanciering.h"

namespace {

using namespace generator_test;

class MaandlastTest : public GeneratorTest
{
protected:
    HuidigeSituatieDataT &situatie() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    HSKoopFieldT &koop() { return dossier->HuidigeSituatie.getHuidigeWoonsituatie().Koop; }
    void zetDeel(const KoopLeningdeelVeldenT &aDeel, double aBox1, double aBox3, double aRente)
    {
        aDeel.BedragBox1->setValue(aBox1);
        aDeel.BedragBox3->setValue(aBox3);
        aDeel.Rente->setValue(aRente);
    }
};

TEST_F(MaandlastTest, TheCurrentPartsCountBoxOneAndBoxThreeAtTheirRates)
{
    zetDeel(koop().Deel1, 100000.0, 0.0, 4.0);
    zetDeel(koop().Deel2, 50000.0, 10000.0, 3.0);
    zetDeel(koop().Deel3, 0.0, 0.0, 5.0);
    koop().Deel4.BedragBox1->setNull();
    koop().Deel4.BedragBox3->setNull();
    koop().Deel4.Rente->setNull();
    EXPECT_NEAR(GetHuidigeBrutoMaandlast(dossier->HuidigeSituatie), 100000.0 * 0.04 / 12 + 60000.0 * 0.03 / 12, 1e-9);
    EXPECT_NEAR(GetHuidigeBrutoMaandlast(dossier->HuidigeSituatie), 483.333333333, 1e-6);
}

// The lender's monthly administration cost (the rate page's "LET OP !!") is
// part of the gross monthly cost, once for the whole loan; a construction
// without a part has neither.
TEST(NieuweMaandlast, OnlyTheFirstFivePartsWithAnArrangementCountAndTheAdministrationCostOnce)
{
    registerDossierModelClasses();
    // Amount, rate, arrangement of each part in the order of the list.
    struct DeelT
    {
        double bedrag, rente;
        const char *arrangement;
    };
    struct GevalT
    {
        std::vector<DeelT> delen;
        double administratie;
        double verwacht;
    };
    const std::vector<GevalT> gevallen{
        {{}, 0.0, 0.0},
        {{}, 12.0, 0.0},
        {{{120000, 3.0, "KL"}}, 0.0, 300.0},
        {{{120000, 3.0, "KL"}}, 12.0, 312.0},
        {{{120000, 3.0, "KL"}, {999999, 5.0, ""}, {60000, 4.0, "KL"}}, 12.0, 300.0 + 200.0 + 12.0},
        {{{12000, 1.0, "A"}, {12000, 1.0, "A"}, {12000, 1.0, "A"}, {12000, 1.0, "A"}, {12000, 1.0, "A"},
          {12000, 1.0, "A"}},
         0.0, 50.0},
    };
    for (const GevalT &g : gevallen) {
        HypotheekBerekeningItemDataT item;
        item.administratiekosten.setValue(g.administratie);
        for (const DeelT &d : g.delen) {
            LeningdeelDataT &deel = item.HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
            deel.BedragBox1.setValue(d.bedrag);
            deel.Rente.setValue(d.rente);
            deel.Arrangement.setValue(QString::fromUtf8(d.arrangement));
        }
        EXPECT_NEAR(GetNieuweBrutoMaandlast(item, nullptr), g.verwacht, 1e-9) << g.delen.size() << " parts, " << g.administratie;
    }
}

// ---- Spread payment of the advice costs.

const QString kEdrAfsluiting = QStringLiteral("De administratieve afhandeling van deze aanvraag wordt verder verzorgd door EDR Works.");

TEST(EDRTekst, TheParagraphFollowsWhatIsSpreadAndWhatIsInvoiced)
{
    EDRKeuzeT heel{.Gespreid = true, .Termijnen = 24, .Termijnbedrag = 110.50, .HeleBedrag = true, .Afsluitprovisie = 2500};
    const QString tekst = EDRFinancieringTekst(heel);
    EXPECT_TRUE(tekst.startsWith("U heeft ervoor gekozen de advieskosten gespreid te betalen met behulp van EDR Works.\r"));
    EXPECT_TRUE(tekst.contains("gedurende een periode van 24 maanden voor een bedrag van " +
                               FormatBedrag(true, true, true, 2500.0) + ".\r"));
    EXPECT_TRUE(tekst.contains("\rHet termijnbedrag is " + FormatBedragCenten(true, true, true, false, 110.50) + ".\r\r"));
    EXPECT_TRUE(tekst.endsWith("\r\r" + kEdrAfsluiting));
    EXPECT_FALSE(tekst.contains("factuur"));

    EDRKeuzeT deels{.Gespreid = true, .Termijnen = 12, .Termijnbedrag = 85.0, .Bedrag = 1500, .LosseFactuur = 500,
                    .Afsluitprovisie = 2500};
    const QString deelsTekst = EDRFinancieringTekst(deels);
    EXPECT_TRUE(deelsTekst.contains("12 maanden voor een bedrag van " + FormatBedrag(true, true, true, 1000.0) + "."));
    const QString factuur = "Voor de betaling van de advieskosten zult u een factuur ontvangen voor een bedrag van " +
                            FormatBedragCenten(true, true, true, false, 500.0) + "\r\r";
    EXPECT_TRUE(deelsTekst.endsWith(factuur + kEdrAfsluiting));

    EDRKeuzeT los{.Gespreid = true, .Termijnen = 36, .Bedrag = 1500, .LosseFactuur = 1000, .BemiddelingsFactuur = 500};
    EXPECT_DOUBLE_EQ(EDRGespreidBedrag(los), 0.0);
    EXPECT_EQ(EDRFinancieringTekst(los),
              "Voor de betaling van de advieskosten zult u een factuur ontvangen voor een bedrag van " +
                  FormatBedragCenten(true, true, true, false, 1000.0) +
                  "\r\rVoor de betaling van de bemiddelingskosten zult u een factuur ontvangen voor een bedrag van " +
                  FormatBedragCenten(true, true, true, false, 500.0) + "\r\r" + kEdrAfsluiting);
}

class EDRTest : public GeneratorTest
{
protected:
    // The pass with only the start and the advice-cost blocks, on a template
    // that asks for the financing of the advice costs.
    void vul(GeneratorOpnameT &anOpname)
    {
        for (const AdviesBlokRijT &rij : AdviesBlokken())
            if (rij.Blok != AdviesBlokT::Start && rij.Blok != AdviesBlokT::Advieskosten)
                anOpname.diensten.Blok(rij.Blok) = [](ReportGeneratorT &) {};
        const auto g = anOpname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        ASSERT_TRUE(g->FillAdviceVariables(false));
    }
};

TEST_F(EDRTest, TheChosenSpreadPaymentReachesTheDocument)
{
    HypotheekBerekeningVervolgItemDataT &vervolg = advies().getScenariosVervolg();
    vervolg.EDRfinanciering.setValue(true);
    vervolg.EDRtermijn.setValue(24);
    vervolg.EDRtermijnbetaling.setValue(110.50);
    vervolg.EDRHeleBedrag.setValue(false);
    vervolg.EDRBedrag.setValue(2500.0);
    GeneratorOpnameT opname({QStringLiteral("DocVarFinancieringAdvieskosten")});
    vul(opname);
    EXPECT_EQ(opname.waarden->value("EDRfinancieringBetalingsTermijn").toString(), "24");
    EXPECT_EQ(opname.waarden->value("EDRfinancieringTekst").toString(), EDRFinancieringTekst(EDRKeuzeVan(advies())));
}

TEST_F(EDRTest, WithoutSpreadPaymentNothingIsWrittenOrTransferred)
{
    advies().getScenariosVervolg().EDRfinanciering.setValue(false);
    advies().getScenariosVervolg().EDRtermijn.setValue(24);
    GeneratorOpnameT opname({QStringLiteral("DocVarFinancieringAdvieskosten")});
    vul(opname);
    EXPECT_TRUE(opname.waarden->isEmpty());

    GeneratorOpnameT los({});
    const auto g = los.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_FALSE(FillEDRFinancieringTekst(advies(), g->DocVar()));
    EXPECT_EQ(g->DocVar().EDRfinancieringBetalingsTermijn, -999);
    EXPECT_TRUE(g->DocVar().EDRfinancieringTekst.isEmpty());
}

} // namespace
