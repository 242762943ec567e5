// The program's road to the advice fee and its credit check: a calculation
// opened from the browse window, its advice item, the collateral choice and
// H.1, then av.0 on the tab "Hypotheek"; with the credit option ticked the
// wizard goes on to the tab "EDR" with page EDR.1. An office on the
// provider's production service without a login is told so. The office as
// a new installation makes it works on the provider's demonstration server:
// the credit check asks the demonstration service on this machine and shows
// its three terms, the separate invoice and the credit request are refused
// with their messages and nothing of them reaches the provider. With the
// service's address switched off the check says it is not set and the
// service hears nothing. With TARVO_PAGES_SCREENSHOT set the pages are
// pictured beside that file.

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/platform/InstellingWeigeringen.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "exchange/creditcheck/EDRWerk.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/advicefee/EDRcreditcheckPage.h"
#include "shell/office/KantoorController.h"
#include "shell/office/KantoorInstellingenForm.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/EigenMachineInstellingen.h"
#include "tests/shell/startup/KantoorInstellingenWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/support/StandinDienst.h"

#include <gtest/gtest.h>

namespace {

class ProgramAdviesVergoeding : public ProgramVerscheeptTest
{
protected:
    ProgramAdviesVergoeding() : ProgramVerscheeptTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        // The office works with the provider, on its production service.
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        KantoorDataT *kantoor = kantoren->getKantoorData();
        ASSERT_NE(kantoor, nullptr);
        kantoor->EDRaan.setValue(true);
        kantoor->EDRtestserver.setValue(false);
        kantoren->saveKantoor();
        startMetDossier(QStringLiteral("Aankoop Jansen"), QStringLiteral("Jansen"), vulDossier);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        // Everything a credit request asks: address, bank account, passport.
        PersoonsGegevensFieldT &c = h.ClientGegevens;
        c.Achternaam.setValue(QStringLiteral("Jansen"));
        c.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
        c.Straat.setValue(QStringLiteral("Kerkstraat"));
        c.Huisnummer.setValue(QStringLiteral("1"));
        c.Postcode.setValue(QStringLiteral("3511AB"));
        c.Plaats.setValue(QStringLiteral("Utrecht"));
        c.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
        c.LegitimatieType.setValue(1);
        c.LegitimatieNummer.setValue(QStringLiteral("NX1234567"));
        h.BurgerlijkeStaat.setValue(2);
        hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(2);
        OnderpandItemDataT &hoofd = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Museumstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("1"));
        hoofd.Plaats.setValue(QStringLiteral("Amsterdam"));
        hoofd.VVW.setValue(450000);
        hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        item.Omschrijving.setValue(QStringLiteral("Aankoop Museumstraat"));
        item.Ingangsdatum.setValue(MakeDate(1, 9, 2024));
        // The lender the adviser chose on M.1 before.
        item.ArrangementId.setValue(QStringLiteral("KL"));
        // What the purchase page marks as financed through the provider.
        item.AankoopBestaandeBouw.getBestaandeBouw().EDRgefinancieerdBox1.setValue(1000.0);
    }

    void kiesOnderpand()
    {
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Museumstraat")))
                keuze->KiesOnderpand(i);
        forward();
    }
    // From the browse window to av.0.
    AdviesVergoedingPageControllerT *naarAdviesVergoeding()
    {
        openFromBrowseWithoutMessages();
        wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        kiesOnderpand();
        if (!page<ScenarioSelectiePageControllerT>())
            return nullptr;
        forward();
        return page<AdviesVergoedingPageControllerT>();
    }
    // From av.0, with 1000 of advice fee for the provider, to EDR.1 on the
    // tab "EDR".
    EDRcreditcheckPageControllerT *naarCreditcheck()
    {
        AdviesVergoedingPageControllerT *fee = naarAdviesVergoeding();
        if (!fee || !fee->EDRactief())
            return nullptr;
        AdviesVergoedingViewPlaneT &p = fee->Plane();
        p.VastBedrag1->SetValue(1000);
        p.VastBedrag1->DoChange();
        p.EDR->SetValue(true);
        p.EDR->DoChange();
        forward();
        dashboard_walk::voorbijAanvullingen(*this);
        if (!page<ConstructieLeningDeelPageControllerT>())
            return nullptr;
        selectTab(tabEDR);
        dialogs.clear();
        return page<EDRcreditcheckPageControllerT>();
    }
    void foto(const QString &aSuffix)
    {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (file.isEmpty())
            return;
        QApplication::processEvents();
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), aSuffix + QStringLiteral(".png"))));
    }

    static void klik(QWidget *aKnop)
    {
        auto *knop = qobject_cast<QPushButton *>(aKnop);
        ASSERT_NE(knop, nullptr);
        ASSERT_TRUE(knop->isVisible() && knop->isEnabled()) << knop->objectName().toStdString();
        knop->click();
        QApplication::processEvents();
    }
};

