// The calculation paragraph of the inventory on the reference advice.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "reports/generator/advice/InventarisatieSecties.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

using namespace generator_test;

QStringList scenarioZichtbaar(const LineListT &aLijst)
{
    QStringList regels;
    for (const auto &r : aLijst)
        if (!r->Hidden)
            regels << QStringLiteral("%1|%2|%3").arg(r->Indent).arg(r->Part1, r->Part2);
    return regels;
}

class InventarisatieScenarioTest : public GeneratorTest
{
protected:
    QStringList regels(bool anOpzetAlsTabel = false)
    {
        const InventarisatieSectiesT s(
            {dossier->HuidigeSituatie, &advies(), [] { return true; },
             [](const QString &a) {
                 return a == QStringLiteral("ONBEKEND") ? QString() : QStringLiteral("Lening ") + a;
             },
             [](const QString &c) { return QStringLiteral("Product ") + c; }, anOpzetAlsTabel});
        return scenarioZichtbaar(s.BuildInventarisatieScenario());
    }
    LeningdeelArrayFieldT &delen() { return advies().HypotheekConstructie.getObject().LeningDelen; }
};

TEST_F(InventarisatieScenarioTest, HeadingAndTheLinesOfTheKind)
{
    struct GevalT
    {
        int soort;
        const char *kenmerk; // a line only that kind writes; none for kind 7
    };
    const GevalT gevallen[] = {{0, "Aanneemsom:"},   {1, "Makelaarscourtage:"},
                               {2, "Stijging WOZ:"}, {3, "Stijging WOZ:"},
                               {4, "Boeterente:"},   {7, nullptr}};
    advies().Omschrijving.setValue(QStringLiteral("Advies A"));
    advies().AankoopNieuwbouw.getObject().Aanneemsom.setValue(300000.0);
    advies().AankoopBestaandeBouw.getObject().Makelaarscourtage.setValue(2500.0);
    advies().Oversluiten.getObject().Boeterente.setValue(1500.0);
    for (const GevalT &g : gevallen) {
        advies().SoortScenario.setValue(g.soort);
        const QStringList r = regels();
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(QStringLiteral("0|Hypotheekberekening - %1 (Advies A)|")
                      .arg(advies().SoortScenario.getDisplayName()),
                  r.first());
        const QString alles = r.join(QLatin1Char('\n'));
        if (g.kenmerk)
            EXPECT_TRUE(alles.contains(QString::fromUtf8(g.kenmerk))) << g.soort;
        else
            EXPECT_FALSE(alles.contains(QStringLiteral("Financieringskosten (aftrekbaar)")))
                << g.soort;
        EXPECT_TRUE(r.contains(QStringLiteral("0|Financieringsbehoefte|")));
        EXPECT_TRUE(r.contains(QStringLiteral("0|Hypotheekconstructie|")));
    }
}

// The fee as it is charged and the financing tables print it: to the cent,
// never cut to whole euros beside the same fee with its cents.
TEST_F(InventarisatieScenarioTest, GuaranteeFeeIsPrintedToTheCent)
{
    advies().SoortScenario.setValue(1);
    BestaandeBouwDataT &f = advies().AankoopBestaandeBouw.getObject();
    f.NHG.setValue(true);
    for (const auto &[fee, regel] : {std::pair{1273.49, "2|Borgtochtprovisie NHG:|€ 1.273,49"},
                                     std::pair{1234.99, "2|Borgtochtprovisie NHG:|€ 1.234,99"},
                                     std::pair{1360.0, "2|Borgtochtprovisie NHG:|€ 1.360,-"}}) {
        f.BorgtochtprovisieNHG.setValue(fee);
        EXPECT_TRUE(regels().contains(QString::fromUtf8(regel))) << regel << '\n'
                                                                 << regels().join('\n').toStdString();
    }
}

