// In the running program: an application that reached the office from
// another intermediary gets the lender's status message and offer through
// the HDN in folder; "HDN|&Toon status informatie" shows both events in the
// history window, "Versturen van de offerte via HDN naar de adviseur" shows
// the offer in the forwarding window, and "Doorsturen met HDN" places the
// addressed copy with its envelope in the HDN client's out folder and moves
// the dossier to "Offerte doorgestuurd".

#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/exchange/HDNOfferteDoorsturen.h"
#include "hdn/exchange/HDNXml.h"
#include "model/ModelBerekeningItem.h"
#include "pages/hdn/HDNHistorieVenster.h"
#include "pages/hdn/OfferteDoorsturenVenster.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/startup/HDNProgrammaTestSupport.h"
#include "ui/controls/FormRunner.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace program_hdn_historie_test {

const QString kKantoor = QStringLiteral("HDN17");

// 16 June 2026, 09:00.
const QDateTime kNu(QDate(2026, 6, 16), QTime(9, 0, 0));

class ProgramHDNHistorie : public HDNProgrammaTest
{
protected:
    ProgramHDNHistorie() : HDNProgrammaTest(kKantoor, kNu) {}

    void lever(const QString &aNaam, const QString &aTekst)
    {
        QFile bestand(QDir(indir()).filePath(aNaam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(aTekst.toUtf8());
    }
    // A sent application that came from Adviesburo Jansen (HDN 4711), who
    // wants his offers back over HDN.
    QString doorgestuurdeAanvraag()
    {
        auto storage = HypotheekDatabaseT::getInstance().newDossier();
        auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
        d.initialiseNew(false, fKantoor);
        auto &berekening = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew());
        NewDossierDataT::initialiseBerekening(berekening);
        d.BrowseOnlyNaamClient.setValue(QStringLiteral("Jansen"));
        d.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop Dorpsstraat"));
        d.Status.getStatus().statusHDN.getStatusHDN().HDNStatus.setValue(2);
        d.HDNStatus.setValue(2);
        HypotheekBerekeningVervolgItemDataT &v = berekening.getScenariosVervolg();
        v.OorspHDNVerzenderNr.setValue(4711);
        v.OorspHDNVerzenderNaam.setValue(QStringLiteral("Adviesburo Jansen"));
        v.OorspHDNAanvraagVolgNr.setValue(QStringLiteral("JAN-2026-17"));
        v.OorspHDNAanvraagVersie.setValue(1);
        v.OorspHDNVoorkeurRetour.setValue(QStringLiteral("2"));
        storage->save();
        fDossiers << d.HypotheekId.getValue();
        return d.HypotheekId.getValue();
    }
    static QAction *commando(DossierBrowseControllerT &aBrowse, const QString &aCaption)
    {
        return aBrowse.form()->action(QStringLiteral("&HDN"), aCaption);
    }
    // The calculation's row on the list of calculations.
    static void selecteer(DossierBrowseControllerT &aBrowse, const QString &anId)
    {
        aBrowse.form()->pageController()->setCurrentIndex(aBrowse.form()->listTabIndex());
        aBrowse.refresh();
        for (int rij = 0; rij < aBrowse.model().rowCount(); ++rij)
            if (aBrowse.model().keyAt(rij) == anId) {
                aBrowse.form()->selectRow(rij);
                return;
            }
        ADD_FAILURE() << "not listed: " << anId.toStdString();
    }
    static void foto(QWidget &aVenster, const char *aVariabele)
    {
        const QString pad = qEnvironmentVariable(aVariabele);
        if (pad.isEmpty())
            return;
        aVenster.show();
        QTest::qWait(50);
        EXPECT_TRUE(aVenster.grab().save(pad));
    }
};

TEST_F(ProgramHDNHistorie, TheHistoryShowsTheEventsAndTheOfferIsForwardedToTheFirstSender)
{
    DefaultStartupServicesT services;
    services.openDossierDatabase();
    const QString id = doorgestuurdeAanvraag();
    lever(QStringLiteral("HDN_SX_1.xml"),
          QStringLiteral("<StatusMelding><Header><OntvangerNrHDN>123456</OntvangerNrHDN><AanvraagVolgNr>%1"
                         "</AanvraagVolgNr><BerichtSoort>SX Statusmelding</BerichtSoort></Header><Status>"
                         "<ResponsOpBerichtSoort>AX OfferteAanvraag</ResponsOpBerichtSoort><AXBerichtStatusSpecificatie>"
                         "<StatusAXBericht>06 Naar notaris</StatusAXBericht></AXBerichtStatusSpecificatie>"
                         "<URL>https://extranet.oranjebank.example/status/17</URL></Status></StatusMelding>")
              .arg(id));
    lever(QStringLiteral("HDN_OX_1.xml"),
          QStringLiteral("<Offerte><Header><BerichtSoort>OX Offerte</BerichtSoort><VerzenderNaam>Oranjebank"
                         "</VerzenderNaam><VerzenderNrHDN>86</VerzenderNrHDN><OntvangerNaam>Adviesbureau De Toekomst"
                         "</OntvangerNaam><OntvangerNrHDN>123456</OntvangerNrHDN><AanvraagVolgNr>%1</AanvraagVolgNr>"
                         "<AanvraagVersie>1</AanvraagVersie><VerzendDt><Dag>16</Dag><Maand>6</Maand><Jaar>2026</Jaar>"
                         "</VerzendDt></Header><OfferteData><Financier>Oranjebank</Financier><PlaatsNaam>Utrecht"
                         "</PlaatsNaam><KvKNummer>12345678</KvKNummer><AcceptatieDt><Dag>30</Dag><Maand>6</Maand>"
                         "<Jaar>2026</Jaar></AcceptatieDt><GeldigheidsDt><Dag>16</Dag><Maand>9</Maand><Jaar>2026</Jaar>"
                         "</GeldigheidsDt></OfferteData></Offerte>")
              .arg(id));

    services.openBrowse(std::nullopt);
    auto *browse = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browse->form()));
    commando(*browse, QStringLiteral("&Ontvangen en verwerken HDN-berichten"))->trigger();
    ASSERT_TRUE(QDir(indir()).entryList(QDir::Files).isEmpty());
    // The command says what it did: the status and the offer taken in.
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("2 ontvangen bericht(en) verwerkt")))
        << dialogs.texts().first().toStdString();
    dialogs.clear();
    selecteer(*browse, id);

    // The history window.
    QAction *toon = commando(*browse, QStringLiteral("&Toon status informatie"));
    ASSERT_NE(toon, nullptr);
    ASSERT_TRUE(toon->isEnabled());
    QString titel;
    QStringList dagen;
    QStringList statussen;
    bool link = false;
    bool kvk = false;
    {
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            auto *venster = qobject_cast<THDNHistoryDlg *>(&aVenster);
            if (!venster)
                return int(QDialog::Rejected);
            titel = venster->windowTitle();
            for (int i = 0; i < venster->ListBox1()->count(); ++i)
                dagen << venster->ListBox1()->item(i)->text();
            for (TFramHDNhistoryItem *kaart : venster->kaartenVanDag()) {
                statussen << kaart->waarde(TFramHDNhistoryItem::Status)->text();
                link = link || kaart->isLink(kaart->waarde(TFramHDNhistoryItem::Document));
                kvk = kvk || kaart->isRegelZichtbaar(TFramHDNhistoryItem::KvKNummer);
            }
            foto(*venster, "TARVO_HDN_HISTORIE_SCREENSHOT");
            return int(QDialog::Accepted);
        });
        toon->trigger();
        EXPECT_EQ(runner.shown(), QStringList{"HDNHistoryDlg"});
    }
    EXPECT_EQ(titel, QStringLiteral("HDN status informatie  Jansen, Aankoop Dorpsstraat"));
    EXPECT_EQ(dagen, (QStringList{"Alles", "16 jun 2026"}));
    ASSERT_EQ(statussen.size(), 2);
    EXPECT_TRUE(link) << "the status message's extranet address is a link";
    EXPECT_TRUE(kvk) << "the offer's chamber-of-commerce number is shown";

    // The forwarding window.
    QAction *doorsturen = commando(*browse, QStringLiteral("Versturen van de offerte via HDN naar de adviseur"));
    ASSERT_NE(doorsturen, nullptr);
    ASSERT_TRUE(doorsturen->isEnabled());
    QStringList kaartDocumenten;
    {
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            auto *venster = qobject_cast<TFrmOfferteDoorSturen *>(&aVenster);
            if (!venster)
                return int(QDialog::Rejected);
            titel = venster->windowTitle();
            EXPECT_EQ(venster->offerteKaarten().size(), 1);
            if (TFramOfferteHistory *kaart = venster->offerteKaarten().value(0)) {
                EXPECT_EQ(kaart->waarde(TFramOfferteHistory::Status)->text(), QStringLiteral("Offerte ontvangen"));
                EXPECT_FALSE(kaart->btnDoorsturenHDN()->isHidden());
                QTest::mouseClick(kaart->btnDoorsturenHDN(), Qt::LeftButton);
            }
            // The copy's card forwards and opens the copy too.
            if (TFramOfferteHistory *kopie = venster->offerteKaarten().value(1)) {
                EXPECT_FALSE(kopie->btnDoorsturenHDN()->isHidden());
            }
            for (TFramOfferteHistory *kaart : venster->offerteKaarten())
                kaartDocumenten << kaart->waarde(TFramOfferteHistory::Document)->text();
            foto(*venster, "TARVO_HDN_DOORSTUREN_SCREENSHOT");
            return int(QDialog::Accepted);
        });
        doorsturen->trigger();
        EXPECT_EQ(runner.shown(), QStringList{"FrmOfferteDoorSturen"});
    }
    EXPECT_EQ(titel, QStringLiteral("Offerte status informatie  Jansen, Aankoop Dorpsstraat, aanmaak datum:16 juni 2026"));
    EXPECT_EQ(kaartDocumenten, (QStringList{"HDN_OX_1.xml", "0_HDN_OX_1.xml"}));
    EXPECT_EQ(dialogs.texts(), QStringList{OfferteDoorsturenTeksten::kGereed});

    // The copy addressed to the first sender, with its envelope, in the out folder.
    const QString outdir = QDir(hdnMap()).filePath(QStringLiteral("outdir"));
    EXPECT_EQ(QDir(outdir).entryList(QDir::Files, QDir::Name), (QStringList{"0_HDN_OX_1.xml", "OX.sbf"}));
    QFile kopie(QDir(outdir).filePath(QStringLiteral("0_HDN_OX_1.xml")));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    QDomDocument bericht;
    ASSERT_TRUE(bericht.setContent(kopie.readAll()));
    const QDomElement wortel = bericht.documentElement();
    EXPECT_EQ(hdn_xml::tekst(wortel, QStringLiteral("Header/OntvangerNrHDN")), QStringLiteral("4711"));
    EXPECT_EQ(hdn_xml::tekst(wortel, QStringLiteral("Header/OntvangerNaam")), QStringLiteral("Adviesburo Jansen"));
    EXPECT_EQ(hdn_xml::tekst(wortel, QStringLiteral("Header/VerzenderNrHDN")), QStringLiteral("123456"));
    EXPECT_EQ(hdn_xml::tekst(wortel, QStringLiteral("Header/AanvraagVolgNr")), QStringLiteral("JAN-2026-17"));
    QFile envelop(QDir(outdir).filePath(QStringLiteral("OX.sbf")));
    ASSERT_TRUE(envelop.open(QIODevice::ReadOnly));
    EXPECT_TRUE(envelop.readAll().endsWith("0_HDN_OX_1.xml\r\nDEST=4711\r\n"));

    // The list shows the new status.
    selecteer(*browse, id);
    BrowseTableModelT &lijst = browse->model();
    for (int rij = 0; rij < lijst.rowCount(); ++rij)
        if (lijst.keyAt(rij) == id) {
            EXPECT_EQ(lijst.cellText(8, *lijst.rowAt(rij)), QStringLiteral("Offerte doorgestuurd"));
        }
    const QString foto = qEnvironmentVariable("TARVO_HDN_BROWSE_SCREENSHOT");
    if (!foto.isEmpty()) {
        EXPECT_TRUE(browse->form()->grab().save(foto));
    }
}

} // namespace program_hdn_historie_test
