// Export, import and helpdesk send of whole calculations from the dossier
// browse window, on dossier databases of their own (SQLite, and PostgreSQL
// when TARVO_TEST_PGSQL is set): the exported calculation imported on
// another database, the refusals of a wrong source, the target window and
// its loose-scenario checks, dropped files, the CRM relation, and the
// helpdesk send with its questions and temporary files.

#include "shell/browse/DossierBrowseController.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/model/ModelXml.h"
#include "core/platform/ExchangeCrypt.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/shell/browse/FakeCrm.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "shell/browse/ImportDialogs.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

using namespace hypotheek_test;
using namespace BrowseExchangeTeksten;
using namespace DossierImportTeksten;
using browsetest::FakeCrmT;

namespace {

const QString kUitwisselBestand = QStringLiteral("&Bestand");

// The window with a count of its export readings and a way to make them fail.
class CountingBrowseT : public DossierBrowseControllerT
{
public:
    using DossierBrowseControllerT::DossierBrowseControllerT;
    std::unique_ptr<BDEObjectTreeStorageT> loadForExport(int anObjectId) override
    {
        ++exportReads;
        if (failExport)
            throw ETarvoError(QStringLiteral("leesfout halverwege"));
        return DossierBrowseControllerT::loadForExport(anObjectId);
    }
    int exportReads = 0;
    bool failExport = false;
};

// One office's dossier database with its browse window.
struct KantoorT
{
    std::unique_ptr<HypotheekDatabaseT> db;
    std::unique_ptr<HypotheekBrowseStoreT> store;
    std::unique_ptr<BrowseSettingsT> settings;
    std::unique_ptr<CountingBrowseT> window;
};

class BrowseExchangeTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        QDir().mkpath(path("tmp"));
        fHadTemp = qEnvironmentVariableIsSet("TMPDIR");
        fOldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", path("tmp").toUtf8());
    }
    void TearDown() override
    {
        sloten.clear();
        for (KantoorT *k : {&a, &b}) {
            k->window.reset();
            k->store.reset();
            k->db.reset();
        }
        // Unset again when it was: an empty TMPDIR left behind makes every
        // later program this process starts (LibreOffice) fail.
        if (fHadTemp)
            qputenv("TMPDIR", fOldTemp);
        else
            qunsetenv("TMPDIR");
        DatabaseFixtureT::TearDown();
    }

    KantoorT &open(KantoorT &aKantoor, const QString &aNaam, const QString &aKantoorId)
    {
        aKantoor.db = std::make_unique<HypotheekDatabaseT>(profiel(aNaam), mappingTekst(QStringLiteral("hypdb")));
        aKantoor.db->store().queryCache().setReportFolder(QString());
        aKantoor.db->directeVerbinding().queryCache().setReportFolder(QString());
        aKantoor.store = std::make_unique<HypotheekBrowseStoreT>(*aKantoor.db, [this](const QString &anId) { geopend << anId; });
        aKantoor.settings = std::make_unique<BrowseSettingsT>(path("config/") + aNaam + QStringLiteral(".ini"));
        aKantoor.settings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
        BrowseServicesT base;
        base.store = aKantoor.store.get();
        base.settings = aKantoor.settings.get();
        base.userName = QStringLiteral("Jan");
        base.office.officeId = aKantoorId;
        base.exchangeQuestions.askSaveFile = [this](const QString &, const QString &) { return saveAs; };
        base.exchangeQuestions.askOpenFile = [this](const QString &, const QString &, const QString &) { return openAs; };
        base.userEmail = [] { return QStringLiteral("jan@kantoor.nl"); };
        if (helpdesk)
            base.sendExport = helpdesk;
        DossierBrowseServicesT eigen;
        eigen.database = aKantoor.db.get();
        eigen.programFolder = path("bin");
        eigen.templateFolder = path("sjablonen");
        eigen.officeKey = aKantoorId;
        eigen.imports.crm = crm ? &fCrm : nullptr;
        if (webData)
            eigen.imports.webDataEntry = [this](int aKind, QWidget *) { return webData(aKind); };
        aKantoor.window = std::make_unique<CountingBrowseT>(base, eigen);
        return aKantoor;
    }

    // A stored calculation with one advice item; its lock held by "Piet"
    // unless said otherwise.
    QString bewaar(KantoorT &aKantoor, const QString &aNaam, bool aLos = false, bool aGeslotenDoorPiet = true)
    {
        auto storage = aKantoor.db->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(aLos, QStringLiteral("KANTOOR1"));
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        NewDossierDataT::initialiseBerekening(item);
        item.Omschrijving.setValue(QStringLiteral("Aankoop"));
        dossier.BrowseOnlyNaamClient.setValue(aNaam);
        dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop"));
        AnalyseAlgemeenDataT &algemeen = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.Omschrijving.setValue(QStringLiteral("Woning"));
        algemeen.ClientGegevens.vnmVoluit.setValue(QStringLiteral("Anna"));
        algemeen.ClientGegevens.Voorvoegsel.setValue(QStringLiteral("de"));
        algemeen.ClientGegevens.Achternaam.setValue(QStringLiteral("Vries"));
        storage->save();
        const QString id = dossier.HypotheekId.getValue();
        // Held by another adviser while the tests run.
        if (aGeslotenDoorPiet) {
            sloten.push_back(aKantoor.db->lock(id, QStringLiteral("Piet")));
            EXPECT_NE(sloten.back(), nullptr);
        }
        return id;
    }
    std::unique_ptr<BDEObjectTreeStorageT> lees(KantoorT &aKantoor, const QString &anId)
    {
        const auto identifier = aKantoor.db->store().findStorageIdentifier(anId);
        EXPECT_NE(identifier, nullptr) << anId.toStdString();
        if (!identifier)
            return nullptr;
        auto storage = aKantoor.db->store().openStorage(*identifier);
        EXPECT_NE(storage, nullptr) << anId.toStdString();
        return storage;
    }
    static NewDossierDataT &dossierVan(BDEObjectTreeStorageT &aStorage)
    {
        return static_cast<NewDossierDataT &>(*aStorage.getObject());
    }
    void kiesRij(KantoorT &aKantoor, const QString &anId)
    {
        auto &w = *aKantoor.window;
        w.refresh();
        for (int row = 0; row < w.model().rowCount(); ++row)
            if (w.model().keyAt(row) == anId) {
                w.form()->selectRow(row);
                return;
            }
        ADD_FAILURE() << "not listed: " << anId.toStdString();
    }
    QStringList ids(KantoorT &aKantoor)
    {
        QStringList result;
        auto &w = *aKantoor.window;
        for (int row = 0; row < w.model().rowCount(); ++row)
            result << w.model().keyAt(row);
        return result;
    }
    QStringList tempFiles() const { return QDir(path("tmp")).entryList(QDir::Files | QDir::Hidden); }
    // A plain client-profile or expenses-form file: the marker element, then
    // the tree with the client's surname, postcode and house number in the
    // list fields.
    QString bronBestand(const QString &aMarker)
    {
        NewDossierDataT bron;
        bron.BrowseOnlyNaamClient.setValue(QStringLiteral("Jansen"));
        bron.BrowseOnlyOmschrijving.setValue(QStringLiteral("1234AB"));
        bron.BrowseOnlyMij.setValue(QStringLiteral("12"));
        bron.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.HOEMailAdres.setValue(
            QStringLiteral("jansen@voorbeeld.nl"));
        MyXMLT xml;
        xml.WriteHeader(QStringLiteral("1"));
        xml.document()->appendChild(aMarker);
        xml.appendObject(bron);
        const QString file = path("bron.xml");
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xml.document()->toDocument());
        return file;
    }
    // Answers the target window with aKeuze, every other window with OK.
    std::unique_ptr<ScopedFormRunnerT> doel(TfrmImportTarget::KeuzeT aKeuze)
    {
        return std::make_unique<ScopedFormRunnerT>([aKeuze](QDialog &aDialog) {
            if (auto *target = qobject_cast<TfrmImportTarget *>(&aDialog))
                target->setKeuze(aKeuze);
            return int(QDialog::Accepted);
        });
    }

    ScopedClockOverrideT fKlok{46100.5};
    ScriptedDialogServiceT dialogs;
    KantoorT a, b;
    FakeCrmT fCrm;
    bool crm = false;
    std::function<QByteArray(int aKind)> webData;
    std::function<void(const QString &, const QString &, const QString &)> helpdesk;
    QString saveAs;
    QString openAs;
    QStringList geopend;
    bool fHadTemp = false;
    QByteArray fOldTemp;
    std::vector<std::shared_ptr<BewerkingSlotT>> sloten;
};

