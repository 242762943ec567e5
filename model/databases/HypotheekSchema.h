#pragma once

// The columns this program added to the dossier database after its schema
// version: the version number stays as it is, so the tables are those the
// mapping describes, with the columns listed here and every mapped column of
// the tables that grew with the mapping. A database made by an earlier
// program gets the missing ones when it is opened, all in one transaction; a
// database that has them is left alone. Existing rows keep the new columns
// empty.

#include "persistence/SQLAdaptingInfo.h"

#include <QString>
#include <QStringList>

#include <vector>

class BDEObjectStoreConfigurationT;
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

    // Tables that get every column the mapping names for them (the client
    // profiles, which once held only a few of their fields).
    static const QStringList &aangevuldeTabellen();

    // Adds the missing columns in one transaction; gives how many were added
    // (0: nothing to do, or another workstation did it at the same moment).
    // A failure rolls everything back and is raised.
    static int bijwerken(DatabaseSessionT &aSession, const SQLAdaptingInfoT &aDialect,
                         const BDEObjectStoreConfigurationT &aMapping);
};
