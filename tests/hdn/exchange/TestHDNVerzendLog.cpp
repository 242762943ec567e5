// The send log of the HDN communication software on a fixed clock, on SQLite
// and PostgreSQL: each placed message leaves its log file; a run compares
// the log with the out folder and the error copies and moves each dossier on
// with its history row, keeps what it cannot do yet for the next run, and
// puts aside what it cannot read.

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/exchange/incoming/HDNVerzendStatusController.h"
#include "tests/hdn/exchange/HDNDossierTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDomDocument>

using namespace hypotheek_test;
using namespace hdn_test;
using namespace VerzendLogTeksten;

namespace hdn_verzendlog_test {

const QDateTime kNu(QDate(2026, 3, 2), QTime(10, 0, 0));
const QString kTelefoon = QStringLiteral("030-1234567");

// An application message of that kind as the message writer places it.
QDomDocument bericht(const QString &aSoort, const QString &anId, int aVersie,
                     const QDateTime &aVerzonden)
{
    const QString wortel = aSoort == QLatin1String("LX")   ? QStringLiteral("LevenAanvraag")
                           : aSoort == QLatin1String("TX") ? QStringLiteral("TaxatieAanvraag")
                                                           : QStringLiteral("OfferteAanvraag");
    QDomDocument document;
    document.setContent(
        QStringLiteral(
            "<%1><Header><AanvraagVolgNr>%2</AanvraagVolgNr><AanvraagVersie>%3</AanvraagVersie>"
            "<VerzendDt><Jaar>%4</Jaar><Maand>%5</Maand><Dag>%6</Dag></VerzendDt>"
            "<VerzendTijd><Uur>%7</Uur><Minuten>%8</Minuten><Seconden>%9</Seconden>"
            "</VerzendTijd></Header></%1>")
            .arg(wortel, anId)
            .arg(aVersie)
            .arg(aVerzonden.date().year())
            .arg(aVerzonden.date().month())
            .arg(aVerzonden.date().day())
            .arg(aVerzonden.time().hour())
            .arg(aVerzonden.time().minute())
            .arg(aVerzonden.time().second()));
    return document;
}

class VerzendLogTest : public HDNDossierFixtureT
{
protected:
    VerzendLogTest() : HDNDossierFixtureT(DateTimeFromQDateTime(kNu)) {}

    void SetUp() override
    {
        HDNDossierFixtureT::SetUp();
        if (IsSkipped())
            return;
        EnvironmentInstellingenObjectT::getInstance().setGebruikersnaam(
            QStringLiteral("Verwerker"));
        fHDN = path("hdn");
        fMappen = std::make_unique<HDNMappenT>(fHDN);
        QDir().mkpath(fMappen->outdir);
        QDir().mkpath(fMappen->errors);
    }
    void TearDown() override
    {
        EnvironmentInstellingenObjectT::getInstance().setGebruikersnaam(QString());
        HDNDossierFixtureT::TearDown();
    }