// ---- export and import -----------------------------------------------------------------------

TEST_P(BrowseExchangeTest, AnExportImportedOnAnotherDatabaseIsANewCalculationOfThisOffice)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString origineel = bewaar(a, QStringLiteral("de Vries"));
    kiesRij(a, origineel);
    saveAs = path("export.xml");
    a.window->exportSelected();
    ASSERT_TRUE(QFileInfo::exists(saveAs));
    EXPECT_EQ(dialogs.texts(), QStringList{ExchangeFileTeksten::kLocatie + saveAs});
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(',').toStdString();
    // The stored original keeps its lock; only the exported copy lost it.
    EXPECT_EQ(dossierVan(*lees(a, origineel)).LockedBy.getValue(), QStringLiteral("Piet"));

    open(b, QStringLiteral("HypDatabase2"), QStringLiteral("KANTOOR2"));
    dialogs.clear();
    dialogs.addAnswer(IDNO);
    b.window->importFile(0, saveAs);
    ASSERT_EQ(dialogs.count(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dialogs.texts().first(), kGeimporteerdVoor + QStringLiteral("Anna de Vries") + kGeimporteerdNa);
    const QStringList rijen = ids(b);
    ASSERT_EQ(rijen.size(), 1);
    const QString nieuw = rijen.first();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(nieuw).hasMatch()) << nieuw.toStdString();
    EXPECT_NE(nieuw, origineel);
    EXPECT_EQ(b.window->getSelectedKey(), nieuw) << "the imported row is selected";
    auto storage = lees(b, nieuw);
    NewDossierDataT &dossier = dossierVan(*storage);
    EXPECT_EQ(dossier.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Import Export Aankoop"));
    EXPECT_EQ(static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.getObjects(0)).Omschrijving.getValue(),
              QStringLiteral("Import Export Aankoop"));
    EXPECT_EQ(dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().Omschrijving.getValue(),
              QStringLiteral("Import Export Woning"));
    EXPECT_EQ(dossier.TPKantoorId.getValue(), QStringLiteral("KANTOOR2"));
    EXPECT_TRUE(dossier.LockedBy.getValue().isEmpty());
    EXPECT_TRUE(geopend.isEmpty()) << "No: not opened";

    // Yes opens the imported calculation.
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    b.window->importFile(0, saveAs);
    const QStringList beide = ids(b);
    ASSERT_EQ(beide.size(), 2);
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(beide.contains(geopend.first()));
    EXPECT_NE(geopend.first(), nieuw) << "the second import was opened";
}

