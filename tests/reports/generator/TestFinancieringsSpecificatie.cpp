// The financing specification of the inventory: the advice-fee lines, the
// dispatch on the kind of calculation, the lines of each kind with their
// subtotals and rounding remainder, golden paragraphs of each kind and the
// paragraph in a written document.

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRapportKeuzes.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/FinancieringsSpecificatie.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/InventarisatieSecties.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace generator_test;
namespace fspec = financieringsspecificatie;

// A line as "label|value|third|style|H" (H when hidden), tabs as "\t".
QString fsRegel(const AbstactLineT &r)
{
    QString tekst = QStringLiteral("%1|%2|%3|%4").arg(r.Part1, r.Part2, r.Part3).arg(r.Style);
    if (r.Hidden)
        tekst += QStringLiteral("|H");
    return tekst.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
}

// The visible lines as "label|value" with tabs kept.
QStringList fsZichtbaar(const LineListT &aLijst)
{
    QStringList regels;
    for (const auto &r : aLijst)
        if (!r->Hidden)
            regels << r->Part1 + QLatin1Char('|') + r->Part2;
    return regels;
}

QString fsLabel(const char *aTekst)
{
    return QString::fromUtf8(aTekst) + QStringLiteral("\t € ");
}

class FinancieringsSpecificatieTest : public GeneratorTest
{
protected:
    LineListT bouw(const HypotheekBerekeningItemDataT *anItem)
    {
        return fspec::BuildInventarisatieKosten(dossier->HuidigeSituatie, anItem);
    }
    QStringList zichtbaar() { return fsZichtbaar(bouw(&item)); }
    // The value of the first visible line with that label; "<geen>" when none.
    QString waarde(const QStringList &someRegels, const QString &aLabel)
    {
        for (const QString &r : someRegels)
            if (r.startsWith(aLabel + QLatin1Char('|')))
                return r.mid(aLabel.size() + 1);
        return QStringLiteral("<geen>");
    }

    HypotheekBerekeningItemDataT item;
    NieuwbouwDataT &nieuwbouw() { return item.AankoopNieuwbouw.getNieuwbouw(); }
    BestaandeBouwDataT &bestaand() { return item.AankoopBestaandeBouw.getBestaandeBouw(); }
    TweedeHypotheekDataT &tweede() { return item.TweedeHypotheek.getTweedeHypotheek(); }
    VerhogenDataT &verhogen() { return item.Verhogen.getVerhogen(); }
    OversluitenDataT &oversluiten() { return item.Oversluiten.getOversluiten(); }
};

// ---- Advice fees

struct FsFeeT
{
    double percentage = 0;
    double vast = 0;
    double vastBox3 = 0;
    const char *naam = "";
    double uren = 0;
    double tarief = 0;
};

// The amount a fee line shows ("2.000,-", "250,50", "1.000,-  (12,5 uur ...)").
double fsFeeBedrag(const QString &aWaarde)
{
    QString tekst = aWaarde.section(QStringLiteral("  "), 0, 0);
    tekst.remove(QLatin1Char('\t')).remove(QLatin1Char('.')).replace(QStringLiteral(",-"), QString());
    return tekst.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

TEST_F(FinancieringsSpecificatieTest, AdviceFeeLinesPerKindOfFee)
{
    struct GevalT
    {
        const char *omschrijving;
        std::vector<FsFeeT> fees;
        // The fees as the financing page stored them on the financing
        // object: the arrangement fee and the fixed box-3 fee.
        double afsluitprovisie;
        double vastBox3;
        QStringList verwacht; // visible "label|value"
    };
    const QString uurRegel = QStringLiteral("Adviesvergoeding* \t € |1.000,-  \t\t(12,5 uur á € 80,-)");
    const GevalT gevallen[] = {
        // 1 % of a base of 198.000, grossed up: 198.000 / 0,99 - 198.000.
        {"percentage", {{1.0}}, 2000.0, 0.0, {fsLabel("Afsluitprovisie*") + "|2.000,-"}},
        // Without a base the arrangement fee is the fixed 500 alone.
        {"percentage without base shows 0", {{1.0}, {0, 500.0}}, 500.0, 0.0,
         {fsLabel("Afsluitprovisie*") + "|0,-", fsLabel("Adviesvergoeding*") + "|500,-"}},
        {"fixed then box 3, no name", {{0, 750.0, 250.5}}, 750.0, 250.5,
         {fsLabel("Adviesvergoeding*") + "|750,-", fsLabel("Adviesvergoeding (box 3)") + "|250,50"}},
        {"named", {{0, 1200.0, 300.0, "Bemiddeling"}}, 1200.0, 300.0,
         {fsLabel("Bemiddeling*") + "|1.200,-", fsLabel("Bemiddeling") + "|300,-"}},
        // 12,5 x 80 = 1.000
        {"hours", {{0, 0, 0, "", 12.5, 80.0}}, 1000.0, 0.0, {uurRegel}},
        // 3 x 95,50 = 286,50
        {"named hours", {{0, 0, 0, "Advies", 3.0, 95.5}}, 286.5, 0.0,
         {QStringLiteral("Advies*\t € |286,50  \t\t(3,0 uur á € 95,50)")}},
        // The arrangement fee of 1.200 less the hours' 2 x 100 = 1.000.
        {"the percentage line carries what the hours leave", {{1.0}, {0, 0, 0, "", 2.0, 100.0}}, 1200.0, 0.0,
         {fsLabel("Afsluitprovisie*") + "|1.000,-",
          QStringLiteral("Adviesvergoeding* \t € |200,-  \t\t(2,0 uur á € 100,-)")}},
        // A fee the adviser typed over the list, or stored without one: one
        // line with the stored amount each.
        {"stored fees without a list", {}, 1500.0, 200.0,
         {fsLabel("Afsluitprovisie*") + "|1.500,-", fsLabel("Adviesvergoeding (box 3)") + "|200,-"}},
        {"hours that no longer add up", {{0, 0, 0, "Advies", 10.0, 100.0}}, 1200.0, 0.0,
         {fsLabel("Afsluitprovisie*") + "|1.200,-"}},
        {"box-3 fees that no longer add up", {{0, 0, 300.0, "Bemiddeling"}}, 0.0, 500.0,
         {fsLabel("Adviesvergoeding (box 3)") + "|500,-"}},
        {"nothing stored adds nothing", {{1.0}, {0, 0, 0, "", 2.0, 100.0}}, 0.0, 0.0, {}},
        {"total 0 adds nothing", {{0, 0, 0, "Leeg"}}, 0.0, 0.0, {}},
        {"no fees", {}, 0.0, 0.0, {}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.omschrijving);
        HypotheekBerekeningItemDataT b;
        for (const FsFeeT &f : g.fees) {
            AdviesVergoedingDataT &r = b.Adviesvergoedingen.addNew();
            r.AfsluitPercentage.setValue(f.percentage);
            r.VastBedrag.setValue(f.vast);
            r.VastBedragBox3.setValue(f.vastBox3);
            r.Naam.setValue(QString::fromUtf8(f.naam));
            r.AantalUur.setValue(f.uren);
            r.Uurtarief.setValue(f.tarief);
        }
        LineListT lijst;
        fspec::AddAdviesvergoedingLines(lijst, b.Adviesvergoedingen, g.afsluitprovisie, g.vastBox3);
        EXPECT_EQ(g.verwacht, fsZichtbaar(lijst));
        EXPECT_EQ(g.verwacht.size(), qsizetype(lijst.size())) << "no hidden fee lines";
        double som = 0.0;
        for (const auto &r : lijst)
            som += fsFeeBedrag(r->Part2);
        EXPECT_NEAR(som, g.afsluitprovisie + g.vastBox3, 0.005) << "the lines add up to the stored fees";
    }
}

TEST_F(FinancieringsSpecificatieTest, TheArrangementFeeLineIsTheStoredFeeAndEntersTheCosts)
{
    item.SoortScenario.setValue(ssAankoopBestaandeBouw);
    bestaand().Koopsom.setValue(297000.0);
    item.Adviesvergoedingen.addNew().AfsluitPercentage.setValue(1.0);
    struct GevalT
    {
        double afsluitprovisie;
        const char *provisie;
        const char *behoefte;
    };
    // 1 % over the need before it, grossed up: 297.000 / 0,99 - 297.000 =
    // 3.000, as the financing page stores it; an arrangement fee the adviser
    // typed over it (3.100) leads, as it does for the loan.
    const GevalT gevallen[] = {{3000.0, "3.000,-", "300.000,-"}, {3100.0, "3.100,-", "300.100,-"}};
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.afsluitprovisie);
        bestaand().AfsluitprovisieBedrag.setValue(g.afsluitprovisie);
        const QStringList r = zichtbaar();
        EXPECT_EQ(QString::fromUtf8(g.provisie), waarde(r, fsLabel("Afsluitprovisie*")));
        EXPECT_EQ(QString::fromUtf8(g.provisie), waarde(r, fsLabel("Totaal financieringskosten")));
        EXPECT_EQ(QString::fromUtf8(g.behoefte), waarde(r, fsLabel("Financieringsbehoefte")));
        EXPECT_EQ(QString::fromUtf8(g.behoefte), waarde(r, fsLabel("Gewenst hypotheekbedrag")));
    }
}

