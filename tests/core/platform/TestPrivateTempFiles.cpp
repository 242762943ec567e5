// The private temporary files: in a folder of this run below the user's
// private runtime folder, made 0600, and what a killed run left removed at
// the next start.

#include "core/platform/PrivateTempFiles.h"
#include "tests/support/KlareTekstVal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class PrivateTempFilesTest : public ::testing::Test
{
protected:
    QTemporaryDir fMap;
    const tarvo::test::TijdelijkeMappenT fTijdelijk{fMap.path()};
    QString root() const { return QDir(fMap.path()).filePath(QStringLiteral("run/tarvo/")); }
};

} // namespace

TEST_F(PrivateTempFilesTest, AFileIsTheUsersAloneInTheFolderOfThisRun)
{
    EXPECT_EQ(PrivateTempFiles::rootFolder(), root());
    QString pad;
    {
        const PrivateTempFileT bestand(QStringLiteral(".xml"));
        pad = bestand.path();
        ASSERT_FALSE(pad.isEmpty());
        EXPECT_TRUE(pad.endsWith(QStringLiteral(".xml")));
        const QFileInfo info(pad);
        EXPECT_EQ(info.absolutePath() + QLatin1Char('/'),
                  root() + QStringLiteral("run-") + QString::number(QCoreApplication::applicationPid()) +
                      QLatin1Char('/'));
        EXPECT_EQ(info.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(QFileInfo(info.absolutePath()).permissions() & 0x7077,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(QFileInfo(root()).permissions() & 0x7077,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_NE(PrivateTempFiles::create(QStringLiteral(".xml")), pad) << "a new name each time";
    }
    EXPECT_FALSE(QFileInfo::exists(pad)) << "removed with its holder";
}

TEST_F(PrivateTempFilesTest, AFolderIsTheUsersAloneAndGoesWithWhatItHolds)
{
    QString pad;
    {
        const PrivateTempFolderT map(QStringLiteral("pagina"));
        ASSERT_TRUE(map.isValid());
        pad = map.path();
        EXPECT_TRUE(pad.startsWith(PrivateTempFiles::runFolder() + QStringLiteral("pagina")));
        EXPECT_EQ(QFileInfo(pad).permissions() & 0x7077,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_NE(PrivateTempFolderT(QStringLiteral("pagina")).path(), pad) << "a new name each time";
        QFile f(map.filePath(QStringLiteral("overzicht.html")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Jansen");
    }
    EXPECT_FALSE(QFileInfo::exists(pad)) << "removed with its holder and what it held";
    EXPECT_TRUE(tarvo::test::BestandenMetTekst(fTijdelijk.mappen(), "Jansen").isEmpty());
}

TEST_F(PrivateTempFilesTest, WhatAKilledRunLeftIsRemovedAtTheNextStartAndLiveRunsKeepTheirs)
{
    // A child makes a file with client text and is killed (kill -9) before it
    // could remove it.
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const QString pad = PrivateTempFiles::create();
        QFile f(pad);
        if (pad.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write("Jansen, BSN 123456782") <= 0)
            ::_exit(3);
        f.close();
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const QString achtergelaten = root() + QStringLiteral("run-") + QString::number(kind);
    ASSERT_EQ(tarvo::test::BestandenMetTekst({achtergelaten}, "Jansen").size(), 1);

    // This run's own folder and that of a run still going stay.
    const QString eigen = PrivateTempFiles::create();
    ASSERT_FALSE(eigen.isEmpty());
    const QString levend = root() + QStringLiteral("run-") + QString::number(getppid());
    ASSERT_TRUE(QDir().mkpath(levend));

    EXPECT_EQ(PrivateTempFiles::sweepLeftovers(), 1);
    EXPECT_FALSE(QFileInfo::exists(achtergelaten));
    EXPECT_TRUE(QFileInfo::exists(eigen));
    EXPECT_TRUE(QFileInfo(levend).isDir());
    QFile::remove(eigen);
}
