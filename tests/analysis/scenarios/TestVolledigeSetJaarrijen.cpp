// The year rows of the whole set of six runs the result pages make for the
// extended reference dossier, against the rows stored before the engine's
// speed work: a change in any item, tax item or category sum of any year of
// any run, by a cent, fails here. TARVO_GOLDEN_BIJWERKEN=<folder> writes the
// rows anew (and fails, so a rewrite is never taken for a pass).

#include "tests/analysis/scenarios/VolledigeSet.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(VolledigeSetJaarrijen, TheSixRunsGiveTheStoredYearRowsToTheCent)
{
    volledige_set::OmgevingT omgeving;
    QString rijen = QStringLiteral("== huidige situatie\n");
    omgeving.draai(volledige_set::kSet[0], true, &rijen);
    for (const volledige_set::ScenarioT &s : volledige_set::kSet) {
        rijen += QStringLiteral("== scenario %1 persoon %2 jaar %3 ao %4\n")
                     .arg(s.soort)
                     .arg(s.persoon)
                     .arg(s.jaar)
                     .arg(s.aoPercentage);
        omgeving.draai(s, false, &rijen);
    }
    ASSERT_GT(rijen.count(QStringLiteral("\njaar ")), 6 * 30) << "every run has its years";

    const QString bijwerken = qEnvironmentVariable("TARVO_GOLDEN_BIJWERKEN");
    if (!bijwerken.isEmpty()) {
        QFile uit(bijwerken + QStringLiteral("/volledige-set.txt"));
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly | QIODevice::Truncate));
        uit.write(rijen.toUtf8());
        FAIL() << "year rows rewritten: " << uit.fileName().toStdString();
    }
    QFile in(QStringLiteral(":/jaarrijen/volledige-set.txt"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QStringList verwacht = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList gekregen = rijen.split(QLatin1Char('\n'));
    // The first differing line says where, rather than two long texts.
    for (qsizetype i = 0; i < std::min(verwacht.size(), gekregen.size()); ++i)
        ASSERT_EQ(gekregen[i].toStdString(), verwacht[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(gekregen.size(), verwacht.size());
}

} // namespace
