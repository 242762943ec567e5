#include "pages/results/scenario/ScenarioKeuzes.h"

#include "analysis/scenarios/ScenarioSoort.h"

namespace ScenarioKeuzes {

namespace {

struct ScenarioKeuzeRijT
{
    int soort;
    int bit;
    const char *optie;
    const char *kopNaam;
    const char *anker;
};

// In the order the options are added.
constexpr ScenarioKeuzeRijT kScenarioKeuzeRijen[] = {
    {ScenarioSoort::Geen, 2, "Lasten overzicht", "Lasten overzicht", ""},
    {ScenarioSoort::LangLeven, 4, "Pensioen (lang leven)", "Scenario Lang leven", "_TocLL"},
    {ScenarioSoort::AO, 16, "Arbeidsongeschiktheid", "Scenario Arbeidsongeschiktheid", "_TocAO"},
    {ScenarioSoort::Overlijden, 8, "Overlijden", "Scenario Overlijden", "_TocOVL"},
    {ScenarioSoort::EerderStoppen, 64, "Eerder stoppen met werken", "Scenario Eerder stoppen met werken", "_TocES"},
    {ScenarioSoort::WW, 32, "Werkloosheid", "Scenario Werkloosheid", "_TocWW"},
};

const ScenarioKeuzeRijT *scenarioKeuzeRij(int aSoort)
{
    for (const ScenarioKeuzeRijT &rij : kScenarioKeuzeRijen)
        if (rij.soort == aSoort)
            return &rij;
    return nullptr;
}

} // namespace

QStringList opties(int anOpties)
{
    QStringList lijst;
    for (const ScenarioKeuzeRijT &rij : kScenarioKeuzeRijen)
        if (anOpties == kAlleOpties || (anOpties & rij.bit) != 0)
            lijst.append(QString::fromLatin1(rij.optie));
    return lijst;
}

int soortVan(const QString &anOptie)
{
    for (const ScenarioKeuzeRijT &rij : kScenarioKeuzeRijen)
        if (anOptie == QLatin1String(rij.optie))
            return rij.soort;
    return ScenarioSoort::Geen;
}

QString optieVan(int aSoort)
{
    const ScenarioKeuzeRijT *rij = scenarioKeuzeRij(aSoort);
    return rij ? QString::fromLatin1(rij->optie) : QString();
}

QString kopNaam(int aSoort)
{
    const ScenarioKeuzeRijT *rij = scenarioKeuzeRij(aSoort);
    return rij ? QString::fromLatin1(rij->kopNaam) : QString();
}

QString anker(int aSoort)
{
    const ScenarioKeuzeRijT *rij = scenarioKeuzeRij(aSoort);
    return rij ? QString::fromLatin1(rij->anker) : QString();
}

int keuzeIndex(const QStringList &someOpties, int anOnthouden)
{
    const QString eigen = optieVan(anOnthouden);
    const int index = eigen.isEmpty() ? -1 : int(someOpties.indexOf(eigen));
    return index >= 0 ? index : int(someOpties.indexOf(kLangLeven));
}

} // namespace ScenarioKeuzes
