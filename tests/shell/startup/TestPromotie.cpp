// The promotion against a promotion server and a statistics service on the
// loopback address (started by the test): when a description shows, the
// user's "Sluiten en niet meer tonen", the statistics events 0, 1 and 4 as
// SOAP requests, the images fetched by modification time, and the page shown
// without scripts. The clock and the idle time are injected.

#include "shell/startup/Promotie.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "shell/startup/PromoForm.h"
#include "tests/shell/LoopbackHttpServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QByteArray promoPng()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TDateTime promoMoment(int aDay, int aMonth, int anHour = 12)
{
    return DateTimeFromQDateTime(QDateTime(QDate(2026, aMonth, aDay), QTime(anHour, 0)));
}

class PromotieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        ASSERT_TRUE(fServer.isListening());
    }

    // The description the server gives for prefix "ABC".
    void beschrijving(bool anEnabled, const QString &aStart, const QString &anEnd, const QString &anUrl = QString())
    {
        TPromoSettings settings;
        settings.URL = anUrl.isNull() ? fServer.base() + QStringLiteral("/promo/pagina.html") : anUrl;
        settings.Title = QStringLiteral("Najaarsactie");
        settings.Enabled = anEnabled;
        settings.StartDate = aStart;
        settings.EndDate = anEnd;
        settings.Width = 640;
        settings.Height = 480;
        settings.ImgLinks = fServer.base() + QStringLiteral("/img/links.png");
        fServer.answer(QStringLiteral("/client/ABC.xml"), 200, settings.toXML().toUtf8());
        fServer.answer(QStringLiteral("/promo/pagina.html"), 200,
                       "<html><body><p>Actie</p><script>document.title='x'</script>"
                       "<a href=\"https://maker.example/meer\">meer</a></body></html>");
        fServer.answer(QStringLiteral("/img/links.png"), 200, promoPng(),
                       "Last-Modified: Mon, 02 Mar 2026 10:00:00 GMT\r\n");
        fServer.answer(QStringLiteral("/scripts/PromoData.exe/soap/IPromoData"), 200, "<ok/>");
    }
    PromotieServicesT services()
    {
        PromotieServicesT s;
        s.promoServer = fServer.base() + QLatin1Char('/');
        s.statistiek = [this] { return std::make_unique<TPromoDataClient>(fServer.base() + QLatin1Char('/')); };
        s.localSettingsFile = fDir.filePath(QStringLiteral("promo_cfg.ini"));
        s.tempFolder = fDir.filePath(QStringLiteral("tmp"));
        s.showModal = [this](TfrmPromo &aWindow) {
            ++shown;
            captions << aWindow.windowTitle();
            pages << aWindow.browser()->toPlainText();
            if (whileShown)
                whileShown(aWindow);
            else
                aWindow.sluiten();
        };
        s.openUrl = [this](const QString &anAddress) { opened << anAddress; };
        s.milliseconds = [this] { return clockMs; };
        return s;
    }
    QStringList soapCodes() const
    {
        QStringList codes;
        for (int i = 0; i < fServer.requests.size(); ++i)
            if (fServer.requests.at(i).startsWith(QStringLiteral("POST "))) {
                const QByteArray body = fServer.bodies.at(i);
                const int from = int(body.indexOf("<Code xsi:type=\"xsd:int\">")) + 25;
                const int pfrom = int(body.indexOf("<Parameters xsi:type=\"xsd:string\">")) + 34;
                codes << QString::fromUtf8(body.mid(from, body.indexOf("</Code>") - from)) + QLatin1Char(':') +
                             QString::fromUtf8(body.mid(pfrom, body.indexOf("</Parameters>") - pfrom));
            }
        return codes;
    }
    int gets(const QString &aPath) const { return int(fServer.requests.count(QStringLiteral("GET ") + aPath)); }

    QTemporaryDir fDir;
    loopbacktest::LoopbackHttpServerT fServer{false};
    ScopedClockOverrideT fClock{promoMoment(15, 10)};
    int shown = 0;
    QStringList captions;
    QStringList pages;
    QStringList opened;
    qint64 clockMs = 1000;
    std::function<void(TfrmPromo &)> whileShown;
};

