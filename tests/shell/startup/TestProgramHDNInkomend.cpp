// The HDN in folder in the running program: an offer, a status message and
// a broken file wait there; "HDN|&Ontvangen en verwerken HDN-berichten"
// moves both dossiers on in the list's status column, saves the offer's
// document in the dossier's folder, sets the broken file aside and says so
// in the window's message panel. A pass of fifty messages keeps the window's
// event loop turning under the program's progress window, and its
// "Afbreken" stops it between two messages.

#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/exchange/incoming/HDNBerichtBestanden.h"
#include "persistence/DatabaseConnectie.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/controls/FormProgress.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/startup/HDNProgrammaTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace program_hdn_inkomend_test {

const QString kKantoor = QStringLiteral("HDN8");

// 16 June 2026, 09:00.
const QDateTime kNu(QDate(2026, 6, 16), QTime(9, 0, 0));

class ProgramHDNInkomend : public HDNProgrammaTest
{
protected:
    ProgramHDNInkomend() : HDNProgrammaTest(kKantoor, kNu) {}

    void lever(const QString &aNaam, const QString &aTekst)
    {
        QFile bestand(QDir(indir()).filePath(aNaam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(aTekst.toUtf8());
    }
    // A dossier of the office that has sent its application.
    QString verstuurd(const QString &aNaam) { return hdnDossier(aNaam, 2); }

    // aAantal status messages for aDossiers dossiers, each message its own.
    QStringList levertStatussen(int aAantal, int aDossiers)
    {
        QStringList ids;
        for (int i = 0; i < aDossiers; ++i)
            ids << verstuurd(QStringLiteral("Statusklant %1").arg(i));
        for (int i = 0; i < aAantal; ++i)
            lever(QStringLiteral("HDN_SX_%1.xml").arg(i, 2, 10, QLatin1Char('0')),
                  QStringLiteral("<StatusMelding><Header><OntvangerNrHDN>123456</OntvangerNrHDN><AanvraagVolgNr>%1"
                                 "</AanvraagVolgNr></Header><Status><ResponsOpBerichtSoort>AX OfferteAanvraag"
                                 "</ResponsOpBerichtSoort><AXBerichtStatusSpecificatie><StatusAXBericht>06 Naar "
                                 "notaris</StatusAXBericht></AXBerichtStatusSpecificatie><URL>https://bank.example/%2"
                                 "</URL></Status></StatusMelding>")
                      .arg(ids.at(i % aDossiers))
                      .arg(i));
        return ids;
    }
    DossierBrowseControllerT *openBrowse(DefaultStartupServicesT &aServices)
    {
        aServices.openBrowse(std::nullopt);
        auto *browse = dynamic_cast<DossierBrowseControllerT *>(aServices.browseController());
        if (browse) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(browse->form()));
        }
        return browse;
    }
    static QAction *commando(DossierBrowseControllerT &aBrowse)
    {
        return aBrowse.form()->action(QStringLiteral("&HDN"), QStringLiteral("&Ontvangen en verwerken HDN-berichten"));
    }
    // The progress window of the pass, when it shows.
    static TfrmSimpleProgressBar *voortgang()
    {
        for (QWidget *venster : QApplication::topLevelWidgets())
            if (auto *balk = qobject_cast<TfrmSimpleProgressBar *>(venster); balk && balk->isVisible())
                return balk;
        return nullptr;
    }
    int gearchiveerd(const QStringList &someIds) const
    {
        const QString uitvoer = EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder();
        int aantal = 0;
        for (const QString &id : someIds)
            aantal += int(QDir(QDir(uitvoer).filePath(id + QStringLiteral("/HDN"))).entryList(QDir::Files).size());
        return aantal;
    }
};

// The program's progress windows, for the test's life.
class MetVoortgangVenstersT
{
public:
    MetVoortgangVenstersT() : fVorige(InstalleerVoortgangDiensten({})) { InstalleerVoortgangVensters(); }
    ~MetVoortgangVenstersT() { InstalleerVoortgangDiensten(fVorige); }

private:
    VoortgangDienstenT fVorige;
};