TEST_P(BrowseExchangeTest, AnExportThatFailsHalfwaySavesNothingAndACancelLeavesTheStoredLock)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString id = bewaar(a, QStringLiteral("de Vries"));
    kiesRij(a, id);
    saveAs = path("half.xml");
    a.window->failExport = true;
    a.window->exportSelected();
    EXPECT_FALSE(QFileInfo::exists(saveAs));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(kExportMislukt)) << dialogs.texts().first().toStdString();

    a.window->failExport = false;
    dialogs.clear();
    saveAs.clear();
    a.window->exportSelected();
    EXPECT_EQ(dialogs.texts(), QStringList{ExchangeFileTeksten::kOpslaanGeannuleerd});
    EXPECT_EQ(dossierVan(*lees(a, id)).LockedBy.getValue(), QStringLiteral("Piet"));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_P(BrowseExchangeTest, AWrongSourceIsRefusedWithItsTextAndStoresNothing)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const struct
    {
        int kind;
        QString marker;
        QString refusal;
    } cases[] = {
        {0, QStringLiteral("SchadeAllBasis"), kOngeldigExport},
        {0, QStringLiteral("XSchadeAllBasisY"), kOngeldigExport},
        {1, QStringLiteral("UitgavenFormulierOnline"), kOngeldigKlantprofiel},
        {2, QStringLiteral("KlantProfielOnline"), kOngeldigUitgaven},
    };
    for (const auto &c : cases) {
        dialogs.clear();
        const QString bron = bronBestand(c.marker);
        const QString versleuteld = path("versleuteld.xml");
        QFile::remove(versleuteld);
        ASSERT_TRUE(EncryptExchangeFile(bron, versleuteld, nullptr, kVastUitwisselWachtwoord));
        a.window->importFile(c.kind, versleuteld);
        EXPECT_EQ(dialogs.texts(), QStringList{c.refusal}) << c.marker.toStdString();
        EXPECT_TRUE(ids(*&a).isEmpty()) << c.marker.toStdString();
    }
    // The same import without the marker goes through.
    dialogs.clear();
    dialogs.addAnswer(IDNO);
    const QString versleuteld = path("goed.xml");
    ASSERT_TRUE(EncryptExchangeFile(bronBestand(QStringLiteral("Iets")), versleuteld, nullptr, kVastUitwisselWachtwoord));
    a.window->importFile(0, versleuteld);
    EXPECT_EQ(ids(a).size(), 1) << dialogs.texts().join('|').toStdString();
}

TEST_P(BrowseExchangeTest, AFailingHeaderCheckStoresNothingAndDoesNotRefresh)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    a.window->refresh();
    // Stored behind the list's back: a refresh would show it.
    bewaar(a, QStringLiteral("Later"));
    const QString plain = path("anders-plain.xml");
    QFile out(plain);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<?xml version=\"1.0\"?><Anders><Versie>1</Versie><_Root/></Anders>");
    out.close();
    const QString file = path("anders.xml");
    ASSERT_TRUE(EncryptExchangeFile(plain, file, nullptr, kVastUitwisselWachtwoord));
    a.window->importFile(0, file);
    EXPECT_EQ(dialogs.texts(), QStringList{ExchangeFileTeksten::kNietDravelin});
    EXPECT_EQ(a.window->model().rowCount(), 0) << "not refreshed";
    EXPECT_EQ(a.db->store().findStorageIdentifier(QStringLiteral("x")), nullptr);

    // A file that cannot be decrypted is reported as a failed import.
    dialogs.clear();
    a.window->importFile(0, plain);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(kImportMislukt));
    EXPECT_EQ(a.window->model().rowCount(), 0);
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(',').toStdString();
}

TEST_P(BrowseExchangeTest, DroppedFilesImportOneAndRefuseTwoAtOnce)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString file = path("drop.xml");
    ASSERT_TRUE(EncryptExchangeFile(bronBestand(QStringLiteral("Iets")), file, nullptr, kVastUitwisselWachtwoord));

    auto drop = [&](const QStringList &aFiles) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &f : aFiles)
            urls << QUrl::fromLocalFile(f);
        mime.setUrls(urls);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window: the desktop's drag manager is no part of the test.
        static_cast<QObject *>(a.window->form())->event(&event);
    };
    drop({file, file});
    EXPECT_EQ(dialogs.texts(), QStringList{kEenTegelijk}) << "the message once";
    EXPECT_TRUE(ids(a).isEmpty());

    dialogs.clear();
    dialogs.addAnswer(IDNO);
    drop({file});
    EXPECT_EQ(ids(a).size(), 1) << dialogs.texts().join('|').toStdString();

    // A name too long for a file name is refused, not cut to another name.
    dialogs.clear();
    a.window->handleDroppedFiles({path("x") + QString(300, QLatin1Char('a'))});
    EXPECT_EQ(dialogs.texts(), QStringList{kOngeldigImportbestand});
    EXPECT_EQ(ids(a).size(), 1);
}

// ---- client profile, expenses form, target window ---------------------------------------------

