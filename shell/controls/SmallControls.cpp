#include "shell/controls/SmallControls.h"

#include "ui/controls/ScreenScaling.h"

#include <QEnterEvent>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kEpsilon = 1e-8;

void checkRange(double aValue, const char *aFunction, const char *aName)
{
    if (!(aValue >= 0.0 && aValue <= 1.0))
        throw EColorConv(QStringLiteral("%1: 0 <= %2 value <= 1 required")
                             .arg(QLatin1String(aFunction), QLatin1String(aName)));
}

double clamp01(double aValue)
{
    return std::clamp(aValue, 0.0, 1.0);
}

bool same(double a, double b)
{
    return std::fabs(a - b) < kEpsilon;
}

int toByte(double aFraction)
{
    // Rounding as the class library rounds: halves to even.
    return std::clamp(static_cast<int>(std::nearbyint(aFraction * 255.0)), 0, 255);
}

} // namespace

TColor ColorFromQColor(const QColor &aColor)
{
    return RGBColor(aColor.red(), aColor.green(), aColor.blue());
}

QColor QColorFromColor(TColor aColor)
{
    return QColor(RedOf(aColor), GreenOf(aColor), BlueOf(aColor));
}

RGBFractionT HLS2RGB(double aHue, double aLightness, double aSaturation)
{
    checkRange(aHue, "HLS2RGB", "Hue");
    checkRange(aLightness, "HLS2RGB", "Luminance");
    checkRange(aSaturation, "HLS2RGB", "Saturation");

    static constexpr std::array<std::array<double, 3>, 6> corners{{
        {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1},
    }};
    const double scaled = aHue * 6.0;
    const int k = static_cast<int>(std::floor(scaled)) % 6;
    const int next = (k + 1) % 6;
    const double f = scaled - std::floor(scaled);
    std::array<double, 3> c{};
    for (int i = 0; i < 3; ++i) {
        c[i] = corners[k][i] + f * (corners[next][i] - corners[k][i]);
        c[i] *= aSaturation;
        if (aLightness > 0.5)
            c[i] = aLightness + (1.0 - aLightness) * c[i];
        else
            c[i] = aLightness * (c[i] + 1.0);
        c[i] = clamp01(c[i]);
    }
    return {c[0], c[1], c[2]};
}

HLST RGB2HLS(double aRed, double aGreen, double aBlue)
{
    checkRange(aRed, "RGB2HLS", "Red");
    checkRange(aGreen, "RGB2HLS", "Green");
    checkRange(aBlue, "RGB2HLS", "Blue");

    const double maxC = std::max({aRed, aGreen, aBlue});
    const double minC = std::min({aRed, aGreen, aBlue});
    HLST result;
    result.lightness = clamp01((maxC + minC) / 2.0);
    if (same(maxC, minC))
        return result; // grey: hue and saturation 0
    const double delta = maxC - minC;
    result.saturation = clamp01(result.lightness <= 0.5 ? delta / (maxC + minC) : delta / (2.0 - maxC - minC));
    double hue;
    if (same(aRed, maxC))
        hue = (aGreen - aBlue) / delta;
    else if (same(aGreen, maxC))
        hue = 2.0 + (aBlue - aRed) / delta;
    else
        hue = 4.0 + (aRed - aGreen) / delta;
    hue /= 6.0;
    if (hue < 0.0)
        hue += 1.0;
    result.hue = clamp01(hue);
    return result;
}

ButtonShadesT GetButtonShades(TColor aColor)
{
    auto lighter = [](int aChannel) { return 255 - (256 - aChannel) / 2; };
    const TColor light = RGBColor(lighter(RedOf(aColor)), lighter(GreenOf(aColor)), lighter(BlueOf(aColor)));
    HLST hls = RGB2HLS(RedOf(aColor) / 255.0, GreenOf(aColor) / 255.0, BlueOf(aColor) / 255.0);
    const RGBFractionT rgb = HLS2RGB(hls.hue, hls.lightness * 2.0 / 3.0, hls.saturation);
    return {light, RGBColor(toByte(rgb.red), toByte(rgb.green), toByte(rgb.blue))};
}

int GetBitmapColorDepth(const QImage &aImage)
{
    switch (aImage.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
        return aImage.colorCount() <= 16 && aImage.colorCount() > 2 ? 4 : 8;
    case QImage::Format_RGB555:
        return 15;
    case QImage::Format_RGB16:
        return 16;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        return 24;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return 32;
    default:
        return 0;
    }
}

