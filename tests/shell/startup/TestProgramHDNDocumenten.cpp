// In the running program: a lender's document request (DA) for a sent
// application arrives through the HDN in folder; "HDN|DA tonen en DX
// versturen" shows it in the DA/DX browse, the adviser answers the
// requested document with a PDF, the DX message and its envelope go to the
// HDN client's out folder and the list shows "Documentbericht klaargezet".
// On an application that came in over HDN, "HDN|DA maken en versturen"
// shows the DA form: the adviser composes the request from the shipped
// document kinds, sets a status and sends; the DA message and "DA.sbf" go
// to the out folder and the list shows "Document aanvraag bericht
// klaargezet". With TARVO_PAGES_SCREENSHOT set the windows are pictured
// beside that file.

#include "model/ModelDossier.h"
#include "pages/hdn/KestrBrowse.h"
#include "pages/hdn/KestrFormulier.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/startup/HDNProgrammaTestSupport.h"
#include "ui/controls/FormRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace program_hdn_documenten_test {

const QString kKantoor = QStringLiteral("HDN18");

// 16 June 2026, 09:00.
const QDateTime kNu(QDate(2026, 6, 16), QTime(9, 0, 0));

QString documentAanvraagVoor(const QString &anId)
{
    return QStringLiteral(
               "<DocumentAanvraagBericht><Header><VerzenderNrHDN>86</VerzenderNrHDN><VerzenderNaam>Oranjebank"
               "</VerzenderNaam><OntvangerNrHDN>123456</OntvangerNrHDN><OntvangerNaam>Adviesbureau De Toekomst"
               "</OntvangerNaam><BerichtSoort>DA DocumentAanvraag</BerichtSoort><AanvraagVolgNr>%1</AanvraagVolgNr>"
               "<AanvraagVersie>1</AanvraagVersie><PakketNaam>Bankpakket</PakketNaam><PakketVersie>4.2"
               "</PakketVersie><Valuta>EUR</Valuta><VerzendDt><Dag>15</Dag><Maand>6</Maand><Jaar>2026</Jaar>"
               "</VerzendDt><VerzendTijd><Uur>14</Uur><Minuten>5</Minuten><Seconden>0</Seconden></VerzendTijd>"
               "</Header><DocumentData><Kenmerk>DA-17</Kenmerk></DocumentData><DocumentKenmerk><SoortDocument>"
               "003 Werkgeversverklaring</SoortDocument><SoortDocumentOmschr>Werkgeversverklaring"
               "</SoortDocumentOmschr><DocumentStatus>01 Aan te leveren</DocumentStatus><DocumentStatusOmschr>"
               "Aan te leveren</DocumentStatusOmschr><Hypotheekgever><RefPartijNAWData IDREF=\"client\"/>"
               "<GeboorteDt><Dag>1</Dag><Maand>6</Maand><Jaar>1986</Jaar></GeboorteDt></Hypotheekgever>"
               "<DocumentStatusDt><Dag>15</Dag><Maand>6</Maand><Jaar>2026</Jaar></DocumentStatusDt>"
               "<DocumentStatusTijd><Uur>14</Uur><Minuten>5</Minuten><Seconden>0</Seconden></DocumentStatusTijd>"
               "<UitersteAanleverDt><Dag>30</Dag><Maand>6</Maand><Jaar>2026</Jaar></UitersteAanleverDt>"
               "</DocumentKenmerk><DocumentKenmerk><SoortDocument>010 Paspoort</SoortDocument>"
               "<SoortDocumentOmschr>Paspoort</SoortDocumentOmschr><DocumentStatus>04 Akkoord</DocumentStatus>"
               "<DocumentStatusOmschr>Akkoord</DocumentStatusOmschr><Hypotheekgever><RefPartijNAWData "
               "IDREF=\"client\"/><GeboorteDt><Dag>1</Dag><Maand>6</Maand><Jaar>1986</Jaar></GeboorteDt>"
               "</Hypotheekgever><DocumentStatusDt><Dag>15</Dag><Maand>6</Maand><Jaar>2026</Jaar>"
               "</DocumentStatusDt><DocumentStatusTijd><Uur>14</Uur><Minuten>5</Minuten><Seconden>0</Seconden>"
               "</DocumentStatusTijd></DocumentKenmerk><PartijNAWData ID=\"client\"><AchterNaam>Jansen"
               "</AchterNaam><VoorLetters>J</VoorLetters><Geslacht>M mannelijk</Geslacht></PartijNAWData>"
               "</DocumentAanvraagBericht>")
        .arg(anId);
}

