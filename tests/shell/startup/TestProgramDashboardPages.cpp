// The program's road through a calculation's tab "Hypotheek": a dossier
// opened from the browse window, its advice item picked on the main page's
// tree and forward: the dashboard IN.0 first, then the collateral choice and
// H.1; with a starter loan ticked the starter-loan page, then the advice
// fee, the purchase of an existing home (H.2), the special tax situation
// (H.7) and the soft criteria (ZC.1), and the construction. Each page as it looks in the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "ui/adapters/AdapterWidgets.h"
#include "pages/mortgage/addon/StartersleningPage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "modules/nonlife/pages/SchadeAansprakelijkheidsVerzPage.h"
#include "modules/nonlife/pages/SchadeAlgemeenPage.h"
#include "modules/nonlife/pages/SchadeEndPage.h"
#include "modules/nonlife/pages/SchadeExtraPage.h"
#include "modules/nonlife/pages/SchadeInbWaardeMeterPage.h"
#include "modules/nonlife/pages/SchadeInboedelVerzPage.h"
#include "modules/nonlife/pages/SchadePage.h"
#include "modules/nonlife/pages/SchadeWhsWaardeMeterExPage.h"
#include "modules/nonlife/pages/SchadeWhsWaardeMeterPage.h"
#include "modules/nonlife/pages/SchadeWoonhuisVerzPage.h"
#include "modules/nonlife/wizard/SchadeWizardController.h"
#include "modules/nonlife/documents/SchadeRapProcess.h"
#include "modules/nonlife/exchange/SchadeUnigarantExPage.h"
#include "modules/nonlife/pages/SchadeUnigarantPage.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "model/ModelDossierSchade.h"
#include "model/ModelKantoor.h"
#include "persistence/BDEObjectStorage.h"
#include "tests/hdn/exchange/FtpTestServer.h"
#include "tests/support/TestSupport.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "reports/framework/LibreOffice.h"
#include "shell/browse/BrowseForm.h"
#include "pages/persons/PersoonPage.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTableView>
#include <QTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QTreeWidget>
#include <QTabWidget>

#include <optional>