// ---- Dispatch

TEST_F(FinancieringsSpecificatieTest, KindsWithoutFinancingGiveAnEmptyParagraph)
{
    EXPECT_TRUE(bouw(nullptr).empty());
    for (int soort : {5, 6, 8, 10}) {
        item.SoortScenario.setValue(soort);
        EXPECT_TRUE(bouw(&item).empty()) << soort;
    }
}

TEST_F(FinancieringsSpecificatieTest, EachKindHasItsHeading)
{
    struct GevalT
    {
        int soort;
        const char *kop;
    };
    const GevalT gevallen[] = {{0, "Aankoop nieuwbouw"}, {1, "Aankoop bestaande bouw"}, {2, "Tweede hypotheek"},
                               {9, "Eerste hypotheek"},  {3, "Verhogen"},               {7, "Verhogen"},
                               {4, "Oversluiten"}};
    for (const GevalT &g : gevallen) {
        item.SoortScenario.setValue(g.soort);
        const LineListT lijst = bouw(&item);
        ASSERT_FALSE(lijst.empty()) << g.soort;
        EXPECT_EQ(QString::fromUtf8(g.kop), lijst.front()->Part1) << g.soort;
        EXPECT_EQ(AbstactLineT::kBold, lijst.front()->Style) << g.soort;
        const QStringList r = fsZichtbaar(lijst);
        // Always written, also at 0; the box lines are hidden at 0.
        EXPECT_EQ(1, r.filter(QStringLiteral("Gewenst hypotheekbedrag")).size()) << g.soort;
        EXPECT_TRUE(r.filter(QStringLiteral("Box ")).isEmpty()) << g.soort;
    }
}

TEST_F(FinancieringsSpecificatieTest, TheInventoryPlacesTheSpecificationWithLayoutFour)
{
    item.SoortScenario.setValue(ssOversluiten);
    docvar_test::RecordedReportT sjabloon({QStringLiteral("InventarisatieKosten")});
    const InventarisatieSectiesT secties({dossier->HuidigeSituatie, &item, [] { return true; }, {}, {}});
    PlaatsInventarisatieSecties(sjabloon.report, secties, true);
    const qsizetype n = qsizetype(bouw(&item).size());
    ASSERT_GT(n, 0);
    EXPECT_EQ(QStringList(QStringLiteral("InsertParagraph(InventarisatieKosten,%1 regels,4,1)").arg(n)),
              sjabloon.calls());
}

// ---- Purchases

TEST_F(FinancieringsSpecificatieTest, NewBuildExtraWorkCarriesTheEnergySavingNote)
{
    item.SoortScenario.setValue(ssAankoopNieuwbouw);
    struct GevalT
    {
        bool nhg;
        double meerwerk;
        double energie;
        QString verwacht; // the line; empty: the plain amount line
    };
    const GevalT gevallen[] = {
        {true, 0.0, 0.0, QStringLiteral("Meerwerk\t €\t0\t,-\t\t\t(geen energiebesparende voorzieningen)|")},
        {true, 12000.0, 4000.0,
         QStringLiteral("Meerwerk\t €\t12.000\t,-\t\t(incl. energiebesparende voorzieningen  € 4.000,-)|")},
        {false, 12000.0, 4000.0, fsLabel("Meerwerk") + "|12.000\t,-"},
    };
    for (const GevalT &g : gevallen) {
        nieuwbouw().NHG.setValue(g.nhg);
        nieuwbouw().Meerwerk.setValue(g.meerwerk);
        nieuwbouw().EnergieBesparendeVoorzieningen.setValue(g.energie);
        const QStringList r = zichtbaar();
        EXPECT_EQ(1, r.filter(QStringLiteral("Meerwerk")).size()) << g.nhg;
        EXPECT_TRUE(r.contains(g.verwacht)) << r.join('\n').toStdString();
    }
    // Without NHG an extra work of 0 is hidden like every amount.
    nieuwbouw().NHG.setValue(false);
    nieuwbouw().Meerwerk.setValue(0.0);
    EXPECT_TRUE(zichtbaar().filter(QStringLiteral("Meerwerk")).isEmpty());
}

