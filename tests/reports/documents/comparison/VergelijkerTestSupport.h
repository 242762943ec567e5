#pragma once

// Test support of the comparison document: the reference dossier on its own
// day with a second calculation, the program's runs without insurers'
// modules, and product-layer answers of the test's own.

#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "analysis/factory/FactoryExtensions.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "model/ModelDossier.h"
#include "reports/documents/comparison/VergelijkerHandler.h"
#include "ui/controls/TarvoShowMessage.h"

#include <gtest/gtest.h>

#include <memory>

namespace vergelijker_test {

// The soft-criteria values the test's arrangement states.
inline std::array<std::uint8_t, 10> TestCriteria()
{
    std::array<std::uint8_t, 10> w{};
    w.fill(1);
    return w;
}

class VergelijkerTest : public ::testing::Test
{
protected:
    VergelijkerTest() : fKlok(referentie::referentieVandaag() + 0.4), fCache([](const QString &) { return nullptr; })
    {
    }
    static void SetUpTestSuite()
    {
        registerDossierModelClasses();
        InstellingenObjectT::herlaad(QString());
        HypInstellingenT::setMappen(QString(), QString());
    }

    void SetUp() override
    {
        dossier = huurder();
        HypotheekBerekeningItemDataT &tweede = dossier->Scenarios.addNew();
        tweede.assign(referentie::referentieAdvies(*dossier));
        tweede.Omschrijving.setValue(QStringLiteral("Tweede advies"));
        tweede.HypotheekConstructie.getHypConstructie().LeningDelen.getObjects(0).Rente.setValue(3.5);
    }

    // The reference household, renting as its current housing says.
    static std::unique_ptr<NewDossierDataT> huurder()
    {
        auto d = referentie::kopieReferentieDossier();
        d->HuidigeSituatie.getHuidigeSituatie()
            .OnderpandGegevens.getSpecificatiegegevens()
            .HuidigeWoonSituatieClient.setValue(2);
        return d;
    }

    // The program's runs (without insurers' modules) and names and criteria
    // of the test's own; aScore: the criteria counted and met.
    VergelijkerDienstenT diensten(std::pair<int, int> aScore = {4, 3})
    {
        VergelijkerDienstenT d;
        d.arrangementNaam = [](const QString &anId) { return QStringLiteral("Arrangement ") + anId; };
        d.leningNaam = [](const QString &aSleutel) { return QStringLiteral("Lening ") + aSleutel; };
        d.arrangementCriteria = [](const QString &) { return TestCriteria(); };
        d.selectiecriteria = [aScore](const QString &, const HypotheekBerekeningItemDataT &) { return aScore; };
        d.huurwaardePercentage = [] { return 0.35; };
        d.bereken = [this](const HuidigeSituatieFieldT &aHuidig, const NewDossierDataT &aDossier,
                           const HypotheekBerekeningItemDataT *anAdvies) {
            ++runs;
            HypotheekCalculatorT c(aHuidig, &aDossier, anAdvies);
            c.setExtensies(&fExtensies);
            c.setBlackboxCache(&fCache);
            c.Bereken(30, {}, false);
            return c.copyResults();
        };
        d.maakDocument = [](const VergelijkingsDocumentT &, QString &aReden) {
            aReden = QStringLiteral("niet in deze test");
            return false;
        };
        return d;
    }

    std::unique_ptr<NewDossierDataT> dossier;
    int runs = 0;
    // The generator's warnings (no product database here) go nowhere.
    ScriptedDialogServiceT dialogen;

private:
    ScopedClockOverrideT fKlok;
    FactoryExtensions fExtensies;
    VerzekeringBlackboxCacheT fCache;
};

} // namespace vergelijker_test
