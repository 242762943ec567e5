// What an obligation beside the mortgage still owes on a date, as its own
// charge repays it: the figures below are worked by hand from the annuity
// and the month's interest, so a schedule that keeps the balance, repays on
// another rate or term, or forgets the end of DUO's term is caught.

#include "model/ModelVerplichtingen.h"
#include "model/VerplichtingSaldo.h"

#include "core/base/Dates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

constexpr int kSaldoDoorlopend = 0;
constexpr int kSaldoAflopend = 1;
constexpr int kSaldoOverigObligo = 5;
constexpr int kSaldoStudielening = 7;
constexpr int kSaldoSF15 = 1;

struct VerplichtingT
{
    int soort = kSaldoAflopend;
    double saldo = 0;
    double limiet = 0;
    double rente = 0;
    double maandtermijn = 0;
    int afloswijze = 0;
    TDateTime startAflossing = 0;
    TDateTime einddatum = 0;
    int afgelost = 0;
    int aflossen = 0;
};

struct SaldoPuntT
{
    TDateTime datum;
    double saldo;
};

struct SaldoGevalT
{
    const char *geval;
    VerplichtingT verplichting;
    TDateTime adviesStart;
    std::vector<SaldoPuntT> punten;
};

void PrintTo(const SaldoGevalT &g, std::ostream *os)
{
    *os << g.geval;
}

// The balance typed on 1 January 2026, the charge named on the same day.
const TDateTime kSaldoVandaag = MakeDate(1, 1, 2026);

class VerplichtingSaldoTest : public ::testing::TestWithParam<SaldoGevalT>
{
};

TEST_P(VerplichtingSaldoTest, TheChargeRepaysTheBalanceMonthByMonth)
{
    const SaldoGevalT &g = GetParam();
    const VerplichtingT &w = g.verplichting;
    VerplichtingBKRDataT v;
    v.Soort.setValue(w.soort);
    v.UitstaandSaldo.setValue(w.saldo);
    v.Limiet.setValue(w.limiet);
    v.Rente.setValue(w.rente);
    v.Maandtermijn.setValue(w.maandtermijn);
    v.Afloswijze.setValue(w.afloswijze);
    v.StartAflossing.setValue(w.startAflossing);
    v.Einddatum.setValue(w.einddatum);
    v.Afgelost.setValue(w.afgelost);
    v.Aflossen.setValue(w.aflossen);
    if (w.soort == kSaldoStudielening)
        v.StudieAflossysteem.setValue(kSaldoSF15);
    const VerplichtingVerloopDatumsT datums{kSaldoVandaag, kSaldoVandaag, g.adviesStart};
    for (const SaldoPuntT &p : g.punten)
        EXPECT_NEAR(VerplichtingSaldoOp(v, p.datum, datums), p.saldo, 0.01)
            << DateToText(p.datum).toStdString();
}

