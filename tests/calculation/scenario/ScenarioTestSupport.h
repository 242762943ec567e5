#pragma once

// Hand-built runs of the scenario objects over the built-in figures of 2026.

#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/InkomenCalculationObjects.h"
#include "tests/calculation/objects/ObjectenTestSupport.h"

#include <gtest/gtest.h>

namespace scenario_test {

using namespace objecten_test;

// The built-in figures serve the objects that read the installed ones.
class ScenarioTest : public ::testing::Test
{
protected:
    void SetUp() override { InstellingenObjectT::herlaad(QString()); }
    void TearDown() override { InstellingenObjectT::vergeet(); }
};

inline LoonInkomenT loon(double aJaarbedrag, int aPersoon = 0, int aDekking = 0)
{
    LoonInkomenT l;
    l.naam =
        aPersoon == 0 ? QStringLiteral("Werkgever client") : QStringLiteral("Werkgever partner");
    l.persoon = aPersoon;
    l.brutoJaarinkomen = aJaarbedrag;
    l.inDienst = MakeDate(1, 1, 2015);
    l.aoDekking = aDekking;
    return l;
}

inline double client(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmount(aCategorie, ResultaatPersoonT::Client);
}

inline double partner(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmount(aCategorie, ResultaatPersoonT::Partner);
}

// The year of the results list.
inline const CalculationYearResultsT &jaar(const JarenT &aJaren, int aJaar)
{
    for (const auto &j : aJaren)
        if (j->getJaar() == aJaar)
            return *j;
    ADD_FAILURE() << "geen resultaten voor " << aJaar;
    return *aJaren.front();
}

} // namespace scenario_test
