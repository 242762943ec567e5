// The program's own road to the assets and expenditure steps: a calculation
// of a couple with two children opened from the browse window, "Huidige
// situatie" picked on the main page's tree, the tab "Vermogen" with its
// counts and the savings page after them, the tab "Uitgaven" where the
// regular budget fills the norm items from the program's product database,
// the analysis closed (saved) and the calculation opened again; and both
// pages as they look in the wizard window.

#include "calculation/norms/BlackboxNIBUD.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelVermogen.h"
#include "pages/assets/BestaandVermogenAantallen.h"
#include "pages/assets/BestaandVermogenPage.h"
#include "pages/expenses/UitgavenPage.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/wizard/WizardView.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/support/VeldLeesbaar.h"

#include <gtest/gtest.h>

namespace {

class ProgramVermogenUitgaven : public ProgramWizardTest
{
protected:
    ProgramVermogenUitgaven() : ProgramWizardTest(MakeDate(14, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Vermogen en uitgaven"), QStringLiteral("De Boer"), vulDossier);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        AnalyseAlgemeenDataT &algemeen =
            dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1985));
        algemeen.ClientGegevens.Achternaam.setValue(QStringLiteral("De Boer"));
        algemeen.PartnerAanwezig.setValue(true);
        algemeen.ClientGegevens.HOKinderAantal.setValue(2);
        for (int i = 0; i < 2; ++i)
            algemeen.KinderenGegevens.addNew().Roepnaam.setValue(QStringLiteral("Kind %1").arg(i + 1));
    }
    // "Huidige situatie" on the tree, then the step's tab.
    void naarTab(int aTab)
    {
        pick(DossierNode::kHuidigeSituatie);
        selectTab(aTab);
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), aTab);
    }
    static void kies(EnumerationControlAdapterDecoratorT &aLijst, const QString &aTekst)
    {
        aLijst.SetValueByName(aTekst);
        ASSERT_EQ(aLijst.GetValueName(), aTekst);
        aLijst.DoChange();
    }
    static void typ(FloatControlAdapterT &anAdapter, double aWaarde)
    {
        anAdapter.SetValue(aWaarde);
        anAdapter.DoChange();
    }
    static void bewaarPlaatje(QWidget &aVenster, const QString &anAchtervoegsel)
    {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(aVenster.grab().save(QString(file).replace(QStringLiteral(".png"), anAchtervoegsel)));
        }
    }
};

TEST_F(ProgramVermogenUitgaven, TwoSavingsAreCountedEnteredAndSurviveReopening)
{
    openFromBrowse();
    naarTab(tabVermogen);
    EXPECT_EQ(wizard->View()->TabCaption(tabVermogen), QStringLiteral("Vermogen"));
    auto *bv0 = page<HSBestaandVermogenGegevensPageControllerT>();
    ASSERT_NE(bv0, nullptr);
    kies(bv0->Plane().Aantal(0), QStringLiteral("2"));
    forward();
    auto *bv2 = page<BestaandVermogenPageControllerT>();
    ASSERT_NE(bv2, nullptr) << dialogs.texts().join('|').toStdString();
    BestaandVermogenPolisViewPlaneT &p = bv2->Plane();
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabVermogen)->isAncestorOf(p.Form().vakken[0].vak))
        << "the page stands on its tab";
    for (int i = 0; i < 2; ++i) {
        kies(p.getVermogenSoort(i), QStringLiteral("Spaartegoed"));
        p.getOmschrijving(i).SetText(QStringLiteral("Spaarrekening %1").arg(i + 1));
        p.getOmschrijving(i).DoChange();
        kies(p.getEigenaar(i), i == 0 ? QStringLiteral("Cliënt") : QStringLiteral("Beiden"));
        typ(p.getHuidigeWaarde(i), 12500 * (i + 1));
        typ(p.getRendement(i), 1.25);
    }
    typ(p.getPeriodiekeInleg(0), 100);
    kies(p.getTermijnInleg(0), QStringLiteral("Maand"));
    forward();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabUitgaven) << dialogs.texts().join('|').toStdString();
    closeAnalysis();

    dialogs.clear();
    openFromBrowse();
    naarTab(tabVermogen);
    bv0 = page<HSBestaandVermogenGegevensPageControllerT>();
    ASSERT_NE(bv0, nullptr);
    EXPECT_EQ(bv0->Plane().Aantal(0).GetValueName(), QStringLiteral("2"));
    forward();
    bv2 = page<BestaandVermogenPageControllerT>();
    ASSERT_NE(bv2, nullptr);
    EXPECT_EQ(bv2->Plane().getOmschrijving(1).GetText(), QStringLiteral("Spaarrekening 2"));
    EXPECT_EQ(bv2->Plane().getEigenaar(1).GetValueName(), QStringLiteral("Beiden"));
    EXPECT_EQ(bv2->Plane().getHuidigeWaarde(1).GetValue(), 25000);
    EXPECT_EQ(bv2->Plane().getTermijnInleg(0).GetValueName(), QStringLiteral("Maand"));
}

