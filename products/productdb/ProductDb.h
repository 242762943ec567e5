#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <atomic>

// The product database: lenders' and insurers' products, rules, rates and
// constants in one read-only SQLite file. Every reader name of the product
// layer ("RazIvazidevizodUZ", "cidbc", "_VerzekeringDB", ...) leads here.
//
// Qt's database connections must stay on the thread that made them, and the
// product layer is read from the GUI thread and from the background build of
// the controller alike, so each thread gets its own connection, named after
// this object and the thread. A thread's connection is removed when the thread
// ends (or when this object goes, for the thread that destroys it).
//
// The first connection checks the database's version (table "patches"); a
// database below kMinimumPatch is refused with a clear text.
class ProductDb
{
public:
    // Oldest product database this program can read.
    static constexpr int kMinimumPatch = 1;
    // File name of the product database in the data folder.
    static constexpr const char *kFileName = "RazIvazidevizodUZ.db";

    explicit ProductDb(QString aPath = QString());
    ~ProductDb();
    ProductDb(const ProductDb &) = delete;
    ProductDb &operator=(const ProductDb &) = delete;

    // The process-wide product database; the shell gives it its path after
    // installing the file (setPath).
    static ProductDb &instance();

    // Points at another file; connections opened earlier are reopened on
    // their thread's next use.
    void setPath(const QString &aPath);
    QString path() const;
    // Counts the files the database has pointed at: records read from it are
    // kept with the generation they were read under and read afresh when it
    // has moved on.
    int generation() const;

    // This thread's read-only connection, opened on first use. Throws
    // ProductDbError when the file cannot be opened or is too old.
    QSqlDatabase database();

    // The database's patch number (its version), read on first connection.
    int patchnummer();

    // Closes and removes the calling thread's connection (the program's end
    // does so while the SQL drivers still exist); a later use opens it anew.
    void closeConnectionOfThisThread();

private:
    struct StateT
    {
        QString path;
        int generation = 0;
        bool versionChecked = false;
        int patch = 0;
    };
    StateT state() const;
    void checkVersion(QSqlDatabase &aDb, int aGeneration);

    const quint64 fId;
    mutable QMutex fLock;
    StateT fState;
};
