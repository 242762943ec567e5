// In the running program: the reference household's application was sent
// to the head office, which answered with an offer. On the intermediary's
// tab "Offertetraject..." shows its flow, "Communicatie tussen
// Tussenpersoon en Hoofdkantoor", with the history in two columns; on the
// head office's tab "Toon Management Informatie" asks the group and shows
// the overview with a tab for the intermediary. The windows are
// photographed offscreen.

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "exchange/headoffice/HKTPHistorie.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/browse/GrafHistorie.h"
#include "shell/browse/HKTPManInfoVenster.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace {

const QString kFlowTPMenu = QStringLiteral("HKTP Tussenpersoon");
const QString kFlowHKMenu = QStringLiteral("HKTP Hoofdkantoor");
const QString kFlowTPNummer = QStringLiteral("TP-FLOW");

class ProgramHKTPFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        QDir().mkpath(bin());
        PlatformPathsT::setProgramFile(QDir(bin()).filePath(QStringLiteral("tarvo")));
        ReadRegistryConfig();
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        instellingen.closeRegistries();
        instellingen.setGebruikersnaam(QStringLiteral("Jan"));
        instellingen.setKantoornaam(QStringLiteral("12"));
        instellingen.setIntoNietMeerTonen(true);
    }
    void TearDown() override
    {
        TopLevelControllerManagerT::getInstance().clear();
        herstelKantoor();
        fNieuwKantoor.reset();
        QCoreApplication::processEvents();
        HypotheekDatabaseT::releaseInstance();
        KantoorDatabaseT::releaseInstance();
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
        PlatformPathsT::resetOverrides();
        ReadRegistryConfig();
    }

    QString bin() const { return fDir.filePath(QStringLiteral("bin")); }

    // On a server the office record outlives the test's folder: the group,
    // intermediary and head office added here go again, so a later walk on
    // the same office does not find a head office it never named.
    void herstelKantoor()
    {
        if (!fEerderAantallen)
            return;
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        KantoorDataT *kantoor = kantoren ? kantoren->getKantoor() : nullptr;
        if (!kantoor)
            return;
        const auto [groepen, tussenpersonen, hoofdkantoren] = *fEerderAantallen;
        while (kantoor->HKTPTPGRPS.getCount() > groepen)
            kantoor->HKTPTPGRPS.removeAt(kantoor->HKTPTPGRPS.getCount() - 1);
        while (kantoor->HKTPTPS.getCount() > tussenpersonen)
            kantoor->HKTPTPS.removeAt(kantoor->HKTPTPS.getCount() - 1);
        while (kantoor->Hoofdkantoren.getCount() > hoofdkantoren)
            kantoor->Hoofdkantoren.removeAt(kantoor->Hoofdkantoren.getCount() - 1);
        kantoren->saveKantoor();
        fEerderAantallen.reset();
    }

    // The office's group and intermediary and its head office, as the
    // office administration records them.
    void kantoorGegevens()
    {
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        if (!kantoren->getKantoor())
            fNieuwKantoor = kantoren->newKantoor(kantoren->getKantoorId());
        KantoorDataT *kantoor = kantoren->getKantoor();
        ASSERT_NE(kantoor, nullptr);
        fEerderAantallen = {kantoor->HKTPTPGRPS.getCount(), kantoor->HKTPTPS.getCount(),
                            kantoor->Hoofdkantoren.getCount()};
        HKTPTussenpersoonGroepDataT &groep = kantoor->HKTPTPGRPS.addNew();
        groep.groepnaam.setValue(QStringLiteral("Noord-Holland"));
        HKTPTussenpersoonDataT &tp = kantoor->HKTPTPS.addNew();
        tp.HKTPNummer.setValue(kFlowTPNummer);
        tp.bedrijfsnaam.setValue(QStringLiteral("Adviespunt Referentie Alkmaar"));
        tp.HKTPGroepIndex.setValue(kantoor->HKTPTPGRPS.getCount() - 1);
        HKTPHoofdkantoorDataT &hk = kantoor->Hoofdkantoren.addNew();
        hk.id.setValue(QStringLiteral("HK-FLOW"));
        hk.displayNaam.setValue(QStringLiteral("Hypotheekhuis Demonstratie"));
        kantoren->saveKantoor();
    }

    // The reference household, sent by the intermediary, received and
    // handled by the head office, answered with an offer; both sides'
    // histories as the exchange writes them.
    static QString verstuurdeAanvraag()
    {
        auto storage = HypotheekDatabaseT::getInstance().newDossier();
        auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
        d.initialiseNew(false, QStringLiteral("12"));
        const QString id = d.HypotheekId.getValue();
        const QString kantoor = d.TPKantoorId.getValue();
        d.assign(referentie::referentieAdviesDossier());
        d.HypotheekId.setValue(id);
        d.TPKantoorId.setValue(kantoor);
        d.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aanvraag via hoofdkantoor"));
        d.BrowseOnlyNaamClient.setValue(QStringLiteral("Referentie"));
        d.HKId.setValue(QStringLiteral("HK-FLOW"));
        d.HKTPTPNR.setValue(kFlowTPNummer);
        d.HKAcceptantHK.setValue(QStringLiteral("Jan"));
        const TDateTime begin = Now() - 6;
        const HKTPHandlerT handler;
        const struct
        {
            int tp, hk;
            const char *info;
        } stappen[] = {{TPStatus::Verstuurd, HKStatus::Ontvangen, "Graag beoordelen"},
                       {TPStatus::Verstuurd, HKStatus::InBehandeling, "In behandeling genomen"},
                       {TPStatus::OfferteBinnen, HKStatus::OfferteGereed, "De offerte staat voor u klaar."}};
        int dag = 0;
        for (const auto &s : stappen) {
            const TDateTime moment = begin + (++dag) + 0.4;
            d.TPStatusTP.setValue(s.tp);
            d.HKStatusTP.setValue(s.hk);
            d.TPStatusHK.setValue(s.tp);
            d.HKStatusHK.setValue(s.hk);
            d.TPAcceptantTP.setValue(QStringLiteral("adviseur-tp"));
            d.HKAcceptantTP.setValue(QStringLiteral("Jan"));
            d.TPAcceptantHK.setValue(QStringLiteral("adviseur-tp"));
            d.HKTPStatusDatumTP.setValue(moment);
            d.HKTPStatusDatumHK.setValue(moment);
            handler.AddHistory(d, QString::fromUtf8(s.info), hmOngemoeid, moment, false, dag == 1);
            handler.AddHistory(d, QString::fromUtf8(s.info), hmOngemoeid, moment, true, false);
        }
        storage->save();
        return id;
    }

    void selecteer(DossierBrowseControllerT &aController, const QString &anId)
    {
        aController.refresh();
        for (int row = 0; row < aController.model().rowCount(); ++row)
            if (aController.model().keyAt(row) == anId)
                aController.form()->selectRow(row);
    }

    void schermafdruk(QWidget &aVenster, const QString &aNaam)
    {
        QCoreApplication::processEvents();
        QString pad = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        pad = pad.isEmpty() ? fDir.filePath(QStringLiteral("hktp.png")) : pad;
        pad.replace(QStringLiteral(".png"), aNaam + QStringLiteral(".png"));
        EXPECT_TRUE(aVenster.grab().save(pad)) << pad.toStdString();
        EXPECT_GT(QFileInfo(pad).size(), 0);
    }

    QTemporaryDir fDir;
    ScriptedDialogServiceT dialogs;
    std::unique_ptr<BDEObjectTreeStorageT> fNieuwKantoor;
    std::optional<std::tuple<int, int, int>> fEerderAantallen;
};

} // namespace

