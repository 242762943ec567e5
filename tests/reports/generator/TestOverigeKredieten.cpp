// The financial obligations in two columns of paragraphs.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "model/VerplichtingMaandtermijn.h"
#include "core/base/Dates.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "calculation/engine/CalculationResults.h"
#include "reports/generator/advice/GeneratorPlaatsingen.h"
#include "reports/generator/advice/OverigeKredieten.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "reports/charts/JaarVergelijkingTabel.h"
#include "reports/charts/ResultaatTabellen.h"
#include "tests/reports/charts/ChartTestSupport.h"

#include <gtest/gtest.h>

#include <QChartView>
#include <QXYSeries>

#include <algorithm>
#include <array>
#include <map>

namespace {

using namespace generator_test;

QStringList kredietZichtbaar(const LineListT &aLijst)
{
    QStringList regels;
    for (const auto &r : aLijst)
        if (!r->Hidden)
            regels << r->Part1 + QLatin1Char('|') + r->Part2;
    return regels;
}

class OverigeKredietenTest : public GeneratorTest
{
protected:
    VerplichtingenBKRFieldT &lijst()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie()
            .InkomenGegevens.getAnalyseInkomen()
            .Verplichtingen;
    }
    void SetUp() override
    {
        GeneratorTest::SetUp();
        while (lijst().getCount() > 0)
            lijst().remove(&lijst().getItems(0));
    }
    VerplichtingBKRDataT &krediet(const QString &aNummer, double aLimiet, double aSaldo,
                                  double aRente)
    {
        VerplichtingBKRDataT &k = lijst().addNew();
        k.Soort.setValue(1);
        k.Contractnummer.setValue(aNummer);
        k.Limiet.setValue(aLimiet);
        k.UitstaandSaldo.setValue(aSaldo);
        k.Rente.setValue(aRente);
        k.Maandtermijn.setValue(150.0);
        k.Box1Box3.setValue(1);
        return k;
    }
};

TEST_F(OverigeKredietenTest, OneObligationFillsOnlyTheFirstColumn)
{
    krediet(QStringLiteral("A-1"), 10000.0, 2500.0, 4.5);
    GeneratorOpnameT opname({});
    auto generator = opname.generator(QStringLiteral("pfa.dot"), *dossier, &advies());
    FillOverigeKredieten(*generator);
    const QStringList paragrafen = opname.callsBeginningWith(QStringLiteral("InsertParagraph("));
    ASSERT_EQ(1, paragrafen.size());
    EXPECT_TRUE(
        paragrafen.first().startsWith(QStringLiteral("InsertParagraph(DocVarOverigeKredieten1,")));
    EXPECT_TRUE(paragrafen.first().endsWith(QStringLiteral(",2,1)")));
}