TEST_P(BrowseExchangeTest, AClientProfileIntoANewLooseScenarioGetsItsDescriptionsAndANewKey)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    openAs = bronBestand(kKlantprofielMarker);
    auto runner = doel(TfrmImportTarget::NieuwLos);
    dialogs.addAnswer(IDNO);
    a.window->importFile(1);
    const QStringList rijen = ids(a);
    ASSERT_EQ(rijen.size(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(runner->shown().contains(QStringLiteral("frmImportTarget")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(rijen.first()).hasMatch());
    auto storage = lees(a, rijen.first());
    NewDossierDataT &dossier = dossierVan(*storage);
    const AnalyseAlgemeenDataT &algemeen =
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    EXPECT_EQ(dossier.BrowseOnlyOmschrijving.getValue(), kImportKlantprofiel);
    EXPECT_EQ(algemeen.Omschrijving.getValue(), kImportKlantprofiel);
    EXPECT_EQ(algemeen.ClientGegevens.Achternaam.getValue(), QStringLiteral("Jansen"));
    EXPECT_EQ(algemeen.ClientGegevens.Postcode.getValue(), QStringLiteral("1234AB"));
    EXPECT_EQ(algemeen.ClientGegevens.Huisnummer.getValue(), QStringLiteral("12"));
    EXPECT_TRUE(dossier.BrowseOnlyMij.getValue().isEmpty());
    EXPECT_EQ(dossier.TPKantoorId.getValue(), QStringLiteral("KANTOOR1"));
    EXPECT_TRUE(DossierBrowseControllerT::isLosScenario(dossier));
    EXPECT_EQ(a.window->getSelectedKey(), rijen.first());

    // An expenses form into a new standard calculation.
    openAs = bronBestand(kUitgavenMarker);
    auto runner2 = doel(TfrmImportTarget::NieuwStandaard);
    dialogs.addAnswer(IDNO);
    a.window->importFile(2);
    ASSERT_EQ(ids(a).size(), 2);
    auto tweede = lees(a, a.window->getSelectedKey());
    EXPECT_EQ(dossierVan(*tweede).BrowseOnlyOmschrijving.getValue(), kImportUitgaven);
    EXPECT_FALSE(DossierBrowseControllerT::isLosScenario(dossierVan(*tweede)));
}

TEST_P(BrowseExchangeTest, AClientProfileOverTheSelectedStandardCalculationKeepsItsDescriptionsAndKey)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString id = bewaar(a, QStringLiteral("de Vries"), false, false);
    kiesRij(a, id);
    openAs = bronBestand(kKlantprofielMarker);
    auto runner = doel(TfrmImportTarget::OverschrijfStandaard);
    dialogs.addAnswer(IDNO);
    a.window->importFile(1);
    EXPECT_EQ(ids(a), QStringList{id}) << dialogs.texts().join('|').toStdString();
    auto storage = lees(a, id);
    NewDossierDataT &dossier = dossierVan(*storage);
    EXPECT_EQ(dossier.HypotheekId.getValue(), id);
    EXPECT_EQ(dossier.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Aankoop"));
    EXPECT_EQ(dossier.BrowseOnlyNaamClient.getValue(), QStringLiteral("de Vries"));
    EXPECT_EQ(dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().Omschrijving.getValue(),
              QStringLiteral("Woning"));
    EXPECT_EQ(a.window->getSelectedKey(), id);
    EXPECT_EQ(dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens
                  .HOEMailAdres.getValue(),
              QStringLiteral("jansen@voorbeeld.nl"))
        << "the read data changed";

    // A calculation another adviser holds open is not written over.
    const QString bezet = bewaar(a, QStringLiteral("Bakker"));
    kiesRij(a, bezet);
    dialogs.clear();
    a.window->importFile(1);
    EXPECT_TRUE(dossierVan(*lees(a, bezet)).HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen()
                    .ClientGegevens.HOEMailAdres.getValue().isEmpty());
}

TEST_P(BrowseExchangeTest, AnOnlineProfileOverAChosenCalculationKeepsItsExchangeState)
{
    // The stored data of another client, with an exchange state of its own.
    NewDossierDataT online;
    online.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
        QStringLiteral("Online"));
    online.HKStatusTP.setValue(5);
    online.HKId.setValue(QStringLiteral("HK-VREEMD"));
    for (int i = 0; i < 3; ++i)
        static_cast<NewDossierHistoryDataT &>(online.HistoryTP.addNew()).Info.setValue(QStringLiteral("vreemd"));
    webData = [&online](int aKind) { return aKind == 3 ? ModelXml::toDocument(online, QStringLiteral("Dravelin")) : QByteArray(); };

    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString id = bewaar(a, QStringLiteral("de Vries"), false, false);
    {
        auto storage = lees(a, id);
        NewDossierDataT &d = dossierVan(*storage);
        d.HKStatusTP.setValue(2);
        d.HKId.setValue(QStringLiteral("HK-EIGEN"));
        static_cast<NewDossierHistoryDataT &>(d.HistoryTP.addNew()).Info.setValue(QStringLiteral("eigen"));
        storage->save();
    }
    kiesRij(a, id);
    auto runner = doel(TfrmImportTarget::OverschrijfStandaard);
    dialogs.addAnswer(IDNO);
    a.window->importOnline(3);
    auto storage = lees(a, id);
    NewDossierDataT &dossier = dossierVan(*storage);
    EXPECT_EQ(dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens
                  .Achternaam.getValue(),
              QStringLiteral("Online"))
        << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dossier.HKStatusTP.getValue(), 2);
    EXPECT_EQ(dossier.HKId.getValue(), QStringLiteral("HK-EIGEN"));
    ASSERT_EQ(dossier.HistoryTP.getCount(), 1);
    EXPECT_EQ(static_cast<NewDossierHistoryDataT &>(dossier.HistoryTP.getHistories(0)).Info.getValue(), QStringLiteral("eigen"));
}

