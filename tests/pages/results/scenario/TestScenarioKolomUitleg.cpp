// The column help of the scenario result page: the anchor of each kind, the
// installed file before the shipped one, and "Geen help gevonden." when
// there is neither.

#include "pages/results/scenario/ScenarioKolomUitleg.h"

#include "analysis/scenarios/ScenarioSoort.h"
#include "pages/support/MededelingenViewer.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

TEST(ScenarioKolomUitleg, EachKindOpensAtItsAnchorInTheShippedText)
{
    const struct {
        int soort;
        const char *anker;
    } gevallen[] = {{ScenarioSoort::Overlijden, "_TocOVL"}, {ScenarioSoort::AO, "_TocAO"},
                    {ScenarioSoort::WW, "_TocWW"},          {ScenarioSoort::EerderStoppen, "_TocES"},
                    {ScenarioSoort::LangLeven, "_TocLL"},   {ScenarioSoort::Geen, ""}};
    QFile ingebouwd(ScenarioKolomUitleg::kIngebouwd);
    ASSERT_TRUE(ingebouwd.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(ingebouwd.readAll());
    for (const auto &g : gevallen) {
        EXPECT_EQ(ScenarioKolomUitleg::anker(g.soort), QLatin1String(g.anker)) << g.soort;
        const QUrl url = ScenarioKolomUitleg::adres(g.soort, QString());
        EXPECT_EQ(url.scheme(), QStringLiteral("qrc"));
        EXPECT_TRUE(url.path().endsWith(QStringLiteral("/uitlegKolommen.htm")));
        EXPECT_EQ(url.fragment(), QLatin1String(g.anker));
        if (*g.anker) {
            EXPECT_TRUE(tekst.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(g.anker)))) << g.anker;
        }
    }

    ScriptedDialogServiceT meldingen;
    TfrmMededelingen venster(nullptr, [](const QUrl &) { return false; });
    int getoond = 0;
    EXPECT_TRUE(ScenarioKolomUitleg::toon(ScenarioSoort::WW, QString(), venster,
                                          [&getoond](TfrmMededelingen &) { ++getoond; }));
    EXPECT_EQ(getoond, 1);
    EXPECT_EQ(meldingen.count(), 0);
    EXPECT_EQ(venster.WebBrowser1()->source().fragment(), QStringLiteral("_TocWW"));
    EXPECT_TRUE(venster.WebBrowser1()->toPlainText().contains(QStringLiteral("Scenario Werkloosheid")));
}

TEST(ScenarioKolomUitleg, AnInstalledFileComesFirstAndWithoutAnyTheAdviserIsTold)
{
    QTemporaryDir ini;
    ASSERT_TRUE(ini.isValid());
    QFile eigen(ini.filePath(ScenarioKolomUitleg::kBestand));
    ASSERT_TRUE(eigen.open(QIODevice::WriteOnly));
    eigen.write("<html><body><a name=\"_TocAO\"></a>Eigen uitleg</body></html>");
    eigen.close();
    const QUrl url = ScenarioKolomUitleg::adres(ScenarioSoort::AO, ini.path());
    EXPECT_EQ(url.toLocalFile(), eigen.fileName());
    EXPECT_EQ(url.fragment(), QStringLiteral("_TocAO"));

    ScriptedDialogServiceT meldingen;
    TfrmMededelingen venster(nullptr, [](const QUrl &) { return false; });
    int getoond = 0;
    const auto toon = [&getoond](TfrmMededelingen &) { ++getoond; };
    QTemporaryDir leeg;
    EXPECT_FALSE(ScenarioKolomUitleg::toon(ScenarioSoort::AO, leeg.path(), venster, toon,
                                           QStringLiteral(":/bestaat/niet.htm")));
    EXPECT_EQ(getoond, 0);
    EXPECT_EQ(meldingen.texts(), QStringList{ScenarioKolomUitleg::kGeenHelp});
}

} // namespace
