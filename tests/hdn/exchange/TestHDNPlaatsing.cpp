// Placing a written HDN message: the folders of each channel, the tools, In
// Support and the extranet sender (the demonstration "ogsend.exe" of the
// build), the result texts, and the status and history saved with the
// dossier, on SQLite and PostgreSQL.

#include "core/platform/Registry.h"
#include "hdn/definitions/MyXML.h"
#include "hdn/exchange/HDNOfferte.h"
#include "hdn/exchange/HDNPlaatsing.h"
#include "hdn/exchange/HDNToolMappen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "tests/hdn/exchange/HDNDossierTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hdn_plaatsing_test {

using namespace hdn_test;
using hypotheek_test::EngineT;

namespace {

const QString kGereed = QStringLiteral("De offerteaanvraag is met succes aangemaakt en gereed om "
                                       "te verzenden.\rLET OP !  Het HDN bericht wordt verstuurd met de "
                                       "keuze HDN en optie \"Ontvangen en verwerken HDN-berichten\" in het "
                                       "hoofdmenu, of door uw eigen HDN-communicatiesoftware (zoals HDNBasic) "
                                       "als die is ingesteld.\r\rDezelfde keuze verwerkt ook de "
                                       "binnengekomen HDN berichten.");
const QString kViaFTP = QStringLiteral("De offerteaanvraag is met succes aangemaakt en gereed om "
                                       "te verzenden.\rLET OP !  Het HDN bericht is nog niet "
                                       "via FTP verstuurd.\rDit kan door in het hoofdmenu de keuze "
                                       "HDN en optie \"Ontvangen en verwerken HDN-berichten\" te "
                                       "kiezen.");
const QString kBLG = QStringLiteral(
    "De offerteaanvraag is met succes aangemaakt en naar de BLGFolder gestuurd.\rLET "
    "OP! Het aangemaakte HDN bericht zal dus niet via HDN worden verstuurd.");
const QString kDirektbank =
    QStringLiteral("De offerteaanvraag is met succes aangemaakt en naar de DirektbankFolder "
                   "gestuurd.\rLET OP! Het "
                   "aangemaakte HDN bericht zal dus niet via HDN worden verstuurd.");
const QString kInSupport =
    QStringLiteral("De offerteaanvraag is met succes aangemaakt en naar In Support gestuurd.\r"
                   "LET OP! Het aangemaakte HDN bericht zal dus niet via HDN worden verstuurd.");
const QString kAfmelding = QStringLiteral(
    "De afmelding voor de offerteaanvraag is met succes aangemaakt en gereed om te verzenden.");
const char *kExtranet = "https://extranet.demonstratie.invalid/onderlinge/";

QByteArray bericht(const QString &aBestandsnaam)
{
    const QString soort = aBestandsnaam.left(2);
    const QString wortel = soort == QLatin1String("AX")   ? QStringLiteral("OfferteAanvraag")
                           : soort == QLatin1String("LX") ? QStringLiteral("LevenAanvraag")
                           : soort == QLatin1String("TX") ? QStringLiteral("TaxatieAanvraag")
                                                          : QStringLiteral("Afmelding");
    return (QStringLiteral(
                "<%1><Header><AanvraagVolgNr>H-9</AanvraagVolgNr><AanvraagVersie>2</AanvraagVersie>"
                "<VerzendDt><Dag>15</Dag><Maand>6</Maand><Jaar>2026</Jaar></VerzendDt><VerzendTijd>"
                "<Uur>12</Uur><Minuten>5</Minuten><Seconden>9</Seconden></VerzendTijd></Header></"
                "%1>")
                .arg(wortel))
        .toUtf8();
}

// The message as the delivery writes it: the declaration on a line of its own.
QByteArray geplaatst(const QString &aBestandsnaam)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") +
           bericht(aBestandsnaam);
}

