// The office logos travel through the office's proxy like every other
// outside call: a proxy stand-in on this machine sees each request, the
// logo server itself none.

#include "tests/shell/LoopbackHttpServer.h"

#include "core/platform/PlatformPaths.h"
#include "exchange/central/KantoorLogos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProxyKantoorT
{
public:
    explicit ProxyKantoorT(quint16 aProxyPoort)
    {
        QDir(fMap.path()).mkpath(QStringLiteral("programma"));
        QDir(fMap.path()).mkpath(QStringLiteral("gebruiker"));
        QDir(fMap.path()).mkpath(QStringLiteral("logos"));
        PlatformPathsT::setProgramFile(fMap.filePath(QStringLiteral("programma/tarvo")));
        PlatformPathsT::setUserConfigFolder(fMap.filePath(QStringLiteral("gebruiker")));
        QFile ini(fMap.filePath(QStringLiteral("programma/ProxySetting.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Proxy]\nActief=1\nURL=127.0.0.1\nPort=" + QByteArray::number(aProxyPoort) + "\n");
    }
    ~ProxyKantoorT() { PlatformPathsT::resetOverrides(); }
    QString doelMap() const { return fMap.filePath(QStringLiteral("logos")) + QLatin1Char('/'); }

private:
    QTemporaryDir fMap;
};

} // namespace

TEST(KantoorLogoProxy, TheLogoDownloadGoesThroughTheOfficesProxy)
{
    loopbacktest::LoopbackHttpServerT logoServer(false);
    loopbacktest::LoopbackHttpServerT proxy(false);
    ProxyKantoorT kantoor(proxy.serverPort());
    const QString basis = logoServer.base() + QStringLiteral("/software/logo/");
    proxy.answer(basis + QStringLiteral("abc/logo.bmp"), 200, "BM");
    proxy.answer(basis + QStringLiteral("abc/logo.txt"), 200, "Kantoor Abc");

    DownloadOfficeLogos(QStringLiteral("abc"), *MaakProgrammaLogoDownloader(), basis, kantoor.doelMap());

    EXPECT_TRUE(logoServer.requests.isEmpty()) << logoServer.requests.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(proxy.requests.contains(QStringLiteral("GET ") + basis + QStringLiteral("abc/logo.txt")))
        << proxy.requests.join(QLatin1Char('\n')).toStdString();
    QFile opgehaald(kantoor.doelMap() + QStringLiteral("logo.txt"));
    ASSERT_TRUE(opgehaald.open(QIODevice::ReadOnly));
    EXPECT_EQ(opgehaald.readAll(), QByteArray("Kantoor Abc"));
}