TEST_P(BrowseExchangeTest, TheLooseScenarioChoiceMustMatchTheSelectedCalculation)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString standaard = bewaar(a, QStringLiteral("de Vries"), false, false);
    const QString los = bewaar(a, QStringLiteral("Bakker"), true, false);
    const struct
    {
        QString id;
        TfrmImportTarget::KeuzeT keuze;
        QString refusal;
    } cases[] = {{standaard, TfrmImportTarget::OverschrijfLos, kGeenLosScenario},
                 {los, TfrmImportTarget::OverschrijfStandaard, kWelLosScenario}};
    openAs = bronBestand(kKlantprofielMarker);
    for (const auto &c : cases) {
        dialogs.clear();
        kiesRij(a, c.id);
        auto runner = doel(c.keuze);
        a.window->importFile(1);
        EXPECT_EQ(dialogs.texts(), QStringList{c.refusal});
        auto storage = lees(a, c.id);
        EXPECT_EQ(dossierVan(*storage).BrowseOnlyOmschrijving.getValue(), QStringLiteral("Aankoop")) << "unchanged";
        EXPECT_TRUE(dossierVan(*storage).HuidigeSituatie.getHuidigeSituatie()
                        .AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Postcode.getValue().isEmpty());
    }
    EXPECT_EQ(ids(a).size(), 2);

    // Cancelling the target window imports nothing and says nothing.
    dialogs.clear();
    ScopedFormRunnerT cancel([](QDialog &) { return int(QDialog::Rejected); });
    a.window->importFile(1);
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(ids(a).size(), 2);
}

TEST_P(BrowseExchangeTest, AnUnknownKindIsRefusedWithItsText)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    a.window->importOnline(7);
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Ongeldige waarde voor variable import in DossierBrowseControllerT.dodoimport (7). "
                                         "Sluit import af")});
    EXPECT_TRUE(ids(a).isEmpty());
}

// ---- the CRM relation ------------------------------------------------------------------------

TEST_P(BrowseExchangeTest, ACrmRelationBecomesANewCalculationThroughTheTargetWindow)
{
    crm = true;
    fCrm.relatie = CrmRelatieT{{{{QStringLiteral("VolledigeNaam"), QStringLiteral("K. Smit")},
                                 {QStringLiteral("Achternaam"), QStringLiteral("Smit")},
                                 {QStringLiteral("Voorletters"), QStringLiteral("K.")}}},
                               {}};
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    ASSERT_TRUE(a.window->form()->action(kUitwisselBestand, QStringLiteral("CRM-koppeling"))->isEnabled());
    auto runner = doel(TfrmImportTarget::NieuwStandaard);
    dialogs.addAnswer(IDNO);
    a.window->form()->action(kUitwisselBestand, QStringLiteral("CRM-koppeling"))->trigger();
    EXPECT_EQ(fCrm.shown, 1);
    ASSERT_EQ(ids(a).size(), 1) << dialogs.texts().join('|').toStdString();
    auto storage = lees(a, ids(a).first());
    NewDossierDataT &dossier = dossierVan(*storage);
    EXPECT_EQ(dossier.BrowseOnlyNaamClient.getValue(), QStringLiteral("Smit, K."));
    EXPECT_EQ(dossier.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Import CRM - K. Smit"));
    EXPECT_EQ(a.window->getSelectedKey(), dossier.HypotheekId.getValue());

    // No relation chosen: nothing stored.
    fCrm.relatie.reset();
    a.window->importOnline(5);
    EXPECT_EQ(ids(a).size(), 1);
}

// ---- the helpdesk send ------------------------------------------------------------------------

TEST_P(BrowseExchangeTest, AHelpdeskSendWithABlankAddressIsRefusedBeforeAnythingIsLoaded)
{
    int sent = 0;
    helpdesk = [&](const QString &, const QString &, const QString &) { ++sent; };
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString id = bewaar(a, QStringLiteral("de Vries"));

    // Without a selected row: said, nothing asked.
    a.window->sendToHelpdesk();
    EXPECT_EQ(dialogs.texts(), QStringList{kSelecteerBerekening});

    kiesRij(a, id);
    dialogs.clear();
    QStringList vragen;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        if (auto *vraag = qobject_cast<TfrmVraag *>(&aDialog)) {
            vragen << vraag->prompt() + QStringLiteral("=") + vraag->answer();
            vraag->setAnswer(QStringLiteral("   "));
        }
        return int(QDialog::Accepted);
    });
    a.window->sendToHelpdesk();
    EXPECT_EQ(dialogs.texts(), (QStringList{kHelpdeskVraag, kEmailVerplicht}));
    EXPECT_EQ(vragen, QStringList{kEmailVraag + QStringLiteral("=jan@kantoor.nl")}) << "prefilled with the user's address";
    EXPECT_EQ(a.window->exportReads, 0);
    EXPECT_EQ(sent, 0);

    // Cancel at the first question: nothing more.
    dialogs.clear();
    vragen.clear();
    dialogs.addAnswer(IDCANCEL);
    a.window->sendToHelpdesk();
    EXPECT_EQ(dialogs.texts(), QStringList{kHelpdeskVraag});
    EXPECT_TRUE(vragen.isEmpty());
    EXPECT_EQ(a.window->exportReads, 0);
}

