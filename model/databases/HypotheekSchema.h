#pragma once

// The tables and columns this program added to the dossier database after its
// schema version: the mapping (and with it the version number) stays as it
// is, so the tables are those the mapping describes plus these. A database
// made by an earlier program gets them when it is opened, all in one
// transaction; a database that has them is left alone.

#include "persistence/SQLAdaptingInfo.h"

#include <QString>

#include <vector>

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

    // Adds the missing tables and columns in one transaction; gives how many
    // were added (0: nothing to do, or another workstation did it at the
    // same moment). A failure rolls everything back and is raised.
    static int bijwerken(DatabaseSessionT &aSession, const SQLAdaptingInfoT &aDialect);
};
