// The head office's side on a dossier database of SQLite and PostgreSQL:
// the three reports with their status check and lock, the offer and the
// documents placed for the intermediary, the mail to the intermediaries
// that want one, and the documents received from the intermediary.

#include "exchange/headoffice/HKTPHoofdkantoor.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "exchange/headoffice/OntvangenDocumenten.h"
#include "exchange/mail/MailSender.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/model/databases/TestHypotheekSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hypotheek_test;

namespace {

struct HKOpgenomenMailT : MailSenderT
{
    bool send(const MailT &aMail) override
    {
        mails << aMail;
        return lukt;
    }
    QList<MailT> mails;
    bool lukt = true;
};

class HoofdkantoorTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
        fDb = std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        fDb->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("KANTOOR1"), false));
        fKantoor.bedrijfsnaam.setValue(QStringLiteral("Hypotheekhuis Midden"));
        voegTussenpersoonToe(QStringLiteral("tp-7"), QStringLiteral("kees@example.nl"), true);
        voegTussenpersoonToe(QStringLiteral("TP-7"), QStringLiteral("stil@example.nl"), false);
        voegTussenpersoonToe(QStringLiteral("TP-8"), QStringLiteral("ander@example.nl"), true);
        QDir().mkpath(path("uitwissel"));
        QDir().mkpath(path("bron"));
    }
    void TearDown() override
    {
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    void voegTussenpersoonToe(const QString &aNummer, const QString &anEmail, bool aMelden)
    {
        HKTPTussenpersoonDataT &tp = fKantoor.HKTPTPS.addNew();
        tp.HKTPNummer.setValue(aNummer);
        tp.email.setValue(anEmail);
        tp.HKTPEmailNotification.setValue(aMelden);
    }

    HKTPHoofdkantoorDienstenT diensten()
    {
        HKTPHoofdkantoorDienstenT d;
        d.kantoor = [this] { return &fKantoor; };
        d.sloten.neem = [this](const QString &anId, const QString &aHouder) { return fDb->lock(anId, aHouder); };
        d.sloten.geefVrij = [this](const BewerkingSlotT &aSlot) { return fDb->unlock(aSlot); };
        d.vraagInfo = [this](const QString &anAction, const QString &, const QString &aClient) {
            gevraagd << anAction + QLatin1Char('|') + aClient;
            return antwoord;
        };
        d.meld = [this](const QString &aTekst) { meldingen << aTekst; };
        d.mededeling = [this](const QString &aTekst, const QString &aCaption) {
            meldingen << aCaption + QLatin1Char('|') + aTekst;
        };
        d.kiesBestand = [this](const QString &aCaption, const QString &, const QString &aMap) {
            vragen << aCaption + QLatin1Char('|') + aMap;
            return gekozen;
        };
        d.offerteMap = [this] { return offerteMap; };
        d.bewaarOfferteMap = [this](const QString &aMap) { offerteMap = aMap; };
        d.gebruiker = [] { return QStringLiteral("acceptant1"); };
        d.uitwisselMap = [this] { return path("uitwissel"); };
        d.mail = &mail;
        d.toonDocumenten = [this](OntvangenDocumentenT &aDocumenten, const QString &aCaption) {
            getoond << aCaption + QLatin1Char('|') + QString::number(aDocumenten.documenten().size());
        };
        return d;
    }

    // A stored application of "Anna Jansen" from intermediary TP-7.
    QString bewaar(int aHKStatus, int aTPStatusTP = TPStatus::Geen)
    {
        auto storage = fDb->newDossier();
        auto &d = dossier(*storage);
        d.initialiseNew(false, QStringLiteral("KANTOOR1"));
        auto &alg = d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        alg.ClientGegevens.Voornaam.setValue(QStringLiteral("Anna"));
        alg.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        d.HKTPTPNR.setValue(QStringLiteral("TP-7"));
        d.HKStatusHK.setValue(aHKStatus);
        d.HKAcceptantHK.setValue(QStringLiteral("acceptant1"));
        if (aTPStatusTP != TPStatus::Geen)
            d.TPStatusTP.setValue(aTPStatusTP);
        storage->save();
        return d.HypotheekId.getValue();
    }
    std::unique_ptr<BDEObjectTreeStorageT> lees(const QString &anId)
    {
        auto identifier = fDb->store().findStorageIdentifier(anId);
        return identifier ? fDb->openStorage(identifier.get(), true) : nullptr;
    }
    static NewDossierDataT &dossier(BDEObjectTreeStorageT &aStorage)
    {
        return static_cast<NewDossierDataT &>(*aStorage.getObject());
    }
    QString bronBestand(const QString &aNaam, const QByteArray &aInhoud)
    {
        const QString pad = QDir(path("bron")).filePath(aNaam);
        QFile f(pad);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(aInhoud);
        return pad;
    }
    QString voorTP(const QString &anId) const { return path("uitwissel/") + anId + QStringLiteral("/VOORTP"); }
    static QByteArray inhoud(const QString &aPad)
    {
        QFile f(aPad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
    }
    template <class F>
    static QString weigering(F aCall)
    {
        try {
            aCall();
        } catch (const ETarvoError &e) {
            return e.message();
        }
        return QString();
    }

    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    KantoorDataT fKantoor;
    HKOpgenomenMailT mail;
    std::optional<QString> antwoord = QStringLiteral("Offerte staat klaar.");
    QString gekozen;
    QString offerteMap;
    QStringList gevraagd;
    QStringList meldingen;
    QStringList vragen;
    QStringList getoond;
};

} // namespace

