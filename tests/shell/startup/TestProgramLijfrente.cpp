// The program's road to the annuity pages and calculators: a dossier's
// separate annuity picked on the main page opens on the kind page LSs.1 on
// the tab "Losse Producten" (and what it stores survives reopening), a
// build-up product leads on to the build-up page LRV.1, whose "Bereken"
// asks the product's module for the end capital, and
// the menu "Hulpberekeningen" of the advice wizard and of the browse window
// opens the annual-room dialog S.8 and the annuity-payout dialog S.2.

#include "model/ModelDossier.h"
#include "model/ModelLosseProducten.h"
#include "pages/products/annuities/JaarruimteDialoog.h"
#include "pages/products/annuities/LijfrenteOpbouwPage.h"
#include "pages/products/annuities/LijfrenteSoortSelectiePage.h"
#include "pages/products/annuities/LijfrenteUitkeringCalculator.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "tests/shell/startup/ProgramVoorzieningenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace program_voorzieningen;

class ProgramLijfrente : public ProgramVoorzieningenTest
{
protected:
    void SetUp() override
    {
        start(QStringLiteral("Losse lijfrente"), QStringLiteral("Visser"),
              [](NewDossierDataT &dossier) {
                  dossier.LosseProducten.getObject().Lijfrentes.addNew();
                  dossier.HuidigeSituatie.getHuidigeSituatie()
                      .AlgemeneGegevens.getAnalyseAlgemeen()
                      .ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 5, 1970));
              });
    }
    LijfrentesSoortSelectiePageControllerT *soortPagina() const
    {
        return page<LijfrentesSoortSelectiePageControllerT>();
    }
    // The separate annuity on the main page's tree, then forward.
    void naarLosseLijfrente()
    {
        openFromBrowse();
        pickAndGoForward(DossierNode::kLosProduct);
    }
    // The dialog a menu item of the window opens: its object name and, by
    // the dialog's own check, whether it is the plain calculator.
    QStringList open(QAction *anItem)
    {
        ScopedFormRunnerT runner([this](QDialog &aDialoog) {
            if (auto *s8 = dynamic_cast<TFormJaarRuimte *>(&aDialoog))
                jaren = s8->cmbxJaar->count();
            if (auto *s2 = dynamic_cast<TfrmLijfrenteUitkering *>(&aDialoog))
                leeftijdVrij = s2->edtLeeftijd->isEnabled();
            return int(QDialog::Accepted);
        });
        anItem->trigger();
        return runner.shown();
    }

    int jaren = 0;
    bool leeftijdVrij = false;
};

