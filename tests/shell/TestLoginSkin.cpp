#include "shell/startup/LoginSkin.h"
#include "core/base/Exceptions.h"
#include "core/platform/PlatformPaths.h"
#include "tests/shell/LoopbackHttpServer.h"
#include "ui/controls/TarvoShowMessage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// A small HTTP server on 127.0.0.1 that answers GET requests from a table.
class LocalHttpServerT : public QObject
{
public:
    QMap<QString, QByteArray> pages; // path (with query) -> body; others 404
    QMap<QString, int> hits;

    LocalHttpServerT()
    {
        fServer.listen(QHostAddress::LocalHost, 0);
        connect(&fServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = fServer.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url(const QString &aPath = QStringLiteral("/")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(fServer.serverPort()).arg(aPath));
    }

private:
    void answer(QTcpSocket *aSocket)
    {
        const QByteArray request = aSocket->readAll();
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = words.size() > 1 ? QUrl::fromPercentEncoding(words[1]) : QString();
        ++hits[path];
        QByteArray response;
        if (pages.contains(path)) {
            const QByteArray &body = pages[path];
            response = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                       "\r\nConnection: close\r\n\r\n" + body;
        } else {
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        aSocket->write(response);
        aSocket->disconnectFromHost();
    }
    QTcpServer fServer;
};

QByteArray pngBytes(const QColor &aColor)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(aColor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct SkinFixture : ::testing::Test
{
    QTemporaryDir root;
    LocalHttpServerT server;
    ScriptedDialogServiceT dialogs;
    LoginSkinPlaceT place;

    void SetUp() override
    {
        place.skinFolder = QDir(root.path()).filePath(QStringLiteral("program"));
        place.dataDir = QDir(root.path()).filePath(QStringLiteral("data")) + QLatin1Char('/');
        QDir().mkpath(place.skinFolder);
    }
    QUrl serverFolder() const { return server.url(QStringLiteral("/software/customlogins/")); }
    LoginSkinDownloaderT downloader() const
    {
        LoginSkinDownloaderT d(serverFolder(), place);
        d.setShowProgress(false);
        return d;
    }
    void publishSkin(const QByteArray &aSkin)
    {
        server.pages[QStringLiteral("/software/customlogins/ABC.ini")] = "ABC=skins\\ABC\\CustomLogin.ini";
        server.pages[QStringLiteral("/software/customlogins/skins/ABC/CustomLogin.ini")] = aSkin;
        server.pages[QStringLiteral("/software/customlogins/skins/ABC/achter.png")] = pngBytes(Qt::blue);
        server.pages[QStringLiteral("/software/customlogins/skins/ABC/ok.png")] = pngBytes(Qt::green);
    }
};

} // namespace

TEST(LoginSkinPrefix, PartBeforeTheFirstDashOrALG)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ABC-1234"), QStringLiteral("ABC")},
        {QStringLiteral(" ABCD -12-3"), QStringLiteral("ABCD")},
        {QStringLiteral("AB-1234"), QStringLiteral("ALG")},
        {QStringLiteral("ABCDEF"), QStringLiteral("ALG")},
        {QString(), QStringLiteral("ALG")},
    };
    for (const auto &[code, prefix] : cases)
        EXPECT_EQ(InstallatiePrefix(code), prefix) << code.toStdString();
}

TEST(LoginSkinLinks, PlainWebLinksGetARandomSuffixSecureOnesDoNot)
{
    EXPECT_EQ(LinkTarget(QStringLiteral("http://x.nl/release.php?pfx=%PREFIX%&doc=Actueel"), QStringLiteral("ABC"), 0xBEEF),
              QStringLiteral("http://x.nl/release.php?pfx=ABC&doc=Actueel&r=0000BEEF"));
    EXPECT_EQ(LinkTarget(QStringLiteral("https://x.nl/default.aspx?pfx=%PREFIX%"), QStringLiteral("ABC"), 1),
              QStringLiteral("https://x.nl/default.aspx?pfx=ABC"));
}

TEST(LoginSkinLinks, OnlyWebAddressesAreOpened)
{
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("http://x.nl/a"), true},       {QStringLiteral("HTTPS://x.nl/a"), true},
        {QStringLiteral("file:///etc/passwd"), false}, {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("/usr/bin/xterm"), false},     {QStringLiteral("ftp://x.nl/a"), false},
        {QStringLiteral("http:///geenhost"), false},   {QString(), false},
    };
    QList<QUrl> opened;
    SetLinkOpener([&opened](const QUrl &aUrl) {
        opened << aUrl;
        return true;
    });
    for (const auto &[target, allowed] : cases) {
        EXPECT_EQ(IsOpenableLink(target), allowed) << target.toStdString();
        EXPECT_EQ(OpenLink(target, QStringLiteral("ABC")), allowed) << target.toStdString();
    }
    SetLinkOpener({});
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(SkinFixture, PictureNamesThatLeaveTheSkinFolderAreRefused)
{
    EXPECT_TRUE(place.pictureFile(QStringLiteral("skin\\achter.png")).has_value());
    EXPECT_TRUE(place.pictureFile(place.skinFolder + QStringLiteral("/a/b.png")).has_value());
    EXPECT_FALSE(place.pictureFile(QStringLiteral("..\\..\\.bashrc")).has_value());
    EXPECT_FALSE(place.pictureFile(QStringLiteral("/etc/cron.d/x")).has_value());
    // "%DATA%" points outside the skin folder here.
    EXPECT_FALSE(place.pictureFile(QStringLiteral("%data%\\logo.png")).has_value());
    EXPECT_FALSE(place.pictureFile(QStringLiteral("sub/../../program2/x.png")).has_value());
}