QByteArray lees(const QString &aPad)
{
    QFile file(aPad);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Restores an environment variable of the process (the stand-ins read them).
class OmgevingsVariabeleT
{
public:
    explicit OmgevingsVariabeleT(const char *aNaam)
        : fNaam(aNaam), fWas(qgetenv(aNaam)), fGezet(qEnvironmentVariableIsSet(aNaam))
    {
    }
    ~OmgevingsVariabeleT()
    {
        if (fGezet)
            qputenv(fNaam, fWas);
        else
            qunsetenv(fNaam);
    }
    void zet(const QByteArray &aWaarde)
    {
        aWaarde.isEmpty() ? qunsetenv(fNaam) : qputenv(fNaam, aWaarde);
    }

private:
    const char *fNaam;
    QByteArray fWas;
    bool fGezet;
};

class HDNPlaatsingTest : public HDNDossierFixtureT
{
protected:
    HDNPlaatsingTest() : HDNDossierFixtureT(46188.5) {}

    void SetUp() override
    {
        HDNDossierFixtureT::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(fMap.isValid());
        QDir().mkpath(pad("hdn"));
        // A folder with a blank and a letter outside ASCII: paths stay UTF-8, also
        // on the extranet sender's command line.
        fOmgeving.rapportUitvoerMap = [this] { return pad("uitvoer ë"); };
        fOmgeving.kantoor = [this](const QString &) { return HDNKantoorMappenT{fHDNMap, fHBSMap}; };
        fOmgeving.definitieMap = [this] { return pad("definities"); };
        fOmgeving.programmaMap = [this] { return fProgrammaMap; };
        fOmgeving.start = [this](const QString &aProgramma, const QStringList &anArgumenten) {
            fGestart << aProgramma + QLatin1Char('|') + anArgumenten.join(QLatin1Char('|'));
            return true;
        };
        fOpname.zet(pad("opname").toUtf8());
        fScenario.zet(QByteArray());
    }

    QString pad(const QString &aRelatief) const { return QDir(fMap.path()).filePath(aRelatief); }

    // A dossier in the database whose current calculation has the arrangement.
    std::unique_ptr<BDEObjectTreeStorageT> nieuwDossier(const QString &anArrangement)
    {
        auto storage = db().newDossier();
        NewDossierDataT &d = dossier(*storage);
        d.initialiseNew(false, QStringLiteral("KANTOOR1"));
        HypotheekBerekeningItemDataT &berekening = d.Scenarios.addNew();
        NewDossierDataT::initialiseBerekening(berekening);
        berekening.ArrangementId.setValue(anArrangement);
        d.setHuidigeBerekening(&berekening);
        storage->save();
        return storage;
    }

    HDNAfleveringT lever(const QString &aBestandsnaam, int aStatus, bool aViaFTP,
                         NewDossierDataT &aDossier, BDEObjectTreeStorageT *aStorage,
                         const GemengdeVerzekeringDataT *aGemengd = nullptr)
    {
        fBericht.Document() = QDomDocument();
        EXPECT_TRUE(fBericht.Document().setContent(bericht(aBestandsnaam)));
        HDNPlaatsingT plaatsing(fBericht, fOmgeving);
        return plaatsing.DeliverHDNBericht(aBestandsnaam, aStatus, aViaFTP, true, aDossier,
                                           aStorage, aGemengd);
    }

    QString dossierMap(const NewDossierDataT &aDossier) const
    {
        return pad(QStringLiteral("uitvoer ë/") + aDossier.HypotheekId.getValue() +
                   QStringLiteral("/HDN"));
    }

    static int historie(NewDossierDataT &aDossier)
    {
        return blok(aDossier).HDNStatusHistory.getCount();
    }

    QTemporaryDir fMap;
    QString fHDNMap = pad("hdn");
    QString fHBSMap;
    QString fProgrammaMap = tarvo::test::programmaMap();
    QStringList fMeldingen;
    QStringList fGestart;
    hdn::MyXMLT fBericht{QStringLiteral("KANTOOR1"),
                         [this](const QString &aTekst) { fMeldingen << aTekst; }};
    HDNBerichtOmgevingT fOmgeving;
    OmgevingsVariabeleT fOpname{"SI_CAPTURE_DIR"};
    OmgevingsVariabeleT fScenario{"SI_SCENARIO"};
};

// One placing: where the message must be ("+") and must not be ("-"), with
// "dossier/", "outdir/", "db/" and "blg/" for the dossier's HDN folder, the
// HDN client's out folder and the two tool folders.
struct PlaatsGevalT
{
    const char *naam;
    const char *bestand;
    const char *arrangement;
    bool viaFTP;
    const char *product;  // of the mixed insurance, or none
    const char *scenario; // of the extranet sender
    int statusIn;
    int status;
    const QString *tekst; // none: the extranet's text
    const char *bestanden;
    bool direktbank;
    bool blg;
};

} // namespace