TEST_P(HoofdkantoorTest, AReceivedApplicationIsRefusedAndNothingChanges)
{
    const QString id = bewaar(HKStatus::Ontvangen);
    HKTPHoofdkantoorHandlerT handler(diensten());
    auto storage = lees(id);
    const QString tekst = weigering([&] { handler.MeldOfferteGereed(*storage); });
    EXPECT_EQ(tekst, QStringLiteral("De status van de aanvraag kan alleen maar worden veranderd in \"Offerte Gereed\" "
                                    "indien de status  \"In Behandeling\" is. De huidige status van deze "
                                    "hypotheekberekening is \"Ontvangen\""));
    auto terug = lees(id);
    EXPECT_EQ(int(dossier(*terug).HKStatusHK.getValue()), HKStatus::Ontvangen);
    EXPECT_EQ(dossier(*terug).HistoryHK.getCount(), 0);
    EXPECT_TRUE(dossier(*terug).LockedBy.getValue().isEmpty()) << "the lock is released";
    EXPECT_TRUE(vragen.isEmpty()) << "no offer asked";
    EXPECT_TRUE(mail.mails.isEmpty());
}

TEST_P(HoofdkantoorTest, AnApplicationPassedOnIsOnlyReportedOnOnceItIsClosedThere)
{
    const struct
    {
        int tpStatus;
        bool mag;
    } gevallen[] = {{TPStatus::Verstuurd, false}, {TPStatus::Aangepast, false}, {TPStatus::Afgerond, false},
                    {TPStatus::Gestopt, true},    {TPStatus::OfferteBinnen, true}, {TPStatus::Afgewezen, true}};
    for (const auto &geval : gevallen) {
        meldingen.clear();
        const QString id = bewaar(HKStatus::InBehandeling, geval.tpStatus);
        HKTPHoofdkantoorHandlerT handler(diensten());
        auto storage = lees(id);
        handler.MeldAfgewezen(*storage);
        const int status = dossier(*lees(id)).HKStatusHK.getValue();
        if (geval.mag) {
            EXPECT_EQ(status, HKStatus::Afgewezen) << geval.tpStatus;
        } else {
            EXPECT_EQ(status, HKStatus::InBehandeling) << geval.tpStatus;
            EXPECT_EQ(meldingen, QStringList{QStringLiteral(
                                     "Aangezien het hier een aanvraag betreft die is doorgestuurd,\r"
                                     "mag deze aanvraag alleen worden verwerkt indien deze is \r"
                                     "afgehandeld met het kantoor waarnaar is opgestuurd.")});
        }
    }
}

