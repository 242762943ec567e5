#pragma once

// The office records of the office database as the administration edits
// them: the logged-in office is the database's current record; any other
// office (the installation's settings office among them) is read into a
// storage of its own, and each record is saved through the storage it came
// from.

#include "shell/office/KantoorDiensten.h"

#include <memory>
#include <vector>

class BDEObjectTreeStorageT;
class KantoorDatabaseT;

class KantoorDatabaseOpslagT : public KantoorOpslagT
{
public:
    explicit KantoorDatabaseOpslagT(KantoorDatabaseT &aDatabase);
    ~KantoorDatabaseOpslagT() override;

    KantoorDataT *kantoor(const QString &aKantoorId) override;
    KantoorDataT *eersteKantoor() override;
    void bewaar(KantoorDataT &aKantoor) override;
    void nieuwKantoor(const QString &aKantoorId, const QString &aNaam, const QString &anAdminWachtwoord) override;

private:
    KantoorDataT *houd(std::unique_ptr<BDEObjectTreeStorageT> aStorage);

    KantoorDatabaseT &fDatabase;
    std::vector<std::unique_ptr<BDEObjectTreeStorageT>> fStorages;
};