TEST_F(OverigeKredietenTest, NoObligationsPlaceNothing)
{
    GeneratorOpnameT opname({});
    auto generator = opname.generator(QStringLiteral("pfa.dot"), *dossier, &advies());
    FillOverigeKredieten(*generator);
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertParagraph(")).isEmpty());
}

TEST_F(OverigeKredietenTest, ThreeObligationsAlternateOverTheColumns)
{
    krediet(QStringLiteral("A-1"), 10000.0, 2500.0, 4.5);
    krediet(QStringLiteral("B-2"), 8000.0, 1000.0, 0.0);
    krediet(QStringLiteral("C-3"), 1250.0, 0.0, 12.0);
    const auto kolommen = BuildOverigeKredieten(dossier->HuidigeSituatie, [] { return true; }, MakeDate(1, 1, 2026));
    const QStringList eerste = kredietZichtbaar(kolommen[0]);
    const QStringList tweede = kredietZichtbaar(kolommen[1]);

    EXPECT_TRUE(eerste.contains(QStringLiteral("Contractnummer|A-1")));
    EXPECT_TRUE(eerste.contains(QStringLiteral("Contractnummer|C-3")));
    EXPECT_EQ(1, eerste.count(QStringLiteral(" |")));
    EXPECT_LT(eerste.indexOf(QStringLiteral(" |")),
              eerste.indexOf(QStringLiteral("Contractnummer|C-3")));
    EXPECT_GT(eerste.indexOf(QStringLiteral(" |")),
              eerste.indexOf(QStringLiteral("Contractnummer|A-1")));
    EXPECT_TRUE(eerste.contains(QStringLiteral("Hoofdsom / limiet|€ 10.000,-")));
    EXPECT_TRUE(eerste.contains(QStringLiteral("Rentepercentage|4,50 %")));
    // A zero balance has no line.
    EXPECT_EQ(1, eerste.filter(QStringLiteral("Uitstaand saldo")).size());

    EXPECT_TRUE(tweede.contains(QStringLiteral("Contractnummer|B-2")));
    EXPECT_FALSE(tweede.contains(QStringLiteral(" |")));
    EXPECT_TRUE(tweede.contains(QStringLiteral("Hoofdsom / limiet:|€ 8.000,-")));
    EXPECT_TRUE(tweede.contains(QStringLiteral("Uitstaand saldo:|€ 1.000,-")));
    EXPECT_TRUE(tweede.contains(QStringLiteral("Rentepercentage|0,00 %")));
    EXPECT_TRUE(tweede.contains(QStringLiteral("Maandbedrag|€ 150,-")));
}

TEST_F(OverigeKredietenTest, OwnHomeCreditShowsItsStartInsteadOfTheMonth)
{
    VerplichtingBKRDataT &k = krediet(QStringLiteral("H-1"), 50000.0, 40000.0, 3.0);
    k.Box1Box3.setValue(2);
    k.Ingangsdatum.setValue(MakeDate(1, 3, 2020));
    const QString soort = k.Soort.getDisplayName();
    const QStringList regels =
        kredietZichtbaar(BuildOverigeKredieten(dossier->HuidigeSituatie, [] { return false; }, MakeDate(1, 1, 2026))[0]);
    EXPECT_EQ(QStringLiteral("Financiële verplichting|") + soort + QStringLiteral(" (Box 1)"),
              regels.first());
    EXPECT_TRUE(regels.contains(QStringLiteral("Ingangsdatum|01-03-2020")));
    EXPECT_TRUE(regels.filter(QStringLiteral("Maandbedrag")).isEmpty());
    // Without the currency sign.
    EXPECT_TRUE(regels.contains(QStringLiteral("Hoofdsom / limiet|50.000,-")));
}

} // namespace

namespace {

// A DUO student loan on SF15 at DUO's rate of 2026 (2,29 %): the monthly
// line names what DUO charges, the typed instalment when there is one; the
// page leaves the instalment empty unless the adviser types it.
struct StudieGevalT
{
    const char *naam;
    double maandtermijn;   // typed; 0 none
    TDateTime startAflossing;
    double saldo;
    double verwacht;       // the charge, in euros
    const char *regel;     // the line as printed: to the cent
};

class StudieleningMaandlast : public OverigeKredietenTest, public ::testing::WithParamInterface<StudieGevalT>
{
};

TEST_P(StudieleningMaandlast, TheLineNamesTheInstalmentDUOCharges)
{
    const StudieGevalT &g = GetParam();
    VerplichtingBKRDataT &duo = krediet(QStringLiteral("DUO-1"), 18000.0, g.saldo, 2.29);
    duo.Soort.setValue(7);
    duo.StudieAflossysteem.setValue(1);
    duo.Maandtermijn.setValue(g.maandtermijn);
    duo.StartAflossing.setValue(g.startAflossing);
    const TDateTime peildatum = MakeDate(1, 1, 2026);
    EXPECT_NEAR(VerplichtingMaandtermijn(duo, peildatum), g.verwacht, 0.005);
    const QStringList regels =
        kredietZichtbaar(BuildOverigeKredieten(dossier->HuidigeSituatie, [] { return true; }, peildatum)[0]);
    EXPECT_TRUE(regels.contains(QString::fromUtf8(g.regel)))
        << regels.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, StudieleningMaandlast,
    ::testing::Values(
        // 18.000 over 180 months: 34,35 / (1 - 1,00190833^-180) = 118,25.
        StudieGevalT{"NietGestart", 0.0, 0.0, 18000.0, 118.25, "Maandbedrag|€ 118,25"},
        // Repaying since 2021 with 12.000 left: DUO still charges what it
        // fixed on the 18.000, not the balance over the 120 months to go
        // (111,98).
        StudieGevalT{"Gestart", 0.0, MakeDate(1, 1, 2021), 12000.0, 118.25, "Maandbedrag|€ 118,25"},
        StudieGevalT{"Opgegeven", 150.0, 0.0, 18000.0, 150.0, "Maandbedrag|€ 150,-"},
        StudieGevalT{"OpgegevenMetCenten", 160.95, 0.0, 18000.0, 160.95, "Maandbedrag|€ 160,95"}),
    [](const ::testing::TestParamInfo<StudieGevalT> &anInfo) { return std::string(anInfo.param.naam); });

} // namespace