TEST_P(HoofdkantoorTest, AReadyOfferIsPlacedForTheIntermediaryAndTheReportIsKept)
{
    const QString id = bewaar(HKStatus::InBehandeling);
    HKTPHoofdkantoorHandlerT handler(diensten());
    gekozen = bronBestand(QStringLiteral("offerte.pdf"), "pdf 1");
    handler.MeldOfferteGereed(*lees(id));

    EXPECT_EQ(vragen, QStringList{HKTPHoofdkantoorTeksten::kKiesOfferte + QLatin1Char('|') + path("uitwissel/") + id})
        << "without a remembered folder the dialog starts in the exchange folder";
    EXPECT_EQ(offerteMap, path("bron"));
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("Offerte gereed melden|Anna Jansen")});
    EXPECT_EQ(inhoud(voorTP(id) + QStringLiteral("/Offerte_voor_tp.pdf")), QByteArray("pdf 1"));
    auto terug = lees(id);
    NewDossierDataT &d = dossier(*terug);
    EXPECT_EQ(int(d.HKStatusHK.getValue()), HKStatus::OfferteGereed);
    EXPECT_EQ(d.HKAcceptantHK.getValue(), QStringLiteral("acceptant1"));
    EXPECT_GT(d.HKTPStatusDatumHK.getValue(), 0.0);
    EXPECT_EQ(d.BrowseOnlyLaatsteTPMelding.getValue(), QStringLiteral("Offerte staat klaar."));
    ASSERT_EQ(d.HistoryHK.getCount(), 1);
    EXPECT_EQ(static_cast<NewDossierHistoryDataT &>(d.HistoryHK.getHistories(0)).Info.getValue(),
              QStringLiteral("Offerte staat klaar."));
    EXPECT_TRUE(d.LockedBy.getValue().isEmpty());

    // Another extension adds a file, the same one replaces it; the dialog
    // starts in the folder taken last.
    for (const auto &[naam, tekst] : {std::pair<const char *, QByteArray>{"offerte.doc", "doc"}, {"nieuw.pdf", "pdf 2"}}) {
        vragen.clear();
        auto storage = lees(id);
        dossier(*storage).HKStatusHK.setValue(HKStatus::InBehandeling);
        storage->save();
        gekozen = bronBestand(QString::fromLatin1(naam), tekst);
        handler.MeldOfferteGereed(*lees(id));
        EXPECT_EQ(vragen, QStringList{HKTPHoofdkantoorTeksten::kKiesOfferte + QLatin1Char('|') + path("bron")});
    }
    EXPECT_EQ(QDir(voorTP(id)).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Offerte_voor_tp.doc"), QStringLiteral("Offerte_voor_tp.pdf")}));
    EXPECT_EQ(inhoud(voorTP(id) + QStringLiteral("/Offerte_voor_tp.pdf")), QByteArray("pdf 2"));
    EXPECT_EQ(dossier(*lees(id)).HistoryHK.getCount(), 3);
}

TEST_P(HoofdkantoorTest, ACancelledOfferOrInformationDialogChangesNothing)
{
    const QString id = bewaar(HKStatus::InBehandeling);
    HKTPHoofdkantoorHandlerT handler(diensten());
    EXPECT_EQ(weigering([&] { handler.MeldOfferteGereed(*lees(id)); }), QStringLiteral("Geen offerte opgegeven"));
    EXPECT_TRUE(gevraagd.isEmpty());

    antwoord.reset();
    EXPECT_EQ(weigering([&] { handler.MeldAangepast(*lees(id)); }),
              QStringLiteral("Actie \"Aangepaste aanvraag melden\" afgebroken"));
    auto terug = lees(id);
    EXPECT_EQ(int(dossier(*terug).HKStatusHK.getValue()), HKStatus::InBehandeling);
    EXPECT_EQ(dossier(*terug).HistoryHK.getCount(), 0);
    EXPECT_TRUE(dossier(*terug).LockedBy.getValue().isEmpty());
    EXPECT_TRUE(mail.mails.isEmpty());
}

