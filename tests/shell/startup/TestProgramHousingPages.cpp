// The program's own road to the housing step: a calculation opened from the
// browse window, "Huidige situatie" picked on the main page's tree, "Dit is
// een koopwoning" chosen on the client's page, forward through the income
// step to the tab "Onderpand": the own-home page (o.2) with the defaults of
// the market value, then the past-deduction page (o.6) with the current
// mortgage filled in; the analysis closed (saved) and the calculation opened
// again. And the pages as they look in the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/framework/adapters/ControlAdapterFramework.h"
#include "ui/framework/advice/HypotheekWizardController.h"
#include "ui/framework/wizard/WizardView.h"
#include "ui/pages/housing/HSKoopPage.h"
#include "ui/pages/housing/HypotheekAftrekVerledenPage.h"
#include "ui/pages/income/SpecBox1Box3Page.h"
#include "ui/pages/inventory/PersoonForm.h"
#include "ui/pages/inventory/PersoonPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramHousingPages : public ProgramWizardTest
{
protected:
    ProgramHousingPages() : ProgramWizardTest(MakeDate(14, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Eigen woning"), QStringLiteral("De Boer"), vulDossier);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        AnalyseAlgemeenDataT &h =
            dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("De Boer"));
        h.ClientGegevens.Voornaam.setValue(QStringLiteral("A."));
        h.ClientGegevens.Geslacht.setValue(1);
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(3, 3, 1979));
        h.BurgerlijkeStaat.setValue(2);
        // What the income step's first page asks before it lets the
        // adviser on.
        SpecificatieInkomenFieldT &inkomen = dossier.HuidigeSituatie.getHuidigeSituatie()
                                                 .InkomenGegevens.getAnalyseInkomen()
                                                 .SpecInkomenClient;
        inkomen.InkomenZelfstandige.setValue(true);
        inkomen.ArbeidsverledenFeitelijk.setValue(10);
    }

    // From the browse window to the client's page, "Dit is een koopwoning",
    // and forward to the first page of the tab "Onderpand".
    void naarOnderpand()
    {
        openFromBrowse();
        pickAndGoForward(DossierNode::kHuidigeSituatie);
        auto *client = page<PersoonPageControllerT>();
        ASSERT_NE(client, nullptr);
        TfrmPersoon &form = client->Plane().Form();
        form.edtPostcode->setFocus();
        QTest::keyClicks(form.edtPostcode, QStringLiteral("1071XX"));
        QTest::keyClicks(form.edtHuisnummer, QStringLiteral("1"));
        QTest::keyClicks(form.edtEMail, QStringLiteral("deboer@voorbeeld.nl"));
        form.rbtnKoopwoning->click();
        forward();
        ASSERT_NE(page<SpecBox1Box3PageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
        forward();
    }
    static void typeEnVerlaat(FloatControlAdapterT &anAdapter, double aWaarde)
    {
        anAdapter.SetValue(aWaarde);
        anAdapter.DoChange();
        anAdapter.DoExit();
    }
};