TEST_F(FinancieringsSpecificatieTest, RenovationLineOfTheOtherKindsWithNHG)
{
    struct GevalT
    {
        int soort;
        double energie;
        QString verwacht;
    };
    const GevalT gevallen[] = {
        {ssAankoopBestaandeBouw, 0.0, fsLabel("Verbouwingskosten") + "|25.000,-\t\t\t(geen energiebesparende voorzieningen)"},
        {ssAankoopBestaandeBouw, 4000.0,
         fsLabel("Verbouwingskosten") + "|25.000\t,-\t\t(incl. energiebesparende voorzieningen  € 4.000,-)"},
        {ssTweedeHypotheek, 0.0, QStringLiteral("Verbouwingskosten\t €\t25.000,-\t\t\t(geen energiebesparende voorzieningen)|")},
        {ssVerhogen, 4000.0,
         QStringLiteral("Verbouwingskosten\t €25.000\t,-\t\t(incl. energiebesparende voorzieningen  € 4.000,-)|")},
        {ssOversluiten, 0.0, QStringLiteral("Verbouwingskosten\t €\t25.000,-\t\t\t(geen energiebesparende voorzieningen)|")},
    };
    bestaand().Verbouwingskosten.setValue(25000.0);
    for (auto *f : {&tweede().Verbouwingsbedrag, &verhogen().Verbouwingsbedrag, &oversluiten().Verbouwingsbedrag})
        f->setValue(25000.0);
    for (const GevalT &g : gevallen) {
        item.SoortScenario.setValue(g.soort);
        for (auto *nhg : {&bestaand().NHG, &tweede().NHG, &verhogen().NHG, &oversluiten().NHG})
            nhg->setValue(true);
        for (auto *e : {&bestaand().EnergieBesparendeVoorzieningen, &tweede().EnergieBesparendeVoorzieningen,
                        &verhogen().EnergieBesparendeVoorzieningen, &oversluiten().EnergieBesparendeVoorzieningen})
            e->setValue(g.energie);
        const QStringList r = zichtbaar();
        EXPECT_TRUE(r.contains(g.verwacht)) << g.soort << '\n' << r.join('\n').toStdString();
    }
}

// The loan counts the NHG fee to the cent on every road, so the total does.
TEST_F(FinancieringsSpecificatieTest, GuaranteeFeeShownWithCentsAndCountedOnlyUnderNHG)
{
    item.SoortScenario.setValue(ssAankoopNieuwbouw);
    nieuwbouw().NHG.setValue(true);
    nieuwbouw().BorgtochtprovisieNHG.setValue(0.0);
    EXPECT_EQ(QStringLiteral("0\t,-"), waarde(zichtbaar(), fsLabel("Borgtochtprovisie NHG*"))) << "shown at 0";
    struct GevalT
    {
        int soort;
        bool nhg;
        const char *regel;
        const char *totaal;
    };
    // Without NHG nothing is counted and the total, 0, is hidden.
    const GevalT gevallen[] = {{ssAankoopNieuwbouw, true, "1.234\t,56", "1.234,56"},
                               {ssAankoopBestaandeBouw, true, "1.234,56", "1.234,56"},
                               {ssAankoopNieuwbouw, false, "<geen>", "<geen>"},
                               {ssAankoopBestaandeBouw, false, "<geen>", "<geen>"}};
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.soort << ' ' << g.nhg);
        item.SoortScenario.setValue(g.soort);
        for (auto *nhg : {&nieuwbouw().NHG, &bestaand().NHG})
            nhg->setValue(g.nhg);
        for (auto *fee : {&nieuwbouw().BorgtochtprovisieNHG, &bestaand().BorgtochtprovisieNHG})
            fee->setValue(1234.56);
        const QStringList r = zichtbaar();
        EXPECT_EQ(QString::fromUtf8(g.regel), waarde(r, fsLabel("Borgtochtprovisie NHG*")));
        EXPECT_EQ(QString::fromUtf8(g.totaal), waarde(r, fsLabel("Totaal financieringskosten")));
    }
}

