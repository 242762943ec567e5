#include "ui/advice/DossierNavigator.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "ui/wizard/WizardController.h"

#include <QTreeWidgetItemIterator>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Product names as the product layer gives them, for the codes of the tests.
class ProductNamenT : public ProductNaamBronT
{
public:
    QString getProductNaam(const QString &aProductId) const override
    {
        if (aProductId == QLatin1String("KLANN"))
            return QStringLiteral("Kustlicht Annuïteit");
        if (aProductId == QLatin1String("VIAV"))
            return QStringLiteral("Veldhoven Spaarpolis");
        if (aProductId == QLatin1String("OBRIS"))
            return QStringLiteral("Oranjebank Overlijdensrisico");
        if (aProductId == QLatin1String("VBBEL"))
            return QStringLiteral("Veldhoven Beleggen");
        return QString();
    }
};

// A dossier of Jan Jansen with one calculation, chosen as the open one; the
// navigator lives in a window of its own and the active wizard receives the
// status texts.
struct NavigatorFixtureT
{
    NavigatorFixtureT()
    {
        registerDossierModelClasses();
        client().Voornaam.setValue(QStringLiteral("Jan"));
        client().Achternaam.setValue(QStringLiteral("Jansen"));
        berekening = &dossier.Scenarios.addNew();
        dossier.setHuidigeBerekening(berekening);
        SetActiveWizardController(&wizard);
    }
    ~NavigatorFixtureT() { SetActiveWizardController(nullptr); }

    HuidigeSituatieDataT &situatie() { return dossier.HuidigeSituatie.getHuidigeSituatie(); }
    AnalyseAlgemeenDataT &algemeen() { return situatie().AlgemeneGegevens.getAnalyseAlgemeen(); }
    PersoonsGegevensFieldT &client() { return algemeen().ClientGegevens; }
    AnalyseInkomenDataT &inkomen() { return situatie().InkomenGegevens.getAnalyseInkomen(); }
    HypConstructieItemDataT &constructie()
    {
        return berekening->HypotheekConstructie.getHypConstructie();
    }
    QTreeWidgetItem *top(const QString &aText)
    {
        for (int i = 0; i < navigator.topLevelItemCount(); ++i)
            if (navigator.topLevelItem(i)->text(0) == aText)
                return navigator.topLevelItem(i);
        return nullptr;
    }

    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    WizardControllerT wizard;
    QWidget owner;
    DossierNavigatorT navigator{nullptr, &owner};
};

QStringList texts(const QTreeWidgetItem *aNode)
{
    QStringList result;
    for (int i = 0; i < aNode->childCount(); ++i)
        result << aNode->child(i)->text(0);
    return result;
}

QStringList topTexts(const QTreeWidget &aTree)
{
    QStringList result;
    for (int i = 0; i < aTree.topLevelItemCount(); ++i)
        result << aTree.topLevelItem(i)->text(0);
    return result;
}

const QStringList kSections{"<Specificatie klantprofiel>", "<Specificatie persoon>",
                            "<Specificatie inkomen>",      "<Specificatie vermogen>",
                            "<Specificatie onderpand>",    "<Specificatie hypotheek>",
                            "<Specificatie HDN>",          "<Specificatie NTS>",
                            "<Specificatie Vijfpunt20>",   "<Rapportage>"};

TEST(DossierNavigator, NoDossierNoTree)
{
    NavigatorFixtureT t;
    EXPECT_FALSE(t.navigator.BuildTree(nullptr));
    EXPECT_EQ(t.navigator.topLevelItemCount(), 0);
}

