// The program's own road to the existing provisions: a calculation opened
// from the browse window, "Huidige situatie" picked on the main page's tree,
// the tab "Voorzieningen" with its counts, the capital policy page after
// them, the analysis closed (saved) and the calculation opened again; the
// restoration node of the policy on the main page; and the policy page as
// it looks in the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "persistence/databases/HypotheekDatabase.h"
#include "shell/advice/NewDossierMain.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/ProductModuleStart.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/framework/advice/HypotheekWizardController.h"
#include "ui/framework/controls/TarvoShowMessage.h"
#include "ui/framework/wizard/WizardView.h"
#include "ui/pages/voorzieningen/AantallenPages.h"
#include "ui/pages/voorzieningen/BestaandeLevenPolisPage.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

// The product layer as the program starts it, once per test program.
void startProductlaag()
{
    static QTemporaryDir data;
    static const bool gestart = [] {
        StartProductModuleBuild(data.path());
        WaitForProductModuleBuild();
        return true;
    }();
    ASSERT_TRUE(gestart);
}

class ProgramVoorzieningen : public ProgramWizardTest
{
protected:
    ProgramVoorzieningen() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        startProductlaag();
        startMetDossier(QStringLiteral("Bestaande voorzieningen"), QStringLiteral("Visser"),
                        vulDossier);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        koop.Deel1.BedragBox1->setValue(150000);
        koop.Deel1.SoortHypotheek->setValue(SoortHypotheekT(4));
    }
    // "Huidige situatie" on the tree, then the tab "Voorzieningen".
    void naarVoorzieningen()
    {
        pick(DossierNode::kHuidigeSituatie);
        selectTab(tabVoorzieningen);
        ASSERT_NE(page<BestaandeVoorzieningenGegevensPageControllerT>(), nullptr);
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabVoorzieningen);
    }

    // The adviser fills in a box-3 capital policy of the client.
    static void vulPolis(BestaandeLevenPolisViewPlaneT &p)
    {
        auto typ = [](StringControlAdapterT &a, const QString &v) {
            a.SetText(v);
            a.DoChange();
        };
        auto bedrag = [](FloatControlAdapterT &a, double v) {
            a.SetValue(v);
            a.DoChange();
        };
        auto getal = [](IntegerControlAdapterT &a, int v) {
            a.SetValue(v);
            a.DoChange();
        };
        typ(*p.polisnummer, QStringLiteral("KAP-2011-17"));
        typ(*p.productnaam, QStringLiteral("Levensverzekering"));
        typ(*p.maatschappij, QStringLiteral("ING"));
        bedrag(*p.doelkapitaal, 60000);
        bedrag(*p.afkoopwaarde, 14000);
        p.fiscaal->SetValue(5);
        p.fiscaal->DoChange();
        typ(*p.dekkingClient, QStringLiteral("Verzekerd gelijkblijvend Kapitaal"));
        bedrag(*p.bedragClient, 30000);
        bedrag(*p.premie, 120);
        p.termijn->SetValue(1);
        p.termijn->DoChange();
        p.ingangsdatum->SetValue(MakeDate(1, 4, 2011));
        p.ingangsdatum->DoChange();
        bedrag(*p.geschatDoelvermogen, 55000);
        getal(*p.looptijd, 25);
        getal(*p.looptijdPremie, 25);
    }
};