namespace {

// The debt table of the current situation counts the obligations the
// chapter lists below it: a couple buying their first home with a DUO loan
// owes 18.000, not the € 0 of a run that holds no mortgage yet.
TEST_F(OverigeKredietenTest, TheDebtTableTotalsEveryObligation)
{
    VerplichtingBKRDataT &duo = krediet(QStringLiteral("DUO-1"), 18000.0, 18000.0, 2.29);
    duo.Soort.setValue(7);
    duo.NaamVerstrekker.setValue(QStringLiteral("DUO"));
    // The lender list's "Onbekend" left standing names no lender.
    krediet(QStringLiteral("PL-2"), 10000.0, 6500.0, 7.9).NaamVerstrekker.setValue(QStringLiteral("Onbekend"));
    // Paid off: nothing owed, no row of € 0.
    krediet(QStringLiteral("AF-3"), 5000.0, 0.0, 6.0);

    const std::vector<OverigeSchuldT> schulden = OverigeSchulden(dossier->HuidigeSituatie);
    ASSERT_EQ(schulden.size(), 3u);
    EXPECT_EQ(schulden[0].naam, QStringLiteral("Studielening DUO"));
    EXPECT_DOUBLE_EQ(schulden[0].bedrag, 18000.0);
    EXPECT_EQ(schulden[1].naam, lijst().getItems(1).Soort.getDisplayName()) << "no lender typed: the kind alone";
    EXPECT_DOUBLE_EQ(schulden[1].bedrag, 6500.0);

    const QString bladwijzer = QStringLiteral("TabelSchuldHS");
    docvar_test::RecordedReportT report({bladwijzer});
    const CalculationResultsT resultaten;
    const PlaatsingBronnenT bronnen{dossier->HuidigeSituatie, dossier.get(), &advies(), resultaten};
    for (const GeneratorPlaatsingT &rij : GeneratorPlaatsingen())
        if (rij.Bladwijzer == bladwijzer)
            PlaatsGeneratorRij(report.report, rij, bronnen);
    const StoredReportTableT *tabel = report.log->table(bladwijzer);
    ASSERT_NE(tabel, nullptr);
    ASSERT_EQ(tabel->getRowCount(), 4) << "header, the two debts owed, the total";
    EXPECT_EQ(tabel->getCellTexts(0, 1), schulden[0].naam);
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("€ 18.000"));
    EXPECT_EQ(tabel->getCellTexts(1, 2), QStringLiteral("€ 6.500"));
    EXPECT_EQ(tabel->getCellTexts(0, 3), QStringLiteral("Totaal"));
    EXPECT_EQ(tabel->getCellTexts(1, 3), QStringLiteral("€ 24.500"));

    // The own funds now owe the same debt: no second figure for it.
    const QString eigen = QStringLiteral("TabelEigenVermogenHS");
    docvar_test::RecordedReportT vermogen({eigen});
    for (const GeneratorPlaatsingT &rij : GeneratorPlaatsingen())
        if (rij.Bladwijzer == eigen)
            PlaatsGeneratorRij(vermogen.report, rij, bronnen);
    const StoredReportTableT *ev = vermogen.log->table(eigen);
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->getCellTexts(0, 2), QStringLiteral("Schuld"));
    EXPECT_EQ(ev->getCellTexts(1, 2), QStringLiteral("€ 24.500"));
    EXPECT_EQ(ev->getCellTexts(1, 3), QStringLiteral("€ -24.500"));
}

