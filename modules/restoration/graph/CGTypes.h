#pragma once

// The parts of the area graph: points, fonts, axes, grid, background,
// margins and the series with their events. Colours are 32-bit values in
// alpha-red-green-blue order (QRgb).

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

class TCurveGraph;

// One point of a series in pixels, with the axis values it stands for.
struct TCGPoint
{
    qint32 X = 0;
    qint32 Y = 0;
    double YValue = 0;
    double XValue = 0;
};
using TCGBezierPointArray = std::vector<TCGPoint>;

// Fills the points of series aSerieNr in pixel coordinates.
using TCGCalculateArrayEvent =
    std::function<void(TCurveGraph &aSender, int aSerieNr, TCGBezierPointArray &aValues)>;
class TCGSerie;
using TCGCustomDrawEvent =
    std::function<void(TCGSerie &aSender, QImage &aBuffer, const TCGBezierPointArray &aValues)>;
// Draws on a layer of its own (overlay, or just above the background).
using TCGDrawEvent = std::function<void(TCurveGraph &aSender, QImage &aBuffer)>;

struct TCGFont
{
    QString Name = QStringLiteral("Tahoma");
    int Size = -14;
    // The label colour of the axis that owns the font; the only part drawn.
    QRgb Kleur = 0xFFF5F5F5;
};

struct TCGAxis
{
    double Max = 100.0;
    double Min = 0.0;
    QString Caption = QStringLiteral("Axis");
    QRgb Kleur = 0xFFC0C0C0;
    TCGFont Font;
    bool MoneyFormat = false; // labels as money amounts
};

struct TCGGrid
{
    bool Visible = false;
    QRgb Kleur = 0x967F7F7F;
    int XLines = 60;
    int YLines = 10;
};

struct TCGBackground
{
    QRgb Kleur1 = 0xFFA9A9A9;
    QRgb Kleur2 = 0xFFA9A9A9;
    bool Gradient = false;
};

// Kept for the graph's owners; the plot area does not depend on them.
struct TCGMargins
{
    int Left = 10, Top = 10, Right = 10, Bottom = 10;
};

// The X interval in which a series is filled; an unset bound is the
// largest double.
struct TCGSerieDrawRange
{
    static constexpr double kNietGezet = std::numeric_limits<double>::max();
    double From = kNietGezet;
    double To = kNietGezet;
};

class TCGSerie
{
public:
    QRgb Kleur = 0xFFFF0000;
    bool GradShading = true;
    // Owner's data: the series' first and last value.
    double StartValue = std::numeric_limits<double>::max();
    double EindValue = std::numeric_limits<double>::max();
    TCGSerieDrawRange DrawRange;
    TCGBezierPointArray CalculatedBezier;
    TCGCustomDrawEvent OnCustomDraw;
    TCGCalculateArrayEvent OnCalculateArray;
};

// The series in drawing order of their index; reading an index at the
// count adds a new series.
class TCGSeries
{
public:
    int Count() const { return int(fItems.size()); }
    TCGSerie &Items(int anIndex);
    const TCGSerie &Item(int anIndex) const { return *fItems.at(size_t(anIndex)); }
    TCGSerie &Add();
    void Clear() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<TCGSerie>> fItems;
};