TEST_F(FinancieringsSpecificatieTest, NewBuildOwnFundsBlockAndFinancingNeed)
{
    item.SoortScenario.setValue(ssAankoopNieuwbouw);
    nieuwbouw().Aanneemsom.setValue(300000.0);
    nieuwbouw().NotariskostenHypotheek.setValue(900.0);
    nieuwbouw().SchadeKoopsom.setValue(1500.0);
    HSKoopFieldT &koop = dossier->HuidigeSituatie.getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
    struct GevalT
    {
        double eigenGeld;
        double ewrClient;
        double ewrPartner;
        bool meeverhuizen;
        bool blok;
    };
    // Whatever the household brings in opens the block with its total: a
    // reserve of the partner alone as well. Loan parts that move along are
    // debt carried over, not funds: alone they open no block, and they
    // stand beside the loan instead.
    const GevalT gevallen[] = {
        {0, 0, 0, false, false}, {20000, 0, 0, false, true}, {0, 15000, 0, false, true},
        {0, 0, 8000, false, true}, {0, 0, 0, true, false},  {20000, 0, 8000, true, true},
    };
    // Loan part 2 of the current home moves along; part 1 stays: 60.000 in
    // box 1 and 10.000 in box 3.
    for (int n : {1, 2}) {
        koop.deel(n).Meeverhuizen->setValue(n == 2);
        koop.deel(n).BedragBox1->setValue(60000.0);
        koop.deel(n).BedragBox3->setValue(n * 5000.0);
    }
    const double meeverhuisd = 70000.0;
    const HuidigeSituatieDataT &huidig = dossier->HuidigeSituatie.getHuidigeSituatie();
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.eigenGeld << ' ' << g.ewrClient << ' ' << g.ewrPartner << ' '
                                        << g.meeverhuizen);
        nieuwbouw().EigenGeld.setValue(g.eigenGeld);
        nieuwbouw().EigenWoningReserve.setValue(g.ewrClient);
        nieuwbouw().EigenWoningReservePartner.setValue(g.ewrPartner);
        item.getScenariosVervolg().HypotheekMeeverhuizen.setValue(g.meeverhuizen);
        // The page stores the parts that move along on the financing object.
        nieuwbouw().MeeverhuisdBox1.setValue(g.meeverhuizen ? item.getMeeverhuisBedrag(huidig, true) : 0.0);
        nieuwbouw().MeeverhuisdBox3.setValue(g.meeverhuizen ? item.getMeeverhuisBedrag(huidig, false) : 0.0);
        const QStringList r = zichtbaar();
        // 300.000 + 900 + 1.500, whatever is brought in.
        EXPECT_EQ(QStringLiteral("302.400,-"), waarde(r, fsLabel("Financieringsbehoefte")));
        EXPECT_EQ(g.blok, r.filter(QStringLiteral("Totaal ingebracht vermogen")).size() == 1);
        EXPECT_EQ(g.ewrPartner != 0, r.filter(QStringLiteral("Eigenwoningreserve partner")).size() == 1);
        EXPECT_EQ(g.meeverhuizen, r.filter(QStringLiteral("Meeverhuisde leningdelen")).size() == 1);
        EXPECT_EQ(1, r.filter(QStringLiteral("Inbreng eigen vermogen")).size()) << "shown at 0";
        const double ingebracht = g.eigenGeld + g.ewrClient + g.ewrPartner;
        if (g.blok) {
            EXPECT_EQ(FormatBedragCenten(true, false, true, false, ingebracht),
                      waarde(r, fsLabel("Totaal ingebracht vermogen")));
        }
        // The whole loan after the advice, then the parts carried over: the
        // new loan is what is left.
        EXPECT_EQ(g.meeverhuizen, r.filter(QStringLiteral("Totale hypotheek na advies")).size() == 1);
        if (g.meeverhuizen) {
            EXPECT_EQ(FormatBedragCenten(true, false, true, false, 302400.0 - ingebracht),
                      waarde(r, fsLabel("Totale hypotheek na advies")));
            EXPECT_EQ(FormatBedragCenten(true, false, true, false, meeverhuisd),
                      waarde(r, fsLabel("Meeverhuisde leningdelen")));
            EXPECT_LT(r.indexOf(QRegularExpression(QStringLiteral("^Totaal ingebracht vermogen.*"))),
                      r.indexOf(QRegularExpression(QStringLiteral("^Meeverhuisde leningdelen.*"))))
                << r.join('|').toStdString();
        }
        const double nieuw = 302400.0 - ingebracht - (g.meeverhuizen ? meeverhuisd : 0);
        EXPECT_EQ(FormatBedragCenten(true, false, true, false, nieuw), waarde(r, fsLabel("Gewenst hypotheekbedrag")));
    }
}

TEST_F(FinancieringsSpecificatieTest, RoundingRemainderHasALineOfItsOwnOwnMoneyAndTheExtraAmountShowAsEntered)
{
    struct GevalT
    {
        int soort;
        const char *eigen;
        const char *extra;
    };
    const GevalT gevallen[] = {
        {ssAankoopNieuwbouw, "Inbreng eigen vermogen", "Extra bedrag consumptief"},
        {ssAankoopBestaandeBouw, "Eigen inbreng vermogen", "Extra bedrag consumptief"},
    };
    nieuwbouw().Aanneemsom.setValue(250000.40);
    bestaand().Koopsom.setValue(250000.40);
    for (const GevalT &g : gevallen) {
        item.SoortScenario.setValue(g.soort);
        for (auto *f : {&nieuwbouw().EigenGeld, &bestaand().EigenGeld})
            f->setValue(10000.0);
        for (auto *f : {&nieuwbouw().ExtraBedrag, &bestaand().ExtraBedrag})
            f->setValue(0.0);
        const double rest = g.soort == ssAankoopNieuwbouw ? nieuwbouw().getAfronding() : bestaand().getAfronding();
        ASSERT_NEAR(0.40, rest, 1e-9) << g.soort;
        EXPECT_EQ(QStringLiteral("10.000,-"), waarde(zichtbaar(), fsLabel(g.eigen))) << g.soort;
        EXPECT_EQ(QStringLiteral("0,40"), waarde(zichtbaar(), fsLabel("Extra inbreng vanwege afronding"))) << g.soort;
        for (auto *f : {&nieuwbouw().ExtraBedrag, &bestaand().ExtraBedrag})
            f->setValue(5000.0);
        const QStringList r = zichtbaar();
        EXPECT_EQ(FormatBedragCenten(true, false, true, g.soort == ssAankoopNieuwbouw, 5000.0), waarde(r, fsLabel(g.extra)))
            << g.soort;
        // 255.000,40 less 10.000 and the 0,40 of the rounding.
        EXPECT_EQ(QStringLiteral("10.000,-"), waarde(r, fsLabel(g.eigen))) << g.soort;
        EXPECT_EQ(QStringLiteral("0,40"), waarde(r, fsLabel("Extra inbreng vanwege afronding"))) << g.soort;
        EXPECT_EQ(QStringLiteral("245.000,-"), waarde(r, fsLabel("Gewenst hypotheekbedrag"))) << g.soort;
    }
    // Without own money the household still pays the cents the loan drops:
    // the block shows them on their line, and they are brought in.
    item.SoortScenario.setValue(ssAankoopNieuwbouw);
    nieuwbouw().EigenGeld.setValue(0.0);
    nieuwbouw().ExtraBedrag.setValue(0.0);
    const QStringList zonder = zichtbaar();
    EXPECT_EQ(QStringLiteral("0,-"), waarde(zonder, fsLabel("Inbreng eigen vermogen")));
    EXPECT_EQ(QStringLiteral("0,40"), waarde(zonder, fsLabel("Extra inbreng vanwege afronding")));
    EXPECT_EQ(QStringLiteral("0,40"), waarde(zonder, fsLabel("Totaal ingebracht vermogen")));
    EXPECT_EQ(QStringLiteral("250.000,-"), waarde(zonder, fsLabel("Gewenst hypotheekbedrag")));
    // A second mortgage's extra box-3 amount shows as entered too; the 0,25
    // of the renovation are the rounding's.
    item.SoortScenario.setValue(ssTweedeHypotheek);
    tweede().ExtraBedragBox3.setValue(7000.0);
    tweede().Verbouwingsbedrag.setValue(20000.25);
    const QStringList tweedeRegels = zichtbaar();
    EXPECT_EQ(QStringLiteral("7.000,-"), waarde(tweedeRegels, fsLabel("Extra leenbedrag (box3)")));
    EXPECT_EQ(QStringLiteral("0\t,25"), waarde(tweedeRegels, fsLabel("Extra inbreng vanwege afronding")));
    EXPECT_EQ(QStringLiteral("27.000\t,-"), waarde(tweedeRegels, QStringLiteral("Gewenst hypotheekbedrag")));
}

