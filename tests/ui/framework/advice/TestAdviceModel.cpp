#include "ui/framework/advice/AdviceDossierModel.h"
#include "ui/framework/advice/DossierNavigator.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "ui/framework/controls/TarvoShowMessage.h"
#include "ui/framework/wizard/WizardController.h"

#include <QTreeWidgetItemIterator>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct DossierT
{
    DossierT()
    {
        registerDossierModelClasses();
        dossier.setHuidigeBerekening(&berekening);
        PersoonsGegevensFieldT &client =
            dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        client.Voornaam.setValue(QStringLiteral("Jan"));
        client.Achternaam.setValue(QStringLiteral("Jansen"));
        client.Voorvoegsel.setValue(QStringLiteral("de"));
        client.GeboorteDatum.setValue(TDateTime(25000));
    }
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT berekening;
};

QStringList texts(const QTreeWidgetItem *aNode)
{
    QStringList result;
    for (int i = 0; i < aNode->childCount(); ++i)
        result << aNode->child(i)->text(0);
    return result;
}

TEST(AdviceModel, SaveFieldsLockAndHDNStateReachTheDossier)
{
    DossierT d;
    NewDossierAdviceT advice(d.dossier);
    const AdviceClientT client = advice.Client();
    EXPECT_EQ(BrowseNameOfClient(client), QStringLiteral("Jansen, Jan de"));

    AdviceSaveInputT input;
    input.now = 46001.5;
    input.client = client;
    input.hdnStatus = 6;
    input.hdnActie = 2;
    input.userName = QStringLiteral("piet");
    input.startkeuze = 4;
    advice.WriteSaveFields(ComputeSaveFields(input));
    EXPECT_EQ(d.dossier.WijzigingsDatum.getValue(), 46001.5);
    EXPECT_EQ(d.dossier.BrowseOnlyNaamClient.getValue(), QStringLiteral("Jansen, Jan de"));
    EXPECT_EQ(d.dossier.BrowseOnlyGeboorteDatumClient.getValue(), 25000);
    EXPECT_EQ(int(d.dossier.HDNStatus.getValue()), 6);
    EXPECT_EQ(int(d.dossier.HDNactie.getValue()), 2);
    EXPECT_EQ(d.dossier.LastUserLog.getValue(), QStringLiteral("piet"));
    EXPECT_EQ(d.dossier.BrowseOnlyMij.getValue(), QStringLiteral("nvt"));
    EXPECT_EQ(int(d.dossier.BrowseOnlySoortAanvraag.getValue()), 10);

    d.dossier.LockedBy.setValue(QStringLiteral("piet"));
    d.dossier.LockedSince.setValue(TDateTime(46000));
    advice.ClearLock();
    EXPECT_TRUE(d.dossier.LockedBy.isNull());
    EXPECT_TRUE(d.dossier.LockedSince.isNull());

    advice.SetHDNStatus(1);
    advice.SetAXHDNStatus(81);
    advice.SetAanvraagVersieNr(advice.AanvraagVersieNr() + 1);
    advice.AddHistorie(46002, QStringLiteral("piet"), QStringLiteral("x"), 81);
    EXPECT_EQ(advice.HDNStatus(), 1);
    EXPECT_EQ(int(d.berekening.getScenariosVervolg().AXHDNStatus.getValue()), 81);
    EXPECT_EQ(d.berekening.getScenariosVervolg().HDNAXAanvraagVersieNr.getValue(), 1);
    const auto &history = d.dossier.Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory;
    ASSERT_EQ(history.getCount(), 1);
    EXPECT_EQ(int(history.getItems(0).HDNStatus.getValue()), 81);

    advice.SetHDNActief(true);
    EXPECT_TRUE(d.dossier.HDNActief.getValue());
}

TEST(AdviceModel, NavigatorTreeOfADossier)
{
    ScriptedDialogServiceT dialogs;
    DossierT d;
    QWidget owner;
    DossierNavigatorT navigator(nullptr, &owner);
    EXPECT_FALSE(navigator.BuildTree(nullptr));
    EXPECT_EQ(navigator.topLevelItemCount(), 0);

    d.berekening.SoortScenario.setValue(1);
    HypConstructieItemDataT &constructie = d.berekening.HypotheekConstructie.getHypConstructie();
    constructie.LeningDelen.addNew(); // no product: no node, but numbered
    constructie.LeningDelen.addNew().Arrangement.setValue(QStringLiteral("ABC"));
    ASSERT_TRUE(navigator.BuildTree(&d.dossier));
    QStringList top;
    for (int i = 0; i < navigator.topLevelItemCount(); ++i)
        top << navigator.topLevelItem(i)->text(0);
    EXPECT_EQ(top, (QStringList{"<Specificatie klantprofiel>", "<Specificatie persoon>", "<Specificatie inkomen>",
                                "<Specificatie vermogen>", "<Specificatie onderpand>", "<Specificatie hypotheek>",
                                "<Specificatie HDN>", "<Specificatie NTS>", "<Specificatie Vijfpunt20>",
                                "<Rapportage>"}));
    EXPECT_EQ(texts(navigator.topLevelItem(1)), (QStringList{"Client   : Jan Jansen"}));
    EXPECT_EQ(navigator.topLevelItem(6)->childCount(), 0) << "no HDN children without the required check";
    EXPECT_EQ(texts(navigator.topLevelItem(9)), (QStringList{"<Documenten aanmaken>", "<Documenten overzicht>"}));

    QTreeWidgetItem *calculation = navigator.FindNode(&d.berekening);
    ASSERT_NE(calculation, nullptr);
    EXPECT_EQ(calculation->text(0), QStringLiteral("<") + d.berekening.SoortScenario.getDisplayName()
                                         + QStringLiteral("> (nieuw)"));
    EXPECT_EQ(texts(calculation),
              (QStringList{"Kosten bestaande bouw", "Maatschappij selectie", "Constructie", "Overzicht"}));
    QTreeWidgetItem *construction = calculation->child(2);
    const QStringList parts = texts(construction);
    EXPECT_EQ(parts.mid(0, 3), (QStringList{"Verdeling leningdelen ", "Koppeling bestaande producten ", "Leningdeel 2"}));
    EXPECT_EQ(parts.size(), 3);

    // A new description and a bridging loan: the calculation's node is rebuilt.
    d.berekening.Omschrijving.setValue(QStringLiteral("Variant A"));
    d.berekening.Overbrugging.setValue(true);
    EXPECT_TRUE(navigator.Rebuild(&d.berekening, false));
    calculation = navigator.FindNode(&d.berekening);
    EXPECT_EQ(calculation->text(0), QStringLiteral("Variant A"));
    EXPECT_TRUE(texts(calculation->child(2)).contains(QStringLiteral("Overbruggingskrediet")));

    EXPECT_TRUE(navigator.Delete(&d.berekening));
    EXPECT_EQ(navigator.FindNode(&d.berekening), nullptr);
    EXPECT_TRUE(navigator.Insert(nullptr, &d.berekening) == false) << "no node carries no object";
}

} // namespace
