#pragma once

// Scenario runs of the reference dossier (ReferentieDossier.h) on the
// built-in figures of 2026, with the clock on the reference's today, no
// product modules and the program's extensions left alone. A test program
// that uses it adds tests/analysis/scenarios/ReferentieDossier.cpp through
// EXTRA.

#include "analysis/factory/FactoryExtensions.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosCalculator.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "model/ModelDossier.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <gtest/gtest.h>

#include <memory>

namespace scenarios_test {

using namespace referentie;

inline TDateTime datum(int aDag, int aMaand, int aJaar)
{
    return MakeDate(aDag, aMaand, aJaar);
}

class ReferentieTest : public ::testing::Test
{
protected:
    ReferentieTest() : fKlok(referentieVandaag()), fCache([](const QString &) { return nullptr; })
    {
    }
    static void SetUpTestSuite()
    {
        registerDossierModelClasses();
        InstellingenObjectT::herlaad(QString());
        HypInstellingenT::setMappen(QString(), QString());
    }

    // A calculator on the dossier's current situation, settings and first
    // advice, from 1 January of the current year, without gap insurances.
    std::unique_ptr<ScenariosCalculatorT> calculator(const NewDossierDataT &aDossier,
                                                     bool aMetOplossing = false,
                                                     bool aHuidigeSituatie = false)
    {
        auto c = std::make_unique<ScenariosCalculatorT>(
            aDossier, aDossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(),
            aDossier.HuidigeSituatie,
            aDossier.Scenarios.getCount() > 0 ? &referentieAdvies(aDossier) : nullptr,
            FirstDayOfYearOf(CurrentYear()), aHuidigeSituatie, nullptr, nullptr, aMetOplossing);
        c->setExtensies(&fExtensies);
        c->setBlackboxCache(&fCache);
        return c;
    }

    // The scenario of the kind for the person from 1 January of the year,
    // over the reference's duration; a failing run fails the test.
    std::unique_ptr<CalculationResultsT> draai(const NewDossierDataT &aDossier, int aSoort,
                                               int aPersoon, int aJaar,
                                               const ScenarioParametersT &aParameters = {},
                                               bool aMetOplossing = false)
    {
        auto c = calculator(aDossier, aMetOplossing);
        c->parameters() = aParameters;
        EXPECT_TRUE(c->BerekenScenario(aSoort, aPersoon, FirstDayOfYearOf(aJaar), kScenarioDuur, 0))
            << c->getFout().toStdString();
        return c->copyResults();
    }

    ScopedClockOverrideT fKlok;
    VerzekeringBlackboxCacheT fCache;
    FactoryExtensions fExtensies;
};

// The results of a calendar year.
inline const CalculationYearResultsT &jaar(const CalculationResultsT &aResultaten, int aJaar)
{
    return aResultaten.getYears(aJaar - aResultaten.startYear());
}

inline double client(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmount(aCategorie, ResultaatPersoonT::Client);
}

inline double partner(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmount(aCategorie, ResultaatPersoonT::Partner);
}

inline double beide(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmount(aCategorie, ResultaatPersoonT::Beide);
}

// The sum of the year's items under the category whose text is the one
// given; -1 when the year has none.
inline double item(const CalculationYearResultsT &aJaar, int aCategorie, const QString &aTekst)
{
    double som = 0.0;
    bool gevonden = false;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i) {
        const CalculationResultItemT &post = aJaar.getResultItems(i);
        if (post.getCategorie() == aCategorie && post.getTekst() == aTekst) {
            som += post.getBedrag();
            gevonden = true;
        }
    }
    return gevonden ? som : -1.0;
}

} // namespace scenarios_test