TEST_F(ProgramAdviesVergoeding, TheFeeLeadsToTheCreditCheckOnTheTabEDR)
{
    AdviesVergoedingPageControllerT *fee = naarAdviesVergoeding();
    ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
    WizardViewT &view = *wizard->View();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHypotheek);
    EXPECT_FALSE(view.IsTabVisible(tabEDR));
    AdviesVergoedingViewPlaneT &p = fee->Plane();
    EXPECT_TRUE(view.Tabs()->widget(tabHypotheek)->isAncestorOf(p.Form().control(QStringLiteral("e1"))));
    ASSERT_TRUE(fee->EDRactief()) << "the office has the provider switched on";
    QApplication::processEvents();
    page_layout::expectTidy(*p.Form().ScrllbxMain(),
                            {QStringLiteral("GroupBox1"), QStringLiteral("GroupBox2"), QStringLiteral("GroupBrutoNetto"),
                             QStringLiteral("PnlTotaal"), QStringLiteral("GroupBox7"), QStringLiteral("grpbxEDR")});

    p.VastBedrag1->SetValue(1000);
    p.VastBedrag1->DoChange();
    p.EDR->SetValue(true);
    p.EDR->DoChange();
    dialogs.clear();
    klik(p.Form().control(QStringLiteral("btnEDRprecheck")));
    // The office has the provider switched on but no login for it: the
    // check asks, then says what is missing, and nothing is sent.
    ASSERT_EQ(dialogs.texts().size(), 2) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(dialogs.texts().at(1).endsWith(EDRMelding(EDRMeldingT::GeenInlog))) << dialogs.texts().at(1).toStdString();

    dialogs.clear();
    forward();
    dashboard_walk::voorbijAanvullingen(*this);
    // The construction comes next; the adviser then picks the tab "EDR".
    ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(view.IsTabVisible(tabEDR));
    selectTab(tabEDR);
    auto *check = page<EDRcreditcheckPageControllerT>();
    ASSERT_NE(check, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabEDR);
    EXPECT_TRUE(view.IsTabVisible(tabEDR));
    EXPECT_EQ(view.Tabs()->tabText(tabEDR), QStringLiteral("EDR"));
    EDRcreditcheckViewPlaneT &c = check->Plane();
    EXPECT_TRUE(view.Tabs()->widget(tabEDR)->isAncestorOf(c.Form().control(QStringLiteral("edtEdradviesfactuur"))));
    EXPECT_EQ(c.EDRkredietVoor->GetValue(), 1000);
    QApplication::processEvents();
    page_layout::expectTidy(*c.Form().ScrllbxMain(), {QStringLiteral("grpbxVerdeling")});

    dialogs.clear();
    klik(c.Form().control(QStringLiteral("btnUitvoeren")));
    EXPECT_EQ(dialogs.texts(), QStringList{EDRMelding(EDRMeldingT::GeenInlog)});
    EXPECT_FALSE(c.GroupResultaten->GetVisible()) << "a failed check shows no results";

    // The calculation keeps the choice: reopened, the tab is there.
    const HypotheekBerekeningItemDataT *berekening = wizard->GetBerekeningItem();
    ASSERT_NE(berekening, nullptr);
    EXPECT_TRUE(berekening->getScenariosVervolg().EDRfinanciering.getValue());
    ASSERT_EQ(berekening->Adviesvergoedingen.getCount(), 2);
    foto(QStringLiteral("-edr1"));
}

TEST_F(ProgramAdviesVergoeding, WithoutTheCreditOptionThereIsNoEDRTab)
{
    AdviesVergoedingPageControllerT *fee = naarAdviesVergoeding();
    ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
    fee->Plane().VastBedrag1->SetValue(750);
    forward();
    dashboard_walk::voorbijAanvullingen(*this);
    ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(wizard->View()->IsTabVisible(tabEDR));
    closeAnalysis();
    EXPECT_FALSE(wizard);
}

