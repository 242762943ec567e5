#pragma once

// SQLAdaptingInfo.h uses QDateTime without including it.
#include <QDateTime>

#include "persistence/DatabaseSession.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class SecretStoreT;

// Points every folder the persistence layer touches (program, config, data,
// cache log and statistics reports) at a temporary folder for the life of a
// benchmark run, and puts the real ones back afterwards.
class BenchEnvironmentT
{
public:
    BenchEnvironmentT();
    ~BenchEnvironmentT();
    BenchEnvironmentT(const BenchEnvironmentT &) = delete;
    BenchEnvironmentT &operator=(const BenchEnvironmentT &) = delete;

    bool isValid() const { return fDir.isValid(); }
    QString path(const QString &aRelative) const { return fDir.path() + QLatin1Char('/') + aRelative; }

    // An SQLite file of its own in the temporary folder.
    DatabaseProfileT sqliteProfile(const QString &aName) const;

    // The PostgreSQL server named by TARVO_TEST_PGSQL ("host=… port=… dbname=…
    // user=…"); empty when none is configured.
    static QString postgresConnectionText();
    // A schema of its own on that server, dropped again by the destructor.
    DatabaseProfileT postgresProfile(const QString &aPrefix);

private:
    QTemporaryDir fDir;
    std::unique_ptr<SecretStoreT> fSecrets;
    std::vector<DatabaseProfileT> fSchemas;
};
