#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Names from outside (received files, dossier keys) become paths only when
// they name one entry inside the folder.
TEST(PlatformPaths, OnlyPlainFileNamesPass)
{
    const struct
    {
        const char *name;
        bool plain;
    } cases[] = {{"offerte.pdf", true},  {"Akte van levering 2026.docx", true}, {"a..b.pdf", true},
                 {"../x", false},        {"x/y", false},  {"x\\y", false}, {"/etc/passwd", false},
                 {"C:\\x", false},       {"", false},     {"  ", false},   {".", false}, {"...", false}};
    for (const auto &c : cases)
        EXPECT_EQ(PlatformPathsT::isPlainFileName(QString::fromUtf8(c.name)), c.plain) << c.name;
}

// Where the program finds its components, its shipped data and the local
// machine's settings: beside itself in a build tree (./run and the tests),
// in its prefix's libexec/ and share/ folders when installed, the machine's
// settings then in the user's own folder (the program folder may be
// read-only). A program file in a "bin" folder without the components'
// folder beside it is no installation.
TEST(PlatformPaths, InstalledTreeAndBuildTree)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString top = root.path() + QLatin1Char('/');
    const QString config = top + QStringLiteral("config/tarvo/");
    ASSERT_TRUE(QDir().mkpath(top + QStringLiteral("usr/bin")));
    ASSERT_TRUE(QDir().mkpath(top + QStringLiteral("usr/libexec/tarvo")));
    ASSERT_TRUE(QDir().mkpath(top + QStringLiteral("home/bin")));
    ASSERT_TRUE(QDir().mkpath(top + QStringLiteral("build/release")));
    const struct
    {
        const char *programFile;
        bool installed;
        const char *programFolder;
        const char *resourceFolder;
        const char *machineSettings; // empty: the user's configuration folder
    } cases[] = {
        {"usr/bin/tarvo", true, "usr/libexec/tarvo/", "usr/share/tarvo/", ""},
        {"build/release/tarvo", false, "build/release/", "build/release/", "build/release/"},
        {"home/bin/tarvo", false, "home/bin/", "home/bin/", "home/bin/"},
    };
    const QString earlierConfig = PlatformPathsT::userConfigFolder();
    const QString earlierProgram = PlatformPathsT::programFile();
    PlatformPathsT::setUserConfigFolder(config);
    for (const auto &c : cases) {
        PlatformPathsT::setProgramFile(top + QString::fromUtf8(c.programFile));
        const QString machine = *c.machineSettings ? top + QString::fromUtf8(c.machineSettings) : config;
        EXPECT_EQ(PlatformPathsT::isInstalled(), c.installed) << c.programFile;
        EXPECT_EQ(PlatformPathsT::programFolder(), top + QString::fromUtf8(c.programFolder)) << c.programFile;
        EXPECT_EQ(PlatformPathsT::resourceFolder(), top + QString::fromUtf8(c.resourceFolder)) << c.programFile;
        EXPECT_EQ(PlatformPathsT::machineSettingsFolder(), machine) << c.programFile;
        EXPECT_EQ(RegistryRootFile(HKEY_LOCAL_MACHINE), machine + QStringLiteral("registry-machine.ini"))
            << c.programFile;
        EXPECT_EQ(RegistryRootFile(HKEY_CURRENT_USER), config + QStringLiteral("registry-user.ini")) << c.programFile;
    }
    PlatformPathsT::resetOverrides();
}
