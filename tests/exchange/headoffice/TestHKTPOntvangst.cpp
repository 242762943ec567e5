// What the intermediary takes in from the head office as outside input, on
// dossiers of SQLite and PostgreSQL and a head office of the test's own:
// file names with a path, attachments that do not decrypt or read, a
// changed application of another dossier, the intermediary's own history
// kept, and what the desktop may open.

#include "core/model/ModelXml.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/platform/Utility.h"
#include "exchange/ExchangeFile.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/model/databases/TestHypotheekSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hypotheek_test;

// Named, not anonymous: the files of this test program are compiled in
// batches.
namespace hkontvangsttest {

const QString kOntvangstWachtwoord = QStringLiteral("Demonstratie-hk-wachtwoord");

// A head office that answers what the test puts in it and counts every call.
struct HoofdkantoorStaatT
{
    int aanroepen = 0;
    int status_ = HKStatus::InBehandeling;
    QByteArray bijlage;
    QString bestandsnaam;
    QString bericht = QStringLiteral("Bericht van het hoofdkantoor.");
};

// The handler owns its client; every client shares the test's state.
class EigenHoofdkantoorT : public IHKWebservice
{
public:
    explicit EigenHoofdkantoorT(HoofdkantoorStaatT &aStaat) : fStaat(aStaat) {}

