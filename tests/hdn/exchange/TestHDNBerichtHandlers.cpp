// The handler of each kind of incoming message on a fixed clock, on SQLite
// and PostgreSQL: a fake HDN client delivers the message, one pass of the
// in folder handles it, and the dossier as stored shows the status, the
// history row and what the message changed beside them.

#include "hdn/exchange/incoming/HDNBerichtHandlers.h"
#include "model/ModelBerekeningItem.h"
#include "tests/hdn/exchange/HDNInkomendTestSupport.h"

using namespace hypotheek_test;
using namespace hdn_inkomend_test;

namespace hdn_handlers_test {

[[maybe_unused]] const auto *const kLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

const HDNStatusHistoryItemDataT &laatsteRij(NewDossierDataT &aDossier)
{
    const auto &historie = blok(aDossier).HDNStatusHistory;
    return historie.getStatusHistory(historie.getCount() - 1);
}

HypotheekBerekeningVervolgItemDataT &vervolg(NewDossierDataT &aDossier)
{
    return aDossier.Scenarios.getHypotheekBerekening(0).getScenariosVervolg();
}

// ---- the status codes as data ----------------------------------------------------------------

struct SpecificatieGevalT
{
    const char *code;
    const char *soort;
    int status;
};

TEST(HDNStatusForSpecificatie, TheCodeListsOfTheThreeKinds)
{
    const SpecificatieGevalT gevallen[] = {
        {"06 Dossierstukken naar notaris", "AX", 62},
        {"14 Gezondheidsverklaring ontvangen", "LX", 119},
        {"04 Taxatieopdracht ontvangen", "TX", 113},
        {"05 Iets", "TX", 0},           // the valuation list has no code 05
        {"99 eigen status", "ax", 65},  // the kind in any case
        {"80", "LX", 122},
        {"16", "AX", 115},
        {"7 zonder voorloopnul", "AX", 0},
        {"", "AX", 0},
        {"00", "ZX", 0},                // no kind
    };
    for (const SpecificatieGevalT &geval : gevallen)
        EXPECT_EQ(StatusForSpecificatie(QString::fromUtf8(geval.code), QString::fromLatin1(geval.soort)), geval.status)
            << geval.code << " " << geval.soort;
}

// ---- every kind of message --------------------------------------------------------------------

class HDNBerichtHandlersTest : public HDNInkomendFixtureT
{
};

struct HandlerGevalT
{
    const char *naam;
    std::function<QString(const QString &anId)> bericht;
    int status;
    std::function<void(NewDossierDataT &, const HDNStatusHistoryItemDataT &)> verder;
};

TEST_P(HDNBerichtHandlersTest, EachKindSetsItsStatusAndFillsItsHistoryRow)
{
    const HandlerGevalT gevallen[] = {
        {"AX status 06", [](const QString &a) { return statusBericht(a, "AX OfferteAanvraag", QStringLiteral("06 Naar notaris")); },
         62,
         [](NewDossierDataT &, const HDNStatusHistoryItemDataT &rij) {
             EXPECT_EQ(rij.SpecifiekeStatus.getValue(), 62);
             EXPECT_EQ(rij.ResponsOpBerichtSoort.getValue(), QStringLiteral("AX OfferteAanvraag"));
             EXPECT_EQ(rij.BerichtSoort.getValue(), QStringLiteral("SX StatusMelding"));
             EXPECT_EQ(rij.Document.getValue(), QStringLiteral("bericht.xml"));
         }},
        {"LX without its specification",
         [](const QString &a) { return statusBericht(a, "LX LevenAanvraag", std::nullopt); }, 0,
         [](NewDossierDataT &, const HDNStatusHistoryItemDataT &rij) { EXPECT_EQ(rij.SpecifiekeStatus.getValue(), 0); }},
        {"TX 05", [](const QString &a) { return statusBericht(a, "TX TaxatieAanvraag", QStringLiteral("05 Iets")); }, 0,
         nullptr},
        {"a status with a URL",
         [](const QString &a) {
             return statusBericht(a, "AX OfferteAanvraag", QStringLiteral("01"), "https://bank.example.nl/d/7");
         },
         57,
         [](NewDossierDataT &, const HDNStatusHistoryItemDataT &rij) {
             EXPECT_EQ(rij.Document.getValue(), QStringLiteral("https://bank.example.nl/d/7"));
         }},
        {"an offer without offer data", [](const QString &a) { return offerte(a, "Oranjebank", false); }, 12,
         [](NewDossierDataT &d, const HDNStatusHistoryItemDataT &rij) {
             EXPECT_EQ(rij.OfferteData.getValue(), QStringLiteral("Geen extra offerte data aanwezig"));
             EXPECT_EQ(rij.KvKNummer.getValue(), 0);
             EXPECT_EQ(rij.Verzendernaam.getValue(), QStringLiteral("Oranjebank"));
             EXPECT_EQ(rij.BerichtSoort.getValue(), QStringLiteral("OX Offerte"));
             EXPECT_TRUE(vervolg(d).HeeftOfferteJN.getValue());
         }},
        {"an offer with offer data", [](const QString &a) { return offerte(a, "Oranjebank", true); }, 12,
         [](NewDossierDataT &d, const HDNStatusHistoryItemDataT &rij) {
             EXPECT_EQ(rij.OfferteData.getValue(), QString());
             EXPECT_EQ(rij.KvKNummer.getValue(), 33031431);
             EXPECT_EQ(rij.Financier.getValue(), QStringLiteral("Oranjebank N.V."));
             EXPECT_EQ(rij.PlaatsNaam.getValue(), QStringLiteral("Amsterdam"));
             EXPECT_EQ(rij.Kenmerk.getValue(), QStringLiteral("OF-77"));
             EXPECT_EQ(rij.ResponsOpBerichtSoort.getValue(), QStringLiteral("AX OfferteAanvraag"));
             EXPECT_EQ(rij.Acceptatiedatum.getValue(), QStringLiteral("16-3-2026"));
             EXPECT_EQ(rij.Geldigheidsdatum.getValue(), QStringLiteral("16-6-2026"));
             EXPECT_TRUE(vervolg(d).HeeftOfferteJN.getValue());
         }},
        {"an error message",
         [](const QString &a) {
             return QStringLiteral("<FoutMelding>") + header(a) + QStringLiteral("<Fout><FoutCode>12</FoutCode></Fout>"
                                                                                 "</FoutMelding>");
         },
         11, nullptr},
        {"a validation result",
         [](const QString &a) {
             return QStringLiteral("<XSDValidation><AanvraagVolgNr>%1</AanvraagVolgNr></XSDValidation>").arg(a);
         },
         14, nullptr},
        {"a report without valuer and without judgement", [](const QString &a) { return taxatieRapport(a, false, false); },
         12,
         [](NewDossierDataT &d, const HDNStatusHistoryItemDataT &rij) {
             EXPECT_EQ(rij.OfferteData.getValue(), QStringLiteral("Geen waardeoordeel aanwezig"));
             EXPECT_EQ(rij.Acceptatiedatum.getValue(), QString());
             EXPECT_EQ(rij.Verzendernaam.getValue(), QStringLiteral("Taxatiehuis"));
             EXPECT_FALSE(vervolg(d).HeeftOfferteJN.getValue());
         }},
        {"a report with both", [](const QString &a) { return taxatieRapport(a, true, true); }, 12,
         [](NewDossierDataT &, const HDNStatusHistoryItemDataT &rij) {
             EXPECT_EQ(rij.OfferteData.getValue(), QString());
             EXPECT_EQ(rij.Acceptatiedatum.getValue(), QStringLiteral("2-3-2026"));
             EXPECT_EQ(rij.Geldigheidsdatum.getValue(), QStringLiteral("Goed"));
         }},
        {"a report without valuer", [](const QString &a) { return taxatieRapport(a, false, true); }, 12,
         [](NewDossierDataT &, const HDNStatusHistoryItemDataT &rij) {
             EXPECT_EQ(rij.OfferteData.getValue(), QStringLiteral("Geen Opdrachtnemer aanwezig"));
         }},
    };
    for (const HandlerGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const QString id = dossierMet();
        fClient->lever(QStringLiteral("bericht.xml"), geval.bericht(id));
        EXPECT_FALSE(ronde());
        EXPECT_TRUE(fMeldingen.isEmpty()) << fMeldingen.join('|').toStdString();
        EXPECT_TRUE(QFile::exists(hdnMap(id) + QStringLiteral("/bericht.xml")));
        auto storage = opgeslagen(id);
        ASSERT_NE(storage, nullptr);
        NewDossierDataT &d = dossier(*storage);
        ASSERT_EQ(blok(d).HDNStatusHistory.getCount(), 1);
        const HDNStatusHistoryItemDataT &rij = laatsteRij(d);
        EXPECT_EQ(blok(d).HDNStatus.getValue(), geval.status);
        EXPECT_EQ(d.HDNStatus.getValue(), geval.status);
        EXPECT_EQ(d.HDNactie.getValue(), 1);
        EXPECT_EQ(rij.Status.getValue(), geval.status);
        EXPECT_EQ(rij.Persoon.getValue(), QStringLiteral("Verwerker"));
        EXPECT_NEAR(rij.Datum.getValue(), DateTimeFromQDateTime(kInkomendNu), 1e-6);
        EXPECT_EQ(rij.BerichtHash.getValue().size(), 64);
        EXPECT_TRUE(d.LockedBy.getValue().isEmpty()) << "the lock is released";
        if (geval.verder)
            geval.verder(d, rij);
    }
}

TEST_P(HDNBerichtHandlersTest, AnOffersAttachmentsAreSavedInTheDossiersFolder)
{
    const QString id = dossierMet();
    fClient->lever(QStringLiteral("offerte.xml"),
                   offerte(id, QStringLiteral("Oranjebank"), true, {QByteArray("%PDF-1 een"), QByteArray("%PDF-1 twee")}));
    ronde();
    QFile eerste(bijlageMap(id) + QStringLiteral("/Offerte_Oranjebank.pdf"));
    ASSERT_TRUE(eerste.open(QIODevice::ReadOnly));
    EXPECT_EQ(eerste.readAll(), QByteArray("%PDF-1 een"));
    EXPECT_TRUE(QFile::exists(bijlageMap(id) + QStringLiteral("/Offerte_1_Oranjebank.pdf")));
}

// A document request with items for document 123 of the client and of the
// partner.
void metDocument123(NewDossierDataT &aDossier)
{
    auto &statussen = vervolg(aDossier).HDNDAstatussen;
    for (int nummer : {123, 1123}) {
        HDNDAstatusDataT &item = statussen.addNew();
        item.DocumentVolgNr.setValue(nummer);
        item.Status.setValue(3);
        item.StatusToelichting.setValue(QStringLiteral("graag opnieuw"));
    }
}

TEST_P(HDNBerichtHandlersTest, ADocumentOfThePartnerWithAPdfCountsForThePartnersDocumentOnly)
{
    const QString id = dossierMet(&metDocument123);
    fClient->lever(QStringLiteral("document.xml"),
                   documentBericht(id, QStringLiteral("123 Loonstrook"), QStringLiteral("partner"), {"%PDF strook"}));
    ronde();
    auto storage = opgeslagen(id);
    NewDossierDataT &d = dossier(*storage);
    EXPECT_EQ(blok(d).HDNStatus.getValue(), 97);
    const auto &statussen = vervolg(d).HDNDAstatussen;
    ASSERT_EQ(statussen.getCount(), 2);
    const HDNDAstatusDataT &client = statussen.getItems(0);
    const HDNDAstatusDataT &partner = statussen.getItems(1);
    EXPECT_EQ(client.DocumentenOntvangen.getValue(), 0);
    EXPECT_EQ(client.Status.getValue(), 3);
    EXPECT_EQ(partner.DocumentenOntvangen.getValue(), 1);
    EXPECT_EQ(partner.Status.getValue(), 1);
    EXPECT_EQ(partner.StatusToelichting.getValue(), QString());
    EXPECT_EQ(partner.DocumentPad.getValue(), bijlageMap(id) + QLatin1Char('/'));
    EXPECT_TRUE(QFile::exists(bijlageMap(id) + QStringLiteral("/DocumentAanvraagBericht_Oranjebank.pdf")));
    const HDNStatusHistoryItemDataT &rij = laatsteRij(d);
    EXPECT_EQ(rij.Kenmerk.getValue(), QStringLiteral("DK-9-M4"));
    EXPECT_EQ(rij.DocumentOmschr.getValue(), QStringLiteral("Loonstrook"));
    EXPECT_EQ(rij.Hypotheekgever.getValue(), QStringLiteral("A. Visser (vrouwelijk)"));
    EXPECT_EQ(rij.RedenAanlevering.getValue(), QStringLiteral("01 Beoordeling"));
    // Only offers say an offer is there.
    EXPECT_FALSE(vervolg(d).HeeftOfferteJN.getValue());
}

TEST_P(HDNBerichtHandlersTest, ADocumentMessageWithoutAttachmentsOnlySetsItsStatus)
{
    const QString id = dossierMet(&metDocument123);
    fClient->lever(QStringLiteral("document.xml"),
                   documentBericht(id, QStringLiteral("123 Loonstrook"), QStringLiteral("partner"), {}));
    ronde();
    auto storage = opgeslagen(id);
    NewDossierDataT &d = dossier(*storage);
    EXPECT_EQ(blok(d).HDNStatus.getValue(), 97);
    const auto &statussen = vervolg(d).HDNDAstatussen;
    for (int i = 0; i < statussen.getCount(); ++i) {
        EXPECT_EQ(statussen.getItems(i).DocumentenOntvangen.getValue(), 0);
        EXPECT_EQ(statussen.getItems(i).Status.getValue(), 3);
    }
    EXPECT_FALSE(vervolg(d).HeeftOfferteJN.getValue());
    EXPECT_FALSE(QDir(bijlageMap(id)).exists(QStringLiteral("DocumentAanvraagBericht_Oranjebank.pdf")));
}

TEST_P(HDNBerichtHandlersTest, ADocumentRequestIsStoredAndItsDossierReceivedOrCompleted)
{
    struct GevalT
    {
        QStringList statussen;
        int status;
    };
    const GevalT gevallen[] = {
        {{QStringLiteral("01 Aan te leveren"), QStringLiteral("04 Akkoord")}, 100},
        {{QStringLiteral("04 Akkoord"), QStringLiteral("08 Vervallen")}, 101},
    };
    for (const GevalT &geval : gevallen) {
        const QString id = dossierMet();
        SCOPED_TRACE(geval.status);
        QList<DADocT> docs;
        for (const QString &status : geval.statussen)
            docs << DADocT{QStringLiteral("003 Werkgeversverklaring"), status, QStringLiteral("client")};
        fClient->lever(QStringLiteral("DA_bericht.xml"),
                       documentAanvraag(id, docs, {{QStringLiteral("client"), QStringLiteral("Jansen")}}));
        ronde();
        auto storage = opgeslagen(id);
        NewDossierDataT &d = dossier(*storage);
        EXPECT_EQ(blok(d).HDNStatus.getValue(), geval.status);
        EXPECT_TRUE(QFile::exists(hdnMap(id) + QStringLiteral("/DA_bericht.xml")));
        // Stored, and read back for the DA/DX screens.
        const QList<TKestrData> aanvragen = kestrum().LoadAanvragen(id);
        ASSERT_EQ(aanvragen.size(), 1);
        EXPECT_EQ(aanvragen.front().VerzenderNaam, QStringLiteral("Oranjebank"));
        EXPECT_EQ(aanvragen.front().VerzendDt, QStringLiteral("01-03-2026"));
        QList<TDaDocument> documenten;
        kestrum().LoadDocumenten(id, documenten, path("hdn/outdir"), false);
        EXPECT_EQ(documenten.size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, HDNBerichtHandlersTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace hdn_handlers_test