void fotografeerDA(QWidget &aVenster, const QString &anAchtervoegsel)
{
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (file.isEmpty())
        return;
    aVenster.show();
    QTest::qWait(50);
    EXPECT_TRUE(aVenster.grab().save(QString(file).replace(QStringLiteral(".png"), anAchtervoegsel + QStringLiteral(".png"))));
}

class ProgramHDNDocumenten : public HDNProgrammaTest
{
protected:
    ProgramHDNDocumenten() : HDNProgrammaTest(kKantoor, kNu) {}

    // Selects the dossier's row in the browse list.
    void kies(DossierBrowseControllerT &aBrowse, const QString &anId)
    {
        aBrowse.form()->pageController()->setCurrentIndex(aBrowse.form()->listTabIndex());
        aBrowse.refresh();
        int rij = -1;
        for (int r = 0; r < aBrowse.model().rowCount(); ++r)
            if (aBrowse.model().keyAt(r) == anId)
                rij = r;
        ASSERT_GE(rij, 0);
        aBrowse.form()->selectRow(rij);
    }
    QString statusTekst(DossierBrowseControllerT &aBrowse, const QString &anId)
    {
        aBrowse.refresh();
        BrowseTableModelT &lijst = aBrowse.model();
        for (int r = 0; r < lijst.rowCount(); ++r)
            if (lijst.keyAt(r) == anId)
                return lijst.cellText(8, *lijst.rowAt(r));
        return {};
    }
};

