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
#include "pages/housing/HSKoopPage.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "pages/persons/PersoonForm.h"
#include "pages/persons/PersoonPage.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/wizard/WizardView.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "tests/pages/income/InkomenTestSupport.h"
#include "tests/shell/startup/PageLayoutCheck.h"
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
        // adviser on; the first employment is ticked in a new dossier.
        dossier.HuidigeSituatie.getHuidigeSituatie()
            .InkomenGegevens.getAnalyseInkomen()
            .SpecInkomenClient.ArbeidsverledenFeitelijk.setValue(10);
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
        voorbijDienstverbanden(*this);
        // The assets and expenditure steps lie between income and the
        // collateral; the adviser picks the tab.
        selectTab(tabOnderpand);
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
    ASSERT_NE(koop, nullptr) << dialogs.texts().join('|').toStdString() << " on " << typeid(*wizard->CurrentPage()).name();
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
    o2.Geldverstrekker->SetText(QStringLiteral("Kustlicht"));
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
    EXPECT_EQ(koop->Plane().Geldverstrekker->GetText(), QStringLiteral("Kustlicht"));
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

// "Dit is een koopwoning" on the client's page brings the current home into
// the calculation of the current situation: the own-home page warns of a
// leasehold that ends within 30 years.
TEST_F(ProgramHousingPages, TheHousingChoiceOnTheClientsPageReachesTheOwnHomePage)
{
    naarOnderpand();
    auto *koop = page<HSKoopGegevensPageControllerT>();
    ASSERT_NE(koop, nullptr) << dialogs.texts().join('|').toStdString();
    HSKoopViewPlaneT &o2 = koop->Plane();
    o2.Erfpacht->SetValue(true);
    o2.Erfpacht->DoChange();
    o2.Erfpachteinddatum->SetValue(Now() + 20 * 365.25);
    o2.Erfpachteinddatum->DoChange();
    EXPECT_TRUE(o2.ErfpachtWaarschuwing->GetVisible());
    o2.Erfpachteinddatum->SetValue(Now() + 31 * 365.25);
    o2.Erfpachteinddatum->DoChange();
    EXPECT_FALSE(o2.ErfpachtWaarschuwing->GetVisible());
}

TEST_F(ProgramHousingPages, ScreenshotLooksLikeTheApplication)
{
    naarOnderpand();
    wizard->View()->resize(1280, 800);
    auto *koop = page<HSKoopGegevensPageControllerT>();
    ASSERT_NE(koop, nullptr);
    typeEnVerlaat(*koop->Plane().VVW, 350000);
    QApplication::processEvents();
    page_layout::expectTidy(*koop->Plane().Form().ScrllbxMain(), TfrmHSKoop::Groepen());
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-o2.png"))));
    }

    forward();
    auto *aftrek = page<HypotheekAftrekVerledenPageControllerT>();
    ASSERT_NE(aftrek, nullptr) << dialogs.texts().join('|').toStdString();
    QApplication::processEvents();
    page_layout::expectTidy(*aftrek->Plane().Form().ScrllbxMain(),
               {QStringLiteral("grpHeeftAftrek"), QStringLiteral("pnlAftrekVerleden"), QStringLiteral("grpVoetnoot")});
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-o6.png"))));
    }
}

} // namespace