TEST_P(HDNPlaatsingTest, EachChannelGetsTheMessageInItsFolderWithItsText)
{
    const PlaatsGevalT gevallen[] = {
        {"BLG naar de BLG-map", "AXBL_1", "BLG", false, nullptr, nullptr, 1, 1, &kBLG,
         "+dossier/AXBL_1.xml +blg/AXBL_1.xml -blg/AXBL_1 -outdir/AXBL_1", false, true},
        {"Direktbank onder de kale naam", "AXDB_1", "DB", false, nullptr, nullptr, 1, 1,
         &kDirektbank, "+dossier/AXDB_1.xml +db/AXDB_1 -db/AXDB_1.xml -outdir/AXDB_1", true, false},
        {"NIAB is Direktbank", "AXNI_1", "NIAB", false, nullptr, nullptr, 1, 1, &kDirektbank,
         "+db/AXNI_1 -outdir/AXNI_1", true, false},
        {"afmelding voor In Support naar de HDN client", "MXAL_1", "ALK", false, nullptr, nullptr,
         6, 6, &kAfmelding, "+outdir/MXAL_1 +dossier/MXAL_1.xml", false, false},
        {"FTP houdt het bericht uit de out folder", "AXXX_1", "XX", true, nullptr, nullptr, 1, 1,
         &kViaFTP, "+dossier/AXXX_1.xml -outdir/AXXX_1", false, false},
        {"OL76 naar het extranet", "LX9999_1", "XX", false, "OL76", nullptr, 82, 23, nullptr,
         "+dossier/LX9999_1.xml -dossier/LX9999_1.xml.txt -outdir/LX9999_1", false, false},
        {"OLGEM zonder antwoordregel houdt de status", "LX9998_1", "XX", false, "OLGEM", "leeg", 82,
         82, &kGereed, "+dossier/LX9998_1.xml -outdir/LX9998_1", false, false},
        {"gewone aanvraag naar de HDN client", "AXXX_2.xml", "XX", false, nullptr, nullptr, 1, 1,
         &kGereed, "+outdir/AXXX_2.xml +outdir/TarvoVerzendLog/AXXX_2.xml.ini +dossier/AXXX_2.xml",
         false, false},
        {"gemengde verzekering via de HDN client", "LX9997_1", "XX", false, "SPAAR", nullptr, 82,
         82, &kGereed,
         "+outdir/LX9997_1 +outdir/TarvoVerzendLog/LX9997_1.ini +dossier/LX9997_1.xml", false,
         false},
        {"taxatie via FTP: de kopie in het dossier is de FTP-kopie", "TX123456_2", "XX", true,
         nullptr, nullptr, 84, 84, &kViaFTP, "+dossier/TX123456_2.xml -outdir/TX123456_2", false,
         false},
        {"taxatie via de HDN client", "TX123456_1", "XX", false, nullptr, nullptr, 84, 84, &kGereed,
         "+outdir/TX123456_1 +outdir/TarvoVerzendLog/TX123456_1.ini +dossier/TX123456_1.xml", false,
         false},
    };
    for (const PlaatsGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        fScenario.zet(geval.scenario ? QByteArray(geval.scenario) : QByteArray());
        auto storage = nieuwDossier(QString::fromLatin1(geval.arrangement));
        NewDossierDataT &d = dossier(*storage);
        GemengdeVerzekeringDataT polis;
        polis.Product.setValue(QString::fromLatin1(geval.product));
        const QString naam = QString::fromLatin1(geval.bestand);

        const HDNAfleveringT uit = lever(naam, geval.statusIn, geval.viaFTP, d, storage.get(),
                                         geval.product ? &polis : nullptr);

        EXPECT_FALSE(uit.fout) << uit.resultaat.toStdString();
        EXPECT_EQ(uit.status, geval.status);
        EXPECT_EQ(uit.direktbankAanwezig, geval.direktbank);
        EXPECT_EQ(uit.blgAanwezig, geval.blg);
        const QString metXml =
            naam.endsWith(QLatin1String(".xml")) ? naam : naam + QStringLiteral(".xml");
        const QString antwoord = QLatin1String(kExtranet) + QStringLiteral("wp/") + metXml;
        if (geval.tekst) {
            EXPECT_EQ(uit.resultaat, *geval.tekst);
            EXPECT_EQ(uit.antwoordRegel, QString());
        } else {
            EXPECT_EQ(uit.resultaat,
                      QStringLiteral(
                          "De aanvraag is verstuurd naar het extranet van de maatschappij. (@") +
                          antwoord + QStringLiteral("@)"));
            EXPECT_EQ(uit.antwoordRegel, antwoord);
        }
        const QStringList bestanden = QString::fromLatin1(geval.bestanden).split(QLatin1Char(' '));
        for (QString bestand : bestanden) {
            const bool aanwezig = bestand.startsWith(QLatin1Char('+'));
            bestand = bestand.mid(1)
                          .replace(QStringLiteral("dossier/"), dossierMap(d) + QLatin1Char('/'))
                          .replace(QStringLiteral("outdir/"), pad("hdn/outdir/"))
                          .replace(QStringLiteral("db/"), pad("uitvoer ë/DirektBankTool/"))
                          .replace(QStringLiteral("blg/"), pad("uitvoer ë/ADPBLGTool/"));
            EXPECT_EQ(QFileInfo(bestand).isFile(), aanwezig) << bestand.toStdString();
            if (aanwezig && !bestand.endsWith(QLatin1String(".ini"))) {
                EXPECT_EQ(lees(bestand).toStdString(), geplaatst(naam).toStdString())
                    << bestand.toStdString();
            }
        }
        // One history row with the status and the document, and the status
        // on the dossier, saved with it.
        ASSERT_EQ(historie(d), 1);
        const HDNStatusHistoryItemDataT &rij = blok(d).HDNStatusHistory.getStatusHistory(0);
        EXPECT_EQ(rij.Status.getValue(), geval.status);
        EXPECT_EQ(rij.Document.getValue(), geval.tekst ? metXml : antwoord);
        EXPECT_EQ(rij.Persoon.getValue(), QStringLiteral("Admin"));
        EXPECT_EQ(blok(d).HDNStatus.getValue(), geval.status);
        EXPECT_TRUE(fBericht.Document().documentElement().isNull()) << "the document is emptied";
    }
    // The extranet sender took the OL76 application with "wp", the OLGEM one
    // with "zp", each with the message and its answer file.
    const QStringList wp =
        QString::fromUtf8(lees(pad("opname/ogsend-wp-1.txt"))).split(QLatin1Char('\n'));
    ASSERT_GE(wp.size(), 3);
    EXPECT_EQ(wp[0], QStringLiteral("wp"));
    EXPECT_TRUE(wp[1].endsWith(QStringLiteral("/HDN/LX9999_1.xml"))) << wp[1].toStdString();
    EXPECT_EQ(wp[2], wp[1] + QStringLiteral(".txt"));
    EXPECT_TRUE(QFileInfo::exists(pad("opname/ogsend-zp-1.txt")));
    EXPECT_TRUE(fGestart.isEmpty());
    EXPECT_TRUE(fMeldingen.isEmpty()) << fMeldingen.join(QLatin1Char('\n')).toStdString();
}

