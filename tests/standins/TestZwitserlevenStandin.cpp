// The demonstration "zleven.dll" of Zwitserleven, in-process: its answers to
// records written field by field at the library's offsets.

#include "core/base/ProgramFormat.h"
#include "insurers/zwitserleven/ZLRecords.h"
#include "standins/zwitserleven/ZwitserlevenStandin.h"

#include <gtest/gtest.h>


namespace {

// A premium record: a man born in 1986, from 2026 for 20 years, 150,000.
float siRisicoPremie(const QString &aCode, bool aTweeLevens)
{
    namespace r = zleven::risico;
    QByteArray record(ZL_RISICO_GROOTTE, '\0');
    const QStringList teksten = {aCode, QStringLiteral("M"), aTweeLevens ? QStringLiteral("V") : QStringLiteral(" ")};
    zleven::zetInt(record, r::kTariefCode, 1);
    zleven::zetInt(record, r::kGeslacht1, 2);
    zleven::zetInt(record, r::kGeslacht2, 3);
    const int geboren[] = {19, 86, 1, 1};
    const int start[] = {20, 26, 1, 1};
    for (int i = 0; i < 4; ++i) {
        zleven::zetInt(record, r::kGeboorte1 + 4 * i, geboren[i]);
        if (aTweeLevens)
            zleven::zetInt(record, r::kGeboorte2 + 4 * i, geboren[i]);
        zleven::zetInt(record, r::kStart + 4 * i, start[i]);
    }
    zleven::zetInt(record, r::kLooptijd, 20);
    zleven::zetInt(record, r::kPremieJaren, 20);
    zleven::zetSingle(record, r::kBedrag, 150000);
    si::zwitserleven::risico(record, teksten);
    EXPECT_EQ(zleven::leesInt(record, r::kResultaat), 0);
    return zleven::leesSingle(record, r::kPremie);
}

} // namespace

TEST(ZwitserlevenStandin, TermLifeByTariffCode)
{
    const float gewoon = siRisicoPremie(QStringLiteral("3120"), false);
    EXPECT_GT(gewoon, 50);
    EXPECT_GT(siRisicoPremie(QStringLiteral("3130"), false), gewoon);
    EXPECT_GT(siRisicoPremie(QStringLiteral("3220"), true), gewoon);
    EXPECT_LT(siRisicoPremie(QStringLiteral("3320"), false), gewoon);
}

TEST(ZwitserlevenStandin, TheSavingsPlanReachesItsTarget)
{
    namespace r = zleven::recu;
    QByteArray record(ZL_RECU_GROOTTE, '\0');
    const QStringList teksten = {QStringLiteral("K"), QStringLiteral("M"), QStringLiteral(" "),
                                 QStringLiteral("0|0|0|0|0|")};
    zleven::zetInt(record, r::kSoort, 1);
    zleven::zetInt(record, r::kGeslachtClient, 2);
    zleven::zetInt(record, r::kGeslachtPartner, 3);
    zleven::zetInt(record, r::kStortingC, 4);
    zleven::zetInt(record, r::kLeeftijdClient, 40);
    zleven::zetInt(record, r::kLooptijd, 240);
    zleven::zetInt(record, r::kPremieLooptijd, 240);
    zleven::zetInt(record, r::kMaandenPerTermijn, 1);
    zleven::zetDouble(record, r::kRendement, 4);
    zleven::zetDouble(record, r::kBedragClient, 50000);
    zleven::zetDouble(record, r::kKapitaal, 60000);
    const si::zwitserleven::RecuAntwoordT a = si::zwitserleven::recu(record, teksten);
    const QStringList waarden = a.maandWaarden.split(u'|', Qt::SkipEmptyParts);
    ASSERT_EQ(waarden.size(), 240);
    EXPECT_NEAR(ProgramFormatT::leesGetalOf0(waarden.last()), 60000, 1);
    EXPECT_GT(zleven::leesDouble(record, r::kPremieUit), 150);

    const si::zwitserleven::RecuAntwoordT w = si::zwitserleven::recu(record, teksten, si::ScenarioT::Weigering);
    EXPECT_EQ(zleven::leesInt(record, r::kResultaat), 33);
    EXPECT_FALSE(w.fout.isEmpty());
}