TEST_F(SkinFixture, DownloadWritesTheSkinAndItsPicturesAndMakesItValid)
{
    publishSkin("[Main]\nWidth=400\n[Background]\nImage=skin\\achter.png\n[LoginButton]\nImageNormal=skin\\ok.png\n");
    EXPECT_FALSE(IsSkinValid(place, QStringLiteral("ABC")));
    LoginSkinDownloaderT d = downloader();
    EXPECT_TRUE(d.download(QStringLiteral("ABC")));
    EXPECT_TRUE(QFileInfo::exists(QDir(place.skinFolder).filePath(QStringLiteral("skin/achter.png"))));
    EXPECT_TRUE(IsSkinValid(place, QStringLiteral("abc")));
    EXPECT_FALSE(IsSkinValid(place, QStringLiteral("XYZ"))); // another installation's skin
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(SkinFixture, DownloadRefusesPicturesOutsideTheSkinFolder)
{
    publishSkin("[Main]\nWidth=400\n[Background]\nImage=..\\..\\ontsnapt.png\n[LoginButton]\nImageNormal=/tmp/x/ok.png\n");
    LoginSkinDownloaderT d = downloader();
    EXPECT_FALSE(d.download(QStringLiteral("ABC")));
    EXPECT_EQ(d.refused().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("ontsnapt.png"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(place.skinFolder).filePath(QStringLiteral("../ontsnapt.png"))));
    EXPECT_EQ(server.hits.value(QStringLiteral("/software/customlogins/skins/ABC/ontsnapt.png")), 0);
}

TEST_F(SkinFixture, UnreachableIndexShowsTheErrorBoxAndKeepsTheLocalSkin)
{
    LoginSkinDownloaderT d = downloader();
    EXPECT_FALSE(d.download(QStringLiteral("ABC")));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests()[0].caption, QStringLiteral("Foutmelding"));
    EXPECT_EQ(server.hits.value(QStringLiteral("/software/customlogins/ABC.ini")), SkinFetcherT::kAttempts);
    EXPECT_THROW(EnsureLoginSkin(serverFolder(), place, QStringLiteral("ABC")), ETarvoError);
}

