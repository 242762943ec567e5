// The monthly charge a registered obligation costs in the run: the one the
// obligations page and the documents name (VerplichtingMaandtermijn), so a
// student loan without a typed instalment lowers the household's net
// income by DUO's instalment, and a typed instalment stays what it is; a
// student loan costs it until DUO's term ends.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "model/ModelVerplichtingen.h"
#include "model/VerplichtingMaandtermijn.h"

#include <cmath>
#include <optional>
#include <ostream>

using namespace factory_test;

namespace {

constexpr int kStudielening = 7;
constexpr int kDoorlopendKrediet = 0;
constexpr int kSF15 = 1;

struct VerplichtingGevalT
{
    const char *naam;
    int soort;
    double hoofdsom;     // the debt the repayment started with; 0 unknown
    double saldo;
    double rente;        // percent per year
    double getypt;       // the instalment as typed; 0 not typed
    std::optional<int> aflossysteem;
    TDateTime startAflossing;
    double verwacht;     // the monthly charge, worked out by hand
};

void PrintTo(const VerplichtingGevalT &g, std::ostream *os)
{
    *os << g.naam;
}

// DUO's annuity, written out: a debt over n months at the yearly rate.
double annuiteit(double aSchuld, double aRentePercentage, int aMaanden)
{
    const double i = aRentePercentage / 1200.0;
    return aSchuld * i / (1.0 - std::pow(1.0 + i, -aMaanden));
}

class VerplichtingMaandlastTest : public FactoryTest,
                                  public ::testing::WithParamInterface<VerplichtingGevalT>
{
protected:
    VerplichtingMaandlastTest() : fCache([](const QString &) { return nullptr; })
    {
        maakReferentieHuishouden(fDossier);
    }

    VerplichtingBKRDataT &voegToe(const VerplichtingGevalT &g)
    {
        VerplichtingBKRDataT &v = inkomen(fDossier).Verplichtingen.addNew();
        v.Soort.setValue(g.soort);
        v.Contractant.setValue(0);
        v.NaamVerstrekker.setValue(QStringLiteral("DUO"));
        v.Limiet.setValue(g.hoofdsom);
        v.UitstaandSaldo.setValue(g.saldo);
        v.Rente.setValue(g.rente);
        if (g.getypt > 0.0)
            v.Maandtermijn.setValue(g.getypt);
        if (g.aflossysteem)
            v.StudieAflossysteem.setValue(*g.aflossysteem);
        if (g.startAflossing > 0.0)
            v.StartAflossing.setValue(g.startAflossing);
        return v;
    }

    std::unique_ptr<CalculationResultsT> draai(const HypotheekBerekeningItemDataT *anAdvies)
    {
        HypotheekCalculatorT calculator(fDossier.HuidigeSituatie, &fDossier, anAdvies);
        calculator.setBlackboxCache(&fCache);
        calculator.Bereken(2, {}, false);
        return calculator.copyResults();
    }

    NewDossierDataT fDossier;
    VerzekeringBlackboxCacheT fCache;
};

TEST_P(VerplichtingMaandlastTest, TheRunCountsTheChargeTheDocumentsName)
{
    const VerplichtingGevalT &g = GetParam();
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
    const auto zonder = draai(&advies);
    const VerplichtingBKRDataT &v = voegToe(g);
    const auto met = draai(&advies);

    // The documents name the charge on the advice's start.
    const double genoemd = VerplichtingMaandtermijn(v, advies.getIngangsdatum());
    EXPECT_NEAR(genoemd, g.verwacht, 0.005);
    for (int jaar = 0; jaar < 2; ++jaar) {
        EXPECT_NEAR(som(met->getYears(jaar), Categorie::VerplichtingenKredieten), 12.0 * genoemd, 0.01)
            << 2026 + jaar;
        // It is an expense the net income pays, and nothing else moves.
        EXPECT_NEAR(som(met->getYears(jaar), Categorie::Uitgaven) - som(zonder->getYears(jaar), Categorie::Uitgaven),
                    12.0 * genoemd, 0.01)
            << 2026 + jaar;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VerplichtingMaandlastTest,
    ::testing::Values(
        // 18,000 on SF15 at 2 %: DUO's annuity over 180 months, though
        // nothing was typed.
        VerplichtingGevalT{"StudentLoanSF15WithoutTypedInstalment", kStudielening, 18000.0, 18000.0, 2.0, 0.0,
                           kSF15, 0.0, annuiteit(18000.0, 2.0, 180)},
        // Typed: the typed instalment, not DUO's.
        VerplichtingGevalT{"StudentLoanWithTypedInstalment", kStudielening, 18000.0, 18000.0, 2.0, 95.0, kSF15,
                           0.0, 95.0},
        // No original debt known, repaying since 1 January 2020: the
        // balance over the 108 months left of 180 on the advice's start
        // (1 January 2026), not on today's date.
        VerplichtingGevalT{"StudentLoanBalanceOverTheMonthsLeft", kStudielening, 0.0, 12000.0, 2.0, 0.0, kSF15,
                           MakeDate(1, 1, 2020), annuiteit(12000.0, 2.0, 108)},
        // Any other credit costs its typed instalment.
        VerplichtingGevalT{"RevolvingCreditWithTypedInstalment", kDoorlopendKrediet, 5000.0, 2500.0, 9.0, 150.0,
                           std::nullopt, 0.0, 150.0}),
    [](const ::testing::TestParamInfo<VerplichtingGevalT> &anInfo) { return std::string(anInfo.param.naam); });

// Without an advice the run of the current situation counts the charge
// too: the household pays DUO now.
TEST_F(VerplichtingMaandlastTest, TheCurrentSituationPaysTheStudentLoan)
{
    const auto zonder = draai(nullptr);
    const VerplichtingBKRDataT &v = voegToe({"", kStudielening, 18000.0, 18000.0, 2.0, 0.0, kSF15, 0.0, 0.0});
    const auto met = draai(nullptr);
    const double maand = annuiteit(18000.0, 2.0, 180);
    EXPECT_NEAR(VerplichtingMaandtermijn(v, Today()), maand, 0.005);
    EXPECT_NEAR(som(met->getYears(0), Categorie::VerplichtingenKredieten), 12.0 * maand, 0.01);
    EXPECT_NEAR(som(met->getYears(0), Categorie::Uitgaven) - som(zonder->getYears(0), Categorie::Uitgaven),
                12.0 * maand, 0.01);
}

// DUO charges nothing before the repayment starts: a loan whose first month
// of repayment is January 2027 costs nothing in 2026 and its whole charge
// in 2027, so the net income pays what the falling balance is repaid by.
TEST_F(VerplichtingMaandlastTest, AStudentLoanCostsNothingBeforeItsRepaymentStarts)
{
    const VerplichtingBKRDataT &v =
        voegToe({"", kStudielening, 18000.0, 18000.0, 2.0, 0.0, kSF15, MakeDate(1, 1, 2027), 0.0});
    const auto r = draai(nullptr);
    ASSERT_GE(r->getYearCount(), 2);
    ASSERT_EQ(r->getYears(0).getJaar(), 2026);
    EXPECT_NEAR(som(r->getYears(0), Categorie::VerplichtingenKredieten), 0.0, 0.01);
    EXPECT_NEAR(som(r->getYears(1), Categorie::VerplichtingenKredieten), 12.0 * annuiteit(18000.0, 2.0, 180), 0.01);
    EXPECT_NEAR(VerplichtingMaandtermijn(v, Today()), annuiteit(18000.0, 2.0, 180), 0.005);
}

// The expense a student loan costs is named as the debts table names it,
// also when the lender list's "Onbekend" was left standing.
TEST_F(VerplichtingMaandlastTest, TheStudentLoansExpenseIsNamedAsAStudentLoan)
{
    VerplichtingBKRDataT &v = voegToe({"", kStudielening, 18000.0, 18000.0, 2.0, 0.0, kSF15, 0.0, 0.0});
    v.NaamVerstrekker.setValue(QStringLiteral("Onbekend"));
    const auto r = draai(nullptr);
    QStringList namen;
    const CalculationYearResultsT &jaar = r->getYears(0);
    for (int i = 0; i < jaar.getResultItemCount(); ++i)
        if (jaar.getResultItems(i).getCategorie() == Categorie::Uitgaven)
            namen << jaar.getResultItems(i).getTekst();
    EXPECT_TRUE(namen.contains(QStringLiteral("Studielening DUO"))) << namen.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(namen.contains(QStringLiteral("Onbekend"))) << namen.join(QStringLiteral(", ")).toStdString();
}

// DUO's term ends the charge: SF15 repaying since 1 January 2012 pays its
// last instalment in December 2026. An end date typed for the loan wins.
TEST_F(VerplichtingMaandlastTest, TheStudentLoanCostsUntilDUOsTermEnds)
{
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
    VerplichtingBKRDataT &v =
        voegToe({"", kStudielening, 18000.0, 6000.0, 2.0, 0.0, kSF15, MakeDate(1, 1, 2012), 0.0});
    const double maand = annuiteit(18000.0, 2.0, 180);
    auto r = draai(&advies);
    EXPECT_NEAR(som(r->getYears(0), Categorie::VerplichtingenKredieten), 12.0 * maand, 0.01);
    EXPECT_EQ(som(r->getYears(1), Categorie::VerplichtingenKredieten), 0.0);

    v.Einddatum.setValue(MakeDate(1, 7, 2027));
    r = draai(&advies);
    EXPECT_NEAR(som(r->getYears(1), Categorie::VerplichtingenKredieten), 6.0 * maand, 0.01);
}

// A loan the household has repaid costs nothing, whatever DUO's rules would
// charge on it.
TEST_F(VerplichtingMaandlastTest, ARepaidStudentLoanCostsNothing)
{
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
    VerplichtingBKRDataT &v = voegToe({"", kStudielening, 18000.0, 18000.0, 2.0, 0.0, kSF15, 0.0, 0.0});
    v.Afgelost.setValue(1);
    EXPECT_EQ(som(draai(&advies)->getYears(0), Categorie::VerplichtingenKredieten), 0.0);
}

} // namespace
