// The head office's side in the running program. An intermediary's
// application (the reference household, exported as an encrypted dossier
// file with its HDN message) lies in the import folder of
// "ImportBerekeningenUitAX.ini": the browse window takes it in at start-up,
// files the message with the new dossier and lists it. In "HKTP
// Hoofdkantoor" the acceptant check and the status check refuse "Meld
// Offerte gereed..." until the application is in treatment with this user
// as acceptant; then the offer is placed for the intermediary and the
// information asked, and the list shows the new status. "Documenten van
// Tussenpersoon..." announces none, then lists what came in and moves one
// into the exchange folder. The windows are photographed offscreen.

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "exchange/ExchangeFile.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/browse/BegeleidendeInformatie.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/browse/OntvangenDocumentenVenster.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString kHKMenu = QStringLiteral("HKTP Hoofdkantoor");

class ProgramHoofdkantoorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        QDir().mkpath(bin());
        QDir().mkpath(importMap());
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
        QCoreApplication::processEvents();
        HypotheekDatabaseT::releaseInstance();
        KantoorDatabaseT::releaseInstance();
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
        PlatformPathsT::resetOverrides();
        ReadRegistryConfig();
    }

    QString bin() const { return fDir.filePath(QStringLiteral("bin")); }
    QString importMap() const { return fDir.filePath(QStringLiteral("import")); }

    // The intermediary's application as the head office's service hands it
    // over: received, not yet assigned.
    QString exporteerAanvraag()
    {
        std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
        const QString id = NewDossierDataT::newHypotheekId();
        dossier->HypotheekId.setValue(id);
        dossier->TPKantoorId.setValue(QStringLiteral("12"));
        dossier->BrowseOnlyOmschrijving.setValue(QStringLiteral("Aanvraag via tussenpersoon"));
        dossier->BrowseOnlyNaamClient.setValue(QStringLiteral("Referentie"));
        dossier->HKStatusHK.setValue(HKStatus::Ontvangen);
        dossier->TPStatusHK.setValue(TPStatus::Verstuurd);
        dossier->TPAcceptantHK.setValue(QStringLiteral("adviseur-tp"));
        dossier->HKTPTPNR.setValue(QStringLiteral("TP-WALK"));
        MyXMLT xml;
        xml.WriteHeader();
        xml.appendObject(*dossier);
        QString fout;
        EXPECT_TRUE(xml.saveEncrypted(QDir(importMap()).filePath(QStringLiteral("Referentie.Export.xml")), &fout))
            << fout.toStdString();
        QFile bericht(QDir(importMap()).filePath(QStringLiteral("SX_Referentie.xml")));
        EXPECT_TRUE(bericht.open(QIODevice::WriteOnly));
        bericht.write("<AX/>");
        QFile ini(QDir(bin()).filePath(BrowseJobTeksten::kImportIni));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[TIMER]\nINTERVALINMINUTES=5\n[DIRECTORIES]\nIMPORTDIR=" + importMap() + "\n").toUtf8());
        return id;
    }

    // The head office's own change of the dossier row, as its acceptance
    // does it.
    static void zet(const QString &anId, const std::function<void(NewDossierDataT &)> &aZet)
    {
        HypotheekDatabaseT &db = HypotheekDatabaseT::getInstance();
        auto identifier = db.store().findStorageIdentifier(anId);
        ASSERT_TRUE(identifier);
        auto storage = db.openStorage(identifier.get(), true);
        aZet(static_cast<NewDossierDataT &>(*storage->getObject()));
        storage->save();
    }
    static std::unique_ptr<BDEObjectTreeStorageT> lees(const QString &anId)
    {
        HypotheekDatabaseT &db = HypotheekDatabaseT::getInstance();
        auto identifier = db.store().findStorageIdentifier(anId);
        return identifier ? db.openStorage(identifier.get(), true) : nullptr;
    }

    void schermafdruk(QWidget &aVenster, const QString &aNaam)
    {
        QCoreApplication::processEvents();
        QString pad = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        pad = pad.isEmpty() ? fDir.filePath(QStringLiteral("hoofdkantoor.png")) : pad;
        pad.replace(QStringLiteral(".png"), aNaam + QStringLiteral(".png"));
        EXPECT_TRUE(aVenster.grab().save(pad)) << pad.toStdString();
        EXPECT_GT(QFileInfo(pad).size(), 0);
    }

    QTemporaryDir fDir;
    ScriptedDialogServiceT dialogs;
};

} // namespace