quint16 ColorTo16BitPixel(TColor aColor, int aDepth)
{
    const int r = RedOf(aColor), g = GreenOf(aColor), b = BlueOf(aColor);
    if (aDepth == 15)
        return quint16(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
    return quint16(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

QByteArray ColorToRGBTriple(TColor aColor)
{
    QByteArray triple(3, '\0');
    triple[0] = char(BlueOf(aColor));
    triple[1] = char(GreenOf(aColor));
    triple[2] = char(RedOf(aColor));
    return triple;
}

quint32 ColorToRGBQuad(TColor aColor)
{
    return quint32(BlueOf(aColor)) | (quint32(GreenOf(aColor)) << 8) | (quint32(RedOf(aColor)) << 16);
}

void ReplaceBitmapColors(QImage &aImage, const QVector<TColor> &anOld, const QVector<TColor> &aNew)
{
    const int pairs = std::min(anOld.size(), aNew.size());
    if (pairs == 0 || aImage.isNull())
        return;
    const int depth = GetBitmapColorDepth(aImage);
    if (depth == 1 || depth == 4 || depth == 8) {
        const QList<QRgb> before = aImage.colorTable();
        QList<QRgb> table = before;
        for (int p = 0; p < pairs; ++p) {
            for (int i = 0; i < before.size(); ++i) {
                if ((before[i] & 0xFFFFFF) == (QColorFromColor(anOld[p]).rgb() & 0xFFFFFF))
                    table[i] = QColorFromColor(aNew[p]).rgb();
            }
        }
        aImage.setColorTable(table);
        return;
    }
    // Every other depth: compare with a copy taken before any replacement.
    const QImage before = aImage.copy();
    for (int y = 0; y < aImage.height(); ++y) {
        for (int x = 0; x < aImage.width(); ++x) {
            const TColor pixel = ColorFromQColor(before.pixelColor(x, y));
            for (int p = 0; p < pairs; ++p) {
                const bool match = (depth == 15 || depth == 16)
                                       ? ColorTo16BitPixel(pixel, depth) == ColorTo16BitPixel(anOld[p], depth)
                                       : pixel == anOld[p];
                if (match) {
                    aImage.setPixelColor(x, y, QColorFromColor(aNew[p]));
                    break;
                }
            }
        }
    }
}

// ---- TColorSpeedBtn ----

TColorSpeedBtn::TColorSpeedBtn(QWidget *aParent)
    : QToolButton(aParent)
    , fColor(ColorFromQColor(aParent ? aParent->palette().color(QPalette::Window)
                                     : palette().color(QPalette::Button)))
{
    setAutoRaise(true);
    setColor(fColor);
}

void TColorSpeedBtn::setColor(TColor aColor)
{
    fColor = aColor;
    const ButtonShadesT shades = GetButtonShades(aColor);
    QPalette p = palette();
    p.setColor(QPalette::Button, QColorFromColor(aColor));
    p.setColor(QPalette::Light, QColorFromColor(shades.light));
    p.setColor(QPalette::Midlight, QColorFromColor(shades.light));
    p.setColor(QPalette::Dark, QColorFromColor(shades.dark));
    p.setColor(QPalette::Mid, QColorFromColor(shades.dark));
    setPalette(p);
}

// ---- TMouseEventImage ----

TMouseEventImage::TMouseEventImage(QWidget *aParent)
    : QLabel(aParent)
{
    setCursor(Qt::PointingHandCursor);
    // Pictures are stretched only when the screen is scaled.
    setScaledContents(GetAppliedDPI() != 96);
}

void TMouseEventImage::enterEvent(QEnterEvent *anEvent)
{
    emit mouseEntered();
    QLabel::enterEvent(anEvent);
}

void TMouseEventImage::leaveEvent(QEvent *anEvent)
{
    emit mouseLeft();
    QLabel::leaveEvent(anEvent);
}

void TMouseEventImage::mouseReleaseEvent(QMouseEvent *anEvent)
{
    if (anEvent->button() == Qt::LeftButton && rect().contains(anEvent->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(anEvent);
}

// ---- TImgButton ----

TImgButton::TImgButton(QObject *anOwner)
    : QObject(anOwner)
    , fImage(new TMouseEventImage)
{
    connect(fImage, &TMouseEventImage::mouseEntered, this, [this] {
        if (!fHighlight.isNull())
            showPicture(fHighlight);
    });
    connect(fImage, &TMouseEventImage::mouseLeft, this, [this] {
        if (!fNormal.isNull())
            showPicture(fNormal);
    });
    connect(fImage, &TMouseEventImage::clicked, this, [this] { emit clicked(fImage); });
}

TImgButton::~TImgButton()
{
    if (!fImage->parent())
        delete fImage;
}

void TImgButton::setParent(QWidget *aParent)
{
    fImage->setParent(aParent);
    if (aParent)
        fImage->show();
}

QImage TImgButton::LoadScaledImage(const QString &aFileName)
{
    QImageReader reader(aFileName);
    QImage picture = reader.read();
    if (picture.isNull())
        throw ETarvoError(QStringLiteral("Afbeelding %1 kan niet worden geladen: %2")
                              .arg(aFileName, reader.errorString()));
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    if (IsDPIScalingActive()) {
        const QSize target(ScaleToDPI(picture.width()), ScaleToDPI(picture.height()));
        picture = picture.scaled(target * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
}

void TImgButton::setImageNormal(const QString &aFileName)
{
    fNormal = QImage();
    fNormalName = aFileName;
    fNormal = LoadScaledImage(aFileName);
    if (!fNormal.isNull())
        showPicture(fNormal);
}

void TImgButton::setImageHighlight(const QString &aFileName)
{
    fHighlight = QImage();
    fHighlight = LoadScaledImage(aFileName);
    fHighlightName = aFileName;
}

void TImgButton::showPicture(const QImage &aPicture)
{
    fImage->setPixmap(QPixmap::fromImage(aPicture));
}

// ---- TDefEdit ----

TDefEdit::TDefEdit(QWidget *aParent)
    : QObject(aParent)
    , fEdit(new QLineEdit(aParent))
{
    fTextColor = fEdit->palette().color(QPalette::Text);
    fEdit->installEventFilter(this);
}

void TDefEdit::setFontColor(const QColor &aColor)
{
    QPalette p = fEdit->palette();
    p.setColor(QPalette::Text, aColor);
    fEdit->setPalette(p);
}

void TDefEdit::setDefaultText(const QString &aText)
{
    fDefaultText = aText;
    if (fEdit->text().isEmpty()) {
        fEdit->setEchoMode(QLineEdit::Normal); // the hint itself is never hidden
        fEdit->setText(aText);
        setFontColor(QColor(0xC0, 0xC0, 0xC0));
        fDefaultShown = true;
    }
}

void TDefEdit::setTextColor(const QColor &aColor)
{
    fTextColor = aColor;
    setFontColor(aColor);
}

void TDefEdit::setHideCharacters(bool aHide)
{
    fHide = aHide;
    applyHide();
}

void TDefEdit::applyHide()
{
    if (fDefaultShown)
        return;
    if (fHide) {
        fEdit->setEchoMode(QLineEdit::Password);
        fEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 35;")); // "#"
    } else {
        fEdit->setEchoMode(QLineEdit::Normal);
        fEdit->setStyleSheet(QString());
    }
}

QString TDefEdit::text() const
{
    return IsShowingDefault() ? QString() : fEdit->text();
}

void TDefEdit::setText(const QString &aText)
{
    if (fDefaultShown) {
        fDefaultShown = false;
        fEdit->setText(aText);
        applyHide();
        setFontColor(fTextColor);
        return;
    }
    fEdit->setText(aText);
}

bool TDefEdit::IsShowingDefault() const
{
    return fDefaultShown && fEdit->text() == fDefaultText;
}

void TDefEdit::CaretToStart()
{
    if (!IsShowingDefault())
        return;
    fEdit->setFocus();
    fEdit->setCursorPosition(0);
    fEdit->deselect();
}

void TDefEdit::SelectAllUnlessDefault()
{
    if (!IsShowingDefault())
        fEdit->selectAll();
}

void TDefEdit::clearDefault(bool aFocus)
{
    if (!fDefaultShown)
        return;
    fDefaultShown = false;
    fEdit->clear();
    if (aFocus)
        fEdit->setFocus();
    // The style sheet of the hidden characters repolishes the edit, so the
    // colour goes on after it.
    applyHide();
    setFontColor(fTextColor);
}

bool TDefEdit::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    if (aWatched == fEdit) {
        switch (anEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
            clearDefault(true);
            break;
        case QEvent::KeyPress:
            clearDefault(false);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(aWatched, anEvent);
}
