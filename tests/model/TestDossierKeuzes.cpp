// What the overview page chooses in a dossier: the current advice item, the
// chosen property, the loose product and the stand-in advice item. None of it
// is stored or copied, and nothing chosen dangles once it is removed.

#include "core/base/Clock.h"
#include "model/ModelDossier.h"

#include <gtest/gtest.h>

namespace {

TEST(DossierKeuzes, ARemovedAdviceItemIsNoLongerCurrent)
{
    registerDossierModelClasses();
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT &eerste = dossier.Scenarios.addNew();
    HypotheekBerekeningItemDataT &tweede = dossier.Scenarios.addNew();
    dossier.setHuidigeBerekening(&tweede);
    dossier.Scenarios.remove(&eerste);
    EXPECT_EQ(dossier.getHypotheekBerekening(), &tweede);
    dossier.Scenarios.removeAt(0);
    EXPECT_EQ(dossier.getHypotheekBerekening(), nullptr);
}

TEST(DossierKeuzes, TheChosenPropertyByFieldOrByObject)
{
    registerDossierModelClasses();
    NewDossierDataT dossier;
    AnalyseOnderpandDataT &analyse =
        dossier.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand();
    EXPECT_EQ(dossier.getGekozenOnderpandItem(), nullptr);

    dossier.setGekozenOnderpand(&analyse.Onderpand);
    EXPECT_EQ(dossier.getGekozenOnderpandItem(), &analyse.Onderpand.getOnderpandItem());

    OnderpandItemDataT &extra = analyse.Onderpanden.addNew();
    dossier.setGekozenOnderpandItem(&extra);
    EXPECT_EQ(dossier.getOnderpand(), nullptr);
    EXPECT_EQ(dossier.getGekozenOnderpandItem(), &extra);

    // Choosing the field again forgets the object, and a removed property is
    // forgotten as well.
    dossier.setGekozenOnderpand(&analyse.Onderpand);
    EXPECT_EQ(dossier.getGekozenOnderpandItem(), &analyse.Onderpand.getOnderpandItem());
    dossier.setGekozenOnderpandItem(&extra);
    analyse.Onderpanden.removeAt(0);
    EXPECT_EQ(dossier.getGekozenOnderpandItem(), nullptr);
}

TEST(DossierKeuzes, TheChosenLooseProduct)
{
    registerDossierModelClasses();
    NewDossierDataT dossier;
    LosseProductenDataT &los = dossier.LosseProducten.getLosseProducten();
    AOVDataT &aov = los.AOs.addNew();
    dossier.setLosProduct(3, &aov);
    EXPECT_EQ(dossier.getLosProductSoort(), 3);
    EXPECT_EQ(dossier.getLosProduct(), &aov);
    los.AOs.removeAt(0);
    EXPECT_EQ(dossier.getLosProduct(), nullptr);
    EXPECT_EQ(dossier.getLosProductSoort(), 3);
}

TEST(DossierKeuzes, TheStandInAdviceItem)
{
    registerDossierModelClasses();
    ScopedClockOverrideT clock(TDateTime(46056.75));
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT &advies = dossier.getTijdelijkAdvies();
    EXPECT_EQ(&dossier.getTijdelijkAdvies(), &advies);
    EXPECT_EQ(advies.Omschrijving.getValue(), QStringLiteral("fake"));
    EXPECT_EQ(int(advies.SoortScenario.getValue()), ssLosScenario);
    EXPECT_EQ(advies.Ingangsdatum.getValue(), TDateTime(46056));
    EXPECT_EQ(advies.HypotheekConstructie.getHypConstructie().LeningDelen.getCount(), 5);
    EXPECT_EQ(dossier.Scenarios.getCount(), 0);

    dossier.setHuidigeBerekening(&advies);
    NewDossierDataT kopie;
    kopie.assign(dossier);
    EXPECT_EQ(kopie.getHypotheekBerekening(), nullptr);
}

TEST(DossierKeuzes, ANewAdviceItemGetsTheDefaultsOfANewCalculation)
{
    registerDossierModelClasses();
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT &advies = dossier.Scenarios.addNew();
    dossier.initAdvies(advies);
    EXPECT_EQ(advies.HypotheekConstructie.getHypConstructie().LeningDelen.getCount(), 5);
    EXPECT_TRUE(advies.NNBoetevrij.getValue());
    EXPECT_TRUE(advies.Taxatieaanvraag.getTaxatie().NTSaanvragenNTS.getValue());
}

} // namespace
