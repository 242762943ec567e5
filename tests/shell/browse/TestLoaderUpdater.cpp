// The loader update against an https server on the loopback address: a
// current loader is left alone without a window, a missing one is fetched
// without a backup, a changed one is swapped with "Tarvo.exe.bak", a server
// without the file leaves no ".tmp", and nothing that does not match the
// signed manifest (or comes from a plain http address) is ever saved.

#include "shell/browse/LoaderUpdater.h"

#include "core/platform/Crypto.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/SignedManifest.h"
#include "tests/shell/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kLoaderTestPath = QStringLiteral("/software/loader/Tarvo.exe");

class LoaderUpdaterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        ASSERT_TRUE(fServer.isListening());
        fKeys = SignedManifestT::generateKeyPair();
        ASSERT_FALSE(fKeys.privateKeyPem.isEmpty());
    }

    LoaderUpdateSettingsT settings()
    {
        LoaderUpdateSettingsT s;
        s.server = fServer.base();
        s.programFolder = fDir.path();
        s.publicKeyPem = fKeys.publicKeyPem;
        s.extraCaCertificates = {fServer.certificate()};
        s.timeoutMs = 10000;
        s.log = [this](const QString &aLine) { logLines << aLine; };
        return s;
    }
    // The server offers aLoader, listed in a manifest signed by aSigner
    // (the test's key when empty) for the hash of aListed.
    void offer(const QByteArray &aLoader, const QByteArray &aListed, const QByteArray &aSignerPem = QByteArray())
    {
        const QByteArray manifest = TarvoCrypto::sha256Hex(aListed).toLatin1() + "  Tarvo.exe\n";
        fServer.answer(kLoaderTestPath, 200, aLoader);
        fServer.answer(kLoaderTestPath + QStringLiteral(".sha256"), 200, manifest);
        fServer.answer(kLoaderTestPath + QStringLiteral(".sha256.sig"), 200,
                       SignedManifestT::sign(manifest, aSignerPem.isEmpty() ? fKeys.privateKeyPem : aSignerPem));
    }
    QString file(const QString &aName) const { return QDir(fDir.path()).filePath(aName); }
    void write(const QString &aName, const QByteArray &aBytes)
    {
        QFile out(file(aName));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(aBytes);
    }
    QByteArray read(const QString &aName) const
    {
        QFile in(file(aName));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<ontbreekt>");
    }
    int downloads() const { return int(fServer.requests.count(QStringLiteral("GET ") + kLoaderTestPath)); }

    QTemporaryDir fDir;
    loopbacktest::LoopbackHttpServerT fServer;
    SignedManifestT::KeyPairT fKeys;
    QStringList logLines;
};

TEST_F(LoaderUpdaterTest, TheSameHashWritesNothingAndShowsNoWindow)
{
    write(QStringLiteral("Tarvo.exe"), "loader versie 7");
    offer("loader versie 7", "loader versie 7");
    LoaderUpdaterT updater(settings());
    const downloadStatusT status = updater.run();
    EXPECT_EQ(status.value, 2);
    EXPECT_FALSE(updater.waitWindowShown());
    EXPECT_EQ(downloads(), 0);
    EXPECT_EQ(QDir(fDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Tarvo.exe")});
}

TEST_F(LoaderUpdaterTest, AMissingLoaderIsFetchedWithoutABackup)
{
    offer("loader versie 8", "loader versie 8");
    LoaderUpdaterT updater(settings());
    const downloadStatusT status = updater.run();
    EXPECT_EQ(status.value, 1);
    EXPECT_TRUE(updater.waitWindowShown());
    EXPECT_EQ(read(QStringLiteral("Tarvo.exe")), QByteArray("loader versie 8"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.exe.bak"))));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.tmp"))));
    ASSERT_EQ(logLines.size(), 2);
    EXPECT_EQ(logLines.at(0), QStringLiteral("Downloaden van ") + fServer.base() + kLoaderTestPath);
    EXPECT_TRUE(logLines.at(1).startsWith(QStringLiteral("Opgeslagen als ") + file(QStringLiteral("Tarvo.exe"))))
        << logLines.at(1).toStdString();
}

TEST_F(LoaderUpdaterTest, AChangedLoaderIsSwappedAndTheOldOneKeptAsBak)
{
    write(QStringLiteral("Tarvo.exe"), "loader versie 7");
    write(QStringLiteral("Tarvo.exe.bak"), "loader versie 6");
    offer("loader versie 8", "loader versie 8");
    EXPECT_EQ(LoaderUpdaterT(settings()).run().value, 1);
    EXPECT_EQ(read(QStringLiteral("Tarvo.exe")), QByteArray("loader versie 8"));
    EXPECT_EQ(read(QStringLiteral("Tarvo.exe.bak")), QByteArray("loader versie 7"));
}