TEST_F(InventarisatieScenarioTest, FinancingNeedAddsUp)
{
    advies().SoortScenario.setValue(1);
    advies().AankoopBestaandeBouw.getObject().EigenGeld.setValue(20000.0);
    advies().AankoopBestaandeBouw.getObject().ExtraBedrag.setValue(5000.0);
    advies().AankoopBestaandeBouw.getObject().Koopsom.setValue(300000.0);
    ASSERT_GE(delen().getCount(), 1);
    delen().getItems(0).BedragBox1.setValue(200000.0);
    const HypotheekBerekeningItemDataT &a = advies();
    ASSERT_GT(a.getEigenMiddelen(), 0.0);
    const QStringList r = regels();
    const qsizetype kop = r.indexOf(QStringLiteral("0|Financieringsbehoefte|"));
    ASSERT_GE(kop, 0);
    // The total is the need with the extra amount among it, 300.000 +
    // 5.000; less the own money it is the loan, 305.000 - 20.000.
    EXPECT_DOUBLE_EQ(285000.0, a.getHypotheekbedrag());
    EXPECT_EQ(r.mid(kop + 1, 4),
              QStringList({QStringLiteral("1|Totaal:|€ 305.000,-"), QStringLiteral("1|Eigen geld:|€ 20.000,-"),
                           QStringLiteral("1|Extra bedrag:|€ 5.000,-"),
                           QStringLiteral("1|Hypotheekbedrag:|€ 285.000,-")}));
}

// A document that prints the financing set-up as its table states the
// need, the own money and the loan there: the scenario's section keeps its
// heading, bridging and construction, without the need's lines.
TEST_F(InventarisatieScenarioTest, WithTheSetUpAsTableTheNeedIsNotRepeated)
{
    advies().SoortScenario.setValue(1);
    advies().AankoopBestaandeBouw.getObject().EigenGeld.setValue(20000.0);
    advies().AankoopBestaandeBouw.getObject().Koopsom.setValue(300000.0);
    ASSERT_GE(delen().getCount(), 1);
    delen().getItems(0).BedragBox1.setValue(200000.0);
    const QStringList met = regels(false);
    const QStringList zonder = regels(true);
    ASSERT_TRUE(met.contains(QStringLiteral("0|Financieringsbehoefte|"))) << met.join('\n').toStdString();
    for (const QString &regel : zonder) {
        EXPECT_FALSE(regel.contains(QStringLiteral("Financieringsbehoefte"))) << regel.toStdString();
        for (const char *label : {"|Totaal:|", "|Eigen geld:|", "|Extra bedrag:|", "|Hypotheekbedrag:|"})
            EXPECT_FALSE(regel.contains(QString::fromUtf8(label))) << regel.toStdString();
    }
    // Everything else stands as before, in its order.
    QStringList rest = met;
    const qsizetype kop = rest.indexOf(QStringLiteral("0|Financieringsbehoefte|"));
    while (kop + 1 < rest.size() && rest[kop + 1].startsWith(QStringLiteral("1|")) &&
           !rest[kop + 1].startsWith(QStringLiteral("1|Overbrugging")))
        rest.removeAt(kop + 1);
    rest.removeAt(kop);
    EXPECT_EQ(zonder.join('\n').toStdString(), rest.join('\n').toStdString());
    EXPECT_GT(zonder.size(), 2);
}

// A new build that takes 90.000 of the current loan along and a starter
// loan of 20.000, which costs 0,55 % NHG fee and 1,5 %: 19.590 net. Each is
// a line of its own, and the total less all that is brought in is the loan:
// 300.000 - 10.000 - 90.000 - 19.590 = 180.410.
TEST_F(InventarisatieScenarioTest, MovedLoanPartsAndTheStarterLoanAreLinesOfTheFinancingNeed)
{
    FinancieringWaardenT::setLookup([](int anId, double aDefault) {
        if (anId == FinancieringWaardenT::kNHGProvisie)
            return 0.0055;
        return anId == FinancieringWaardenT::kStartersleningKosten ? 1.5 : aDefault;
    });
    advies().SoortScenario.setValue(0);
    NieuwbouwDataT &f = advies().AankoopNieuwbouw.getObject();
    f.Aanneemsom.setValue(300000.0);
    f.EigenGeld.setValue(10000.0);
    f.MeeverhuisdBox1.setValue(80000.0);
    f.MeeverhuisdBox3.setValue(10000.0);
    f.BedragStarterslening.setValue(20000.0);
    const QStringList r = regels();
    FinancieringWaardenT::setLookup({});
    const qsizetype kop = r.indexOf(QStringLiteral("0|Financieringsbehoefte|"));
    ASSERT_GE(kop, 0);
    // "Extra bedrag:" is hidden at 0.
    EXPECT_EQ(r.mid(kop + 1, 5),
              QStringList({QStringLiteral("1|Totaal:|€ 300.000,-"), QStringLiteral("1|Eigen geld:|€ 10.000,-"),
                           QStringLiteral("1|Meeverhuisde leningdelen:|€ 90.000,-"),
                           QStringLiteral("1|Starterslening (minus kosten):|€ 19.590,-"),
                           QStringLiteral("1|Hypotheekbedrag:|€ 180.410,-")}));
}