TEST_P(HDNPlaatsingTest, AnFTPCopyThatCannotBePlacedGivesStatus13AndSaysSo)
{
    auto storage = nieuwDossier(QStringLiteral("XX"));
    NewDossierDataT &d = dossier(*storage);
    // Something of that name is in the way.
    const QString kopie = dossierMap(d) + QStringLiteral("/AXXX_3.xml");
    ASSERT_TRUE(QDir().mkpath(kopie));

    const HDNAfleveringT uit = lever(QStringLiteral("AXXX_3"), 1, true, d, storage.get());
    EXPECT_FALSE(uit.fout);
    EXPECT_EQ(uit.status, 13);
    EXPECT_EQ(
        uit.resultaat,
        QStringLiteral("Het was niet mogelijk op de offerteaanvraag in de FTP folder ") + kopie +
            QStringLiteral(" neer te kunnen zetten.\rLET OP !  Het HDN bericht kan om deze reden "
                           "niet via FTP verstuurd worden ."));
    EXPECT_FALSE(QFileInfo::exists(pad("hdn/outdir/AXXX_3")));
    ASSERT_EQ(historie(d), 1);
    EXPECT_EQ(blok(d).HDNStatusHistory.getStatusHistory(0).Status.getValue(), 13);
}

TEST_P(HDNPlaatsingTest, TheOutFolderDeliveryIsLoggedAndItsHistoryRowSaved)
{
    QString id;
    {
        auto storage = nieuwDossier(QStringLiteral("XX"));
        id = dossier(*storage).HypotheekId.getValue();
        const HDNAfleveringT uit =
            lever(QStringLiteral("AXXX_5"), 1, false, dossier(*storage), storage.get());
        EXPECT_FALSE(uit.fout);
    }
    EXPECT_EQ(lees(pad("hdn/outdir/TarvoVerzendLog/AXXX_5.ini")),
              QByteArray("[TARVOLOG]\r\nBerichtType=AX\r\nHypotheekID=H-9\r\nVersie=2\r\nJaar="
                         "2026\r\nMaand=6\r\n"
                         "Dag=15\r\nUur=12\r\nMinuut=5\r\nSeconde=9\r\n"));
    auto opnieuw = leesOpnieuw(id);
    ASSERT_NE(opnieuw, nullptr);
    NewDossierDataT &d = dossier(*opnieuw);
    ASSERT_EQ(historie(d), 1);
    EXPECT_EQ(blok(d).HDNStatusHistory.getStatusHistory(0).Document.getValue(),
              QStringLiteral("AXXX_5.xml"));
    EXPECT_EQ(blok(d).HDNStatusHistory.getStatusHistory(0).Status.getValue(), 1);
    EXPECT_EQ(blok(d).HDNStatus.getValue(), 1);
}

