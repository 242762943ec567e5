// The program's orientation: a dossier opened from the browse window, its
// orientation node picked on the main page's tree and forward: OR.1 on the
// tab "Orientatie", then OR.2 with the example mortgages and the scenario
// charts, each as it looks in the wizard window; the figures are stored in
// the dossier. OR.3 makes the orientation report into the dossier's folder
// and hands a listed document to the desktop.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelOrientatie.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/adapters/ControlAdapters.h"
#include "pages/orientation/OrientatieFinancieringPage.h"
#include "pages/orientation/OrientatieGegevensPage.h"
#include "pages/orientation/OrientatieBestandenPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "tests/shell/startup/DesktopOpenRecorder.h"

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramOrientatie : public ProgramWizardTest
{
protected:
    ProgramOrientatie() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Orientatie Bakker"), QStringLiteral("Bakker"),
                        [](NewDossierDataT &dossier) {
                            HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
                            AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
                            h.ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
                            h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1990));
                            h.ClientGegevens.Geslacht.setValue(0);
                            h.BurgerlijkeStaat.setValue(2);
                            hs.OnderpandGegevens.getAnalyseOnderpand()
                                .Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
                        });
    }
    // The orientation record of the dossier the wizard works on.
    OrientatieFaseDataT &browseDossierFase()
    {
        auto &dossier = static_cast<NewDossierDataT &>(*wizard->Storage()->getObject());
        return dossier.OrientatieFase.getOrientatieFase();
    }
    // The adviser's entries on OR.1: buying an existing home on a gross
    // income of 4,000 a month.
    static void vulOR1(OrientatieViewPlaneT &p)
    {
        p.chkAankoopBestaand->SetValue(true);
        p.chkAankoopBestaand->DoChange();
        p.client.bruto->SetValue(4000);
        p.client.bruto->DoChange();
        p.client.bruto->DoExit();
    }
    void netjes(int aTab)
    {
        QApplication::processEvents();
        QList<QGroupBox *> groepen;
        for (QGroupBox *g : wizard->View()->Tabs()->widget(aTab)->findChildren<QGroupBox *>())
            if (g->isVisible())
                groepen << g;
        ASSERT_FALSE(groepen.isEmpty());
        page_layout::expectTidy(groepen);
    }
};

TEST_F(ProgramOrientatie, TheOrientationNodeOpensOR1AndLeadsToOR2)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 900);
    pickAndGoForward(DossierNode::kOrientatie);
    auto *or1 = page<OrientatieGegevensPageControllerT>();
    ASSERT_NE(or1, nullptr) << dialogs.texts().join('|').toStdString();
    zonderWaarschuwing(QStringLiteral("OR.1"));
    WizardViewT &view = *wizard->View();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabOrientatie);
    EXPECT_EQ(or1->Plane().getPageCode(), QStringLiteral("OR.1"));
    EXPECT_TRUE(
        view.Tabs()
            ->widget(tabOrientatie)
            ->isAncestorOf(or1->Plane().Form().Controls().find(QStringLiteral("edtLooptijd"))))
        << "the page stands on its tab";
    EXPECT_EQ(or1->Plane().edtLooptijd->GetValue(), 30) << "an empty term becomes 30";
    EXPECT_FALSE(or1->Plane().PartnerGetoond());
    {
        SCOPED_TRACE("OR.1");
        netjes(tabOrientatie);
    }

    vulOR1(or1->Plane());
    forward();
    auto *or2 = page<OrientatieFinancieringGegevensPageControllerT>();
    ASSERT_NE(or2, nullptr) << dialogs.texts().join('|').toStdString();
    zonderWaarschuwing(QStringLiteral("OR.2"));
    EXPECT_EQ(or2->Plane().getPageCode(), QStringLiteral("OR.2"));
    const OrientatieFaseDataT &fase = browseDossierFase();
    EXPECT_EQ(fase.Aanleiding.getValue(), 1);
    EXPECT_EQ(fase.BrutoInkomenClient.getValue(), 4000);

    OrientatieFinancieringViewPlaneT &q = or2->Plane();
    q.edtMarktwaarde->SetValue(300000);
    q.edtMarktwaarde->DoExit();
    q.edtKoopsom->SetValue(250000);
    q.edtKoopsom->DoChange();
    q.edtKoopsom->DoExit();
    EXPECT_EQ(q.edtFinKosten->GetValue(), 15000) << "6 % of the purchase";
    EXPECT_EQ(or2->Benodigd(), 265000);
    EXPECT_EQ(q.lblVerantwoordeHypMarktwaarde->GetCaption(), QStringLiteral("€ 300.000"));
    EXPECT_EQ(q.lblVoorbeeld[0]->GetCaption(), QStringLiteral("100% annuitair"));
    EXPECT_FALSE(q.cel[6][0]->GetCaption().isEmpty());
    {
        SCOPED_TRACE("OR.2");
        netjes(tabOrientatie);
    }
    // The scenario tabs move the charts without trouble.
    for (int tab : {1, 3, 0})
        q.Form().Tabbladen()->setCurrentIndex(tab);
    forward();
    EXPECT_EQ(browseDossierFase().Koopsom.getValue(), 250000);
}

