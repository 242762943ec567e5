// The login window: its skin, its keys and the news ticker with the read
// marker. No network: the feed arrives through the window's own slot.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "shell/controls/SmallControls.h"
#include "shell/login/LoginWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LoginWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(skinFolder());
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(QDir(skinFolder()).filePath(QStringLiteral("knop.png"))));
        ASSERT_TRUE(picture.save(QDir(skinFolder()).filePath(QStringLiteral("achter.png"))));
    }

    QString skinFolder() const { return QDir(dir.path()).filePath(QStringLiteral("skin")); }
    QString marker() const { return QDir(dir.path()).filePath(QStringLiteral("lichtkrant.xml")); }

    void schrijfSkin(const QString &aText)
    {
        QFile file(QDir(skinFolder()).filePath(QStringLiteral("CustomLogin.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aText.toLatin1());
    }

    std::unique_ptr<TfrmInlogCustom> maak()
    {
        LoginVensterConfigT config;
        config.klantcode = QStringLiteral("ABC-123");
        config.skinFolder = skinFolder();
        config.markerFile = marker();
        return std::make_unique<TfrmInlogCustom>(config);
    }

    QTemporaryDir dir;
};

const char *const kSkin = "[Main]\r\nWidth=500\r\nHeight=350\r\nWaitForFeed=1\r\nGeenBericht=Niets nieuws\r\n"
                          "[Background]\r\nImage=achter.png\r\nVisible=1\r\n"
                          "[LoginInput]\r\nTop=50\r\nLeft=60\r\n"
                          "[ButtonHelpdesk]\r\nTop=10\r\nLeft=20\r\nWidth=30\r\nHeight=15\r\nImageNormal=knop.png\r\n"
                          "[LoginButton]\r\nTop=200\r\nLeft=100\r\nWidth=80\r\nHeight=20\r\nImageNormal=knop.png\r\n"
                          "[Lichtkrant]\r\nTop=250\r\nLeft=10\r\nWidth=300\r\nHeight=40\r\nVisible=1\r\n"
                          "FontName=GeenLettertypeDatBestaat\r\nOrientation= h\r\nInterval=25\r\n";

} // namespace

TEST_F(LoginWindowTest, TheSkinPlacesTheControlsAndHidesWhatItLeavesOut)
{
    schrijfSkin(QString::fromLatin1(kSkin));
    auto window = maak();
    window->applySkin();
    EXPECT_TRUE(window->isSkinned());
    EXPECT_EQ(window->size(), QSize(500, 350));
    EXPECT_EQ(window->edtGebruikersnaam()->edit()->pos(), QPoint(60, 50));
    // No "KantoorInput": the office edit and its label are hidden.
    EXPECT_TRUE(window->edtKantoor()->isHidden());
    EXPECT_TRUE(window->lblKantoor()->isHidden());
    // A link button without a section is hidden at -1,-1 with size 0.
    EXPECT_EQ(window->linkButton(1)->image()->geometry(), QRect(-1, -1, 0, 0));
    EXPECT_TRUE(window->linkButton(1)->image()->isHidden());
    EXPECT_EQ(window->linkButton(2)->image()->geometry(), QRect(20, 10, 30, 15));
    EXPECT_FALSE(window->linkButton(2)->image()->isHidden());
    // A picture replaces the login button in its place.
    ASSERT_NE(window->imgLogin(), nullptr);
    EXPECT_TRUE(window->btnOk()->isHidden());
    EXPECT_EQ(window->imgLogin()->image()->geometry(), QRect(100, 200, 80, 20));
    // The ticker: a font that is not installed becomes "Arial"; "h" is horizontal.
    EXPECT_EQ(window->lichtkrant()->font().family(), QStringLiteral("Arial"));
    EXPECT_FALSE(window->lichtkrant()->isVertical());
    EXPECT_EQ(window->lichtkrant()->interval(), 25);
}

TEST_F(LoginWindowTest, AMissingSkinIsReportedAndTheWindowKeepsItsPlainLayout)
{
    auto window = maak();
    try {
        window->applySkin();
        FAIL() << "no error";
    } catch (const ETarvoError &error) {
        EXPECT_TRUE(error.message().endsWith(QStringLiteral("CustomLogin.ini niet gevonden!")));
    }
    EXPECT_FALSE(window->isSkinned());
    EXPECT_FALSE(window->edtKantoor()->isHidden());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(LoginWindowTest, WaitForFeedKeepsLoginDisabledUntilTheFeedWasHandledEvenWithoutNews)
{
    schrijfSkin(QString::fromLatin1(kSkin));
    auto window = maak();
    window->applySkin();
    int logins = 0;
    window->setLoginAction([&] { ++logins; });
    EXPECT_FALSE(window->loginEnabled());
    window->clickLogin();
    EXPECT_EQ(logins, 0);
    // No feed server: the feed counts as handled once the loop runs.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->feedHandled());
    EXPECT_TRUE(window->loginEnabled());
    EXPECT_EQ(window->lichtkrant()->texts(), QStringList{QStringLiteral("Niets nieuws")});
    // Enter runs the login button's action (the picture button's when skinned).
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(logins, 1);
    window->imgLogin()->image()->setEnabled(true);
    emit window->imgLogin()->clicked(window->imgLogin()->image());
    EXPECT_EQ(logins, 2);
}

TEST_F(LoginWindowTest, EscapeCancels)
{
    auto window = maak();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

TEST_F(LoginWindowTest, NewsMarkedAsReadIsRememberedAndHidesTheBox)
{
    schrijfSkin(QString::fromLatin1(kSkin));
    ScopedClockOverrideT clock(46000.25);
    {
        auto window = maak();
        window->applySkin();
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->chkGelezen()->isChecked());
        window->feedOntvangen({NewsItemT{QDateTime(QDate(2025, 12, 1), QTime(9, 0)), QStringLiteral("<b>Nieuw</b> product"),
                                         QStringLiteral("https://example.org/n")}});
        EXPECT_EQ(window->lichtkrant()->texts(), QStringList{QStringLiteral("Nieuw product")});
        EXPECT_FALSE(window->chkGelezen()->isHidden());
        window->chkGelezen()->click();
        EXPECT_TRUE(window->chkGelezen()->isHidden());
        EXPECT_TRUE(window->lichtkrant()->texts().isEmpty());
    }
    TCustomInlogSettings settings;
    settings.load(marker());
    EXPECT_TRUE(settings.Gelezen);
    EXPECT_EQ(settings.Datum, QDateTimeFromDate(46000.25));

    // The next start reads the marker: box checked and hidden, news from then on.
    auto window = maak();
    window->applySkin();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->chkGelezen()->isChecked());
    EXPECT_TRUE(window->chkGelezen()->isHidden());
    EXPECT_EQ(window->LaatsteLeesDatum(), QDateTimeFromDate(46000.25));
}

TEST(LoginWindowLinks, DefaultTargetsNeedAConfiguredServer)
{
    LoginVensterConfigT config;
    EXPECT_TRUE(config.standaardLink(1).isEmpty());
    config.webServer = QStringLiteral("https://www.example.org");
    EXPECT_EQ(config.standaardLink(1), QStringLiteral("https://www.example.org/release.php?pfx=%PREFIX%&doc=Actueel"));
    EXPECT_EQ(config.standaardLink(2), QStringLiteral("https://www.example.org/default.aspx?pfx=%PREFIX%&doc=Helpdesk"));
    EXPECT_EQ(config.standaardLink(5), QStringLiteral("https://www.example.org/default.aspx?pfx=%PREFIX%&doc=Berichten"));
}

// Whether any pixel of the rectangle differs from the colour at its top
// left corner: text drawn there.
static bool heeftTekenIn(const QImage &anImage, const QRect &aRect)
{
    const QRect rect = aRect.intersected(anImage.rect());
    if (rect.isEmpty())
        return false;
    const QRgb achtergrond = anImage.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (anImage.pixel(x, y) != achtergrond)
                return true;
    return false;
}

TEST_F(LoginWindowTest, ThePlainWindowShowsThreeLabelledFieldsOnScreen)
{
    auto window = maak(); // no skin: the plain layout
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString file = qEnvironmentVariable("TARVO_LOGIN_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(shot.save(file));
    }

    struct VeldT
    {
        QLabel *label;
        QWidget *edit;
        const char *tekst;
    };
    const QList<VeldT> velden{{window->lblGebruiker(), window->edtGebruikersnaam()->edit(), "Gebruiker"},
                              {window->lblWachtwoord(), window->edtWachtwoord()->edit(), "Wachtwoord"},
                              {window->lblKantoor(), window->edtKantoor(), "Kantoor"}};
    const qreal schaal = shot.devicePixelRatio();
    for (const VeldT &veld : velden) {
        SCOPED_TRACE(veld.tekst);
        ASSERT_NE(veld.label, nullptr);
        EXPECT_EQ(veld.label->text(), QString::fromLatin1(veld.tekst));
        EXPECT_TRUE(veld.label->isVisible());
        EXPECT_TRUE(veld.edit->isVisible());
        EXPECT_EQ(veld.label->buddy(), veld.edit);
        // Left of its field, on the same line, in one column with the others.
        EXPECT_LT(veld.label->geometry().right(), veld.edit->geometry().left());
        EXPECT_EQ(veld.label->geometry().center().y(), veld.edit->geometry().center().y());
        EXPECT_EQ(veld.label->geometry().left(), window->lblKantoor()->geometry().left());
        const QRect opScherm(veld.label->geometry().topLeft() * schaal, veld.label->geometry().size() * schaal);
        EXPECT_TRUE(heeftTekenIn(shot, opScherm)) << "the label's text is drawn";
    }
    // No two fields share a line.
    EXPECT_LT(window->lblGebruiker()->geometry().bottom(), window->lblWachtwoord()->geometry().top());
    EXPECT_LT(window->lblWachtwoord()->geometry().bottom(), window->lblKantoor()->geometry().top());
    window->hide();
}

TEST_F(LoginWindowTest, ASkinDrawsItsOwnFieldNamesAndHidesThePlainLabels)
{
    schrijfSkin(QStringLiteral("[Main]\nWidth=400\nHeight=300\n[KantoorInput]\nVisible=1\n"
                               "[LoginInput]\nTop=50\nLeft=100\n[PasswordInput]\nTop=80\nLeft=100\n"));
    auto window = maak();
    window->applySkin();
    window->show();
    EXPECT_FALSE(window->lblGebruiker()->isVisible());
    EXPECT_FALSE(window->lblWachtwoord()->isVisible());
    EXPECT_TRUE(window->edtGebruikersnaam()->edit()->isVisible());
    window->hide();
}

// A news line lower than its font gets the font's height, and a text that
// fits stands whole in the middle of the line instead of scrolling through
// it cut; a text too long for the line still scrolls.
TEST(LoginLichtkrant, ALineTheTextFitsShowsItWholeAndStillAndNoneIsLowerThanItsFont)
{
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical);
        TLichtkrant krant;
        krant.setVertical(vertical);
        krant.resize(380, 6);
        krant.houdRegelhoogte();
        EXPECT_GE(krant.height(), QFontMetrics(krant.font()).height());
        krant.resize(380, 50);
        krant.setTekst(QStringLiteral("Geen nieuws"));
        EXPECT_TRUE(krant.staatStil());
        krant.setTekst(QStringLiteral("Nieuw product van de geldverstrekker. ").repeated(20));
        EXPECT_FALSE(krant.staatStil());
    }
}