TEST_F(PromotieTest, ADisabledEmptyOrPastPromotionShowsNothing)
{
    struct CaseT
    {
        bool enabled;
        QString url;
        QString end;
    };
    const CaseT cases[] = {
        {false, QString(), QStringLiteral("31-12-2026 23:59:59")},
        {true, QStringLiteral(""), QStringLiteral("31-12-2026 23:59:59")},
        {true, QString(), QStringLiteral("14-10-2026 23:59:59")},
    };
    for (const CaseT &c : cases) {
        beschrijving(c.enabled, QStringLiteral("01-10-2026"), c.end, c.url);
        ShowPromotie(QStringLiteral("ABC-1234"), services());
    }
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(gets(QStringLiteral("/client/ABC.xml")), 3);
    EXPECT_TRUE(soapCodes().isEmpty());
}

TEST_F(PromotieTest, ShownWithThePrefixTheEventsAndThePageWithoutScripts)
{
    beschrijving(true, QStringLiteral("01-10-2026 00:00:00"), QStringLiteral("31-12-2026 23:59:59"));
    whileShown = [this](TfrmPromo &aWindow) {
        EXPECT_EQ(aWindow.size(), QSize(640, 480));
        EXPECT_EQ(aWindow.pos(), QPoint(320, 240));
        EXPECT_TRUE(aWindow.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(aWindow.image()->pixmap().isNull());
        // A link of the page goes to the desktop browser.
        emit aWindow.browser()->anchorClicked(QUrl(QStringLiteral("https://maker.example/meer")));
        emit aWindow.browser()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        // The user was idle for 7.5 s, then typed, then idle for 2 s.
        clockMs += 7500;
        aWindow.idleTick();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::sendEvent(&aWindow, &key);
        clockMs += 2000;
        aWindow.idleTick();
        EXPECT_EQ(aWindow.longestIdleMs(), 7500);
        // Closed 42 seconds after it was shown.
        ScopedClockOverrideT later(promoMoment(15, 10) + 42.0 / 86400);
        aWindow.btnSluiten()->click();
    };
    ShowPromotie(QStringLiteral("ABC-1234"), services());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(captions, QStringList{QStringLiteral("Najaarsactie")});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Actie")));
    EXPECT_FALSE(pages.first().contains(QStringLiteral("document.title")));
    EXPECT_TRUE(fServer.requests.contains(QStringLiteral("GET /promo/pagina.html?pfx=ABC")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://maker.example/meer")});
    EXPECT_EQ(soapCodes(), (QStringList{"0:", "1:42|", "4:7"}));
    const int post = int(fServer.requests.indexOf(QStringLiteral("POST /scripts/PromoData.exe/soap/IPromoData")));
    ASSERT_GE(post, 0);
    EXPECT_TRUE(fServer.bodies.at(post).contains("<Prefix xsi:type=\"xsd:string\">ABC</Prefix>"));
}

TEST_F(PromotieTest, TurnedOffTheSamePromotionStaysAwayALaterOneShowsAndSluitenShowsAgain)
{
    beschrijving(true, QStringLiteral("01-10-2026"), QStringLiteral("31-10-2026 23:59:59"));
    whileShown = [](TfrmPromo &aWindow) { aWindow.sluitenEnNietMeerTonen(); };
    ShowPromotie(QStringLiteral("ABC-1"), services());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(soapCodes().contains(QStringLiteral("1:0|TurnOff")));
    QSettings ini(fDir.filePath(QStringLiteral("promo_cfg.ini")), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("LaatsteDatum")).toString(), QStringLiteral("31-10-2026 23:59:59"));

    ShowPromotie(QStringLiteral("ABC-1"), services());
    EXPECT_EQ(shown, 1) << "the same promotion stays away";

    beschrijving(true, QStringLiteral("01-10-2026"), QStringLiteral("30-11-2026 23:59:59"));
    whileShown = nullptr; // "Sluiten"
    ShowPromotie(QStringLiteral("ABC-1"), services());
    EXPECT_EQ(shown, 2) << "a later promotion shows";
    ShowPromotie(QStringLiteral("ABC-1"), services());
    EXPECT_EQ(shown, 3) << "after Sluiten it shows again";
}

TEST_F(PromotieTest, AnUnchangedImageIsNotFetchedAgain)
{
    beschrijving(true, QString(), QString());
    const QString image = fServer.base() + QStringLiteral("/img/links.png");
    const QString temp = fDir.filePath(QStringLiteral("tmp"));
    EXPECT_TRUE(Promotie::FetchImage(image, temp, 5000));
    const QFileInfo local(QDir(temp).filePath(QStringLiteral("links.png")));
    ASSERT_TRUE(local.exists());
    EXPECT_EQ(local.lastModified().toUTC(), QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    EXPECT_FALSE(Promotie::FetchImage(image, temp, 5000));
    EXPECT_EQ(gets(QStringLiteral("/img/links.png")), 1);
    EXPECT_EQ(fServer.requests.count(QStringLiteral("HEAD /img/links.png")), 2);
    // A newer image on the server is fetched; four bytes or fewer are not kept.
    fServer.answer(QStringLiteral("/img/links.png"), 200, "kort", "Last-Modified: Tue, 03 Mar 2026 10:00:00 GMT\r\n");
    EXPECT_FALSE(Promotie::FetchImage(image, temp, 5000));
    EXPECT_EQ(QFileInfo(local.filePath()).size(), promoPng().size());
}

TEST_F(PromotieTest, ImagesAreSavedOnlyUnderAPlainNameInTheTemporaryFolder)
{
    const QString temp = fDir.filePath(QStringLiteral("tmp"));
    EXPECT_EQ(Promotie::ImageFile(temp, QStringLiteral("https://a.example/x/y/plaat.jpg")),
              QDir(temp).filePath(QStringLiteral("plaat.jpg")));
    for (const char *address : {"https://a.example/x/..", "https://a.example/", "https://a.example/%2e%2e"})
        EXPECT_TRUE(Promotie::ImageFile(temp, QString::fromLatin1(address)).isEmpty()) << address;
    EXPECT_FALSE(Promotie::IsWebAddress(QStringLiteral("file:///tmp/x.png")));
    EXPECT_FALSE(Promotie::IsWebAddress(QStringLiteral("javascript:alert(1)")));
    EXPECT_TRUE(Promotie::IsWebAddress(QStringLiteral("http://a.example/p")));
}

TEST_F(PromotieTest, ThePrefixIsTheCodeBeforeTheFirstDash)
{
    EXPECT_EQ(Promotie::Prefix(QStringLiteral("ABC-12-3")), QStringLiteral("ABC"));
    EXPECT_EQ(Promotie::Prefix(QStringLiteral("XYZ")), QStringLiteral("XYZ"));
}

TEST_F(PromotieTest, UnreadableDatesCountAsSatisfiedAndTheWindowIsInclusive)
{
    TPromoSettings settings;
    settings.URL = QStringLiteral("https://p.example/");
    settings.Enabled = true;
    struct CaseT
    {
        const char *start;
        const char *end;
        bool due;
    };
    const CaseT cases[] = {
        {"", "", true},
        {"geen datum", "ook niet", true},
        {"15-10-2026 12:00:00", "15-10-2026 12:00:00", true},
        {"15-10-2026 12:00:01", "", false},
        {"", "15-10-2026 11:59:59", false},
        {"2026-10-01", "2026-10-31", true},
    };
    for (const CaseT &c : cases) {
        settings.StartDate = QString::fromLatin1(c.start);
        settings.EndDate = QString::fromLatin1(c.end);
        EXPECT_EQ(Promotie::IsDue(settings, promoMoment(15, 10)), c.due) << c.start << " / " << c.end;
    }
}

TEST_F(PromotieTest, AnUnreachableServerShowsNothing)
{
    PromotieServicesT s = services();
    s.promoServer = QStringLiteral("http://127.0.0.1:1/");
    ShowPromotie(QStringLiteral("ABC"), s);
    EXPECT_EQ(shown, 0);
}

} // namespace
