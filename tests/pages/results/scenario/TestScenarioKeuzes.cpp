// The scenarios the result page offers: the options of each option bit in
// the page's order, all six for 0, the kind of an option text, the header
// names and the option selected for a remembered kind.

#include "pages/results/scenario/ScenarioKeuzes.h"

#include "analysis/scenarios/ScenarioSoort.h"

#include <gtest/gtest.h>

namespace {

TEST(ScenarioKeuzes, TheOptionsOfTheOptionBitsInThePagesOrder)
{
    const struct {
        int opties;
        QStringList verwacht;
    } gevallen[] = {
        {0,
         {"Lasten overzicht", "Pensioen (lang leven)", "Arbeidsongeschiktheid", "Overlijden",
          "Eerder stoppen met werken", "Werkloosheid"}},
        {2, {"Lasten overzicht"}},
        {16, {"Arbeidsongeschiktheid"}},
        {8 | 16 | 32, {"Arbeidsongeschiktheid", "Overlijden", "Werkloosheid"}},
        {2 | 4 | 8 | 16 | 32 | 64,
         {"Lasten overzicht", "Pensioen (lang leven)", "Arbeidsongeschiktheid", "Overlijden",
          "Eerder stoppen met werken", "Werkloosheid"}},
        {1, {}},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(ScenarioKeuzes::opties(g.opties), g.verwacht) << g.opties;
}

TEST(ScenarioKeuzes, KindsNamesAndTheOptionOfARememberedKind)
{
    const struct {
        int soort;
        const char *optie;
        const char *kop;
    } gevallen[] = {
        {ScenarioSoort::Overlijden, "Overlijden", "Scenario Overlijden"},
        {ScenarioSoort::AO, "Arbeidsongeschiktheid", "Scenario Arbeidsongeschiktheid"},
        {ScenarioSoort::WW, "Werkloosheid", "Scenario Werkloosheid"},
        {ScenarioSoort::EerderStoppen, "Eerder stoppen met werken", "Scenario Eerder stoppen met werken"},
        {ScenarioSoort::LangLeven, "Pensioen (lang leven)", "Scenario Lang leven"},
        {ScenarioSoort::Geen, "Lasten overzicht", "Lasten overzicht"},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(ScenarioKeuzes::optieVan(g.soort), QLatin1String(g.optie));
        EXPECT_EQ(ScenarioKeuzes::soortVan(QLatin1String(g.optie)), g.soort);
        EXPECT_EQ(ScenarioKeuzes::kopNaam(g.soort), QLatin1String(g.kop));
    }
    // No match, or a text that only looks alike, is the cost overview.
    EXPECT_EQ(ScenarioKeuzes::soortVan(QString()), ScenarioSoort::Geen);
    EXPECT_EQ(ScenarioKeuzes::soortVan(QStringLiteral("overlijden")), ScenarioSoort::Geen);
    EXPECT_TRUE(ScenarioKeuzes::optieVan(ScenarioSoort::AO50Benut50).isEmpty());

    const QStringList alle = ScenarioKeuzes::opties(ScenarioKeuzes::kAlleOpties);
    EXPECT_EQ(ScenarioKeuzes::keuzeIndex(alle, ScenarioSoort::Overlijden), 3);
    // A remembered kind without an option leaves "Pensioen (lang leven)".
    EXPECT_EQ(ScenarioKeuzes::keuzeIndex(alle, ScenarioSoort::AO50Benut0), 1);
    const QStringList ao = ScenarioKeuzes::opties(4 | 16);
    EXPECT_EQ(ScenarioKeuzes::keuzeIndex(ao, ScenarioSoort::WW), 0);
    EXPECT_EQ(ScenarioKeuzes::keuzeIndex(ScenarioKeuzes::opties(2), ScenarioSoort::WW), -1);
}

} // namespace