TEST(DossierNavigator, SectionsPersonsProfileIncomesAndAssets)
{
    NavigatorFixtureT t;
    t.algemeen().PartnerAanwezig.setValue(true);
    t.algemeen().PartnerGegevens.Voornaam.setValue(QStringLiteral("Els"));
    t.algemeen().PartnerGegevens.Achternaam.setValue(QStringLiteral("de Vries"));

    // The profile's advice subjects that are switched on.
    KlantProfielDataT &profiel = t.algemeen().KlantProfiel.getKlantProfiel();
    profiel.HypotheekAdvies.setValue(true);
    profiel.VermogensAdvies.setValue(false);
    profiel.ArbeidsOngeschiktheidAdvies.setValue(true);
    profiel.NabestaandeAdvies.setValue(true);

    // Employment 1 and 2 chosen for the client, who has only one; employment
    // 3 for the partner, who has three.
    AnalyseInkomenDataT &inkomen = t.inkomen();
    inkomen.SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen.SpecInkomenClient.InkomenLoon1.setValue(true);
    inkomen.LoonInkomensClient.addNew();
    inkomen.SpecInkomenPartner.InkomenLoon2.setValue(true);
    for (int i = 0; i < 3; ++i)
        inkomen.LoonInkomensPartner.addNew();
    inkomen.SpecInkomenPartner.BijtellingAuto.setValue(true);
    inkomen.SpecInkomenClient.VerplichtingPL.setValue(true);
    inkomen.SpecInkomenPartner.VerplichtingDK.setValue(true);
    AnalyseVermogenDataT &vermogen = t.situatie().VermogenGegevens.getObject();
    vermogen.Specificatiegegevens.SpecVermogenPartner.setValue(true);

    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));
    EXPECT_EQ(topTexts(t.navigator), kSections);

    QTreeWidgetItem *profielNode = t.navigator.topLevelItem(0);
    EXPECT_EQ(NavigatorT::NodeObject(profielNode), &t.algemeen().KlantProfiel);
    EXPECT_EQ(texts(profielNode),
              (QStringList{"Hypotheekadvies", "ArbeidsOngeschiktheiktheidAdvies",
                           "NabestaandeAdvies", "Samenvatting"}));

    QTreeWidgetItem *personen = t.navigator.topLevelItem(1);
    EXPECT_EQ(texts(personen), (QStringList{"Cliënt   : Jan Jansen", "Partner: Els de Vries"}));
    EXPECT_EQ(NavigatorT::NodeObject(personen->child(1)), &t.algemeen().PartnerGegevens);

    QTreeWidgetItem *inkomens = t.navigator.topLevelItem(2);
    EXPECT_EQ(texts(inkomens), (QStringList{"<Loondienst inkomen 1>", "<Loondienst inkomen 3>",
                                            "<Bijtellingen>", "<Verplichtingen>"}));
    EXPECT_EQ(NavigatorT::NodeObject(inkomens->child(0)), &inkomen.LoonInkomensClient.getItems(0));
    EXPECT_EQ(NavigatorT::NodeObject(inkomens->child(1)), &inkomen.LoonInkomensPartner.getItems(2));
    EXPECT_EQ(NavigatorT::NodeObject(inkomens->child(2)),
              &inkomen.BijAfVersPartner.getBijAfVerItem());
    EXPECT_EQ(NavigatorT::NodeObject(inkomens->child(3)),
              &inkomen.BijAfVersClient.getBijAfVerItem())
        << "chosen for both: the client's";

    QTreeWidgetItem *vermogenNode = t.navigator.topLevelItem(3);
    EXPECT_EQ(texts(vermogenNode), (QStringList{"<Vermogen>"}));
    EXPECT_EQ(NavigatorT::NodeObject(vermogenNode->child(0)), &vermogen.VermogenPartner);
    EXPECT_EQ(t.navigator.topLevelItem(4)->childCount(), 0);
    EXPECT_EQ(texts(t.navigator.topLevelItem(9)),
              (QStringList{"<Documenten aanmaken>", "<Documenten overzicht>"}));
}

TEST(DossierNavigator, AHouseholdWithoutChoicesHasOnlyTheSummaryAndTheClient)
{
    NavigatorFixtureT t;
    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));
    EXPECT_EQ(texts(t.navigator.topLevelItem(0)), (QStringList{"Samenvatting"}));
    EXPECT_EQ(texts(t.navigator.topLevelItem(1)), (QStringList{"Cliënt   : Jan Jansen"}));
    EXPECT_EQ(t.navigator.topLevelItem(2)->childCount(), 0);
    EXPECT_EQ(t.navigator.topLevelItem(3)->childCount(), 0);
}