TEST_F(ProgramLijfrente, ASeparateAnnuityOpensOnTheKindPage)
{
    naarLosseLijfrente();
    LijfrentesSoortSelectiePageControllerT *lss = soortPagina();
    ASSERT_NE(lss, nullptr) << dialogs.texts().join('|').toStdString();
    LijfrenteSoortSelectieViewPlaneT &p = lss->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("LSs.1"));
    EXPECT_EQ(wizard->View()->GetSelectedTab(), tabLosseProducten);
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabLosseProducten)->isAncestorOf(p.Form().rdgrpLijfrenteSoorten));
    // The program's products: the free-input ones on each side, the bank
    // annuities only on the bank side.
    EXPECT_TRUE(p.opbouwVerzekering->GetItems().contains(QStringLiteral("Vrije invoer lijfrenteverzekering")));
    EXPECT_FALSE(p.opbouwVerzekering->GetItems().contains(QStringLiteral("Vrije invoer bancaire lijfrente")));
    EXPECT_TRUE(p.opbouwBancair->GetItems().contains(QStringLiteral("Vrije invoer bancaire lijfrente")));
    EXPECT_TRUE(p.uitkeringBancair->GetItems().contains(QStringLiteral("Vrije invoer bancaire lijfrenteuitkering")));

    kies(*p.soort, lkBancairOpbouw);
    kiesTekst(*p.opbouwBancair, QStringLiteral("Vrije invoer bancaire lijfrente"));
    forward();
    // The build-up page follows; a free-input bank annuity is typed in full.
    auto *lrv = page<LijfrentesOpbouwPageControllerT>();
    ASSERT_NE(lrv, nullptr) << dialogs.texts().join('|').toStdString();
    LijfrenteverzekeringenViewPlaneT &v = lrv->Plane();
    v.cmbxMaatschappij->SetText(QStringLiteral("SNS Bank"));
    v.edtProductnaam->SetText(QStringLiteral("Lijfrentesparen"));
    kies(*v.cmbxRekenmethodeOpbouw, 3);
    datum(*v.clndrAankoopdatum, MakeDate(1, 7, 2024));
    datum(*v.clndrEinddatum, MakeDate(1, 7, 2044));
    bedrag(*v.edtAankoopKoopsom, 10000);
    kies(*v.cmbxHerkomstKoopsom, 7);
    bedrag(*v.edtRendement, 3);
    bedrag(*v.edtEindkapitaal, 18000);
    forwardAndClose();

    dialogs.clear();
    naarLosseLijfrente();
    lss = soortPagina();
    ASSERT_NE(lss, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(lss->Plane().soort->GetValue(), lkBancairOpbouw);
    EXPECT_EQ(lss->Plane().opbouwBancair->GetText(), QStringLiteral("Vrije invoer bancaire lijfrente"));
    const LijfrenteDataT *l = lss->Lijfrente();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->OpbouwProductID.getValue(), QStringLiteral("VIBL"));
    EXPECT_TRUE(l->isBancair.getValue());
    EXPECT_TRUE(l->isOpbouw.getValue());
}

TEST_F(ProgramLijfrente, ABuildUpProductLeadsToTheBuildUpPageWhoseModuleGivesTheEndCapital)
{
    // The demonstration rate of Onderlinge holds for 40 days from 1 December
    // 2026.
    ScopedClockOverrideT inDecember(MakeDate(15, 12, 2026) + 0.4);
    naarLosseLijfrente();
    LijfrentesSoortSelectiePageControllerT *lss = soortPagina();
    ASSERT_NE(lss, nullptr) << dialogs.texts().join('|').toStdString();
    kies(*lss->Plane().soort, lkVerzekeringOpbouw);
    const QStringList producten = lss->Plane().opbouwVerzekering->GetItems();
    const auto onderlinge = std::find_if(producten.begin(), producten.end(),
                                         [](const QString &aNaam) { return aNaam.contains(QStringLiteral("Onderlinge")); });
    ASSERT_NE(onderlinge, producten.end()) << producten.join('|').toStdString();
    kiesTekst(*lss->Plane().opbouwVerzekering, *onderlinge);
    forward();

    auto *lrv = page<LijfrentesOpbouwPageControllerT>();
    ASSERT_NE(lrv, nullptr) << dialogs.texts().join('|').toStdString();
    LijfrenteverzekeringenViewPlaneT &p = lrv->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("LRV.1"));
    EXPECT_EQ(wizard->View()->GetSelectedTab(), tabLosseProducten);
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabLosseProducten)->isAncestorOf(p.Form().btnBerekenOpbouw));
    // 1200 a year for twenty years, the end capital paid at a death.
    kies(*p.cmbxRekenmethodeOpbouw, 4);
    datum(*p.clndrAankoopdatum, MakeDate(1, 1, 2027));
    datum(*p.clndrEinddatum, MakeDate(1, 1, 2047));
    bedrag(*p.edtAankoopPremie, 1200);
    kies(*p.cmbxPremieTermijn, 1);
    kies(*p.cmbxDekkingbijOverlijden, 1);
    wizard->View()->resize(1280, 800);
    QTest::mouseClick(p.Form().btnBerekenOpbouw, Qt::LeftButton);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_GT(p.edtEindkapitaal->GetValue(), 24000 * 0.97);
    EXPECT_EQ(lrv->Fase().Module()->berekenUitgangspositie(), 31);
    QApplication::processEvents();
    bewaarSchermafdruk(QStringLiteral("-lrv1"));
}

