// Archiving and restoring on a dossier database and an archive of its own
// (SQLite, and PostgreSQL when TARVO_TEST_PGSQL is set): the filter choices,
// a run stopped and started again, locks, the single calculation, the
// search of the restore window and what a restored calculation looks like.

#include "shell/startup/Archiver.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/controls/SmallControls.h"
#include "shell/login/FormRunner.h"
#include "shell/startup/ArchiveWindows.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using namespace hypotheek_test;
using namespace ArchiefTeksten;

namespace {

const TDateTime kArchiveerMoment = MakeDate(15, 6, 2026) + 0.5;

class ArchiverTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fDb = std::make_unique<HypotheekDatabaseT>(profiel(QStringLiteral("HypDatabase")),
                                                   mappingTekst(QStringLiteral("hypdb")),
                                                   profiel(QStringLiteral("ArchiefHypDatabase")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        HypotheekDatabaseT::setMelder([this](const QString &aTekst, const QString &) { meldingen << aTekst; });
        fArchiver = std::make_unique<ArchiverT>(*fDb, [] { return kArchiveerMoment; });
    }
    void TearDown() override
    {
        fArchiver.reset();
        HypotheekDatabaseT::setMelder({});
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    // A stored calculation changed aMaanden months ago.
    QString bewaar(const QString &aNaam, int aMaanden, const QString &aGebruiker = QStringLiteral("piet"),
                   int aHKStatus = 0)
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        dossier.BrowseOnlyNaamClient.setValue(aNaam);
        dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop ") + aNaam);
        dossier.LastUserLog.setValue(aGebruiker);
        dossier.WijzigingsDatum.setValue(AddMonths(-aMaanden, kArchiveerMoment));
        if (aHKStatus != 0)
            dossier.HKStatusHK.setValue(aHKStatus);
        storage->save();
        return dossier.HypotheekId.getValue();
    }
    bool inDossierDatabase(const QString &anId) { return fDb->store().findStorageIdentifier(anId) != nullptr; }
    bool inArchief(const QString &anId)
    {
        return fDb->getArchiefDatabase()->store().findStorageIdentifier(anId) != nullptr;
    }
    QStringList kolom(QTableWidget *aGrid, int aKolom)
    {
        QStringList result;
        for (int i = 0; i < aGrid->rowCount(); ++i)
            result << (aGrid->item(i, aKolom) ? aGrid->item(i, aKolom)->text() : QString());
        return result;
    }

    ScopedClockOverrideT fKlok{kArchiveerMoment};
    ScriptedDialogServiceT dialogs;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<ArchiverT> fArchiver;
    QStringList meldingen;
};

} // namespace

