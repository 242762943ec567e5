#pragma once

// Small own controls: the colour button, the picture button of the login
// skin, the edit with a grey default text, and the colour arithmetic they use.

#include "core/base/Exceptions.h"

#include <QImage>
#include <QLabel>
#include <QObject>
#include <QToolButton>

#include <QVector>

class QLineEdit;

// Colours in the class library's notation: red in the lowest byte, then
// green, then blue.
using TColor = quint32;
constexpr TColor RGBColor(int aRed, int aGreen, int aBlue)
{
    return TColor(aRed & 0xFF) | (TColor(aGreen & 0xFF) << 8) | (TColor(aBlue & 0xFF) << 16);
}
constexpr int RedOf(TColor aColor) { return int(aColor & 0xFF); }
constexpr int GreenOf(TColor aColor) { return int((aColor >> 8) & 0xFF); }
constexpr int BlueOf(TColor aColor) { return int((aColor >> 16) & 0xFF); }
TColor ColorFromQColor(const QColor &aColor);
QColor QColorFromColor(TColor aColor);

class EColorConv : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

struct RGBFractionT
{
    double red = 0;
    double green = 0;
    double blue = 0;
};
struct HLST
{
    double hue = 0;
    double lightness = 0;
    double saturation = 0;
};

// The double-hexcone hue-lightness-saturation model; every channel 0..1,
// otherwise EColorConv naming the channel.
RGBFractionT HLS2RGB(double aHue, double aLightness, double aSaturation);
HLST RGB2HLS(double aRed, double aGreen, double aBlue);

struct ButtonShadesT
{
    TColor light;
    TColor dark;
};
ButtonShadesT GetButtonShades(TColor aColor);

// Bits per pixel of a picture (1, 4, 8, 15, 16, 24, 32; 0 for others).
int GetBitmapColorDepth(const QImage &aImage);
// The 5-5-5 value for depth 15, else the 5-6-5 value.
quint16 ColorTo16BitPixel(TColor aColor, int aDepth);
// Blue, green, red bytes.
QByteArray ColorToRGBTriple(TColor aColor);
// Blue in the lowest byte, then green, then red.
quint32 ColorToRGBQuad(TColor aColor);
// Replaces every old colour by the new colour at the same index, pairs up to
// the shorter list; pixels are compared with the picture as it was before the
// call, so a pixel is changed at most once.
void ReplaceBitmapColors(QImage &aImage, const QVector<TColor> &anOld, const QVector<TColor> &aNew);

// A flat button drawn in shades of its own colour.
class TColorSpeedBtn : public QToolButton
{
    Q_OBJECT
public:
    explicit TColorSpeedBtn(QWidget *aParent = nullptr);
    void setColor(TColor aColor);
    TColor color() const { return fColor; }

private:
    TColor fColor;
};

// A picture that reports mouse enter, leave and click.
class TMouseEventImage : public QLabel
{
    Q_OBJECT
public:
    explicit TMouseEventImage(QWidget *aParent = nullptr);
    QString CommandStr;

signals:
    void mouseEntered();
    void mouseLeft();
    void clicked();

protected:
    void enterEvent(QEnterEvent *anEvent) override;
    void leaveEvent(QEvent *anEvent) override;
    void mouseReleaseEvent(QMouseEvent *anEvent) override;
};

// A button made of a picture that changes under the mouse.
class TImgButton : public QObject
{
    Q_OBJECT
public:
    explicit TImgButton(QObject *anOwner = nullptr);
    ~TImgButton() override;

    void setParent(QWidget *aParent);
    TMouseEventImage *image() const { return fImage; }

    // Writing loads the file; a file that cannot be loaded raises.
    void setImageNormal(const QString &aFileName);
    void setImageHighlight(const QString &aFileName);
    QString imageNormal() const { return fNormalName; }
    QString imageHighlight() const { return fHighlightName; }

    void setCommandStr(const QString &aText) { fImage->CommandStr = aText; }
    QString commandStr() const { return fImage->CommandStr; }
    void setTag(int aTag) { fImage->setProperty("tag", aTag); }
    int tag() const { return fImage->property("tag").toInt(); }
    void setGeometry(int aLeft, int aTop, int aWidth, int aHeight) { fImage->setGeometry(aLeft, aTop, aWidth, aHeight); }

    // Loads a picture and, when screen scaling is active, resamples it to the
    // scaled size (first to three times, then down). Raises when it cannot
    // be loaded.
    static QImage LoadScaledImage(const QString &aFileName);

signals:
    void clicked(TMouseEventImage *aSender);

private:
    void showPicture(const QImage &aPicture);

    TMouseEventImage *fImage;
    QImage fNormal;
    QImage fHighlight;
    QString fNormalName;
    QString fHighlightName;
};

// A text edit that shows a grey default text while it is empty.
class TDefEdit : public QObject
{
    Q_OBJECT
public:
    explicit TDefEdit(QWidget *aParent);

    QLineEdit *edit() const { return fEdit; }
    void setDefaultText(const QString &aText);
    QString defaultText() const { return fDefaultText; }
    void setTextColor(const QColor &aColor);
    void setHideCharacters(bool aHide);
    bool hideCharacters() const { return fHide; }
    // Empty while the default is shown.
    QString text() const;
    void setText(const QString &aText);
    bool IsShowingDefault() const;
    void CaretToStart();
    void SelectAllUnlessDefault();

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    void clearDefault(bool aFocus);
    void applyHide();
    void setFontColor(const QColor &aColor);

    QLineEdit *fEdit;
    QString fDefaultText;
    QColor fTextColor;
    bool fHide = false;
    bool fDefaultShown = false;
};