// OR.1 fills in its defaults on entry (the term of 30 years) without
// counting them as the adviser's input: only looked at, the page lets her
// change tab without a warning; a value she types does warn.
TEST_F(ProgramOrientatie, ALookAtOR1ChangesTabWithoutAWarningAnEntryWarns)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kOrientatie);
    auto *or1 = page<OrientatieGegevensPageControllerT>();
    ASSERT_NE(or1, nullptr) << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(or1->Plane().edtLooptijd->GetValue(), 30);
    zonderWaarschuwing(QStringLiteral("OR.1"));

    vulOR1(or1->Plane());
    metWaarschuwing(QStringLiteral("OR.1"));

    // OR.2 looked at, its scenario tabs turned over: no input of hers.
    dialogs.clear();
    forward();
    auto *or2 = page<OrientatieFinancieringGegevensPageControllerT>();
    ASSERT_NE(or2, nullptr) << dialogs.texts().join('|').toStdString();
    zonderWaarschuwing(QStringLiteral("OR.2"));
    for (int tab : {1, 3, 0})
        or2->Plane().Form().Tabbladen()->setCurrentIndex(tab);
    run();
    zonderWaarschuwing(QStringLiteral("OR.2, tabbladen"));
}

TEST_F(ProgramOrientatie, OR3MakesTheReportAndOpensItOnTheDesktop)
{
    // The office's report folders: the template folder starts empty and
    // gets the shipped template.
    QTemporaryDir uitvoer, sjablonen;
    ASSERT_TRUE(uitvoer.isValid() && sjablonen.isValid());
    EnvironmentInstellingenObjectT::setKantoorMappenProvider([&] {
        return KantoorMappenT{sjablonen.path(), uitvoer.path()};
    });
    struct TerugT
    {
        ~TerugT() { EnvironmentInstellingenObjectT::setKantoorMappenProvider({}); }
    } terug;

    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 900);
    pickAndGoForward(DossierNode::kOrientatie);
    auto *or1 = page<OrientatieGegevensPageControllerT>();
    ASSERT_NE(or1, nullptr) << dialogs.texts().join('|').toStdString();
    vulOR1(or1->Plane());
    forward();
    auto *or2 = page<OrientatieFinancieringGegevensPageControllerT>();
    ASSERT_NE(or2, nullptr) << dialogs.texts().join('|').toStdString();
    or2->Plane().edtKoopsom->SetValue(250000);
    or2->Plane().edtKoopsom->DoChange();
    or2->Plane().edtKoopsom->DoExit();
    forward();
    auto *or3 = page<OrientatieBestandenPageControllerT>();
    ASSERT_NE(or3, nullptr) << dialogs.texts().join('|').toStdString();
    zonderWaarschuwing(QStringLiteral("OR.3"));
    WizardViewT &view = *wizard->View();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabOrientatie);
    EXPECT_EQ(or3->Plane().getPageCode(), QStringLiteral("OR.3"));
    TfrmOrientatieBestanden &form = or3->Plane().Form();
    EXPECT_TRUE(view.Tabs()->widget(tabOrientatie)->isAncestorOf(form.btnMaak)) << "the page stands on its tab";
    {
        SCOPED_TRACE("OR.3");
        netjes(tabOrientatie);
    }

    dialogs.clear();
    form.btnMaak->click();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(form.lstvwBestanden->topLevelItemCount(), 1);
    const QString naam = form.lstvwBestanden->topLevelItem(0)->text(0);
    EXPECT_TRUE(naam.endsWith(QStringLiteral("    orientatie.docx"))) << naam.toStdString();
    const QString map = or3->RapportMap();
    EXPECT_TRUE(map.startsWith(QDir(uitvoer.path()).canonicalPath())) << map.toStdString();
    EXPECT_TRUE(map.endsWith(QStringLiteral("/Orientatie/")));
    EXPECT_TRUE(QFileInfo(map + naam).size() > 0);
    EXPECT_TRUE(QFile::exists(sjablonen.filePath(QStringLiteral("orientatie.dotx")))) << "installed on first use";
    EXPECT_GT(browseDossierFase().RapportTimeStamp.getValue(), 0) << "the report's moment is saved";
    // The document is the OpenXML back end's: its work files are gone.
    const QString werkMap = QDir::cleanPath(map + QStringLiteral(".."));
    for (const char *werk : {"docvar.xml", "bookmark.txt", "docbookmark.txt"})
        EXPECT_FALSE(QFile::exists(werkMap + QLatin1Char('/') + QLatin1String(werk))) << werk;
    // The page with its new document listed, as the adviser sees it.
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(view.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-or3.png"))));
    }

    // The progress window has gone; the wizard window is the active one.
    view.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.window()));
    DesktopOpenRecorderT bureaublad;
    form.lstvwBestanden->topLevelItem(0)->setSelected(true);
    ASSERT_TRUE(form.btnBewerken->isEnabled());
    form.btnBewerken->click();
    ASSERT_EQ(bureaublad.geopend.size(), 1);
    EXPECT_EQ(bureaublad.geopend.front().toLocalFile(), map + naam);
}

} // namespace
