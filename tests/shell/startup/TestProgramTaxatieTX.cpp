// The valuation request's TX message through the program's own writer
// (WriteTX, as the send of the HDN valuation page calls it): the reference
// dossier's valuation request to the valuer of its route (looked up in the
// program's product database), prepared by the HDN object for the valuer,
// written, placed by the delivery in the HDN client's out folder of the
// program's office record with its envelope, and recorded with status 84 in
// the dossier, which is saved. The placed file is the golden TX message
// byte for byte; the request's sequence number is the dossier's key. An
// office without an HDN folder places nothing and says so.

#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/documents/DAController.h"
#include "model/HDNEnums.h"
#include "model/ModelHDNStatus.h"
#include "pages/valuation/Taxateurs.h"
#include "pages/valuation/TaxatieViaHDNVerzending.h"
#include "shell/startup/DefaultStartupServices.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include "tests/hdn/exchange/HDNReferentieBerichten.h"
#include "tests/shell/startup/HDNProgrammaTestSupport.h"

#include <gtest/gtest.h>

namespace program_taxatie_tx_test {

// The golden message's sequence number.
const QString kDossierSleutel = QStringLiteral("DEMO-0001");

QByteArray lees(const QString &aPad)
{
    QFile bestand(aPad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

class ProgramTaxatieTX : public HDNProgrammaTest
{
protected:
    ProgramTaxatieTX() : HDNProgrammaTest(QStringLiteral("HDNTX"), QDateTime(QDate(2026, 6, 15), QTime(12, 0, 0)))
    {
    }

    void SetUp() override
    {
        HDNProgrammaTest::SetUp();
        if (HasFatalFailure())
            return;
        // The program's stamps never run back in time: a test before this
        // one on a later clock would move this name's moment on.
        *HDNBestandsStempelsT::programma() = HDNBestandsStempelsT();
        fServices.openDossierDatabase();
        // The reference dossier's valuation request, as the program's
        // dossier under the golden message's key.
        metTaxatierapport(fBericht);
        alsTaxatie(fBericht);
        fBerekening = &fBericht.berekening();
        fBericht.dossier->HypotheekId.setValue(kDossierSleutel);
        fStorage = HypotheekDatabaseT::getInstance().newDossier();
        fDossier = fBericht.dossier.get();
        fStorage->setObject(std::move(fBericht.dossier));
        fStorage->save();
        fDossiers << kDossierSleutel;
        // The valuer of the request's route, as the send looks it up in the
        // program's product database.
        const HDNTaxateurT *route = HDNTaxateur(fBerekening->Taxatieaanvraag.getTaxatie().TaxatieVia.getValue());
        ASSERT_NE(route, nullptr);
        fTaxateur = ZoekTaxateur(QString::fromUtf8(route->sleutel));
        ASSERT_TRUE(fTaxateur);
    }
    void TearDown() override
    {
        if (fStorage)
            fStorage->remove();
        fStorage.reset();
        // The fixture's product database stays for the process; its
        // connection closes with the test, as the program's own at its stop.
        GedeeldeHDNProductDb().db().closeConnectionOfThisThread();
        HDNProgrammaTest::TearDown();
    }

    // The request as the page hands it over, for the office of the test.
    TXOpdrachtT opdracht(const QString &anHDNMap)
    {
        TXOpdrachtT o;
        o.taxateur = *fTaxateur;
        o.dossier = fDossier;
        o.storage = fStorage.get();
        o.berekening = fBerekening;
        o.hdnObject = &fBericht.object;
        o.kantoorId = fKantoor;
        o.hdnMap = anHDNMap;
        o.melding = [this](const QString &aTekst) { fMeldingen << aTekst; };
        return o;
    }

    QStringList outdir() const
    {
        return QDir(HDNClientOutMap(hdnMap())).entryList(QDir::Files, QDir::Name);
    }

    int hdnStatus() const { return fDossier->Status.getStatus().statusHDN.getStatusHDN().HDNStatus.getValue(); }

    DefaultStartupServicesT fServices;
    // The golden message names the version the HDN tests install.
    const GeinstalleerdeVersieT fVersie;
    GeschrevenBerichtT fBericht{QStringLiteral("DL")};
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    NewDossierDataT *fDossier = nullptr;
    std::unique_ptr<BDEObjectTreeStorageT> fStorage;
    std::optional<TaxatiebureauT> fTaxateur;
    QStringList fMeldingen;
};

TEST_F(ProgramTaxatieTX, ThePlacedMessageIsTheGoldenTXWithItsEnvelopeAndStatus84)
{
    const TXUitkomstT uit = WriteTX(opdracht(hdnMap()));

    EXPECT_TRUE(uit.geplaatst) << uit.tekst.toStdString();
    EXPECT_TRUE(fMeldingen.isEmpty()) << fMeldingen.join(QLatin1Char('|')).toStdString();
    // Kind, the valuer's HDN number and the moment of sending.
    EXPECT_EQ(uit.bestandsnaam, QStringLiteral("TX900007_150626120000.xml"));

    // The message and its envelope in the out folder, nothing else there
    // but the send log's folder.
    const QStringList bestanden = outdir();
    ASSERT_TRUE(bestanden.contains(uit.bestandsnaam)) << bestanden.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(bestanden.size(), 2) << bestanden.join(QLatin1Char(' ')).toStdString();
    const QString envelop = bestanden.at(bestanden.at(0) == uit.bestandsnaam ? 1 : 0);
    EXPECT_TRUE(envelop.startsWith(QStringLiteral("XML_TX")) && envelop.endsWith(QStringLiteral(".SBF")))
        << envelop.toStdString();
    const QString envelopTekst = QString::fromUtf8(lees(QDir(HDNClientOutMap(hdnMap())).filePath(envelop)));
    EXPECT_TRUE(envelopTekst.startsWith(QStringLiteral("NAME=")) &&
                envelopTekst.contains(uit.bestandsnaam + QStringLiteral("\r\n")))
        << envelopTekst.toStdString();

    // Byte for byte the golden valuation request of the reference dossier.
    const QByteArray bericht = lees(QDir(HDNClientOutMap(hdnMap())).filePath(uit.bestandsnaam));
    QFile goud(QStringLiteral(":/hdn-gouden/TX.xml"));
    ASSERT_TRUE(goud.open(QIODevice::ReadOnly));
    EXPECT_EQ(bericht.toStdString(), goud.readAll().toStdString());
    QDomDocument document;
    ASSERT_TRUE(document.setContent(bericht));
    const QDomElement kop = document.documentElement().firstChildElement(QStringLiteral("Header"));
    EXPECT_EQ(kop.firstChildElement(QStringLiteral("AanvraagVolgNr")).text(), fDossier->HypotheekId.getValue());
    EXPECT_EQ(kop.firstChildElement(QStringLiteral("OntvangerNrHDN")).text(), fTaxateur->hdnNummer);

    // Status 84 with its history row, saved with the dossier; a copy in the
    // dossier's HDN folder.
    EXPECT_EQ(hdnStatus(), HDNStatusWaarden::kTaxatieAanvraagKlaargezet);
    auto opnieuw = HypotheekDatabaseT::getInstance().openDossier(kDossierSleutel);
    ASSERT_TRUE(opnieuw);
    auto &gelezen = static_cast<NewDossierDataT &>(*opnieuw->getObject());
    StatusHDNDataT &status = gelezen.Status.getStatus().statusHDN.getStatusHDN();
    EXPECT_EQ(status.HDNStatus.getValue(), HDNStatusWaarden::kTaxatieAanvraagKlaargezet);
    ASSERT_GT(status.HDNStatusHistory.getCount(), 0);
    EXPECT_EQ(status.HDNStatusHistory.getStatusHistory(status.HDNStatusHistory.getCount() - 1).Status.getValue(),
              HDNStatusWaarden::kTaxatieAanvraagKlaargezet);
    const QString dossierMap = QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder())
                                   .filePath(kDossierSleutel + QStringLiteral("/HDN"));
    EXPECT_EQ(lees(QDir(dossierMap).filePath(HDNNaamMetXml(uit.bestandsnaam))), bericht);
}

TEST_F(ProgramTaxatieTX, AnOfficeWithoutAnHDNFolderPlacesNothingAndSaysSo)
{
    auto &kantoor = *KantoorDatabaseT::getInstance()->getKantoorData();
    kantoor.HDNLiteMap.setValue(QString());
    KantoorDatabaseT::getInstance()->saveKantoor();

    const TXUitkomstT uit = WriteTX(opdracht(QString()));

    EXPECT_FALSE(uit.geplaatst);
    EXPECT_TRUE(uit.tekst.contains(QStringLiteral("Het opgegeven HDN-path, in kantoorinstellingen, is niet correct")))
        << uit.tekst.toStdString();
    EXPECT_TRUE(outdir().isEmpty()) << outdir().join(QLatin1Char(' ')).toStdString();
    EXPECT_NE(hdnStatus(), HDNStatusWaarden::kTaxatieAanvraagKlaargezet);
}

TEST_F(ProgramTaxatieTX, TheValuationAndTheDocumentRequestArePlacedWithEnvelopeStatusAndHistory)
{
    // The dossier's application came from HDN sender 86, whom the document
    // request answers.
    HypotheekBerekeningVervolgItemDataT &vervolg = fBerekening->getScenariosVervolg();
    vervolg.OorspHDNVerzenderNr.setValue(86);
    vervolg.OorspHDNVerzenderNaam.setValue(QStringLiteral("Oranjebank"));
    const auto stuurDA = [this]() {
        DAControllerDienstenT d;
        d.kantoor = {QStringLiteral("123456"), QStringLiteral("Demonstratie Advies"), hdnMap()};
        d.uitvoerMap = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
        d.soorten = [] { return LeesDASoortenDocument(); };
        d.formulier = [](DAFormulierInvoerT &anInvoer) {
            anInvoer.client = QStringLiteral("001");
            return true;
        };
        d.melding = [this](const QString &aTekst) { fMeldingen << aTekst; };
        d.pakketNaam = QStringLiteral("Tarvo");
        DAControllerT da(*fDossier, std::move(d));
        if (!da.MaakDA())
            return QString();
        const StatusHDNDataT &status = fDossier->Status.getStatus().statusHDN.getStatusHDN();
        return status.HDNStatusHistory.getStatusHistory(status.HDNStatusHistory.getCount() - 1).Document.getValue();
    };
    const struct
    {
        const char *soort;
        std::function<QString()> stuur;
        int status;
        // The envelope of the kind in the out folder.
        QString envelop;
    } soorten[] = {
        {"TX", [this] { return HDNNaamMetXml(WriteTX(opdracht(hdnMap())).bestandsnaam); },
         HDNStatusWaarden::kTaxatieAanvraagKlaargezet, QStringLiteral("XML_TX*.SBF")},
        {"DA", stuurDA, DAControllerTeksten::kDocumentAanvraagKlaargezet, DAControllerTeksten::kEnvelop},
    };
    const QDir uit(HDNClientOutMap(hdnMap()));
    const QDir dossierMap(QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder())
                              .filePath(kDossierSleutel + QStringLiteral("/HDN")));
    for (const auto &s : soorten) {
        SCOPED_TRACE(s.soort);
        const int historie = fDossier->Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory.getCount();
        const QString bestand = s.stuur();
        ASSERT_FALSE(bestand.isEmpty()) << fMeldingen.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(fMeldingen.isEmpty()) << fMeldingen.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(bestand.startsWith(QLatin1String(s.soort)) || bestand.contains(QStringLiteral("_DA_")))
            << bestand.toStdString();

        // In the out folder, named by its envelope.
        const QByteArray bericht = lees(uit.filePath(bestand));
        ASSERT_FALSE(bericht.isEmpty()) << uit.entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
        const QStringList enveloppen = uit.entryList({s.envelop}, QDir::Files);
        ASSERT_EQ(enveloppen.size(), 1) << uit.entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(QString::fromUtf8(lees(uit.filePath(enveloppen.first()))).contains(bestand))
            << enveloppen.first().toStdString();

        // The status with one history row that names the message.
        const StatusHDNDataT &status = fDossier->Status.getStatus().statusHDN.getStatusHDN();
        EXPECT_EQ(status.HDNStatus.getValue(), s.status);
        ASSERT_EQ(status.HDNStatusHistory.getCount(), historie + 1);
        const auto &rij = status.HDNStatusHistory.getStatusHistory(historie);
        EXPECT_EQ(rij.Status.getValue(), s.status);
        EXPECT_EQ(rij.Document.getValue(), bestand);
        EXPECT_FALSE(rij.Persoon.getValue().isEmpty());

        // Both keep their copy in the dossier's HDN folder.
        EXPECT_EQ(lees(dossierMap.filePath(bestand)), bericht);
    }
}

} // namespace program_taxatie_tx_test
