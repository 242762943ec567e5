// The browse window's background work in the running program: the rate tool
// (a stand-in script that records its switches) starts when the window
// shows and from "I&nstellingen|&Ombrel activeren"; the automatic import
// asks its timed question and runs on its timer; the HDN command is there
// and nothing polls without the poll marker; the loader check asks the update
// server for the signed manifest and refuses one the maker did not sign;
// the promotion of the installation's prefix shows and reports to the
// statistics service.

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SignedManifest.h"
#include "core/platform/Crypto.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/browse/LoaderUpdater.h"
#include "shell/browse/RateToolRuns.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/PromoForm.h"
#include "shell/startup/Promotie.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "tests/shell/LoopbackHttpServer.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ProgramBrowseJobsTest : public ::testing::Test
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
        LoaderUpdaterT::resetRunFlagForTests();
    }
    void TearDown() override
    {
        TopLevelControllerManagerT::getInstance().clear();
        QCoreApplication::processEvents();
        HypotheekDatabaseT::releaseInstance();
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        for (const char *name : {"LoaderUpdateServer", "Klantcode", "PromotieServer", "PromotieWebservice"})
            instellingen.getRegistry(true, true).deleteValue(QString::fromLatin1(name));
        instellingen.closeRegistries();
        PlatformPathsT::resetOverrides();
        ReadRegistryConfig();
        LoaderUpdaterT::resetRunFlagForTests();
    }

    QString bin() const { return fDir.filePath(QStringLiteral("bin")); }
    QString inBin(const QString &aName) const { return QDir(bin()).filePath(aName); }
    void productSetting(const char *aName, const QString &aValue)
    {
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        ASSERT_TRUE(instellingen.getRegistry(true, true).writeString(QString::fromLatin1(aName), aValue));
        instellingen.closeRegistries();
    }
    DossierBrowseControllerT *openProgram(DefaultStartupServicesT &aServices)
    {
        aServices.openDossierDatabase();
        aServices.openBrowse(std::nullopt);
        return dynamic_cast<DossierBrowseControllerT *>(aServices.browseController());
    }
    // The switches the stand-in rate tool was started with, one run a line;
    // the tool runs on its own, so its record is awaited (at most 10 s).
    QStringList rateToolRuns(int aCount)
    {
        QStringList lines;
        for (int i = 0; i < 500; ++i) {
            QFile record(inBin(QStringLiteral("ombrel-args.txt")));
            if (record.open(QIODevice::ReadOnly))
                lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (lines.size() >= aCount)
                break;
            QTest::qWait(20);
        }
        return lines;
    }

    QTemporaryDir fDir;
    ScriptedDialogServiceT dialogs;
};

TEST_F(ProgramBrowseJobsTest, TheRateToolTheAutomaticImportAndTheHdnCommandInTheRunningProgram)
{
    QFile tool(inBin(RateToolTeksten::kProgramma));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/ombrel-args.txt\"\n");
    tool.close();
    tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    const QString importFolder = fDir.filePath(QStringLiteral("import"));
    QDir().mkpath(importFolder);
    QFile ini(inBin(BrowseJobTeksten::kImportIni));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[TIMER]\nINTERVALINMINUTES=3\n[DIRECTORIES]\nIMPORTDIR=" + importFolder + "\n").toUtf8());
    ini.close();

    DefaultStartupServicesT services;
    DossierBrowseControllerT *controller = openProgram(services);
    ASSERT_NE(controller, nullptr);

    // The first question was left to time out: the timer runs.
    EXPECT_TRUE(dialogs.texts().contains(BrowseJobTeksten::kEersteImportVraag)) << dialogs.texts().join('|').toStdString();
    ASSERT_NE(controller->jobs().importTimer(), nullptr);
    EXPECT_TRUE(controller->jobs().importTimer()->isActive());
    EXPECT_EQ(controller->jobs().importTimer()->interval(), 3 * 60000);
    EXPECT_FALSE(controller->jobs().restartTimer()->isActive()) << "no restart interval";
    EXPECT_NE(controller->jobs().hbsTimer(), nullptr);

    // Shown: the start run, and the night planned.
    EXPECT_EQ(rateToolRuns(1), QStringList{QStringLiteral("/auto")});
    ASSERT_NE(controller->rateTool().nightlyTimer(), nullptr);
    EXPECT_TRUE(controller->rateTool().nightlyTimer()->isActive());

    QAction *ombrel = controller->form()->action(QStringLiteral("I&nstellingen"), QStringLiteral("&Ombrel activeren"));
    ASSERT_NE(ombrel, nullptr);
    EXPECT_TRUE(ombrel->isEnabled());
    ombrel->trigger();
    EXPECT_EQ(rateToolRuns(2), (QStringList{"/auto", "/adminauto"}));

    // The program has its HDN exchange: the command is there; without the
    // poll marker nothing polls.
    QAction *hdn = controller->form()->action(QStringLiteral("&HDN"), QStringLiteral("&Ontvangen en verwerken HDN-berichten"));
    ASSERT_NE(hdn, nullptr);
    EXPECT_TRUE(hdn->isEnabled());
    EXPECT_EQ(controller->jobs().pollTimer(), nullptr);
    EXPECT_NE(controller->form()->statusPanel(5), nullptr);
}