    // A dossier in that HDN status (block and row); gives its HypotheekId.
    QString aanvraag(int aStatus)
    {
        return bewaar([aStatus](NewDossierDataT &d) {
            blok(d).HDNStatus.setValue(aStatus);
            d.HDNStatus.setValue(aStatus);
        });
    }
    // The message placed and its log written; aWeg: the software took it.
    void plaats(const QString &aNaam, const QString &anId, int aVersie, const QDateTime &aVerzonden,
                bool aWeg, const QString &aSoort = QStringLiteral("AX"))
    {
        const QDomDocument document = bericht(aSoort, anId, aVersie, aVerzonden);
        if (!aWeg) {
            QFile file(QDir(fMappen->outdir).filePath(aNaam));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(document.toByteArray());
        }
        ASSERT_TRUE(WriteVerzendLog(document, fHDN, aNaam, aSoort));
    }
    // The software's copy of a rejected message; aEnvelop: inside an envelope.
    QString foutkopie(const QString &aNaam, const QString &anId, int aVersie, bool aEnvelop = false)
    {
        QByteArray tekst = bericht(QStringLiteral("AX"), anId, aVersie, kNu).toByteArray();
        if (aEnvelop)
            tekst = "<Fout><Melding>ongeldig</Melding>" + tekst.mid(tekst.indexOf('<')) + "</Fout>";
        const QString pad = QDir(fMappen->errors).filePath(aNaam);
        QFile file(pad);
        file.open(QIODevice::WriteOnly);
        file.write(tekst);
        return pad;
    }
    QString logBestand(const QString &aNaam) const
    {
        return QDir(fMappen->verzendLog).filePath(aNaam + QStringLiteral(".ini"));
    }
    QStringList run()
    {
        VerzendLogOmgevingT omgeving;
        omgeving.database = &db();
        omgeving.hdnMap = fHDN;
        omgeving.helpdeskTelefoon = kTelefoon;
        omgeving.gebruiker = QStringLiteral("Verwerker");
        return HDNVerzendStatusControllerT(omgeving).ProcessVerzendLog();
    }
    QString fHDN;
    std::unique_ptr<HDNMappenT> fMappen;
    ScriptedDialogServiceT fDialogen;
};

TEST_P(VerzendLogTest, EachMessageMovesItsDossierOnAsTheLogAndTheErrorCopiesSay)
{
    const QString nietVerzonden = kNietVerzonden + kTelefoon + QLatin1Char(')');
    const struct
    {
        const char *naam;
        int status;         // before the run
        int minutenGeleden; // the message's send moment
        bool weg;           // the software took it
        const char *kopie;  // "": no error copy; "zelfde", "envelop", "andere versie"
        int verwacht;       // after the run
        QString tekst;      // of the new history row; empty: none
        bool logBlijft;
    } gevallen[] = {
        {"verzonden.xml", 1, 30, true, "", 2, kVerzonden, false},
        {"leven.xml", 82, 30, true, "", 2, kVerzonden, false},
        {"afgewezen.xml", 83, 30, true, "zelfde", 14, kAfgewezen, false},
        {"envelop.xml", 84, 30, true, "envelop", 14, kAfgewezen, false},
        {"andereversie.xml", 1, 30, true, "andere versie", 2, kVerzonden, false},
        {"afgewezen5.xml", 5, 30, true, "", 5, QString(), false},
        {"zesminuten.xml", 1, 6, false, "", 1, QString(), true},
        {"zevenminuten.xml", 1, 7, false, "", 87, nietVerzonden, true},
        {"al14.xml", 14, 7, false, "", 14, QString(), true},
        {"al85.xml", 85, 7, false, "", 85, QString(), true},
        {"al87.xml", 87, 7, false, "", 87, QString(), true},
        {"al93.xml", 93, 7, false, "", 93, QString(), true},
        {"al94.xml", 94, 9, false, "", 87, nietVerzonden, true},
    };
    struct GeplaatstT
    {
        QString id;
        QString kopie;
    };
    std::vector<GeplaatstT> geplaatst;
    for (const auto &geval : gevallen) {
        const QString naam = QString::fromLatin1(geval.naam);
        const QString id = aanvraag(geval.status);
        plaats(naam, id, 2, kNu.addSecs(-60 * geval.minutenGeleden), geval.weg);
        const QString kopie = QString::fromLatin1(geval.kopie);
        QString pad;
        if (kopie == QLatin1String("zelfde"))
            pad = foutkopie(QStringLiteral("fout-") + naam, id, 2);
        else if (kopie == QLatin1String("envelop"))
            pad = foutkopie(QStringLiteral("fout-") + naam, id, 2, true);
        else if (kopie == QLatin1String("andere versie"))
            pad = foutkopie(QStringLiteral("fout-") + naam, id, 1);
        geplaatst.push_back({id, pad});
    }
    QFile geenXml(QDir(fMappen->errors).filePath(QStringLiteral("kapot.xml")));
    ASSERT_TRUE(geenXml.open(QIODevice::WriteOnly));
    geenXml.write("geen xml <");
    geenXml.close();

    EXPECT_TRUE(run().isEmpty());

    for (size_t i = 0; i < std::size(gevallen); ++i) {
        const auto &geval = gevallen[i];
        SCOPED_TRACE(geval.naam);
        auto storage = leesOpnieuw(geplaatst[i].id);
        ASSERT_NE(storage, nullptr);
        NewDossierDataT &d = dossier(*storage);
        const StatusHDNDataT &status = d.Status.getStatus().statusHDN.getStatusHDN();
        EXPECT_EQ(int(status.HDNStatus.getValue()), geval.verwacht);
        EXPECT_EQ(int(d.HDNStatus.getValue()), geval.verwacht) << "the list's column follows";
        EXPECT_EQ(QFileInfo::exists(logBestand(QString::fromLatin1(geval.naam))), geval.logBlijft);
        if (geval.tekst.isEmpty()) {
            EXPECT_EQ(status.HDNStatusHistory.getCount(), 0);
        } else {
            ASSERT_EQ(status.HDNStatusHistory.getCount(), 1);
            const HDNStatusHistoryItemDataT &rij = status.HDNStatusHistory.getStatusHistory(0);
            EXPECT_EQ(rij.Document.getValue(), geval.tekst);
            EXPECT_EQ(int(rij.Status.getValue()), geval.verwacht);
            EXPECT_EQ(rij.Persoon.getValue(), QStringLiteral("Verwerker"));
            EXPECT_NEAR(rij.Datum.getValue(), DateTimeFromQDateTime(kNu), 1e-6)
                << "the clock's moment, as stored";
            EXPECT_EQ(int(status.HDNactie.getValue()), 1);
            EXPECT_EQ(int(d.HDNactie.getValue()), 1);
        }
        if (!geplaatst[i].kopie.isEmpty()) {
            EXPECT_EQ(QFileInfo::exists(geplaatst[i].kopie), geval.verwacht != 14)
                << "a matching copy is deleted, another version's stays";
        }
        EXPECT_TRUE(d.LockedBy.getValue().isEmpty()) << "no lock left behind";
    }
    EXPECT_TRUE(QFileInfo::exists(geenXml.fileName())) << "an error file that is no XML is skipped";

    // The next run finds the messages still waiting in status 87 and leaves
    // them, without a second history row.
    EXPECT_TRUE(run().isEmpty());
    auto storage = leesOpnieuw(geplaatst[7].id);
    EXPECT_EQ(
        dossier(*storage).Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory.getCount(),
        1);
}

TEST_P(VerzendLogTest, OnlyTheNewestVersionOfAnApplicationIsTracked)
{
    const QString id = aanvraag(1);
    plaats(QStringLiteral("AX-v3.xml"), id, 3, kNu.addSecs(-600), false);
    plaats(QStringLiteral("AX-v4.xml"), id, 4, kNu.addSecs(-60), false);
    // The same application as a life application is an entry of its own.
    plaats(QStringLiteral("LX-v1.xml"), id, 1, kNu.addSecs(-60), false, QStringLiteral("LX"));

    EXPECT_TRUE(run().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(logBestand(QStringLiteral("AX-v3.xml"))));
    EXPECT_TRUE(QFileInfo::exists(logBestand(QStringLiteral("AX-v4.xml"))));
    EXPECT_TRUE(QFileInfo::exists(logBestand(QStringLiteral("LX-v1.xml"))));
    // Version 3 waited ten minutes, version 4 one: nothing is reported yet.
    auto storage = leesOpnieuw(id);
    EXPECT_EQ(int(dossier(*storage).HDNStatus.getValue()), 1);

    // An older version logged later is dropped in favour of the newer.
    plaats(QStringLiteral("AX-v2.xml"), id, 2, kNu.addSecs(-60), true);
    run();
    EXPECT_FALSE(QFileInfo::exists(logBestand(QStringLiteral("AX-v2.xml"))));
    EXPECT_TRUE(QFileInfo::exists(logBestand(QStringLiteral("AX-v4.xml"))));
}

TEST_P(VerzendLogTest, ADossierInUseKeepsItsEntryAndItsErrorCopyUntilItIsFree)
{
    const QString id = aanvraag(1);
    plaats(QStringLiteral("bezet.xml"), id, 1, kNu.addSecs(-600), true);
    const QString kopie = foutkopie(QStringLiteral("bezet-fout.xml"), id, 1);
    const auto slot = db().lock(id, QStringLiteral("Adviseur"));
    ASSERT_NE(slot, nullptr);

    EXPECT_TRUE(run().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(logBestand(QStringLiteral("bezet.xml"))));
    EXPECT_TRUE(QFileInfo::exists(kopie)) << "the copy still decides the status";
    {
        auto storage = db().store().openStorage(*db().store().findStorageIdentifier(id));
        EXPECT_EQ(int(dossier(*storage).HDNStatus.getValue()), 1);
        EXPECT_EQ(dossier(*storage).LockedBy.getValue(), QStringLiteral("Adviseur"))
            << "the adviser's lock stays";
    }

    ASSERT_TRUE(db().unlock(*slot));
    run();
    EXPECT_FALSE(QFileInfo::exists(logBestand(QStringLiteral("bezet.xml"))));
    EXPECT_FALSE(QFileInfo::exists(kopie));
    auto storage = leesOpnieuw(id);
    EXPECT_EQ(int(dossier(*storage).HDNStatus.getValue()), 14);
}

TEST_P(VerzendLogTest, ADossierThatCannotBeReadIsReportedAndKeepsItsEntry)
{
    const QString id = aanvraag(1);
    plaats(QStringLiteral("kapot.xml"), id, 1, kNu.addSecs(-600), true);
    // A table of the dossier's tree is gone: reading it fails.
    db().store().session().execute(QStringLiteral("DROP TABLE HDNDAstatus"));

    const QStringList meldingen = run();
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.first().startsWith(QStringLiteral("HDN-status van aanvraag ") + id +
                                             QStringLiteral(" niet bijgewerkt: ")))
        << meldingen.first().toStdString();
    EXPECT_TRUE(QFileInfo::exists(logBestand(QStringLiteral("kapot.xml"))))
        << "tried again next run";
    auto rijen = db().directeVerbinding().executeSQL(
        QStringLiteral("SELECT LockedBy FROM Hypotheek WHERE hypotheekId=") +
            db().directeVerbinding().dialect().stringLiteral(id),
        false);
    ASSERT_TRUE(rijen && !rijen->isEof());
    EXPECT_TRUE(rijen->getFieldValues(0).isNull() || rijen->getFieldValues(0).toString().isEmpty())
        << "no lock left behind";
}