// The walk's buyer: 380.000 with 40.000 of her own and 2.500 of advice fee
// that EDR Works pays. The total is the financing need of the costs table,
// 394.700: the mortgage of 352.200 and the two amounts brought in.
TEST_F(InventarisatieScenarioTest, TheFeeEDRWorksPaysIsALineOfTheFinancingNeed)
{
    advies().SoortScenario.setValue(1);
    BestaandeBouwDataT &f = advies().AankoopBestaandeBouw.getObject();
    f.Koopsom.setValue(380000.0);
    f.Overdrachtsbelasting.setValue(7600.0);
    f.NotariskostenLevering.setValue(2515.0);
    f.NotariskostenHypotheek.setValue(1365.0);
    f.Taxatiekosten.setValue(720.0);
    f.AfsluitprovisieBedrag.setValue(2500.0);
    f.EigenGeld.setValue(40000.0);
    f.EDRgefinancieerdBox3.setValue(2500.0);
    ASSERT_DOUBLE_EQ(advies().getHypotheekbedrag(), 352200.0);
    const QStringList r = regels();
    const qsizetype kop = r.indexOf(QStringLiteral("0|Financieringsbehoefte|"));
    ASSERT_GE(kop, 0);
    // "Extra bedrag:" is hidden at 0.
    EXPECT_EQ(r.mid(kop + 1, 4).join(QLatin1Char('\n')).toStdString(),
              QStringList({QStringLiteral("1|Totaal:|€ 394.700,-"), QStringLiteral("1|Eigen geld:|€ 40.000,-"),
                           QStringLiteral("1|Gefinancieerd via EDR Works:|€ 2.500,-"),
                           QStringLiteral("1|Hypotheekbedrag:|€ 352.200,-")})
                  .join(QLatin1Char('\n'))
                  .toStdString());
}

TEST_F(InventarisatieScenarioTest, LoanPartsWithoutArrangementAreSkipped)
{
    ASSERT_GE(delen().getCount(), 2);
    LeningdeelDataT &eerste = delen().getItems(0);
    eerste.Arrangement.setValue(QStringLiteral("ARR1"));
    eerste.Bestaand.setValue(true);
    eerste.Looptijd.setValue(20);
    eerste.LooptijdInMnd.setValue(3);
    delen().getItems(1).Arrangement.setValue(QString());
    for (int i = 2; i < delen().getCount(); ++i)
        delen().getItems(i).Arrangement.setValue(QStringLiteral("ONBEKEND"));
    const QStringList r = regels();
    EXPECT_TRUE(r.contains(QStringLiteral("2|Omschrijving:|Lening ARR1")));
    EXPECT_TRUE(r.contains(QStringLiteral("2|Restant looptijd (maanden):|243")));
    const int delenMetArrangement = std::min(5, delen().getCount()) - 1;
    EXPECT_EQ(delenMetArrangement, r.filter(QRegularExpression(QStringLiteral("^1\\|Leningdeel \\d\\|$"))).size());
    // Each part's block is numbered by its place; the skipped slot keeps its number.
    EXPECT_TRUE(r.contains(QStringLiteral("1|Leningdeel 1|")));
    EXPECT_FALSE(r.contains(QStringLiteral("1|Leningdeel 2|")));
    if (delen().getCount() > 2) {
        EXPECT_TRUE(r.contains(QStringLiteral("1|Leningdeel 3|")));
    }
    // A product the database does not know has no description line.
    EXPECT_EQ(1, r.filter(QStringLiteral("|Omschrijving:|Lening")).size());
}

TEST(InventarisatieVerzekerden, OnlyTheFirstClientIsRespelled)
{
    const std::pair<const char *, const char *> gevallen[] = {
        {"Cliënt en Cliënt", "Cliënt en Cliënt"},
        {"Partner", "Partner"},
        {"client", "client"},
        {"Partner en Cliënt", "Partner en Cliënt"},
    };
    for (const auto &[in, uit] : gevallen)
        EXPECT_EQ(QString::fromUtf8(uit), VerzekerdenTekst(QString::fromUtf8(in)));
}

} // namespace

