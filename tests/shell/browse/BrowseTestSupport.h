#pragma once

#include "shell/browse/BaseBrowseController.h"
#include "persistence/DatabaseSession.h"
#include "shell/browse/BrowseStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace browsetest {

// A calculation table of the dossier database with the list columns only,
// on SQLite (a file in a temporary folder) under a connection of its own.
class BrowseDatabaseT
{
public:
    explicit BrowseDatabaseT(const QString &aFolder)
        : fConnection(QStringLiteral("browse-") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), fConnection);
        db.setDatabaseName(aFolder + QStringLiteral("/browse.db"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QStringList columns{QStringLiteral("ObjectID INTEGER PRIMARY KEY")};
        for (int i = 0; i < kBrowseFieldCount; ++i)
            columns << QString::fromLatin1(BrowseFieldDef(i).column) + QStringLiteral(" ") + typeOf(i);
        columns << QStringLiteral("LockedSince DOUBLE");
        exec(QStringLiteral("CREATE TABLE Hypotheek (%1)").arg(columns.join(QStringLiteral(", "))));
    }
    ~BrowseDatabaseT()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(fConnection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(fConnection);
    }

    static QString typeOf(int aField)
    {
        switch (aField) {
        case bfGeboorteDatumClient: case bfAanmaakDatum: case bfWijzigingsDatum: case bfHKTPStatusDatumTP:
        case bfHKTPStatusDatumHK: case bfLaatsteAanvraagDatum: case bfArchiveerDatum: return QStringLiteral("DOUBLE");
        case bfHDNStatus: case bfTPStatusTP: case bfHKStatusTP: case bfTPStatusHK: case bfHKStatusHK: case bfTPGroep:
        case bfSoortAanvraag: case bfHeeftSchadeKoopsom: case bfHeeftUitvaartKoopsom: case bfHDNactie:
        case bfMidOfficeStatus: return QStringLiteral("INTEGER");
        default: return QStringLiteral("TEXT");
        }
    }

    void exec(const QString &aStatement)
    {
        QSqlQuery q(QSqlDatabase::database(fConnection));
        EXPECT_TRUE(q.exec(aStatement)) << q.lastError().text().toStdString();
    }

    // Adds a row: field -> value; the HypotheekId is "H" + object id unless given.
    int add(std::map<int, QVariant> someValues)
    {
        const int id = ++fNext;
        if (!someValues.count(bfHypotheekId))
            someValues[bfHypotheekId] = QStringLiteral("H%1").arg(id);
        QStringList names{QStringLiteral("ObjectID")};
        QStringList marks{QStringLiteral("?")};
        for (const auto &[field, value] : someValues) {
            names << QString::fromLatin1(BrowseFieldDef(field).column);
            marks << QStringLiteral("?");
        }
        QSqlQuery q(QSqlDatabase::database(fConnection));
        q.prepare(QStringLiteral("INSERT INTO Hypotheek (%1) VALUES (%2)").arg(names.join(','), marks.join(',')));
        q.addBindValue(id);
        for (const auto &[field, value] : someValues)
            q.addBindValue(value);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return id;
    }

    const QString &connection() const { return fConnection; }

private:
    QString fConnection;
    int fNext = 0;
};

// A loaded calculation of the fake store.
class FakeCalculationT : public BrowseCalculationT
{
public:
    FakeCalculationT(QString anId, bool aSent, QStringList *aLog) : fId(std::move(anId)), fSent(aSent), fLog(aLog) {}
    QString hypotheekId() const override { return fId; }
    bool isSentOrInHandling() const override { return fSent; }
    void prepareForOpening() override { *fLog << QStringLiteral("prepare ") + fId; }
    void padForOpening() override { *fLog << QStringLiteral("pad ") + fId; }
    void setDossierMode(bool aValue) override { *fLog << QStringLiteral("dossiermode %1").arg(aValue); }

private:
    QString fId;
    bool fSent;
    QStringList *fLog;
};

// Rows from the SQLite table; commands recorded.
class FakeBrowseStoreT : public BrowseStoreT
{
public:
    explicit FakeBrowseStoreT(BrowseDatabaseT &aDatabase)
        : fDatabase(aDatabase), fRows(aDatabase.connection(), DatabaseEngineT::SQLite)
    {
    }
    int count(const BrowseFilterT &aFilter) override
    {
        failIfUnreachable();
        return fRows.count(aFilter);
    }
    QList<BrowseRowT> fetch(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset, int aLimit) override
    {
        ++fetches;
        failIfUnreachable();
        return fRows.fetch(aFilter, anOrder, anOffset, aLimit);
    }
    TDateTime newestHeadOfficeStatusDate(const BrowseFilterT &aFilter) override
    {
        ++newestQueries;
        failIfUnreachable();
        return fRows.newestHeadOfficeStatusDate(aFilter);
    }
    QList<BrowseWatchRowT> watchRows(const BrowseFilterT &aFilter) override
    {
        ++watchQueries;
        failIfUnreachable();
        return fRows.watchRows(aFilter);
    }
    // The list reads fail as a dropped server connection does, the
    // statement in the message as the row source puts it there.
    void failIfUnreachable()
    {
        if (unreachable)
            throw ETarvoDBError(QStringLiteral("server closed the connection unexpectedly\r\nSELECT COUNT(*) FROM "
                                               "\"hypotheek\""));
    }
    std::unique_ptr<BrowseCalculationT> loadStorage(int anObjectId, int) override
    {
        log << QStringLiteral("load %1").arg(anObjectId);
        QSqlQuery q(QSqlDatabase::database(fDatabase.connection()));
        q.prepare(QStringLiteral("SELECT HypotheekId, TPStatusTP, HDNStatus FROM Hypotheek WHERE ObjectID = ?"));
        q.addBindValue(anObjectId);
        if (!q.exec() || !q.next())
            return nullptr;
        const bool sent = q.value(1).toInt() != 0 || !q.value(2).isNull();
        return std::make_unique<FakeCalculationT>(q.value(0).toString(), sent, &log);
    }
    bool lockForUser(BrowseCalculationT &aCalculation, const QString &aUser) override
    {
        log << QStringLiteral("lock %1 %2").arg(aCalculation.hypotheekId(), aUser);
        return !refuseLock;
    }
    void deleteCalculation(BrowseCalculationT &aCalculation) override
    {
        log << QStringLiteral("delete ") + aCalculation.hypotheekId();
        QSqlQuery q(QSqlDatabase::database(fDatabase.connection()));
        q.prepare(QStringLiteral("DELETE FROM Hypotheek WHERE HypotheekId = ?"));
        q.addBindValue(aCalculation.hypotheekId());
        EXPECT_TRUE(q.exec());
    }
    void unlockCalculation(const QString &anId) override
    {
        log << QStringLiteral("unlock ") + anId;
        fRows.unlock(anId);
    }
    QString copyCalculation(const QString &anId) override
    {
        log << QStringLiteral("copy ") + anId;
        return anId + QStringLiteral("K");
    }
    void openCalculation(const QString &anId) override { log << QStringLiteral("open ") + anId; }
    void setHDNactie(const QString &anId, int anAction) override
    {
        log << QStringLiteral("hdnactie %1 %2").arg(anId).arg(anAction);
    }

    QStringList log;
    bool refuseLock = false;
    bool unreachable = false;
    int fetches = 0;
    int newestQueries = 0;
    int watchQueries = 0;

private:
    BrowseDatabaseT &fDatabase;
    SqlBrowseRowSourceT fRows;
};

} // namespace browsetest
