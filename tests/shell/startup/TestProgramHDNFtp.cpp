// The servicers' FTP exchange in the running program: a lender of the
// product database served by Stater, configured for an FTP test server
// (pyftpdlib with explicit FTPS, started by the test), gets its prepared
// application uploaded by "HDN|&Ontvangen en verwerken HDN-berichten", and
// the list shows "Offerte aanvraag middels FTP verstuurd".

#include "core/platform/SecretStore.h"
#include "hdn/exchange/incoming/FTPChecker.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelBerekeningItem.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/hdn/exchange/FtpTestServer.h"
#include "tests/products/ProductDbTestSupport.h"
#include "tests/shell/startup/HDNProgrammaTestSupport.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <optional>

namespace program_hdn_ftp_test {

const QString kFtpKantoor = QStringLiteral("HDNFTP");
const QString kFtpAanvraag = QStringLiteral("AX_ftp.xml");

class ProgramHDNFtp : public HDNProgrammaTest
{
protected:
    ProgramHDNFtp() : HDNProgrammaTest(kFtpKantoor, QDateTime(QDate(2026, 6, 16), QTime(9, 0, 0))) {}

    void SetUp() override
    {
        HDNProgrammaTest::SetUp();
        ASSERT_TRUE(fProductData.isValid());
        fPad.emplace(ProductDbInstallerT::install(fProductData.path() + QStringLiteral("/")));
        // The installation's Stater settings, kept aside while the test
        // writes its own.
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        QDir().mkpath(instellingen.getIniFolder());
        fIni = QDir(instellingen.getIniFolder()).filePath(FTPCheckerT::bestandsnaam(ftpStater));
        if (QFile bestaand(fIni); bestaand.open(QIODevice::ReadOnly))
            fVorigeIni = bestaand.readAll();
    }
    void TearDown() override
    {
        QFile::remove(fIni);
        if (fVorigeIni) {
            QFile terug(fIni);
            if (terug.open(QIODevice::WriteOnly))
                terug.write(*fVorigeIni);
        }
        SecretStoreT::instance().remove(FTPCheckerT::kluisNaam(ftpStater));
        HDNProgrammaTest::TearDown();
        fPad.reset();
    }

    // Stater serves aLender on the test server.
    void configureerStater(int aLender, const ftp_test::FtpTestServerT &aServer)
    {
        QFile ini(fIni);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[MAATSCHAPPIJEN]\r\nids=%1\r\n[SERVER]\r\nhost=127.0.0.1\r\npoort=%2\r\ncabestand=%3\r\n")
                      .arg(aLender)
                      .arg(aServer.poort())
                      .arg(aServer.caBestand())
                      .toUtf8());
        ASSERT_TRUE(SecretStoreT::instance().put(FTPCheckerT::kluisNaam(ftpStater),
                                                 ftp_test::kGebruiker + QLatin1Char('\n') + ftp_test::kWachtwoord));
    }

    QTemporaryDir fProductData;
    std::optional<ScopedProductDbPadT> fPad;
    QString fIni;
    std::optional<QByteArray> fVorigeIni;
};

