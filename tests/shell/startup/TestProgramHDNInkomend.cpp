// The HDN in folder in the running program: an offer, a status message and
// a broken file wait there; "HDN|&Ontvangen en verwerken HDN-berichten"
// moves both dossiers on in the list's status column, saves the offer's
// document in the dossier's folder, sets the broken file aside and says so
// in the window's message panel.

#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/exchange/incoming/HDNBerichtBestanden.h"
#include "persistence/DatabaseConnectie.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/startup/HDNProgrammaTestSupport.h"

#include <QAction>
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

} // namespace program_hdn_inkomend_test