// The current situation's own funds add one figure for the obligations:
// what they owe together, the same 24.500 the current debt table totals; a
// balance below zero (an overpaid credit) owes nothing.
TEST_F(OverigeKredietenTest, TheObligationsOweOneTotalForEveryTable)
{
    EXPECT_DOUBLE_EQ(OverigeSchuldTotaal(dossier->HuidigeSituatie), 0.0) << "no obligations: no debt";
    krediet(QStringLiteral("DUO-1"), 18000.0, 18000.0, 2.29).Soort.setValue(7);
    krediet(QStringLiteral("PL-2"), 10000.0, 6500.0, 7.9);
    krediet(QStringLiteral("AF-3"), 5000.0, 0.0, 6.0);
    krediet(QStringLiteral("TE-4"), 1000.0, -250.0, 6.0);
    EXPECT_DOUBLE_EQ(OverigeSchuldTotaal(dossier->HuidigeSituatie), 24500.0);
}

} // namespace

namespace {

QString okEuro(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag);
}

// A household with DUO's 18.000 (SF15 at 2,29 %, the charge 118,25 from
// today, 1 January 2026) and a loan of 6.500 the advice of 1 March 2027 takes
// into the mortgage; a run of three years with a mortgage of 200.000 at each
// year's end and assets of 300.000. After k months DUO's balance is
// 18.000 × (1 + i)^k - 118,25 × ((1 + i)^k - 1) / i with i = 0,0229 / 12:
// 16.982,56 at the end of 2026, 15.941,57 of 2027, 14.876,49 of 2028.
class OverigeSchuldVerloopTest : public OverigeKredietenTest
{
protected:
    void SetUp() override
    {
        OverigeKredietenTest::SetUp();
        VerplichtingBKRDataT &duo = krediet(QStringLiteral("DUO-1"), 18000.0, 18000.0, 2.29);
        duo.Soort.setValue(7);
        duo.StudieAflossysteem.setValue(1);
        duo.Maandtermijn.setValue(0.0);
        VerplichtingBKRDataT &lening = krediet(QStringLiteral("PL-2"), 10000.0, 6500.0, 7.9);
        lening.Soort.setValue(5);
        lening.Maandtermijn.setValue(0.0);
        lening.Aflossen.setValue(2);
        std::vector<std::vector<chart_test::PostT>> jaren(
            3, {{Categorie::Inkomen, "Loon", 48000},
                {Categorie::Uitgaven, "Lasten", 30000},
                {Categorie::Bezit, "Woning", 300000},
                {Categorie::BezitSpecificatie, "Woning", 300000},
                {Categorie::Schuld, "Hypotheek", 200000},
                {Categorie::SchuldSpecificatie, "Hypotheek", 200000}});
        run = chart_test::MaakRun(jaren);
    }

    ScopedClockOverrideT fKlok{MakeDate(1, 1, 2026)};
    std::unique_ptr<CalculationResultsT> run;
    const TDateTime adviesStart = MakeDate(1, 3, 2027);
};

