// The motivation of the advised mortgage: computed for a calculation, taken
// from the orientation phase for an orientation calculation, the incomes
// per month in both, the construction and fixed-rate figures, and the set
// written by the advice-variable pass of a generated document.

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "tests/products/ProductDbTestSupport.h"

#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOrientatie.h"
#include "products/productdb/ProductDb.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/MotivatieVariabelen.h"

#include <QTemporaryDir>

namespace {

using namespace generator_test;

// The reference client's net yearly wage: 60,000 less the tax table's
// 15,906.47 at 39 in 2026.
constexpr double kNettoJaarClient = 44094.0;

class MotivatieSet : public GeneratorTest
{
protected:
    MotivatieSet()
    {
        bron.Verantwoord = [this](const HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, bool aHuishouden) {
            gevraagd << aHuishouden;
            return aHuishouden ? VerantwoordT{1900, 310000, {}} : VerantwoordT{1400, 230000, {}};
        };
    }
    HuidigeSituatieDataT &huidig() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    AnalyseInkomenDataT &inkomen() { return huidig().InkomenGegevens.getAnalyseInkomen(); }
    void zonderPartner()
    {
        AnalyseAlgemeenDataT &alg = huidig().AlgemeneGegevens.getAnalyseAlgemeen();
        alg.BurgerlijkeStaat.setValue(2);
        alg.PartnerAanwezig.setValue(false);
    }
    OrientatieFaseDataT &orientatie()
    {
        OrientatieFaseDataT &o = dossier->OrientatieFase.getOrientatieFase();
        o.VerantwoordeMaandLastClient.setValue(1200);
        o.VerantwoordeMaandLastPartner.setValue(600);
        o.VerantwoordeHypotheekLastClient.setValue(200000);
        o.VerantwoordeHypotheekLastPartner.setValue(90000);
        o.NettoInkomenClient.setValue(3100);
        o.NettoInkomenPartner.setValue(1700);
        return o;
    }
    // Two wage incomes of the client: 3,000 a month with a 13th month and
    // 1,000 a month without.
    void gespecificeerdLoon()
    {
        AnalyseInkomenDataT &ink = inkomen();
        ink.maakStandaardLoonInkomens();
        ink.SpecInkomenClient.Inkomen.setValue(0);
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
        ink.SpecInkomenClient.InkomenLoon1.setValue(true);
        const double maandloon[] = {3000, 1000};
        for (int i = 0; i < 2; ++i) {
            InkomenItemDataT &r = ink.LoonInkomensClient.getItems(i);
            r.Inkomen.setValue(maandloon[i]);
            r.InkomenTermijn.setValue(1);
            r.Vakantiegeld.setValue(0.0);
        }
        ink.LoonInkomensClient.getItems(0).Maand13.setValue(true);
    }
    DocVarMotivatieT &vul(const OrientatieFaseDataT *anOrientatie = nullptr)
    {
        VulMotivatieVariabelen(set, dossier->HuidigeSituatie, advies(), anOrientatie, bron);
        return set;
    }

