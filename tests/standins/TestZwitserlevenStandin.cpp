// The demonstration "zleven.dll" of Zwitserleven, in-process: its answers to
// records written field by field at the library's offsets.

#include "core/base/ProgramFormat.h"
#include "products/modules/zwitserleven/ZLRecords.h"
#include "standins/zwitserleven/ZwitserlevenStandin.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace {

void siTestInt(QByteArray &r, int anOffset, int aWaarde)
{
    qToLittleEndian<qint32>(qint32(aWaarde), r.data() + anOffset);
}

void siTestDouble(QByteArray &r, int anOffset, double aWaarde)
{
    quint64 bits;
    std::memcpy(&bits, &aWaarde, sizeof bits);
    qToLittleEndian<quint64>(bits, r.data() + anOffset);
}

void siTestSingle(QByteArray &r, int anOffset, float aWaarde)
{
    quint32 bits;
    std::memcpy(&bits, &aWaarde, sizeof bits);
    qToLittleEndian<quint32>(bits, r.data() + anOffset);
}

float siTestLeesSingle(const QByteArray &r, int anOffset)
{
    const quint32 bits = qFromLittleEndian<quint32>(r.constData() + anOffset);
    float waarde;
    std::memcpy(&waarde, &bits, sizeof waarde);
    return waarde;
}

// A premium record: a man born in 1986, from 2026 for 20 years, 150,000.
float siRisicoPremie(const QString &aCode, bool aTweeLevens)
{
    namespace r = zleven::risico;
    QByteArray record(ZL_RISICO_GROOTTE, '\0');
    const QStringList teksten = {aCode, QStringLiteral("M"), aTweeLevens ? QStringLiteral("V") : QStringLiteral(" ")};
    siTestInt(record, r::kTariefCode, 1);
    siTestInt(record, r::kGeslacht1, 2);
    siTestInt(record, r::kGeslacht2, 3);
    const int geboren[] = {19, 86, 1, 1};
    const int start[] = {20, 26, 1, 1};
    for (int i = 0; i < 4; ++i) {
        siTestInt(record, r::kGeboorte1 + 4 * i, geboren[i]);
        if (aTweeLevens)
            siTestInt(record, r::kGeboorte2 + 4 * i, geboren[i]);
        siTestInt(record, r::kStart + 4 * i, start[i]);
    }
    siTestInt(record, r::kLooptijd, 20);
    siTestInt(record, r::kPremieJaren, 20);
    siTestSingle(record, r::kBedrag, 150000);
    si::zwitserleven::risico(record, teksten);
    EXPECT_EQ(qFromLittleEndian<qint32>(record.constData() + r::kResultaat), 0);
    return siTestLeesSingle(record, r::kPremie);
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
    siTestInt(record, r::kSoort, 1);
    siTestInt(record, r::kGeslachtClient, 2);
    siTestInt(record, r::kGeslachtPartner, 3);
    siTestInt(record, r::kStortingC, 4);
    siTestInt(record, r::kLeeftijdClient, 40);
    siTestInt(record, r::kLooptijd, 240);
    siTestInt(record, r::kPremieLooptijd, 240);
    siTestInt(record, r::kMaandenPerTermijn, 1);
    siTestDouble(record, r::kRendement, 4);
    siTestDouble(record, r::kBedragClient, 50000);
    siTestDouble(record, r::kKapitaal, 60000);
    const si::zwitserleven::RecuAntwoordT a = si::zwitserleven::recu(record, teksten);
    const QStringList waarden = a.maandWaarden.split(u'|', Qt::SkipEmptyParts);
    ASSERT_EQ(waarden.size(), 240);
    EXPECT_NEAR(ProgramFormatT::leesGetalOf0(waarden.last()), 60000, 1);
    const quint64 bits = qFromLittleEndian<quint64>(record.constData() + r::kPremieUit);
    double premie;
    std::memcpy(&premie, &bits, sizeof premie);
    EXPECT_GT(premie, 150);

    const si::zwitserleven::RecuAntwoordT w = si::zwitserleven::recu(record, teksten, si::ScenarioT::Weigering);
    EXPECT_EQ(qFromLittleEndian<qint32>(record.constData() + r::kResultaat), 33);
    EXPECT_FALSE(w.fout.isEmpty());
}