TEST(DossierNavigator, CalculationWithConstructionAndLoanParts)
{
    NavigatorFixtureT t;
    SetProductNaamBron(std::make_shared<ProductNamenT>());
    t.berekening->SoortScenario.setValue(1);
    HypConstructieItemDataT &constructie = t.constructie();
    constructie.LeningDelen.addNew(); // no product: no node, but numbered
    LeningdeelDataT &deel = constructie.LeningDelen.addNew();
    deel.Arrangement.setValue(QStringLiteral("KLANN"));
    deel.GemengdeVerzekeringen.addNew().Product.setValue(QStringLiteral("VIAV"));
    deel.RisicoVerzekering.getRisicoVerzekering().Product.setValue(QStringLiteral("OBRIS"));
    BeleggingsrekeningDataT &rekening = deel.BelegingsRekening.getBeleggingsrekening();
    rekening.Product.setValue(QStringLiteral("VBBEL"));
    constructie.LeningDelen.addNew().Arrangement.setValue(QStringLiteral("KLANN"));
    constructie.WoonAOV2.getAOV().Product.setValue(3);
    constructie.RisicoVerzekering.getRisicoVerzekering().Product.setValue(QStringLiteral("OBRIS"));
    t.berekening->Overbrugging.setValue(true);

    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));
    QTreeWidgetItem *hypotheek = t.navigator.topLevelItem(5);
    EXPECT_EQ(NavigatorT::NodeObject(hypotheek), &t.dossier.Scenarios);
    ASSERT_EQ(hypotheek->childCount(), 1);
    QTreeWidgetItem *berekening = hypotheek->child(0);
    EXPECT_EQ(NavigatorT::NodeObject(berekening), t.berekening);
    EXPECT_EQ(berekening->text(0), QStringLiteral("<") +
                                       t.berekening->SoortScenario.getDisplayName() +
                                       QStringLiteral("> (nieuw)"));
    EXPECT_EQ(texts(berekening), (QStringList{"Kosten bestaande bouw", "Maatschappij selectie",
                                              "Constructie", "Overzicht"}));
    EXPECT_EQ(NavigatorT::NodeObject(berekening->child(0)),
              &t.berekening->AankoopBestaandeBouw.getObject());

    QTreeWidgetItem *constructieNode = berekening->child(2);
    EXPECT_EQ(texts(constructieNode),
              (QStringList{"Verdeling leningdelen ", "Koppeling bestaande producten ",
                           "Leningdeel 2", "Leningdeel 3", "Woon AOV2:Hypotheekbescherming",
                           "Oranjebank Overlijdensrisico", "Overbruggingskrediet"}));
    QTreeWidgetItem *deel2 = constructieNode->child(2);
    EXPECT_EQ(NavigatorT::NodeObject(deel2), &constructie.LeningDelen);
    EXPECT_EQ(texts(deel2), (QStringList{"Kustlicht Annuïteit", "Verzekering selectie",
                                         "Veldhoven Spaarpolis", "Oranjebank Overlijdensrisico",
                                         "Veldhoven Beleggen (Opname/stortingen)"}));
    EXPECT_EQ(NavigatorT::NodeObject(deel2->child(0)), &deel);
    QTreeWidgetItem *stortingen = deel2->child(4);
    EXPECT_EQ(NavigatorT::NodeObject(stortingen), &rekening.ExtraStortingen);
    EXPECT_EQ(texts(stortingen), (QStringList{"Veldhoven Beleggen"}));
    EXPECT_EQ(NavigatorT::NodeObject(stortingen->child(0)), &rekening);
    EXPECT_EQ(texts(constructieNode->child(3)), (QStringList{"Kustlicht Annuïteit"}))
        << "no mixed policy: the loan product only";
    SetProductNaamBron(nullptr);
}

TEST(DossierNavigator, HdnAndValuationSectionsOnlyFilledWhileRequiredFieldsAreChecked)
{
    NavigatorFixtureT t;
    t.wizard.SetRequiredCheck(false);
    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));
    for (const char *section :
         {"<Specificatie HDN>", "<Specificatie NTS>", "<Specificatie Vijfpunt20>"})
        EXPECT_EQ(t.top(QLatin1String(section))->childCount(), 0) << section;

    t.wizard.SetRequiredCheck(true);
    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));
    QTreeWidgetItem *hdn = t.top(QStringLiteral("<Specificatie HDN>"));
    EXPECT_EQ(texts(hdn), (QStringList{"<HDN header>", "<HDN onderpand>", "<HDN aanvrager>"}));
    EXPECT_EQ(NavigatorT::NodeObject(hdn), &t.dossier.Status.getStatus().statusHDN);
    EXPECT_EQ(texts(t.top(QStringLiteral("<Specificatie NTS>"))),
              (QStringList{"<NTS informatie>"}));
    EXPECT_EQ(texts(t.top(QStringLiteral("<Specificatie Vijfpunt20>"))),
              (QStringList{"<VijfPunt20 informatie>"}));
    EXPECT_EQ(NavigatorT::NodeObject(t.top(QStringLiteral("<Specificatie NTS>"))),
              &t.berekening->Taxatieaanvraag.getTaxatie().NTSTypeTax);

    // Rebuilding the header with the check off leaves it without children.
    t.wizard.SetRequiredCheck(false);
    EXPECT_TRUE(t.navigator.Rebuild(&t.dossier.Status.getStatus().statusHDN, false));
    EXPECT_EQ(hdn->childCount(), 0);
    EXPECT_TRUE(t.wizard.StatusText().isEmpty());
}