TEST_F(FinancieringsSpecificatieTest, BankGuaranteeBlockFollowsTheCollateral)
{
    OnderpandItemDataT &onderpand =
        dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    onderpand.Bankgarantiebedrag.setValue(30000.0);
    for (int soort : {ssAankoopNieuwbouw, ssAankoopBestaandeBouw}) {
        item.SoortScenario.setValue(soort);
        for (bool garantie : {false, true}) {
            onderpand.Bankgarantie.setValue(garantie);
            const QStringList r = zichtbaar();
            EXPECT_EQ(garantie, r.contains(QStringLiteral("Bankgarantie|"))) << soort;
            EXPECT_EQ(garantie ? QStringLiteral("30.000,-") : QStringLiteral("<geen>"),
                      waarde(r, fsLabel("Hoogte bankgarantie")));
        }
    }
}

// ---- Second mortgage, increase and refinancing

// The own money is brought in below the need, as the loan counts it: the
// base costs are the renovation's 25.000, the loan 25.000 - 10.000.
TEST_F(FinancieringsSpecificatieTest, OwnMoneyOfASecondMortgageAndAnIncreaseIsBroughtInBelowTheNeed)
{
    struct GevalT
    {
        int soort;
        const char *eigenGeld; // the line's value
        const char *basis;
        const char *ingebracht;
        const char *hypotheek;
    };
    const GevalT gevallen[] = {{ssTweedeHypotheek, "10.000\t,-", "25.000\t,-", "10.000\t,-", "15.000\t,-"},
                               {ssEersteHypotheekOnbelast, "10.000\t,-", "25.000\t,-", "10.000\t,-", "15.000\t,-"},
                               {ssVerhogen, "10.000\t,-", "25.000,-", "10.000,-", "15.000,-"},
                               {ssOmzetten, "10.000\t,-", "25.000,-", "10.000,-", "15.000,-"}};
    for (auto *f : {&tweede().Verbouwingsbedrag, &verhogen().Verbouwingsbedrag})
        f->setValue(25000.0);
    for (auto *f : {&tweede().EigenGeld, &verhogen().EigenGeld})
        f->setValue(10000.0);
    tweede().HypothecaireInschrijving.setValue(40000.0);
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.soort);
        item.SoortScenario.setValue(g.soort);
        const QStringList r = zichtbaar();
        EXPECT_EQ(QString::fromUtf8(g.eigenGeld), waarde(r, fsLabel("Ingebracht eigen vermogen")));
        EXPECT_EQ(QString::fromUtf8(g.basis), waarde(r, QStringLiteral("Totaal basiskosten\t €")));
        EXPECT_EQ(QStringLiteral("25.000,-"), waarde(r, fsLabel("Financieringsbehoefte")));
        // Nothing to show as other costs: no heading, no total.
        EXPECT_TRUE(r.filter(QStringLiteral("Overige kosten")).isEmpty());
        EXPECT_TRUE(r.filter(QStringLiteral("Totaal Overige kosten")).isEmpty());
        EXPECT_EQ(QString::fromUtf8(g.ingebracht), waarde(r, fsLabel("Totaal ingebracht vermogen")));
        EXPECT_EQ(QString::fromUtf8(g.hypotheek), waarde(r, QStringLiteral("Gewenst hypotheekbedrag")));
        // The increase has no registration line.
        EXPECT_EQ(g.soort == ssTweedeHypotheek || g.soort == ssEersteHypotheekOnbelast ? 1 : 0,
                  r.filter(QStringLiteral("Hypothecaire inschrijving")).size());
    }
}

TEST_F(FinancieringsSpecificatieTest, OtherCostsAndReservesOfASecondMortgage)
{
    item.SoortScenario.setValue(ssTweedeHypotheek);
    tweede().Verbouwingsbedrag.setValue(40000.0);
    tweede().NotariskostenHypotheek.setValue(800.0);
    tweede().WoonAOVKoopsom.setValue(2500.0);
    tweede().EigenWoningReservePartner.setValue(6000.0);
    const QStringList r = zichtbaar();
    EXPECT_TRUE(r.contains(QStringLiteral("Overige kosten|")));
    EXPECT_EQ(QStringLiteral("2.500\t,-"), waarde(r, fsLabel("Totaal Overige kosten")));
    EXPECT_EQ(QStringLiteral("6.000\t,-"), waarde(r, fsLabel("Totaal ingebracht vermogen")));
    // 40.000 + 800 + 2.500, before the reserve is brought in.
    EXPECT_EQ(QStringLiteral("43.300,-"), waarde(r, fsLabel("Financieringsbehoefte")));
    // The desired amount has the bare caption, cents with a tab, bold:
    // 43.300 - 6.000.
    EXPECT_DOUBLE_EQ(37300.0, item.getHypotheekbedrag());
    EXPECT_EQ(QStringLiteral("37.300\t,-"), waarde(r, QStringLiteral("Gewenst hypotheekbedrag")));
}

TEST_F(FinancieringsSpecificatieTest, RefinancingNeedComesBeforeAndIgnoresTheOwnFunds)
{
    item.SoortScenario.setValue(ssOversluiten);
    oversluiten().SchuldrestBox1.setValue(180000.0);
    oversluiten().SchuldrestBox3.setValue(20000.0);
    oversluiten().Boeterente.setValue(3500.0);
    oversluiten().Verbouwingsbedrag.setValue(10000.0);
    const QString behoefteLabel = fsLabel("Financieringsbehoefte");
    QString zonder;
    for (double eigen : {0.0, 15000.0}) {
        oversluiten().EigenGeld.setValue(eigen);
        const QStringList r = zichtbaar();
        EXPECT_EQ(QStringLiteral("180.000,-"), waarde(r, fsLabel("Schuldrest oude hypotheek  (box1)")));
        EXPECT_EQ(QStringLiteral("210.000,-"), waarde(r, QStringLiteral("Totaal aankoopkosten\t €")));
        EXPECT_EQ(QStringLiteral("3.500\t,-"), waarde(r, fsLabel("Boeterente*")));
        const QString behoefte = waarde(r, behoefteLabel);
        // 180.000 + 20.000 + 10.000 + 3.500
        EXPECT_EQ(QStringLiteral("213.500,-"), behoefte);
        if (zonder.isEmpty())
            zonder = behoefte;
        EXPECT_EQ(zonder, behoefte) << "own funds do not change the need";
        const qsizetype plaatsBehoefte = r.indexOf(behoefteLabel + QLatin1Char('|') + behoefte);
        const qsizetype plaatsEigen = r.indexOf(QRegularExpression(QStringLiteral("Eigen inbreng vermogen.*")));
        if (eigen > 0) {
            ASSERT_GE(plaatsEigen, 0);
            EXPECT_LT(plaatsBehoefte, plaatsEigen);
            EXPECT_EQ(QStringLiteral("15.000,-"), waarde(r, fsLabel("Totaal ingebracht vermogen")));
        } else {
            EXPECT_LT(plaatsEigen, 0) << "hidden at 0";
            EXPECT_EQ(QStringLiteral("<geen>"), waarde(r, fsLabel("Totaal ingebracht vermogen")));
        }
    }
}

