// NHG's two limits of 2026 (Rijksoverheid, NHG-grens 2026): the cost limit
// of € 470.000, and the loan at most 100 % of the market value; the money
// actually spent on energy-saving measures raises the cost limit by its
// amount up to € 498.200 (106 % of it) and the limit on the value by its
// amount up to 6 % of the value. The home itself (the lower of price and
// value, with the renovation) at most the cost limit. The excess in each
// message is worked by hand below; each refusal ends with what to change.

#include "pages/mortgage/financing/common/NHGGrenzen.h"

#include <gtest/gtest.h>

namespace {

// What every refusal of a loan over a limit asks, with the amount to lose.
#define VERLAAG(bedrag)                                                                                             \
    "Verlaag de lening met ten minste " bedrag " (meer \"Inbreng eigen vermogen\" of lagere kosten op deze "        \
    "pagina) of zet NHG uit."

struct NHGGevalT
{
    const char *naam;
    double lening;
    double marktwaarde;
    double energie;     // spent on energy-saving measures
    double boven;       // over the cost limit
    double bovenWaarde; // over the value limit
    const char *melding;
    double woningkosten = 0;
    double bovenKosten = 0; // the home's costs over the cost limit
};

class NHGGrenzenTabel : public ::testing::TestWithParam<NHGGevalT>
{
};

TEST_P(NHGGrenzenTabel, WhichLimitAndByHowMuch)
{
    const NHGGevalT &g = GetParam();
    const NHGGrensUitkomstT uit =
        ToetsNHGGrenzen({g.lening, g.marktwaarde, g.energie, g.woningkosten, {}}, NHGGrenzenT{});
    EXPECT_DOUBLE_EQ(uit.boven, g.boven) << g.naam;
    EXPECT_DOUBLE_EQ(uit.bovenWaarde, g.bovenWaarde) << g.naam;
    EXPECT_DOUBLE_EQ(uit.bovenKosten, g.bovenKosten) << g.naam;
    EXPECT_EQ(uit.melding, QString::fromUtf8(g.melding)) << g.naam;
    EXPECT_EQ(uit.overschreden(), g.boven > 0 || g.bovenWaarde > 0 || g.bovenKosten > 0) << g.naam;
}

INSTANTIATE_TEST_SUITE_P(
    Leningen, NHGGrenzenTabel,
    ::testing::Values(
        // The couple's loan with the starter exemption: 324.799 - 6.400 =
        // 318.399 on a home of 320.000, within both limits.
        NHGGevalT{"stel met vrijstelling", 318399, 320000, 0, 0, 0, ""},
        // Without the exemption 324.799: 4.799 over 100 % of 320.000.
        NHGGevalT{"stel zonder vrijstelling", 324799, 320000, 0, 0, 4799,
                  "NHG is niet mogelijk: de lening van € 324.799 is € 4.799 hoger dan 100% van de marktwaarde "
                  "(€ 320.000). " VERLAAG("€ 4.799")},
        // A loan of 101 % of the value: 1,01 x 320.000 = 323.200, 3.200 over.
        NHGGevalT{"101 % van de waarde", 323200, 320000, 0, 0, 3200,
                  "NHG is niet mogelijk: de lening van € 323.200 is € 3.200 hoger dan 100% van de marktwaarde "
                  "(€ 320.000). " VERLAAG("€ 3.200")},
        // The same loan with 6.000 spent on measures: 326.000 is allowed.
        NHGGevalT{"101 % met 6.000 aan voorzieningen", 323200, 320000, 6000, 0, 0, ""},
        // With 2.000 spent the limit is 322.000, not 106 % (339.200): 1.200 over.
        NHGGevalT{"101 % met 2.000 aan voorzieningen", 323200, 320000, 2000, 0, 1200,
                  "NHG is niet mogelijk: de lening van € 323.200 is € 1.200 hoger dan de leengrens op de "
                  "marktwaarde met € 2.000 aan energiebesparende voorzieningen (€ 322.000). "
                  VERLAAG("€ 1.200")},
        // 30.000 spent counts up to 6 % of 320.000 = 19.200: limit 339.200,
        // 345.000 is 5.800 over.
        NHGGevalT{"voorzieningen boven 6 %", 345000, 320000, 30000, 0, 5800,
                  "NHG is niet mogelijk: de lening van € 345.000 is € 5.800 hoger dan de leengrens op de "
                  "marktwaarde met € 19.200 aan energiebesparende voorzieningen (€ 339.200). "
                  VERLAAG("€ 5.800")},
        // 30.000 spent lifts the cost limit by 28.200 to its top of 498.200
        // (not 500.000); 498.200 on a home of 500.000 fits exactly.
        NHGGevalT{"kostengrens met voorzieningen", 498200, 500000, 30000, 0, 0, ""},
        // One euro more is over it.
        NHGGevalT{"een euro boven de kostengrens", 498201, 500000, 30000, 1, 0,
                  "NHG is niet mogelijk: de lening van € 498.201 is € 1 hoger dan de kostengrens van NHG met "
                  "€ 28.200 aan energiebesparende voorzieningen (€ 498.200). " VERLAAG("€ 1")},
        // 6.000 spent lifts the cost limit to 476.000 only: 480.000 is 4.000 over.
        NHGGevalT{"kostengrens met 6.000 aan voorzieningen", 480000, 500000, 6000, 4000, 0,
                  "NHG is niet mogelijk: de lening van € 480.000 is € 4.000 hoger dan de kostengrens van NHG met "
                  "€ 6.000 aan energiebesparende voorzieningen (€ 476.000). " VERLAAG("€ 4.000")},
        // Cents over a limit are no euro over it.
        NHGGevalT{"centen", 470000.60, 500000, 0, 0, 0, ""},
        // Without measures 480.000 on 500.000: 10.000 over 470.000.
        NHGGevalT{"boven de kostengrens", 480000, 500000, 0, 10000, 0,
                  "NHG is niet mogelijk: de lening van € 480.000 is € 10.000 hoger dan de kostengrens van NHG "
                  "(€ 470.000). " VERLAAG("€ 10.000")},
        // Over both: 480.000 on 450.000 is 10.000 over the cost limit and
        // 30.000 over the value; the larger is what the loan must lose.
        NHGGevalT{"beide grenzen", 480000, 450000, 0, 10000, 30000,
                  "NHG is niet mogelijk: de lening van € 480.000 is € 10.000 hoger dan de kostengrens van NHG "
                  "(€ 470.000) en € 30.000 hoger dan 100% van de marktwaarde (€ 450.000). " VERLAAG("€ 30.000")},
        // A couple porting € 205.000 and borrowing 163.268 beside it buys a
        // home of 525.000: the loan of 368.268 is within both limits, the
        // home is 525.000 - 470.000 = 55.000 over the cost limit; a smaller
        // loan does not help.
        NHGGevalT{"woning boven de kostengrens", 368268, 525000, 0, 0, 0,
                  "NHG is niet mogelijk: de woning kost € 525.000 (de koopsom of de lagere marktwaarde, met de "
                  "verbouwing), € 55.000 meer dan de kostengrens van NHG (€ 470.000). Zet op deze pagina NHG uit.",
                  525000, 55000},
        // A home of exactly the limit may have NHG.
        NHGGevalT{"woning op de kostengrens", 400000, 470000, 0, 0, 0, "", 470000, 0},
        // With 10.000 spent on measures a home of 480.000 is within 480.000.
        NHGGevalT{"woning met voorzieningen", 400000, 480000, 10000, 0, 0, "", 480000, 0},
        // A loan and a home both over: both said, the loan first.
        NHGGevalT{"lening en woning boven de grens", 480000, 500000, 0, 10000, 0,
                  "NHG is niet mogelijk: de lening van € 480.000 is € 10.000 hoger dan de kostengrens van NHG "
                  "(€ 470.000); de woning kost € 500.000 (de koopsom of de lagere marktwaarde, met de "
                  "verbouwing), € 30.000 meer dan de kostengrens van NHG (€ 470.000). " VERLAAG("€ 10.000"),
                  500000, 30000}));

#undef VERLAAG

} // namespace