TEST_F(ProgramVoorzieningen, ACapitalPolicyIsCountedEnteredAndSurvivesReopening)
{
    openFromBrowse();
    naarVoorzieningen();
    auto *bv1 = page<BestaandeVoorzieningenGegevensPageControllerT>();
    EXPECT_EQ(wizard->View()->TabCaption(tabVoorzieningen), QStringLiteral("Voorzieningen"));
    AantallenControlAdapterT &leven = bv1->Plane().Aantal(QStringLiteral("cmbNrLevenVerz"));
    leven.SetValueByName(QStringLiteral("1"));
    leven.DoChange();
    forward();
    auto *br2 = page<BestaandePolisPageControllerT>();
    ASSERT_NE(br2, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(
        wizard->View()
            ->Tabs()
            ->widget(tabVoorzieningen)
            ->isAncestorOf(br2->Plane().Form().Controls().find(QStringLiteral("edtPolisnummer"))))
        << "the page stands on its tab";
    BestaandeLevenPolisViewPlaneT &p = br2->Plane();
    EXPECT_EQ(p.verpand->GetItems(), (QStringList{"Niet verpand", "Levenhypotheek"}));
    EXPECT_EQ(p.product->GetItemIndex(), 0);
    EXPECT_GT(p.product->GetItemCount(), 1) << "the program's capital products";
    vulPolis(p);
    p.verpand->SetItemIndex(1);
    p.verpand->DoChange();
    forwardAndClose();
    EXPECT_TRUE(dialogs.texts().size() == 2) << dialogs.texts().join('|').toStdString();

    dialogs.clear();
    openFromBrowse();
    naarVoorzieningen();
    bv1 = page<BestaandeVoorzieningenGegevensPageControllerT>();
    EXPECT_EQ(bv1->Plane().Aantal(QStringLiteral("cmbNrLevenVerz")).GetValueName(),
              QStringLiteral("1"));
    forward();
    br2 = page<BestaandePolisPageControllerT>();
    ASSERT_NE(br2, nullptr);
    EXPECT_EQ(br2->Plane().polisnummer->GetText(), QStringLiteral("KAP-2011-17"));
    EXPECT_EQ(br2->Plane().maatschappij->GetText(), QStringLiteral("ING"));
    EXPECT_EQ(br2->Plane().looptijd->GetValue(), 25);
    EXPECT_EQ(br2->Plane().verpand->GetText(), QStringLiteral("Levenhypotheek"));
    EXPECT_EQ(br2->Polis()->BestaandePolisVerpandAanLeningdeel.getValue(), QStringLiteral("C1"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
}

TEST_F(ProgramVoorzieningen, TheRestorationNodeOfAPolicyMakesItsFirstProposal)
{
    openFromBrowse();
    naarVoorzieningen();
    auto *bv1 = page<BestaandeVoorzieningenGegevensPageControllerT>();
    AantallenControlAdapterT &leven = bv1->Plane().Aantal(QStringLiteral("cmbNrLevenVerz"));
    leven.SetValueByName(QStringLiteral("1"));
    leven.DoChange();
    forward();
    auto *br2 = page<BestaandePolisPageControllerT>();
    ASSERT_NE(br2, nullptr);
    vulPolis(br2->Plane());
    GemengdeVerzekeringDataT *polis = br2->Polis();
    // Back to the main page: the policy has its restoration node now.
    for (int i = 0; i < 12 && !page<NewDossierMainPageControllerT>(); ++i) {
        wizard->View()->BackButton()->click();
        run();
    }
    ASSERT_NE(page<NewDossierMainPageControllerT>(), nullptr);
    page<NewDossierMainPageControllerT>()->RebuildHersteladviezen();
    EXPECT_EQ(polis->HerstelAdvies.getCount(), 0);
    dialogs.clear();
    pick(DossierNode::kHerstelAdvies);
    ASSERT_EQ(polis->HerstelAdvies.getCount(), 1);
    EXPECT_EQ(polis->HerstelAdvies.getItems(0)
                  .GemengdeVerzekering.getGemengdeVerzekering()
                  .BestaandePolisNummer.getValue(),
              QStringLiteral("KAP-2011-17"));
    EXPECT_EQ(dialogs.texts(), QStringList{BestaandePolisPageControllerT::kHerstelNietBeschikbaar});
}

TEST_F(ProgramVoorzieningen, ScreenshotOfThePolicyPage)
{
    openFromBrowse();
    wizard->View()->resize(1280, 800);
    naarVoorzieningen();
    auto *bv1 = page<BestaandeVoorzieningenGegevensPageControllerT>();
    AantallenControlAdapterT &leven = bv1->Plane().Aantal(QStringLiteral("cmbNrLevenVerz"));
    leven.SetValueByName(QStringLiteral("1"));
    leven.DoChange();
    forward();
    auto *br2 = page<BestaandePolisPageControllerT>();
    ASSERT_NE(br2, nullptr);
    QApplication::processEvents();
    QScrollArea *scroll = br2->Plane().Form().ScrllbxMain();
    ASSERT_TRUE(scroll->isVisible());
    // Every visible control inside its group, none over another.
    for (QGroupBox *group : scroll->widget()->findChildren<QGroupBox *>()) {
        if (!group->isVisible() || !group->objectName().startsWith(QStringLiteral("grp")))
            continue;
        SCOPED_TRACE(group->objectName().toStdString());
        QList<QPair<QString, QRect>> placed;
        for (QWidget *w : group->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->parentWidget() != group)
                continue;
            const QString naam =
                w->objectName().isEmpty() ? QStringLiteral("kop") : w->objectName();
            const QRect r = w->geometry();
            EXPECT_TRUE(group->contentsRect().contains(r)) << naam.toStdString();
            for (const auto &[ander, rect] : placed)
                EXPECT_FALSE(r.intersects(rect))
                    << naam.toStdString() << " over " << ander.toStdString();
            placed.append({naam, r});
        }
    }
    EXPECT_FALSE(br2->Plane().Form().lblGekoppeld->isVisible()) << "the construction's footer";
    EXPECT_TRUE(br2->Plane().Form().lblIntro->isVisible());
    EXPECT_FALSE(br2->Plane().Form().btnHerstelAdvies->isVisible());
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(
            QString(file).replace(QStringLiteral(".png"), QStringLiteral("-br2.png"))));
    }
}

} // namespace