TEST_F(LoaderUpdaterTest, A404GivesTheTwoLogLinesAndLeavesNoTmp)
{
    write(QStringLiteral("Tarvo.exe"), "loader versie 7");
    LoaderUpdaterT updater(settings());
    EXPECT_EQ(updater.run().value, 0);
    ASSERT_EQ(logLines.size(), 2);
    EXPECT_EQ(logLines.at(0),
              QStringLiteral("Tarvo.exe could not be found @ ") + fServer.base() + kLoaderTestPath + QStringLiteral(".sha256"));
    EXPECT_EQ(logLines.at(1), QStringLiteral("Response: \"404: Not Found\""));
    EXPECT_EQ(read(QStringLiteral("Tarvo.exe")), QByteArray("loader versie 7"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.tmp"))));
    EXPECT_EQ(downloads(), 0);
}

TEST_F(LoaderUpdaterTest, AFileThatDoesNotMatchTheSignedManifestIsRefused)
{
    write(QStringLiteral("Tarvo.exe"), "loader versie 7");
    offer("untergeschoben", "loader versie 8");
    LoaderUpdaterT updater(settings());
    EXPECT_EQ(updater.run().value, 0);
    EXPECT_EQ(downloads(), 1);
    EXPECT_EQ(read(QStringLiteral("Tarvo.exe")), QByteArray("loader versie 7"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.tmp"))));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.exe.bak"))));
    EXPECT_TRUE(logLines.last().contains(LoaderUpdateTeksten::kBron)) << logLines.last().toStdString();
}

TEST_F(LoaderUpdaterTest, AManifestSignedWithAnotherKeyIsNotTrustedAndNothingIsFetched)
{
    const SignedManifestT::KeyPairT other = SignedManifestT::generateKeyPair();
    offer("loader versie 9", "loader versie 9", other.privateKeyPem);
    LoaderUpdaterT updater(settings());
    EXPECT_EQ(updater.run().value, 0);
    EXPECT_EQ(downloads(), 0);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.exe"))));
    EXPECT_FALSE(updater.waitWindowShown());
}

TEST_F(LoaderUpdaterTest, APlainHttpServerIsNeverAsked)
{
    offer("loader versie 8", "loader versie 8");
    LoaderUpdateSettingsT s = settings();
    s.server = QStringLiteral("http://127.0.0.1:%1").arg(fServer.serverPort());
    LoaderUpdaterT updater(s);
    EXPECT_TRUE(updater.url().isEmpty());
    EXPECT_EQ(updater.run().value, 0);
    EXPECT_TRUE(fServer.requests.isEmpty());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.exe"))));
}

TEST_F(LoaderUpdaterTest, AnUntrustedCertificateFailsTheCheck)
{
    offer("loader versie 8", "loader versie 8");
    LoaderUpdateSettingsT s = settings();
    s.extraCaCertificates.clear();
    EXPECT_EQ(LoaderUpdaterT(s).run().value, 0);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.exe"))));
    ASSERT_FALSE(logLines.isEmpty());
    EXPECT_TRUE(logLines.first().startsWith(QStringLiteral("Exception [ENetworkError]: "))) << logLines.first().toStdString();
}

TEST_F(LoaderUpdaterTest, TheCheckRunsOncePerProgramRun)
{
    offer("loader versie 8", "loader versie 8");
    LoaderUpdaterT::resetRunFlagForTests();
    LoaderUpdaterT::downloadUpdater(settings());
    EXPECT_EQ(read(QStringLiteral("Tarvo.exe")), QByteArray("loader versie 8"));
    QFile::remove(file(QStringLiteral("Tarvo.exe")));
    LoaderUpdaterT::downloadUpdater(settings());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.exe"))));
    LoaderUpdaterT::resetRunFlagForTests();
}

} // namespace

TEST_F(LoaderUpdaterTest, TheRequestGoesThroughTheOfficesProxy)
{
    // The proxy stand-in refuses the tunnel: it only has to see the request.
    loopbacktest::LoopbackHttpServerT proxy(false);
    QTemporaryDir instellingen;
    PlatformPathsT::setProgramFile(QDir(fDir.path()).filePath(QStringLiteral("tarvo")));
    PlatformPathsT::setUserConfigFolder(instellingen.path());
    QFile ini(file(QStringLiteral("ProxySetting.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Proxy]\nActief=1\nURL=127.0.0.1\nPort=" + QByteArray::number(proxy.serverPort()) + "\n");
    ini.close();
    offer("loader versie 8", "loader versie 8");

    LoaderUpdaterT updater(settings());
    const downloadStatusT status = updater.run();
    PlatformPathsT::resetOverrides();

    EXPECT_EQ(status.value, 0);
    EXPECT_TRUE(fServer.requests.isEmpty()) << fServer.requests.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(proxy.requests.isEmpty());
    EXPECT_EQ(proxy.requests.at(0), QStringLiteral("CONNECT 127.0.0.1:%1").arg(fServer.serverPort()));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Tarvo.exe"))));
}