    void init() override { ++fStaat.aanroepen; }
    void initEx(int) override { ++fStaat.aanroepen; }
    void aanvraag(const QString &, const QString &, const QString &, const QByteArray &, const QString &) override { ++fStaat.aanroepen; }
    void document(const QString &, const QString &, const QString &, const QByteArray &, const QString &,
                  const QString &) override
    {
        ++fStaat.aanroepen;
    }
    void afmelden(const QString &, const QString &, const QString &, const QString &) override { ++fStaat.aanroepen; }
    QString infourl(const QString &) override { return ++fStaat.aanroepen, QString(); }
    int status(const QString &, const QString &) override { return ++fStaat.aanroepen, fStaat.status_; }
    int statusEx(const QString &, const QString &, TDateTime &) override { return ++fStaat.aanroepen, fStaat.status_; }
    QByteArray getAanvraag(const QString &, const QString &, const QString &, QString &anInfo) override
    {
        ++fStaat.aanroepen;
        anInfo = fStaat.bericht;
        return fStaat.bijlage;
    }
    QByteArray getAanvraagEx(const QString &, const QString &, const QString &, QString &anInfo, TDateTime &) override
    {
        ++fStaat.aanroepen;
        anInfo = fStaat.bericht;
        return fStaat.bijlage;
    }
    QByteArray getAfwijzing(const QString &, const QString &, const QString &, QString &anInfo) override
    {
        ++fStaat.aanroepen;
        anInfo = fStaat.bericht;
        return {};
    }
    QByteArray getAfwijzingEx(const QString &, const QString &, const QString &, QString &anInfo, TDateTime &) override
    {
        ++fStaat.aanroepen;
        anInfo = fStaat.bericht;
        return {};
    }
    QByteArray getOfferte(const QString &, const QString &, const QString &, QString &anInfo, QString &aFileName) override
    {
        ++fStaat.aanroepen;
        anInfo = fStaat.bericht;
        aFileName = fStaat.bestandsnaam;
        return fStaat.bijlage;
    }
    QByteArray getOfferteEx(const QString &, const QString &, const QString &, QString &anInfo, QString &aFileName,
                            TDateTime &) override
    {
        ++fStaat.aanroepen;
        anInfo = fStaat.bericht;
        aFileName = fStaat.bestandsnaam;
        return fStaat.bijlage;
    }
    QString getBehandelaar(const QString &, const QString &, const QString &) override
    {
        return ++fStaat.aanroepen, QStringLiteral("acceptant-hk");
    }
    QString checkCommunicatie(const QString &) override { return ++fStaat.aanroepen, QString(); }
    QString checkCommunicatieDIN(const QString &) override { return ++fStaat.aanroepen, QString(); }
    QString checkDocuments(const QString &, const QString &, const QString &) override { return ++fStaat.aanroepen, QString(); }
    QByteArray getDocument(const QString &, const QString &, const QString &, const QString &, QString &) override
    {
        ++fStaat.aanroepen;
        return fStaat.bijlage;
    }
    bool DoorgevenAX(const QString &, const QString &, const QString &, const QByteArray &) override
    {
        return ++fStaat.aanroepen, true;
    }
    int MyVersion() override { return ++fStaat.aanroepen, 1; }
    QString infourl2(const QString &, const QString &) override { return ++fStaat.aanroepen, QString(); }

private:
    HoofdkantoorStaatT &fStaat;
};

class OntvangstTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        // A temporary folder of this case's own: the checks of what the
        // handling leaves there see no files of other test programs.
        fVorigeTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", fTmp.path().toLocal8Bit());
        HypotheekDatabaseT::registerClasses();
        fDb = std::make_unique<HypotheekDatabaseT>(profiel(QStringLiteral("HypDatabase")), mappingTekst(QStringLiteral("hypdb")));
        QDir().mkpath(path("uitwissel"));
    }
    void TearDown() override
    {
        fHandler.reset();
        fDb.reset();
        if (fVorigeTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", fVorigeTmp);
        DatabaseFixtureT::TearDown();
    }

    HypotheekHKTPTussenpersoonHandlerT &handler()
    {
        HKTPTussenpersoonDienstenT d;
        d.maakClient = [this](const QString &, bool) -> std::unique_ptr<IHKWebservice> {
            return std::make_unique<EigenHoofdkantoorT>(hk);
        };
        d.sloten.neem = [this](const QString &anId, const QString &aHouder) { return fDb->lock(anId, aHouder); };
        d.sloten.geefVrij = [this](const BewerkingSlotT &aSlot) { return fDb->unlock(aSlot); };
        d.gebruiker = [] { return QStringLiteral("adviseur1"); };
        d.uitwisselMap = [this] { return path("uitwissel"); };
        d.wachtwoord = [] { return kOntvangstWachtwoord; };
        d.mededeling = [this](const QString &aTekst) { mededelingen << aTekst; };
        d.openBestand = [this](const QString &aPad) { geopend << aPad; };
        fHandler = std::make_unique<HypotheekHKTPTussenpersoonHandlerT>(QString(), QStringLiteral("TP-1"), std::move(d));
        fHandler->SetHoofdkantoor(QStringLiteral("127.0.0.1:1"), QStringLiteral("TP-1"));
        hk.aanroepen = 0;
        return *fHandler;
    }

    // A sent dossier of "Jansen" with one history item of its own.
    QString bewaar()
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        auto &alg = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        alg.ClientGegevens.Voornaam.setValue(QStringLiteral("Anna"));
        alg.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        dossier.TPStatusTP.setValue(TPStatus::Verstuurd);
        dossier.HKStatusTP.setValue(HKStatus::InBehandeling);
        dossier.HKTPTPNR.setValue(QStringLiteral("TP9"));
        BaseHistoryDataT &item = HKTPHandlerT::NewHistoryItem(dossier, false);
        static_cast<DataStringFieldT *>(item.getFieldForPath(QStringLiteral("Info")))->setValue(QStringLiteral("Verstuurd door adviseur1"));
        storage->save();
        return dossier.HypotheekId.getValue();
    }
    std::unique_ptr<BDEObjectTreeStorageT> lees(const QString &anId)
    {
        fDb->store().queryCache().clear();
        auto identifier = fDb->store().findStorageIdentifier(anId);
        return fDb->openStorage(identifier.get(), true);
    }
    static NewDossierDataT &dossier(BDEObjectTreeStorageT &aStorage)
    {
        return static_cast<NewDossierDataT &>(*aStorage.getObject());
    }
    // The head office's version of a dossier: its own history only, the
    // surname changed, under another id when asked.
    QByteArray versie(const QString &anId, const QString &anAnderId = QString())
    {
        auto s = lees(anId);
        NewDossierDataT &d = dossier(*s);
        d.HistoryTP.clear();
        d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
            QStringLiteral("Jansen-Bakker"));
        d.TPStatusTP.setValue(TPStatus::Gestopt);
        if (!anAnderId.isEmpty())
            d.HypotheekId.setValue(anAnderId);
        MyXMLT xml;
        xml.WriteHeader();
        xml.appendObject(d);
        return versleutel(xml.document()->toDocument());
    }
    QByteArray versleutel(const QByteArray &aPlat)
    {
        const QString plat = path("plat.bin");
        const QString geheim = path("geheim.bin");
        QFile f(plat);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(aPlat);
        f.close();
        EXPECT_TRUE(EncryptExchangeFile(plat, geheim, nullptr, kOntvangstWachtwoord));
        QFile g(geheim);
        EXPECT_TRUE(g.open(QIODevice::ReadOnly));
        return g.readAll();
    }
    QString weigering(const std::function<void()> &aCall)
    {
        try {
            aCall();
        } catch (const ETarvoError &e) {
            return e.message();
        }
        return QString();
    }
    QStringList apart(const QString &anId) const
    {
        return QDir(path("uitwissel/") + anId + QStringLiteral("/Fout")).entryList(QDir::Files);
    }
    static QStringList tijdelijk()
    {
        return QDir(GetTempFolder()).entryList({QStringLiteral("tarvo*")}, QDir::Files);
    }

    QTemporaryDir fTmp;
    QByteArray fVorigeTmp;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<HypotheekHKTPTussenpersoonHandlerT> fHandler;
    HoofdkantoorStaatT hk;
    QStringList mededelingen;
    QStringList geopend;
};

