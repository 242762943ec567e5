#pragma once

// Drawing primitives of the area graph on an ARGB image: gradients, label
// boxes with border and shadow, dots, value markers and text. Text is
// measured through TCGTekstMaatT so tests can fix the text height.

#include "modules/restoration/graph/CGTypes.h"

#include <QFont>
#include <QRect>

class TCurveGraph;

// The text measure the graph uses; the default measures with the font.
class TCGTekstMaatT
{
public:
    virtual ~TCGTekstMaatT() = default;
    virtual int TextWidth(const QFont &aFont, const QString &aText) const;
    virtual int TextHeight(const QFont &aFont, const QString &aText) const;
};

namespace TCGDraw {

// "Arial" at a pixel size (negative sizes as the graph gives them).
QFont GrafiekFont(int aSize, bool aBold = false);

// A colour with red, green and blue moved by the amount (clamped), alpha kept.
QRgb Lighten(QRgb aKleur, int anAmount);
QRgb MetAlpha(QRgb aKleur, int anAlpha);

void Pixel(QImage &aBuffer, int x, int y, QRgb aKleur);
void VertLine(QImage &aBuffer, int x, int y1, int y2, QRgb aKleur);
void HorzLine(QImage &aBuffer, int x1, int x2, int y, QRgb aKleur);
void FillRect(QImage &aBuffer, const QRect &aRect, QRgb aKleur);

// Alpha mode 0 keeps the alpha, 1 lowers it by 255 div h a row, 2 raises it.
void VerticalGradient(QImage &aBuffer, QRgb aKleur1, int anAlphaMode, int anAlpha, const QRect &aRect,
                      QRgb aKleur2);
void HorizontalGradient(QImage &aBuffer, QRgb aKleur1, int anAlphaMode, int anAlpha, const QRect &aRect,
                        QRgb aKleur2);
void DrawShadow(QImage &aBuffer, int x, int y, int aWidth, int aHeight);
void DrawLabelBox(QImage &aBuffer, int x, int y, int aWidth, int aHeight, QRgb aKleur, QRgb aKleur2,
                  int anAlpha, bool aGradient, bool aShadow, bool aBorder);
void DrawDot(QImage &aBuffer, int x, int y, QRgb aKleur);
void DrawText(QImage &aBuffer, const QFont &aFont, int x, int y, const QString &aText, QRgb aKleur);
// A marker with a label above the first point of the series at the value;
// false when no point of the series lies at it.
bool DrawValueMarker(TCurveGraph &aGraph, QImage &aBuffer, const QFont &aFont, const QString &aText,
                     double aValue, int aSerie, QRgb aKleur1, QRgb aKleur2, int anAlpha);

} // namespace TCGDraw