// A part's heading states amount, rate and fixed-rate period; without a
// period it ends at the rate.
TEST_F(InventarisatieScenarioTest, LoanPartHeadingEndsAtTheRateWithoutAFixedPeriod)
{
    ASSERT_GE(delen().getCount(), 2);
    for (int i = 2; i < delen().getCount(); ++i)
        delen().getItems(i).Arrangement.setValue(QString());
    LeningdeelDataT &eerste = delen().getItems(0);
    eerste.Arrangement.setValue(QStringLiteral("ARR1"));
    eerste.BedragBox1.setValue(220000.0);
    eerste.BedragBox3.setValue(0.0);
    eerste.Rente.setValue(4.0);
    eerste.RentevastPeriode.setValue(QString());
    LeningdeelDataT &tweede = delen().getItems(1);
    tweede.Arrangement.setValue(QStringLiteral("ARR2"));
    tweede.BedragBox1.setValue(50000.0);
    tweede.BedragBox3.setValue(10000.0);
    tweede.Rente.setValue(4.2);
    tweede.RentevastPeriode.setValue(QStringLiteral("10 jaar"));
    const QStringList r = regels();
    const qsizetype kop1 = r.indexOf(QString::fromUtf8("0|leningdeel - € 220.000, 4,00%|"));
    ASSERT_GE(kop1, 0) << r.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QStringLiteral("1|Leningdeel 1|"), r.at(kop1 + 1));
    const qsizetype kop2 = r.indexOf(QString::fromUtf8("0|leningdeel - € 60.000, 4,20%, 10 jaar|"));
    ASSERT_GE(kop2, 0) << r.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QStringLiteral("1|Leningdeel 2|"), r.at(kop2 + 1));
}

// One loan part, one rate: the rate C.1 shows (with the surcharge in it)
// in the heading and on the part's line; the surcharge and the discount
// each on a line of their own.
TEST_F(InventarisatieScenarioTest, TheLoanPartsRateIsPrintedOnceAndTheSurchargeAsASurcharge)
{
    ASSERT_GE(delen().getCount(), 1);
    for (int i = 1; i < delen().getCount(); ++i)
        delen().getItems(i).Arrangement.setValue(QString());
    LeningdeelDataT &deel = delen().getItems(0);
    deel.Arrangement.setValue(QStringLiteral("ARR1"));
    deel.BedragBox1.setValue(421656.0);
    deel.BedragBox3.setValue(0.0);
    deel.Rente.setValue(3.95);
    deel.Korting.setValue(0.1);
    deel.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    advies().RenteOpslag.setValue(0.25);
    const QStringList r = regels();
    const qsizetype kop = r.indexOf(QString::fromUtf8("0|leningdeel - € 421.656, 3,95%, 10 jaar vast|"));
    ASSERT_GE(kop, 0) << r.join(QLatin1Char('\n')).toStdString();
    QStringList deelRegels;
    for (qsizetype i = kop + 1; i < r.size() && !r.at(i).startsWith(QLatin1String("0|")); ++i)
        deelRegels << r.at(i);
    EXPECT_TRUE(deelRegels.contains(QStringLiteral("2|Rente (%):|3,95"))) << deelRegels.join('\n').toStdString();
    EXPECT_TRUE(deelRegels.contains(QStringLiteral("2|Verrekende opslag (%):|0,25")))
        << deelRegels.join('\n').toStdString();
    for (const QString &regel : deelRegels)
        EXPECT_FALSE(regel.contains(QStringLiteral("4,20")) || regel.contains(QStringLiteral("4,30")))
            << regel.toStdString();
}

