#pragma once

#include "shell/browse/BrowseStore.h"

#include <functional>
#include <memory>
#include <utility>

class HypotheekDatabaseT;
class BDEObjectTreeStorageT;
class DatabaseSessionT;
class NewDossierDataT;
class BDEObjectStoreConfigurationT;

// The list's columns as a database's mapping names them: a browse field is
// mapped to a field of the base class, that field to its column. A field the
// database does not keep has no column (the list reads NULL for it).
QString MappedBrowseColumn(const BDEObjectStoreConfigurationT &aConfiguration, const QString &aField);
QString MappedBrowseTable(const BDEObjectStoreConfigurationT &aConfiguration);
// The list's rows over a session of the database's own profile.
std::unique_ptr<SqlBrowseRowSourceT> MappedBrowseRows(const DatabaseSessionT &aSession,
                                                       const BDEObjectStoreConfigurationT &aConfiguration);

// The dossier database as the browse window sees it: the list rows a page at
// a time over a connection of its own to the same database (columns and
// table from the database's mapping), the commands through the gateway.
//
// A connection the server dropped stays broken, so a failing list read gives
// up the connection: the read after it (the adviser's "Vernieuwen") connects
// anew, and the list is back as soon as the server is.
class HypotheekBrowseStoreT : public BrowseStoreT
{
public:
    // anOpener opens a calculation by its id in its own window.
    HypotheekBrowseStoreT(HypotheekDatabaseT &aDatabase, std::function<void(const QString &)> anOpener);
    ~HypotheekBrowseStoreT() override;

    int count(const BrowseFilterT &aFilter) override;
    QList<BrowseRowT> fetch(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset,
                            int aLimit) override;
    TDateTime newestHeadOfficeStatusDate(const BrowseFilterT &aFilter) override;
    QList<BrowseWatchRowT> watchRows(const BrowseFilterT &aFilter) override;
    std::unique_ptr<BrowseCalculationT> loadStorage(int anObjectId, int aFlags) override;
    bool lockForUser(BrowseCalculationT &aCalculation, const QString &aUser) override;
    void deleteCalculation(BrowseCalculationT &aCalculation) override;
    void unlockCalculation(const QString &aHypotheekId) override;
    QString copyCalculation(const QString &aHypotheekId) override;
    void openCalculation(const QString &aHypotheekId) override;
    void setHDNactie(const QString &aHypotheekId, int anAction) override;

private:
    // The list's connection, opened when there is none.
    SqlBrowseRowSourceT &rows();
    // Runs one list read; a failure drops the connection and is passed on.
    template <class ReadT>
    auto read(ReadT &&aRead) -> decltype(aRead(std::declval<SqlBrowseRowSourceT &>()));
    void disconnect();

    HypotheekDatabaseT &fDatabase;
    std::function<void(const QString &)> fOpener;
    std::unique_ptr<DatabaseSessionT> fSession;
    std::unique_ptr<SqlBrowseRowSourceT> fRows;
};

// One calculation read whole from the dossier database.
class HypotheekBrowseCalculationT : public BrowseCalculationT
{
public:
    explicit HypotheekBrowseCalculationT(std::unique_ptr<BDEObjectTreeStorageT> aStorage);
    ~HypotheekBrowseCalculationT() override;

    QString hypotheekId() const override;
    bool isSentOrInHandling() const override;
    void prepareForOpening() override;
    void padForOpening() override;
    void setDossierMode(bool aValue) override;

    BDEObjectTreeStorageT &storage() { return *fStorage; }
    NewDossierDataT &dossier() const;

private:
    std::unique_ptr<BDEObjectTreeStorageT> fStorage;
};
