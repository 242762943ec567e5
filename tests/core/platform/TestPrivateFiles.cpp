// The user's folders are the user's alone: folders 0700, files 0600, what
// was left readable tightened; links are not followed.

#include "core/platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The mode bits as the file system has them (owner and "user" are the same
// bits for the file's owner in Qt).
int mode(const QString &aPath)
{
    const QFileDevice::Permissions p = QFileInfo(aPath).permissions();
    int bits = 0;
    const std::pair<QFileDevice::Permission, int> table[] = {
        {QFileDevice::ReadOwner, 0400}, {QFileDevice::WriteOwner, 0200}, {QFileDevice::ExeOwner, 0100},
        {QFileDevice::ReadGroup, 040},  {QFileDevice::WriteGroup, 020},  {QFileDevice::ExeGroup, 010},
        {QFileDevice::ReadOther, 04},   {QFileDevice::WriteOther, 02},   {QFileDevice::ExeOther, 01}};
    for (const auto &[permission, bit] : table)
        if (p.testFlag(permission))
            bits |= bit;
    return bits;
}

void schrijf(const QString &aFile, QFileDevice::Permissions aMode)
{
    QDir().mkpath(QFileInfo(aFile).absolutePath());
    QFile file(aFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    ASSERT_TRUE(QFile::setPermissions(aFile, aMode));
}

} // namespace

TEST(PrivateFiles, ATreeLeftReadableIsTightenedAndLinksAreNotFollowed)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("data"));
    const auto open644 = kOwnerFile | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    schrijf(root + QStringLiteral("/database/HypDatabase.db"), open644);
    schrijf(root + QStringLiteral("/secrets/kantoor"), open644 | QFileDevice::WriteOther);
    schrijf(root + QStringLiteral("/hulp.sh"), open644 | QFileDevice::ExeOwner | QFileDevice::ExeOther);
    const QString outside = dir.filePath(QStringLiteral("elders.txt"));
    schrijf(outside, open644);
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/link.txt")));
    const auto folder755 = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                         | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(root + QStringLiteral("/database"), folder755));

    PrivateFiles::tightenTree(root);

    EXPECT_EQ(mode(root), 0700);
    EXPECT_EQ(mode(root + QStringLiteral("/database")), 0700);
    EXPECT_EQ(mode(root + QStringLiteral("/secrets")), 0700);
    EXPECT_EQ(mode(root + QStringLiteral("/database/HypDatabase.db")), 0600);
    EXPECT_EQ(mode(root + QStringLiteral("/secrets/kantoor")), 0600);
    EXPECT_EQ(mode(root + QStringLiteral("/hulp.sh")), 0700) << "runnable for its owner only";
    EXPECT_EQ(mode(outside), 0644) << "a link's target is left alone";
}

TEST(PrivateFiles, NewFoldersAndFilesArePrivateFromTheStart)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a/b/c"));
    ASSERT_TRUE(PrivateFiles::ensurePrivateFolder(folder));
    EXPECT_EQ(mode(folder), 0700);
    const QString file = folder + QStringLiteral("/nieuw.db");
    ASSERT_TRUE(PrivateFiles::createPrivateFile(file));
    EXPECT_EQ(mode(file), 0600);
    EXPECT_EQ(QFileInfo(file).size(), 0);

    // An existing file is left as it is: its content stays.
    schrijf(file, kOwnerFile);
    ASSERT_TRUE(PrivateFiles::createPrivateFile(file));
    EXPECT_EQ(QFileInfo(file).size(), 1);
    EXPECT_FALSE(PrivateFiles::ensurePrivateFolder(QString()));
}
