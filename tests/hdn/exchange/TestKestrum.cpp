// The document-status database on SQLite and PostgreSQL: a received
// document request stored as a whole and replaced as a whole, what is
// missing stored as the screens expect it, and the requests and documents
// read back for the DA/DX screens. Every value is bound: a name full of
// quotes is stored as it is.

#include "hdn/exchange/documents/DABericht.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "tests/hdn/exchange/HDNInkomendTestSupport.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QUuid>

using namespace hypotheek_test;
using namespace hdn_inkomend_test;

namespace hdn_kestrum_test {

[[maybe_unused]] const auto *const kLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

QDomDocument document(const QString &aTekst)
{
    QDomDocument d;
    EXPECT_TRUE(d.setContent(aTekst));
    return d;
}

const DAPartijDataT kClient{QStringLiteral("client"), QStringLiteral("Jansen")};
const DAPartijDataT kPartner{QStringLiteral("partner"), QStringLiteral("de Vries"), QStringLiteral("V vrouwelijk")};

class KestrumTest : public HDNInkomendFixtureT
{
protected:
    // Stores a request; gives its completed flag.
    bool bewaarDA(const QString &aTekst, const QString &anAanvraag = QStringLiteral("A100"))
    {
        QString aanvraag;
        bool afgerond = false;
        kestrum().SaveDABericht(document(aTekst), aanvraag, afgerond);
        EXPECT_EQ(aanvraag, anAanvraag);
        return afgerond;
    }
    int aantal(const QString &aTabel)
    {
        const SQLRowSetPtr rijen = kestrum().GetConnection().select(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE AanvraagVolgNr = ?").arg(aTabel), {QStringLiteral("A100")});
        return rijen->rows.front().value(0).toInt();
    }
    QVariant waarde(const QString &aSql)
    {
        const SQLRowSetPtr rijen = kestrum().GetConnection().select(aSql, {QStringLiteral("A100")});
        return rijen->rows.empty() ? QVariant() : rijen->rows.front().value(0);
    }
};

TEST_P(KestrumTest, ARequestReceivedTwiceKeepsOneHeaderTheSecondsDocumentsAndOneSetOfParties)
{
    bewaarDA(documentAanvraag(QStringLiteral("A100"),
                              {{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("01 Aan te leveren"),
                                QStringLiteral("client")},
                               {QStringLiteral("010 Paspoort"), QStringLiteral("01 Aan te leveren"),
                                QStringLiteral("partner")}},
                              {kClient, kPartner}));
    bewaarDA(documentAanvraag(QStringLiteral("A100"),
                              {{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("04 Akkoord"),
                                QStringLiteral("client")}},
                              {kClient, kPartner}));
    EXPECT_EQ(aantal(QStringLiteral("DAheader")), 1);
    EXPECT_EQ(aantal(QStringLiteral("DAdocumentdata")), 1);
    EXPECT_EQ(aantal(QStringLiteral("DAdocumentkenmerk")), 1);
    EXPECT_EQ(aantal(QStringLiteral("DAPartijNAWData")), 2);
    EXPECT_EQ(waarde(QStringLiteral("SELECT DocumentStatus FROM DAdocumentkenmerk WHERE AanvraagVolgNr = ?")).toString(),
              QStringLiteral("04 Akkoord"));
}

TEST_P(KestrumTest, WhatTheRequestLeavesOutIsStoredAsTheScreensExpect)
{
    // No package version in the header; a document without final date and
    // one without a party.
    bewaarDA(documentAanvraag(QStringLiteral("A100"),
                              {{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("01 Aan te leveren"),
                                QStringLiteral("client"), false},
                               {QStringLiteral("010 Paspoort"), QStringLiteral("01 Aan te leveren"), QString()}},
                              {kClient}, QString()));
    EXPECT_EQ(waarde(QStringLiteral("SELECT PakketVersie FROM DAheader WHERE AanvraagVolgNr = ?")).toString(),
              QStringLiteral(" "));
    EXPECT_EQ(waarde(QStringLiteral("SELECT BerichtVersie FROM DAheader WHERE AanvraagVolgNr = ?")).toInt(), 0);
    EXPECT_EQ(waarde(QStringLiteral("SELECT VerzenderNrHDN FROM DAheader WHERE AanvraagVolgNr = ?")).toInt(), 8811);
    QList<TDaDocument> documenten;
    kestrum().LoadDocumenten(QStringLiteral("A100"), documenten, path("hdn/outdir"), false);
    ASSERT_EQ(documenten.size(), 2);
    // By party, then kind: the document without a party comes first.
    const TDaDocument &zonderPartij = documenten.at(0);
    const TDaDocument &client = documenten.at(1);
    EXPECT_EQ(zonderPartij.RefPartijNAWData_IDREF, QString());
    EXPECT_EQ(zonderPartij.GeboorteDt, QStringLiteral("31-12-1900"));
    EXPECT_EQ(client.UitersteAanleverDt, QStringLiteral("30-12-1899"));
    EXPECT_EQ(client.GeboorteDt, QStringLiteral("04-05-1980"));
    EXPECT_EQ(client.DocumentStatusDt, QStringLiteral("01-03-2026"));
    EXPECT_EQ(client.VerzendTijd, QStringLiteral("09:15:30"));
    EXPECT_EQ(client.Achternaam, QStringLiteral("Jansen"));
    EXPECT_EQ(client.Geslacht, QStringLiteral("M mannelijk"));
    EXPECT_EQ(client.Kenmerk, QStringLiteral("DA-1"));
    EXPECT_EQ(client.PakketNaam, QStringLiteral("Tarvo"));
    EXPECT_EQ(client.PakketVersie, QStringLiteral("26.1.0.7"));
    EXPECT_EQ(client.BerichtSoort, QStringLiteral("DX DocumentBericht"));
    EXPECT_EQ(client.RedenAanleveringDocument, QStringLiteral("01 Beoordeling"));
    EXPECT_EQ(client.OutMap, path("hdn/outdir"));
    // The request names no receiver code: the code list gives the sender's.
    EXPECT_EQ(client.OntvangerCode, QStringLiteral("OBH01 Oranjebank"));
    // The request's final date, for the browse list, only where it gives one.
    const QList<TKestrData> aanvragen = kestrum().LoadAanvragen(QStringLiteral("A100"));
    ASSERT_EQ(aanvragen.size(), 1);
    EXPECT_EQ(aanvragen.front().UitersteAanleverDt, QString());
}

TEST_P(KestrumTest, OnlyToDoGivesTheDocumentsStillToDeliverAndTwoPartiesReadAsOne)
{
    bewaarDA(documentAanvraag(QStringLiteral("A100"),
                              {{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("01 Aan te leveren"),
                                QStringLiteral("client")},
                               {QStringLiteral("004 Salarisstrook"), QStringLiteral("02 Ontvangen"),
                                QStringLiteral("client")},
                               {QStringLiteral("010 Paspoort"), QStringLiteral("01 Aan te leveren"),
                                QStringLiteral("partner")}},
                              {kClient, kPartner}));
    QList<TDaDocument> teDoen;
    kestrum().LoadDocumenten(QStringLiteral("A100"), teDoen, path("hdn/outdir"), true);
    ASSERT_EQ(teDoen.size(), 2);
    for (const TDaDocument &d : teDoen)
        EXPECT_TRUE(d.DocumentStatus.startsWith(QLatin1String("01"))) << d.DocumentStatus.toStdString();
    EXPECT_EQ(teDoen.at(1).Achternaam, QStringLiteral("de Vries"));
    EXPECT_EQ(teDoen.at(1).Geslacht, QStringLiteral("V vrouwelijk"));
    const QList<TKestrData> aanvragen = kestrum().LoadAanvragen(QStringLiteral("A100"));
    ASSERT_EQ(aanvragen.size(), 1);
    EXPECT_EQ(aanvragen.front().Partijen, QStringLiteral("Jansen + de Vries"));
    EXPECT_EQ(aanvragen.front().UitersteAanleverDt, QStringLiteral("31-03-2026"));
    EXPECT_TRUE(kestrum().LoadAanvragen(QStringLiteral("A999")).isEmpty());
}

TEST_P(KestrumTest, EveryDocumentAndPartyIsStoredWhereverItStands)
{
    // A party between the documents, the last document without a party after it.
    const bool afgerond =
        bewaarDA(documentAanvraag(QStringLiteral("A100"),
                                  {{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("04 Akkoord"),
                                    QStringLiteral("client")},
                                   {QStringLiteral("004 Salarisstrook"), QStringLiteral("05 Afgewezen"),
                                    QStringLiteral("partner")},
                                   {QStringLiteral("010 Paspoort"), QStringLiteral("07 Vervallen"),
                                    QStringLiteral("partner")}},
                                  {kClient, kPartner}, QStringLiteral("4.2"), QStringLiteral("tussen")));
    EXPECT_EQ(aantal(QStringLiteral("DAdocumentkenmerk")), 3);
    EXPECT_EQ(aantal(QStringLiteral("DAPartijNAWData")), 2);
    EXPECT_TRUE(afgerond) << "every document is 04, 05, 07 or 08";
    EXPECT_FALSE(bewaarDA(documentAanvraag(QStringLiteral("A100"),
                                           {{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("04 Akkoord"),
                                             QStringLiteral("client")},
                                            {QStringLiteral("004 Salarisstrook"), QStringLiteral("06 In behandeling"),
                                             QStringLiteral("client")}},
                                           {kClient})));
}

TEST_P(KestrumTest, QuotesInAMessageAreStoredAsTheyAreAndTheTablesStay)
{
    const QString naam = QStringLiteral("O'Brien'); DROP TABLE DAheader; --");
    bewaarDA(documentAanvraag(QStringLiteral("A100"),
                              {{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("01 Aan te leveren"),
                                QStringLiteral("client")}},
                              {{QStringLiteral("client"), naam.toHtmlEscaped()}}));
    EXPECT_EQ(kestrum().LoadAanvragen(QStringLiteral("A100")).front().Partijen, naam);
    // A look-up by a quoted text, and a table name that is no name.
    EXPECT_EQ(kestrum().CodeForOmschrijving(KestrumTeksten::kOntvangerCodes, naam), QString());
    EXPECT_EQ(kestrum().OmschrijvingForCode(QStringLiteral("DAheader; DROP TABLE DAheader"), QStringLiteral("x")),
              QString());
    EXPECT_EQ(aantal(QStringLiteral("DAheader")), 1);
    EXPECT_EQ(kestrum().OmschrijvingForCode(KestrumTeksten::kOntvangerCodes, QStringLiteral("KLH01")),
              QStringLiteral("Kustlicht"));
}

TEST_P(KestrumTest, ARequestWithoutItsDatesIsRefusedAndTheOneBeforeStays)
{
    bewaarDA(documentAanvraag(QStringLiteral("A100"),
                              {{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("01 Aan te leveren"),
                                QStringLiteral("client")}},
                              {kClient}));
    const QString zonderTijd =
        documentAanvraag(QStringLiteral("A100"), {}, {kClient})
            .replace(QRegularExpression(QStringLiteral("<VerzendTijd>.*</VerzendTijd>")), QString());
    QString aanvraag;
    bool afgerond = false;
    try {
        kestrum().SaveDABericht(document(zonderTijd), aanvraag, afgerond);
        ADD_FAILURE() << "refused";
    } catch (const ETarvoError &fout) {
        EXPECT_EQ(fout.message(), QStringLiteral("Header/VerzendTijd ontbreekt of is geen geldige tijd"));
    }
    EXPECT_EQ(aantal(QStringLiteral("DAdocumentkenmerk")), 1);
    EXPECT_EQ(aanvraag, QString());
}

TEST_P(KestrumTest, TheTablesAndTheCodeListAreMadeOnceAndKept)
{
    bewaarDA(documentAanvraag(QStringLiteral("A100"), {}, {kClient}));
    fKestrum.reset();
    // Opened again: nothing made twice, nothing lost.
    EXPECT_EQ(aantal(QStringLiteral("DAheader")), 1);
    const SQLRowSetPtr codes =
        kestrum().GetConnection().select(QStringLiteral("SELECT COUNT(*) FROM HDNkeuzelijstOntvangerCodeType"));
    EXPECT_EQ(codes->rows.front().value(0).toInt(), 7);
}

INSTANTIATE_TEST_SUITE_P(Engines, KestrumTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);

// ---- where it lives ----------------------------------------------------------------------------

TEST(KestrumLocatie, BesideTheDossierDatabase)
{
    DatabaseProfileT server = DatabaseProfileT::fromPostgresText(
        QStringLiteral("host=db.kantoor port=5433 dbname=tarvo_hypdatabase user=tarvo"));
    EXPECT_EQ(TKestrDbController::ProfielNaast(server, QStringLiteral("/data/")).database,
              QStringLiteral("tarvo_Kestrum"));
    EXPECT_EQ(TKestrDbController::ProfielNaast(server, QStringLiteral("/data/")).host, QStringLiteral("db.kantoor"));
    server.database = QStringLiteral("dossiers");
    EXPECT_EQ(TKestrDbController::ProfielNaast(server, QStringLiteral("/data/")).database,
              QStringLiteral("dossiers_Kestrum"));
    const DatabaseProfileT bestand =
        TKestrDbController::ProfielNaast(DatabaseProfileT::sqliteFile(QStringLiteral("/elders/HypDatabase.db")),
                                         QStringLiteral("/data/"));
    EXPECT_EQ(bestand.engine, DatabaseEngineT::SQLite);
    EXPECT_EQ(bestand.file, QStringLiteral("/data/kestrum.db"));
}

// The database beside a PostgreSQL dossier database is made on the server
// when it is not there yet.
TEST(KestrumLocatie, ADatabaseOnTheServerIsMadeWhenMissing)
{
    TARVO_REQUIRE_POSTGRES();
    DatabaseProfileT dossier = DatabaseProfileT::fromPostgresText(tarvo::test::postgresConnectionText());
    const QString stam = QStringLiteral("tarvo_test_") + QUuid::createUuid().toString(QUuid::Id128).left(10);
    dossier.database = stam + QStringLiteral("_HypDatabase");
    const DatabaseProfileT profiel = TKestrDbController::ProfielNaast(dossier, QString());
    ASSERT_EQ(profiel.database, stam + QStringLiteral("_Kestrum"));
    {
        TKestrDbController kestrum(profiel, QStringLiteral("Tarvo"), QStringLiteral("1"));
        EXPECT_EQ(kestrum.OmschrijvingForCode(KestrumTeksten::kOntvangerCodes, QStringLiteral("OBH01")),
                  QStringLiteral("Oranjebank"));
    }
    DatabaseProfileT beheer = DatabaseProfileT::fromPostgresText(tarvo::test::postgresConnectionText());
    beheer.schema.clear();
    DatabaseSessionT sessie(beheer);
    // FORCE: when a case before this one switched on the reuse of
    // connections, the session above left its connection in the database,
    // kept for a next session that never comes.
    sessie.execute(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(profiel.database));
}

} // namespace hdn_kestrum_test