#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramDashboardPages : public ProgramWizardTest
{
protected:
    ProgramDashboardPages() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Bakker"), QStringLiteral("Bakker"), vulDossier);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1990));
        h.BurgerlijkeStaat.setValue(2);
        hs.OnderpandGegevens.getAnalyseOnderpand()
            .Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
        OnderpandItemDataT &hoofd =
            hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Dorpsstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("7"));
        hoofd.Plaats.setValue(QStringLiteral("Zwolle"));
        hoofd.VVW.setValue(300000);
        hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        item.Omschrijving.setValue(QStringLiteral("Aankoop Dorpsstraat"));
        item.Ingangsdatum.setValue(MakeDate(1, 9, 2024));
    }

    // From the browse window to the purchase page of an existing home (H.2).
    AankoopBestaandeBouwGegevensPageControllerT *naarAankoopPagina()
    {
        services.startProductBuild();
        services.waitForProductBuild();
        openFromBrowseWithoutMessages();
        wizard->View()->resize(1280, 900);
        pickAndGoForward(DossierNode::kAdviesItem);
        auto *dashboard = page<InventarisatiePageControllerT>();
        EXPECT_NE(dashboard, nullptr) << dialogs.texts().join('|').toStdString();
        if (!dashboard)
            return nullptr;
        dashboard->Plane().Form().Knop(QStringLiteral("btnBestaandeBouw"))->click();
        forward();
        // The purchase asks for the home bought, which the dossier holds.
        dashboard_walk::voorbijNieuweWoning(*this);
        if (HasFatalFailure())
            return nullptr;
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        EXPECT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        if (!keuze)
            return nullptr;
        dashboard_walk::kiesOnderpand(*keuze, QStringLiteral("Dorpsstraat"));
        forward();
        EXPECT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        EXPECT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
        if (!fee)
            return nullptr;
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        return page<AankoopBestaandeBouwGegevensPageControllerT>();
    }

    // The visible groups on the tab are tidy.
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

    // What the package insurer's road did: the non-life pages it passed, the
    // package total on SC.5, what the adviser was told after "Versturen naar
    // Unigarant" on SC.4 and the moment the calculation kept as sent.
    struct UnigarantWandelingT
    {
        QStringList schadePaginas;
        QString totaal;
        QStringList naVersturen;
        double verstuurd = -1;
    };

    // The road on the shipped data to SC.4 and its send, with the office's
    // intermediary recorded first; pictures named after aFoto when
    // screenshots are asked for.
    UnigarantWandelingT unigarantWandeling(QString aFoto)
    {
        if (aFoto.isEmpty())
            aFoto = QStringLiteral("-unigarant");
        auto *aankoop = naarAankoopPagina();
        if (!aankoop) {
            ADD_FAILURE() << dialogs.texts().join('|').toStdString();
            return {};
        }
        const QString scherm = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        const auto vastleggen = [&scherm](QWidget *aVenster, const QString &aNaam) {
            QApplication::processEvents();
            if (!scherm.isEmpty()) {
                EXPECT_TRUE(aVenster->grab().save(QString(scherm).replace(QStringLiteral(".png"), aNaam + QStringLiteral(".png"))));
            }
        };

        dialogs.clear();
        UnigarantWandelingT w;
        QStringList bezocht;
        QString &totaal = w.totaal;
        QStringList &naVersturen = w.naVersturen;
        double &verstuurd = w.verstuurd;
        std::function<void(int)> stap = [&](int aRonden) {
            QTimer::singleShot(0, [&, aRonden] {
                auto *schade = dynamic_cast<SchadeWizardControllerT *>(ActiveWizardController());
                if (aRonden <= 0) {
                    if (schade)
                        schade->Quit();
                    return;
                }
                if (!schade || !schade->CurrentPage() || schade->PendingCommands() > 0) {
                    stap(aRonden - 1);
                    return;
                }
                schade->View()->resize(1280, 900);
                WizardPageControllerT *pagina = schade->CurrentPage();
                const QString code = pagina->GetView().Plane().getPageCode();
                if (!bezocht.isEmpty() && bezocht.last() == code) {
                    ADD_FAILURE() << code.toStdString() << " " << dialogs.texts().join('|').toStdString();
                    dialogs.addAnswer(IDYES);
                    schade->Quit();
                    return;
                }
                bezocht << code;
                if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(pagina)) {
                    auto &p = persoon->Plane();
                    if (p.Voorletters->GetText().isEmpty())
                        p.Voorletters->SetText(QStringLiteral("P."));
                    // The client's own address, which the application names.
                    p.Straat->SetText(QStringLiteral("Dorpsstraat"));
                    p.Huisnummer->SetText(QStringLiteral("7"));
                    p.Postcode->SetText(QStringLiteral("8011 AB"));
                    p.Woonplaats->SetText(QStringLiteral("Zwolle"));
                } else if (auto *algemeen = dynamic_cast<SchadeAlgemeenPageControllerT *>(pagina)) {
                    auto &p = algemeen->Plane();
                    p.edtHuisnummer->SetText(QStringLiteral("1"));
                    p.edtPostcode->SetText(QStringLiteral("1071XX"));
                    algemeen->ControlExit(p.edtPostcode);
                    p.edtGiroBankNr->SetText(QStringLiteral("NL91ABNA0417164300"));
                } else if (auto *keuze = dynamic_cast<SchadePageControllerT *>(pagina)) {
                    auto &p = keuze->Plane();
                    // Home, contents and liability of the package.
                    for (int i = 0; i < 3; ++i) {
                        p.chkUnigarant[size_t(i)]->SetValue(true);
                        keuze->Changed(p.chkUnigarant[size_t(i)]);
                    }
                    p.dtpUniVerzDatum->SetValue(Today() + 14);
                    keuze->Changed(p.dtpUniVerzDatum);
                    vastleggen(schade->View(), aFoto + QStringLiteral("-sc12"));
                } else if (auto *pakket = dynamic_cast<SchadeUnigarantPageControllerT *>(pagina)) {
                    totaal = pakket->Plane().lblPremie[7]->GetCaption();
                    vastleggen(schade->View(), aFoto + QStringLiteral("-sc5"));
                } else if (auto *verzend = dynamic_cast<SchadeUnigarantExPageControllerT *>(pagina)) {
                    const int voor = dialogs.count();
                    verzend->Plane().btnVersturen->Click();
                    naVersturen = dialogs.texts().mid(voor);
                    verstuurd = schade->getSchadeData().VerstuurdDatum.getValue();
                    vastleggen(schade->View(), aFoto + QStringLiteral("-sc4"));
                    dialogs.addAnswer(IDYES); // the close question
                    schade->Quit();
                    return;
                }
                schade->View()->ForwardButton()->click();
                stap(aRonden - 1);
            });
        };
        stap(4000);
        aankoop->Plane().btnSchade->Click();
        run();
        for (const QString &code : bezocht)
            if (code.startsWith(QStringLiteral("SC.")))
                w.schadePaginas << code;
        return w;
    }
};

