// The program's own road to the interim-repayment and special-expenditure
// pages: a calculation opened from the browse window, the part of the
// dossier picked on the main page's tree, forward to the page on the tab
// "Aflossen/Onttrekken", entries made, the analysis closed (saved) and the
// calculation opened again. And the page as it looks in the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "pages/repayments/SpecialeUitgavenPage.h"
#include "pages/repayments/TussentijdsAflossenPage.h"
#include "shell/advice/NewDossierMain.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

// The program as after login: user, office, the dossier database with one
// calculation of a household with an own home, and the browse window.
class ProgramAdvicePages : public ProgramWizardTest
{
protected:
    ProgramAdvicePages() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aflossen en onttrekken"), QStringLiteral("Bakker"),
                        vulDossier);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        koop.Deel1.BedragBox1->setValue(150000);
        koop.Deel1.Looptijd->setValue(360);
        koop.Deel1.IngangsDatum->setValue(MakeDate(1, 1, 2010));
        koop.Deel1.SoortHypotheek->setValue(SoortHypotheekT(1));
        auto &voorzieningen = hs.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        voorzieningen.BestaandeSpaartegoeden.addNew().Omschrijving.setValue(
            QStringLiteral("Spaarrekening"));
        voorzieningen.AantalBestaandeSpaartegoeden.setValue(1);
    }
};

TEST_F(ProgramAdvicePages, InterimRepaymentsAreEnteredOnTheirTabAndSurviveReopening)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kTussentijdsAflossen);
    auto *ta = page<TussentijdsAflossenPageControllerT>();
    ASSERT_NE(ta, nullptr) << "TA.1 after the main page";
    WizardViewT &view = *wizard->View();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabPreResultaten);
    EXPECT_EQ(view.TabCaption(tabPreResultaten), QStringLiteral("Aflossen/Onttrekken"));
    EXPECT_TRUE(view.Tabs()->widget(tabPreResultaten)->isAncestorOf(ta->Plane().Form().cbTAbron[0]))
        << "the page stands on its tab";
    const TussentijdsAflossenViewPlaneT::RijT &rij = ta->Plane().Rij(0);
    EXPECT_EQ(rij.leningdeel->GetItems(),
              (QStringList{QString(), "Bestaand 1 - Annuïteitenhypotheek"}));

    // The adviser's choices, as the controls report them.
    QComboBox *jaar = ta->Plane().Form().aflossingen[0].jaar;
    jaar->setCurrentIndex(jaar->findText(QStringLiteral("2026")));
    QComboBox *deel = ta->Plane().Form().aflossingen[0].leningdeel;
    deel->setCurrentIndex(1);
    rij.bedrag->SetValue(20000);
    rij.bedrag->DoChange();
    QComboBox *bron = ta->Plane().Form().cbTAbron[0];
    bron->setCurrentIndex(bron->findText(QStringLiteral("Spaarrekening")));
    EXPECT_TRUE(ta->Plane().Rij(1).jaar->GetEnabled()) << "row 1 complete: row 2 opens";
    forwardAndClose();

    dialogs.clear();
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kTussentijdsAflossen);
    ta = page<TussentijdsAflossenPageControllerT>();
    ASSERT_NE(ta, nullptr);
    EXPECT_EQ(ta->Plane().Rij(0).jaar->GetText(), QStringLiteral("2026"));
    EXPECT_EQ(ta->Plane().Rij(0).leningdeel->GetText(),
              QStringLiteral("Bestaand 1 - Annuïteitenhypotheek"));
    EXPECT_EQ(ta->Plane().Rij(0).bedrag->GetValue(), 20000);
    EXPECT_EQ(ta->Plane().Bron(0).GetText(), QStringLiteral("Spaarrekening"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ProgramAdvicePages, WithdrawalsAreEnteredOnTheirTabAndSurviveReopening)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kOnttrekkingen);
    auto *su = page<SpecialeUitgavenPageControllerT>();
    ASSERT_NE(su, nullptr) << "the withdrawals page after the main page";
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabPreResultaten);
    EXPECT_EQ(su->Plane().Form().titleLabel()->text(), QStringLiteral("Onttrekkeningen"));
    const SpecialeUitgavenViewPlaneT::RijT &rij = su->Plane().Rij(0);
    rij.omschrijving->SetText(QStringLiteral("Studie Anna"));
    rij.omschrijving->DoChange();
    QComboBox *van = su->Plane().Form().onttrekkingen[0].vanJaar;
    van->setCurrentIndex(van->findText(QStringLiteral("2027")));
    QComboBox *tot = su->Plane().Form().onttrekkingen[0].totJaar;
    tot->setCurrentIndex(tot->findText(QStringLiteral("2030")));
    rij.bedrag->SetValue(7500);
    rij.bedrag->DoChange();
    forwardAndClose();

    dialogs.clear();
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kOnttrekkingen);
    su = page<SpecialeUitgavenPageControllerT>();
    ASSERT_NE(su, nullptr);
    EXPECT_EQ(su->Plane().Rij(0).omschrijving->GetText(), QStringLiteral("Studie Anna"));
    EXPECT_EQ(su->Plane().Rij(0).vanJaar->GetText(), QStringLiteral("2027"));
    EXPECT_EQ(su->Plane().Rij(0).totJaar->GetText(), QStringLiteral("2030"));
    EXPECT_EQ(su->Plane().Rij(0).bedrag->GetValue(), 7500);
}

// The page's sources and its own rows are tidy and the whole page is in
// view in a 1280 by 800 window.
void expectTidy(QScrollArea &aScroll, const QString &aRijen)
{
    page_layout::expectTidy(aScroll, {QStringLiteral("grpBronnen"), aRijen},
                            page_layout::InBeeldT::Geheel);
}

TEST_F(ProgramAdvicePages, ScreenshotLooksLikeTheApplication)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kTussentijdsAflossen);
    auto *ta = page<TussentijdsAflossenPageControllerT>();
    ASSERT_NE(ta, nullptr);
    QApplication::processEvents();
    QScrollArea *scroll = ta->Plane().Form().ScrllbxMain();
    ASSERT_TRUE(scroll->isVisible());
    expectTidy(*scroll, QStringLiteral("grpAflossingen"));
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(file));
    }

    // Back to the main page, then the withdrawals page in the same window.
    wizard->View()->BackButton()->click();
    run();
    pickAndGoForward(DossierNode::kOnttrekkingen);
    auto *su = page<SpecialeUitgavenPageControllerT>();
    ASSERT_NE(su, nullptr);
    QApplication::processEvents();
    // The interim-repayments page went back to its form: the sheet holds
    // the one page it shows.
    EXPECT_EQ(wizard->View()
                  ->Tabs()
                  ->widget(tabPreResultaten)
                  ->findChildren<QWidget *>(QStringLiteral("basePanel"), Qt::FindDirectChildrenOnly)
                  .size(),
              1);
    expectTidy(*su->Plane().Form().ScrllbxMain(), QStringLiteral("grpOnttrekkingen"));
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(
            QString(file).replace(QStringLiteral(".png"), QStringLiteral("-su.png"))));
    }
}

} // namespace
