#pragma once

// The non-life database as the browse window sees it: the list rows over a
// connection of its own (columns from the database's browse mapping), the
// commands through the database. A row is opened in the non-life wizard;
// removing one takes the calculation's lock first, as every edit does.

#include "model/databases/DossierBewerking.h"
#include "shell/browse/BrowseStore.h"

#include <functional>
#include <memory>

class DatabaseSessionT;
class SchadeDatabaseT;
class SchadeDataT;

class SchadeBrowseStoreT : public BrowseStoreT
{
public:
    // anOpener opens a stored calculation by its key in the non-life wizard.
    SchadeBrowseStoreT(SchadeDatabaseT &aDatabase, std::function<void(const QString &)> anOpener);
    ~SchadeBrowseStoreT() override;

    SchadeDatabaseT &database() { return fDatabase; }

    int count(const BrowseFilterT &aFilter) override;
    QList<BrowseRowT> fetch(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset,
                            int aLimit) override;
    // The non-life list follows no head-office statuses.
    TDateTime newestHeadOfficeStatusDate(const BrowseFilterT &) override { return 0; }
    QList<BrowseWatchRowT> watchRows(const BrowseFilterT &) override { return {}; }
    std::unique_ptr<BrowseCalculationT> loadStorage(int anObjectId, int aFlags) override;
    // Takes the lock as an opening for editing does; false (and the holder
    // told) when another opening holds it.
    bool lockForUser(BrowseCalculationT &aCalculation, const QString &aUser) override;
    void deleteCalculation(BrowseCalculationT &aCalculation) override;
    void unlockCalculation(const QString &aHypotheekId) override;
    QString copyCalculation(const QString &aHypotheekId) override;
    void openCalculation(const QString &aHypotheekId) override;
    void setHDNactie(const QString &, int) override {}

private:
    SqlBrowseRowSourceT &rows();
    template <class ReadT>
    auto read(ReadT &&aRead) -> decltype(aRead(std::declval<SqlBrowseRowSourceT &>()));
    void disconnect();

    SchadeDatabaseT &fDatabase;
    std::function<void(const QString &)> fOpener;
    std::unique_ptr<DatabaseSessionT> fSession;
    std::unique_ptr<SqlBrowseRowSourceT> fRows;
};

// One non-life calculation read whole; after lockForUser it is the tree read
// again under the lock, which deleting releases.
class SchadeBrowseCalculationT : public BrowseCalculationT
{
public:
    explicit SchadeBrowseCalculationT(std::unique_ptr<BDEObjectTreeStorageT> aStorage);
    ~SchadeBrowseCalculationT() override;

    QString hypotheekId() const override;
    // A non-life calculation is never sent through the head office here.
    bool isSentOrInHandling() const override { return false; }
    void prepareForOpening() override {}
    void padForOpening() override {}
    void setDossierMode(bool) override {}

    SchadeDataT &schade() const;
    BDEObjectTreeStorageT &storage() { return *fStorage; }
    DossierBewerkingT &bewerking() { return fBewerking; }

private:
    std::unique_ptr<BDEObjectTreeStorageT> fStorage;
    DossierBewerkingT fBewerking;
};