TEST_F(ProgramHousingPages, TheOwnHomeAndItsPastDeductionAreEnteredAndSurviveReopening)
{
    naarOnderpand();
    auto *koop = page<HSKoopGegevensPageControllerT>();
    ASSERT_NE(koop, nullptr) << dialogs.texts().join('|').toStdString();
    WizardViewT &view = *wizard->View();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabOnderpand);
    EXPECT_EQ(view.TabCaption(tabOnderpand), QStringLiteral("Onderpand"));
    HSKoopViewPlaneT &o2 = koop->Plane();
    EXPECT_TRUE(view.Tabs()->widget(tabOnderpand)->isAncestorOf(o2.Form().Controls().find(QStringLiteral("edtVVW"))))
        << "the page stands on its tab";

    typeEnVerlaat(*o2.VVW, 350000);
    EXPECT_EQ(o2.Executiewaarde->GetValue(), 315000);
    EXPECT_EQ(o2.WOZwaarde->GetValue(), 350000);
    EXPECT_GT(o2.OZB->GetValue(), 0);
    EXPECT_EQ(o2.PercentageClient->GetValue(), 100);
    typeEnVerlaat(*o2.Deel(0).box1, 240000);
    o2.Deel(0).ingangsdatum->SetValue(MakeDate(1, 4, 2015));
    o2.Deel(0).ingangsdatum->DoChange();
    o2.Geldverstrekker->SetText(QStringLiteral("Argenta"));
    forward();

    auto *aftrek = page<HypotheekAftrekVerledenPageControllerT>();
    ASSERT_NE(aftrek, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabOnderpand);
    EXPECT_EQ(aftrek->Plane().Rij(0).startDatum->GetValue(), MakeDate(1, 4, 2015));
    EXPECT_EQ(aftrek->Plane().Rij(0).schuld->GetValue(), 240000);
    EXPECT_TRUE(aftrek->Plane().Rij(0).huidig->GetValue());
    forward();
    ASSERT_NE(view.Tabs()->currentIndex(), tabOnderpand) << dialogs.texts().join('|').toStdString();
    closeAnalysis();

    dialogs.clear();
    openFromBrowse();
    pick(DossierNode::kHuidigeSituatie);
    selectTab(tabOnderpand);
    koop = page<HSKoopGegevensPageControllerT>();
    ASSERT_NE(koop, nullptr);
    EXPECT_EQ(koop->Plane().VVW->GetValue(), 350000);
    EXPECT_EQ(koop->Plane().Executiewaarde->GetValue(), 315000);
    EXPECT_EQ(koop->Plane().Deel(0).box1->GetValue(), 240000);
    EXPECT_EQ(koop->Plane().Geldverstrekker->GetText(), QStringLiteral("Argenta"));
    forward();
    aftrek = page<HypotheekAftrekVerledenPageControllerT>();
    ASSERT_NE(aftrek, nullptr);
    EXPECT_EQ(aftrek->Plane().HeeftAftrek->GetValue(), 1);
    EXPECT_EQ(aftrek->Plane().Rij(0).schuld->GetValue(), 240000);

    auto &dossier = static_cast<NewDossierDataT &>(*wizard->Storage()->getObject());
    const HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    EXPECT_EQ(hs.getSpecificatie().HuidigeWoonSituatieClient.getValue(), 1);
    ASSERT_EQ(hs.HypVerledenClient.getAnalyseHypotheekverleden().HypotheekAftrekArray.getCount(), 1);
}

// Every control of the page's groups lies inside its group, none over
// another and none narrower than it needs, and in view in a 1280 by 800
// window.
void expectTidy(QScrollArea &aScroll, const QStringList &someGroepen)
{
    QWidget &viewport = *aScroll.viewport();
    for (const QString &naam : someGroepen) {
        auto *group = aScroll.widget()->findChild<QGroupBox *>(naam);
        ASSERT_NE(group, nullptr) << naam.toStdString();
        if (!group->isVisible())
            continue;
        SCOPED_TRACE(naam.toStdString());
        const QRect inside = group->contentsRect();
        QList<QPair<QString, QRect>> placed;
        for (QWidget *w : group->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->parentWidget() != group)
                continue;
            const QString wnaam = w->objectName().isEmpty() ? QStringLiteral("kop") : w->objectName();
            const QRect r = w->geometry();
            EXPECT_TRUE(inside.contains(r)) << wnaam.toStdString();
            EXPECT_GE(r.width(), w->minimumSizeHint().width()) << wnaam.toStdString() << " is cut off";
            for (const auto &[ander, rect] : placed)
                EXPECT_FALSE(r.intersects(rect)) << wnaam.toStdString() << " over " << ander.toStdString();
            placed.append({wnaam, r});
            const QRect inView(w->mapTo(&viewport, QPoint(0, 0)), w->size());
            EXPECT_GE(inView.left(), 0) << wnaam.toStdString() << " is out of view";
            EXPECT_LE(inView.right(), viewport.width()) << wnaam.toStdString() << " is out of view";
        }
    }
}

TEST_F(ProgramHousingPages, ScreenshotLooksLikeTheApplication)
{
    naarOnderpand();
    wizard->View()->resize(1280, 800);
    auto *koop = page<HSKoopGegevensPageControllerT>();
    ASSERT_NE(koop, nullptr);
    typeEnVerlaat(*koop->Plane().VVW, 350000);
    QApplication::processEvents();
    expectTidy(*koop->Plane().Form().ScrllbxMain(), TfrmHSKoop::Groepen());
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-o2.png"))));
    }

    forward();
    auto *aftrek = page<HypotheekAftrekVerledenPageControllerT>();
    ASSERT_NE(aftrek, nullptr) << dialogs.texts().join('|').toStdString();
    QApplication::processEvents();
    expectTidy(*aftrek->Plane().Form().ScrllbxMain(),
               {QStringLiteral("grpHeeftAftrek"), QStringLiteral("pnlAftrekVerleden"), QStringLiteral("grpVoetnoot")});
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-o6.png"))));
    }
}

} // namespace