TEST(DossierNavigator, RebuildFollowsTheClassOfTheObject)
{
    NavigatorFixtureT t;
    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));

    t.client().Voornaam.setValue(QStringLiteral("Piet"));
    t.algemeen().PartnerAanwezig.setValue(true);
    t.algemeen().PartnerGegevens.Voornaam.setValue(QStringLiteral("Els"));
    t.algemeen().PartnerGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
    EXPECT_TRUE(t.navigator.Rebuild(&t.situatie().AlgemeneGegevens, false));
    EXPECT_EQ(texts(t.navigator.topLevelItem(1)),
              (QStringList{"Cliënt   : Piet Jansen", "Partner: Els Jansen"}));

    t.inkomen().SpecInkomenClient.AftrekpostLijfrente.setValue(true);
    EXPECT_TRUE(t.navigator.Rebuild(&t.situatie().InkomenGegevens, false));
    EXPECT_EQ(texts(t.navigator.topLevelItem(2)), (QStringList{"<Aftrekposten>"}));

    t.situatie().VermogenGegevens.getObject().Specificatiegegevens.SpecVermogenClient.setValue(
        true);
    EXPECT_TRUE(t.navigator.Rebuild(&t.situatie().VermogenGegevens, false));
    EXPECT_EQ(texts(t.navigator.topLevelItem(3)), (QStringList{"<Vermogen>"}));

    KlantProfielDataT &profiel = t.algemeen().KlantProfiel.getKlantProfiel();
    profiel.PensioenAdvies.setValue(true);
    EXPECT_TRUE(t.navigator.Rebuild(&t.algemeen().KlantProfiel, false));
    EXPECT_EQ(texts(t.navigator.topLevelItem(0)), (QStringList{"PensioenAdvies", "Samenvatting"}));

    EXPECT_TRUE(t.navigator.Rebuild(&t.situatie().OnderpandGegevens, false));
    EXPECT_EQ(t.navigator.topLevelItem(4)->childCount(), 0);

    t.berekening->Omschrijving.setValue(QStringLiteral("Variant A"));
    t.berekening->Overbrugging.setValue(true);
    EXPECT_TRUE(t.navigator.Rebuild(t.berekening, false));
    QTreeWidgetItem *berekening = t.navigator.FindNode(t.berekening);
    EXPECT_EQ(berekening->text(0), QStringLiteral("Variant A"));
    EXPECT_TRUE(texts(berekening->child(2)).contains(QStringLiteral("Overbruggingskrediet")));

    t.constructie().LeningDelen.addNew().Arrangement.setValue(QStringLiteral("KLANN"));
    EXPECT_TRUE(t.navigator.Rebuild(&t.berekening->HypotheekConstructie, false));
    EXPECT_TRUE(texts(berekening->child(2)).contains(QStringLiteral("Leningdeel 1")));

    t.berekening->Omschrijving.setValue(QStringLiteral("Variant B"));
    EXPECT_TRUE(t.navigator.Rebuild(&t.dossier.Scenarios, false));
    ASSERT_EQ(t.navigator.topLevelItem(5)->childCount(), 1);
    EXPECT_EQ(t.navigator.topLevelItem(5)->child(0)->text(0), QStringLiteral("Variant B"));

    EXPECT_TRUE(t.wizard.StatusText().isEmpty()) << t.wizard.StatusText().toStdString();
    EXPECT_EQ(topTexts(t.navigator), kSections) << "no section added twice";
}

TEST(DossierNavigator, RebuildOfAnObjectTwiceInTheTreeRebuildsTheFirstNode)
{
    NavigatorFixtureT t;
    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));
    QTreeWidgetItem *kopie = t.navigator.AddNode(
        t.navigator.topLevelItem(9), QStringLiteral("kopie"), &t.situatie().InkomenGegevens);
    t.inkomen().SpecInkomenPartner.InkomenOverig.setValue(true);
    EXPECT_TRUE(t.navigator.Rebuild(&t.situatie().InkomenGegevens, false));
    EXPECT_EQ(texts(t.navigator.topLevelItem(2)), (QStringList{"<Overig inkomen>"}));
    EXPECT_EQ(kopie->childCount(), 0);
}

