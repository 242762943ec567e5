// The browse window's "&Bestand" > "Importeren online klantprofiel" in the
// running program against the demonstration data services: the pick list
// shows the last month's client, "Alle clienten" every stored profile, and
// the chosen profile becomes a new calculation "Import klantProfiel" with the
// client and the stored profile answers. With TARVO_PAGES_SCREENSHOT set the
// pick list is pictured beside that file.

#include "core/base/Dates.h"
#include "core/platform/PlatformPaths.h"
#include "exchange/webimport/WebLinks.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "shell/browse/ImportDialogs.h"
#include "shell/browse/WebDataEntryClients.h"
#include "ui/controls/FormRunner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>

#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramWebImport : public ProgramWizardTest
{
protected:
    ProgramWebImport() : ProgramWizardTest(MakeDate(17, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        fDienst = std::make_unique<centraaltest::CentraalDienstT>(nullptr, QString(), QString(),
                                                                  QList<QPair<QString, QString>>{},
                                                                  QStringLiteral("standins/si-webdata"));
        ASSERT_GT(fDienst->poort(), 0);
        // The office points the client-profile service at this test's service.
        fWeblinks = QDir(PlatformPathsT::userConfigFolder()).filePath(weblinks::kBestand);
        QDir().mkpath(PlatformPathsT::userConfigFolder());
        QFile f(fWeblinks);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<weblinks><KLANTPROFIEL_SERVICE>%1/KlantProfielDataService.asmx</KLANTPROFIEL_SERVICE></weblinks>")
                    .arg(fDienst->host())
                    .toUtf8());
        f.close();
        startMetDossier(QStringLiteral("Aankoop Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &) {});
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        QFile::remove(fWeblinks);
    }

    std::unique_ptr<centraaltest::CentraalDienstT> fDienst;
    QString fWeblinks;
};

TEST_F(ProgramWebImport, TheChosenOnlineProfileBecomesANewCalculation)
{
    QAction *import = browse->form()->action(QStringLiteral("&Bestand"), QStringLiteral("Importeren online klantprofiel"));
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(import->isEnabled()) << "the program installs the online import";

    QString titel, aantalMaand, aantalAlle, eersteNaam;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        if (auto *doel = qobject_cast<TfrmImportTarget *>(&aVenster)) {
            doel->setKeuze(TfrmImportTarget::NieuwStandaard);
            return int(QDialog::Accepted);
        }
        auto *lijst = dynamic_cast<TfrmWebDataEntryClients *>(&aVenster);
        if (!lijst)
            return int(QDialog::Rejected);
        lijst->show();
        titel = lijst->windowTitle();
        aantalMaand = lijst->aantal()->text();
        lijst->filter()->setCurrentIndex(0); // "Alle clienten"
        aantalAlle = lijst->aantal()->text();
        eersteNaam = lijst->grid()->item(0, 0)->text();
        lijst->grid()->selectRow(0);
        QApplication::processEvents();
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(lijst->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-webimport.png"))));
        }
        lijst->selecteer();
        lijst->hide();
        return int(QDialog::Accepted);
    });
    dialogs.addAnswer(IDNO); // not opened now
    import->trigger();

    EXPECT_EQ(titel, QStringLiteral("Selecteer de klant voor de import van het klantprofiel"));
    EXPECT_EQ(aantalMaand, QStringLiteral("1"));
    EXPECT_EQ(aantalAlle, QStringLiteral("4"));
    EXPECT_EQ(eersteNaam, QStringLiteral("K. Referentie"));
    ASSERT_EQ(browse->model().rowCount(), 2) << dialogs.texts().join('|').toStdString();
    auto storage = HypotheekDatabaseT::getInstance().openDossier(browse->getSelectedKey());
    ASSERT_NE(storage, nullptr);
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    EXPECT_EQ(dossier.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Import klantProfiel"));
    const AnalyseAlgemeenDataT &alg = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    EXPECT_EQ(alg.ClientGegevens.Achternaam.getValue(), QStringLiteral("Referentie"));
    EXPECT_EQ(alg.ClientGegevens.Postcode.getValue(), QStringLiteral("3511AB"));
    EXPECT_EQ(alg.KlantProfielNew.getObject().DoelstellingVraag3.getValue(),
              QStringLiteral("Een betaalbare woning voor het gezin (Demonstratie)"));
    EXPECT_TRUE(alg.KlantProfielNew.getObject().DoelstellingVraag2_1.getValue());
}

} // namespace