TEST_P(OntvangstTest, AnOfferKeepsItsPlainNameAndANameWithAPathIsRefused)
{
    const QString id = bewaar();
    HypotheekHKTPTussenpersoonHandlerT &h = handler();
    hk.bijlage = versleutel("%PDF offerte");
    const struct
    {
        const char *naam;
        bool geweigerd;
    } cases[] = {{"../x.pdf", true}, {"..\\x.pdf", true}, {"map/x.pdf", true}, {"..", true}, {"Offerte_voor_tp.pdf", false}};
    for (const auto &c : cases) {
        hk.bestandsnaam = QString::fromLatin1(c.naam);
        auto s = lees(id);
        const QString tekst = weigering([&] { h.GetOfferte(*s, false); });
        EXPECT_EQ(tekst.startsWith(QStringLiteral("Het hoofdkantoor geeft een ongeldige bestandsnaam: ")), c.geweigerd)
            << c.naam << tekst.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path("uitwissel/x.pdf"))) << c.naam;
        EXPECT_FALSE(QFileInfo::exists(path("x.pdf"))) << c.naam;
        EXPECT_EQ(dossier(*lees(id)).TPStatusTP.getValue(), c.geweigerd ? TPStatus::Verstuurd : TPStatus::OfferteBinnen)
            << c.naam;
    }
    EXPECT_EQ(QDir(path("uitwissel/") + id).entryList(QDir::Files), QStringList{QStringLiteral("Offerte_voor_tp.pdf")});
    // Opened through the desktop: a document only.
    auto s = lees(id);
    h.ShowOfferte(*s);
    EXPECT_EQ(geopend, QStringList{path("uitwissel/") + id + QStringLiteral("/Offerte_voor_tp.pdf")});
    EXPECT_TRUE(mededelingen.isEmpty());
}