TEST_P(HDNPlaatsingTest, WithoutAStorageTheMessageIsPlacedButTheSaveIsReportedFailed)
{
    auto storage = nieuwDossier(QStringLiteral("XX"));
    const HDNAfleveringT uit =
        lever(QStringLiteral("AXXX_6"), 1, false, dossier(*storage), nullptr);
    EXPECT_TRUE(uit.fout);
    EXPECT_EQ(uit.resultaat, QStringLiteral("Tarvo: opslaan informatie HDN status mislukt!."));
    EXPECT_TRUE(QFileInfo::exists(pad("hdn/outdir/AXXX_6")));
}

// A failure while placing: the unexpected-error text with the reason, the
// error flag, no history row, no status, the document emptied.
struct MisluktGevalT
{
    const char *naam;
    const char *bestand;
    const char *arrangement;
    const char *product;
    const char *scenario;
    const char *reden; // the text after the unexpected-error text starts with this
};

TEST_P(HDNPlaatsingTest, AFailingCopyEndsTheDeliveryWithoutAHistoryRow)
{
    // A Direktbank folder under a file cannot be made.
    QFile blokkade(pad("blokkade"));
    ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
    blokkade.close();
    RegistryT(UserRegistryRoot(), QStringLiteral("Software\\Dravelin\\Tarvo\\DBTooldir"), true)
        .writeString(QStringLiteral("DBTooldir"), pad("blokkade/db"));
    // A message of that name is in the out folder already.
    QDir().mkpath(pad("hdn/outdir"));
    QFile ouder(pad("hdn/outdir/AXXX_7"));
    ASSERT_TRUE(ouder.open(QIODevice::WriteOnly));
    ouder.write("ouder bericht");
    ouder.close();

    const MisluktGevalT gevallen[] = {
        {"toolmap niet te maken", "AXDB_7", "DB", nullptr, nullptr, "Kan de directory "},
        {"bestand bestaat al", "AXXX_7", "XX", nullptr, nullptr, "Het bestand "},
        {"naam met een map erin", "AX/../../XX_7", "XX", nullptr, nullptr,
         "Ongeldige naam van het HDN bericht: "},
        {"geen antwoord van het extranet", "LX9996_7", "XX", "OL76", "ontbrekend",
         "Het extranet van de maatschappij gaf geen antwoord ("},
        {"extranet weigert", "LX9995_7", "XX", "OLGEM", "weigering",
         "Het extranet van de maatschappij gaf geen antwoord ("},
    };
    for (const MisluktGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        fScenario.zet(geval.scenario ? QByteArray(geval.scenario) : QByteArray());
        auto storage = nieuwDossier(QString::fromLatin1(geval.arrangement));
        NewDossierDataT &d = dossier(*storage);
        GemengdeVerzekeringDataT polis;
        polis.Product.setValue(QString::fromLatin1(geval.product));
        const HDNAfleveringT uit = lever(QString::fromLatin1(geval.bestand), 1, false, d,
                                         storage.get(), geval.product ? &polis : nullptr);
        EXPECT_TRUE(uit.fout);
        EXPECT_TRUE(uit.resultaat.startsWith(
            QStringLiteral("Tarvo: Onverwachte fout bij aanmaken HDN bestand: ") +
            QLatin1String(geval.reden)))
            << uit.resultaat.toStdString();
        EXPECT_EQ(historie(d), 0);
        EXPECT_TRUE(fBericht.Document().documentElement().isNull());
    }
    EXPECT_EQ(lees(pad("hdn/outdir/AXXX_7")), QByteArray("ouder bericht"));
    EXPECT_TRUE(fGestart.isEmpty());
}