TEST_F(ProgramDashboardPages, ACalculationShowsTheDashboardFirstAndTheAddOnPagesAfterTheFee)
{
    // The product layer and the lender rules as start-up builds them: the
    // maximum page at the end of the step calculates with them.
    services.startProductBuild();
    services.waitForProductBuild();
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 900);
    pickAndGoForward(DossierNode::kAdviesItem);
    WizardViewT &view = *wizard->View();
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(dashboard->Plane().getPageCode(), QStringLiteral("IN.0"));
    EXPECT_TRUE(
        view.Tabs()
            ->widget(tabHypotheek)
            ->isAncestorOf(dashboard->Plane().Form().Knop(QStringLiteral("btnBestaandeBouw"))))
        << "the page stands on its tab";
    {
        SCOPED_TRACE("IN.0");
        netjes(tabHypotheek);
        // Every tile says what it stands for, whole, under its on/off
        // picture; at the window's first size (1032 x 740) the row of tiles
        // still stands in view.
        view.resize(1032, 740);
        QApplication::processEvents();
        QScrollArea *scroll = nullptr;
        for (QWidget *w = dashboard->Plane().Form().Knop(QStringLiteral("chkbxWW")); w && !scroll;
             w = w->parentWidget())
            scroll = qobject_cast<QScrollArea *>(w);
        ASSERT_NE(scroll, nullptr);
        page_layout::expectTidy(*scroll, {QStringLiteral("grpActiveren")});
        for (const QString &naam : TfrmInventarisatie::Tegels()) {
            const TegelKnopT *tegel = dashboard->Plane().Form().Knop(naam);
            ASSERT_NE(tegel, nullptr) << naam.toStdString();
            EXPECT_TRUE(tegel->isVisible()) << naam.toStdString();
            EXPECT_FALSE(tegel->text().trimmed().isEmpty()) << naam.toStdString();
        }
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(view.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-in0.png"))));
        }
        view.resize(1280, 900);
    }
    dashboard->Plane().Form().Knop(QStringLiteral("btnBestaandeBouw"))->click();
    forward();
    // The purchase asks for the home bought, which the dossier holds.
    ASSERT_NO_FATAL_FAILURE(dashboard_walk::voorbijNieuweWoning(*this));

    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
    dashboard_walk::kiesOnderpand(*keuze, QStringLiteral("Dorpsstraat"));
    forward();
    auto *selectie = page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(selectie, nullptr) << dialogs.texts().join('|').toStdString();
    ASSERT_TRUE(selectie->Plane().chkbxStarterslening->GetEnabled());
    selectie->Plane().chkbxStarterslening->SetValue(true);
    forward();

    auto *starter = page<StartersleningPageControllerT>();
    ASSERT_NE(starter, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(starter->Plane().looptijd->GetValue(), 30);
    {
        SCOPED_TRACE("H.sl1");
        netjes(tabHypotheek);
    }
    forward();
    ASSERT_NE(page<StartersleningPageControllerT>(), nullptr) << "an amount is needed";
    EXPECT_EQ(dialogs.texts().value(0),
              QStringLiteral("Bedrag aan starterslening moet groter zijn dan nul."));
    dialogs.clear();
    starter->Plane().Bedrag->SetValue(30000);
    starter->Plane().rente->SetValue(1.5);
    forward();

    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();

    auto *aankoop = page<AankoopBestaandeBouwGegevensPageControllerT>();
    ASSERT_NE(aankoop, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    {
        SCOPED_TRACE("H.2");
        netjes(tabHypotheek);
    }
    // A starter loan needs NHG, so the price goes under the NHG cost limit.
    aankoop->Plane().edtKoopsom->SetValue(300000);
    aankoop->Plane().edtKoopsom->DoExit();
    aankoop->Plane().chckbxNHG->SetValue(true);
    aankoop->Plane().chckbxNHG->DoChange();
    forward();

    auto *fiscaal = page<VerbouwinggegevensPageControllerT>();
    ASSERT_NE(fiscaal, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(fiscaal->Plane().getPageCode(), QStringLiteral("o.8/H.7"));
    EXPECT_TRUE(fiscaal->Plane().OverruleGroup->GetVisible());
    EXPECT_FALSE(fiscaal->Plane().VerbouwGroup->GetVisible()) << "no renovation in this purchase";
    {
        SCOPED_TRACE("H.7");
        netjes(tabHypotheek);
    }
    forward();

    auto *criteria = page<ZachteCriteriaInventarisatiePage1ControllerT>();
    ASSERT_NE(criteria, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(criteria->Plane().Lijst(QStringLiteral("RenteMiddeling"))->GetValue(), 4);
    {
        SCOPED_TRACE("ZC.1");
        netjes(tabHypotheek);
    }
    forward();

    // The step ends on the maximum over all lenders, calculated on entering
    // from the program's product database and lender rules.
    auto *maximaal = page<MaximaalPageControllerT>();
    ASSERT_NE(maximaal, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(maximaal->Plane().getPageCode(), QStringLiteral("M.1"));
    ASSERT_NE(maximaal->Resultaten(), nullptr) << maximaal->Plane().Form().lblMelding->text().toStdString();
    // One grid row per arrangement under the header.
    EXPECT_EQ(maximaal->RijAantal() - 1, maximaal->Resultaten()->Count());
    EXPECT_GT(maximaal->Resultaten()->Count(), 0);
    {
        SCOPED_TRACE("M.1");
        netjes(tabHypotheek);
    }
    forward();
    ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr)
        << dialogs.texts().join('|').toStdString();

    // What the pages stored was saved with the dossier.
    HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    EXPECT_DOUBLE_EQ(item->getScenariosVervolg().StartersleningBedrag.getValue(), 30000);
    EXPECT_EQ(item->ZachteCriteria.getObject().VerlengingOfferte.getValue(), 1);
    EXPECT_EQ(item->SoortScenario.getValue(), 1);
}

// On the adviser's laptop (1366 × 768), where the suite runs.
class ProgramDashboardPagesLaptop : public ProgramDashboardPages
{
protected:
    page_layout::LaptopVenstersT fLaptop;
};

// The non-life button of the purchase page opens the non-life wizard on
// the client's person page, over the calculation it made for the dossier,
// wholly on the screen; closing it hands the premium back to the page.
TEST_F(ProgramDashboardPagesLaptop, ThePurchasePagesNonLifeButtonOpensTheNonLifeWizard)
{
    auto *aankoop = naarAankoopPagina();
    ASSERT_NE(aankoop, nullptr) << dialogs.texts().join('|').toStdString();

    // The button runs the non-life wizard modally; it is looked at from
    // inside its own window's loop, then closed.
    dialogs.clear();
    dialogs.addAnswer(IDYES); // the close question
    SchadeWizardControllerT *schade = nullptr;
    bool opPersoonPagina = false;
    QString titel;
    std::function<void(int)> kijk = [&](int aRonden) {
        QTimer::singleShot(0, [&, aRonden] {
            schade = dynamic_cast<SchadeWizardControllerT *>(ActiveWizardController());
            if ((!schade || !schade->CurrentPage() || schade->PendingCommands() > 0) && aRonden > 0) {
                kijk(aRonden - 1);
                return;
            }
            if (!schade)
                return;
            opPersoonPagina = schade->CurrentPage() == schade->Proces().Pagina(SchadeSlotT::Client) &&
                              dynamic_cast<PersoonPageControllerT *>(schade->CurrentPage()) != nullptr;
            titel = schade->View()->windowTitle();
            QApplication::processEvents();
            page_layout::expectVensterOpLaptop(*schade->View()->window(), QStringLiteral("Schade"));
            const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
            const QString pad = file.isEmpty() ? QString() : QString(file).replace(QStringLiteral(".png"), QStringLiteral("-schade.png"));
            if (!pad.isEmpty()) {
                EXPECT_TRUE(schade->View()->grab().save(pad));
            }
            schade->Quit();
        });
    };
    kijk(2000);
    aankoop->Plane().btnSchade->Click();
    ASSERT_NE(schade, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(opPersoonPagina);
    EXPECT_EQ(ActiveWizardController(), wizard.data()) << "the advice wizard is the current one again";
    EXPECT_TRUE(titel.endsWith(QStringLiteral(" (Schade) - Bakker"))) << titel.toStdString();
    EXPECT_EQ(aankoop->Plane().lblSchadeResult->GetCaption(), FormatBedragKaal(0, true))
        << "no covers yet: the premium handed back is nothing";
}

// The adviser's road through the non-life wizard from the purchase page:
// the client's page, the property (SC.10) with postcode and account, the
// cover choice (SC.12) with the three Goudse covers and their meters, both
// rebuild-value meters (SC.3 and SC.2), the home cover (SC.1) with its
// premium, the contents-value meter (SC.5), the contents (SC.6) and
// liability (SC.11) covers and the summary (SC.8) with its totals; closing
// hands the single premium back to the page. The mortgage window's "Schade" → "Start
// Schadebrowser" then lists the calculation.
TEST_F(ProgramDashboardPages, TheNonLifeWizardWalksToTheGoudseSummaryAndTheNonLifeBrowserListsIt)
{
    auto *aankoop = naarAankoopPagina();
    ASSERT_NE(aankoop, nullptr) << dialogs.texts().join('|').toStdString();
    const QString scherm = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    const auto vastleggen = [&scherm](QWidget *aVenster, const QString &aNaam) {
        QApplication::processEvents();
        if (!scherm.isEmpty()) {
            EXPECT_TRUE(aVenster->grab().save(QString(scherm).replace(QStringLiteral(".png"), aNaam + QStringLiteral(".png"))));
        }
    };

    dialogs.clear();
    dialogs.addAnswer(IDYES); // the close question
    QStringList bezocht;
    double premie = -1;
    double inboedelSom = -1;
    QList<double> bedragen; // SC.8: home, contents, liability, discount, sub-total, total
    bool terug = false;
    std::function<void(int)> stap = [&](int aRonden) {
        QTimer::singleShot(0, [&, aRonden] {
            auto *schade = dynamic_cast<SchadeWizardControllerT *>(ActiveWizardController());
            if (aRonden <= 0) {
                if (schade)
                    schade->Quit();
                return;
            }
            if (!schade || !schade->CurrentPage() || schade->PendingCommands() > 0) {
                stap(aRonden - 1);
                return;
            }
            if (terug) {
                // The page before the summary was left backward, so stored and saved: now close.
                schade->Quit();
                return;
            }
            schade->View()->resize(1280, 900);
            WizardPageControllerT *pagina = schade->CurrentPage();
            const QString code = pagina->GetView().Plane().getPageCode();
            if (!bezocht.isEmpty() && bezocht.last() == code) {
                // Still here: the page refused to go on.
                ADD_FAILURE() << code.toStdString() << " " << dialogs.texts().join('|').toStdString();
                schade->Quit();
                return;
            }
            bezocht << code;
            if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(pagina)) {
                // The adviser completes what the mortgage dossier left open.
                if (persoon->Plane().Voorletters->GetText().isEmpty())
                    persoon->Plane().Voorletters->SetText(QStringLiteral("P."));
            } else if (auto *algemeen = dynamic_cast<SchadeAlgemeenPageControllerT *>(pagina)) {
                auto &p = algemeen->Plane();
                p.edtHuisnummer->SetText(QStringLiteral("1"));
                p.edtPostcode->SetText(QStringLiteral("1071XX"));
                algemeen->ControlExit(p.edtPostcode);
                p.edtGiroBankNr->SetText(QStringLiteral("NL91ABNA0417164300"));
                vastleggen(schade->View(), QStringLiteral("-sc10"));
            } else if (auto *keuze = dynamic_cast<SchadePageControllerT *>(pagina)) {
                for (const QString &naam : {QStringLiteral("chkWoonhuisVerzGoudse"), QStringLiteral("chkInboedelVerzGoudse"),
                                           QStringLiteral("chkAansprakelijkheidsVerzGoudse"),
                                           QStringLiteral("chkInboedelWaardeMeterGoudse")})
                    if (auto *vak = qobject_cast<QCheckBox *>(keuze->Plane().Form().Veld(naam)))
                        if (vak->isEnabled() && !vak->isChecked())
                            vak->click();
                vastleggen(schade->View(), QStringLiteral("-sc12"));
            } else if (auto *meter = dynamic_cast<SchadeWhsWaardeMeterPageControllerT *>(pagina)) {
                meter->Plane().edtInhoud[0]->SetValue(300);
                meter->Changed(meter->Plane().edtInhoud[0]);
                meter->Plane().edtInhoud[1]->SetValue(250);
                meter->Changed(meter->Plane().edtInhoud[1]);
                vastleggen(schade->View(), QStringLiteral("-sc3"));
            } else if (dynamic_cast<SchadeWhsWaardeMeterExPageControllerT *>(pagina)) {
                vastleggen(schade->View(), QStringLiteral("-sc2"));
            } else if (auto *woonhuis = dynamic_cast<SchadeWoonhuisVerzPageControllerT *>(pagina)) {
                premie = woonhuis->Plane().edtBedrag->GetValue();
                vastleggen(schade->View(), QStringLiteral("-sc1"));
            } else if (auto *inbMeter = dynamic_cast<SchadeInbWaardeMeterPageControllerT *>(pagina)) {
                // A couple with children, 46 to 50, € 2.601 to 3.100 a month, WOZ € 270.001 to 320.000.
                inbMeter->Plane().cboHuishouden->SetValue(3);
                inbMeter->Plane().cboLeeftijd->SetValue(3);
                inbMeter->Plane().cboInkomen->SetValue(4);
                inbMeter->Plane().cboWoz->SetValue(3);
                vastleggen(schade->View(), QStringLiteral("-sc5"));
            } else if (auto *inboedel = dynamic_cast<SchadeInboedelVerzPageControllerT *>(pagina)) {
                inboedelSom = inboedel->Plane().edtVerzSomInboedel->GetValue();
                vastleggen(schade->View(), QStringLiteral("-sc6"));
            } else if (dynamic_cast<SchadeAansprakelijkheidsVerzPageControllerT *>(pagina)) {
                vastleggen(schade->View(), QStringLiteral("-sc11"));
            } else if (dynamic_cast<SchadeExtraPageControllerT *>(pagina)) {
                vastleggen(schade->View(), QStringLiteral("-sc7"));
            } else if (auto *samenvatting = dynamic_cast<SchadeEndPageControllerT *>(pagina)) {
                const auto &p = samenvatting->Plane();
                bedragen = {p.edtWhsBedrag->GetValue(), p.edtInbBedrag->GetValue(), p.edtAvpBedrag->GetValue(),
                            p.edtKorting->GetValue(), p.edtSubTotaal->GetValue(), p.edtTotaal->GetValue()};
                vastleggen(schade->View(), QStringLiteral("-sc8"));
                // Closing on a page drops its changes; back stores the one before first.
                terug = true;
                schade->View()->BackButton()->click();
                stap(aRonden - 1);
                return;
            }
            schade->View()->ForwardButton()->click();
            stap(aRonden - 1);
        });
    };
    stap(4000);
    aankoop->Plane().btnSchade->Click();
    run();
    EXPECT_TRUE(bezocht.contains(QStringLiteral("SC.10"))) << bezocht.join(',').toStdString();
    // A single premium (the mortgage's calculation) passes the existing-cover page by.
    const QStringList volgorde{QStringLiteral("SC.10"), QStringLiteral("SC.12"), QStringLiteral("SC.3"),
                               QStringLiteral("SC.2"),  QStringLiteral("SC.1"),  QStringLiteral("SC.5"),
                               QStringLiteral("SC.6"),  QStringLiteral("SC.11"), QStringLiteral("SC.8")};
    QStringList schadePaginas;
    for (const QString &code : bezocht)
        if (code.startsWith(QStringLiteral("SC.")))
            schadePaginas << code;
    EXPECT_EQ(schadePaginas, volgorde) << dialogs.texts().join('|').toStdString();
    EXPECT_GT(premie, 0) << "SC.1 shows the single premium of the home";
    EXPECT_DOUBLE_EQ(inboedelSom, 80940) << "SC.6 takes the contents value of the meter: 71 points";
    ASSERT_EQ(bedragen.size(), 6);
    EXPECT_DOUBLE_EQ(bedragen[0], premie) << "SC.8 shows the home premium of SC.1";
    EXPECT_GT(bedragen[1], 0);
    EXPECT_GT(bedragen[2], 0);
    EXPECT_DOUBLE_EQ(bedragen[3], 5) << "three covers";
    EXPECT_NEAR(bedragen[4], bedragen[0] + bedragen[1] + bedragen[2], 0.005);
    EXPECT_NEAR(bedragen[5], (bedragen[4] + 5) * 1.21, 0.0002) << "single premium: costs 5 and 21 % insurance tax (2026)";
    EXPECT_NE(aankoop->Plane().lblSchadeResult->GetCaption(), FormatBedragKaal(0, true))
        << "the premium is handed back to the purchase page";

    browse->runCommand(BrowseCommandT::NonLifeBrowser);
    QApplication::processEvents();
    TbrowseForm *schadeVenster = nullptr;
    for (QWidget *venster : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TbrowseForm *>(venster))
            if (f->isVisible() && f->windowTitle().endsWith(QStringLiteral(" - Schadeberekeningen")))
                schadeVenster = f;
    ASSERT_NE(schadeVenster, nullptr);
    QAbstractItemModel *lijst = schadeVenster->grid()->model();
    ASSERT_GE(lijst->rowCount(), 1);
    QStringList cellen;
    for (int r = 0; r < lijst->rowCount(); ++r)
        for (int k = 0; k < lijst->columnCount(); ++k)
            cellen << lijst->index(r, k).data().toString();
    EXPECT_TRUE(cellen.join('|').contains(QStringLiteral("Bakker, P."))) << cellen.join('|').toStdString();
    schadeVenster->resize(1280, 700);
    vastleggen(schadeVenster, QStringLiteral("-schadebrowser"));
    schadeVenster->close();
}

// The non-life wizard's last place on the shipped catalogue and templates:
// with the Goudse liability cover chosen, the summary leads to "Documenten
// aanmaken", which lists the Goudse offer and application; leaving it with
// both ticked makes them in the calculation's folder, and "Documenten
// overzicht" lists them. The offer converts to PDF as the adviser's
// LibreOffice would.
TEST_F(ProgramDashboardPages, TheNonLifeWizardsLastPageMakesTheGoudseDocumentsAndListsThem)
{
    auto *aankoop = naarAankoopPagina();
    ASSERT_NE(aankoop, nullptr) << dialogs.texts().join('|').toStdString();
    const QString scherm = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    const auto vastleggen = [&scherm](QWidget *aVenster, const QString &aNaam) {
        QApplication::processEvents();
        if (!scherm.isEmpty()) {
            EXPECT_TRUE(aVenster->grab().save(QString(scherm).replace(QStringLiteral(".png"), aNaam + QStringLiteral(".png"))));
        }
    };

    dialogs.clear();
    dialogs.addAnswer(IDYES); // the close question
    QStringList bezocht;
    QStringList aangeboden;
    QStringList overzicht;
    QString hypotheekId;
    int wachten = 0;
    std::function<void(int)> stap = [&](int aRonden) {
        QTimer::singleShot(0, [&, aRonden] {
            auto *schade = dynamic_cast<SchadeWizardControllerT *>(ActiveWizardController());
            if (aRonden <= 0) {
                if (schade)
                    schade->Quit();
                return;
            }
            if (!schade || !schade->CurrentPage() || schade->PendingCommands() > 0) {
                stap(aRonden - 1);
                return;
            }
            schade->View()->resize(1280, 900);
            WizardPageControllerT *pagina = schade->CurrentPage();
            const QString code = pagina->GetView().Plane().getPageCode();
            const QString titel = pagina->GetView().Plane().TitleCaption->GetCaption();
            if (!bezocht.isEmpty() && bezocht.last() == code + titel) {
                // Making the documents lets the event loop run: wait a while
                // before taking a page that stays as one that refused.
                if (++wachten < 200) {
                    stap(aRonden - 1);
                    return;
                }
                ADD_FAILURE() << code.toStdString() << " " << dialogs.texts().join('|').toStdString();
                schade->Quit();
                return;
            }
            wachten = 0;
            bezocht << code + titel;
            if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(pagina)) {
                if (persoon->Plane().Voorletters->GetText().isEmpty())
                    persoon->Plane().Voorletters->SetText(QStringLiteral("P."));
            } else if (auto *algemeen = dynamic_cast<SchadeAlgemeenPageControllerT *>(pagina)) {
                auto &p = algemeen->Plane();
                p.edtHuisnummer->SetText(QStringLiteral("1"));
                p.edtPostcode->SetText(QStringLiteral("1071XX"));
                algemeen->ControlExit(p.edtPostcode);
                p.edtGiroBankNr->SetText(QStringLiteral("NL91ABNA0417164300"));
            } else if (auto *keuze = dynamic_cast<SchadePageControllerT *>(pagina)) {
                // A single premium is a package around the home.
                for (const QString &naam :
                     {QStringLiteral("chkWoonhuisVerzGoudse"), QStringLiteral("chkAansprakelijkheidsVerzGoudse")})
                    if (auto *vak = qobject_cast<QCheckBox *>(keuze->Plane().Form().Veld(naam)))
                        if (vak->isEnabled() && !vak->isChecked())
                            vak->click();
            } else if (auto *meter = dynamic_cast<SchadeWhsWaardeMeterPageControllerT *>(pagina)) {
                meter->Plane().edtInhoud[0]->SetValue(300);
                meter->Changed(meter->Plane().edtInhoud[0]);
            } else if (auto *documenten = dynamic_cast<SchadeRapGeneratiePageControllerT *>(pagina)) {
                QTreeWidget *lijst = documenten->Plane().getForm().lstvwBestanden;
                for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
                    aangeboden << lijst->topLevelItem(i)->text(0);
                    lijst->topLevelItem(i)->setCheckState(0, Qt::Checked);
                }
                hypotheekId = schade->HypotheekId();
                vastleggen(schade->View(), QStringLiteral("-schade-documenten"));
            } else if (auto *lijstPagina = dynamic_cast<ResultaatRapportenPageControllerT *>(pagina)) {
                QTreeWidget *lijst = lijstPagina->Plane().getForm().lstvwBestanden;
                for (int i = 0; i < lijst->topLevelItemCount(); ++i)
                    overzicht << lijstPagina->PadVan(i);
                vastleggen(schade->View(), QStringLiteral("-schade-overzicht"));
                schade->Quit();
                return;
            }
            schade->View()->ForwardButton()->click();
            stap(aRonden - 1);
        });
    };
    stap(4000);
    aankoop->Plane().btnSchade->Click();
    run();
    QStringList codes;
    for (const QString &b : bezocht)
        codes << b;
    EXPECT_EQ(aangeboden, (QStringList{QStringLiteral("Offerte particuliere schadeverzekeringen"),
                                       QStringLiteral("Aanvraag woonhuis- en inboedelverzekering")}))
        << codes.join(',').toStdString() << " " << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(overzicht.size(), 2) << dialogs.texts().join('|').toStdString();
    const QString map = QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder()).filePath(hypotheekId);
    QString offerte;
    for (const QString &pad : overzicht) {
        EXPECT_EQ(QFileInfo(pad).absolutePath(), QDir(map).absolutePath());
        EXPECT_TRUE(pad.endsWith(QStringLiteral(".docx")));
        if (pad.contains(QStringLiteral("Offerte")))
            offerte = pad;
    }
    ASSERT_FALSE(offerte.isEmpty());
    LibreOfficeT libreOffice;
    if (!libreOffice.Installed())
        GTEST_SKIP() << "LibreOffice is not installed: the conversion to PDF is not tried";
    const QString pdf = libreOffice.ConvertToPdf(offerte, QDir::tempPath());
    EXPECT_TRUE(QFileInfo(pdf).size() > 1000) << pdf.toStdString();
    if (!scherm.isEmpty())
        QFile::copy(pdf, QString(scherm).replace(QStringLiteral(".png"), QStringLiteral("-schade-offerte.pdf")));
    QFile::remove(pdf);
}