// The year table after the advice owes DUO at its falling balance and the
// loan until the advice takes it over; the one without the advice keeps the
// loan. The income and expenses are the run's.
TEST_F(OverigeSchuldVerloopTest, EveryYearOwesTheObligationsAtTheirBalanceOfThatYear)
{
    const auto na = MetOverigeSchulden(*run, dossier->HuidigeSituatie, nullptr, OverigeSchuldDatums(adviesStart));
    const auto zonder = MetOverigeSchulden(*run, dossier->HuidigeSituatie, nullptr, OverigeSchuldDatums(0.0));
    const auto naTabel = CreateTableFromCalculationResults(*na);
    const auto zonderTabel = CreateTableFromCalculationResults(*zonder);
    struct JaarT
    {
        int rij;
        double duo;
        double lening; // after the advice
    };
    const JaarT jaren[] = {{1, 16982.56, 6500.0}, {2, 15941.57, 0.0}, {3, 14876.49, 0.0}};
    for (const JaarT &j : jaren) {
        SCOPED_TRACE(j.rij);
        EXPECT_EQ(naTabel->getCellTexts(5, j.rij), okEuro(200000 + j.duo + j.lening));
        EXPECT_EQ(naTabel->getCellTexts(6, j.rij), okEuro(100000 - j.duo - j.lening));
        EXPECT_EQ(zonderTabel->getCellTexts(5, j.rij), okEuro(200000 + j.duo + 6500.0));
        EXPECT_EQ(naTabel->getCellTexts(3, j.rij), okEuro(18000)) << "a debt's repayment is no second expense";
    }
    // The run itself is left as it was.
    EXPECT_EQ(CreateTableFromCalculationResults(*run)->getCellTexts(5, 1), okEuro(200000));

    // Both situations side by side: each capital lowered by its own debts.
    const auto vergelijking = CreateJaarVergelijkingTabel({zonder.get(), na.get()}, {}, true);
    EXPECT_EQ(vergelijking->getCellTexts(3, 2), FormatBedragKaal(true, true, 100000 - 15941.57 - 6500.0));
    EXPECT_EQ(vergelijking->getCellTexts(4, 2), FormatBedragKaal(true, true, 100000 - 15941.57));
}

// The current situation's chart of assets and debts draws the debts its
// debt table counts: each year the mortgage, DUO's balance of that year and
// the loan, which only the advice takes over.
TEST_F(OverigeSchuldVerloopTest, TheCurrentSituationsDebtChartDrawsEachYearsBalance)
{
    const auto rij = std::find_if(GeneratorPlaatsingen().begin(), GeneratorPlaatsingen().end(),
                                  [](const GeneratorPlaatsingT &r) {
                                      return r.Bladwijzer == QStringLiteral("GrafiekBezittingenSchuldenHS");
                                  });
    ASSERT_NE(rij, GeneratorPlaatsingen().end());
    const auto *bouwer = std::get_if<SchuldenGrafiekBouwerT>(&rij->Bouwer);
    ASSERT_NE(bouwer, nullptr);
    // Drawn as lines, the user's choice put back at once.
    EnvironmentInstellingenObjectT &omgeving = EnvironmentInstellingenObjectT::getInstance();
    const bool staven = omgeving.getBarGrafiek();
    omgeving.setBarGrafiek(false);
    const ReportT::ChartPtr grafiek = (*bouwer)(*run, 0, dossier->HuidigeSituatie);
    omgeving.setBarGrafiek(staven);
    auto *view = qobject_cast<QChartView *>(grafiek.get());
    ASSERT_NE(view, nullptr);
    // The debts are drawn first, the assets after them.
    auto *schuld = qobject_cast<QXYSeries *>(view->chart()->series().value(0));
    ASSERT_NE(schuld, nullptr);
    ASSERT_EQ(schuld->count(), 3);
    const double duo[] = {16982.56, 15941.57, 14876.49};
    for (int j = 0; j < 3; ++j) {
        EXPECT_DOUBLE_EQ(schuld->at(j).x(), 40 + j) << "by the client's age";
        EXPECT_NEAR(schuld->at(j).y(), 200000 + duo[j] + 6500, 0.01) << 2026 + j;
    }
}