TEST_P(ArchiverTest, TheFilterChoicesCountCalendarMonthsAndTheFinishedStatus)
{
    BrowseFilterT browse;
    browse.addExactConstraint(QStringLiteral("TPKantoorId"), QStringLiteral("KANTOOR1"));
    EXPECT_EQ(ArchiverT::filterForChoice(0, kArchiveerMoment, browse).getConstraintCount(), 1);
    EXPECT_EQ(ArchiverT::filterForChoice(7, kArchiveerMoment, browse).getConstraintCount(), 0) << "anything else: everything";
    const BrowseFilterT drie = ArchiverT::filterForChoice(1, kArchiveerMoment, browse);
    ASSERT_EQ(drie.getConstraintCount(), 1);
    EXPECT_DOUBLE_EQ(drie.getConstraints(0).before, MakeDate(15, 3, 2026) + 0.5);
    EXPECT_GT(drie.getConstraints(0).after, MakeDate(1, 1, 1900)) << "after, not on, 1 January 1900";
    const BrowseFilterT twaalfAfgerond = ArchiverT::filterForChoice(6, kArchiveerMoment, browse);
    ASSERT_EQ(twaalfAfgerond.getConstraintCount(), 2);
    EXPECT_DOUBLE_EQ(twaalfAfgerond.getConstraints(0).before, MakeDate(15, 6, 2025) + 0.5);
    EXPECT_TRUE(twaalfAfgerond.getConstraints(1).values.contains(6));

    bewaar(QStringLiteral("Recent"), 1);
    bewaar(QStringLiteral("Vier"), 4);
    bewaar(QStringLiteral("Zeven"), 7);
    bewaar(QStringLiteral("Zeven afgerond"), 7, QStringLiteral("piet"), 6);
    bewaar(QStringLiteral("Dertien"), 13);
    const int aantallen[] = {5, 4, 3, 1, 1, 1, 0};
    for (int keuze = 0; keuze <= 6; ++keuze) {
        fArchiver->listForArchiving(keuze);
        EXPECT_EQ(fArchiver->listedCount(), aantallen[keuze]) << keuze;
    }
    fArchiver->listForArchiving(2);
    // Oldest change first.
    EXPECT_EQ(kolom(fArchiver->archiveWindow()->grid(), 4), (QStringList{"Dertien", "Zeven", "Zeven afgerond"}));
    EXPECT_EQ(kolom(fArchiver->archiveWindow()->grid(), 3), QStringList(3, kWachten));
    EXPECT_EQ(kolom(fArchiver->archiveWindow()->grid(), 2).first(), DateToText(AddMonths(-13, kArchiveerMoment)));
}

TEST_P(ArchiverTest, ACalculationNobodyWorkedOnIsNotListed)
{
    bewaar(QStringLiteral("Gewerkt"), 4);
    bewaar(QStringLiteral("Nooit geopend"), 4, QString());
    fArchiver->listForArchiving(1);
    EXPECT_EQ(kolom(fArchiver->archiveWindow()->grid(), 4), QStringList{"Gewerkt"});
}

TEST_P(ArchiverTest, ARunStoppedAfterTwoOfFiveGoesOnWithTheThird)
{
    QStringList ids;
    for (int i = 0; i < 5; ++i)
        ids << bewaar(QStringLiteral("Klant %1").arg(i), 20 - i);
    fArchiver->listForArchiving(1);
    ASSERT_EQ(fArchiver->listedCount(), 5);
    TfrmArchiveInfo *venster = fArchiver->archiveWindow();
    EXPECT_EQ(venster->btnStartStop()->text(), kStart);
    fArchiver->onRowHandled = [&](int aHandled) {
        if (aHandled == 2) {
            EXPECT_EQ(venster->btnStartStop()->text(), kStop);
            EXPECT_FALSE(venster->ComboBox1()->isEnabled());
            EXPECT_FALSE(venster->chkLockRemove()->isEnabled());
            EXPECT_EQ(venster->lblAantal()->text(), QStringLiteral("5, bezig met hypotheekberekeningen 2"));
            venster->btnStartStop()->click(); // stop
        }
    };
    venster->btnStartStop()->click();
    EXPECT_FALSE(fArchiver->running());
    EXPECT_EQ(fArchiver->handledCount(), 2);
    EXPECT_EQ(venster->btnStartStop()->text(), kStart);
    EXPECT_EQ(venster->btnStartStop()->color(), RGBColor(0, 160, 0));
    EXPECT_EQ(venster->windowTitle(),
              QStringLiteral("Voortgang archiveren van de hypotheekberekeningen: 2 van de 5 gearchiveerd."));
    EXPECT_FALSE(inDossierDatabase(ids[0]));
    EXPECT_FALSE(inDossierDatabase(ids[1]));
    EXPECT_TRUE(inDossierDatabase(ids[2]));
    EXPECT_TRUE(inArchief(ids[1]));

    QStringList volgorde;
    fArchiver->onRowHandled = [&](int aHandled) { volgorde << QString::number(aHandled); };
    venster->btnStartStop()->click();
    EXPECT_EQ(volgorde, (QStringList{"3", "4", "5"})) << "the third first, not the first again";
    EXPECT_EQ(kolom(venster->grid(), 3), QStringList(5, kGearchiveerd));
    for (const QString &id : ids) {
        EXPECT_FALSE(inDossierDatabase(id));
        EXPECT_TRUE(inArchief(id));
    }
    auto gearchiveerd = fDb->getArchiefDatabase()->openDossier(ids[4]);
    ASSERT_NE(gearchiveerd, nullptr);
    EXPECT_DOUBLE_EQ(static_cast<NewDossierDataT &>(*gearchiveerd->getObject()).ArchiveerDatum.getValue(), kArchiveerMoment);
}