// The package insurer's road on the shipped data: the cover choice (SC.12)
// with its home, contents and liability, the package page SC.5 with its
// premiums, and SC.4, whose "Versturen naar Unigarant" uploads the
// application to the installation's FTP server (a loopback FTPS server the
// test starts) into "NIA"; the calculation keeps the moment it was sent.
TEST_F(ProgramDashboardPages, TheNonLifeWizardSendsTheUnigarantApplicationByFtp)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("NIA")));
    // The installation's settings of the insurer's server, kept aside while
    // the test writes its own.
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    QDir().mkpath(instellingen.getIniFolder());
    const QString ini = QDir(instellingen.getIniFolder()).filePath(UnigarantFtpTeksten::kBestand);
    std::optional<QByteArray> vorigeIni;
    if (QFile bestaand(ini); bestaand.open(QIODevice::ReadOnly))
        vorigeIni = bestaand.readAll();
    struct TerugT
    {
        std::function<void()> terug;
        ~TerugT() { terug(); }
    } terug{[&] {
        QFile::remove(ini);
        if (vorigeIni) {
            QFile f(ini);
            if (f.open(QIODevice::WriteOnly))
                f.write(*vorigeIni);
        }
        SecretStoreT::instance().remove(UnigarantFtpTeksten::kKluisNaam);
    }};
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[SERVER]\r\nhost=127.0.0.1\r\npoort=%1\r\ngebruiker=%2\r\ncabestand=%3\r\n")
                    .arg(server.poort())
                    .arg(ftp_test::kGebruiker, server.caBestand())
                    .toUtf8());
    }
    ASSERT_TRUE(SecretStoreT::instance().put(UnigarantFtpTeksten::kKluisNaam, ftp_test::kWachtwoord));

    const UnigarantWandelingT w = unigarantWandeling(QString());
    EXPECT_EQ(w.schadePaginas, (QStringList{QStringLiteral("SC.10"), QStringLiteral("SC.12"), QStringLiteral("SC.5"),
                                          QStringLiteral("SC.4")}))
        << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(w.totaal.startsWith(QStringLiteral("€ "))) << w.totaal.toStdString();
    EXPECT_NE(w.totaal, QStringLiteral("€ 0,00"));
    EXPECT_EQ(w.naVersturen, QStringList{SchadeUnigarantExTeksten::kVerstuurd});
    EXPECT_GT(w.verstuurd, 0);
    // The mortgage's single premium: product 30043.
    const QStringList aangekomen = QDir(QDir(server.root()).filePath(QStringLiteral("NIA"))).entryList(QDir::Files);
    ASSERT_EQ(aangekomen.size(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(aangekomen.first().startsWith(QStringLiteral("NIA_30043_"))) << aangekomen.first().toStdString();
    EXPECT_EQ(QFileInfo(QDir(server.root()).filePath(QStringLiteral("NIA/") + aangekomen.first())).size(), 874);
}

// The demonstration office: no settings file of the installation, the FTP
// server the demonstration services' table starts (standins/si-ftp, here on a
// free port) registered as its server, its password in the user's secret
// store where the stand-in made it. The upload is read back from that server.
TEST_F(ProgramDashboardPages, TheDemonstrationOfficeUploadsTheUnigarantApplicationToItsOwnFtpServer)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const QString ini = QDir(instellingen.getIniFolder()).filePath(UnigarantFtpTeksten::kBestand);
    std::optional<QByteArray> vorigeIni;
    if (QFile bestaand(ini); bestaand.open(QIODevice::ReadOnly))
        vorigeIni = bestaand.readAll();
    QFile::remove(ini);
    const QString sleutel = QString::fromLatin1(TarvoProductKey) + UnigarantFtpTeksten::kDemoSleutel;
    const QString namen[] = {UnigarantFtpTeksten::kDemoHost, UnigarantFtpTeksten::kDemoPoort,
                             UnigarantFtpTeksten::kDemoGebruiker};
    std::vector<std::optional<QString>> vorigeWaarden;
    for (const QString &naam : namen)
        vorigeWaarden.push_back(RegistryT(ProductRegistryRoot(), sleutel, false).readString(naam));
    struct TerugT
    {
        std::function<void()> terug;
        ~TerugT() { terug(); }
    } terug{[&] {
        if (vorigeIni) {
            QFile f(ini);
            if (f.open(QIODevice::WriteOnly))
                f.write(*vorigeIni);
        }
        RegistryT reg(ProductRegistryRoot(), sleutel, true);
        for (size_t i = 0; i < vorigeWaarden.size(); ++i) {
            if (vorigeWaarden[i])
                reg.writeString(namen[i], *vorigeWaarden[i]);
            else
                reg.deleteValue(namen[i]);
        }
    }};

    QProcess server;
    server.start(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-ftp")),
                 {QStringLiteral("--poort"), QStringLiteral("0")});
    ASSERT_TRUE(server.waitForStarted());
    while (!server.canReadLine() && server.state() == QProcess::Running)
        server.waitForReadyRead(200);
    const QByteArray regel = server.readLine().trimmed();
    if (!regel.startsWith("POORT ")) {
        server.waitForFinished(2000);
        if (server.exitCode() == 4 && qEnvironmentVariable("CI") != QLatin1String("true"))
            GTEST_SKIP() << "python3-pyftpdlib ontbreekt";
        FAIL() << "si-ftp stopte met code " << server.exitCode();
    }
    struct StopT
    {
        QProcess &p;
        ~StopT()
        {
            p.kill();
            p.waitForFinished(5000);
        }
    } stop{server};
    {
        RegistryT reg(ProductRegistryRoot(), sleutel, true);
        ASSERT_TRUE(reg.writeString(UnigarantFtpTeksten::kDemoHost, QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(reg.writeString(UnigarantFtpTeksten::kDemoPoort, QString::fromLatin1(regel.mid(6))));
        ASSERT_TRUE(reg.writeString(UnigarantFtpTeksten::kDemoGebruiker, QStringLiteral("demonstratie")));
    }

    // The server keeps its folder in this test process's data folder, so an
    // earlier upload test of the same process may have left its file there.
    const FtpServerT vooraf = FTPUnigarantDienstenT::programma().server();
    const QStringList alAanwezig = MaakCurlFtpVerbinding(vooraf)->lijst(UnigarantFtpTeksten::kMap);

    const UnigarantWandelingT w = unigarantWandeling(QStringLiteral("-unigarant-demonstratie"));
    EXPECT_EQ(w.schadePaginas.value(w.schadePaginas.size() - 1), QStringLiteral("SC.4"));
    EXPECT_EQ(w.naVersturen, QStringList{SchadeUnigarantExTeksten::kVerstuurd});
    EXPECT_GT(w.verstuurd, 0);

    // Back from the demonstration server, over the program's own settings.
    const FtpServerT ftp = FTPUnigarantDienstenT::programma().server();
    ASSERT_EQ(ftp.poort, regel.mid(6).toInt());
    ASSERT_FALSE(ftp.wachtwoord.isEmpty()) << "the stand-in's password in the secret store";
    QStringList aangekomen = MaakCurlFtpVerbinding(ftp)->lijst(UnigarantFtpTeksten::kMap);
    for (const QString &oud : alAanwezig)
        aangekomen.removeAll(oud);
    ASSERT_EQ(aangekomen.size(), 1) << aangekomen.join('|').toStdString();
    EXPECT_TRUE(aangekomen.first().startsWith(QStringLiteral("NIA_30043_"))) << aangekomen.first().toStdString();
    QTemporaryDir terugMap;
    const QString terugBestand = QDir(terugMap.path()).filePath(QStringLiteral("terug.txt"));
    MaakCurlFtpVerbinding(ftp)->haal(UnigarantFtpTeksten::kMap, aangekomen.first(), terugBestand);
    EXPECT_EQ(QFileInfo(terugBestand).size(), 874);
}

TEST_F(ProgramDashboardPages, TheProgramPlacesTheSeparateProductsStep)
{
    openFromBrowseWithoutMessages();
    EXPECT_TRUE(wizard->Root().Situatie().HasTab(tabLosseProducten));
    EXPECT_TRUE(wizard->Root().Situatie().HasTab(tabHypotheek));
}

} // namespace
