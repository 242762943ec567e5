#pragma once

// Result engines on the reference dossier, with the maximum-mortgage tests
// on the shipped product database (plus a member of the NOVAL group and
// lender 277 with an arrangement each) and rule tables in memory: the
// general housing-cost ratios of NormToetsOmgevingT's steps and, for the
// reference's lender 86, a lower income that counts in full (rule 63 at
// 100). The capital rate is 5 %.

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/Woonquote.h"
#include "tests/analysis/scenarios/ScenarioTestSupport.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

namespace scenarios_test {

// Lender 250 under the head lender "NOVAL" (410) with its arrangement "NV",
// lender 277 with its arrangement "ZS".
inline QString resultaatTestSql()
{
    return QStringLiteral(
        "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, "
        "HeeftValidatieInfo, actief) "
        "VALUES (250, 'Noval Lid', 'Noval Lid', '', 'NL', 1, 1);\n"
        "INSERT INTO MaatschappijRelatie VALUES (410, 250);\n"
        "INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID, volgorde) "
        "VALUES ('NV', 'Noval Lid Hypotheek', 250, 250, 60);\n"
        "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, "
        "HeeftValidatieInfo, actief) "
        "VALUES (277, 'Zevenenzeventig', 'Zevenenzeventig', '', 'ZS', 1, 1);\n"
        "INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID, volgorde) "
        "VALUES ('ZS', 'Zevenenzeventig Hypotheek', 277, 277, 61);\n");
}

inline MaximaalProductDbBouwerT &resultaatProductDb()
{
    static MaximaalProductDbBouwerT theDb(resultaatTestSql());
    return theDb;
}

// The settings the scenario generator gives an engine of the kind for the
// person, on the dossier's first advice (none without one), with the kind's
// usual disability figures.
inline ResultaatScenarioInstellingenT generatorInstellingen(NewDossierDataT &aDossier, int aSoort,
                                                            int aPersoon)
{
    const HypotheekBerekeningItemDataT *advies =
        aDossier.Scenarios.getCount() > 0 ? &referentieAdvies(aDossier) : nullptr;
    return ConfigureerScenario(ScenarioVerzoekT::voor(aDossier, advies, aSoort, aPersoon)).engine;
}

class ResultaatTest : public ReferentieTest
{
protected:
    static constexpr double kKapitaalrente = 5.0;

    ResultaatTest()
    {
        VergeetWoonquoteTabellen();
        regels(0)
            .tabel(255, {woonquoteRij(0, 20000, 15), woonquoteRij(20000, 40000, 20),
                         woonquoteRij(40000, 70000, 25), woonquoteRij(70000, 1e9, 30)})
            .tabel(259, {woonquoteRij(0, 20000, 17), woonquoteRij(20000, 40000, 22),
                         woonquoteRij(40000, 70000, 27), woonquoteRij(70000, 1e9, 32)})
            .tabel(257, {woonquoteRij(0, 1e9, 22)});
        regels(kArrangementMaatschappij).bedrag(63, 100);
        fVorigeRente = BlackboxMaximaalT::setKapitaalrenteBron([](bool) { return kKapitaalrente; });
    }
    ~ResultaatTest() override
    {
        VergeetWoonquoteTabellen();
        BlackboxMaximaalT::setKapitaalrenteBron(fVorigeRente);
    }

    RegelTabelT &regels(int aMaatschappij)
    {
        return fRegels.perMaatschappij.try_emplace(aMaatschappij, aMaatschappij).first->second;
    }

    // An engine of the kind for the person with the given settings, on the
    // dossier's first advice (none without one).
    std::unique_ptr<ResultaatScenarioBaseEngineT>
    maakEngine(NewDossierDataT &aDossier, int aSoort, ResultaatScenarioInstellingenT aScenario)
    {
        auto e = std::make_unique<ResultaatScenarioBaseEngineT>(
            aDossier, aDossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(),
            aDossier.HuidigeSituatie,
            aDossier.Scenarios.getCount() > 0 ? &referentieAdvies(aDossier) : nullptr, aSoort,
            std::move(aScenario));
        e->setOmgeving(omgeving());
        return e;
    }

    // The engine the generator would make for the kind and person, with its
    // rows built; a run that fails fails the test.
    std::unique_ptr<ResultaatScenarioBaseEngineT> engine(NewDossierDataT &aDossier, int aSoort,
                                                         int aPersoon = 0)
    {
        auto e = maakEngine(aDossier, aSoort, generatorInstellingen(aDossier, aSoort, aPersoon));
        EXPECT_NE(e->BerekenRijen(aPersoon, 100.0), nullptr) << e->getFout().toStdString();
        return e;
    }

    // What the tests' engines read: no product modules, the maximum tests'
    // product database.
    ResultaatOmgevingT omgeving() { return {&fExtensies, &fCache, &fProductDb}; }

    // The row of a calendar year.
    static const ResultaatScenarioBaseEngineRowItemT &
    rij(const ResultaatScenarioBaseEngineT &anEngine, int aJaar)
    {
        return anEngine.getRowItems(aJaar - CurrentYear());
    }

    RegelFactoryT fRegels;
    MaximaalProductDbT fProductDb{resultaatProductDb().db()};

private:
    BlackboxMaximaalT::KapitaalrenteBronT fVorigeRente;
};

} // namespace scenarios_test