TEST_P(HoofdkantoorTest, TheIntermediariesThatWantMailGetTheLetter)
{
    const QString id = bewaar(HKStatus::InBehandeling);
    HKTPHoofdkantoorHandlerT handler(diensten());
    handler.MeldAangepast(*lees(id));

    ASSERT_EQ(mail.mails.size(), 1) << "the number compares without case; one without notification is skipped";
    const MailT &m = mail.mails.first();
    EXPECT_EQ(m.to, QStringLiteral("kees@example.nl"));
    EXPECT_EQ(m.subject, QStringLiteral("Melding van Hypotheekhuis Midden aangaande aanvraag Anna Jansen"));
    EXPECT_EQ(m.body, QStringLiteral("\r\n\r\nGeachte heer/mevrouw, \r\n\r\n\r\n"
                                     "Naar aanleiding van uw aanvraag bij Hypotheekhuis Midden melden wij u het volgende.\r\n"
                                     "\r\n"
                                     "De status van bovengenoemde aanvraag is veranderd in: Aangepast\r\n"
                                     "\r\n"
                                     "Verdere informatie omtrent deze aanvraag kunt u via de hypotheeksoftware opvragen.\r\n"
                                     "\r\n"
                                     "Met vriendelijke groet,\r\n"
                                     "\r\n"
                                     "Hypotheekhuis Midden"));
}

TEST_P(HoofdkantoorTest, AMailThatCannotBeOfferedIsReportedAndTheStatusStays)
{
    const QString id = bewaar(HKStatus::InBehandeling);
    mail.lukt = false;
    HKTPHoofdkantoorHandlerT handler(diensten());
    handler.MeldAfgewezen(*lees(id));
    EXPECT_EQ(int(dossier(*lees(id)).HKStatusHK.getValue()), HKStatus::Afgewezen);
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.first().startsWith(QStringLiteral("Error sending mail (1).")));
    EXPECT_TRUE(meldingen.first().contains(QStringLiteral("kees@example.nl")));

    HKTPHoofdkantoorDienstenT zonder = diensten();
    zonder.mail = nullptr;
    meldingen.clear();
    EXPECT_EQ(HKTPHoofdkantoorHandlerT(zonder).SendMail(QStringLiteral("s"), QStringLiteral("b"),
                                                         QStringLiteral("a@example.nl"), QString()),
              -1);
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.first().startsWith(QStringLiteral("Error sending mail (-1).")));
}

TEST_P(HoofdkantoorTest, ADocumentIsPlacedUnderItsOwnNameWithAMailAndNoStatusChange)
{
    const QString id = bewaar(HKStatus::InBehandeling);
    HKTPHoofdkantoorHandlerT handler(diensten());
    QString bestand = QStringLiteral("oud");
    handler.SendDocument(*lees(id), bestand);
    EXPECT_TRUE(bestand.isEmpty()) << "cancelled";
    EXPECT_TRUE(mail.mails.isEmpty());

    gekozen = bronBestand(QStringLiteral("taxatie.pdf"), "taxatie");
    handler.SendDocument(*lees(id), bestand);
    EXPECT_EQ(bestand, gekozen);
    EXPECT_EQ(inhoud(voorTP(id) + QStringLiteral("/taxatie.pdf")), QByteArray("taxatie"));
    ASSERT_EQ(mail.mails.size(), 1);
    EXPECT_TRUE(mail.mails.first().body.contains(QStringLiteral("\r\n\r\nDocumentatie is klaargezet\r\n\r\n")));
    EXPECT_EQ(int(dossier(*lees(id)).HKStatusHK.getValue()), HKStatus::InBehandeling);
    EXPECT_EQ(dossier(*lees(id)).HistoryHK.getCount(), 0);
}

