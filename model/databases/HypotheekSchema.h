#pragma once

// The tables and columns this program added to the dossier database after its
// schema version: the version number stays as it is, so the tables are those
// the mapping describes plus the tables listed here, with the columns listed
// here and every mapped column of the tables that grew with the mapping. A
// database made by an earlier program gets the missing ones when it is
// opened, all in one transaction; a database that has them is left alone.
// Existing rows keep the new columns empty (a key column excepted).

#include "persistence/SQLAdaptingInfo.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class BDEObjectStoreConfigurationT;
class DatabaseSessionT;

struct HypotheekSchemaKolomT
{
    const char *tabel;
    const char *kolom;
    SQLColumnCategoryT soort;
    // The column holds the key of a sub-object (an object or a list field):
    // every row already there gets a fresh key of its own, so the row opens
    // with that sub-object empty instead of being refused as damaged.
    bool sleutel = false;
};

// Values carried over once, when the column "naar" is added: the rows keep
// what the older column "van" held (when the database has it).
struct HypotheekSchemaOvernameT
{
    const char *tabel;
    const char *van;
    const char *naar;
};

// A table of plain rows beside the object store's: a key column "ID" that
// the database numbers, the columns listed, and the rows it starts with,
// written once when the table is made (in the same transaction).
struct HypotheekSchemaTabelT
{
    const char *tabel;
    std::vector<std::pair<const char *, SQLColumnCategoryT>> kolommen;
    void (*vulling)(DatabaseSessionT &aSession) = nullptr;
};

class HypotheekSchemaT
{
public:
    // The token of the opening that holds a dossier's lock (beside LockedBy
    // and LockedSince); written only by the lock statements, never by a tree.
    static inline const QString kSlotToken = QStringLiteral("LockToken");

    // New tables, made with their key columns and indexes; their other
    // columns are in toegevoegdeKolommen.
    static const std::vector<const char *> &toegevoegdeTabellen();
    static const std::vector<HypotheekSchemaKolomT> &toegevoegdeKolommen();
    static const std::vector<HypotheekSchemaOvernameT> &overnames();
    // New tables of plain rows, made whole with their first rows.
    static const std::vector<HypotheekSchemaTabelT> &rijTabellen();

    // Tables that get every column the mapping names for them (the client
    // profiles, which once held only a few of their fields).
    static const QStringList &aangevuldeTabellen();

    // Adds the missing tables and columns in one transaction; gives how many
    // were added (0: nothing to do, or another workstation did it at the same
    // moment). A failure rolls everything back and is raised.
    static int bijwerken(DatabaseSessionT &aSession, const SQLAdaptingInfoT &aDialect,
                         const BDEObjectStoreConfigurationT &aMapping);
};
