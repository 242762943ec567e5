// The browse window's "Kredietverstrekking" > "Documenten uploaden": the
// upload form in search mode finds the client's credit request by part of
// the surname, shows its data and sends a scanned document to the
// demonstration EDR Works under the office's login; the firm receives it
// with its attachment type. With TARVO_PAGES_SCREENSHOT set the form is
// pictured beside that file.

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/platform/Registry.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/mortgage/advicefee/EDRUploadForm.h"
#include "ui/controls/FormRunner.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/shell/startup/EigenMachineInstellingen.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

RegistryT edrInstellingen()
{
    return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("EDRWorks"), true);
}

class ProgramEDRUpload : public ProgramWizardTest
{
protected:
    ProgramEDRUpload() : ProgramWizardTest(MakeDate(17, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        ASSERT_TRUE(fVang.isValid());
        fDienst = std::make_unique<centraaltest::CentraalDienstT>(nullptr, QString(), fVang.path(), QList<QPair<QString, QString>>{},
                                                                  QStringLiteral("standins/si-edr"));
        ASSERT_GT(fDienst->poort(), 0);
        ASSERT_TRUE(edrInstellingen().writeString(QStringLiteral("Adres"), fDienst->host()));
        // The office works with the firm's production service under its own login.
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        KantoorDataT *kantoor = kantoren->getKantoorData();
        ASSERT_NE(kantoor, nullptr);
        kantoor->EDRaan.setValue(true);
        kantoor->EDRtestserver.setValue(false);
        kantoor->EDRgebruikersnaam.setValue(QStringLiteral("kantoor-demo"));
        kantoor->EDRwachtwoord.setGeheim(QStringLiteral("Demo-Wachtwoord-1"));
        kantoren->saveKantoor();
        startMetDossier(QStringLiteral("Krediet Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &dossier) {
            auto &alg = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
            alg.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
            alg.ClientGegevens.Straat.setValue(QStringLiteral("Kerkstraat"));
            alg.ClientGegevens.Huisnummer.setValue(QStringLiteral("1"));
            alg.ClientGegevens.Postcode.setValue(QStringLiteral("3511ab"));
            alg.ClientGegevens.Plaats.setValue(QStringLiteral("Utrecht"));
            alg.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
            NewDossierDataT::initialiseBerekening(item);
            item.Omschrijving.setValue(QStringLiteral("Aankoop met krediet"));
            auto &vervolg = item.getScenariosVervolg();
            vervolg.EDRworkflowID.setValue(5001);
            vervolg.EDRtermijn.setValue(24);
            vervolg.EDRtermijnbetaling.setValue(114.58);
            vervolg.EDRcreditcheckdata.setValue(QStringLiteral("advies=2500;PostcodeNr1=3511ab;"));
        });
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        edrInstellingen().deleteValue(QStringLiteral("Adres"));
        // Other walks of this process expect an office without a login.
        if (KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance())
            if (KantoorDataT *kantoor = kantoren->getKantoorData()) {
                kantoor->EDRgebruikersnaam.setValue(QString());
                kantoor->EDRwachtwoord.setGeheim(QString());
                kantoren->saveKantoor();
            }
        KantoorDatabaseT::releaseInstance();
    }

    // The firm's address lives in the local machine's settings, which the
    // shards of this program share: this walk has a copy of its own, as the
    // credit-check walk does.
    EigenMachineInstellingenT fMachine;
    QTemporaryDir fVang;
    std::unique_ptr<centraaltest::CentraalDienstT> fDienst;
};

TEST_F(ProgramEDRUpload, TheBrowseWindowFindsTheRequestAndSendsADocumentToTheFirm)
{
    QAction *upload = browse->form()->action(QStringLiteral("Kredietverstrekking"), QStringLiteral("Documenten uploaden"));
    ASSERT_NE(upload, nullptr);
    ASSERT_TRUE(upload->isEnabled()) << "the program installs the upload form";

    const QString scan = QDir(fVang.path()).filePath(QStringLiteral("loonstrook.pdf"));
    {
        QFile f(scan);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 loonstrook");
    }
    QStringList vensters;
    QStringList rijen;
    QString achternaam, factuur, geboren;
    bool vinkje = false;
    ScopedFormRunnerT runner(
        [&](QDialog &aVenster) {
            vensters << aVenster.objectName();
            if (auto *resultaat = dynamic_cast<TfrmEDRzoekresultaat *>(&aVenster)) {
                for (int r = 0; r < resultaat->grid()->rowCount(); ++r)
                    rijen << resultaat->grid()->item(r, 0)->text() + QLatin1Char('|') + resultaat->grid()->item(r, 2)->text();
                resultaat->grid()->selectRow(0);
                return int(QDialog::Accepted);
            }
            auto *form = dynamic_cast<TfrmEDRUploaden *>(&aVenster);
            if (!form)
                return int(QDialog::Rejected);
            form->show();
            EXPECT_TRUE(form->referentienummer()->isEnabled()) << "search mode from the browse window";
            EXPECT_TRUE(form->gegevens()->isHidden());
            form->klantnaam()->setText(QStringLiteral("jans"));
            form->findChild<QPushButton *>(QStringLiteral("btnZoek"))->click();
            achternaam = form->waarde(QStringLiteral("Achternaam"));
            factuur = form->waarde(QStringLiteral("Factuurbedrag"));
            geboren = form->waarde(QStringLiteral("Geboortedatum"));
            form->findChild<QPushButton *>(QStringLiteral("btnUpload2"))->click();
            vinkje = !form->findChild<QWidget *>(QStringLiteral("imgInk"))->isHidden();
            QApplication::processEvents();
            const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
            if (!file.isEmpty()) {
                EXPECT_TRUE(form->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-edrupload.png"))));
            }
            form->hide();
            return int(QDialog::Rejected);
        },
        [&](const OpenFileRequestT &aVraag) {
            EXPECT_EQ(aVraag.caption, QStringLiteral("Selecteer de kopie van het bewijs van inkomen."));
            return scan;
        });
    upload->trigger();

    EXPECT_EQ(vensters, (QStringList{QStringLiteral("frmEDRUploaden"), QStringLiteral("frmEDRzoekresultaat")}));
    EXPECT_EQ(rijen, QStringList{QStringLiteral("Jansen|5001")});
    // The firm took the document: the adviser is told so.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Het uploaden van het document is succesvol verlopen.")});
    EXPECT_EQ(achternaam, QStringLiteral("Jansen"));
    EXPECT_EQ(factuur, FormatBedragCenten(2500.0));
    EXPECT_EQ(geboren, QStringLiteral("05 mei 1985"));
    EXPECT_TRUE(vinkje);

    // The firm received the document with its kind under the office's login.
    const QStringList gevangen = QDir(fVang.path()).entryList({QStringLiteral("edr-AddAttachment-*.txt")});
    ASSERT_EQ(gevangen.size(), 1);
    QFile f(QDir(fVang.path()).filePath(gevangen.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString verzoek = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(verzoek.contains(QStringLiteral("kantoor-demo")));
    EXPECT_TRUE(verzoek.contains(QStringLiteral("ProofOfIncome"))) << verzoek.left(400).toStdString();
    EXPECT_TRUE(verzoek.contains(QString::fromLatin1(QByteArray("%PDF-1.4 loonstrook").toBase64())));
}

} // namespace
