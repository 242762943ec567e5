#pragma once

// A dossier browse window on a dossier database of its own (SQLite, and
// PostgreSQL when TARVO_TEST_PGSQL is set), with recording stand-ins for
// the two sides of the head-office exchange, the HDN windows, the document
// requests and the mail program.

#include "shell/browse/DossierBrowseController.h"

#include "core/base/Clock.h"
#include "exchange/headoffice/HKTPHandlers.h"
#include "exchange/mail/MailSender.h"
#include "hdn/exchange/HDNOfferte.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QMenu>

#include <functional>

namespace head_office_test {

using namespace hypotheek_test;

struct FakeTussenpersoonT : BaseHKTPTussenpersoonHandlerT
{
    QStringList calls;
    QString documents;
    bool polling = false;
    // The polling state the offer process ran with.
    QList<bool> pollingDuringOffer;
    std::function<void()> failure;

    void fail()
    {
        if (failure)
            failure();
    }
    void BeginWatchList() override {}
    bool NeedsWatching(int, int) override { return false; }
    void WatchRow(const QString &) override {}
    void StartPolling(StatusCallbackT, RefreshCallbackT) override
    {
        calls << QStringLiteral("StartPolling");
        polling = true;
    }
    bool PausePollingIfRunning(bool) override
    {
        calls << QStringLiteral("PausePollingIfRunning");
        const bool was = polling;
        polling = false;
        return was;
    }
    void ResumePolling() override
    {
        calls << QStringLiteral("ResumePolling");
        polling = true;
    }
    void StopPolling() override
    {
        calls << QStringLiteral("StopPolling");
        polling = false;
    }
    void CheckStatus() override
    {
        calls << QStringLiteral("CheckStatus");
        fail();
    }
    QString ListDocuments(const QString &aKey) override
    {
        calls << QStringLiteral("ListDocuments ") + aKey;
        fail();
        return documents;
    }
    void GetDocument(const QString &aKey, const QString &aName) override
    {
        calls << QStringLiteral("GetDocument ") + aKey + QLatin1Char(' ') + aName;
    }
    void SendDocument(BDEObjectTreeStorageT &, QString &) override { calls << QStringLiteral("SendDocument"); }
    void RunOfferteTraject(BDEObjectTreeStorageT &) override
    {
        calls << QStringLiteral("RunOfferteTraject");
        pollingDuringOffer << polling;
        fail();
    }
    void SetAfgehandeld(BDEObjectTreeStorageT &) override { calls << QStringLiteral("SetAfgehandeld"); }
    void ShowMededelingen(bool anAtStartup) override
    {
        calls << (anAtStartup ? QStringLiteral("ShowMededelingen opstart") : QStringLiteral("ShowMededelingen"));
    }
};

struct FakeHoofdkantoorT : BaseHKTPHoofdkantoorHandlerT
{
    QStringList calls;
    std::function<void()> failure;
    void record(const QString &aCall, BDEObjectTreeStorageT &aStorage)
    {
        calls << aCall + QLatin1Char(' ') + static_cast<HKTPDataT *>(aStorage.getObject())->HypotheekId.getValue();
        if (failure)
            failure();
    }
    void MeldOfferteGereed(BDEObjectTreeStorageT &s) override { record(QStringLiteral("MeldOfferteGereed"), s); }
    void MeldAfgewezen(BDEObjectTreeStorageT &s) override { record(QStringLiteral("MeldAfgewezen"), s); }
    void MeldAangepast(BDEObjectTreeStorageT &s) override { record(QStringLiteral("MeldAangepast"), s); }
    void SendDocument(BDEObjectTreeStorageT &s, QString &) override { record(QStringLiteral("SendDocument"), s); }
    void ProcessReceivedDocuments(const QString &aKey, const QString &aSurname) override
    {
        calls << QStringLiteral("ProcessReceivedDocuments ") + aKey + QLatin1Char(' ') + aSurname;
    }
};

struct FakeStatusVensterT : HDNStatusVensterT
{
    QString caption;
    QList<THistoryData> rows;
    int shown = 0;
    void Toon(const QString &aCaption, const QList<THistoryData> &someRows) override
    {
        ++shown;
        caption = aCaption;
        rows = someRows;
    }
};

struct FakeOfferteVensterT : OfferteDoorsturenVensterT
{
    QString caption;
    QList<TOfferteData> rows;
    int shown = 0;
    void Toon(const QString &aCaption, const QList<TOfferteData> &someRows) override
    {
        ++shown;
        caption = aCaption;
        rows = someRows;
    }
};

struct FakeKestrT : KestrControllerT
{
    bool result = true;
    QStringList calls;
    bool MaakEnVerstuurDA(BDEObjectTreeStorageT &) override
    {
        calls << QStringLiteral("DA");
        return result;
    }
    bool ToonDAVerstuurDX(BDEObjectTreeStorageT &) override
    {
        calls << QStringLiteral("DX");
        return result;
    }
};

struct FakeMailT : MailSenderT
{
    QList<MailT> sent;
    bool send(const MailT &aMail) override
    {
        sent << aMail;
        return true;
    }
};

class HeadOfficeBrowseTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        KantoorDatabaseT::registerClasses();
        fDb = std::make_unique<HypotheekDatabaseT>(profiel(QStringLiteral("HypDatabase")),
                                                   mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        fStore = std::make_unique<HypotheekBrowseStoreT>(*fDb, [](const QString &) {});
        fSettings = std::make_unique<BrowseSettingsT>(path("config/user.ini"));
        // The list tab first: the head-office view.
        fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("StartMetDossier"), false);
        fSettings->writeBool(BrowseSettingsT::productKey(), QStringLiteral("IntoNietMeerTonen"), true);
        for (const char *login : {"piet", "JAN", "kees"})
            kantoor.Gebruikers.addNew().Inlognaam.setValue(QString::fromLatin1(login));
        QDir().mkpath(path("uitvoer"));
    }
    void TearDown() override
    {
        controller.reset();
        fStore.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    BrowseServicesT base()
    {
        BrowseServicesT s;
        s.store = fStore.get();
        s.settings = fSettings.get();
        s.userName = gebruiker;
        s.environment.administrator = beheerder;
        s.office.officeId = QStringLiteral("KANTOOR1");
        s.tussenpersoon = metHandlers ? &tp : nullptr;
        s.hoofdkantoor = metHandlers ? &hk : nullptr;
        s.kantoor = [this] { return &kantoor; };
        s.askInformation = [this](const QString &anAction, const QString &, const QString &) {
            gevraagd << anAction;
            return antwoord;
        };
        return s;
    }
    DossierBrowseServicesT eigen()
    {
        DossierBrowseServicesT s;
        s.database = fDb.get();
        s.programFolder = path("bin");
        s.officeKey = QStringLiteral("KANTOOR1");
        s.hdnStatusVenster = &statusVenster;
        s.offerteVenster = &offerteVenster;
        s.kestr = &kestr;
        s.mail = &mail;
        s.outputFolder = path("uitvoer");
        s.handelsnaam = QStringLiteral("Hypotheekhuis Midden");
        return s;
    }
    DossierBrowseControllerT &make()
    {
        controller = std::make_unique<DossierBrowseControllerT>(base(), eigen());
        return *controller;
    }
    QString bewaar(const std::function<void(NewDossierDataT &)> &aVul = {})
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        dossier.BrowseOnlyNaamClient.setValue(QStringLiteral("de Vries"));
        dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop"));
        if (aVul)
            aVul(dossier);
        storage->save();
        return dossier.HypotheekId.getValue();
    }
    std::unique_ptr<BDEObjectTreeStorageT> lees(const QString &anId)
    {
        return fDb->openDossier(anId);
    }
    NewDossierDataT &dossier(BDEObjectTreeStorageT &aStorage)
    {
        return static_cast<NewDossierDataT &>(*aStorage.getObject());
    }
    void kiesRij(const QString &anId)
    {
        controller->refresh();
        for (int row = 0; row < controller->model().rowCount(); ++row)
            if (controller->model().keyAt(row) == anId) {
                controller->form()->selectRow(row);
                return;
            }
        ADD_FAILURE() << "not listed: " << anId.toStdString();
    }
    QAction *item(const QString &aMenu, const QString &aCaption)
    {
        QAction *a = controller->form()->action(aMenu, aCaption);
        EXPECT_NE(a, nullptr) << aCaption.toStdString();
        return a;
    }
    // Who holds the stored row's lock ("" when free), read past every cache.
    QString lockedBy(const QString &anId)
    {
        auto rows = fDb->directeVerbinding().session().select(
            QStringLiteral("SELECT LockedBy FROM Hypotheek WHERE HypotheekId = '") + anId + QLatin1Char('\''));
        return rows->rows.empty() ? QStringLiteral("<geen rij>") : rows->rows[0][0].toString();
    }
    // Another adviser holds the calculation's lock.
    void vergrendel(const QString &anId, const QString &aDoor)
    {
        fDb->directeVerbinding().executeCommand(
            QStringLiteral("UPDATE Hypotheek SET LockedBy=?, LockedSince=? WHERE HypotheekId=?"), {aDoor, Now(), anId});
    }

    ScopedClockOverrideT fKlok{46100.5};
    ScriptedDialogServiceT dialogs;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<HypotheekBrowseStoreT> fStore;
    std::unique_ptr<BrowseSettingsT> fSettings;
    std::unique_ptr<DossierBrowseControllerT> controller;
    KantoorDataT kantoor;
    FakeTussenpersoonT tp;
    FakeHoofdkantoorT hk;
    FakeStatusVensterT statusVenster;
    FakeOfferteVensterT offerteVenster;
    FakeKestrT kestr;
    FakeMailT mail;
    QString gebruiker = QStringLiteral("jan");
    bool beheerder = true;
    bool metHandlers = true;
    QStringList gevraagd;
    std::optional<QString> antwoord = QStringLiteral("Snapshot voor de acceptant");
};

inline const QString kHK = QStringLiteral("HKTP Hoofdkantoor");
inline const QString kTP = QStringLiteral("HKTP Tussenpersoon");

} // namespace head_office_test