TEST_F(ProgramHDNFtp, TheCommandUploadsThePreparedApplicationOfAStaterLender)
{
    ftp_test::FtpTestServerT server;
    FTP_TEST_SERVER_OF_SKIP(server);

    // An arrangement of the shipped product database and its lender.
    BlackboxControllerT &producten = TMijDB::Instance().Controller();
    QString arrangementId;
    int lender = 0;
    for (const QString &id : producten.GetArrangementLijst())
        if (const auto arrangement = producten.GetArrangement(id); arrangement && arrangement->LeningMaatschappijID > 0) {
            arrangementId = id;
            lender = arrangement->LeningMaatschappijID;
            break;
        }
    ASSERT_GT(lender, 0);
    configureerStater(lender, server);
    if (HasFatalFailure())
        return;

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    const QString id = hdnDossier(QStringLiteral("Via Stater"), 1);
    {
        auto storage = HypotheekDatabaseT::getInstance().openDossier(id);
        ASSERT_TRUE(storage);
        auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
        d.Scenarios.getHypotheekBerekening(0).ArrangementId.setValue(arrangementId);
        WijzigHDNStatus(d, 1, kFtpAanvraag);
        storage->save();
    }
    // The prepared application in the dossier's HDN folder.
    const QString hdnFolder = QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder())
                                  .filePath(id + QStringLiteral("/HDN"));
    QDir().mkpath(hdnFolder);
    {
        QFile aanvraag(QDir(hdnFolder).filePath(kFtpAanvraag));
        ASSERT_TRUE(aanvraag.open(QIODevice::WriteOnly));
        aanvraag.write("<OfferteAanvraag/>");
    }

    services.openBrowse(std::nullopt);
    auto *browse = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browse->form()));
    QAction *command =
        browse->form()->action(QStringLiteral("&HDN"), QStringLiteral("&Ontvangen en verwerken HDN-berichten"));
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    ASSERT_NE(browse->jobs().refreshOnceTimer(), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(browse->jobs().refreshOnceTimer(), "timeout", Qt::DirectConnection));

    // On the server, and the list says so.
    EXPECT_EQ(server.inIn(), QStringList{kFtpAanvraag});
    BrowseTableModelT &list = browse->model();
    int rij = -1;
    for (int i = 0; i < list.rowCount(); ++i)
        if (list.keyAt(i) == id)
            rij = i;
    ASSERT_GE(rij, 0);
    EXPECT_EQ(list.cellText(8, *list.rowAt(rij)), QStringLiteral("Offerte aanvraag middels FTP verstuurd"));
    {
        auto storage = HypotheekDatabaseT::getInstance().openDossier(id);
        ASSERT_TRUE(storage);
        auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
        const HDNStatusHistoryArrayFieldT &historie = d.Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory;
        ASSERT_EQ(historie.getCount(), 2);
        EXPECT_EQ(historie.getStatusHistory(1).Status.getValue(), 96);
        EXPECT_EQ(historie.getStatusHistory(1).Document.getValue(), kFtpAanvraag);
    }

    // A picture of the window for whoever looks at it.
    const QString foto = qEnvironmentVariable("TARVO_HDN_FTP_SCREENSHOT");
    if (!foto.isEmpty()) {
        browse->form()->pageController()->setCurrentIndex(browse->form()->listTabIndex());
        browse->form()->grid()->selectRow(rij);
        QCoreApplication::processEvents();
        EXPECT_TRUE(browse->form()->grab().save(foto));
    }
}

TEST_F(ProgramHDNFtp, TheWindowKeepsTurningWhileTheInFolderPassWaitsForASlowServer)
{
    // Every listing of the server takes 1.5 s.
    ftp_test::FtpTestServerT server(true, 1500);
    FTP_TEST_SERVER_OF_SKIP(server);
    configureerStater(4711, server);
    if (HasFatalFailure())
        return;
    {
        // An answer waiting on the server that names no dossier of this office.
        QFile antwoord(QDir(server.out()).filePath(QStringLiteral("onbekend.bat")));
        ASSERT_TRUE(antwoord.open(QIODevice::WriteOnly));
        antwoord.write("[OFFERTE]\r\nStatus=3\r\n");
    }

    DefaultStartupServicesT services;
    services.openDossierDatabase();
    services.openBrowse(std::nullopt);
    auto *browse = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browse->form()));
    QAction *command =
        browse->form()->action(QStringLiteral("&HDN"), QStringLiteral("&Ontvangen en verwerken HDN-berichten"));
    ASSERT_NE(command, nullptr);

    int tikken = 0;
    QTimer tik;
    tik.setInterval(50);
    QObject::connect(&tik, &QTimer::timeout, [&tikken] { ++tikken; });
    tik.start();
    QElapsedTimer duur;
    duur.start();
    // The command runs the pass, in-folder included, before it returns.
    command->trigger();
    const qint64 ms = duur.elapsed();
    tik.stop();

    ASSERT_GE(ms, 1500) << "the pass waited for the slow listing";
    // A window that froze would have seen no tick at all during the pass.
    EXPECT_GE(tikken, int(ms / 50 / 3)) << tikken << " ticks in " << ms << " ms";
}

} // namespace program_hdn_ftp_test