// The adviser leaves tab "Vermogen" by the tab bar, not by "Volgende":
// from the counts page with a savings account counted, or from the savings
// page with its balance typed. The page is stored as "Volgende" stores it,
// so no question warns that it is lost; the household holds it and the tab
// shows it again after the analysis is closed and opened.
TEST_F(ProgramVermogenUitgaven, LeavingTheAssetsTabByTheTabBarKeepsWhatWasTypedWithoutAWarning)
{
    const struct
    {
        const char *pagina;
        bool saldoGetypt;
    } gevallen[] = {{"BV.0", false}, {"BV.2", true}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.pagina);
        dialogs.clear();
        openFromBrowse();
        naarTab(tabVermogen);
        auto *bv0 = page<HSBestaandVermogenGegevensPageControllerT>();
        ASSERT_NE(bv0, nullptr);
        kies(bv0->Plane().Aantal(0), QStringLiteral("1"));
        if (g.saldoGetypt) {
            forward();
            auto *bv2 = page<BestaandVermogenPageControllerT>();
            ASSERT_NE(bv2, nullptr) << dialogs.texts().join('|').toStdString();
            BestaandVermogenPolisViewPlaneT &p = bv2->Plane();
            kies(p.getVermogenSoort(0), QStringLiteral("Spaartegoed"));
            p.getOmschrijving(0).SetText(QStringLiteral("Spaarrekening"));
            p.getOmschrijving(0).DoChange();
            kies(p.getEigenaar(0), QStringLiteral("Cliënt"));
            typ(p.getHuidigeWaarde(0), 10000);
            typ(p.getRendement(0), 0.0);
        }
        ASSERT_TRUE(wizard->CurrentPage()->Modified());
        ASSERT_EQ(wizard->CurrentPage()->GetView().Plane().getPageCode(), QString::fromLatin1(g.pagina));
        dialogs.clear();
        dialogs.addAnswer(IDNO);
        QTabBar *tabs = wizard->View()->Tabs()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabUitgaven).center());
        run();
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabUitgaven) << "the adviser is on the tab she clicked";

        const AnalyseBestaandeVoorzieningenDataT &v = wizard->GetDossierData()
                                                          ->HuidigeSituatie.getHuidigeSituatie()
                                                          .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        EXPECT_EQ(v.AantalBestaandeSpaartegoeden.getValue(), 1);
        if (g.saldoGetypt) {
            ASSERT_GE(v.BestaandeSpaartegoeden.getCount(), 1);
            EXPECT_EQ(v.BestaandeSpaartegoeden.getItems(0).HuidigeWaarde.getValue(), 10000);
        }
        // Kept when the analysis is closed and opened again.
        dialogs.clear();
        closeAnalysis();
        dialogs.clear();
        openFromBrowse();
        naarTab(tabVermogen);
        bv0 = page<HSBestaandVermogenGegevensPageControllerT>();
        ASSERT_NE(bv0, nullptr);
        EXPECT_EQ(bv0->Plane().Aantal(0).GetValueName(), QStringLiteral("1"));
        if (g.saldoGetypt) {
            forward();
            auto *bv2 = page<BestaandVermogenPageControllerT>();
            ASSERT_NE(bv2, nullptr) << dialogs.texts().join('|').toStdString();
            EXPECT_EQ(bv2->Plane().getOmschrijving(0).GetText(), QStringLiteral("Spaarrekening"));
            EXPECT_EQ(bv2->Plane().getHuidigeWaarde(0).GetValue(), 10000);
        }
        closeAnalysis();
    }
}