TEST_P(ArchiverTest, ALockedCalculationStaysUnlessTheLocksAreRemoved)
{
    const QString vrij = bewaar(QStringLiteral("Vrij"), 8);
    const QString bezet = bewaar(QStringLiteral("Bezet"), 7);
    ASSERT_TRUE(fDb->lock(bezet, QStringLiteral("klaas")));
    fArchiver->listForArchiving(1);
    fArchiver->startStop();
    TfrmArchiveInfo *venster = fArchiver->archiveWindow();
    EXPECT_EQ(kolom(venster->grid(), 3), (QStringList{kGearchiveerd, kGelockedDoor + QStringLiteral("klaas")}));
    EXPECT_FALSE(inDossierDatabase(vrij));
    EXPECT_TRUE(inDossierDatabase(bezet));
    EXPECT_FALSE(inArchief(bezet));
    EXPECT_TRUE(meldingen.isEmpty());

    fArchiver->listForArchiving(1);
    venster->chkLockRemove()->setChecked(true);
    fArchiver->startStop();
    EXPECT_EQ(kolom(venster->grid(), 3), QStringList{kNaUnlock});
    EXPECT_FALSE(inDossierDatabase(bezet));
    auto gearchiveerd = fDb->getArchiefDatabase()->openDossier(bezet);
    ASSERT_NE(gearchiveerd, nullptr);
    EXPECT_TRUE(static_cast<NewDossierDataT &>(*gearchiveerd->getObject()).LockedBy.isNull());
}

TEST_P(ArchiverTest, ASingleCalculationIsConfirmedAndRefusedWhileSomeoneHasItOpen)
{
    const QString id = bewaar(QStringLiteral("Enkel"), 1);
    auto identifier = fDb->store().findStorageIdentifier(id);
    auto storage = fDb->openStorage(identifier.get(), true);
    ASSERT_NE(storage, nullptr);

    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(fArchiver->archiveOne(*storage));
    EXPECT_EQ(dialogs.texts().first(),
              QStringLiteral("U staat op het punt om de hypotheekberekening 'Aankoop Enkel' te archiveren, wilt u doorgaan?"));
    EXPECT_EQ(dialogs.requests().first().caption, QStringLiteral("Bevestiging"));
    EXPECT_TRUE(inDossierDatabase(id));

    ASSERT_TRUE(fDb->lock(id, QStringLiteral("klaas")));
    dialogs.addAnswer(IDYES);
    EXPECT_FALSE(fArchiver->archiveOne(*storage));
    EXPECT_TRUE(dialogs.texts().last().contains(QStringLiteral("klaas"))) << dialogs.texts().last().toStdString();
    EXPECT_TRUE(inDossierDatabase(id));

    ASSERT_TRUE(fDb->unlock(id));
    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(fArchiver->archiveOne(*storage));
    EXPECT_FALSE(inDossierDatabase(id));
    EXPECT_TRUE(inArchief(id));
}