TEST_F(ProgramBrowseJobsTest, TheLoaderCheckAndThePromotionRunWhenTheWindowShows)
{
    // The update server, trusted by its own certificate; its manifest is
    // signed, but not with the maker's key.
    loopbacktest::LoopbackHttpServerT updates;
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusted = before;
    trusted.addCaCertificate(updates.certificate());
    QSslConfiguration::setDefaultConfiguration(trusted);
    const SignedManifestT::KeyPairT other = SignedManifestT::generateKeyPair();
    const QByteArray loader = "vreemde loader";
    const QByteArray manifest = TarvoCrypto::sha256Hex(loader).toLatin1() + "  Tarvo.exe\n";
    updates.answer(QStringLiteral("/software/loader/Tarvo.exe"), 200, loader);
    updates.answer(QStringLiteral("/software/loader/Tarvo.exe.sha256"), 200, manifest);
    updates.answer(QStringLiteral("/software/loader/Tarvo.exe.sha256.sig"), 200,
                   SignedManifestT::sign(manifest, other.privateKeyPem));
    productSetting("LoaderUpdateServer", updates.base());

    // The promotion server and the statistics service.
    loopbacktest::LoopbackHttpServerT promo(false);
    TPromoSettings beschrijving;
    beschrijving.URL = promo.base() + QStringLiteral("/actie.html");
    beschrijving.Title = QStringLiteral("Actie");
    beschrijving.Enabled = true;
    promo.answer(QStringLiteral("/client/ABC.xml"), 200, beschrijving.toXML().toUtf8());
    promo.answer(QStringLiteral("/actie.html"), 200, "<p>Actie van de maker</p>");
    promo.answer(QStringLiteral("/scripts/PromoData.exe/soap/IPromoData"), 200, "<ok/>");
    productSetting("Klantcode", QStringLiteral("ABC-77"));
    productSetting("PromotieServer", promo.base());
    productSetting("PromotieWebservice", promo.base());

    // The promotion window is modal: closed by "Sluiten" as soon as it shows.
    QString shownText;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<TfrmPromo *>(widget); window && window->isVisible()) {
                shownText = window->browser()->toPlainText();
                window->btnSluiten()->click();
            }
    });
    closer.start();

    DefaultStartupServicesT services;
    DossierBrowseControllerT *controller = openProgram(services);
    closer.stop();
    QSslConfiguration::setDefaultConfiguration(before);
    ASSERT_NE(controller, nullptr);

    EXPECT_TRUE(updates.requests.contains(QStringLiteral("GET /software/loader/Tarvo.exe.sha256")));
    EXPECT_FALSE(updates.requests.contains(QStringLiteral("GET /software/loader/Tarvo.exe")))
        << "nothing is fetched against a manifest the maker did not sign";
    EXPECT_FALSE(QFile::exists(inBin(QStringLiteral("Tarvo.exe"))));

    EXPECT_TRUE(promo.requests.contains(QStringLiteral("GET /client/ABC.xml")));
    EXPECT_TRUE(promo.requests.contains(QStringLiteral("GET /actie.html?pfx=ABC")));
    EXPECT_EQ(shownText, QStringLiteral("Actie van de maker"));
    // Shown (0), closed (1), and the idle time meanwhile (4).
    QStringList codes;
    for (int i = 0; i < promo.requests.size(); ++i)
        if (promo.requests.at(i) == QLatin1String("POST /scripts/PromoData.exe/soap/IPromoData"))
            for (const char *code : {"0", "1", "4"})
                if (promo.bodies.at(i).contains(QByteArray("<Code xsi:type=\"xsd:int\">") + code + "</Code>"))
                    codes << QString::fromLatin1(code);
    EXPECT_EQ(codes.mid(0, 2), (QStringList{"0", "1"}));
}

} // namespace