// The own funds after the advice, in its year, owe the mortgage and DUO's
// balance when that year starts (what the year table's previous year owes at
// its end), not the balance typed today; the loan the advice takes over is
// owed no more.
TEST_F(OverigeSchuldVerloopTest, TheOwnFundsAfterTheAdviceOweTheBalanceOfTheAdvicesYear)
{
    const auto na = MetOverigeSchulden(*run, dossier->HuidigeSituatie, nullptr, OverigeSchuldDatums(adviesStart));
    const auto eigen = CreateEigenVermogenTableInJaar(*na, 1);
    ASSERT_EQ(eigen->getCellTexts(0, 2), QStringLiteral("Schuld"));
    EXPECT_EQ(eigen->getCellTexts(1, 2), okEuro(200000 + 16982.56));
    EXPECT_EQ(eigen->getCellTexts(1, 3), okEuro(300000 - 200000 - 16982.56));
    // Today the year starts at the typed balances.
    const auto nu = CreateEigenVermogenTableInJaar(*na, 0);
    EXPECT_EQ(nu->getCellTexts(1, 2), okEuro(200000 + 18000 + 6500));
    // Before the advice's start both situations owe both; on it, DUO's
    // balance after 14 months alone.
    for (const TDateTime start : {adviesStart, TDateTime(0.0)})
        EXPECT_NEAR(OverigeSchuldOp(dossier->HuidigeSituatie, nullptr, MakeDate(1, 1, 2027), OverigeSchuldDatums(start)),
                    16982.56 + 6500.0, 0.01);
    EXPECT_NEAR(OverigeSchuldOp(dossier->HuidigeSituatie, nullptr, adviesStart, OverigeSchuldDatums(adviesStart)), 16810.71,
                0.01);
}

} // namespace

namespace {

// The advice report's year table of a household with DUO's 18.000 (SF15 at
// 2,29 %, the charge 118,25 a month from today, 15 March 2026), run as the
// program runs it: every year owes the mortgage and the loan's balance at
// that year's end, 10 months repaid by the end of 2026, 22 by 2027, 34 by
// 2028: 18.000 × (1 + i)^k - 118,25 × ((1 + i)^k - 1) / i with
// i = 0,0229 / 12 gives 17.153,75, 16.116,72 and 15.055,70; from 2041 it is
// gone. The same household without the loan owes the rest. The year
// comparison's capital, now and after the advice, is lower by as much.
TEST_F(OverigeKredietenTest, TheAdviceReportsYearTableOwesTheStudentLoanAtEachYearsBalance)
{
    const QString jaartabel = QStringLiteral("TabelOverzichtScenario");
    const QString vergelijking = QStringLiteral("TabelVergelijking");
    // Per year: the year table's debts, the comparison's capital now and
    // after the advice.
    using PerJaarT = std::map<int, std::array<double, 3>>;
    const auto lees = [&]() {
        GeneratorOpnameT opname({jaartabel, vergelijking});
        opname.diensten.Bereken = [](HypotheekCalculatorT &aCalculator, int aJaren) {
            aCalculator.Bereken(aJaren, {}, false);
        };
        const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
        EXPECT_TRUE(g->Fill(67, -1, QString()));
        PerJaarT perJaar;
        if (const StoredReportTableT *tabel = opname.log->table(jaartabel))
            for (int r = 1; r < tabel->getRowCount(); ++r)
                perJaar[tabel->getCellTexts(0, r).toInt()][0] = BedragUitTekst(tabel->getCellTexts(5, r));
        if (const StoredReportTableT *tabel = opname.log->table(vergelijking))
            for (int r = 1; r < tabel->getRowCount(); ++r)
                for (int k = 1; k <= 2; ++k)
                    perJaar[tabel->getCellTexts(0, r).toInt()][std::size_t(k)] =
                        BedragUitTekst(tabel->getCellTexts(2 + k, r));
        return perJaar;
    };
    const PerJaarT zonder = lees();
    ASSERT_GT(zonder.size(), 20u);
    VerplichtingBKRDataT &duo = krediet(QStringLiteral("DUO-1"), 18000.0, 18000.0, 2.29);
    duo.Soort.setValue(7);
    duo.StudieAflossysteem.setValue(1);
    duo.Maandtermijn.setValue(0.0);
    const PerJaarT met = lees();
    ASSERT_EQ(met.size(), zonder.size());
    const std::pair<int, double> verwacht[] = {{2026, 17153.75}, {2027, 16116.72}, {2028, 15055.70},
                                               {2041, 0.0},      {2045, 0.0}};
    for (const auto &[jaar, saldo] : verwacht) {
        ASSERT_TRUE(met.count(jaar)) << jaar;
        // Whole euros in the tables: a euro either way.
        EXPECT_NEAR(met.at(jaar)[0] - zonder.at(jaar)[0], saldo, 1.0) << jaar << " debts";
        // The comparison lowers the capital of both situations by it.
        EXPECT_NEAR(zonder.at(jaar)[1] - met.at(jaar)[1], saldo, 1.0) << jaar << " capital now";
        EXPECT_NEAR(zonder.at(jaar)[2] - met.at(jaar)[2], saldo, 1.0) << jaar << " capital after the advice";
    }
}

} // namespace

