// "HDN|&Ontvangen en verwerken HDN-berichten" in an office that does not
// use the program's HDN channel: an office without an HDN folder is told
// that HDN is not set up and where to set it, and the window goes on; an
// office with HDN software of its own (a folder, no channel) leaves the
// application in the out folder for that software and is told so, with the
// answers of the in folder processed as ever.

#include "hdn/exchange/transport/HDNKanaal.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/startup/HDNProgrammaTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace program_hdn_zonder_kanaal_test {

const QDateTime kNu(QDate(2026, 12, 31), QTime(10, 0, 0));

class ProgramHDNZonderKanaal : public HDNProgrammaTest
{
protected:
    ProgramHDNZonderKanaal() : HDNProgrammaTest(QStringLiteral("HDN12"), kNu) {}

    DossierBrowseControllerT *openBrowse()
    {
        fServices.openDossierDatabase();
        fServices.openBrowse(std::nullopt);
        auto *browse = dynamic_cast<DossierBrowseControllerT *>(fServices.browseController());
        if (browse) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(browse->form()));
        }
        return browse;
    }
    static QAction *commando(DossierBrowseControllerT &aBrowse)
    {
        return aBrowse.form()->action(QStringLiteral("&HDN"),
                                      QStringLiteral("&Ontvangen en verwerken HDN-berichten"));
    }
    void schrijf(const QString &aPad, const QByteArray &anInhoud)
    {
        QFile bestand(aPad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(anInhoud);
    }
    QString alleTeksten() const { return dialogs.texts().join(QLatin1Char('|')); }

    DefaultStartupServicesT fServices;
};

TEST_F(ProgramHDNZonderKanaal, AnOfficeWithoutAnHDNFolderIsToldWhereToSetItAndGoesOn)
{
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    kantoor->HDNLiteMap.setValue(QString());
    KantoorDatabaseT::getInstance()->saveKantoor();
    DossierBrowseControllerT *browse = openBrowse();
    ASSERT_NE(browse, nullptr);
    QAction *item = commando(*browse);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    dialogs.clear();
    item->trigger();
    ASSERT_EQ(dialogs.count(), 1) << alleTeksten().toStdString();
    EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral(
        "HDN is niet ingesteld. Er is geen HDN-gegevensmap opgegeven: vul in kantoorinstellingen, "
        "tabblad Communicatie, bij \"HDN-gegevensmap\"")))
        << alleTeksten().toStdString();
    // The window goes on: the command can be chosen again.
    EXPECT_TRUE(browse->form()->isVisible());
    dialogs.clear();
    item->trigger();
    EXPECT_EQ(dialogs.count(), 1) << alleTeksten().toStdString();
}

TEST_F(ProgramHDNZonderKanaal, WithoutAChannelTheApplicationWaitsForTheOfficesOwnSoftware)
{
    ASSERT_TRUE(HDNKanaalAdres(hdnMap()).isEmpty());
    const QString id = hdnDossier(QStringLiteral("Eigen software"), 2);
    const QString aanvraag = QDir(hdnMap()).filePath(QStringLiteral("outdir/AXOB_1.xml"));
    ASSERT_NO_FATAL_FAILURE(schrijf(aanvraag, "<OfferteAanvraag/>"));
    ASSERT_NO_FATAL_FAILURE(schrijf(
        QDir(indir()).filePath(QStringLiteral("HDN_OX_1.xml")),
        QStringLiteral(
            "<Offerte><Header><VerzenderNaam>Oranjebank</VerzenderNaam><OntvangerNrHDN>123456"
            "</OntvangerNrHDN><AanvraagVolgNr>%1</AanvraagVolgNr><BerichtSoort>OX "
            "Offerte</BerichtSoort>"
            "</Header></Offerte>")
            .arg(id)
            .toUtf8()));
    DossierBrowseControllerT *browse = openBrowse();
    ASSERT_NE(browse, nullptr);
    dialogs.clear();
    commando(*browse)->trigger();
    const QString tekst = alleTeksten();
    EXPECT_TRUE(tekst.contains(
        QStringLiteral("HDN: 0 bericht(en) verzonden, 1 ontvangen bericht(en) verwerkt.")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("1 bericht(en) staan in ")) &&
                tekst.contains(QStringLiteral(" klaar voor uw HDN-communicatiesoftware")))
        << tekst.toStdString();
    EXPECT_TRUE(QFile::exists(aanvraag));
    EXPECT_FALSE(QFileInfo::exists(QDir(hdnMap()).filePath(HDNKanaalTeksten::kVerzondenMap)));
}

} // namespace program_hdn_zonder_kanaal_test