// DUO's 18.000 on SF15 at 2,29 %: i = 0,0229 / 12, the annuity
// 18.000 × i / (1 - (1 + i)^-180) = 118,25; after k months the balance is
// 18.000 × (1 + i)^k - 118,25 × ((1 + i)^k - 1) / i.
const VerplichtingT kSaldoDUO{kSaldoStudielening, 18000, 18000, 2.29};

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VerplichtingSaldoTest,
    ::testing::Values(
        SaldoGevalT{"DUOVanafVandaag",
                    kSaldoDUO,
                    0,
                    {{MakeDate(1, 6, 2025), 18000.0},
                     {kSaldoVandaag, 18000.0},
                     {MakeDate(1, 1, 2027), 16982.56},
                     {MakeDate(1, 1, 2028), 15941.57},
                     {MakeDate(1, 1, 2031), 12671.81},
                     {MakeDate(1, 12, 2040), 118.03},
                     // The term's end: nothing left, and nothing after it.
                     {MakeDate(1, 1, 2041), 0.0},
                     {MakeDate(1, 1, 2056), 0.0}}},
        // Repaying since 2021 with 12.000 left: the charge DUO fixed on the
        // 18.000 repays it faster (12 months: 10.843,70), so it is gone before
        // the term ends in 2036.
        SaldoGevalT{"DUOGestart",
                    {kSaldoStudielening, 12000, 18000, 2.29, 0, 0, MakeDate(1, 1, 2021)},
                    0,
                    {{MakeDate(1, 1, 2027), 10843.70},
                     {MakeDate(1, 6, 2035), 0.0},
                     {MakeDate(1, 1, 2036), 0.0}}},
        // The repayment starts in 2028: nothing repaid before, the same
        // schedule from then on, the term ending in 2043.
        SaldoGevalT{"DUOStartLater",
                    {kSaldoStudielening, 18000, 18000, 2.29, 0, 0, MakeDate(1, 1, 2028)},
                    0,
                    {{MakeDate(1, 1, 2027), 18000.0},
                     {MakeDate(1, 1, 2029), 16982.56},
                     {MakeDate(1, 12, 2042), 118.03},
                     {MakeDate(1, 1, 2043), 0.0}}},
        // A typed 50 a month repays less than the annuity: 14.664,48 is left
        // after 179 months, and DUO remits it when the term ends.
        SaldoGevalT{"DUOOpgegevenTermijn",
                    {kSaldoStudielening, 18000, 18000, 2.29, 50},
                    0,
                    {{MakeDate(1, 1, 2027), 17810.22},
                     {MakeDate(1, 12, 2040), 14664.48},
                     {MakeDate(1, 1, 2041), 0.0}}},
        // 10.000 at 6 %: 200 a month less 50 interest, then less 49,25.
        SaldoGevalT{"Persoonlijke lening",
                    {kSaldoAflopend, 10000, 10000, 6.0, 200},
                    0,
                    {{MakeDate(1, 2, 2026), 9850.0}, {MakeDate(1, 3, 2026), 9699.25}}},
        // 3 % of the balance at 12 %: 30 less 10, then 29,40 less 9,80.
        SaldoGevalT{"Percentage van het saldo",
                    {kSaldoAflopend, 1000, 2000, 12.0, 0, 1},
                    0,
                    {{MakeDate(1, 2, 2026), 980.0}, {MakeDate(1, 3, 2026), 960.40}}},
        // A revolving credit's instalment is no repayment: its balance stays.
        SaldoGevalT{"Doorlopend krediet",
                    {kSaldoDoorlopend, 5000, 7500, 8.0, 150},
                    0,
                    {{MakeDate(1, 1, 2030), 5000.0}}},
        // Without repayment the balance stays until the typed end date.
        SaldoGevalT{"Tot de einddatum",
                    {kSaldoOverigObligo, 4000, 4000, 5.0, 0, 0, 0, MakeDate(1, 7, 2027)},
                    0,
                    {{MakeDate(1, 1, 2027), 4000.0}, {MakeDate(1, 7, 2027), 0.0}}},
        // An overpaid credit owes nothing, and its charge repays nothing.
        SaldoGevalT{"Negatief saldo",
                    {kSaldoAflopend, -250, 1000, 6.0, 100},
                    0,
                    {{kSaldoVandaag, 0.0}, {MakeDate(1, 6, 2026), 0.0}}},
        // A registration of a credit paid off owes nothing.
        SaldoGevalT{"Afgelost",
                    {kSaldoAflopend, 3000, 3000, 5.0, 0, 0, 0, 0, 1},
                    0,
                    {{kSaldoVandaag, 0.0}}},
        // Taken into the mortgage: owed up to the advice's start, not after.
        SaldoGevalT{"Oversluiten na het advies",
                    {kSaldoOverigObligo, 10000, 10000, 5.0, 0, 0, 0, 0, 0, 2},
                    MakeDate(1, 3, 2027),
                    {{MakeDate(1, 1, 2027), 10000.0}, {MakeDate(1, 3, 2027), 0.0}}},
        // The same without the advice: still owed.
        SaldoGevalT{"Oversluiten zonder advies",
                    {kSaldoOverigObligo, 10000, 10000, 5.0, 0, 0, 0, 0, 0, 2},
                    0,
                    {{MakeDate(1, 3, 2027), 10000.0}}}),
    [](const ::testing::TestParamInfo<SaldoGevalT> &anInfo) {
        std::string naam = anInfo.param.geval;
        for (char &c : naam)
            if (c == ' ')
                c = '_';
        return naam;
    });

