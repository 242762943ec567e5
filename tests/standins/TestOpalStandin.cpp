// The demonstration Opal: its method by hand, its command-line check, its
// scenarios and the files it writes.

#include "standins/opal/OpalStandin.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(OpalStandinTest, ExpectedCapitalGrowsAtFourPercentWithItsCashFlows)
{
    // 1000 at 4 %: 1000, 1040, 1081.60; a flow of 100 in 2027 and 2028
    // adds 100 at the start of those years: 1000, 1140, 1285.60, 1337.02.
    const auto zonder = si::opal::verwachtKapitaal(1000.0, {}, 2026);
    ASSERT_EQ(zonder.size(), 31u);
    EXPECT_DOUBLE_EQ(zonder[0], 1000.0);
    EXPECT_DOUBLE_EQ(zonder[1], 1040.0);
    EXPECT_DOUBLE_EQ(zonder[2], 1081.6);
    const auto met = si::opal::verwachtKapitaal(1000.0, {{QStringLiteral("x"), 100.0, 2027, 2028}}, 2026);
    EXPECT_DOUBLE_EQ(met[1], 1140.0);
    EXPECT_DOUBLE_EQ(met[2], 1285.6);
    EXPECT_DOUBLE_EQ(met[3], 1337.02);
}

class OpalStandinRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        qputenv("SI_OPAL_STARTJAAR", "2026");
        QFile f(fDir.filePath(QStringLiteral("OpalImport.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><Project><Version>2.2</Version>"
                "<CapitalStartValue>10000,5</CapitalStartValue><CashFlows/>"
                "<Objectives><TargetYear>2036</TargetYear><InflationType>-1</InflationType></Objectives></Project>");
    }
    void TearDown() override
    {
        qunsetenv("SI_OPAL_STARTJAAR");
        qunsetenv("SI_OPAL_SCENARIO");
    }
    QStringList argumenten() const
    {
        return {QStringLiteral("-m=ie"), QStringLiteral("-r=nsec"),
                QStringLiteral("-i=") + fDir.filePath(QStringLiteral("OpalImport.xml")), QStringLiteral("-o=rpcdq"),
                QStringLiteral("-e=") + fDir.path() + QLatin1Char('/')};
    }
    QDomDocument lees(const QString &aNaam) const
    {
        QDomDocument d;
        QFile f(fDir.filePath(aNaam));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(d.setContent(f.readAll()));
        return d;
    }
    QTemporaryDir fDir;
};

TEST_F(OpalStandinRunTest, WritesTheProjectTheResultsAndThreeReports)
{
    ASSERT_EQ(si::opal::voerUit(argumenten()), 0);
    const QDomDocument project = lees(QStringLiteral("projectdata.xml"));
    const QDomElement stroom = project.documentElement().firstChildElement(QStringLiteral("CashFlows")).firstChildElement();
    EXPECT_EQ(stroom.firstChildElement(QStringLiteral("Description")).text(),
              QStringLiteral("Demonstratie jaarlijkse storting"));
    EXPECT_EQ(stroom.firstChildElement(QStringLiteral("StartPeriod")).text(), QStringLiteral("2027"));
    const QDomDocument resultaten = lees(QStringLiteral("portfolioresults.xml"));
    const QDomElement r = resultaten.documentElement();
    EXPECT_EQ(r.firstChildElement(QStringLiteral("Version")).text(), QStringLiteral("2.2"));
    EXPECT_EQ(r.firstChildElement(QStringLiteral("Generator")).text(), QStringLiteral("Demonstratie Opal 2.2"));
    int aantal = 0;
    for (QDomElement w = r.firstChildElement(QStringLiteral("ExpectedCapitalValues")).firstChildElement(); !w.isNull();
         w = w.nextSiblingElement())
        ++aantal;
    EXPECT_EQ(aantal, 31);
    const auto verwacht = si::opal::verwachtKapitaal(10000.5, {{QString(), 1200.0, 2027, 2036}}, 2026);
    EXPECT_EQ(r.firstChildElement(QStringLiteral("CapitalObjective")).firstChildElement().text(),
              QString::number(verwacht[10], 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    for (const char *rapport : {"AdviserReport.pdf", "ClientReport.pdf", "QuestionnaireReport.pdf"}) {
        QFile f(fDir.filePath(QString::fromLatin1(rapport)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rapport;
        EXPECT_TRUE(f.readAll().startsWith("%PDF-1.4"));
    }
}

TEST_F(OpalStandinRunTest, RefusesAnotherCommandLineAndFollowsItsScenario)
{
    QStringList gewijzigd = argumenten();
    gewijzigd[1] = QStringLiteral("-r=all");
    EXPECT_EQ(si::opal::voerUit(gewijzigd), 2);
    EXPECT_EQ(si::opal::voerUit(argumenten().mid(0, 4)), 2);
    EXPECT_EQ(si::opal::voerUit(argumenten() << QStringLiteral("extra")), 2);
    struct GevalT
    {
        const char *scenario;
        int code;
    };
    for (const GevalT &g : {GevalT{"200", 200}, GevalT{"201", 201}, GevalT{"fout", 7}}) {
        qputenv("SI_OPAL_SCENARIO", g.scenario);
        EXPECT_EQ(si::opal::voerUit(argumenten()), g.code) << g.scenario;
        EXPECT_FALSE(QFile::exists(fDir.filePath(QStringLiteral("portfolioresults.xml"))));
    }
    qputenv("SI_OPAL_SCENARIO", "belasting");
    ASSERT_EQ(si::opal::voerUit(argumenten()), 0);
    EXPECT_EQ(lees(QStringLiteral("projectdata.xml"))
                  .documentElement()
                  .firstChildElement(QStringLiteral("TaxSettings"))
                  .firstChildElement(QStringLiteral("UseTax"))
                  .text(),
              QStringLiteral("1"));
}

} // namespace