TEST_F(ProgramHDNDocumenten, ARequestForDocumentsIsComposedOnTheDAFormAndPlaced)
{
    DefaultStartupServicesT services;
    services.openDossierDatabase();
    // An application that came in over HDN keeps its sender and number.
    const QString id = hdnDossier(QStringLiteral("Aanvraagklant"), 2);
    {
        auto storage = HypotheekDatabaseT::getInstance().openDossier(id);
        ASSERT_NE(storage, nullptr);
        auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
        auto &vervolg = d.Scenarios.getHypotheekBerekening(0).getScenariosVervolg();
        vervolg.OorspHDNVerzenderNr.setValue(86);
        vervolg.OorspHDNVerzenderNaam.setValue(QStringLiteral("Oranjebank"));
        vervolg.OorspHDNAanvraagVolgNr.setValue(QStringLiteral("ORB-2026-17"));
        auto &algemeen = d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        algemeen.ClientGegevens.Voornaam.setValue(QStringLiteral("J.P."));
        algemeen.PartnerGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        algemeen.PartnerGegevens.Voornaam.setValue(QStringLiteral("A."));
        // The birth dates the application carried (a request without them
        // is refused).
        algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1986));
        algemeen.PartnerGegevens.GeboorteDatum.setValue(MakeDate(2, 7, 1988));
        storage->save();
    }

    services.openBrowse(std::nullopt);
    auto *browse = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browse->form()));
    kies(*browse, id);
    QAction *da = browse->form()->action(QStringLiteral("&HDN"), QStringLiteral("DA maken en versturen"));
    ASSERT_NE(da, nullptr);
    ASSERT_TRUE(da->isEnabled());

    QStringList leeg;
    QStringList rijen;
    int soorten = 0;
    {
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            if (auto *templates = qobject_cast<TfrmDaTemplate *>(&aVenster)) {
                soorten = int(templates->rijen().size());
                templates->box(QStringLiteral("C3"))->click();
                templates->box(QStringLiteral("C2"))->click();
                templates->box(QStringLiteral("P1"))->click();
                fotografeerDA(*templates, QStringLiteral("-da-template"));
                return int(QDialog::Accepted);
            }
            auto *formulier = qobject_cast<TfrmKestr *>(&aVenster);
            if (!formulier)
                return int(QDialog::Rejected);
            for (TFramKestr *rij : formulier->rijen())
                leeg << rij->lblMain()->text();
            formulier->btnDAbericht()->click();
            formulier->rij(QStringLiteral("C2"))->lbStatus()->setCurrentText(QStringLiteral("03 - Ontvangen"));
            for (TFramKestr *rij : formulier->rijen())
                rijen << rij->objectName() + QLatin1Char('|') + rij->lblMain()->text();
            fotografeerDA(*formulier, QStringLiteral("-da-bericht"));
            formulier->btnVersturen()->click();
            return formulier->result();
        });
        da->trigger();
        EXPECT_EQ(runner.shown(), (QStringList{"frmKestr", "frmDaTemplate"}));
    }
    EXPECT_EQ(leeg, QStringList{KestrFormulierTeksten::kGeenBericht});
    EXPECT_EQ(soorten, 12);
    EXPECT_EQ(rijen, (QStringList{"X1|" + KestrFormulierTeksten::kClientKop, "C2|002 - Werkgeversverklaring",
                                  "C3|003 - Taxatierapport", "X4|", "X5|" + KestrFormulierTeksten::kPartnerKop,
                                  "P1|001 - Identiteitsbewijs"}));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();

    const QString outdir = QDir(hdnMap()).filePath(QStringLiteral("outdir"));
    EXPECT_TRUE(QFile::exists(QDir(outdir).filePath(QStringLiteral("DA.sbf"))));
    const QStringList uit = QDir(outdir).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    ASSERT_EQ(uit.size(), 1) << uit.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(uit[0].startsWith(id + QStringLiteral("_1_DA_2026616_"))) << uit[0].toStdString();
    QFile bericht(QDir(outdir).filePath(uit[0]));
    ASSERT_TRUE(bericht.open(QIODevice::ReadOnly));
    const QByteArray inhoud = bericht.readAll();
    EXPECT_TRUE(inhoud.contains("<SoortDocument>002 Werkgeversverklaring</SoortDocument>"));
    EXPECT_TRUE(inhoud.contains("<DocumentStatus>03 Ontvangen</DocumentStatus>"));
    EXPECT_TRUE(inhoud.contains("<AanvraagVolgNr>ORB-2026-17</AanvraagVolgNr>"));
    EXPECT_TRUE(inhoud.contains("<VoorLetters>JP</VoorLetters>"));
    EXPECT_EQ(statusTekst(*browse, id), QStringLiteral("Document aanvraag bericht klaargezet"));

    auto opnieuw = HypotheekDatabaseT::getInstance().openDossier(id);
    ASSERT_NE(opnieuw, nullptr);
    const auto &vervolg =
        static_cast<NewDossierDataT &>(*opnieuw->getObject()).Scenarios.getHypotheekBerekening(0).getScenariosVervolg();
    EXPECT_EQ(vervolg.DAstatusClient.getValue(), QStringLiteral("031000000000"));
    EXPECT_EQ(vervolg.DAstatusPartner.getValue(), QStringLiteral("100000000000"));
    EXPECT_EQ(vervolg.HDNDAAanvraagVersie.getValue(), 1);
}