TEST(DossierNavigator, UnknownClassesAreReportedInTheStatusBar)
{
    NavigatorFixtureT t;
    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));
    HypConstructieItemDataT &constructie = t.constructie();
    QTreeWidgetItem *verdeling = t.navigator.FindNode(&constructie);
    ASSERT_NE(verdeling, nullptr);
    EXPECT_EQ(verdeling->text(0), QStringLiteral("Verdeling leningdelen "));

    // The node is there, so the rebuild is done; only its class is unknown.
    EXPECT_TRUE(t.navigator.Rebuild(&constructie, false));
    EXPECT_EQ(t.wizard.StatusText(),
              QStringLiteral("Replace [HypConstructieItemDataT] failed: class not found"));

    t.wizard.SetStatusText(QString());
    LeningdeelDataT &deel = constructie.LeningDelen.addNew();
    EXPECT_FALSE(t.navigator.Insert(&t.dossier.Scenarios, &deel));
    EXPECT_EQ(t.wizard.StatusText(), QStringLiteral("Insert failed: class not found"));

    // An address outside the dossier is never taken for a model object.
    t.wizard.SetStatusText(QString());
    int vreemd = 0;
    EXPECT_FALSE(t.navigator.Insert(&t.dossier.Scenarios, &vreemd));
    EXPECT_EQ(t.wizard.StatusText(), QStringLiteral("Insert failed: class not found"));
    EXPECT_TRUE(t.navigator.Replace(&constructie, &vreemd, false));
    EXPECT_EQ(t.wizard.StatusText(), QStringLiteral("Replace [onbekend] failed: class not found"));

    EXPECT_FALSE(t.navigator.Rebuild(&deel, false)) << "no node carries it";
    EXPECT_FALSE(t.navigator.Insert(&deel, t.berekening)) << "no node carries the parent";
}

TEST(DossierNavigator, InsertAddsACalculationOrTheCurrentSituation)
{
    NavigatorFixtureT t;
    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));
    HypotheekBerekeningItemDataT &tweede = t.dossier.Scenarios.addNew();
    tweede.SoortScenario.setValue(3);
    EXPECT_TRUE(t.navigator.Insert(&t.dossier.Scenarios, &tweede));
    QTreeWidgetItem *hypotheek = t.navigator.topLevelItem(5);
    ASSERT_EQ(hypotheek->childCount(), 2);
    EXPECT_EQ(hypotheek->child(1)->text(0), QStringLiteral("<") +
                                                tweede.SoortScenario.getDisplayName() +
                                                QStringLiteral("> (nieuw)"));
    EXPECT_EQ(texts(hypotheek->child(1)).first(), QStringLiteral("Kosten verhogen"));

    // A new current situation renews the situation sections in their place.
    t.client().Achternaam.setValue(QStringLiteral("Bakker"));
    EXPECT_TRUE(t.navigator.Insert(&t.dossier.Scenarios, &t.dossier.HuidigeSituatie));
    EXPECT_EQ(topTexts(t.navigator), kSections);
    EXPECT_EQ(texts(t.navigator.topLevelItem(1)), (QStringList{"Cliënt   : Jan Bakker"}));
    EXPECT_EQ(t.navigator.topLevelItem(5)->childCount(), 2) << "the calculations stay";

    // Handed to a section's node, the current situation renews that section too.
    t.client().Voornaam.setValue(QStringLiteral("Kees"));
    EXPECT_TRUE(
        t.navigator.Replace(&t.situatie().AlgemeneGegevens, &t.dossier.HuidigeSituatie, false));
    EXPECT_EQ(topTexts(t.navigator), kSections);
    EXPECT_EQ(texts(t.navigator.topLevelItem(1)), (QStringList{"Cliënt   : Kees Bakker"}));
    EXPECT_TRUE(t.wizard.StatusText().isEmpty());
}

TEST(DossierNavigator, ReplaceGivesTheNodeToTheNewCalculation)
{
    NavigatorFixtureT t;
    ASSERT_TRUE(t.navigator.BuildTree(&t.dossier));
    HypotheekBerekeningItemDataT &andere = t.dossier.Scenarios.addNew();
    andere.Omschrijving.setValue(QStringLiteral("Oversluiten 2027"));
    andere.SoortScenario.setValue(4);
    EXPECT_TRUE(t.navigator.Replace(t.berekening, &andere, true));
    EXPECT_EQ(t.navigator.FindNode(t.berekening), nullptr);
    QTreeWidgetItem *node = t.navigator.FindNode(&andere);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), QStringLiteral("Oversluiten 2027"));
    EXPECT_EQ(texts(node).first(), QStringLiteral("Kosten oversluiten"));
    EXPECT_TRUE(t.wizard.StatusText().isEmpty());

    EXPECT_TRUE(t.navigator.Delete(&andere));
    EXPECT_EQ(t.navigator.FindNode(&andere), nullptr);
    EXPECT_FALSE(t.navigator.Delete(&andere));
}

} // namespace
