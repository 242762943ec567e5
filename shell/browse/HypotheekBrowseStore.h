#pragma once

#include "shell/browse/BrowseStore.h"

#include <functional>
#include <memory>

class HypotheekDatabaseT;
class BDEObjectTreeStorageT;
class NewDossierDataT;

// The dossier database as the browse window sees it: the list rows a page at
// a time over a connection of its own to the same database (columns and
// table from the database's mapping), the commands through the gateway.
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
    HypotheekDatabaseT &fDatabase;
    std::function<void(const QString &)> fOpener;
    QString fConnection;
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