// The office as a new installation makes it, beside the demonstration
// service of the provider on a port of its own.
class ProgramEDRDemonstratie : public ProgramAdviesVergoeding
{
protected:
    static RegistryT edrDienst()
    {
        return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("EDRWorks"), true);
    }
    void SetUp() override
    {
        ASSERT_TRUE(fVang.isValid());
        fDienst = std::make_unique<centraaltest::CentraalDienstT>(nullptr, QString(), fVang.path(),
                                                                  QList<QPair<QString, QString>>{},
                                                                  QStringLiteral("standins/si-edr"));
        ASSERT_GT(fDienst->poort(), 0);
        ProgramAdviesVergoeding::SetUp();
        // Other walks of this process change the record: this one puts back
        // what a new office has, the demonstration server without a login.
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        KantoorDataT *kantoor = kantoren->getKantoorData();
        kantoor->EDRtestserver.setValue(true);
        kantoor->EDRgebruikersnaam.setValue(QString());
        kantoor->EDRwachtwoord.setGeheim(QString());
        kantoren->saveKantoor();
    }
    void TearDown() override
    {
        ProgramAdviesVergoeding::TearDown();
        edrDienst().deleteValue(QStringLiteral("Adres"));
    }
    // What the provider's service received, by operation.
    QStringList gevangen() const
    {
        QStringList namen = QDir(fVang.path()).entryList({QStringLiteral("edr-*.txt")}, QDir::Files, QDir::Name);
        for (QString &n : namen)
            n = n.section(QLatin1Char('-'), 1, 1);
        return namen;
    }

    // The service's address lives in the local machine's settings: this walk
    // has a copy of its own.
    EigenMachineInstellingenT fMachine;
    QTemporaryDir fVang;
    std::unique_ptr<centraaltest::CentraalDienstT> fDienst;
};

TEST_F(ProgramEDRDemonstratie, TheCreditCheckIsAnsweredAndNothingIsFiled)
{
    ASSERT_TRUE(edrDienst().writeString(QStringLiteral("Adres"), fDienst->host()));
    EDRcreditcheckPageControllerT *check = naarCreditcheck();
    ASSERT_NE(check, nullptr) << dialogs.texts().join('|').toStdString();
    EDRcreditcheckViewPlaneT &c = check->Plane();
    EXPECT_TRUE(c.Form().control(QStringLiteral("imgDemo"))->isVisible()) << "the page says it is a demonstration";

    // 200 of it as a separate advice invoice within 30 days: 800 credit.
    c.EDRadviesfactuur->SetValue(200);
    c.EDRadviesfactuur->DoChange();
    c.EDRadviesfactuur->DoExit();
    c.BetaalTermijnAdviesFactuur->SetValue(3);
    c.BetaalTermijnKrediet->SetValue(3);
    EXPECT_EQ(c.EDRkredietVoor->GetValue(), 800);

    klik(c.Form().control(QStringLiteral("btnUitvoeren")));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    ASSERT_TRUE(c.GroupResultaten->GetVisible()) << "the demonstration service answered";
    // The service's terms for 800: × 1.06 / 12, × 1.10 / 24, × 1.15 / 36.
    const double bedragen[] = {70.67, 36.67, 25.56};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(c.Termijnen[i].kies->GetEnabled()) << i;
        EXPECT_EQ(c.Termijnen[i].bedrag->GetCaption(), FormatBedragCenten(bedragen[i])) << i;
    }
    EXPECT_EQ(gevangen(), QStringList{QStringLiteral("DemoCreditCheck")});

    // The separate invoice: refused in the demonstration.
    dialogs.clear();
    klik(c.Form().control(QStringLiteral("btnAanmakenAdviesfactuur")));
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("In de demo kan geen factuur worden ingeschoten in de systemen van EDR Works."),
                           QStringLiteral("De factuur kon niet worden aangemaakt vanwege: \rDEMO")}));

    // The credit request for 24 months: refused, a sample shown instead.
    c.Termijnen[1].kies->SetValue(true);
    c.Termijnen[1].kies->DoChange();
    QApplication::processEvents();
    dialogs.clear();
    klik(c.Form().control(QStringLiteral("btnVerstuurAanvraag")));
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("In de demo kan geen aanvraag worden ingeschoten in de systemen van EDR "
                                          "Works. Er wordt nu een voorbeeld contract getoond."),
                           QStringLiteral("De aanvraag kon niet worden geaccepteerd vanwege: \rDEMO")}));

    // Nothing was filed at the provider: it heard the demonstration check only.
    EXPECT_EQ(gevangen(), QStringList{QStringLiteral("DemoCreditCheck")});
    const HypotheekBerekeningItemDataT *berekening = wizard->GetBerekeningItem();
    ASSERT_NE(berekening, nullptr);
    EXPECT_LE(berekening->getScenariosVervolg().EDRworkflowID.getValue(), 0);
    EXPECT_LE(berekening->getScenariosVervolg().EDRAdviesfactuurID.getValue(), 0);
    foto(QStringLiteral("-edrdemo"));
}