TEST_P(HoofdkantoorTest, ReceivedDocumentsAreListedOrAnnouncedAsNone)
{
    const QString id = bewaar(HKStatus::InBehandeling);
    HKTPHoofdkantoorHandlerT handler(diensten());
    handler.ProcessReceivedDocuments(id, QStringLiteral("Jansen"));
    EXPECT_EQ(meldingen, QStringList{QStringLiteral(
                             "Mededeling|Er zijn geen documenten op het hoofdkantoor ontvangen voor deze aanvraag.")});
    EXPECT_TRUE(getoond.isEmpty());

    const QString voorHK = path("uitwissel/") + id + QStringLiteral("/VOORHK");
    ASSERT_TRUE(QDir(voorHK).exists()) << "made on the first look";
    for (const char *naam : {"a.pdf", "b.docx", "c.exe"}) {
        QFile f(QDir(voorHK).filePath(QString::fromLatin1(naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(naam);
    }
    QDir().mkpath(QDir(voorHK).filePath(QStringLiteral("map")));
    handler.ProcessReceivedDocuments(id, QStringLiteral("Jansen"));
    EXPECT_EQ(getoond, QStringList{QStringLiteral("Verwerken binnengekomen documenten van: Jansen|3")})
        << "files only";
}

TEST(OntvangenDocumenten, ThreeSelectedRowsMoveNothingAndOneMovedRowLeavesTheFolder)
{
    QTemporaryDir map;
    OntvangenDocumentenT documenten(map.path());
    documenten.vul();
    for (const char *naam : {"a.pdf", "b.pdf", "c.pdf"}) {
        QFile f(QDir(documenten.voorHKMap()).filePath(QString::fromLatin1(naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(naam);
    }
    {
        QFile oud(QDir(map.path()).filePath(QStringLiteral("b.pdf")));
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
    }
    documenten.vul();
    ASSERT_EQ(documenten.documenten().size(), 3);
    EXPECT_TRUE(OntvangenDocumentenT::kanVerplaatsen(3));
    EXPECT_FALSE(OntvangenDocumentenT::kanOpenen(3));
    EXPECT_FALSE(documenten.verplaats({0, 1, 2}));
    EXPECT_EQ(QDir(documenten.voorHKMap()).entryList(QDir::Files).size(), 3);

    EXPECT_TRUE(documenten.verplaats({1}));
    EXPECT_EQ(QDir(documenten.voorHKMap()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("a.pdf"), QStringLiteral("c.pdf")}));
    EXPECT_EQ(documenten.documenten().size(), 2) << "read again";
    QFile verplaatst(QDir(map.path()).filePath(QStringLiteral("b.pdf")));
    ASSERT_TRUE(verplaatst.open(QIODevice::ReadOnly));
    EXPECT_EQ(verplaatst.readAll(), QByteArray("b.pdf")) << "the earlier file of that name is replaced";
}

TEST(OntvangenDocumenten, OnlyDocumentsAreOpened)
{
    for (const char *naam : {"a.pdf", "B.DOC", "c.docx", "d.odt", "e.jpg", "f.png"})
        EXPECT_TRUE(OntvangenDocumentenT::isDocument(QString::fromLatin1(naam))) << naam;
    for (const char *naam : {"a.exe", "b.sh", "c.desktop", "d.pdf.exe", "geen", "e.html"})
        EXPECT_FALSE(OntvangenDocumentenT::isDocument(QString::fromLatin1(naam))) << naam;
}

INSTANTIATE_TEST_SUITE_P(Engines, HoofdkantoorTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);