TEST_P(ArchiverTest, TheRestoreWindowSearchesByNameAndRestoresWithoutLockAndWithTodaysDate)
{
    QStringList ids;
    for (const char *naam : {"de Vries", "Jansen", "50%_korting"})
        ids << bewaar(QString::fromUtf8(naam), 14);
    fArchiver->listForArchiving(1);
    fArchiver->startStop();
    ASSERT_EQ(fArchiver->handledCount(), 3);
    // A lock that travelled along into the archive.
    fDb->getArchiefDatabase()->lock(ids[1], QStringLiteral("klaas"));

    fArchiver->listArchive();
    EXPECT_EQ(fArchiver->archiveCount(), 3);
    TfrmDearchiveerInfo *venster = fArchiver->restoreWindow();
    EXPECT_EQ(venster->windowTitle(), QStringLiteral("In archiefdatabase bevinden zich momenteel 3 hypotheekaanvragen."));
    EXPECT_TRUE(venster->btnStartStop()->isEnabled());
    // The search text is a value: its wildcards match themselves.
    const struct
    {
        const char *zoek;
        int aantal;
    } zoekgevallen[] = {{"vries", 1}, {"%", 1}, {"_", 1}, {"' OR 1=1 --", 0}, {"", 3}};
    for (const auto &geval : zoekgevallen) {
        venster->edtZoeken()->setText(QString::fromUtf8(geval.zoek));
        venster->btnZoeken()->click();
        EXPECT_EQ(fArchiver->archiveCount(), geval.aantal) << geval.zoek;
    }
    venster->edtZoeken()->setText(QStringLiteral("Jansen"));
    venster->btnZoeken()->click();
    ASSERT_EQ(fArchiver->archiveCount(), 1);
    venster->grid()->selectRow(0);
    const TDateTime vandaag = kArchiveerMoment + 3.0;
    ScopedClockOverrideT later(vandaag);
    ArchiverT archiver(*fDb, [vandaag] { return vandaag; });
    archiver.listArchive(QStringLiteral("Jansen"));
    archiver.restoreWindow()->grid()->selectRow(0);
    archiver.restoreWindow()->actTerugzettenGeselecteerd()->trigger();
    ASSERT_TRUE(inDossierDatabase(ids[1]));
    EXPECT_FALSE(inArchief(ids[1]));
    auto terug = fDb->openDossier(ids[1]);
    ASSERT_NE(terug, nullptr) << "no lock after restoring";
    auto &dossier = static_cast<NewDossierDataT &>(*terug->getObject());
    EXPECT_TRUE(dossier.LockedBy.isNull());
    EXPECT_TRUE(dossier.ArchiveerDatum.isNull());
    EXPECT_DOUBLE_EQ(dossier.WijzigingsDatum.getValue(), vandaag);
}

TEST_P(ArchiverTest, RestoreAllShowsItsProgressAndAnEmptyArchiveJustCloses)
{
    int gesloten = 0;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        auto &venster = static_cast<TfrmDearchiveerInfo &>(aVenster);
        venster.actTerugzettenAlle()->trigger();
        ++gesloten;
        return venster.result();
    });
    fArchiver->restore();
    EXPECT_EQ(gesloten, 1);

    const QString een = bewaar(QStringLiteral("Een"), 14);
    const QString twee = bewaar(QStringLiteral("Twee"), 15);
    fArchiver->listForArchiving(1);
    fArchiver->startStop();
    fArchiver->restore();
    EXPECT_EQ(gesloten, 2);
    EXPECT_TRUE(inDossierDatabase(een));
    EXPECT_TRUE(inDossierDatabase(twee));
    EXPECT_FALSE(fArchiver->restoreWindow()->lblInfo()->isVisible());
    EXPECT_EQ(fArchiver->restoreWindow()->lblInfo()->text(), QStringLiteral("Terugzetten berekening 2 van 2 (100,0%)"));
}

TEST_P(ArchiverTest, WithoutAnArchiveEveryCommandSaysSo)
{
    auto zonder = std::make_unique<HypotheekDatabaseT>(profiel(QStringLiteral("Zonder")), mappingTekst(QStringLiteral("hypdb")));
    ArchiverT archiver(*zonder);
    archiver.archiveSelection(BrowseFilterT());
    archiver.restore();
    EXPECT_EQ(dialogs.texts(), (QStringList{kGeenArchief, kGeenArchief}));
    EXPECT_EQ(archiver.archiveWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, ArchiverTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);
