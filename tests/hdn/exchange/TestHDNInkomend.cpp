// A pass over the HDN in folder on a fixed clock, on SQLite and PostgreSQL:
// the office's settings checked once, messages filed in their dossier's HDN
// folder under a free name, attachments named after their sender and never
// saved twice, XML files without extension taken in, the envelopes cleaned,
// and every message that cannot be handled yet left for the next pass and
// reported once.

#include "hdn/exchange/incoming/HDNBerichtBestanden.h"
#include "model/ModelBerekeningItem.h"
#include "tests/hdn/exchange/HDNInkomendTestSupport.h"

using namespace hypotheek_test;
using namespace hdn_inkomend_test;

namespace hdn_inkomend_flow_test {

[[maybe_unused]] const auto *const kLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

QByteArray inhoud(const QString &aPad)
{
    QFile bestand(aPad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

class HDNInkomendTest : public HDNInkomendFixtureT
{
protected:
    int historie(const QString &anId)
    {
        auto storage = opgeslagen(anId);
        return blok(dossier(*storage)).HDNStatusHistory.getCount();
    }
    int status(const QString &anId)
    {
        auto storage = opgeslagen(anId);
        return blok(dossier(*storage)).HDNStatus.getValue();
    }
};

TEST_P(HDNInkomendTest, TheSettingsAreCheckedOnceWithTheFirstProblemReported)
{
    struct GevalT
    {
        std::function<void(HDNKantoorInstellingenT &)> wijzig;
        QString melding;
    };
    const GevalT gevallen[] = {
        {[](HDNKantoorInstellingenT &k) { k.hdnLiteMap = QStringLiteral("/bestaat/niet"); },
         HDNProcessorTeksten::kGeenHDNMap},
        {[](HDNKantoorInstellingenT &k) { k.hdnIndirMap.clear(); }, HDNProcessorTeksten::kGeenIndir},
        {[this](HDNKantoorInstellingenT &k) { k.hdnLiteMap = path("hdnin"); }, HDNProcessorTeksten::kGeenOutdir},
        {[](HDNKantoorInstellingenT &k) { k.hdnNummer = QStringLiteral(" "); }, HDNProcessorTeksten::kGeenHDNNummer},
        {[](HDNKantoorInstellingenT &k) { k.bedrijfsnaam.clear(); }, HDNProcessorTeksten::kGeenBedrijfsnaam},
    };
    const HDNKantoorInstellingenT goed = fKantoor;
    for (const GevalT &geval : gevallen) {
        fKantoor = goed;
        geval.wijzig(fKantoor);
        fProcessor.reset();
        fMeldingen.clear();
        EXPECT_FALSE(processor().CheckSettings());
        EXPECT_EQ(fMeldingen, QStringList{geval.melding});
    }
    fKantoor = goed;
    fProcessor.reset();
    fMeldingen.clear();
    EXPECT_TRUE(processor().CheckSettings());
    EXPECT_EQ(processor().indir(), path("hdnin/indir/"));
    EXPECT_EQ(processor().outdir(), path("hdn/outdir/"));
    // Accepted once: a later change takes effect for a new processor only.
    fKantoor.bedrijfsnaam.clear();
    EXPECT_TRUE(processor().CheckSettings());
    EXPECT_TRUE(fMeldingen.isEmpty());
}

TEST_P(HDNInkomendTest, ASecondOfferOfTheSameNameIsFiledWithTheTimeStamp)
{
    const QString id = dossierMet();
    fClient->lever(QStringLiteral("offerte.xml"), offerte(id, QStringLiteral("Oranjebank"), true));
    ronde();
    fClient->lever(QStringLiteral("offerte.xml"), offerte(id, QStringLiteral("Oranjebank"), false));
    ronde();
    EXPECT_EQ(bestanden(hdnMap(id)), (QStringList{"offerte.xml", "offerte_260302100000.xml"}));
    EXPECT_TRUE(bestanden(indir()).isEmpty());
    EXPECT_EQ(historie(id), 2);
}

TEST_P(HDNInkomendTest, AFileWhoseFirstLineIsXmlIsTakenInAndAnEdiFileIsLeftAlone)
{
    const QString id = dossierMet();
    fClient->lever(QStringLiteral("bericht"), statusBericht(id, QStringLiteral("AX"), QStringLiteral("06")));
    const QByteArray edi = "[HE]UNH+1+ORDERS\r\nregel twee\r\n";
    fClient->lever(QStringLiteral("edibericht"), edi);
    ronde();
    EXPECT_EQ(bestanden(hdnMap(id)), QStringList{"bericht.xml"});
    EXPECT_EQ(status(id), 62);
    EXPECT_EQ(bestanden(indir()), QStringList{"edibericht"});
    EXPECT_EQ(inhoud(QDir(indir()).filePath(QStringLiteral("edibericht"))), edi);
    EXPECT_TRUE(processor().ConvertEDIFile(QDir(indir()).filePath(QStringLiteral("x.XML")), QStringLiteral("x.XML")));
}

TEST_P(HDNInkomendTest, ANumberKnownOnlyAsTheFirstArrivalNumberIsFiledUnderTheDossiersOwnKey)
{
    const QString id = dossierMet([](NewDossierDataT &d) {
        d.Scenarios.getHypotheekBerekening(0).getScenariosVervolg().OorspHDNAanvraagVolgNr.setValue(
            QStringLiteral("EXT-2026-77"));
    });
    fClient->lever(QStringLiteral("status.xml"),
                   statusBericht(QStringLiteral("EXT-2026-77"), QStringLiteral("AX"), QStringLiteral("09")));
    ronde();
    EXPECT_EQ(bestanden(hdnMap(id)), QStringList{"status.xml"});
    EXPECT_FALSE(QDir(path("rapport/EXT-2026-77")).exists());
    EXPECT_EQ(status(id), 102);
}

TEST_P(HDNInkomendTest, AttachmentsTakeTheNextFreeNumberAndTheSameBytesAreNotSavedTwice)
{
    const QString id = dossierMet();
    QDir().mkpath(bijlageMap(id));
    QFile bestaand(bijlageMap(id) + QStringLiteral("/Offerte_Bank.pdf"));
    ASSERT_TRUE(bestaand.open(QIODevice::WriteOnly));
    bestaand.write("%PDF eerder");
    bestaand.close();
    fClient->lever(QStringLiteral("o1.xml"), offerte(id, QStringLiteral("Bank"), true, {"%PDF een"}));
    fClient->lever(QStringLiteral("o2.xml"), offerte(id, QStringLiteral("Bank"), false, {"%PDF twee"}));
    ronde();
    // Newest first: o2 before o1.
    EXPECT_EQ(inhoud(bijlageMap(id) + QStringLiteral("/Offerte_1_Bank.pdf")), QByteArray("%PDF twee"));
    EXPECT_EQ(inhoud(bijlageMap(id) + QStringLiteral("/Offerte_2_Bank.pdf")), QByteArray("%PDF een"));
    // Another offer with the same document: nothing new in the folder.
    fClient->lever(QStringLiteral("o3.xml"), offerte(id, QStringLiteral("Bank"), false, {"%PDF een"}));
    ronde();
    EXPECT_EQ(bestanden(bijlageMap(id)),
              (QStringList{"Offerte_1_Bank.pdf", "Offerte_2_Bank.pdf", "Offerte_Bank.pdf"}));
    EXPECT_EQ(historie(id), 3);
}

TEST_P(HDNInkomendTest, TheErrorEnvelopeRaisesTheFlagWhereverItStandsAndTakesItsFilesAlong)
{
    const QString id = dossierMet();
    fClient->lever(QStringLiteral("kapot1.dat"), QByteArray("x"));
    fClient->lever(QStringLiteral("kapot2.dat"), QByteArray("y"));
    fClient->envelop(QStringLiteral("HDN_XX.sbf"),
                     {fClient->regel(QStringLiteral("kapot1.dat"), 1), fClient->regel(QStringLiteral("kapot2.dat"), 2)},
                     QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    // A newer status envelope: the error envelope is not the last one.
    fClient->lever(QStringLiteral("s.xml"), statusBericht(id, QStringLiteral("AX"), QStringLiteral("00")));
    fClient->envelop(QStringLiteral("HDN_SX.sbf"), {fClient->regel(QStringLiteral("s.xml"))},
                     QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    EXPECT_TRUE(ronde());
    EXPECT_TRUE(bestanden(indir()).isEmpty()) << bestanden(indir()).join(',').toStdString();
    EXPECT_EQ(status(id), 56);
    // Gone with its files: the next pass has no error to show.
    EXPECT_FALSE(ronde());
}

TEST_P(HDNInkomendTest, AnEnvelopeKeepsTheLinesOfTheFilesStillThere)
{
    const QString id = dossierMet();
    fClient->lever(QStringLiteral("o.xml"), offerte(id, QStringLiteral("Bank"), true));
    // Well-formed, but of a kind this program does not handle: it stays.
    fClient->lever(QStringLiteral("anders.xml"), QStringLiteral("<Nieuwsbrief><Tekst>hallo</Tekst></Nieuwsbrief>"));
    fClient->envelop(QStringLiteral("HDN_OX.sbf"),
                     {fClient->regel(QStringLiteral("o.xml"), 1), fClient->regel(QStringLiteral("anders.xml"), 2)});
    ronde();
    EXPECT_EQ(inhoud(QDir(indir()).filePath(QStringLiteral("HDN_OX.sbf"))),
              fClient->regel(QStringLiteral("anders.xml"), 2).toUtf8() + "\r\n");
}

TEST_P(HDNInkomendTest, AFileTheErrorEnvelopeCannotRemoveStopsItThereWithItsLines)
{
    fClient->lever(QStringLiteral("weg.dat"), QByteArray("x"));
    // A folder cannot be removed as a file.
    ASSERT_TRUE(QDir().mkpath(QDir(indir()).filePath(QStringLiteral("vast/binnen"))));
    fClient->envelop(QStringLiteral("HDN_XX.sbf"),
                     {fClient->regel(QStringLiteral("vast"), 1), fClient->regel(QStringLiteral("weg.dat"), 2)});
    EXPECT_TRUE(ronde());
    EXPECT_FALSE(QFile::exists(QDir(indir()).filePath(QStringLiteral("weg.dat"))));
    EXPECT_EQ(inhoud(QDir(indir()).filePath(QStringLiteral("HDN_XX.sbf"))),
              "DEST=0\r\n" + fClient->regel(QStringLiteral("vast"), 1).toUtf8() + "\r\n");
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen.front().endsWith(QStringLiteral("uit HDN_XX.sbf kan niet worden verwijderd.")))
        << fMeldingen.front().toStdString();
}

TEST_P(HDNInkomendTest, AMessageThatCannotBeHandledYetStaysAndIsReportedOnce)
{
    fClient->lever(QStringLiteral("anders.xml"), QStringLiteral("<Nieuwsbrief/>"));
    fClient->lever(QStringLiteral("wees.xml"),
                   statusBericht(QStringLiteral("ONBEKEND-1"), QStringLiteral("AX"), QStringLiteral("03")));
    ronde();
    ronde();
    EXPECT_EQ(fMeldingen,
              (QStringList{"Het HDN-bericht wees.xml is niet verwerkt: er is geen dossier met aanvraagnummer "
                           "ONBEKEND-1.",
                           "Het HDN-bericht anders.xml is niet verwerkt: onbekend soort bericht (Nieuwsbrief)."}));
    EXPECT_EQ(bestanden(indir()), (QStringList{"anders.xml", "wees.xml"}));
    // Its dossier arrives (the calculation first sent under that number).
    const QString id = dossierMet([](NewDossierDataT &d) {
        d.Scenarios.getHypotheekBerekening(0).getScenariosVervolg().OorspHDNAanvraagVolgNr.setValue(
            QStringLiteral("ONBEKEND-1"));
    });
    ronde();
    EXPECT_EQ(status(id), 59);
    EXPECT_EQ(bestanden(indir()), QStringList{"anders.xml"});
}

TEST_P(HDNInkomendTest, ADossierInUseKeepsItsMessageUntilItIsFreeAndNobodysLockIsCleared)
{
    const QString id = dossierMet();
    const SlotPogingT anna = db().neemSlot(id, QStringLiteral("Anna"));
    ASSERT_TRUE(anna.slot);
    fClient->lever(QStringLiteral("status.xml"), statusBericht(id, QStringLiteral("AX"), QStringLiteral("06")));
    ronde();
    EXPECT_EQ(bestanden(indir()), QStringList{"status.xml"});
    EXPECT_TRUE(fMeldingen.isEmpty());
    // Counted, so the adviser who chose the command reads that it waits.
    EXPECT_EQ(processor().Wachtend(), 1);
    EXPECT_EQ(processor().Verwerkt(), 0);
    EXPECT_EQ(db().huidigSlot(anna.slot->objectId).lockedBy, QStringLiteral("Anna"));
    EXPECT_TRUE(db().houdtSlot(*anna.slot));
    db().unlock(*anna.slot);
    ronde();
    EXPECT_EQ(processor().Wachtend(), 0);
    EXPECT_TRUE(bestanden(indir()).isEmpty());
    EXPECT_EQ(status(id), 62);
}

TEST_P(HDNInkomendTest, AMessageAlreadyRecordedIsOnlyFiled)
{
    const QString id = dossierMet();
    fClient->lever(QStringLiteral("status.xml"), statusBericht(id, QStringLiteral("AX"), QStringLiteral("06")));
    // The pass ends right after the dossier was saved.
    fPunt = [](const QString &aPunt, BDEObjectTreeStorageT *) {
        if (aPunt == QLatin1String("opgeslagen"))
            throw ETarvoError(QStringLiteral("gestopt"));
    };
    ronde();
    EXPECT_EQ(bestanden(indir()), QStringList{"status.xml"});
    EXPECT_EQ(historie(id), 1);
    fPunt = nullptr;
    ronde();
    EXPECT_TRUE(bestanden(indir()).isEmpty());
    EXPECT_EQ(bestanden(hdnMap(id)), QStringList{"status.xml"});
    EXPECT_EQ(historie(id), 1);
}

TEST_P(HDNInkomendTest, AValidationResultAndADocumentRequestKeepTheirOwnNames)
{
    const QString id = dossierMet();
    QDir().mkpath(hdnMap(id));
    QFile oud(hdnMap(id) + QStringLiteral("/DA.xml"));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("oud");
    oud.close();
    fClient->lever(QStringLiteral("DA.xml"),
                   documentAanvraag(id,
                                    {{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("01 Aan te leveren"),
                                      QStringLiteral("client")}},
                                    {{QStringLiteral("client"), QStringLiteral("Jansen")}}));
    fClient->lever(QStringLiteral("validatie.xml"),
                   QStringLiteral("<XSDValidation><AanvraagVolgNr>%1</AanvraagVolgNr></XSDValidation>").arg(id));
    ronde();
    EXPECT_EQ(bestanden(hdnMap(id)), (QStringList{"DA.xml", "validatie.xml"}));
    EXPECT_NE(inhoud(hdnMap(id) + QStringLiteral("/DA.xml")), QByteArray("oud"));
}

INSTANTIATE_TEST_SUITE_P(Engines, HDNInkomendTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace hdn_inkomend_flow_test