TEST_F(FinancieringsSpecificatieTest, SubtotalsOfTheKinds)
{
    const auto totaal = [this](int aSoort, const QString &aLabel) {
        item.SoortScenario.setValue(aSoort);
        return waarde(zichtbaar(), aLabel);
    };
    const QString aankoop = QStringLiteral("Totaal aankoopkosten\t €");
    // A purchase with the buyer's costs and one that is free on name.
    nieuwbouw().Aanneemsom.setValue(300000.0);
    nieuwbouw().Makelaarscourtage.setValue(3000.0);
    nieuwbouw().NotariskostenLevering.setValue(1000.0);
    nieuwbouw().Meerwerk.setValue(5000.0);
    nieuwbouw().InlosBox1KredietenPartner.setValue(250.0);
    // 300.000 + 3.000 + 1.000 + 5.000 + 250; without agent and notary.
    EXPECT_EQ(QStringLiteral("309.250\t,-"), totaal(ssAankoopNieuwbouw, aankoop));
    nieuwbouw().Koopvoorwaarde.setValue(1);
    EXPECT_EQ(QStringLiteral("305.250\t,-"), totaal(ssAankoopNieuwbouw, aankoop));

    bestaand().Koopsom.setValue(400000.0);
    bestaand().Overdrachtsbelasting.setValue(8000.0);
    bestaand().Verbouwingskosten.setValue(20000.0);
    // 400.000 + 8.000 + 20.000; free on name without the transfer tax.
    EXPECT_EQ(QStringLiteral("428.000,-"), totaal(ssAankoopBestaandeBouw, fsLabel("Totaal aankoopkosten")));
    bestaand().Koopvoorwaarde.setValue(1);
    EXPECT_EQ(QStringLiteral("420.000,-"), totaal(ssAankoopBestaandeBouw, fsLabel("Totaal aankoopkosten")));

    // Other costs: premiums, extra amount and the financed NHG deposit.
    const QString overig = fsLabel("Totaal Overige kosten");
    bestaand().NHG.setValue(false);
    bestaand().WoonAOVKoopsom.setValue(1000.0);
    bestaand().NHGStortingMeeFin.setValue(400.0);
    EXPECT_EQ(QStringLiteral("1.000,-"), totaal(ssAankoopBestaandeBouw, overig)) << "the deposit counts only with NHG";
    bestaand().NHG.setValue(true);
    EXPECT_EQ(QStringLiteral("1.400,-"), totaal(ssAankoopBestaandeBouw, overig));
    // A deposit without NHG counts nothing, so it opens no block either.
    bestaand().WoonAOVKoopsom.setValue(0.0);
    bestaand().NHG.setValue(false);
    EXPECT_EQ(QStringLiteral("<geen>"), totaal(ssAankoopBestaandeBouw, overig));
    EXPECT_TRUE(zichtbaar().filter(QStringLiteral("Overige kosten")).isEmpty());

    // A refinancing counts the penalty interest; the others do not have it.
    // Both bring in own money and the reserve.
    for (auto *f : {&oversluiten().Taxatiekosten, &verhogen().Taxatiekosten})
        f->setValue(600.0);
    for (auto *f : {&oversluiten().AfsluitprovisieBedrag, &verhogen().AfsluitprovisieBedrag})
        f->setValue(50.0);
    for (auto *f : {&oversluiten().EigenGeld, &verhogen().EigenGeld})
        f->setValue(5000.0);
    for (auto *f : {&oversluiten().EigenWoningReserve, &verhogen().EigenWoningReserve})
        f->setValue(3000.0);
    oversluiten().Boeterente.setValue(2000.0);
    oversluiten().SchuldrestBox1.setValue(100000.0);
    verhogen().Verbouwingsbedrag.setValue(100000.0);
    // 2.000 + 600 + 50 and 600 + 50; 5.000 + 3.000 brought in.
    EXPECT_EQ(QStringLiteral("2.650,-"), totaal(ssOversluiten, fsLabel("Totaal financieringskosten")));
    EXPECT_EQ(QStringLiteral("8.000,-"), totaal(ssOversluiten, fsLabel("Totaal ingebracht vermogen")));
    EXPECT_EQ(QStringLiteral("94.650,-"), totaal(ssOversluiten, QStringLiteral("Gewenst hypotheekbedrag")));
    EXPECT_EQ(QStringLiteral("650,-"), totaal(ssVerhogen, fsLabel("Totaal Financieringskosten")));
    EXPECT_EQ(QStringLiteral("8.000,-"), totaal(ssVerhogen, fsLabel("Totaal ingebracht vermogen")));
    EXPECT_EQ(QStringLiteral("92.650,-"), totaal(ssVerhogen, QStringLiteral("Gewenst hypotheekbedrag")));
}