TEST_F(ProgramHoofdkantoorTest, TheImportedApplicationIsReportedOnWithItsOfferAndItsDocumentsAreHandled)
{
    const QString id = exporteerAanvraag();
    DefaultStartupServicesT services;
    services.openDossierDatabase();
    services.startProductBuild();
    services.waitForProductBuild();
    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    TbrowseForm *form = controller->form();

    // Taken in at start-up: the files sorted, the message filed.
    EXPECT_TRUE(QFileInfo::exists(QDir(importMap()).filePath(QStringLiteral("Verwerkt/") + id +
                                                             QStringLiteral("/Referentie.Export.xml"))))
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const QString uitwissel = QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder()).filePath(id);
    EXPECT_TRUE(QFileInfo::exists(QDir(uitwissel).filePath(QStringLiteral("HDN/SX_Referentie.xml"))));
    {
        auto storage = lees(id);
        ASSERT_TRUE(storage);
        auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
        EXPECT_EQ(d.Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory.getStatusHistory(0).Document.getValue(),
                  QStringLiteral("SX_Referentie.xml"));
    }

    form->pageController()->setCurrentIndex(form->listTabIndex());
    controller->refresh();
    for (int row = 0; row < controller->model().rowCount(); ++row)
        if (controller->model().keyAt(row) == id)
            form->selectRow(row);
    ASSERT_EQ(controller->getSelectedKey(), id) << "the imported application is listed";

    QAction *offerte = form->action(kHKMenu, QStringLiteral("Meld Offerte gereed..."));
    ASSERT_NE(offerte, nullptr);
    ASSERT_TRUE(offerte->isEnabled());
    for (const char *caption : {"Meld Afwijzen...", "Meld Aanvraag Aangepast...", "Documenten naar Tussenpersoon...",
                                "Documenten van Tussenpersoon..."})
        EXPECT_TRUE(form->action(kHKMenu, QString::fromLatin1(caption))->isEnabled()) << caption;

    // No acceptant yet; then received but not in treatment.
    dialogs.clear();
    offerte->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Deze actie is alleen mogelijk indien er een acceptant is toegewezen.")});
    zet(id, [](NewDossierDataT &d) { d.HKAcceptantHK.setValue(QStringLiteral("Jan")); });
    dialogs.clear();
    offerte->trigger();
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_EQ(dialogs.texts().first(),
              QStringLiteral("De status van de aanvraag kan alleen maar worden veranderd in \"Offerte Gereed\" indien de "
                             "status  \"In Behandeling\" is. De huidige status van deze hypotheekberekening is \"Ontvangen\""));

    // In treatment: the offer and the information.
    zet(id, [](NewDossierDataT &d) { d.HKStatusHK.setValue(HKStatus::InBehandeling); });
    QTemporaryDir bron;
    const QString document = QDir(bron.path()).filePath(QStringLiteral("offerte-referentie.pdf"));
    {
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 demonstratie offerte");
    }
    dialogs.clear();
    {
        ScopedFormRunnerT runner(
            [&](QDialog &aVenster) {
                auto &info = static_cast<TfrmHKTPInfo &>(aVenster);
                EXPECT_EQ(info.lblSoort()->text(), QStringLiteral("Offerte gereed melden"));
                info.memo()->setPlainText(QStringLiteral("De offerte staat voor u klaar."));
                schermafdruk(info, QStringLiteral("-offerte-informatie"));
                return int(QDialog::Accepted);
            },
            [&](const OpenFileRequestT &aVraag) {
                EXPECT_EQ(aVraag.folder, uitwissel) << "nothing remembered yet: the exchange folder";
                return document;
            });
        offerte->trigger();
        EXPECT_EQ(runner.fileQuestions(), QStringList{QStringLiteral("Geef de locatie van de offerte aan")});
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmHKTPInfo")});
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    QFile geplaatst(QDir(uitwissel).filePath(QStringLiteral("VOORTP/Offerte_voor_tp.pdf")));
    ASSERT_TRUE(geplaatst.open(QIODevice::ReadOnly));
    EXPECT_EQ(geplaatst.readAll(), QByteArray("%PDF-1.4 demonstratie offerte"));
    {
        auto storage = lees(id);
        auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
        EXPECT_EQ(int(d.HKStatusHK.getValue()), HKStatus::OfferteGereed);
        EXPECT_EQ(d.BrowseOnlyLaatsteTPMelding.getValue(), QStringLiteral("De offerte staat voor u klaar."));
        EXPECT_EQ(d.HistoryHK.getCount(), 1);
        EXPECT_TRUE(d.LockedBy.getValue().isEmpty());
    }
    const RegistryT sleutel(UserRegistryRoot(), QStringLiteral("software\\dravelin\\tarvo\\HK"), false);
    EXPECT_EQ(sleutel.readString(QStringLiteral("OfferteDirectory")).value_or(QString()), bron.path());
    schermafdruk(*form, QStringLiteral("-hoofdkantoor"));

    // The documents of the intermediary: none, then two.
    QAction *ontvangen = form->action(kHKMenu, QStringLiteral("Documenten van Tussenpersoon..."));
    dialogs.clear();
    ontvangen->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral(
                                   "Er zijn geen documenten op het hoofdkantoor ontvangen voor deze aanvraag.")});
    for (const char *naam : {"loonstrook.pdf", "werkgeversverklaring.pdf"}) {
        QFile f(QDir(uitwissel).filePath(QStringLiteral("VOORHK/") + QString::fromLatin1(naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(naam);
    }
    {
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            auto &venster = static_cast<TfrmOntvangenDocumenten &>(aVenster);
            EXPECT_TRUE(venster.windowTitle().startsWith(QStringLiteral("Verwerken binnengekomen documenten van: ")));
            EXPECT_EQ(venster.lijst()->topLevelItemCount(), 2);
            venster.lijst()->topLevelItem(0)->setSelected(true);
            schermafdruk(venster, QStringLiteral("-ontvangen-documenten"));
            venster.btnVerplaatsen()->click();
            EXPECT_EQ(venster.lijst()->topLevelItemCount(), 1);
            return int(QDialog::Accepted);
        });
        ontvangen->trigger();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmOntvangenDocumenten")});
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(uitwissel).filePath(QStringLiteral("loonstrook.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(uitwissel).filePath(QStringLiteral("VOORHK/loonstrook.pdf"))));
}
