#pragma once

// The scenario result page on a copy of the reference dossier, with the
// result engines' test environment and a configuration folder of its own.

#include "model/ModelDossier.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include "core/platform/PlatformPaths.h"

#include <QTemporaryDir>

#include <memory>

namespace rsb_test {

class RsbPaginaTestT : public scenarios_test::ResultaatTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        PlatformPathsT::setUserConfigFolder(fMap.filePath(QStringLiteral("config")));
        fDossier = referentie::kopieReferentieDossier();
        fPagina.setOmgeving(omgeving());
    }
    void TearDown() override { PlatformPathsT::resetOverrides(); }

    // Hands the page the dossier with its advice and shows it.
    void open(int anOpties = 0)
    {
        fPagina.initPage(QStringLiteral("Hypotheekberekening"), *fDossier, nullptr, anOpties, false,
                         &referentie::referentieAdvies(*fDossier), &fDossier->HuidigeSituatie,
                         &fDossier->RisicoEnLifeCycleScenario);
        fPagina.Activate();
    }
    ScenarioInstellingenPersoonDataT &client(int aSoort)
    {
        return *fDossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                    .getInstScenario(static_cast<quint8>(aSoort))
                    .getScenarioInstellingen()
                    ->client.getScenarioInstellingenPersoon();
    }
    ResultaatScenarioBaseViewPlaneT &v() { return fPagina.Plane(); }

    QTemporaryDir fMap;
    std::unique_ptr<NewDossierDataT> fDossier;
    ResultaatScenarioBasePageControllerT fPagina;
};

} // namespace rsb_test