TEST_P(HDNPlaatsingTest, AWrongHDNFolderOrAMissingSenderIsReportedNotPlacedElsewhere)
{
    fHDNMap = pad("bestaat-niet");
    auto storage = nieuwDossier(QStringLiteral("XX"));
    HDNAfleveringT uit =
        lever(QStringLiteral("AXXX_8"), 1, false, dossier(*storage), storage.get());
    EXPECT_TRUE(uit.fout);
    EXPECT_EQ(
        uit.resultaat,
        QStringLiteral("Tarvo: Onverwachte fout bij aanmaken HDN bestand: Het opgegeven HDN-path, "
                       "in kantoorinstellingen, is niet correct"));
    EXPECT_FALSE(QFileInfo::exists(pad("bestaat-niet")));

    fProgrammaMap = pad("zonder-programma");
    GemengdeVerzekeringDataT polis;
    polis.Product.setValue(QStringLiteral("OLGEM"));
    uit = lever(QStringLiteral("LX9994_8"), 82, false, dossier(*storage), storage.get(), &polis);
    EXPECT_TRUE(uit.fout);
    EXPECT_EQ(uit.resultaat,
              QStringLiteral("Tarvo: Onverwachte fout bij aanmaken HDN bestand: Het programma ") +
                  pad("zonder-programma/ogsend.exe") + QStringLiteral(" kan niet worden gestart"));
    EXPECT_EQ(historie(dossier(*storage)), 0);
}

TEST_P(HDNPlaatsingTest, TheToolFoldersGetTheirDefaultAndTheBackOfficeItsCopy)
{
    RegistryT(UserRegistryRoot(), QStringLiteral("Software\\Dravelin\\Tarvo\\DBTooldir"), true)
        .writeString(QStringLiteral("DBTooldir"), QString());
    fHBSMap = pad("hbs/export");
    auto storage = nieuwDossier(QStringLiteral("DB"));
    const HDNAfleveringT uit =
        lever(QStringLiteral("AXDB_9"), 1, false, dossier(*storage), storage.get());
    EXPECT_FALSE(uit.fout) << uit.resultaat.toStdString();
    const RegistryT sleutel(UserRegistryRoot(),
                            QStringLiteral("Software\\Dravelin\\Tarvo\\DBTooldir"), false);
    EXPECT_EQ(sleutel.readString(QStringLiteral("DBTooldir")), pad("uitvoer ë/DirektBankTool"));
    EXPECT_EQ(lees(pad("hbs/export/AXDB_9")), geplaatst(QStringLiteral("AXDB_9")));

    // A folder of the adviser's choice is made when missing.
    RegistryT(UserRegistryRoot(), QStringLiteral("Software\\Dravelin\\Tarvo\\ADPBLGTooldir"), true)
        .writeString(QStringLiteral("ADPBLGTooldir"), pad("eigen/blg"));
    auto blg = nieuwDossier(QStringLiteral("BLG"));
    EXPECT_FALSE(lever(QStringLiteral("AXBL_9"), 1, false, dossier(*blg), blg.get()).fout);
    EXPECT_TRUE(QFileInfo::exists(pad("eigen/blg/AXBL_9.xml")));
    EXPECT_TRUE(QFileInfo(pad("uitvoer ë/ADPBLGTool")).isDir());
}

