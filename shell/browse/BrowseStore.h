#pragma once

#include "core/base/Types.h"
#include "shell/browse/BrowseQuery.h"

#include <QList>
#include <QString>
#include <memory>

// What the browse window needs of the dossier database. The window programs
// against these interfaces only; the dossier database gateway satisfies them
// through a small adapter, tests through fakes.

// What the intermediary side of the head-office exchange follows of a row.
struct BrowseWatchRowT
{
    QString hypotheekId;
    int hkStatusTP = 0; // 0 when not set
    int tpStatusTP = 0;
};

// The rows of the calculation list, a page at a time.
class BrowseRowSourceT
{
public:
    virtual ~BrowseRowSourceT() = default;
    virtual int count(const BrowseFilterT &aFilter) = 0;
    virtual QList<BrowseRowT> fetch(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset,
                                    int aLimit) = 0;
    // The newest head-office status date (HKTPStatusDatumHK) among the
    // filtered rows, asked of the database as one value; 0 when none has one.
    virtual TDateTime newestHeadOfficeStatusDate(const BrowseFilterT &aFilter) = 0;
    // Identifier and both intermediary statuses of every filtered row (three
    // columns only, not the whole rows).
    virtual QList<BrowseWatchRowT> watchRows(const BrowseFilterT &aFilter) = 0;
};

// One stored calculation read whole (for opening, deleting, exporting).
class BrowseCalculationT
{
public:
    virtual ~BrowseCalculationT() = default;
    virtual QString hypotheekId() const = 0;
    // Sent to a lender or handled by the head office: the intermediary status
    // has a display name, or the HDN status object holds a status.
    virtual bool isSentOrInHandling() const = 0;
    // Brings a calculation stored in the older layout into the current one
    // (scenario settings to the dossier, HDN data into the status object).
    virtual void prepareForOpening() = 0;
    // Empty income items and loan parts the pages expect to find.
    virtual void padForOpening() = 0;
    virtual void setDossierMode(bool aValue) = 0;
};

class BrowseStoreT : public BrowseRowSourceT
{
public:
    // The whole calculation of a row; nullptr when it cannot be read (the
    // reason has then been shown) or is held by another user.
    virtual std::unique_ptr<BrowseCalculationT> loadStorage(int anObjectId, int aFlags) = 0;
    // Takes the calculation's lock for the user without storing it; false
    // when another user holds it.
    virtual bool lockForUser(BrowseCalculationT &aCalculation, const QString &aUser) = 0;
    virtual void deleteCalculation(BrowseCalculationT &aCalculation) = 0;
    virtual void unlockCalculation(const QString &aHypotheekId) = 0;
    // Stores a copy; gives the new calculation's id.
    virtual QString copyCalculation(const QString &aHypotheekId) = 0;
    // Opens the calculation anew by its id in its own window.
    virtual void openCalculation(const QString &aHypotheekId) = 0;
    // Stores the HDN action of one calculation.
    virtual void setHDNactie(const QString &aHypotheekId, int anAction) = 0;
};

// The list rows straight from a table over Qt SQL (SQLite or PostgreSQL),
// for a connection the caller has opened.
class SqlBrowseRowSourceT : public BrowseRowSourceT
{
public:
    SqlBrowseRowSourceT(QString aConnectionName, DatabaseEngineT anEngine, QString aTable = QStringLiteral("Hypotheek"));

    BrowseQueryBuilderT &builder() { return fBuilder; }
    int count(const BrowseFilterT &aFilter) override;
    QList<BrowseRowT> fetch(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset,
                            int aLimit) override;
    TDateTime newestHeadOfficeStatusDate(const BrowseFilterT &aFilter) override;
    QList<BrowseWatchRowT> watchRows(const BrowseFilterT &aFilter) override;
    // Clears the lock columns of one calculation.
    void unlock(const QString &aHypotheekId);

private:
    QString fConnection;
    BrowseQueryBuilderT fBuilder;
    QString fTable;
    DatabaseEngineT fEngine;
};
