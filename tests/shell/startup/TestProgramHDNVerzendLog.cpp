// The HDN exchange in the running program: "HDN|&Ontvangen en verwerken
// HDN-berichten" is there, reads the HDN client's send log and moves a
// dossier whose message has left the out folder to "Offerte aanvraag
// verstuurd" in the list's status column, and warns when the client's run
// has been going for 25 minutes.

#include "hdn/exchange/incoming/HDNVerzendStatusController.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/startup/HDNProgrammaTestSupport.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace program_hdn_verzendlog_test {

const QString kKantoor = QStringLiteral("HDN7");

// 15 June 2026, 14:00.
const QDateTime kNu(QDate(2026, 6, 15), QTime(14, 0, 0));

class ProgramHDNVerzendLog : public HDNProgrammaTest
{
protected:
    ProgramHDNVerzendLog() : HDNProgrammaTest(kKantoor, kNu) {}

    void SetUp() override
    {
        product("HDNSoftwareLeverancierTelefoon", QStringLiteral("030-1234567"));
        product("HDNHelpdeskTelefoon", QStringLiteral("088-4362000"));
        HDNProgrammaTest::SetUp();
    }
    void TearDown() override
    {
        HDNProgrammaTest::TearDown();
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        for (const char *naam : {"HDNSoftwareLeverancierTelefoon", "HDNHelpdeskTelefoon"})
            instellingen.getRegistry(true, true).deleteValue(QString::fromLatin1(naam));
        instellingen.closeRegistries();
    }

    void product(const char *aNaam, const QString &aWaarde)
    {
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        ASSERT_TRUE(
            instellingen.getRegistry(true, true).writeString(QString::fromLatin1(aNaam), aWaarde));
        instellingen.closeRegistries();
    }

    // A dossier of the office in HDN status 1 (its application placed).
    QString klaargezet() { return hdnDossier(QStringLiteral("Verzendlog"), 1); }
};

TEST_F(ProgramHDNVerzendLog, TheCommandMovesASentApplicationOnAndTheWatchdogWarns)
{
    DefaultStartupServicesT services;
    services.openDossierDatabase();
    const QString id = klaargezet();

    // The message writer placed the application half an hour ago; the HDN
    // software has taken it from its out folder since.
    QDomDocument bericht;
    ASSERT_TRUE(bericht.setContent(
        QStringLiteral(
            "<OfferteAanvraag><Header><AanvraagVolgNr>%1</AanvraagVolgNr><AanvraagVersie>1</"
            "AanvraagVersie>"
            "<VerzendDt><Jaar>2026</Jaar><Maand>6</Maand><Dag>15</Dag></"
            "VerzendDt><VerzendTijd><Uur>13</Uur>"
            "<Minuten>30</Minuten><Seconden>0</Seconden></VerzendTijd></Header></OfferteAanvraag>")
            .arg(id)));
    ASSERT_TRUE(
        WriteVerzendLog(bericht, hdnMap(), QStringLiteral("AX0001.xml"), QStringLiteral("AX")));
    // The client's run started 25 minutes ago and has not left.
    QDir().mkpath(QDir(hdnMap()).filePath(QStringLiteral("log")));
    QFile clientLog(QDir(hdnMap()).filePath(QStringLiteral("log/LGFILE15.TXT")));
    ASSERT_TRUE(clientLog.open(QIODevice::WriteOnly));
    clientLog.write("Jun 15 13:30:12 pc01 INCA.EXE: 4711:12:Leave\r\n"
                    "Jun 15 13:35:00 pc01 INCA.EXE: 4712:Starting INCA\r\n");
    clientLog.close();

    services.openBrowse(std::nullopt);
    auto *browse = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browse->form()));
    QAction *command = browse->form()->action(
        QStringLiteral("&HDN"), QStringLiteral("&Ontvangen en verwerken HDN-berichten"));
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    dialogs.clear();
    command->trigger();

    // The watchdog's warning, then the send log; the list follows a second later.
    const TDateTime start = DateTimeFromQDateTime(QDateTime(QDate(2026, 6, 15), QTime(13, 35, 0)));
    EXPECT_TRUE(dialogs.texts().contains(browse->jobs().watchdogText(start)))
        << dialogs.texts().join('|').toStdString();
    // The warning names HDN's helpdesk (the line may break inside the number).
    EXPECT_TRUE(browse->jobs()
                    .watchdogText(start)
                    .remove(QStringLiteral("\r\n"))
                    .contains(QStringLiteral("088-4362000")));
    ASSERT_NE(browse->jobs().refreshOnceTimer(), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(browse->jobs().refreshOnceTimer(), "timeout",
                                          Qt::DirectConnection));

    BrowseTableModelT &list = browse->model();
    int rij = -1;
    for (int i = 0; i < list.rowCount(); ++i)
        if (list.keyAt(i) == id)
            rij = i;
    ASSERT_GE(rij, 0);
    EXPECT_EQ(list.cellText(8, *list.rowAt(rij)), QStringLiteral("Offerte aanvraag verstuurd"));
    EXPECT_EQ(list.cellText(31, *list.rowAt(rij)), QStringLiteral("Nieuwe actie"));
    EXPECT_FALSE(QFile::exists(
        QDir(hdnMap()).filePath(QStringLiteral("outdir/TarvoVerzendLog/AX0001.xml.ini"))));
    EXPECT_EQ(browse->form()->statusPanel(4)->text(), QString()) << "nothing failed";

    // A picture of the window for whoever looks at it.
    const QString foto = qEnvironmentVariable("TARVO_HDN_SCREENSHOT");
    if (!foto.isEmpty()) {
        browse->form()->pageController()->setCurrentIndex(browse->form()->listTabIndex());
        browse->form()->grid()->selectRow(rij);
        QCoreApplication::processEvents();
        EXPECT_TRUE(browse->form()->grab().save(foto));
    }
}

} // namespace program_hdn_verzendlog_test