TEST_P(VerzendLogTest, ALogFileWithoutAValidMomentIsPutAsideAndTheOthersGoOn)
{
    const QString id = aanvraag(1);
    plaats(QStringLiteral("b-goed.xml"), id, 1, kNu.addSecs(-600), true);
    const struct
    {
        const char *naam;
        const char *inhoud;
    } slecht[] = {
        {"a-dag32.xml", "[TARVOLOG]\r\nBerichtType=AX\r\nHypotheekID=X1\r\nVersie=1\r\nJaar="
                        "2026\r\nMaand=1\r\nDag=32\r\n"},
        {"a-geenjaar.xml", "[tarvolog]\r\nHypotheekID=X2\r\nVersie=1\r\nMaand=1\r\nDag=3\r\n"},
        {"a-tekst.xml", "[TarvoLog]\nHypotheekID=X3\nJaar=twee\nMaand=1\nDag=3\n"},
    };
    for (const auto &bestand : slecht) {
        QFile file(logBestand(QString::fromLatin1(bestand.naam)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bestand.inhoud);
    }
    // Without an application number there is nothing to track.
    QFile leeg(logBestand(QStringLiteral("a-leeg.xml")));
    ASSERT_TRUE(leeg.open(QIODevice::WriteOnly));
    leeg.write("[TARVOLOG]\r\nBerichtType=AX\r\nHypotheekID=\r\n");
    leeg.close();

    const QStringList meldingen = run();
    ASSERT_EQ(meldingen.size(), 3) << meldingen.join('|').toStdString();
    EXPECT_TRUE(meldingen.first().contains(QStringLiteral("a-dag32.xml.ini")))
        << meldingen.first().toStdString();
    for (const auto &bestand : slecht) {
        const QString naam = QString::fromLatin1(bestand.naam) + QStringLiteral(".ini");
        EXPECT_FALSE(QFileInfo::exists(logBestand(QString::fromLatin1(bestand.naam))))
            << bestand.naam;
        EXPECT_TRUE(QFileInfo::exists(QDir(fMappen->foutLog).filePath(naam))) << bestand.naam;
    }
    EXPECT_FALSE(QFileInfo::exists(leeg.fileName()));
    auto storage = leesOpnieuw(id);
    EXPECT_EQ(int(dossier(*storage).HDNStatus.getValue()), 2) << "the good entry went on";
}

TEST_P(VerzendLogTest, TheLogFileHoldsTheTenLinesOfTheMessagesHeader)
{
    plaats(QStringLiteral("AX0001.xml"), QStringLiteral("ABC-1"), 7,
           QDateTime(QDate(2026, 2, 9), QTime(8, 5, 3)), true);
    QFile file(logBestand(QStringLiteral("AX0001.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("[TARVOLOG]\r\nBerichtType=AX\r\nHypotheekID=ABC-1\r\nVersie="
                             "7\r\nJaar=2026\r\nMaand=2\r\n"
                             "Dag=9\r\nUur=8\r\nMinuut=5\r\nSeconde=3\r\n"));
    EXPECT_EQ(fDialogen.count(), 0);

    // A name that leaves the folder, or a kind without a log, writes nothing.
    const QDomDocument document = bericht(QStringLiteral("AX"), QStringLiteral("ABC-1"), 7, kNu);
    EXPECT_FALSE(
        WriteVerzendLog(document, fHDN, QStringLiteral("../weg.xml"), QStringLiteral("AX")));
    EXPECT_FALSE(
        WriteVerzendLog(document, fHDN, QStringLiteral("DA0001.xml"), QStringLiteral("DA")));
    EXPECT_FALSE(QFileInfo::exists(QDir(fMappen->outdir).filePath(QStringLiteral("weg.xml.ini"))));

    // A log folder that cannot be made is told once, and nothing is written.
    QFile inDeWeg(path("bestand"));
    ASSERT_TRUE(inDeWeg.open(QIODevice::WriteOnly));
    inDeWeg.close();
    EXPECT_FALSE(WriteVerzendLog(document, path("bestand"), QStringLiteral("AX0002.xml"),
                                 QStringLiteral("AX")));
    ASSERT_EQ(fDialogen.count(), 1);
    EXPECT_EQ(
        fDialogen.texts().first(),
        QStringLiteral("De folder \"") +
            QDir::toNativeSeparators(path("bestand/outdir/TarvoVerzendLog")) +
            QStringLiteral(
                "\" kon niet worden gecreëerd. Er zal geen status van dit bericht kunnen worden "
                "bijgehouden."));
}

INSTANTIATE_TEST_SUITE_P(Engines, VerzendLogTest,
                         ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);

} // namespace hdn_verzendlog_test