TEST_F(ProgramHDNInkomend, TheCommandHandlesTheMessagesAndSetsTheBrokenFileAside)
{
    DefaultStartupServicesT services;
    services.openDossierDatabase();
    const QString offerteId = verstuurd(QStringLiteral("Offerteklant"));
    const QString statusId = verstuurd(QStringLiteral("Statusklant"));
    lever(QStringLiteral("HDN_OX_1.xml"),
          QStringLiteral("<Offerte><Header><VerzenderNaam>Oranjebank</VerzenderNaam><OntvangerNrHDN>123456"
                         "</OntvangerNrHDN><AanvraagVolgNr>%1</AanvraagVolgNr><BerichtSoort>OX Offerte</BerichtSoort>"
                         "</Header><PrintDoc><BestandType>PDF PDF-file</BestandType><EncodedData>JVBERi0xLjQK"
                         "</EncodedData></PrintDoc></Offerte>")
              .arg(offerteId));
    lever(QStringLiteral("HDN_SX_1.xml"),
          QStringLiteral("<StatusMelding><Header><OntvangerNrHDN>123456</OntvangerNrHDN><AanvraagVolgNr>%1"
                         "</AanvraagVolgNr></Header><Status><ResponsOpBerichtSoort>AX OfferteAanvraag"
                         "</ResponsOpBerichtSoort><AXBerichtStatusSpecificatie><StatusAXBericht>06 Naar notaris"
                         "</StatusAXBericht></AXBerichtStatusSpecificatie></Status></StatusMelding>")
              .arg(statusId));
    lever(QStringLiteral("kapot.xml"), QStringLiteral("<Offerte><Header>"));

    services.openBrowse(std::nullopt);
    auto *browse = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browse->form()));
    QAction *command = browse->form()->action(QStringLiteral("&HDN"),
                                              QStringLiteral("&Ontvangen en verwerken HDN-berichten"));
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    ASSERT_NE(browse->jobs().refreshOnceTimer(), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(browse->jobs().refreshOnceTimer(), "timeout", Qt::DirectConnection));

    BrowseTableModelT &list = browse->model();
    auto rijVan = [&](const QString &anId) {
        for (int i = 0; i < list.rowCount(); ++i)
            if (list.keyAt(i) == anId)
                return i;
        return -1;
    };
    const int offerteRij = rijVan(offerteId);
    const int statusRij = rijVan(statusId);
    ASSERT_GE(offerteRij, 0);
    ASSERT_GE(statusRij, 0);
    EXPECT_EQ(list.cellText(8, *list.rowAt(offerteRij)), QStringLiteral("Offerte ontvangen"));
    EXPECT_EQ(list.cellText(8, *list.rowAt(statusRij)),
              QStringLiteral("Offerte aanvraag Dossierstukken naar notaris"));
    EXPECT_EQ(list.cellText(31, *list.rowAt(statusRij)), QStringLiteral("Nieuwe actie"));

    // The offer's document in the dossier's folder, the messages filed.
    const QString uitvoer = EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder();
    EXPECT_TRUE(QFile::exists(QDir(uitvoer).filePath(offerteId + QStringLiteral("/Offerte_Oranjebank.pdf"))));
    EXPECT_TRUE(QFile::exists(QDir(uitvoer).filePath(statusId + QStringLiteral("/HDN/HDN_SX_1.xml"))));
    // The broken file aside, and the adviser told.
    EXPECT_EQ(QDir(indir()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(QFile::exists(QDir(TControllerDB::getDataMap()).filePath(HDNBestandTeksten::kApartMap +
                                                                         QStringLiteral("/kapot.xml"))));
    const QString paneel = browse->form()->statusPanel(4)->text();
    EXPECT_TRUE(paneel.startsWith(QStringLiteral("Het HDN-bericht kapot.xml is apart gezet: het bestand is geen "
                                                 "geldige XML")))
        << paneel.toStdString();
    EXPECT_EQ(browse->form()->statusPanel(5)->text(), QString());

    // A picture of the window for whoever looks at it.
    const QString foto = qEnvironmentVariable("TARVO_HDN_INKOMEND_SCREENSHOT");
    if (!foto.isEmpty()) {
        browse->form()->pageController()->setCurrentIndex(browse->form()->listTabIndex());
        browse->form()->grid()->selectRow(statusRij);
        QCoreApplication::processEvents();
        EXPECT_TRUE(browse->form()->grab().save(foto));
    }
}

TEST_F(ProgramHDNInkomend, APassOfFiftyMessagesKeepsTheWindowTurningUnderTheProgressWindow)
{
    const MetVoortgangVenstersT vensters;
    DefaultStartupServicesT services;
    services.openDossierDatabase();
    const QStringList ids = levertStatussen(50, 10);
    DossierBrowseControllerT *browse = openBrowse(services);
    ASSERT_NE(browse, nullptr);

    // A timer of the window's thread: it only ticks while the event loop turns.
    int tikkenMetVenster = 0;
    int tikkenInPas = 0;
    int voortgangMax = 0;
    bool tweedePasLiep = false;
    QTimer tik;
    tik.setInterval(1);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        if (!browse->jobs().passBusy())
            return;
        ++tikkenInPas;
        if (TfrmSimpleProgressBar *venster = voortgang()) {
            ++tikkenMetVenster;
            voortgangMax = venster->cxProgressBar->maximum();
            const QString foto = qEnvironmentVariable("TARVO_HDN_VOORTGANG_SCREENSHOT");
            if (!foto.isEmpty() && venster->cxProgressBar->value() == 25)
                venster->screen()->grabWindow(0).save(foto);
        }
        // The poll timer's tick meanwhile starts no second pass.
        if (tikkenInPas % 10 == 1) {
            const qsizetype voor = QDir(indir()).entryList(QDir::Files).size();
            browse->jobs().pollHDNCommunication();
            tweedePasLiep = tweedePasLiep || QDir(indir()).entryList(QDir::Files).size() != voor;
        }
    });
    tik.start();
    QAction *command = commando(*browse);
    ASSERT_NE(command, nullptr);
    command->trigger();
    tik.stop();

    EXPECT_GT(tikkenInPas, 10) << "the event loop turned while the pass ran";
    EXPECT_GT(tikkenMetVenster, 10) << "the progress window showed";
    EXPECT_EQ(voortgangMax, 51);
    EXPECT_FALSE(tweedePasLiep);
    EXPECT_EQ(voortgang(), nullptr) << "the progress window went with the pass";
    EXPECT_EQ(QDir(indir()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(gearchiveerd(ids), 50);
    EXPECT_EQ(browse->form()->statusPanel(4)->text(), QString());
}

TEST_F(ProgramHDNInkomend, AfbrekenStopsThePassBetweenTwoMessagesAndTheRestWaits)
{
    const MetVoortgangVenstersT vensters;
    DefaultStartupServicesT services;
    services.openDossierDatabase();
    const QStringList ids = levertStatussen(12, 3);
    DossierBrowseControllerT *browse = openBrowse(services);
    ASSERT_NE(browse, nullptr);
    QTimer tik;
    tik.setInterval(0);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        TfrmSimpleProgressBar *venster = voortgang();
        if (venster && venster->cxProgressBar->value() >= 4)
            QTest::mouseClick(venster->cxButton1, Qt::LeftButton);
    });
    tik.start();
    commando(*browse)->trigger();
    tik.stop();

    const int over = int(QDir(indir()).entryList(QDir::Files).size());
    EXPECT_GT(over, 0);
    EXPECT_LT(over, 12 - 3);
    EXPECT_EQ(gearchiveerd(ids), 12 - over);
    EXPECT_EQ(browse->form()->statusPanel(4)->text(),
              QStringLiteral("Het verwerken van de HDN-berichten is afgebroken: %1 bericht(en) worden de volgende "
                             "keer verwerkt.")
                  .arg(over));
    // The next pass takes the rest.
    commando(*browse)->trigger();
    EXPECT_EQ(QDir(indir()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(gearchiveerd(ids), 12);
}

} // namespace program_hdn_inkomend_test
