// The Word converter keys under the system root: found and deleted when
// present, the rest of the root untouched, failures silent.

#include "shell/startup/WordConverterKey.h"

#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WordConverterKeyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(dir.filePath(QStringLiteral("bin")));
        PlatformPathsT::setProgramFile(dir.filePath(QStringLiteral("bin/tarvo")));
        ReadRegistryConfig();
    }
    void TearDown() override
    {
        PlatformPathsT::resetOverrides();
        ReadRegistryConfig();
    }
    void zet(const QString &aKey, const QString &aName, const QString &aValue)
    {
        RegistryT key(HKEY_LOCAL_MACHINE, aKey, true);
        ASSERT_TRUE(key.writeString(aName, aValue));
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(WordConverterKeyTest, OnlyTheKeyThatExistsIsDeletedAndTheRestStays)
{
    EXPECT_FALSE(WordConverterKeyExists(HKEY_LOCAL_MACHINE)) << "no root file at all";
    zet(QStringLiteral("\\SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\Import\\Andere.wpc"), "Path", "x");
    zet(WordConverterKeys().at(1), QStringLiteral("Path"), QStringLiteral("mswrd632.wpc"));
    zet(WordConverterKeys().at(1) + QStringLiteral("\\Sub"), QStringLiteral("Naam"), QStringLiteral("y"));
    EXPECT_TRUE(WordConverterKeyExists(HKEY_LOCAL_MACHINE));
    EXPECT_FALSE(RegistryT::keyExists(HKEY_LOCAL_MACHINE, WordConverterKeys().at(0)));

    RemoveWordConverterKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(WordConverterKeyExists(HKEY_LOCAL_MACHINE));
    EXPECT_FALSE(RegistryT::keyExists(HKEY_LOCAL_MACHINE, WordConverterKeys().at(1) + QStringLiteral("\\Sub")));
    EXPECT_TRUE(RegistryT::keyExists(HKEY_LOCAL_MACHINE,
                                     QStringLiteral("\\SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\Import\\Andere.wpc")));
    // Key names compare without regard to case, as they did.
    zet(QStringLiteral("\\software\\microsoft\\shared tools\\text converters\\import\\msword6.wpc"), "Path", "z");
    EXPECT_TRUE(WordConverterKeyExists(HKEY_LOCAL_MACHINE));
    RemoveWordConverterKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(WordConverterKeyExists(HKEY_LOCAL_MACHINE));
}

TEST_F(WordConverterKeyTest, ARootThatCannotBeReadCountsAsWithoutKeyAndNothingRaises)
{
    // The root's file is a folder: nothing can be read or written there.
    ASSERT_TRUE(QDir().mkpath(RegistryRootFile(HKEY_LOCAL_MACHINE)));
    EXPECT_FALSE(WordConverterKeyExists(HKEY_LOCAL_MACHINE));
    EXPECT_NO_THROW(RemoveWordConverterKey(HKEY_LOCAL_MACHINE));
    EXPECT_TRUE(QFileInfo(RegistryRootFile(HKEY_LOCAL_MACHINE)).isDir());
}

TEST_F(WordConverterKeyTest, TheRootItselfIsNeverDeleted)
{
    zet(QStringLiteral("\\SOFTWARE\\Dravelin"), QStringLiteral("Waarde"), QStringLiteral("1"));
    EXPECT_FALSE(RegistryT::deleteKey(HKEY_LOCAL_MACHINE, QStringLiteral("\\")));
    EXPECT_TRUE(RegistryT::keyExists(HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\Dravelin")));
    EXPECT_TRUE(RegistryT::deleteKey(HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\Bestaat\\Niet")));
}