TEST_F(ProgramEDRDemonstratie, WithTheAddressSwitchedOffTheCheckSaysItIsNotSetAndSendsNothing)
{
    // An empty address is the service switched off.
    ASSERT_TRUE(edrDienst().writeString(QStringLiteral("Adres"), QString()));
    EDRcreditcheckPageControllerT *check = naarCreditcheck();
    ASSERT_NE(check, nullptr) << dialogs.texts().join('|').toStdString();
    EDRcreditcheckViewPlaneT &c = check->Plane();
    c.BetaalTermijnKrediet->SetValue(3);
    klik(c.Form().control(QStringLiteral("btnUitvoeren")));
    EXPECT_EQ(dialogs.texts(), QStringList{Weigering(OntbrekendT::EDRWorksAdres)});
    EXPECT_FALSE(c.GroupResultaten->GetVisible());
    EXPECT_TRUE(gevangen().isEmpty()) << gevangen().join('|').toStdString();
    foto(QStringLiteral("-edruit"));
}

// The demo server's account in the office settings, from the browse
// window's menu: before the demonstration service has run, this workstation
// does not know it and the adviser is asked to type it; once the service has
// started as the program starts it, the switch fills in the password it made
// in the secret store, and the office record names that entry.
// The office settings are the administrator's, whom a new installation makes.
class ProgramEDRDemoAccount : public ProgramEDRDemonstratie
{
protected:
    ProgramEDRDemoAccount() { gebruiker = QStringLiteral("Admin"); }
};

TEST_F(ProgramEDRDemoAccount, TheDemoSwitchFillsThePasswordTheDemonstrationServiceKeepsInTheSecretStore)
{
    const QString naam = kEdrDemoWachtwoordNaam;
    SecretStoreT::instance().remove(naam);
    struct GezienT
    {
        bool loginOpen = false;
        bool wachtwoordOpen = false;
        bool regelGetoond = false;
        QString login;
        QString wachtwoord;
    };
    // Ticks the switch off and on again on the tab "EDR Works", as the
    // adviser does, and says what the tab then shows.
    const auto schakel = [&](const QString &aFoto) {
        GezienT gezien;
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            auto *form = qobject_cast<TfrmKantoorInstellingen *>(&aForm);
            if (!form)
                return aForm.result();
            form->show();
            kantoor_walk::naarTabVan(*form, form->chkbxEDRtestserver);
            EXPECT_TRUE(form->chkbxEDRtestserver->isChecked()) << "a new office is on the demo server";
            for (int i = 0; i < 2; ++i)
                QTest::mouseClick(form->chkbxEDRtestserver, Qt::LeftButton, {},
                                  QPoint(4, form->chkbxEDRtestserver->height() / 2));
            QCoreApplication::processEvents();
            gezien = {form->edtEdrLogin->isEnabled(), form->edtEDRwachtwoord->isEnabled(),
                      form->lblEDRDemoAccount->isVisible(), form->edtEdrLogin->text(),
                      form->edtEDRwachtwoord->text()};
            if (const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !file.isEmpty()) {
                EXPECT_TRUE(form->grab().save(QString(file).replace(QStringLiteral(".png"), aFoto + QStringLiteral(".png"))));
            }
            form->btnOK->click();
            return form->result();
        });
        QAction *item = browse->form()->action(QStringLiteral("I&nstellingen"), QStringLiteral("&Kantoor"));
        EXPECT_NE(item, nullptr);
        if (item)
            item->trigger();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmKantoorInstellingen")})
            << dialogs.texts().join('|').toStdString();
        return gezien;
    };

    const GezienT zonder = schakel(QStringLiteral("-edrdemo-zonder"));
    EXPECT_TRUE(zonder.loginOpen);
    EXPECT_TRUE(zonder.wachtwoordOpen);
    EXPECT_TRUE(zonder.regelGetoond);
    EXPECT_EQ(zonder.login, QString());
    EXPECT_EQ(zonder.wachtwoord, QString());

    // The demonstration service as the program's first start runs it.
    auto dienst = std::make_unique<standintest::StandinDienstT>(QStringLiteral("standins/si-edr"), QString(),
                                                                QStringList{QStringLiteral("--aanmelding-uit-kluis")});
    ASSERT_GT(dienst->poort(), 0);
    const QString gemaakt = SecretStoreT::instance().get(naam);
    ASSERT_FALSE(gemaakt.isEmpty()) << "the service keeps the demo account's password in the store";

    const GezienT met = schakel(QStringLiteral("-edrdemo"));
    EXPECT_FALSE(met.loginOpen);
    EXPECT_FALSE(met.wachtwoordOpen);
    EXPECT_FALSE(met.regelGetoond);
    EXPECT_EQ(met.login, QStringLiteral("DTARVODEMO"));
    EXPECT_EQ(met.wachtwoord, gemaakt);
    dienst.reset();

    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    EXPECT_EQ(kantoor->EDRgebruikersnaam.getValue(), QStringLiteral("DTARVODEMO"));
    EXPECT_EQ(kantoor->EDRwachtwoord.getValue(), KantoorGeheimFieldT::kPrefix + naam);
    EXPECT_EQ(kantoor->getEDRwachtwoord(), gemaakt);
    SecretStoreT::instance().remove(naam);
}

} // namespace