TEST_F(ProgramHDNDocumenten, TheReceivedRequestIsAnsweredWithADXMessageFromTheBrowse)
{
    DefaultStartupServicesT services;
    services.openDossierDatabase();
    const QString id = hdnDossier(QStringLiteral("Documentklant"), 2);
    {
        QFile bestand(QDir(indir()).filePath(QStringLiteral("HDN_DA_1.xml")));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(documentAanvraagVoor(id).toUtf8());
    }
    const QString pdf = fDir.filePath(QStringLiteral("werkgeversverklaring.pdf"));
    {
        QFile bestand(pdf);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(QByteArray("%PDF-1.4\n\x00\xff", 11));
    }

    services.openBrowse(std::nullopt);
    auto *browse = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browse->form()));
    browse->form()->action(QStringLiteral("&HDN"), QStringLiteral("&Ontvangen en verwerken HDN-berichten"))->trigger();
    ASSERT_TRUE(QDir(indir()).entryList(QDir::Files).isEmpty());
    // The command says what it did: the message it took in.
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("1 ontvangen bericht(en) verwerkt")))
        << dialogs.texts().first().toStdString();
    dialogs.clear();
    browse->form()->pageController()->setCurrentIndex(browse->form()->listTabIndex());
    browse->refresh();
    int rij = -1;
    for (int r = 0; r < browse->model().rowCount(); ++r)
        if (browse->model().keyAt(r) == id)
            rij = r;
    ASSERT_GE(rij, 0);
    browse->form()->selectRow(rij);

    EXPECT_TRUE(browse->form()->action(QStringLiteral("&HDN"), QStringLiteral("DA maken en versturen"))->isEnabled());
    QAction *dx = browse->form()->action(QStringLiteral("&HDN"), QStringLiteral("DA tonen en DX versturen"));
    ASSERT_NE(dx, nullptr);
    ASSERT_TRUE(dx->isEnabled());
    QStringList regels;
    QList<int> hoogtes;
    QString geupload;
    dialogs.addAnswer(IDYES);
    {
        ScopedFormRunnerT runner(
            [&](QDialog &aVenster) {
                auto *venster = qobject_cast<TfrmKestrBrowse *>(&aVenster);
                if (!venster)
                    return int(QDialog::Rejected);
                for (int i = 0; i < venster->lbBrowseBox()->topLevelItemCount(); ++i)
                    regels << venster->lbBrowseBox()->topLevelItem(i)->text(0) + QLatin1Char('=') +
                                  venster->lbBrowseBox()->topLevelItem(i)->text(1);
                for (TFramKestrHistory *document : venster->rijen())
                    hoogtes << document->height();
                if (!venster->rijen().isEmpty()) {
                    QTest::mouseClick(venster->rijen()[0]->btnUpload(), Qt::LeftButton);
                    geupload = venster->rijen()[0]->lblUploadDocument()->text();
                }
                const QString foto = qEnvironmentVariable("TARVO_HDN_DX_SCREENSHOT");
                if (!foto.isEmpty()) {
                    venster->show();
                    QTest::qWait(50);
                    EXPECT_TRUE(venster->grab().save(foto));
                }
                fotografeerDA(*venster, QStringLiteral("-dx-browse"));
                return int(QDialog::Accepted);
            },
            [&](const OpenFileRequestT &) { return pdf; });
        dx->trigger();
        EXPECT_EQ(runner.shown(), QStringList{"frmKestrBrowse"});
    }
    EXPECT_EQ(regels, (QStringList{"Verzender=Oranjebank", "Laatste bericht=15-06-2026", "Hypotheekgever=Jansen",
                                   "Aanvraagnr=" + id}));
    EXPECT_EQ(hoogtes, (QList<int>{100, 80}));
    EXPECT_EQ(geupload, QStringLiteral("werkgeversverklaring.pdf"));
    EXPECT_EQ(dialogs.texts(), QStringList{KestrBrowseTeksten::kDirectVerzonden});

    const QString outdir = QDir(hdnMap()).filePath(QStringLiteral("outdir"));
    const QStringList uit = QDir(outdir).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(uit.size(), 2) << uit.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(uit[0], QStringLiteral("DX.sbf"));
    EXPECT_TRUE(uit[1].startsWith(QStringLiteral("DX_client_003 Werkgeversverklaring_20260616_")));

    BrowseTableModelT &lijst = browse->model();
    browse->refresh();
    for (int r = 0; r < lijst.rowCount(); ++r)
        if (lijst.keyAt(r) == id) {
            EXPECT_EQ(lijst.cellText(8, *lijst.rowAt(r)), QStringLiteral("Documentbericht klaargezet"));
        }
}

} // namespace program_hdn_documenten_test
