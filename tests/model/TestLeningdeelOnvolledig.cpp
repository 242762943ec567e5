// A calculation's new loan parts before results or documents are made of
// them: a product chosen but no rate or term stops them, named by part.

#include "model/LeningdeelOnvolledig.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"

#include <gtest/gtest.h>

namespace {

struct DeelT
{
    const char *product;
    double rente;
    int jaren;
    int maanden;
    bool bestaand;
};

struct GevalT
{
    const char *naam;
    std::vector<DeelT> delen;
    QString melding;
};

const QString kWaar1 = QStringLiteral(": open op het tabblad \"Constructie\" leningdeel 1 en kies \"Volgende\".");
const QString kWaar2 = QStringLiteral(": open op het tabblad \"Constructie\" leningdeel 2 en kies \"Volgende\".");

class LeningdeelOnvolledigTest : public ::testing::TestWithParam<GevalT>
{
};

TEST_P(LeningdeelOnvolledigTest, NamesTheFirstPartWithoutRateOrTerm)
{
    HypotheekBerekeningItemDataT berekening;
    LeningdeelArrayFieldT &delen = berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    const std::vector<DeelT> &gegeven = GetParam().delen;
    while (delen.getCount() < int(gegeven.size()))
        delen.addNew();
    for (size_t i = 0; i < gegeven.size(); ++i) {
        LeningdeelDataT &deel = delen.getItems(int(i));
        deel.Arrangement.setValue(QString::fromUtf8(gegeven[i].product));
        deel.Rente.setValue(gegeven[i].rente);
        deel.Looptijd.setValue(gegeven[i].jaren);
        deel.LooptijdInMnd.setValue(gegeven[i].maanden);
        deel.Bestaand.setValue(gegeven[i].bestaand);
    }
    EXPECT_EQ(LeningdeelOnvolledig(berekening).toStdString(), GetParam().melding.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Delen, LeningdeelOnvolledigTest,
    ::testing::Values(
        GevalT{"complete", {{"KLANN", 3.95, 30, 0, false}}, QString()},
        GevalT{"termInMonthsOnly", {{"KLANN", 3.95, 0, 6, false}}, QString()},
        GevalT{"pageNeverShown", {{"KLANN", 0, 0, 0, false}},
               QStringLiteral("Leningdeel 1 heeft nog geen rente") + kWaar1},
        GevalT{"rateWithoutTerm", {{"KLANN", 3.95, 0, 0, false}},
               QStringLiteral("Leningdeel 1 heeft nog geen looptijd") + kWaar1},
        // The second part was never opened; the first is complete.
        GevalT{"secondPartNeverShown", {{"KLANN", 3.95, 30, 0, false}, {"KLAFL", 0, 0, 0, false}},
               QStringLiteral("Leningdeel 2 heeft nog geen rente") + kWaar2},
        // Both incomplete: the first is named.
        GevalT{"firstOfTwo", {{"KLANN", 0, 0, 0, false}, {"KLAFL", 0, 0, 0, false}},
               QStringLiteral("Leningdeel 1 heeft nog geen rente") + kWaar1},
        // Rows without a product are no parts; a part taken over keeps
        // the figures it came with.
        GevalT{"emptyRow", {{"", 0, 0, 0, false}, {"KLANN", 4.1, 20, 0, false}}, QString()},
        GevalT{"takenOver", {{"OBANN", 0, 0, 0, true}, {"KLANN", 4.1, 20, 0, false}}, QString()}),
    [](const ::testing::TestParamInfo<GevalT> &anInfo) { return std::string(anInfo.param.naam); });

} // namespace