// The self-employed buyer of the walk: a home of 380.000, 40.000 of her own
// and 2.500 of advice fee that EDR Works pays, which the purchase took off
// the mortgage amount. The fee is a financing cost and, paid by EDR Works,
// among the funds brought in: the need less those funds is the mortgage
// amount the application and the construction carry.
TEST_F(FinancieringsSpecificatieTest, TheFeeEDRWorksPaysIsBroughtInAndTheLinesAddUpToTheLoan)
{
    item.SoortScenario.setValue(ssAankoopBestaandeBouw);
    item.Adviesvergoedingen.addNew().VastBedrag.setValue(2500.0);
    BestaandeBouwDataT &b = bestaand();
    b.NHG.setValue(false);
    b.Koopsom.setValue(380000.0);
    b.Overdrachtsbelasting.setValue(7600.0);
    b.NotariskostenLevering.setValue(2515.0);
    b.NotariskostenHypotheek.setValue(1365.0);
    b.Taxatiekosten.setValue(720.0);
    b.AfsluitprovisieBedrag.setValue(2500.0);
    b.EigenGeld.setValue(40000.0);
    b.EDRgefinancieerdBox3.setValue(2500.0);
    ASSERT_DOUBLE_EQ(item.getHypotheekbedrag(), 352200.0);

    const QStringList r = zichtbaar();
    EXPECT_EQ(QStringLiteral("394.700,-"), waarde(r, fsLabel("Financieringsbehoefte")));
    EXPECT_EQ(QStringLiteral("40.000,-"), waarde(r, fsLabel("Eigen inbreng vermogen")));
    EXPECT_EQ(QStringLiteral("2.500,-"), waarde(r, fsLabel("Gefinancieerd via EDR Works")));
    EXPECT_EQ(QStringLiteral("42.500,-"), waarde(r, fsLabel("Totaal ingebracht vermogen")));
    EXPECT_EQ(QStringLiteral("352.200,-"), waarde(r, fsLabel("Gewenst hypotheekbedrag")));
    EXPECT_EQ(QStringLiteral("352.200,-"), waarde(r, fsLabel("Box 1**")));
    EXPECT_LT(r.indexOf(QRegularExpression(QStringLiteral("Eigen inbreng vermogen.*"))),
              r.indexOf(QRegularExpression(QStringLiteral("Gefinancieerd via EDR Works.*"))));

    // Without EDR Works the fee is borrowed and the block has no such line.
    b.EDRgefinancieerdBox3.setValue(0.0);
    const QStringList zonder = zichtbaar();
    EXPECT_EQ(QStringLiteral("<geen>"), waarde(zonder, fsLabel("Gefinancieerd via EDR Works")));
    EXPECT_EQ(QStringLiteral("40.000,-"), waarde(zonder, fsLabel("Totaal ingebracht vermogen")));
    EXPECT_EQ(QStringLiteral("354.700,-"), waarde(zonder, fsLabel("Gewenst hypotheekbedrag")));
}

