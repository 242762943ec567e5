#include "shell/controls/SmallControls.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

TEST(ColourConversions, HLS2RGBExamples)
{
    struct Case
    {
        double h, l, s, r, g, b;
    };
    const Case cases[] = {
        {0, 0.25, 1, 0.5, 0, 0},     {0, 0.75, 1, 1, 0.5, 0.5},   {0, 0.5, 1, 1, 0, 0},
        {1.0 / 6, 0.5, 1, 1, 1, 0},  {2.0 / 6, 0.5, 1, 0, 1, 0},  {3.0 / 6, 0.5, 1, 0, 1, 1},
        {4.0 / 6, 0.5, 1, 0, 0, 1},  {5.0 / 6, 0.5, 1, 1, 0, 1},  {1, 0.5, 1, 1, 0, 0},
        {0.3, 0.5, 0, 0.5, 0.5, 0.5},
    };
    for (const Case &c : cases) {
        const RGBFractionT rgb = HLS2RGB(c.h, c.l, c.s);
        EXPECT_NEAR(rgb.red, c.r, 1e-9) << c.h << " " << c.l;
        EXPECT_NEAR(rgb.green, c.g, 1e-9) << c.h << " " << c.l;
        EXPECT_NEAR(rgb.blue, c.b, 1e-9) << c.h << " " << c.l;
    }
}

TEST(ColourConversions, OutOfRangeChannelsNameTheChannel)
{
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { HLS2RGB(1.2, 0.5, 0.5); }, QStringLiteral("HLS2RGB: 0 <= Hue value <= 1 required")},
        {[] { HLS2RGB(0.2, -0.1, 0.5); }, QStringLiteral("HLS2RGB: 0 <= Luminance value <= 1 required")},
        {[] { HLS2RGB(0.2, 0.5, 2); }, QStringLiteral("HLS2RGB: 0 <= Saturation value <= 1 required")},
        {[] { RGB2HLS(0.2, 1.5, 0); }, QStringLiteral("RGB2HLS: 0 <= Green value <= 1 required")},
    };
    for (const auto &[call, message] : cases) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message.toStdString();
        } catch (const EColorConv &e) {
            EXPECT_EQ(e.message(), message);
        }
    }
}

TEST(ColourConversions, RGB2HLSTurnsBackIntoTheSameColour)
{
    const HLST grey = RGB2HLS(0.5, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(grey.hue, 0);
    EXPECT_DOUBLE_EQ(grey.saturation, 0);
    EXPECT_DOUBLE_EQ(grey.lightness, 0.5);
    for (int r = 0; r <= 255; r += 51)
        for (int g = 0; g <= 255; g += 85)
            for (int b = 0; b <= 255; b += 17) {
                const HLST hls = RGB2HLS(r / 255.0, g / 255.0, b / 255.0);
                const RGBFractionT back = HLS2RGB(hls.hue, hls.lightness, hls.saturation);
                EXPECT_NEAR(back.red * 255, r, 1e-6);
                EXPECT_NEAR(back.green * 255, g, 1e-6);
                EXPECT_NEAR(back.blue * 255, b, 1e-6);
            }
}

TEST(ColourConversions, ButtonShadesOfButtonFaceGrey)
{
    const ButtonShadesT shades = GetButtonShades(RGBColor(240, 240, 240));
    EXPECT_EQ(shades.light, RGBColor(247, 247, 247));
    EXPECT_EQ(shades.dark, RGBColor(160, 160, 160)); // two thirds of the lightness
    EXPECT_EQ(GetButtonShades(RGBColor(0, 255, 0)).light, RGBColor(127, 255, 127));
}

TEST(ColourConversions, SixteenBitPixels)
{
    EXPECT_EQ(ColorTo16BitPixel(RGBColor(255, 0, 0), 15), 0x7C00);
    EXPECT_EQ(ColorTo16BitPixel(RGBColor(0, 255, 0), 16), 0x07E0);
    EXPECT_EQ(ColorToRGBQuad(RGBColor(1, 2, 3)), 0x010203u);
    EXPECT_EQ(ColorToRGBTriple(RGBColor(1, 2, 3)), QByteArray("\x03\x02\x01", 3));
}

TEST(ColourConversions, ReplacedPixelsAreNotReplacedAgain)
{
    const TColor a = RGBColor(10, 20, 30), b = RGBColor(40, 50, 60), c = RGBColor(70, 80, 90);
    for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGB32}) {
        QImage image(2, 1, format);
        image.setPixelColor(0, 0, QColorFromColor(a));
        image.setPixelColor(1, 0, QColorFromColor(b));
        ReplaceBitmapColors(image, {a, b}, {b, c});
        EXPECT_EQ(ColorFromQColor(image.pixelColor(0, 0)), b);
        EXPECT_EQ(ColorFromQColor(image.pixelColor(1, 0)), c);
    }
}

TEST(DefEdit, ShowsTheDefaultInSilverUntilClicked)
{
    QWidget parent;
    TDefEdit edit(&parent);
    edit.setTextColor(Qt::black);
    edit.setHideCharacters(true);
    edit.setDefaultText(QStringLiteral("Wachtwoord"));
    EXPECT_TRUE(edit.IsShowingDefault());
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(edit.edit()->text(), QStringLiteral("Wachtwoord"));
    EXPECT_EQ(edit.edit()->palette().color(QPalette::Text), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(edit.edit()->echoMode(), QLineEdit::Normal);

    parent.show();
    QTest::mouseClick(edit.edit(), Qt::LeftButton);
    EXPECT_FALSE(edit.IsShowingDefault());
    EXPECT_TRUE(edit.edit()->text().isEmpty());
    EXPECT_EQ(edit.edit()->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(edit.edit()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(edit.edit(), QStringLiteral("geheim"));
    EXPECT_EQ(edit.text(), QStringLiteral("geheim"));

    // Emptying the edit does not bring the default back by itself.
    edit.edit()->clear();
    EXPECT_FALSE(edit.IsShowingDefault());
}

TEST(ImgButton, UnloadablePictureRaises)
{
    TImgButton button;
    EXPECT_THROW(button.setImageNormal(QStringLiteral("/geen/bestand.bmp")), ETarvoError);
}
