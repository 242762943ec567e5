#pragma once

#include <QStringList>

class BDEObjectStoreT;
class BDEObjectTreeStorageT;
class DatabaseSessionT;

// The database's own work for the rows of a tree, without the object store:
// what reading and saving a tree are measured against.

// One SELECT per mapped table of every row it holds, asking the columns the
// reader asks (the tree columns and the mapped columns of every class stored
// there).
QStringList plainSelectStatements(const BDEObjectStoreT &aStore);

// The INSERT statements a first save of aStorage sends: keys are handed out
// to its new objects first, as a save does, then one statement per entry.
// The storage itself is left unsaved.
QStringList plainInsertStatements(BDEObjectStoreT &aStore, BDEObjectTreeStorageT &aStorage);

// Runs the statements straight on the connection in one transaction.
void executeInOneTransaction(DatabaseSessionT &aSession, const QStringList &aStatements);

// Rows of all the selects together.
qsizetype selectAll(DatabaseSessionT &aSession, const QStringList &aSelects);

// Empties every mapped table.
void deleteAllRows(BDEObjectStoreT &aStore);
