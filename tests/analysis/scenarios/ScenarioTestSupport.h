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

// The reference household owning its home with one interest-only part of
// 250,000 at 5 % since 2016, and its advice turned into a refinancing of it
// into one interest-only part of 250,000 at 4 %: the interest falls by 2,500
// a year. The costs are 5,500 (a penalty of 4,500 and the notary's 1,000);
// the new mortgage is 258,500, 8,500 above the current debt.
inline void maakOversluiting(NewDossierDataT &aDossier)
{
    HuidigeSituatieDataT &hs = aDossier.HuidigeSituatie.getHuidigeSituatie();
    hs.OnderpandGegevens.getAnalyseOnderpand()
        .Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.VVW.setValue(350000.0);
    koop.WOZwaarde.setValue(350000.0);
    const KoopLeningdeelVeldenT &deel = koop.deel(1);
    deel.BedragBox1->setValue(250000.0);
    deel.Rente->setValue(5.0);
    deel.SoortHypotheek->setValue(shAflossingsvrijeHypotheek);
    deel.IngangsDatum->setValue(MakeDate(1, 1, 2016));
    deel.Looptijd->setValue(360);

    HypotheekBerekeningItemDataT &a = referentieAdvies(aDossier);
    a.SoortScenario.setValue(ssOversluiten);
    LeningdeelArrayFieldT &delen = a.HypotheekConstructie.getHypConstructie().LeningDelen;
    LeningdeelDataT &nieuw = delen.getItems(0);
    nieuw.Soort.setValue(shAflossingsvrijeHypotheek);
    nieuw.BedragBox1.setValue(250000.0);
    nieuw.Rente.setValue(4.0);
    delen.getItems(1).Arrangement.setValue(QString());
    OversluitenDataT &o = a.Oversluiten.getOversluiten();
    o.SchuldrestBox1.setValue(250000.0);
    o.Boeterente.setValue(4500.0);
    o.NotariskostenHypotheek.setValue(1000.0);
    o.Verbouwingsbedrag.setValue(3000.0);
}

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