// A death in the scenario: DUO remits the student loan of the one who died
// from the day of the death; the other's death, a loan the two borrowed
// together and any other credit of the one who died keep their schedule.
struct SaldoOverlijdenT
{
    const char *geval;
    int soort;
    int contractant;
    int overledene;
    bool kwijt;
};

const SaldoOverlijdenT kSaldoOverlijdenGevallen[] = {
    {"Studielening_client_overlijdt", kSaldoStudielening, 0, 0, true},
    {"Studielening_partner_overlijdt", kSaldoStudielening, 1, 1, true},
    {"Studielening_van_de_ander", kSaldoStudielening, 0, 1, false},
    {"Studielening_van_de_partner_client_overlijdt", kSaldoStudielening, 1, 0, false},
    {"Gezamenlijke_studielening", kSaldoStudielening, 2, 0, false},
    {"Geen_overlijden", kSaldoStudielening, 0, -1, false},
    {"Persoonlijke_lening_van_wie_overlijdt", kSaldoAflopend, 0, 0, false},
};

void PrintTo(const SaldoOverlijdenT &g, std::ostream *os)
{
    *os << g.geval;
}

class VerplichtingSaldoOverlijdenTest : public ::testing::TestWithParam<SaldoOverlijdenT>
{
};

TEST_P(VerplichtingSaldoOverlijdenTest, TheBorrowersDeathRemitsAStudentLoanFromThatDay)
{
    const SaldoOverlijdenT &g = GetParam();
    VerplichtingBKRDataT v;
    v.Soort.setValue(g.soort);
    v.Contractant.setValue(g.contractant);
    v.UitstaandSaldo.setValue(18000.0);
    v.Limiet.setValue(18000.0);
    v.Rente.setValue(2.29);
    if (g.soort == kSaldoStudielening)
        v.StudieAflossysteem.setValue(kSaldoSF15);
    else
        v.Maandtermijn.setValue(200.0);
    const TDateTime overlijden = MakeDate(15, 3, 2030);
    VerplichtingVerloopDatumsT datums{kSaldoVandaag, kSaldoVandaag, 0};
    const VerplichtingVerloopDatumsT zonder = datums;
    datums.overledene = g.overledene;
    datums.overlijden = g.overledene >= 0 ? overlijden : 0;
    // The day before it the balance is the one without a death, and above 0.
    const TDateTime ervoor = MakeDate(14, 3, 2030);
    ASSERT_GT(VerplichtingSaldoOp(v, ervoor, zonder), 1000.0);
    EXPECT_DOUBLE_EQ(VerplichtingSaldoOp(v, ervoor, datums), VerplichtingSaldoOp(v, ervoor, zonder));
    for (const TDateTime d : {overlijden, MakeDate(1, 1, 2031), MakeDate(1, 1, 2033)}) {
        const double verwacht = g.kwijt ? 0.0 : VerplichtingSaldoOp(v, d, zonder);
        if (!g.kwijt) {
            EXPECT_GT(verwacht, 0.0) << DateToText(d).toStdString();
        }
        EXPECT_DOUBLE_EQ(VerplichtingSaldoOp(v, d, datums), verwacht) << DateToText(d).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Overlijden, VerplichtingSaldoOverlijdenTest,
                         ::testing::ValuesIn(kSaldoOverlijdenGevallen),
                         [](const ::testing::TestParamInfo<SaldoOverlijdenT> &anInfo) {
                             return std::string(anInfo.param.geval);
                         });

} // namespace