TEST_F(ProgramHKTPFlowTest, TheFlowOfASentApplicationAndTheManagementInformation)
{
    DefaultStartupServicesT services;
    services.openDossierDatabase();
    services.startProductBuild();
    services.waitForProductBuild();
    kantoorGegevens();
    const QString id = verstuurdeAanvraag();
    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    TbrowseForm *form = controller->form();
    form->resize(1280, 800);

    // The intermediary's view: the offer process of the selected application.
    form->pageController()->setCurrentIndex(form->tussenpersoonTabIndex());
    selecteer(*controller, id);
    ASSERT_EQ(controller->getSelectedKey(), id) << "the sent application is listed";
    QAction *traject = form->action(kFlowTPMenu, QStringLiteral("Offertetraject..."));
    ASSERT_NE(traject, nullptr);
    ASSERT_TRUE(traject->isEnabled());
    dialogs.clear();
    {
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            auto *flow = qobject_cast<TfrmGrafHistorie *>(&aVenster);
            EXPECT_NE(flow, nullptr);
            if (!flow)
                return int(QDialog::Rejected);
            EXPECT_EQ(flow->windowTitle(), QStringLiteral("Communicatie tussen Tussenpersoon en Hoofdkantoor"));
            EXPECT_EQ(flow->lblTitel()->text(), QStringLiteral("Aanvraag voor Referentie"));
            EXPECT_EQ(flow->lblHoofdkantoor()->text(), QStringLiteral("Hypotheekhuis Demonstratie"));
            QStringList knoppen;
            for (QAbstractButton *b : flow->grafiek()->findChildren<QAbstractButton *>())
                knoppen << b->text();
            knoppen.sort();
            EXPECT_EQ(knoppen, (QStringList{QStringLiteral("In Behandeling"), QStringLiteral("Offerte Gereed"),
                                            QStringLiteral("Offerte binnen"), QStringLiteral("Ontvangen"),
                                            QStringLiteral("Verstuurd")}));
            EXPECT_FALSE(flow->btnStopAanvraag()->isEnabled()) << "an offer received cannot be withdrawn";
            EXPECT_FALSE(flow->btnBewerken()->isEnabled());
            EXPECT_TRUE(flow->btnToonVerschil()->isEnabled()) << "the sent version was kept";
            flow->resize(flow->width(), 480);
            flow->show();
            schermafdruk(*flow, QStringLiteral("-offerte-traject"));
            flow->btnSluiten()->click();
            return flow->result();
        });
        traject->trigger();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmGrafHistorie")});
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    // The head office's view: the management information of the group.
    form->pageController()->setCurrentIndex(form->listTabIndex());
    controller->refresh();
    QAction *maninfo = form->action(kFlowHKMenu, QStringLiteral("Toon Management Informatie"));
    ASSERT_NE(maninfo, nullptr);
    ASSERT_TRUE(maninfo->isEnabled());
    dialogs.clear();
    {
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            if (auto *groep = qobject_cast<TgroepSelectieDlg *>(&aVenster)) {
                EXPECT_EQ(groep->windowTitle(), QStringLiteral("Groep selectie voor managementinformatie"));
                groep->cbGroep()->setCurrentIndex(groep->cbGroep()->findText(QStringLiteral("Noord-Holland")));
                EXPECT_GE(groep->cbGroep()->currentIndex(), 0);
                return int(QDialog::Accepted);
            }
            auto *venster = qobject_cast<TfrmHKTPManInfo *>(&aVenster);
            EXPECT_NE(venster, nullptr);
            if (!venster)
                return int(QDialog::Rejected);
            QTabWidget *tabs = venster->pcPaginas();
            EXPECT_NE(tabs, nullptr);
            if (!tabs)
                return int(QDialog::Rejected);
            EXPECT_EQ(tabs->tabText(0), QStringLiteral("Totaal"));
            int tab = -1;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == QStringLiteral("Adviespunt Refe"))
                    tab = i;
            EXPECT_GE(tab, 1) << "a tab for the intermediary";
            tabs->setCurrentIndex(std::max(tab, 0));
            const auto &regels = venster->ZichtbarePagina()->Regels();
            EXPECT_EQ(regels.size(), 17);
            if (regels.size() > 6) {
                EXPECT_EQ(regels[1].waarde->text().trimmed(), QStringLiteral("1"));
                EXPECT_EQ(regels[6].waarde->text().trimmed(), QStringLiteral("100,0 %"));
                EXPECT_NE(regels[8].waarde->text().trimmed(), QStringLiteral("€ 0")) << "the offer's mortgage";
            }
            venster->show();
            schermafdruk(*venster, QStringLiteral("-management-informatie"));
            return int(QDialog::Accepted);
        });
        maninfo->trigger();
        EXPECT_EQ(runner.shown(), (QStringList{QStringLiteral("TgroepSelectieDlg"), QStringLiteral("TfrmHKTPManInfo")}));
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}