namespace {

// A ported part stands in the construction as a new one does, numbered on
// after it: its lender, form, the rate after the move, and the fixed period
// and term it has left when the advice starts. The part of the walk: 212.400
// at Oranjebank from 1 June 2016 for 360 months, its rate of 3,10 % fixed
// for 240 months (113 left typed in December 2026); the advice starts 1
// April 2027. By hand: the term ends 1 June 2046, 230 months on; the rate's
// fixed period ends 1 June 2036, 110 months on (the start date settles it,
// not the months typed).
TEST_F(InventarisatieScenarioTest, APortedPartHasItsLenderRateFixedPeriodAndTermLeft)
{
    const ScopedClockOverrideT klok(MakeDate(15, 12, 2026));
    advies().SoortScenario.setValue(1);
    advies().Ingangsdatum.setValue(MakeDate(1, 4, 2027));
    advies().getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    advies().AankoopBestaandeBouw.getObject().Koopsom.setValue(560000.0);
    advies().AankoopBestaandeBouw.getObject().MeeverhuisdBox1.setValue(212400.0);
    ASSERT_GE(delen().getCount(), 1);
    for (int i = 0; i < delen().getCount(); ++i)
        delen().getItems(i).Arrangement.setValue(i == 0 ? QStringLiteral("ARR1") : QString());
    delen().getItems(0).BedragBox1.setValue(155498.0);
    HuidigeSituatieDataT &hs = dossier->HuidigeSituatie.getHuidigeSituatie();
    hs.OnderpandGegevens.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.Geldverstrekker.setValue(QStringLiteral("Oranjebank"));
    const KoopLeningdeelVeldenT &deel = koop.deel(1);
    deel.Meeverhuizen->setValue(true);
    deel.BedragBox1->setValue(212400.0);
    deel.SoortHypotheek->setValue(shAnnuiteitenHypotheek);
    deel.IngangsDatum->setValue(MakeDate(1, 6, 2016));
    deel.Looptijd->setValue(360);
    deel.OorsprRVP->setValue(240);
    deel.RVP->setValue(113);
    deel.ToekomstRente->setValue(3.10);

    const QStringList r = regels();
    const qsizetype kop = r.indexOf(QStringLiteral("0|leningdeel - € 212.400, 3,10%, 110 maanden resterend|"));
    ASSERT_GE(kop, 0) << r.join('\n').toStdString();
    EXPECT_EQ(r.value(kop + 1), QStringLiteral("1|Leningdeel 2|"));
    const QStringList blok = r.mid(kop + 2, 8);
    for (const QString &regel :
         {QStringLiteral("2|Omschrijving:|") + deel.SoortHypotheek->getDisplayName(),
          QStringLiteral("2|Geldverstrekker:|Oranjebank"), QStringLiteral("2|Meeverhuisd:|ja"),
          QStringLiteral("2|Restant looptijd (maanden):|230"),
          QStringLiteral("2|Rentevastperiode:|110 maanden resterend")})
        EXPECT_TRUE(blok.contains(regel)) << regel.toStdString() << " in\n" << blok.join('\n').toStdString();
    EXPECT_TRUE(blok.filter(QStringLiteral("|€ 212.400,-")).size() == 1) << blok.join('\n').toStdString();
    EXPECT_TRUE(blok.filter(QRegularExpression(QStringLiteral("^2\\|Rente.*\\|3,1"))).size() == 1)
        << blok.join('\n').toStdString();

    // No rate after the move asked: the part keeps its own, not 0 %.
    deel.ToekomstRente->setNull();
    deel.Rente->setValue(2.9);
    EXPECT_TRUE(regels().contains(QStringLiteral("0|leningdeel - € 212.400, 2,90%, 110 maanden resterend|")))
        << regels().join('\n').toStdString();

    // Not ported: no such part.
    advies().getScenariosVervolg().HypotheekMeeverhuizen.setValue(false);
    EXPECT_FALSE(regels().contains(QStringLiteral("1|Leningdeel 2|")));
}

} // namespace

// The energy-saving part of the extra work or the renovation under NHG is an
// amount like the lines around it: grouped in thousands, cents only when it
// has them.
TEST_F(InventarisatieScenarioTest, TheEnergySavingPartIsWrittenAsAnAmount)
{
    struct GevalT
    {
        int soort;
        double energie;
        const char *regel;
    };
    const GevalT gevallen[] = {
        {0, 8000.0, "waarvan energiebesparende voorzieningen (€ 8.000)"},
        {0, 12500.5, "waarvan energiebesparende voorzieningen (€ 12.500,50)"},
        {1, 20000.0, "waarvan energiebesparende voorzieningen (€ 20.000)"},
    };
    NieuwbouwDataT &nieuw = advies().AankoopNieuwbouw.getObject();
    BestaandeBouwDataT &bestaand = advies().AankoopBestaandeBouw.getObject();
    nieuw.NHG.setValue(true);
    nieuw.Meerwerk.setValue(14500.0);
    bestaand.NHG.setValue(true);
    bestaand.Verbouwingskosten.setValue(30000.0);
    for (const GevalT &g : gevallen) {
        advies().SoortScenario.setValue(g.soort);
        nieuw.EnergieBesparendeVoorzieningen.setValue(g.energie);
        bestaand.EnergieBesparendeVoorzieningen.setValue(g.energie);
        const QString alles = regels().join(QLatin1Char('\n'));
        EXPECT_TRUE(alles.contains(QString::fromUtf8(g.regel))) << g.regel << '\n' << alles.toStdString();
    }
}