// The instalment loan and revolving credit typed with a person's income are
// credits like those of the obligations list: each owes its balance now in
// that person's name, and after the advice H.1's choice decides: paid off
// before the deed or in the mortgage it owes nothing from the advice's
// start, kept it runs down by its charge (€ 300 a month from today on).
TEST_F(OverigeKredietenTest, ACreditTypedWithTheIncomeOwesItsBalanceUntilH1PaysItOff)
{
    ScopedClockOverrideT klok(MakeDate(15, 12, 2026) + 0.4);
    AnalyseInkomenDataT &inkomen = dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    const bool metPartner = dossier->HuidigeSituatie.getHuidigeSituatie().heeftPartner();
    inkomen.SpecInkomenClient.VerplichtingPL.setValue(true);
    VerplichtingFieldT &lening = inkomen.BijAfVersClient.getObject().ConsumptiefKrediet2;
    lening.Opgenomen.setValue(9600.0);
    lening.Bedrag.setValue(300.0);
    lening.Duur.setValue(48);
    lening.Rente.setValue(0.0);
    const TDateTime start = MakeDate(1, 3, 2027);
    const VerplichtingVerloopDatumsT na = OverigeSchuldDatums(start);
    const struct
    {
        int keuze;
        double opStart; // owed on the advice's start
    } gevallen[] = {
        {0, 9600.0 - 3 * 300.0},
        {1, 0.0},
        {2, 0.0},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.keuze);
        advies().AflVerplClient2.setValue(g.keuze);
        // Now: every credit at its typed balance, under the client.
        const std::vector<OverigeSchuldT> schulden = OverigeSchulden(dossier->HuidigeSituatie);
        ASSERT_EQ(schulden.size(), 1u);
        EXPECT_EQ(schulden[0].naam, QStringLiteral("Persoonlijke lening cliënt"));
        EXPECT_DOUBLE_EQ(schulden[0].bedrag, 9600.0);
        EXPECT_DOUBLE_EQ(OverigeSchuldOp(dossier->HuidigeSituatie, nullptr, start, OverigeSchuldDatums(0.0)),
                         9600.0 - 3 * 300.0);
        // After the advice.
        EXPECT_DOUBLE_EQ(OverigeSchuldOp(dossier->HuidigeSituatie, &advies(), start, na), g.opStart);
        // Ended after the months typed.
        EXPECT_DOUBLE_EQ(OverigeSchuldOp(dossier->HuidigeSituatie, nullptr, MakeDate(1, 1, 2031), OverigeSchuldDatums(0.0)),
                         0.0);
    }
    // A switch turned off is no credit.
    inkomen.SpecInkomenClient.VerplichtingPL.setValue(false);
    EXPECT_TRUE(OverigeSchulden(dossier->HuidigeSituatie).empty());
    // The partner's is the partner's, only with a partner.
    inkomen.SpecInkomenPartner.VerplichtingDK.setValue(true);
    inkomen.BijAfVersPartner.getObject().ConsumptiefKrediet1.Opgenomen.setValue(1200.0);
    const std::vector<OverigeSchuldT> partner = OverigeSchulden(dossier->HuidigeSituatie);
    ASSERT_EQ(partner.size(), metPartner ? 1u : 0u);
    if (metPartner) {
        EXPECT_EQ(partner[0].naam, QStringLiteral("Doorlopend krediet partner"));
        EXPECT_DOUBLE_EQ(partner[0].bedrag, 1200.0);
    }
}