// In Support: what the installation in the system scope says, and what the
// adviser is told.
struct InSupportGevalT
{
    const char *naam;
    const char *installatie; // none: no key at all
    const char *versie;
    const char *melding;   // after "Controle In Support: "; none when started
    const char *programma; // started, below the test folder
};

TEST_P(HDNPlaatsingTest, InSupportStartsFromVersion250AndAlwaysKeepsTheMessageFromTheClient)
{
    const InSupportGevalT gevallen[] = {
        {"versie 2,4", "insupport/", "2,4",
         "Uw In Support is lager dan versie 2.50. Hierdoor is de koppeling met In Support niet "
         "mogelijk",
         nullptr},
        {"niet geinstalleerd", nullptr, nullptr,
         "In Support is niet (goed) geinstalleerd. Versturen naar In Support is niet mogelijk",
         nullptr},
        {"versie onleesbaar", "insupport/", "twee",
         "In Support is niet (goed) geinstalleerd. Versturen naar In Support is niet mogelijk",
         nullptr},
        {"versie 2,50 in de map Update", "insupport/Update/", "2,50", nullptr,
         "insupport/PreStartup.exe"},
        {"versie 2.60 met een punt", "In Support/", "2.60", nullptr, "In Support/PreStartup.exe"},
    };
    for (const InSupportGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        RegistryT::deleteKey(SystemRegistryRoot(), kInSupportSleutel);
        if (geval.installatie) {
            RegistryT sleutel(SystemRegistryRoot(), kInSupportSleutel, true);
            sleutel.writeString(QStringLiteral("INSTALLDIR"),
                                pad(QString::fromUtf8(geval.installatie)));
            sleutel.writeString(QStringLiteral("VERSIE"), QString::fromLatin1(geval.versie));
        }
        fMeldingen.clear();
        fGestart.clear();
        auto storage = nieuwDossier(QStringLiteral("COMBI"));
        NewDossierDataT &d = dossier(*storage);
        const HDNAfleveringT uit = lever(QStringLiteral("AXCO_1"), 1, false, d, storage.get());

        EXPECT_FALSE(uit.fout);
        EXPECT_TRUE(uit.inSupportGevonden);
        EXPECT_EQ(uit.inSupportGestart, geval.programma != nullptr);
        EXPECT_EQ(uit.resultaat, kInSupport);
        EXPECT_FALSE(QFileInfo::exists(pad("hdn/outdir/AXCO_1")));
        const QStringList melding = geval.melding
                                        ? QStringList{QStringLiteral("Controle In Support: ") +
                                                      QString::fromUtf8(geval.melding)}
                                        : QStringList();
        EXPECT_EQ(fMeldingen, melding);
        const QStringList verwacht =
            geval.programma ? QStringList{pad(QString::fromUtf8(geval.programma)) +
                                          QStringLiteral("|/Bericht=") + dossierMap(d) +
                                          QStringLiteral("/AXCO_1.xml")}
                            : QStringList();
        EXPECT_EQ(fGestart, verwacht);
    }
    RegistryT::deleteKey(SystemRegistryRoot(), kInSupportSleutel);
}

