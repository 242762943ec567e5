// A workstation working through the HDN in folder is killed (SIGKILL, a
// program of its own) while it writes an attachment, inside a dossier's
// save, and after the save before the message is filed. The next pass
// leaves every dossier in its old or its new state with one history row
// per message, the attachment saved once and whole, and every message
// filed: none is lost. On SQLite and PostgreSQL.

#include "model/ModelBerekeningItem.h"
#include "tests/hdn/exchange/HDNInkomendTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QProcess>

using namespace hypotheek_test;
using namespace hdn_inkomend_test;

namespace hdn_betrouwbaarheid_test {

[[maybe_unused]] const auto *const kLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

// A lender's offer document of 1 MB.
QByteArray offerteDocument()
{
    QByteArray pdf("%PDF-1.4\n");
    while (pdf.size() < 1024 * 1024)
        pdf += QByteArray::number(pdf.size()) + ' ';
    return pdf;
}

class HDNBetrouwbaarheidTest : public HDNInkomendFixtureT
{
protected:
    struct DraaiT
    {
        bool gedood = false;
        QString uitvoer;
    };

    // One pass by the other program, stopped at aStop (none: to the end).
    DraaiT draai(const QString &aStop, TDateTime aKlok)
    {
        kestrum(); // made here first: its place is fixed for both programs
        fDb.reset();
        fKestrum.reset();
        QStringList args{QStringLiteral("--map"), fDir.path(), QStringLiteral("--klok"), QString::number(aKlok, 'f', 8)};
        if (!aStop.isEmpty())
            args << QStringLiteral("--stop") << aStop;
        if (fProfiel.engine == DatabaseEngineT::SQLite)
            args << QStringLiteral("--sqlite") << fProfiel.file << QStringLiteral("--kestrum") << fKestrumProfiel->file;
        else
            args << QStringLiteral("--pgsql") << tarvo::test::postgresConnectionText() << QStringLiteral("--schema")
                 << fProfiel.schema << QStringLiteral("--kestrum-schema") << fKestrumProfiel->schema;
        QProcess proces;
        proces.setProgram(tarvo::test::programmaMap() + QStringLiteral("/tarvo_test_hdn_inkomend"));
        proces.setArguments(args);
        proces.start();
        EXPECT_TRUE(proces.waitForFinished(180000));
        DraaiT draai;
        draai.gedood = proces.exitStatus() == QProcess::CrashExit;
        draai.uitvoer = QString::fromUtf8(proces.readAllStandardOutput());
        return draai;
    }
    QStringList zichtbaar(const QString &aMap) const { return QDir(aMap).entryList(QDir::Files, QDir::Name); }
};

struct StopGevalT
{
    const char *punt;
    // The killed save leaves its lock: the next pass comes when it is stale.
    bool slotBlijft;
};

TEST_P(HDNBetrouwbaarheidTest, AfterAKillAtAnyPointTheNextPassLosesNothingAndAppliesNothingTwice)
{
    const StopGevalT gevallen[] = {{"bijlage", false}, {"opslaan", true}, {"opgeslagen", false}};
    const QByteArray pdf = offerteDocument();
    const TDateTime nu = DateTimeFromQDateTime(kInkomendNu);
    for (const StopGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.punt);
        const QString offerteId = dossierMet();
        const QString statusId = dossierMet();
        // The offer is the newest: it is handled first, and stopped.
        fClient->lever(QStringLiteral("status.xml"), statusBericht(statusId, QStringLiteral("AX"), QStringLiteral("06")),
                       QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        fClient->lever(QStringLiteral("offerte.xml"), offerte(offerteId, QStringLiteral("Oranjebank"), true, {pdf}),
                       QDateTime(QDate(2026, 3, 2), QTime(9, 30)));

        const DraaiT gestopt = draai(QString::fromLatin1(geval.punt), nu);
        ASSERT_TRUE(gestopt.gedood) << gestopt.uitvoer.toStdString();
        {
            // Stopped: the offer's dossier as it was, or (saved) as it is now;
            // read past a lock the killed save left.
            fDb.reset();
            const auto sleutel = db().store().findStorageIdentifier(offerteId);
            ASSERT_NE(sleutel, nullptr);
            auto storage = db().openStorage(sleutel.get(), true);
            ASSERT_NE(storage, nullptr) << "readable";
            EXPECT_EQ(!dossier(*storage).LockedBy.getValue().isEmpty(), geval.slotBlijft);
            const int rijen = blok(dossier(*storage)).HDNStatusHistory.getCount();
            EXPECT_EQ(rijen, QLatin1String(geval.punt) == QLatin1String("opgeslagen") ? 1 : 0);
            EXPECT_EQ(bestanden(indir()), (QStringList{"offerte.xml", "status.xml"}));
        }

        const TDateTime later = geval.slotBlijft ? nu + 1.0 + 1.0 / 1440 : nu;
        const DraaiT verder = draai(QString(), later);
        ASSERT_FALSE(verder.gedood);
        EXPECT_TRUE(verder.uitvoer.contains(QStringLiteral("klaar 0"))) << verder.uitvoer.toStdString();
        EXPECT_TRUE(bestanden(indir()).isEmpty()) << bestanden(indir()).join(',').toStdString();
        for (const auto &[id, status] : {std::pair{offerteId, 12}, std::pair{statusId, 62}}) {
            auto storage = opgeslagen(id);
            ASSERT_NE(storage, nullptr);
            NewDossierDataT &d = dossier(*storage);
            EXPECT_EQ(blok(d).HDNStatusHistory.getCount(), 1) << id.toStdString();
            EXPECT_EQ(blok(d).HDNStatus.getValue(), status);
            EXPECT_TRUE(d.LockedBy.getValue().isEmpty());
        }
        EXPECT_EQ(zichtbaar(hdnMap(offerteId)), QStringList{"offerte.xml"});
        EXPECT_EQ(zichtbaar(hdnMap(statusId)), QStringList{"status.xml"});
        // The attachment once, whole, under the name the adviser sees.
        EXPECT_EQ(zichtbaar(bijlageMap(offerteId)), QStringList{"Offerte_Oranjebank.pdf"});
        QFile bijlage(bijlageMap(offerteId) + QStringLiteral("/Offerte_Oranjebank.pdf"));
        ASSERT_TRUE(bijlage.open(QIODevice::ReadOnly));
        EXPECT_TRUE(bijlage.readAll() == pdf);
        auto storage = opgeslagen(offerteId);
        EXPECT_TRUE(dossier(*storage).Scenarios.getHypotheekBerekening(0).getScenariosVervolg().HeeftOfferteJN.getValue());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, HDNBetrouwbaarheidTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace hdn_betrouwbaarheid_test