TEST_F(SkinFixture, ShortAnswersFailEachOfTheFourAttempts)
{
    server.pages[QStringLiteral("/kort.txt")] = "12345678"; // 8 characters: too short
    SkinFetcherT fetcher;
    EXPECT_FALSE(fetcher.fetchText(server.url(QStringLiteral("/kort.txt"))).has_value());
    EXPECT_EQ(fetcher.attempts(), 4);
    EXPECT_EQ(server.hits.value(QStringLiteral("/kort.txt")), 4);

    server.pages[QStringLiteral("/klein.bin")] = "1234567"; // 7 bytes: too short for a file
    const QString target = QDir(place.skinFolder).filePath(QStringLiteral("klein.bin"));
    EXPECT_FALSE(fetcher.fetchFile(server.url(QStringLiteral("/klein.bin")), target));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(SkinFixture, SkinWithAnUnloadablePictureIsInvalid)
{
    SkinIniT ini;
    ini.setValue(QStringLiteral("Main"), QStringLiteral("Prefix"), QStringLiteral("ABC"));
    ini.setValue(QStringLiteral("Background"), QStringLiteral("Image"), QStringLiteral("kapot.png"));
    ASSERT_TRUE(ini.save(place.iniFile()));
    QFile broken(QDir(place.skinFolder).filePath(QStringLiteral("kapot.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("geen plaatje");
    broken.close();
    EXPECT_FALSE(IsSkinValid(place, QStringLiteral("ABC")));
    ASSERT_TRUE(SkinIniT::fromText(QStringLiteral("[main]\nprefix=abc\n")).save(place.iniFile()));
    EXPECT_TRUE(IsSkinValid(place, QStringLiteral("ABC")));
}

TEST(NewsFeed, KeepsRecentItemsWithTextAndOnlyWebLinks)
{
    const QByteArray rss = R"(<?xml version="1.0"?><rss version="2.0"><channel>
        <item><description>Oud</description><pubDate>Mon, 01 Jun 2026 10:00:00 +0000</pubDate></item>
        <item><description>&lt;b&gt;Nieuw&lt;/b&gt;</description><pubDate>Wed, 01 Jul 2026 10:00:00 +0000</pubDate>
              <link>javascript:alert(1)</link></item>
        <item><description>   </description><pubDate>Wed, 01 Jul 2026 11:00:00 +0000</pubDate></item>
        <item><description>Precies</description><pubDate>Mon, 15 Jun 2026 12:00:00 +0000</pubDate>
              <link>https://x.nl/n</link></item>
        </channel></rss>)";
    const QDateTime since(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);
    const QList<NewsItemT> items = ParseNewsFeed(rss, since);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].description, QStringLiteral("<b>Nieuw</b>"));
    EXPECT_TRUE(items[0].link.isEmpty());
    EXPECT_EQ(items[1].link, QStringLiteral("https://x.nl/n"));
    EXPECT_TRUE(ParseNewsFeed("geen xml <", since).isEmpty());
    EXPECT_EQ(NewsFeedUrl(QUrl(QStringLiteral("http://feed.nl/nieuws")), QStringLiteral("ABC-1")).toString(),
              QStringLiteral("http://feed.nl/nieuws/Feed.aspx?LIC=ABC-1"));
}

TEST(NewsFeed, FetchReportsWithoutBlockingAndGivesNothingOnError)
{
    LocalHttpServerT server;
    server.pages[QStringLiteral("/Feed.aspx?LIC=ABC-1")] =
        "<rss><channel><item><description>Hallo</description>"
        "<pubDate>Wed, 01 Jul 2026 10:00:00 +0000</pubDate></item></channel></rss>";
    NewsFeedFetcherT fetcher;
    QSignalSpy done(&fetcher, &NewsFeedFetcherT::finished);
    fetcher.start(NewsFeedUrl(server.url(QStringLiteral("/")), QStringLiteral("ABC-1")), QDateTime());
    EXPECT_EQ(done.count(), 0); // start returns before the answer
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(done.takeFirst().at(0).value<QList<NewsItemT>>().size(), 1);

    fetcher.start(server.url(QStringLiteral("/bestaat-niet")), QDateTime());
    ASSERT_TRUE(done.wait(5000));
    EXPECT_TRUE(done.takeFirst().at(0).value<QList<NewsItemT>>().isEmpty());
}

TEST(NewsFeed, ReadMarkerRoundTrip)
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("lichtkrant.xml"));
    TCustomInlogSettings absent;
    absent.load(file);
    EXPECT_FALSE(absent.Gelezen);
    EXPECT_FALSE(absent.Datum.isValid());

    TCustomInlogSettings marker;
    marker.Gelezen = true;
    marker.Datum = QDateTime(QDate(2026, 7, 1), QTime(9, 30, 15));
    marker.changed = true;
    marker.save(file);
    EXPECT_FALSE(marker.changed);
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains("[General]"));

    TCustomInlogSettings read;
    read.load(file);
    EXPECT_TRUE(read.Gelezen);
    EXPECT_EQ(read.Datum, marker.Datum);
}

namespace {

// The office's proxy for the test's duration: a "ProxySetting.ini" beside a
// program of the test's own pointing at the stand-in.
class KantoorProxyT
{
public:
    explicit KantoorProxyT(quint16 aPoort)
    {
        PlatformPathsT::setProgramFile(QDir(fMap.path()).filePath(QStringLiteral("tarvo")));
        PlatformPathsT::setUserConfigFolder(fMap.path());
        QFile ini(QDir(fMap.path()).filePath(QStringLiteral("ProxySetting.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Proxy]\nActief=1\nURL=127.0.0.1\nPort=" + QByteArray::number(aPoort) + "\n");
    }
    ~KantoorProxyT() { PlatformPathsT::resetOverrides(); }

private:
    QTemporaryDir fMap;
};

} // namespace

TEST(LoginWindowFetches, TheSkinAndTheNewsFeedGoThroughTheOfficesProxy)
{
    loopbacktest::LoopbackHttpServerT bron(false);
    loopbacktest::LoopbackHttpServerT proxy(false);
    const KantoorProxyT kantoor(proxy.serverPort());
    const QString skin = bron.base() + QStringLiteral("/software/customlogins/ABC.ini");
    proxy.answer(skin, 200, "[Login]\nBreedte=400\n");
    const QUrl feed = NewsFeedUrl(QUrl(bron.base() + QStringLiteral("/")), QStringLiteral("ABC-1"));
    proxy.answer(feed.toString(), 200, "<rss><channel></channel></rss>");

    SkinFetcherT fetcher;
    EXPECT_TRUE(fetcher.fetchText(QUrl(skin)).has_value());
    NewsFeedFetcherT nieuws;
    QSignalSpy klaar(&nieuws, &NewsFeedFetcherT::finished);
    nieuws.start(feed, QDateTime());
    ASSERT_TRUE(klaar.wait(5000));

    EXPECT_TRUE(bron.requests.isEmpty()) << bron.requests.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(proxy.requests.contains(QStringLiteral("GET ") + skin)) << proxy.requests.join('\n').toStdString();
    EXPECT_TRUE(proxy.requests.contains(QStringLiteral("GET ") + feed.toString()))
        << proxy.requests.join('\n').toStdString();
}
