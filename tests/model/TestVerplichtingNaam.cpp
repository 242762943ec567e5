// The name an obligation beside the mortgage carries in the expenses and
// the debts tables.

#include "model/ModelVerplichtingen.h"
#include "model/VerplichtingNaam.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr int kAflopendKrediet = 1;
constexpr int kStudielening = 7;

struct NaamGevalT
{
    const char *geval;
    int soort;
    const char *verstrekker; // nullptr: never typed
    const char *verwachtVerstrekker;
    const char *verwachtNaam;
};

void PrintTo(const NaamGevalT &g, std::ostream *os) { *os << g.geval; }

class VerplichtingNaamTest : public ::testing::TestWithParam<NaamGevalT>
{
};

TEST_P(VerplichtingNaamTest, TheKindAndAKnownLenderNameTheObligation)
{
    const NaamGevalT &g = GetParam();
    VerplichtingBKRDataT v;
    v.Soort.setValue(g.soort);
    if (g.verstrekker)
        v.NaamVerstrekker.setValue(QString::fromUtf8(g.verstrekker));
    EXPECT_EQ(IsStudielening(v), g.soort == kStudielening);
    EXPECT_EQ(VerplichtingVerstrekker(v), QString::fromUtf8(g.verwachtVerstrekker));
    EXPECT_EQ(VerplichtingNaam(v), QString::fromUtf8(g.verwachtNaam));
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VerplichtingNaamTest,
    ::testing::Values(
        // The lender list's first choice left standing is no lender.
        NaamGevalT{"StudentLoanOnbekend", kStudielening, "Onbekend", "", "Studielening DUO"},
        NaamGevalT{"StudentLoanOnbekendAnyCase", kStudielening, " onbekend ", "", "Studielening DUO"},
        NaamGevalT{"StudentLoanNeverTyped", kStudielening, nullptr, "", "Studielening DUO"},
        NaamGevalT{"StudentLoanBlank", kStudielening, "   ", "", "Studielening DUO"},
        NaamGevalT{"StudentLoanDUO", kStudielening, "DUO", "DUO", "Studielening DUO"},
        NaamGevalT{"CreditOnbekend", kAflopendKrediet, "Onbekend", "", "AK (aflopende kredieten)"},
        NaamGevalT{"CreditWithLender", kAflopendKrediet, "Freo B.V., Utrecht", "Freo B.V., Utrecht",
                   "AK (aflopende kredieten) Freo B.V., Utrecht"}),
    [](const ::testing::TestParamInfo<NaamGevalT> &anInfo) { return std::string(anInfo.param.geval); });

} // namespace
