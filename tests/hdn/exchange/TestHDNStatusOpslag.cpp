// The HDN block of a dossier and the documents of a document request in the
// dossier database, on SQLite and PostgreSQL: every field saved and read
// back, and a database of the previous program brought up to date, its
// dossiers opening with the new columns empty and the history keeping its
// statuses.

#include "model/databases/HypotheekSchema.h"
#include "persistence/DatabaseSession.h"
#include "tests/hdn/exchange/HDNDossierTestSupport.h"

using namespace hypotheek_test;
using namespace hdn_test;

namespace hdn_statusopslag_test {

// The process log goes into a folder of this test run (for the whole program).
[[maybe_unused]] const auto *const kLogMap =
    ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

int echteVerschillen(const DataDiffListT &aList)
{
    return static_cast<int>(std::count_if(aList.begin(), aList.end(), [](const DataDiffT &anEntry) {
        return anEntry.kind != DataDiffT::Level && anEntry.kind != DataDiffT::Heading;
    }));
}

class HDNStatusOpslagTest : public HDNDossierFixtureT
{
protected:
    HDNStatusOpslagTest() : HDNDossierFixtureT(46000.5) {}
};

TEST_P(HDNStatusOpslagTest, BothHeadersEveryHistoryFieldAndTheDocumentStatusesReadBack)
{
    std::unique_ptr<StatusHDNDataT> blokBewaard;
    std::unique_ptr<HypotheekBerekeningVervolgItemDataT> vervolgBewaard;
    const QString id = bewaar([&](NewDossierDataT &d) {
        // Every field a value of its own, two history rows and two documents.
        VullerT vuller;
        vuller.vul(blok(d), 1);
        vuller.vul(blok(d).HDNStatusHistory.addNew(), 0);
        HypotheekBerekeningVervolgItemDataT &vervolg =
            d.Scenarios.getHypotheekBerekening(0).getScenariosVervolg();
        for (int i = 0; i < 2; ++i)
            vuller.vul(vervolg.HDNDAstatussen.addNew(), 0);
        blokBewaard = std::make_unique<StatusHDNDataT>();
        blokBewaard->assign(blok(d));
        vervolgBewaard = std::make_unique<HypotheekBerekeningVervolgItemDataT>();
        vervolgBewaard->assign(vervolg);
    });
    ASSERT_EQ(blokBewaard->HDNStatusHistory.getCount(), 2);
    ASSERT_FALSE(blokBewaard->HDN.getHDNHeader().OntvangernaamRKPG.isNull());
    ASSERT_FALSE(blokBewaard->HDNMX.getHDNMXHeader().HOVerzenddatumHDNMX.isNull());
    ASSERT_FALSE(blokBewaard->HDNStatusHistory.getStatusHistory(1).RedenAanlevering.isNull());

    auto gelezen = leesOpnieuw(id);
    ASSERT_NE(gelezen, nullptr);
    const StatusHDNDataT &terug = blok(dossier(*gelezen));
    DataDiffListT verschillen;
    EXPECT_FALSE(terug.differs(*blokBewaard, &verschillen));
    EXPECT_EQ(echteVerschillen(verschillen), 0);
    const HypotheekBerekeningVervolgItemDataT &vervolg =
        dossier(*gelezen).Scenarios.getHypotheekBerekening(0).getScenariosVervolg();
    verschillen.clear();
    EXPECT_FALSE(vervolg.differs(*vervolgBewaard, &verschillen));
    EXPECT_EQ(echteVerschillen(verschillen), 0);
    ASSERT_EQ(vervolg.HDNDAstatussen.getCount(), 2);
    EXPECT_EQ(vervolg.HDNDAstatussen.getItems(1).DocumentPad.getValue(),
              vervolgBewaard->HDNDAstatussen.getItems(1).DocumentPad.getValue());
    EXPECT_EQ(terug.HDNMX.getHDNMXHeader().VrijeTekstregel10.getValue(),
              blokBewaard->HDNMX.getHDNMXHeader().VrijeTekstregel10.getValue());
}

TEST_P(HDNStatusOpslagTest, ADatabaseOfThePreviousProgramOpensWithTheNewColumnsEmpty)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        for (int status : {1, 2}) {
            HDNStatusHistoryItemDataT &rij = blok(d).HDNStatusHistory.addNew();
            rij.Datum.setValue(46000.0 + status);
            rij.Status.setValue(status);
        }
        blok(d).HDNStatus.setValue(2);
        d.Scenarios.getHypotheekBerekening(0).getScenariosVervolg().HDNDAstatussen.addNew();
    });
    fDb.reset();

    // What the previous program left: no header tables, no header keys, the
    // history's status in HDNStatus and no other field of an event, document
    // rows without fields.
    {
        DatabaseSessionT oud(fProfiel);
        for (const char *opdracht :
             {"DROP TABLE HDN", "DROP TABLE HDNMX", "ALTER TABLE StatusHDN DROP COLUMN HDN",
              "ALTER TABLE StatusHDN DROP COLUMN HDNMX",
              "ALTER TABLE HDNStatusHistory ADD COLUMN HDNStatus INTEGER",
              "UPDATE HDNStatusHistory SET HDNStatus=Status"})
            oud.execute(QString::fromLatin1(opdracht));
        for (const HypotheekSchemaKolomT &kolom : HypotheekSchemaT::toegevoegdeKolommen()) {
            const QString tabel = QString::fromLatin1(kolom.tabel);
            if (tabel == QLatin1String("HDNStatusHistory") || tabel == QLatin1String("HDNDAstatus"))
                oud.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                                .arg(tabel, QString::fromLatin1(kolom.kolom)));
        }
        ASSERT_FALSE(oud.tableExists(QStringLiteral("HDN")));
        ASSERT_FALSE(
            oud.columnExists(QStringLiteral("HDNStatusHistory"), QStringLiteral("Status")));
    }

    // Opening brings it up to date once.
    EXPECT_GT(db().schemaKolommenToegevoegd(), 2);
    EXPECT_TRUE(db().store().session().tableExists(QStringLiteral("HDNMX")));
    fDb.reset();
    EXPECT_EQ(db().schemaKolommenToegevoegd(), 0);

    auto storage = db().openDossier(id);
    ASSERT_NE(storage, nullptr) << "the dossier opens";
    StatusHDNDataT &status = blok(dossier(*storage));
    EXPECT_EQ(int(status.HDNStatus.getValue()), 2);
    EXPECT_TRUE(status.HDN.getHDNHeader().Tekstregel1.isNull());
    EXPECT_TRUE(status.HDNMX.getHDNMXHeader().HeaderTekstregel1.isNull());
    ASSERT_EQ(status.HDNStatusHistory.getCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const HDNStatusHistoryItemDataT &rij = status.HDNStatusHistory.getStatusHistory(i);
        EXPECT_EQ(int(rij.Status.getValue()), i + 1) << "carried over";
        EXPECT_DOUBLE_EQ(rij.Datum.getValue(), 46001.0 + i);
        EXPECT_TRUE(rij.Persoon.isNull());
        EXPECT_TRUE(rij.Document.isNull());
    }
    const auto &documenten =
        dossier(*storage).Scenarios.getHypotheekBerekening(0).getScenariosVervolg().HDNDAstatussen;
    ASSERT_EQ(documenten.getCount(), 1);
    EXPECT_TRUE(documenten.getItems(0).DocumentVolgNr.isNull());

    // The headers it gained are stored like any other.
    status.HDN.getHDNHeader().Tekstregel1.setValue(QStringLiteral("Graag spoed"));
    status.HDNMX.getHDNMXHeader().VrijeTekstregel3.setValue(QStringLiteral("MX-regel"));
    storage->save();
    storage.reset();
    auto opnieuw = leesOpnieuw(id);
    ASSERT_NE(opnieuw, nullptr);
    EXPECT_EQ(blok(dossier(*opnieuw)).HDN.getHDNHeader().Tekstregel1.getValue(),
              QStringLiteral("Graag spoed"));
    EXPECT_EQ(blok(dossier(*opnieuw)).HDNMX.getHDNMXHeader().VrijeTekstregel3.getValue(),
              QStringLiteral("MX-regel"));
    EXPECT_EQ(blok(dossier(*opnieuw)).HDNStatusHistory.getCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, HDNStatusOpslagTest,
                         ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);

} // namespace hdn_statusopslag_test