TEST_P(BrowseExchangeTest, TheHelpdeskGetsAnEncryptedAttachmentAndNoTemporaryFileRemains)
{
    QString email, body;
    QByteArray attachment;
    bool attachmentExisted = false;
    bool fail = false;
    helpdesk = [&](const QString &anEmail, const QString &aBody, const QString &aFile) {
        email = anEmail;
        body = aBody;
        QFile f(aFile);
        attachmentExisted = f.open(QIODevice::ReadOnly);
        attachment = f.readAll();
        // The help desk can read it back.
        const QString plain = path("helpdesk-plain.xml");
        EXPECT_TRUE(DecryptExchangeFile(aFile, plain, nullptr, kVastUitwisselWachtwoord));
        QFile p(plain);
        EXPECT_TRUE(p.open(QIODevice::ReadOnly));
        const QByteArray text = p.readAll();
        EXPECT_TRUE(text.contains("<Dravelin"));
        EXPECT_FALSE(text.contains("Piet")) << "the lock is not sent";
        EXPECT_TRUE(text.contains("Export Aankoop"));
        if (fail)
            throw ETarvoError(QStringLiteral("service niet bereikbaar"));
    };
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString id = bewaar(a, QStringLiteral("de Vries"));
    kiesRij(a, id);
    ASSERT_TRUE(a.window->form()->action(QStringLiteral("&Info"), QStringLiteral("&Berekening naar helpdesk"))->isEnabled());
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        if (auto *vraag = qobject_cast<TfrmVraag *>(&aDialog)) {
            if (vraag->prompt() == kOmschrijvingVraag)
                vraag->setAnswer(QStringLiteral("Rente klopt niet"));
            else
                vraag->setAnswer(QStringLiteral(" help@kantoor.nl "));
        }
        return int(QDialog::Accepted);
    });
    a.window->form()->action(QStringLiteral("&Info"), QStringLiteral("&Berekening naar helpdesk"))->trigger();
    EXPECT_EQ(email, QStringLiteral("help@kantoor.nl"));
    EXPECT_EQ(body, QStringLiteral("Korte probleembeschrijving \"Rente klopt niet\"\r\rDit is export verstuurd vanuit "
                                   "\"TARVO\"\r\rAls hierom niet expliciet is gevraagd dan deze mail negeren en direct "
                                   "verwijderen !!"));
    EXPECT_TRUE(attachmentExisted);
    EXPECT_FALSE(attachment.isEmpty());
    EXPECT_FALSE(attachment.contains("Dravelin")) << "the attachment is encrypted";
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(',').toStdString();
    EXPECT_EQ(dossierVan(*lees(a, id)).LockedBy.getValue(), QStringLiteral("Piet")) << "the stored lock stays";
    // The last step says what went where.
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_EQ(dialogs.texts().last(), HelpdeskVerstuurd(QStringLiteral("help@kantoor.nl")));
    EXPECT_TRUE(dialogs.texts().last().contains(QStringLiteral("help@kantoor.nl")));

    // A failing service: its failure goes on to the window's handler, no
    // word of a send, and still no temporary file remains.
    fail = true;
    dialogs.clear();
    EXPECT_THROW(a.window->sendToHelpdesk(), ETarvoError);
    EXPECT_FALSE(dialogs.texts().contains(HelpdeskVerstuurd(QStringLiteral("help@kantoor.nl"))));
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(',').toStdString();
}

TEST_P(BrowseExchangeTest, EveryImportCommandIsReachableFromTheMenusAndTheServiceBoundOnesOnlyWithTheirService)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    TbrowseForm *form = a.window->form();
    for (const char *caption : {"&Exporteren", "&Importeren", "Importeren klantprofiel", "Importeren uitgavenformulier"})
        EXPECT_TRUE(form->action(kUitwisselBestand, QString::fromUtf8(caption))->isEnabled()) << caption;
    EXPECT_TRUE(form->action(kPopup, QStringLiteral("Importeren"))->isEnabled());
    for (const char *caption : {"Importeren online klantprofiel", "Importeren online uitgavenformulier", "CRM-koppeling"})
        EXPECT_FALSE(form->action(kUitwisselBestand, QString::fromUtf8(caption))->isEnabled()) << caption;
    EXPECT_FALSE(form->action(QStringLiteral("&Info"), QStringLiteral("&Berekening naar helpdesk"))->isEnabled());
    EXPECT_TRUE(form->acceptDrops());
}

// ---- the periodic imports --------------------------------------------------------------------

