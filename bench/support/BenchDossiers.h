#pragma once

// A realistic large dossier for the benches that open and save dossiers:
// every list of the tree gets one item two levels deep (products, loan
// parts, incomes, ...); then a household with partner and children, the
// calculations with their loan parts and the history snapshots are added.
// Header only: the benches that use it link the dossier database.

#include "model/databases/HypotheekDatabase.h"
#include "tests/model/databases/TestHypotheekMapping.h"

struct BenchDossierMaatT
{
    int kinderen = 3;
    int berekeningen = 5;
    int leningdelen = 5;
    int snapshots = 2;
};

inline void bouwBenchDossier(NewDossierDataT &aDossier, const BenchDossierMaatT &aMaat)
{
    hypotheek_test::VullerT().vul(aDossier, 2);
    auto &alg = aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setValue(0);
    for (int k = alg.KinderenGegevens.getCount(); k < aMaat.kinderen; ++k)
        hypotheek_test::VullerT().vul(alg.KinderenGegevens.addNew(), 1);
    while (aDossier.Scenarios.getCount() < aMaat.berekeningen)
        hypotheek_test::VullerT().vul(aDossier.Scenarios.addNew(), 2);
    for (int b = 0; b < aDossier.Scenarios.getCount(); ++b) {
        auto &delen = aDossier.Scenarios.getHypotheekBerekening(b).HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < aMaat.leningdelen)
            hypotheek_test::VullerT().vul(delen.addNew(), 1);
    }
    while (aDossier.HistoryHK.getCount() < aMaat.snapshots)
        hypotheek_test::VullerT().vul(aDossier.HistoryHK.addNew(), 2);
}