TEST_P(OntvangstTest, OnlyDocumentsGoToTheDesktopAndAMissingOfferIsSaid)
{
    const QString id = bewaar();
    HypotheekHKTPTussenpersoonHandlerT &h = handler();
    const QString map = h.UitwisselMap(id);
    for (const char *naam : {"Offerte_voor_tp.sh", "Van Hoofdkantoor brief.docx", "Van Hoofdkantoor a.ODT",
                             "Van Hoofdkantoor setup.exe"}) {
        QFile f(QDir(map).filePath(QString::fromLatin1(naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto s = lees(id);
    h.ShowOfferte(*s);
    ASSERT_EQ(mededelingen.size(), 1);
    EXPECT_TRUE(mededelingen.first().startsWith(QStringLiteral("Het bestand \"Offerte_voor_tp.sh\" is geen document")));
    EXPECT_TRUE(geopend.isEmpty());
    h.OpenOntvangen(QDir(map).filePath(QStringLiteral("Van Hoofdkantoor brief.docx")));
    h.OpenOntvangen(QDir(map).filePath(QStringLiteral("Van Hoofdkantoor a.ODT")));
    EXPECT_EQ(geopend.size(), 2);
    EXPECT_FALSE(weigering([&] { h.OpenOntvangen(QDir(map).filePath(QStringLiteral("Van Hoofdkantoor setup.exe"))); })
                     .isEmpty());
    EXPECT_EQ(geopend.size(), 2);

    QFile::remove(QDir(map).filePath(QStringLiteral("Offerte_voor_tp.sh")));
    mededelingen.clear();
    h.ShowOfferte(*s);
    EXPECT_EQ(mededelingen, QStringList{QStringLiteral("Offerte is niet aangetroffen.")});
}

TEST_P(OntvangstTest, TheDocumentListOfNoApplicationAsksNothing)
{
    HypotheekHKTPTussenpersoonHandlerT &h = handler();
    EXPECT_EQ(h.ListDocuments(QString()), QString());
    EXPECT_EQ(hk.aanroepen, 0);
    EXPECT_EQ(h.ListDocuments(QStringLiteral("HYP-1")), QString());
    EXPECT_EQ(hk.aanroepen, 2) << "initEx and checkDocuments";
    hk.bijlage = versleutel("brief");
    EXPECT_FALSE(weigering([&] { h.GetDocument(QStringLiteral("HYP-1"), QStringLiteral("../brief.pdf")); }).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("uitwissel/Van Hoofdkantoor brief.pdf")));
}

TEST_P(OntvangstTest, AChangedApplicationKeepsTheIntermediarysHistoryAndLeavesNoTemporaryFiles)
{
    const QString id = bewaar();
    HypotheekHKTPTussenpersoonHandlerT &h = handler();
    hk.bijlage = versie(id);
    const QStringList voor = tijdelijk();
    auto s = lees(id);
    h.Verwerk(*s, HKStatus::Aangepast, false);
    auto na = lees(id);
    NewDossierDataT &d = dossier(*na);
    EXPECT_EQ(d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.getValue(),
              QStringLiteral("Jansen-Bakker"));
    EXPECT_EQ(d.TPStatusTP.getValue(), TPStatus::Aangepast);
    EXPECT_EQ(d.HKStatusTP.getValue(), HKStatus::Aangepast);
    EXPECT_EQ(d.HKTPTPNR.getValue(), QStringLiteral("TP9"));
    EXPECT_EQ(d.TPKantoorId.getValue(), QStringLiteral("KANTOOR1"));
    EXPECT_TRUE(d.LockedBy.getValue().isEmpty());
    // The intermediary's own item stays, the new one follows it.
    ASSERT_EQ(d.HistoryTP.getCount(), 2);
    EXPECT_EQ(static_cast<DataStringFieldT *>(d.HistoryTP.getHistories(0).getFieldForPath(QStringLiteral("Info")))->getValue(),
              QStringLiteral("Verstuurd door adviseur1"));
    EXPECT_EQ(static_cast<DataStringFieldT *>(d.HistoryTP.getHistories(1).getFieldForPath(QStringLiteral("Info")))->getValue(),
              QStringLiteral("Bericht van het hoofdkantoor."));
    // Other test programs share the temporary folder and may add or remove
    // files of their own meanwhile: only what this handling left counts.
    QStringList achtergelaten = tijdelijk();
    for (const QString &f : voor)
        achtergelaten.removeAll(f);
    EXPECT_TRUE(achtergelaten.isEmpty()) << "both temporary files removed: " << achtergelaten.join(' ').toStdString();
    EXPECT_TRUE(apart(id).isEmpty());
}

TEST_P(OntvangstTest, AReceivedFileThatCannotBeTakenInIsKeptAsideAndTheDossierStays)
{
    const QString id = bewaar();
    const QString ander = bewaar();
    HypotheekHKTPTussenpersoonHandlerT &h = handler();
    const struct
    {
        const char *naam;
        QByteArray bijlage;
        QString begin;
    } cases[] = {
        {"niet te ontsleutelen", QByteArray("geen versleuteld bestand"), QStringLiteral("het laat zich niet ontsleutelen")},
        {"geen XML", versleutel("<Dravelin><Versie>1"), QStringLiteral("het laat zich niet lezen")},
        {"zonder _Root", versleutel("<Dravelin><Versie>1</Versie></Dravelin>"), QStringLiteral("het laat zich niet lezen")},
        {"ander dossier", versie(id, ander), QStringLiteral("het is de aanvraag ") + ander},
    };
    int aantal = 0;
    const QStringList voor = tijdelijk();
    for (const auto &c : cases) {
        hk.bijlage = c.bijlage;
        auto s = lees(id);
        const QString tekst = weigering([&] { h.GetAanvraag(*s, false); });
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Het bestand \"") + id)) << c.naam << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(c.begin)) << c.naam << tekst.toStdString();
        EXPECT_TRUE(tekst.endsWith(QStringLiteral("Het is apart gezet in de map \"Fout\"; de aanvraag is niet gewijzigd.")))
            << c.naam;
        auto na = lees(id);
        NewDossierDataT &d = dossier(*na);
        EXPECT_EQ(d.TPStatusTP.getValue(), TPStatus::Verstuurd) << c.naam;
        EXPECT_EQ(d.HistoryTP.getCount(), 1) << c.naam;
        EXPECT_EQ(d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.getValue(),
                  QStringLiteral("Jansen"))
            << c.naam;
        EXPECT_TRUE(d.LockedBy.getValue().isEmpty()) << c.naam;
        EXPECT_EQ(apart(id).size(), ++aantal) << c.naam;
        EXPECT_EQ(tijdelijk(), voor) << c.naam;
    }
    // Nothing of it reached the other dossier.
    EXPECT_EQ(dossier(*lees(ander)).HistoryTP.getCount(), 1);
    EXPECT_TRUE(apart(ander).isEmpty());

    // A document that does not decrypt: aside as well, nothing in the folder.
    hk.bijlage = QByteArray("onzin");
    EXPECT_FALSE(weigering([&] { h.GetDocument(id, QStringLiteral("brief.pdf")); }).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(h.UitwisselMap(id) + QStringLiteral("/Van Hoofdkantoor brief.pdf")));
    EXPECT_EQ(apart(id).size(), aantal + 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, OntvangstTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);

} // namespace hkontvangsttest