TEST_P(BrowseExchangeTest, LeadsAreFetchedNineAtMostAndOnlyImportedOnesCount)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const struct
    {
        int wachtend;
        QList<bool> lukt; // per lead; missing: true
        int gevraagd;
        QString melding;
    } cases[] = {
        {10, {}, 9, QStringLiteral("Er zijn 9 nieuwe leads ontvangen.")},
        {3, {true, false, true}, 4, QStringLiteral("Er zijn 2 nieuwe leads ontvangen.")},
        {1, {}, 2, QStringLiteral("Er is 1 nieuwe lead ontvangen.")},
        {2, {false, false}, 3, QString()},
        {0, {}, 1, QString()},
    };
    for (const auto &c : cases) {
        dialogs.clear();
        int gevraagd = 0;
        QStringList namen;
        DossierImportServicesT &imports = a.window->dossierServices().imports;
        imports.fetchLead = [&] {
            ++gevraagd;
            return gevraagd <= c.wachtend ? QStringLiteral("<?XML version=\"1.0\"?><Lead/>") : QStringLiteral("geen lead");
        };
        imports.importToDoBestand = [&](const QByteArray &aText, const QString &aName, int aKind,
                                        const DossierImportServicesT::ImportFoutT &) {
            EXPECT_EQ(aKind, 1);
            EXPECT_TRUE(aText.startsWith("<?XML"));
            namen << aName;
            return c.lukt.value(namen.size() - 1, true) ? ImportToDoUitkomstT::Geimporteerd
                                                        : ImportToDoUitkomstT::Mislukt;
        };
        a.window->importLeads();
        EXPECT_EQ(gevraagd, c.gevraagd) << c.wachtend;
        EXPECT_EQ(dialogs.texts(), c.melding.isEmpty() ? QStringList() : QStringList{c.melding}) << c.wachtend;
        for (const QString &naam : namen)
            EXPECT_EQ(naam, QDateTimeFromDate(46100.5).toString(QStringLiteral("ddMMyyhhmmss")) + QStringLiteral(".xml"));
        EXPECT_TRUE(a.window->form()->statusPanel(4)->text().isEmpty());
    }
    EXPECT_EQ(QDateTimeFromDate(46100.5).toString(QStringLiteral("ddMMyyhhmmss")), QStringLiteral("190326120000"));

    // A run while one is busy does nothing; the guard is free again after.
    int binnen = 0;
    a.window->dossierServices().imports.fetchLead = [&] {
        ++binnen;
        if (binnen == 1)
            a.window->importLeads();
        return QString();
    };
    a.window->importLeads();
    EXPECT_EQ(binnen, 1);
    a.window->importLeads();
    EXPECT_EQ(binnen, 2);
}

class HbsMapT
{
public:
    explicit HbsMapT(const QString &aFolder) : fFolder(aFolder) { QDir().mkpath(aFolder); }
    void add(const QString &aName, const QByteArray &aText, const QDateTime &aTime)
    {
        QFile f(QDir(fFolder).filePath(aName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aText);
        // Written out first: a flush at closing would stamp the file anew.
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(aTime, QFileDevice::FileModificationTime));
    }
    QStringList files() const { return QDir(fFolder).entryList(QDir::Files, QDir::Name); }
    QStringList errors() const { return QDir(QDir(fFolder).filePath(QStringLiteral("Error"))).entryList(QDir::Files, QDir::Name); }

private:
    QString fFolder;
};

TEST_P(BrowseExchangeTest, HbsFilesAreHandledInKeyOrderDeletedOnSuccessAndMovedToErrorOnFailure)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString folder = path("hbs");
    HbsMapT map(folder);
    const QDateTime jan(QDate(2026, 1, 1), QTime(0, 0));
    map.add(QStringLiteral("oud.xml"), "<?xml version=\"1.0\"?><HBS>1</HBS>", jan);
    map.add(QStringLiteral("nieuw.xml"), "<?xml version=\"1.0\"?><HBS>2</HBS>", jan.addDays(2));
    map.add(QStringLiteral("fout.xml"), "<?xml version=\"1.0\"?><HBS>3</HBS>", jan.addDays(1));
    map.add(QStringLiteral("tekst.xml"), "geen xml", jan.addDays(3));
    map.add(QStringLiteral("anders.txt"), "<?xml version=\"1.0\"?>", jan);
    QStringList volgorde;
    DossierImportServicesT &imports = a.window->dossierServices().imports;
    imports.hbsImportMap = [&] { return folder; };
    imports.importToDoBestand = [&](const QByteArray &, const QString &aName, int aKind,
                                    const DossierImportServicesT::ImportFoutT &) {
        EXPECT_EQ(aKind, 0);
        volgorde << aName;
        return aName != QLatin1String("fout.xml") ? ImportToDoUitkomstT::Geimporteerd : ImportToDoUitkomstT::Mislukt;
    };
    a.window->importHBS();
    // The key counts the time to the year 3000: the newest file first.
    EXPECT_EQ(volgorde, (QStringList{"nieuw.xml", "fout.xml", "oud.xml"}));
    EXPECT_EQ(map.files(), (QStringList{"anders.txt", "tekst.xml"})) << "the text file stays, uncounted";
    EXPECT_EQ(map.errors(), QStringList{"fout.xml"});
    const QString errorFolder = QDir(folder).filePath(QStringLiteral("Error")) + QLatin1Char('/');
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("Er zijn 2 nieuwe HBS bestanden ontvangen."),
                                            QStringLiteral("Er zijn 1 nieuwe HBS bestande(en) mislukt en in de error map (") +
                                                errorFolder + QStringLiteral(" gezet.")}));

    // A second failure of the same name keeps the first one in the error folder.
    map.add(QStringLiteral("fout.xml"), "<?xml version=\"1.0\"?><HBS>4</HBS>", jan);
    dialogs.clear();
    a.window->importHBS();
    EXPECT_EQ(map.errors().size(), 2);
    EXPECT_EQ(map.files(), (QStringList{"anders.txt", "tekst.xml"}));
}