// A savings account with the long name advisers give a joint account,
// typed key by key and shown again when the analysis is opened anew, in a
// window of a laptop's width: the description reads whole, from its first
// letter ("Spaarrekening", not "aarrekening ..." scrolled to its end).
TEST_F(ProgramVermogenUitgaven, ALongSavingsDescriptionReadsWholeOnTheSavingsPage)
{
    const QString naam = QStringLiteral("Spaarrekening Triodos gezamenlijk");
    openFromBrowse();
    wizard->View()->resize(page_layout::kLaptopBreedte - 20, page_layout::kLaptopHoogte - 60);
    naarTab(tabVermogen);
    auto *bv0 = page<HSBestaandVermogenGegevensPageControllerT>();
    ASSERT_NE(bv0, nullptr);
    kies(bv0->Plane().Aantal(0), QStringLiteral("1"));
    forward();
    auto *bv2 = page<BestaandVermogenPageControllerT>();
    ASSERT_NE(bv2, nullptr) << dialogs.texts().join('|').toStdString();
    BestaandVermogenPolisViewPlaneT &p = bv2->Plane();
    QLineEdit *veld = qobject_cast<QLineEdit *>(p.Form().vakken[0].omschrijving);
    ASSERT_NE(veld, nullptr);
    kies(p.getVermogenSoort(0), QStringLiteral("Spaartegoed"));
    QTest::mouseClick(veld, Qt::LeftButton);
    QTest::keyClicks(veld, naam);
    kies(p.getEigenaar(0), QStringLiteral("Beiden"));
    typ(p.getHuidigeWaarde(0), 32500);
    typ(p.getRendement(0), 0.5);
    QApplication::processEvents();
    EXPECT_TRUE(veld_leesbaar::toontHeleTekst(*veld)) << "typed: " << veld_leesbaar::tekstRuimte(*veld) << " px";
    forward();
    closeAnalysis();

    dialogs.clear();
    openFromBrowse();
    wizard->View()->resize(page_layout::kLaptopBreedte - 20, page_layout::kLaptopHoogte - 60);
    naarTab(tabVermogen);
    forward();
    bv2 = page<BestaandVermogenPageControllerT>();
    ASSERT_NE(bv2, nullptr) << dialogs.texts().join('|').toStdString();
    veld = qobject_cast<QLineEdit *>(bv2->Plane().Form().vakken[0].omschrijving);
    ASSERT_NE(veld, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(veld->text(), naam);
    EXPECT_TRUE(veld_leesbaar::toontHeleTekst(*veld)) << "loaded: " << veld_leesbaar::tekstRuimte(*veld) << " px";
    closeAnalysis();
}

TEST_F(ProgramVermogenUitgaven, TheRegularBudgetTakesTheHouseholdsNormsAndSurvivesReopening)
{
    openFromBrowse();
    naarTab(tabUitgaven);
    EXPECT_EQ(wizard->View()->TabCaption(tabUitgaven), QStringLiteral("Uitgaven"));
    auto *u1 = page<UitgavenGegevensPageControllerT>();
    ASSERT_NE(u1, nullptr);
    kies(u1->Plane().Keuze(), QStringLiteral("Reguliere huishouding"));
    EXPECT_EQ(u1->Normen().Gevraagd().optie, QStringLiteral("2adults_2kids"));
    BlackboxNIBUDT normen;
    normen.Laad(1, true, 2, 0);
    ASSERT_GT(normen.Jaarbedrag(QStringLiteral("VoedingVersnapering")), 0) << "the program's product database";
    EXPECT_EQ(u1->Plane().Bedrag(QStringLiteral("VoedingVersnapering")).GetValue(),
              normen.Jaarbedrag(QStringLiteral("VoedingVersnapering")));
    EXPECT_NE(u1->Plane().Form().lblPerJaar[3]->text(), QStringLiteral("€ 0"));
    typ(u1->Plane().Bedrag(QStringLiteral("OverigVervoer")), 480);
    const QString totaal = u1->Plane().Form().lblPerJaar[3]->text();
    forward();
    EXPECT_NE(wizard->View()->Tabs()->currentIndex(), tabUitgaven) << dialogs.texts().join('|').toStdString();
    closeAnalysis();

    dialogs.clear();
    openFromBrowse();
    naarTab(tabUitgaven);
    u1 = page<UitgavenGegevensPageControllerT>();
    ASSERT_NE(u1, nullptr);
    EXPECT_EQ(u1->Plane().Keuze().GetValueName(), QStringLiteral("Reguliere huishouding"));
    EXPECT_EQ(u1->Plane().Bedrag(QStringLiteral("OverigVervoer")).GetValue(), 480);
    EXPECT_EQ(u1->Plane().Form().lblPerJaar[3]->text(), totaal);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
}

TEST_F(ProgramVermogenUitgaven, ScreenshotsOfTheAssetsAndExpenditurePages)
{
    openFromBrowse();
    wizard->View()->resize(1280, 800);
    naarTab(tabVermogen);
    auto *bv0 = page<HSBestaandVermogenGegevensPageControllerT>();
    ASSERT_NE(bv0, nullptr);
    kies(bv0->Plane().Aantal(2), QStringLiteral("2"));
    forward();
    auto *bv2 = page<BestaandVermogenPageControllerT>();
    ASSERT_NE(bv2, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(bv2->Plane().Form().ScrllbxMain()->isVisible());
    page_layout::expectTidy(bv2->Plane().Form().ScrllbxMain()->widget()->findChildren<QGroupBox *>(),
                            bv2->Plane().Form().ScrllbxMain()->viewport());
    EXPECT_TRUE(bv2->Plane().Form().vakken[1].onroer->isVisible());
    EXPECT_FALSE(bv2->Plane().Form().vakken[2].vak->isVisible());
    bewaarPlaatje(*wizard->View(), QStringLiteral("-bv2.png"));

    selectTab(tabUitgaven);
    auto *u1 = page<UitgavenGegevensPageControllerT>();
    ASSERT_NE(u1, nullptr);
    kies(u1->Plane().Keuze(), QStringLiteral("Reguliere huishouding"));
    QApplication::processEvents();
    page_layout::expectTidy(u1->Plane().Form().ScrllbxMain()->widget()->findChildren<QGroupBox *>(),
                            u1->Plane().Form().ScrllbxMain()->viewport());
    EXPECT_TRUE(u1->Plane().Form().imgGezin[1]->isVisible()) << "the partner";
    EXPECT_TRUE(u1->Plane().Form().imgGezin[3]->isVisible()) << "the second child";
    EXPECT_FALSE(u1->Plane().Form().imgGezin[4]->isVisible());
    bewaarPlaatje(*wizard->View(), QStringLiteral("-u1.png"));
}

} // namespace
