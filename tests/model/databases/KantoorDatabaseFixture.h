#pragma once

// Shared by the tests that open the office database: every test gets its
// own office database on SQLite (a file) or PostgreSQL (a schema of its own,
// dropped afterwards), with a private program, settings and secret folder.

#include "model/databases/KantoorDatabase.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "tests/model/databases/TestHypotheekSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace kantoor_db_test {

using hypotheek_test::EngineT;
using hypotheek_test::engineName;

// The compiled-in office mapping with the class sections of the office
// modules (resources of their own; a section found twice keeps its first
// copy, so both agree).
inline QString kantoorMapping()
{
    QString text = BDEObjectStoreConfigurationIniFileReaderT::resourceText(KantoorDatabaseT::kMappingNaam);
    const QDir sections(QStringLiteral(":/mapping/kantoordb"));
    for (const QString &name : sections.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        QFile file(sections.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QStringLiteral("\r\n") + QString::fromUtf8(file.readAll());
    }
    return text;
}

// The dossier tests' database fixture with the office database on it: the
// office's secrets go to the test's own secret store.
class KantoorDatabaseFixtureT : public hypotheek_test::DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        hypotheek_test::DatabaseFixtureT::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        KantoorGeheimFieldT::setSecretStore(fSecrets.get());
        fProfile = profiel(QStringLiteral("KantoorDatabase"));
    }

    void TearDown() override
    {
        KantoorGeheimFieldT::setSecretStore(nullptr);
        hypotheek_test::DatabaseFixtureT::TearDown();
    }

    // A new connection to this test's office database.
    std::unique_ptr<KantoorDatabaseT> open(const QString &aKantoorId = QString())
    {
        auto database = std::make_unique<KantoorDatabaseT>(aKantoorId, fProfile, kantoorMapping());
        database->store().queryCache().setReportFolder(QString());
        database->directeVerbinding().queryCache().setReportFolder(QString());
        return database;
    }

    DatabaseProfileT fProfile;
};

} // namespace kantoor_db_test