TEST_P(BrowseExchangeTest, ADocumentWhoseDossierIsInUseWaitsAndThePanelSaysWhy)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    const QString folder = path("hbs-wacht");
    HbsMapT map(folder);
    map.add(QStringLiteral("wacht.xml"), "<?xml version=\"1.0\"?><HBSBestand/>", QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    map.add(QStringLiteral("fout.xml"), "<?xml version=\"1.0\"?><HBSBestand/>", QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    DossierImportServicesT &imports = a.window->dossierServices().imports;
    imports.hbsImportMap = [&] { return folder; };
    bool vrij = false;
    imports.importToDoBestand = [&](const QByteArray &, const QString &aName, int,
                                    const DossierImportServicesT::ImportFoutT &aOnFout) {
        if (aName == QLatin1String("fout.xml")) {
            aOnFout(ImportToDoTeksten::kFout + QStringLiteral("Lening ongeldige datum"));
            return ImportToDoUitkomstT::Mislukt;
        }
        return vrij ? ImportToDoUitkomstT::Geimporteerd : ImportToDoUitkomstT::Wacht;
    };
    a.window->importHBS();
    EXPECT_EQ(map.files(), QStringList{"wacht.xml"}) << "the waiting file stays in its folder";
    EXPECT_EQ(map.errors(), QStringList{"fout.xml"});
    EXPECT_EQ(a.window->form()->statusPanel(4)->text(), kImportWacht + QStringLiteral("wacht.xml"))
        << "the last word of the run: the newer failure came first";
    vrij = true;
    a.window->importHBS();
    EXPECT_TRUE(map.files().isEmpty());
    EXPECT_TRUE(a.window->form()->statusPanel(4)->text().isEmpty());

    // A lead cannot stay at the portal: it waits in its folder and goes
    // first in the next run.
    const QString wachtMap = path("leads-wachtend");
    imports.wachtendeLeadsMap = [&] { return wachtMap; };
    int gevraagd = 0;
    imports.fetchLead = [&] { return ++gevraagd == 1 ? QStringLiteral("<?xml version=\"1.0\"?><ToDoBestand/>") : QString(); };
    QStringList namen;
    vrij = false;
    imports.importToDoBestand = [&](const QByteArray &aText, const QString &aName, int aKind,
                                    const DossierImportServicesT::ImportFoutT &) {
        EXPECT_EQ(aKind, 1);
        EXPECT_TRUE(aText.contains("ToDoBestand"));
        namen << aName;
        return vrij ? ImportToDoUitkomstT::Geimporteerd : ImportToDoUitkomstT::Wacht;
    };
    dialogs.clear();
    a.window->importLeads();
    const QString naam = QDateTimeFromDate(46100.5).toString(QStringLiteral("ddMMyyhhmmss")) + QStringLiteral(".xml");
    EXPECT_EQ(QDir(wachtMap).entryList(QDir::Files), QStringList{naam});
    EXPECT_EQ(a.window->form()->statusPanel(4)->text(), kImportWacht + naam);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "not received yet";
    vrij = true;
    a.window->importLeads();
    EXPECT_EQ(namen, (QStringList{naam, naam})) << "the waiting lead went first";
    EXPECT_TRUE(QDir(wachtMap).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Er is 1 nieuwe lead ontvangen.")});
}

TEST_P(BrowseExchangeTest, AMissingHbsFolderIsSaidAndTheNextRunTriesAgain)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    int imported = 0;
    QString folder = path("bestaat-niet");
    DossierImportServicesT &imports = a.window->dossierServices().imports;
    imports.hbsImportMap = [&] { return folder; };
    imports.importToDoBestand = [&](const QByteArray &, const QString &, int, const DossierImportServicesT::ImportFoutT &) {
        ++imported;
        return ImportToDoUitkomstT::Geimporteerd;
    };
    a.window->importHBS();
    a.window->importHBS();
    EXPECT_EQ(dialogs.texts(), (QStringList{kHBSMapBestaatNiet, kHBSMapBestaatNiet})) << "the guard was cleared";
    folder = path("hbs2");
    HbsMapT map(folder);
    map.add(QStringLiteral("een.xml"), "<?xml version=\"1.0\"?><HBS/>", QDateTime(QDate(2026, 2, 1), QTime(8, 0)));
    dialogs.clear();
    a.window->importHBS();
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Er is 1 nieuwe HBS bestand ontvangen.")});
    EXPECT_TRUE(map.files().isEmpty());
}

TEST_P(BrowseExchangeTest, TheImportFolderJobHandsItsFolderOverAndRefreshes)
{
    open(a, QStringLiteral("HypDatabase"), QStringLiteral("KANTOOR1"));
    a.window->refresh();
    QStringList mappen;
    QString status;
    DossierImportServicesT &imports = a.window->dossierServices().imports;
    imports.importFolder = [&] { return path("ax"); };
    imports.importAanvraagBestanden = [&](const QString &aFolder) {
        mappen << aFolder;
        status = a.window->form()->statusPanel(4)->text();
        bewaar(a, QStringLiteral("Uit AX"));
        a.window->importFromImportDir(); // busy: nothing
    };
    a.window->importFromImportDir();
    EXPECT_EQ(mappen, QStringList{path("ax")});
    EXPECT_EQ(status, kBezigImportMap + path("ax"));
    EXPECT_TRUE(a.window->form()->statusPanel(4)->text().isEmpty());
    EXPECT_EQ(a.window->model().rowCount(), 1) << "refreshed";
    a.window->importFromImportDir();
    EXPECT_EQ(mappen.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, BrowseExchangeTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
