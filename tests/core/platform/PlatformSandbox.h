#pragma once

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/Utility.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test runs against folders of its own: a program folder, the user's
// configuration and data folders, all below one temporary folder. The log
// folder stays the one of the whole test run (see SandboxEnvironment.cpp),
// because the process log lives as long as the process. The real user
// profile is never touched.
class PlatformSandbox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fRoot.isValid());
        QDir().mkpath(programFolder());
        PlatformPathsT::setProgramFile(programFolder() + QStringLiteral("tarvo"));
        PlatformPathsT::setUserConfigFolder(fRoot.filePath(QStringLiteral("config/tarvo")));
        PlatformPathsT::setUserDataFolder(fRoot.filePath(QStringLiteral("data/tarvo")));
        ReadRegistryConfig();
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
        HYPApplicationT::resetTitle();
    }

    void TearDown() override
    {
        PlatformPathsT::resetOverrides();
        ReadRegistryConfig();
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
        HYPApplicationT::resetTitle();
    }

    QString path(const QString &aRelative) const { return fRoot.filePath(aRelative); }
    QString programFolder() const { return fRoot.filePath(QStringLiteral("program")) + QLatin1Char('/'); }

    static void writeFile(const QString &aFile, const QByteArray &aContent)
    {
        QDir().mkpath(QFileInfo(aFile).absolutePath());
        QFile file(aFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(aContent);
    }

    static QByteArray readFile(const QString &aFile)
    {
        QFile file(aFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir fRoot;
};