// Every kind: the fee EDR Works pays is a line of the funds brought in, and
// the funds and the need come to the mortgage amount.
TEST_F(FinancieringsSpecificatieTest, EveryKindCountsTheFeeEDRWorksPaysAmongTheFundsBroughtIn)
{
    nieuwbouw().Aanneemsom.setValue(300000.0);
    bestaand().Koopsom.setValue(300000.0);
    tweede().Verbouwingsbedrag.setValue(30000.0);
    verhogen().Verbouwingsbedrag.setValue(30000.0);
    oversluiten().SchuldrestBox1.setValue(200000.0);
    const auto zet = [](auto &f) {
        f.NHG.setValue(false);
        f.EDRgefinancieerdBox1.setValue(500.0);
        f.EDRgefinancieerdBox3.setValue(1000.0);
    };
    zet(nieuwbouw());
    zet(bestaand());
    zet(tweede());
    zet(verhogen());
    zet(oversluiten());
    // Every kind's need is before the funds brought in.
    for (int soort : {ssAankoopNieuwbouw, ssAankoopBestaandeBouw, ssTweedeHypotheek, ssVerhogen, ssOversluiten}) {
        SCOPED_TRACE(soort);
        item.SoortScenario.setValue(soort);
        const QStringList r = zichtbaar();
        // An amount as the lines write it: "1.500,-", "1.500\t,-" or "1.500,25".
        const auto bedragUit = [](QString aTekst) {
            aTekst.remove(QLatin1Char('\t')).remove(QLatin1Char('.')).replace(QStringLiteral(",-"), QString());
            return aTekst.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        const QStringList edr = r.filter(QStringLiteral("Gefinancieerd via EDR Works"));
        ASSERT_EQ(edr.size(), 1);
        EXPECT_DOUBLE_EQ(bedragUit(edr.first().section(QLatin1Char('|'), 1)), 1500.0);
        const double hypotheek = item.getHypotheekbedrag();
        const double behoefte = bedragUit(waarde(r, fsLabel("Financieringsbehoefte")));
        const double ingebracht = bedragUit(waarde(r, fsLabel("Totaal ingebracht vermogen")));
        EXPECT_DOUBLE_EQ(ingebracht, 1500.0);
        EXPECT_DOUBLE_EQ(behoefte - ingebracht, hypotheek);
    }
}

// ---- The catalogue

TEST(FinancieringsSpecificatieTeksten, EveryKeyIsInTheProgramsCatalogue)
{
    const QStringList sleutels = fspec::GebruikteTekstSleutels();
    EXPECT_GT(sleutels.size(), 60);
    for (const QString &s : sleutels)
        EXPECT_TRUE(GeneratorTekstenT::Instance().Bevat(s)) << s.toStdString();
    EXPECT_EQ(QStringLiteral("Adviesvergoeding* "), GeneratorTekst(QStringLiteral("FinAdviesvergoedingUren")))
        << "the trailing blank is kept";
    EXPECT_EQ(QStringLiteral("Schuldrest oude hypotheek  (box1)"), GeneratorTekst(QStringLiteral("FinSchuldrestBox1")));
}

// ---- Golden paragraphs

class FinancieringsSpecificatieGolden : public FinancieringsSpecificatieTest
{
protected:
    void fees()
    {
        AdviesVergoedingDataT &a = item.Adviesvergoedingen.addNew();
        a.AfsluitPercentage.setValue(1.0);
        AdviesVergoedingDataT &b = item.Adviesvergoedingen.addNew();
        b.VastBedrag.setValue(1250.0);
        b.VastBedragBox3.setValue(150.0);
        AdviesVergoedingDataT &c = item.Adviesvergoedingen.addNew();
        c.AantalUur.setValue(2.5);
        c.Uurtarief.setValue(120.0);
    }
    // Stores the fees on the financing object as the financing page does:
    // the fixed box-3 fees, and the hours and fixed fees with the percentage
    // grossed up in whole euros over the need less the funds before it.
    template <class F> void slaVergoedingenOp(F &f)
    {
        f.AdviesvergoedingBox3.setValue(item.Adviesvergoedingen.getTotaalVast(false));
        f.AfsluitprovisieBedrag.setValue(0.0);
        f.AfsluitprovisieBedrag.setValue(item.Adviesvergoedingen.getTotaalUren(true, f.getBenodigdBedrag()));
    }
    QString paragraaf()
    {
        QStringList regels;
        for (const auto &r : bouw(&item))
            regels << fsRegel(*r);
        return regels.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
};

TEST_F(FinancieringsSpecificatieGolden, OneCalculationOfEachKind)
{
    fees();
    OnderpandItemDataT &onderpand =
        dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    onderpand.Bankgarantie.setValue(true);
    onderpand.Bankgarantiebedrag.setValue(25000.0);

    NieuwbouwDataT &n = nieuwbouw();
    n.Aanneemsom.setValue(325000.0);
    n.Makelaarscourtage.setValue(2750.0);
    n.NotariskostenLevering.setValue(1100.0);
    n.NHG.setValue(true);
    n.Meerwerk.setValue(15000.0);
    n.EnergieBesparendeVoorzieningen.setValue(6000.0);
    n.NotariskostenHypotheek.setValue(950.0);
    n.BorgtochtprovisieNHG.setValue(2145.37);
    n.Renteverlies.setValue(3200.0);
    n.KostenBouwDepot.setValue(250.0);
    n.ExtraBedrag.setValue(5000.0);
    n.SchadeKoopsom.setValue(1200.0);
    n.EigenGeld.setValue(30000.0);
    n.EigenWoningReserve.setValue(12000.0);
    n.HypothecaireInschrijving.setValue(350000.0);
    item.SoortScenario.setValue(ssAankoopNieuwbouw);
    slaVergoedingenOp(n);
    VergelijkMetGolden(QStringLiteral("kosten-nieuwbouw.txt"), paragraaf());

    BestaandeBouwDataT &b = bestaand();
    b.NHG.setValue(false);
    b.Koopsom.setValue(410000.0);
    b.KoopsomRoerend.setValue(7500.0);
    b.Overdrachtsbelasting.setValue(8050.0);
    b.Makelaarscourtage.setValue(4100.0);
    b.NotariskostenLevering.setValue(1250.0);
    b.Verbouwingskosten.setValue(35000.0);
    b.NotariskostenHypotheek.setValue(1050.0);
    b.Taxatiekosten.setValue(695.0);
    b.WoonAOVKoopsom.setValue(1800.0);
    b.EigenGeld.setValue(45000.0);
    b.EigenWoningReservePartner.setValue(9000.0);
    b.HypothecaireInschrijving.setValue(450000.0);
    item.SoortScenario.setValue(ssAankoopBestaandeBouw);
    slaVergoedingenOp(b);
    VergelijkMetGolden(QStringLiteral("kosten-bestaandebouw.txt"), paragraaf());

    onderpand.Bankgarantie.setValue(false);
    TweedeHypotheekDataT &t = tweede();
    t.Verbouwingsbedrag.setValue(30000.0);
    t.NHG.setValue(true);
    t.BorgtochtprovisieNHG.setValue(210.0);
    t.InlosBedragVerplichtingen.setValue(6500.0);
    t.EigenGeld.setValue(5000.0);
    t.NotariskostenHypotheek.setValue(750.0);
    t.Taxatiekosten.setValue(550.0);
    t.EigenWoningReserve.setValue(4000.0);
    t.HypothecaireInschrijving.setValue(40000.0);
    item.SoortScenario.setValue(ssEersteHypotheekOnbelast);
    slaVergoedingenOp(t);
    VergelijkMetGolden(QStringLiteral("kosten-tweedehypotheek.txt"), paragraaf());

    VerhogenDataT &v = verhogen();
    v.NHG.setValue(false);
    v.Verbouwingsbedrag.setValue(22000.0);
    v.ExtraBedragBox3.setValue(8000.0);
    v.BedragAfkoopExPartner.setValue(60000.0);
    v.NotariskostenHypotheek.setValue(700.0);
    v.SchadeKoopsom.setValue(900.0);
    v.EigenGeld.setValue(2500.0);
    item.SoortScenario.setValue(ssVerhogen);
    slaVergoedingenOp(v);
    VergelijkMetGolden(QStringLiteral("kosten-verhogen.txt"), paragraaf());

    OversluitenDataT &o = oversluiten();
    o.NHG.setValue(false);
    o.SchuldrestBox1.setValue(210000.0);
    o.SchuldrestBox3.setValue(15000.0);
    o.Boeterente.setValue(4200.0);
    o.NotariskostenHypotheek.setValue(850.0);
    o.Taxatiekosten.setValue(650.0);
    o.Overdrachtsbelasting.setValue(0.0);
    o.EigenGeld.setValue(10000.0);
    o.HypothecaireInschrijving.setValue(260000.0);
    item.SoortScenario.setValue(ssOversluiten);
    slaVergoedingenOp(o);
    VergelijkMetGolden(QStringLiteral("kosten-oversluiten.txt"), paragraaf());
}

// ---- In a written document

// The advice report the program ships, filled as the documents page fills
// it and read back from the written file.
TEST_F(FinancieringsSpecificatieTest, TheShippedAdviceReportCarriesTheSpecification)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    ASSERT_TRUE(MeegeleverdeSjablonen().contains(QStringLiteral("Adviesrapport Demonstratie.dotx")));
    const QString sjabloon = InstalleerSjabloon(map.path(), QStringLiteral("Adviesrapport Demonstratie.dotx"));
    ASSERT_TRUE(QFileInfo(sjabloon).isFile());
    OpenXMLReportMediumT medium(QStringLiteral("HYP1"), map.path());
    GeneratorOpnameT opname{QStringList()};
    opname.diensten.Inventarisatie = nullptr; // the program's step

    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*dossier);
    advies.SoortScenario.setValue(ssOversluiten);
    advies.Oversluiten.getOversluiten().SchuldrestBox1.setValue(123456.0);
    auto generator = std::make_unique<ReportGeneratorT>(nullptr, medium, sjabloon, 1, dossier->HuidigeSituatie,
                                                        &advies, 0, nullptr, QStringLiteral("TP1"), nullptr,
                                                        QStringLiteral("Adviesrapport"), -1, false, opname.diensten);
    ASSERT_TRUE(generator->Fill(67, 0, QString()));
    const QString uit = map.filePath(QStringLiteral("uit.docx"));
    generator->Report().SetOutputFile(uit);
    generator->Report().SaveDescription();
    generator->Report().Generate();
    generator.reset();

    const QByteArray document = docx_test::deel(uit, QStringLiteral("word/document.xml"));
    ASSERT_FALSE(document.isEmpty());
    EXPECT_TRUE(docx_test::xmlFout(document).isEmpty());
    const QString tekst = docx_test::tekst(document);
    for (const char *deel : {"Financieringsopzet", "Oversluiten", "Schuldrest oude hypotheek  (box1)", "123.456,-",
                             "Financieringsbehoefte", "Gewenst hypotheekbedrag", "Fiscale splitsing"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << '\n' << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("[Inventarisatie"))) << "no placeholder is left";
    // The specification follows its heading.
    EXPECT_LT(tekst.indexOf(QStringLiteral("Financieringsopzet")), tekst.indexOf(QStringLiteral("Schuldrest oude hypotheek  (box1)")));
}

} // namespace