TEST_P(HDNPlaatsingTest, TheOstrikToolRouteSavesUnderTheNameAndSaysSo)
{
    auto storage = nieuwDossier(QStringLiteral("XX"));
    fBericht.Document() = QDomDocument();
    ASSERT_TRUE(fBericht.Document().setContent(bericht(QStringLiteral("AXXX_10"))));
    HDNPlaatsingT plaatsing(fBericht, fOmgeving);
    plaatsing.SendToOstrikTool(QStringLiteral("AXXX_10"), dossier(*storage));
    EXPECT_EQ(fMeldingen,
              QStringList{QStringLiteral(
                  "De offerteaanvraag is met succes aangemaakt en naar de Ostrik map gestuurd.")});
    EXPECT_EQ(lees(pad("uitvoer ë/OstrikTool/AXXX_10")), geplaatst(QStringLiteral("AXXX_10")));

    // Again under the same name: refused, told, the first one kept.
    fMeldingen.clear();
    plaatsing.SendToOstrikTool(QStringLiteral("AXXX_10"), dossier(*storage));
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen[0].startsWith(QStringLiteral(
        "Tarvo: Onverwachte fout bij aanmaken HDN bestand richting Ostrik map: Het bestand ")));
    EXPECT_TRUE(fBericht.Document().documentElement().isNull());
}

struct ArrangementGevalT
{
    const char *arrangement;
    bool direktbank;
    bool blg;
    bool inSupport;
};

TEST_P(HDNPlaatsingTest, TheArrangementTestsReadTheCurrentCalculation)
{
    const ArrangementGevalT gevallen[] = {
        {"DB", true, false, false},  {"NIAB", true, false, false},  {"BLG", false, true, false},
        {"ALK", false, false, true}, {"COMBI", false, false, true}, {"CVH", false, false, true},
        {"RW", false, false, true},  {"HW", false, false, true},    {"REAALVH", false, false, true},
        {"db", false, false, false}, {"BLGX", false, false, false}, {"", false, false, false},
    };
    for (const ArrangementGevalT &geval : gevallen) {
        auto storage = nieuwDossier(QString::fromLatin1(geval.arrangement));
        const NewDossierDataT &d = dossier(*storage);
        EXPECT_EQ(IsDirektBankArrangement(d), geval.direktbank) << geval.arrangement;
        EXPECT_EQ(IsBLGArrangement(d), geval.blg) << geval.arrangement;
        EXPECT_EQ(IsInSupportArrangement(d), geval.inSupport) << geval.arrangement;
    }
    // Without a current calculation none holds.
    auto storage = nieuwDossier(QStringLiteral("DB"));
    dossier(*storage).setHuidigeBerekening(nullptr);
    EXPECT_FALSE(IsDirektBankArrangement(dossier(*storage)));
}

TEST_P(HDNPlaatsingTest, EveryToolFolderHasItsSettingAndTheDeliveryItsThreeDefaults)
{
    const std::pair<HDNToolMapT, const char *> namen[] = {
        {HDNToolMapT::DBTool, "DBTooldir"},         {HDNToolMapT::ADPBLGTool, "ADPBLGTooldir"},
        {HDNToolMapT::OstrikTool, "OstrikTooldir"}, {HDNToolMapT::Elements, "Elementsdir"},
        {HDNToolMapT::Assistent, "Assistentdir"},   {HDNToolMapT::ExportXML, "ExportXMLMap"},
        {HDNToolMapT::AssuPro, "AssuProDir"},
    };
    for (const auto &[tool, naam] : namen) {
        EXPECT_EQ(HDNToolMapNaam(tool), QLatin1String(naam));
        // Empty: the default, written back; set: the setting.
        EXPECT_EQ(GetToolDir(tool, pad("standaard")), pad("standaard"));
        const RegistryT sleutel(UserRegistryRoot(),
                                QStringLiteral("Software\\Dravelin\\Tarvo\\") + QLatin1String(naam),
                                false);
        EXPECT_EQ(sleutel.readString(QLatin1String(naam)), pad("standaard"));
        EXPECT_EQ(GetToolDir(tool, pad("ander")), pad("standaard"));
    }
    EXPECT_EQ(HDNStandaardToolMap(HDNToolMapT::OstrikTool, pad("u")), pad("u/OstrikTool"));
    EXPECT_EQ(HDNStandaardToolMap(HDNToolMapT::AssuPro, pad("u")), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, HDNPlaatsingTest,
                         ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         hypotheek_test::engineName);

} // namespace hdn_plaatsing_test