    MotivatieBronT bron;
    QList<bool> gevraagd;
    DocVarMotivatieT set;
};

TEST_F(MotivatieSet, ACalculationComputesTheBurdenAndWritesTheIncomesPerMonth)
{
    advies().MaximaalRenteVastPeriode.setValue(11);
    const DocVarMotivatieT &v = vul(&orientatie());
    EXPECT_DOUBLE_EQ(v.b_BrutoInkomenClient, 5000.0);
    EXPECT_DOUBLE_EQ(v.b_BrutoInkomenPartner, 2500.0);
    // Net per month like the gross beside it, not per year.
    EXPECT_DOUBLE_EQ(v.b_NettoInkomenClient, kNettoJaarClient / 12.0);
    EXPECT_GT(v.b_NettoInkomenPartner, 0.0);
    EXPECT_LT(v.b_NettoInkomenPartner, v.b_BrutoInkomenPartner);
    // The client alone, then the household; the partner's own is not
    // computed.
    EXPECT_EQ(gevraagd, (QList<bool>{false, true}));
    EXPECT_DOUBLE_EQ(v.b_VerantwoordeMaandLastClient, 1400.0);
    EXPECT_DOUBLE_EQ(v.b_VerantwoordeHypotheekLastClient, 230000.0);
    EXPECT_DOUBLE_EQ(v.b_GezamelijkeMaand, 1900.0);
    EXPECT_DOUBLE_EQ(v.b_GezamelijkeHypotheek, 310000.0);
    EXPECT_DOUBLE_EQ(v.b_VerantwoordeMaandLastPartner, 0.0);
    EXPECT_DOUBLE_EQ(v.b_VerantwoordeHypotheekLastPartner, 0.0);
    EXPECT_EQ(v.JaarVanPasseren, QStringLiteral("2026"));
    EXPECT_FALSE(v.ORIsKEW);
    EXPECT_TRUE(v.ConstructieBevatAnnuiteit);
    EXPECT_EQ(v.AdviesRVPJaren, 10);
    // What the set does not compute keeps its empty value.
    EXPECT_DOUBLE_EQ(v.b_BrutoAanvangstLastAnnuiteit, DocVarBasisT::kEmpty);
}

TEST_F(MotivatieSet, WithoutPartnerThePartnersIncomesAreZeroInBothBranches)
{
    zonderPartner();
    // The partner's income stays in the data.
    ASSERT_GT(dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getLoonPartner(), 0.0);
    const DocVarMotivatieT &v = vul();
    EXPECT_DOUBLE_EQ(v.b_BrutoInkomenPartner, 0.0);
    EXPECT_DOUBLE_EQ(v.b_NettoInkomenPartner, 0.0);
    EXPECT_DOUBLE_EQ(v.b_NettoInkomenClient, kNettoJaarClient / 12.0);

    advies().SoortScenario.setValue(ssOrientatie);
    const DocVarMotivatieT &o = vul(&orientatie());
    EXPECT_DOUBLE_EQ(o.b_BrutoInkomenPartner, 0.0);
    EXPECT_DOUBLE_EQ(o.b_NettoInkomenPartner, 0.0);
    EXPECT_DOUBLE_EQ(o.b_NettoInkomenClient, 3100.0);
}

TEST_F(MotivatieSet, AnOrientationCalculationTakesTheOrientationPhase)
{
    advies().SoortScenario.setValue(ssOrientatie);
    gespecificeerdLoon();
    const DocVarMotivatieT &v = vul(&orientatie());
    // 39,000 a year with a 13th month over 13, 12,000 over 12.
    EXPECT_DOUBLE_EQ(v.b_BrutoInkomenClient, 3000.0 + 1000.0);
    EXPECT_DOUBLE_EQ(v.b_VerantwoordeMaandLastClient, 1200.0);
    EXPECT_DOUBLE_EQ(v.b_VerantwoordeMaandLastPartner, 600.0);
    EXPECT_DOUBLE_EQ(v.b_GezamelijkeMaand, 1800.0);
    EXPECT_DOUBLE_EQ(v.b_VerantwoordeHypotheekLastClient, 200000.0);
    EXPECT_DOUBLE_EQ(v.b_VerantwoordeHypotheekLastPartner, 90000.0);
    EXPECT_DOUBLE_EQ(v.b_GezamelijkeHypotheek, 290000.0);
    EXPECT_DOUBLE_EQ(v.b_NettoInkomenClient, 3100.0);
    EXPECT_DOUBLE_EQ(v.b_NettoInkomenPartner, 1700.0);
    EXPECT_TRUE(gevraagd.isEmpty());

    // Without an orientation phase its figures are 0.
    const DocVarMotivatieT &leeg = vul(nullptr);
    EXPECT_DOUBLE_EQ(leeg.b_GezamelijkeMaand, 0.0);
    EXPECT_DOUBLE_EQ(leeg.b_NettoInkomenClient, 0.0);
    EXPECT_DOUBLE_EQ(leeg.b_BrutoInkomenClient, 4000.0);
}

TEST(MotivatieOrientatie, OnlyEnteredIncomesCountEachOverItsOwnMonths)
{
    AnalyseInkomenFieldT veld(QStringLiteral("InkomenGegevens"));
    AnalyseInkomenDataT &ink = veld.getAnalyseInkomen();
    ink.maakStandaardLoonInkomens();
    const double jaarMaand[] = {2600, 1200, 500};
    for (int i = 0; i < 3; ++i) {
        InkomenItemDataT &r = ink.LoonInkomensPartner.getItems(i);
        r.Inkomen.setValue(jaarMaand[i]);
        r.InkomenTermijn.setValue(1);
        r.Vakantiegeld.setValue(0.0);
    }
    ink.LoonInkomensPartner.getItems(2).Maand13.setValue(true);
    ink.SpecInkomenPartner.InkomenLoon.setValue(true);
    ink.SpecInkomenPartner.InkomenLoon1.setValue(false);
    ink.SpecInkomenPartner.InkomenLoon2.setValue(true);
    // The second is not entered; the third's 6,500 a year is 13 months of 500.
    EXPECT_DOUBLE_EQ(MotivatieOrientatieBrutoMaand(veld, false), 2600.0 + 500.0);
    EXPECT_DOUBLE_EQ(MotivatieOrientatieBrutoMaand(veld, true), 0.0);
}

TEST(MotivatieConstructie, OnlyAnAnnuityPartCounts)
{
    struct GevalT
    {
        std::vector<int> soorten; // the parts' Soort; -1: an empty part of Soort 1
        bool annuiteit;
    };
    const GevalT gevallen[] = {
        {{0, 2}, false}, {{2}, false}, {{0, 1}, true}, {{1}, true}, {{0, -1}, false}, {{}, false},
    };
    for (const GevalT &g : gevallen) {
        HypConstructieItemDataT constructie;
        for (std::size_t i = 0; i < g.soorten.size(); ++i) {
            LeningdeelDataT &deel = constructie.LeningDelen.addNew();
            deel.Soort.setValue(SoortHypotheekT(g.soorten[i] < 0 ? 1 : g.soorten[i]));
            if (g.soorten[i] >= 0)
                deel.Arrangement.setValue(QStringLiteral("KL"));
        }
        EXPECT_EQ(ConstructieHeeftAnnuiteit(constructie), g.annuiteit) << ::testing::PrintToString(g.soorten);
    }
}

TEST(MotivatieRVP, TheAdvisedPeriodInYears)
{
    const std::pair<int, int> gevallen[] = {{0, DocVarBasisT::kEmpty}, {1, 0}, {2, 1}, {6, 5}, {11, 10},
                                            {13, 12}, {14, 15}, {15, 20}, {17, 30}};
    for (const auto &[waarde, jaren] : gevallen)
        EXPECT_EQ(MotivatieRVPJaren(waarde), jaren) << waarde;
}

// The reason the shipped product database gives the motivation value 12.
const QString kMaatwerkInkomen = QStringLiteral("Maatwerk op grond van een aantoonbare stijging van het inkomen");

// The program's block in the pass, on the shipped product database, whose
// motivation table gives the calculation's motivation value its reason.
class MotivatieDocument : public MotivatieSet
{
protected:
    TestProductDbT db;

private:
    ScopedProductDbPadT fPad{db.path()};
};

TEST_F(MotivatieDocument, ThePassWritesTheSetPlainlyAndUnderOR)
{
    advies().MotivatieReden.setValue(12);
    advies().getScenariosVervolg().RedenMotivatieToelichtingTekst.setValue(
        QStringLiteral(" Vaste aanstelling per 1 januari\n"));
    GeneratorOpnameT opname({QStringLiteral("DocVarBasis"), QStringLiteral("DocVarHypotheekMotivatie")});
    const auto generator = opname.generator(QStringLiteral("Motivatie.dotx"), *dossier, &advies());
    ASSERT_TRUE(generator->Fill(67, -1, QString()));
    const QHash<QString, QVariant> &w = *opname.waarden;
    for (const char *naam : {"BrutoInkomenClient", "ORBrutoInkomenClient"})
        EXPECT_EQ(w.value(naam).toString(), QStringLiteral("€ 5.000,-")) << naam;
    // 3,674.50 a month in whole euros, half to even.
    EXPECT_EQ(w.value("NettoInkomenClient").toString(), QStringLiteral("€ 3.674,-"));
    EXPECT_EQ(w.value("JaarVanPasseren").toString(), QStringLiteral("2026"));
    EXPECT_EQ(w.value("ConstructieBevatAnnuiteit"), QVariant(true));
    ASSERT_TRUE(w.contains("GezamelijkeMaand"));
    ASSERT_NE(generator->DocVar().SubSet(DocVarT::kSlotMotivatie), nullptr);
    EXPECT_TRUE(generator->DocVar().SubSet(DocVarT::kSlotMotivatie)->Filled);
    // The reason of the calculation's motivation value, read from the
    // product database by the household block.
    EXPECT_EQ(w.value("MotivatieCHF").toString(), kMaatwerkInkomen);
    // And the explanation the adviser typed with it, without its margins.
    EXPECT_EQ(w.value("MotivatieCHFToelichting").toString(), QStringLiteral("Vaste aanstelling per 1 januari"));
}

// The maximum page writes "within the norms" (51) as its default. Under a
// loan beyond the norm that is no reason: the chapter would say the loan
// goes beyond the code and, as its reason, that it stays within it.
TEST_F(MotivatieDocument, WithinTheNormsIsNoReasonForGoingBeyondThem)
{
    const QString binnen = QStringLiteral("De hypotheek blijft binnen de leennormen");
    advies().MotivatieReden.setValue(HypotheekBerekeningItemDataT::kMotivatieBinnenNormen);
    const struct
    {
        bool chfOke;
        int reden;
        QString verwacht;
    } gevallen[] = {
        {true, HypotheekBerekeningItemDataT::kMotivatieBinnenNormen, binnen},
        {false, HypotheekBerekeningItemDataT::kMotivatieBinnenNormen, QString()},
        {false, 12, kMaatwerkInkomen},
    };
    for (const auto &g : gevallen) {
        advies().CHFoke.setValue(g.chfOke);
        advies().MotivatieReden.setValue(g.reden);
        GeneratorOpnameT opname({QStringLiteral("DocVarBasis")});
        const auto generator = opname.generator(QStringLiteral("Motivatie.dotx"), *dossier, &advies());
        ASSERT_TRUE(generator->Fill(67, -1, QString()));
        EXPECT_EQ(opname.waarden->value("MotivatieCHF").toString().trimmed(), g.verwacht)
            << g.chfOke << " " << g.reden;
    }
}

TEST_F(MotivatieDocument, WithoutMarkerTheSetIsNotMade)
{
    GeneratorOpnameT opname({QStringLiteral("DocVarBasis")});
    const auto generator = opname.generator(QStringLiteral("Motivatie.dotx"), *dossier, &advies());
    ASSERT_TRUE(generator->Fill(67, -1, QString()));
    EXPECT_FALSE(opname.waarden->contains("ORBrutoInkomenClient"));
    EXPECT_EQ(generator->DocVar().SubSet(DocVarT::kSlotMotivatie), nullptr);
    // No reason for the value 0.
    EXPECT_EQ(opname.waarden->value("MotivatieCHF").toString(), QStringLiteral(" "));
}

// The motivation template the program ships, filled as the documents page
// fills it and read back from the written file.
TEST_F(MotivatieDocument, TheShippedTemplateShowsTheMotivation)
{
    advies().MotivatieReden.setValue(12);
    advies().CHFoke.setValue(true);
    advies().MaximaalRenteVastPeriode.setValue(11);
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    ASSERT_TRUE(MeegeleverdeSjablonen().contains(QStringLiteral("Hypotheekmotivatie Demonstratie.dotx")));
    GeneratorOpnameT opname{QStringList()};
    const MeegeleverdDocumentT gemaakt = MaakMeegeleverdDocument(
        map.path(), QStringLiteral("Hypotheekmotivatie Demonstratie.dotx"), *dossier, &advies(), opname.diensten);
    ASSERT_TRUE(gemaakt.gevuld);
    ASSERT_FALSE(gemaakt.document.isEmpty());
    EXPECT_TRUE(docx_test::xmlFout(gemaakt.document).isEmpty());
    const QString tekst = gemaakt.tekst();
    for (const char *deel : {"Bruto inkomen aanvrager: € 5.000,-, netto: € 3.674,-",
                             "Bruto inkomen partner: € 2.500,-", "Passeren in 2026", "rentevaste periode: 10 jaar",
                             "annuïtair leningdeel"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << '\n' << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Reden van het maatwerk: ") + kMaatwerkInkomen)) << tekst.toStdString();
}

} // namespace