TEST_F(ProgramLijfrente, ScreenshotOfTheKindPage)
{
    naarLosseLijfrente();
    wizard->View()->resize(1280, 800);
    LijfrentesSoortSelectiePageControllerT *lss = soortPagina();
    ASSERT_NE(lss, nullptr) << dialogs.texts().join('|').toStdString();
    kies(*lss->Plane().soort, lkVerzekeringUitkering);
    QApplication::processEvents();
    alleVeldenOpHunPlaats(lss->Plane().Form().ScrllbxMain());
    EXPECT_TRUE(lss->Plane().Form().rdgrpLijfrenteSoorten->isVisible());
    EXPECT_TRUE(lss->Plane().Form().Controls().find(QStringLiteral("cmbxUitkeringVerzekering"))->isVisible());
    EXPECT_FALSE(lss->Plane().Form().Controls().find(QStringLiteral("cmbxOpbouwVerzekering"))->isVisible());
    bewaarSchermafdruk(QStringLiteral("-lss1"));
}

TEST_F(ProgramLijfrente, TheAdviceWizardsMenuOpensTheRoomAndPayoutCalculators)
{
    openFromBrowseWithoutMessages();
    QAction *jaarruimte =
        wizard->View()->MenuItem(QStringLiteral("H&ulpberekeningen"), QStringLiteral("Jaarruimte/reserveringsruimte"));
    QAction *uitkering =
        wizard->View()->MenuItem(QStringLiteral("H&ulpberekeningen"), QStringLiteral("Lijfrente uitkering"));
    ASSERT_NE(jaarruimte, nullptr);
    ASSERT_NE(uitkering, nullptr);
    EXPECT_EQ(open(jaarruimte), QStringList{QStringLiteral("FormJaarRuimte")});
    EXPECT_EQ(jaren, 13);
    EXPECT_EQ(open(uitkering), QStringList{QStringLiteral("frmLijfrenteUitkering")});
    EXPECT_TRUE(leeftijdVrij) << "the plain calculator, without presets";
}

TEST_F(ProgramLijfrente, TheBrowseWindowsMenuOpensThemToo)
{
    for (const QString &item :
         {QStringLiteral("Jaarruimte/reserveringsruimte"), QStringLiteral("Lijfrente uitkering")}) {
        QAction *action = browse->form()->action(QStringLiteral("H&ulpberekeningen"), item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        EXPECT_TRUE(action->isEnabled()) << item.toStdString();
    }
    EXPECT_EQ(open(browse->form()->action(QStringLiteral("H&ulpberekeningen"),
                                          QStringLiteral("Jaarruimte/reserveringsruimte"))),
              QStringList{QStringLiteral("FormJaarRuimte")});
    EXPECT_EQ(open(browse->form()->action(QStringLiteral("H&ulpberekeningen"), QStringLiteral("Lijfrente uitkering"))),
              QStringList{QStringLiteral("frmLijfrenteUitkering")});
}

TEST_F(ProgramLijfrente, ScreenshotsOfTheDialogs)
{
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        aDialoog.show();
        QApplication::processEvents();
        if (auto *s8 = dynamic_cast<TFormJaarRuimte *>(&aDialoog)) {
            s8->edtInkomenUitTegenwoordigeArbeid->setEditValue(60000);
            EXPECT_GT(s8->edtJaarruimte->EditValue().value_or(0), 0);
        }
        QApplication::processEvents();
        if (!file.isEmpty()) {
            EXPECT_TRUE(aDialoog.grab().save(
                QString(file).replace(QStringLiteral(".png"), QStringLiteral("-") + aDialoog.objectName() + ".png")));
        }
        aDialoog.hide();
        return int(QDialog::Accepted);
    });
    browse->form()
        ->action(QStringLiteral("H&ulpberekeningen"), QStringLiteral("Jaarruimte/reserveringsruimte"))
        ->trigger();
    browse->form()->action(QStringLiteral("H&ulpberekeningen"), QStringLiteral("Lijfrente uitkering"))->trigger();
    EXPECT_EQ(runner.shown(), (QStringList{"FormJaarRuimte", "frmLijfrenteUitkering"}));
}

} // namespace
