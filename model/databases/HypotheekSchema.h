#pragma once

// The columns this program added to the dossier database after its schema
// version: the mapping (and with it the version number) stays as it is, so
// the tables are those the mapping describes plus these. A database made by
// an earlier program gets them when it is opened, all in one transaction;
// a database that has them is left alone.

#include "persistence/SQLAdaptingInfo.h"

#include <QString>

#include <vector>

class DatabaseSessionT;

struct HypotheekSchemaKolomT
{
    const char *tabel;
    const char *kolom;
    SQLColumnCategoryT soort;
};

class HypotheekSchemaT
{
public:
    // The token of the opening that holds a dossier's lock (beside LockedBy
    // and LockedSince); written only by the lock statements, never by a tree.
    static inline const QString kSlotToken = QStringLiteral("LockToken");

    static const std::vector<HypotheekSchemaKolomT> &toegevoegdeKolommen();

    // Adds the missing columns in one transaction; gives how many were added
    // (0: nothing to do, or another workstation did it at the same moment).
    // A failure rolls everything back and is raised.
    static int bijwerken(DatabaseSessionT &aSession, const SQLAdaptingInfoT &aDialect);
};
