#include "modules/restoration/graph/CGDraw.h"

#include "modules/restoration/graph/CG.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

int TCGTekstMaatT::TextWidth(const QFont &aFont, const QString &aText) const
{
    return QFontMetrics(aFont).horizontalAdvance(aText);
}

int TCGTekstMaatT::TextHeight(const QFont &aFont, const QString &aText) const
{
    Q_UNUSED(aText);
    return QFontMetrics(aFont).height();
}

namespace TCGDraw {

namespace {

int kanaal(int aWaarde)
{
    return std::clamp(aWaarde, 0, 255);
}

} // namespace

QFont GrafiekFont(int aSize, bool aBold)
{
    QFont font(QStringLiteral("Arial"));
    // Metric-compatible substitutes where Arial itself is not installed.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(std::max(1, std::abs(aSize)));
    font.setBold(aBold);
    return font;
}

QRgb Lighten(QRgb aKleur, int anAmount)
{
    return qRgba(kanaal(qRed(aKleur) + anAmount), kanaal(qGreen(aKleur) + anAmount),
                 kanaal(qBlue(aKleur) + anAmount), qAlpha(aKleur));
}

QRgb MetAlpha(QRgb aKleur, int anAlpha)
{
    return qRgba(qRed(aKleur), qGreen(aKleur), qBlue(aKleur), kanaal(anAlpha));
}

void Pixel(QImage &aBuffer, int x, int y, QRgb aKleur)
{
    if (x < 0 || y < 0 || x >= aBuffer.width() || y >= aBuffer.height())
        return;
    // Source over, on premultiplied pixels.
    QRgb *regel = reinterpret_cast<QRgb *>(aBuffer.scanLine(y));
    const QRgb bron = qPremultiply(aKleur);
    const int a = qAlpha(bron);
    const QRgb doel = regel[x];
    const auto mix = [a](int s, int d) { return s + (d * (255 - a) + 127) / 255; };
    regel[x] = qRgba(mix(qRed(bron), qRed(doel)), mix(qGreen(bron), qGreen(doel)),
                     mix(qBlue(bron), qBlue(doel)), mix(a, qAlpha(doel)));
}

void VertLine(QImage &aBuffer, int x, int y1, int y2, QRgb aKleur)
{
    if (y2 < y1)
        std::swap(y1, y2);
    for (int y = std::max(y1, 0); y <= std::min(y2, aBuffer.height() - 1); ++y)
        Pixel(aBuffer, x, y, aKleur);
}

void HorzLine(QImage &aBuffer, int x1, int x2, int y, QRgb aKleur)
{
    if (x2 < x1)
        std::swap(x1, x2);
    for (int x = std::max(x1, 0); x <= std::min(x2, aBuffer.width() - 1); ++x)
        Pixel(aBuffer, x, y, aKleur);
}

void FillRect(QImage &aBuffer, const QRect &aRect, QRgb aKleur)
{
    for (int y = aRect.top(); y <= aRect.bottom(); ++y)
        HorzLine(aBuffer, aRect.left(), aRect.right(), y, aKleur);
}

namespace {

// The colour of step r of h from c1 to c2, with its alpha.
QRgb stapKleur(QRgb c1, QRgb c2, int r, int h, int anAlpha)
{
    const auto stap = [r, h](int a, int b) { return a - r * (a - b) / h; };
    return qRgba(stap(qRed(c1), qRed(c2)), stap(qGreen(c1), qGreen(c2)), stap(qBlue(c1), qBlue(c2)),
                 kanaal(anAlpha));
}

int volgendeAlpha(int anAlpha, int aMode, int h)
{
    if (aMode == 1)
        return std::max(0, anAlpha - 255 / h);
    if (aMode == 2)
        return std::min(255, anAlpha + 255 / h);
    return anAlpha;
}

} // namespace

void VerticalGradient(QImage &aBuffer, QRgb aKleur1, int anAlphaMode, int anAlpha, const QRect &aRect,
                      QRgb aKleur2)
{
    const int h = aRect.height();
    if (h <= 0)
        return;
    int alpha = anAlpha;
    for (int r = 0; r < h; ++r) {
        HorzLine(aBuffer, aRect.left(), aRect.left() + aRect.width() - 1, aRect.top() + r,
                 stapKleur(aKleur1, aKleur2, r, h, alpha));
        alpha = volgendeAlpha(alpha, anAlphaMode, h);
    }
}

void HorizontalGradient(QImage &aBuffer, QRgb aKleur1, int anAlphaMode, int anAlpha, const QRect &aRect,
                        QRgb aKleur2)
{
    const int w = aRect.width();
    if (w <= 0)
        return;
    int alpha = anAlpha;
    for (int c = 0; c < w; ++c) {
        VertLine(aBuffer, aRect.left() + c, aRect.top(), aRect.top() + aRect.height() - 1,
                 stapKleur(aKleur1, aKleur2, c, w, alpha));
        alpha = volgendeAlpha(alpha, anAlphaMode, w);
    }
}

void DrawShadow(QImage &aBuffer, int x, int y, int aWidth, int aHeight)
{
    constexpr int kDiepte = 9;
    constexpr int kAlpha = 65;
    for (int i = 0; i < kDiepte; ++i) {
        const QRgb kleur = qRgba(0, 0, 0, kAlpha - i * kAlpha / kDiepte);
        HorzLine(aBuffer, x + 4, x + aWidth + 2, y + aHeight + i, kleur);
        VertLine(aBuffer, x + aWidth + i, y + 4, y + aHeight - 1, kleur);
    }
}

void DrawLabelBox(QImage &aBuffer, int x, int y, int aWidth, int aHeight, QRgb aKleur, QRgb aKleur2,
                  int anAlpha, bool aGradient, bool aShadow, bool aBorder)
{
    if (aShadow)
        DrawShadow(aBuffer, x, y, aWidth, aHeight);
    const QRect rect(x, y, aWidth, aHeight);
    if (aGradient)
        VerticalGradient(aBuffer, aKleur, 0, anAlpha, rect, aKleur2);
    else
        FillRect(aBuffer, rect, MetAlpha(aKleur, anAlpha));
    if (aBorder) {
        const QRgb licht = MetAlpha(Lighten(aKleur, aGradient ? 15 : 30), anAlpha);
        const QRgb donker = MetAlpha(Lighten(aKleur, aGradient ? -15 : -20), anAlpha);
        HorzLine(aBuffer, x, x + aWidth - 1, y, licht);
        VertLine(aBuffer, x, y, y + aHeight - 1, licht);
        HorzLine(aBuffer, x, x + aWidth - 1, y + aHeight - 1, donker);
        VertLine(aBuffer, x + aWidth - 1, y, y + aHeight - 1, donker);
    }
}

void DrawDot(QImage &aBuffer, int x, int y, QRgb aKleur)
{
    Pixel(aBuffer, x, y, aKleur);
    const QRgb buur = MetAlpha(Lighten(aKleur, 20), 150);
    const QRgb schuin = MetAlpha(Lighten(aKleur, 40), 50);
    for (const auto &[dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        Pixel(aBuffer, x + dx, y + dy, buur);
    for (const auto &[dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        Pixel(aBuffer, x + dx, y + dy, schuin);
}

void DrawText(QImage &aBuffer, const QFont &aFont, int x, int y, const QString &aText, QRgb aKleur)
{
    if (aBuffer.isNull())
        return;
    QPainter painter(&aBuffer);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(aFont);
    painter.setPen(QColor::fromRgba(aKleur));
    painter.drawText(QRect(x, y, 4000, 400), Qt::AlignLeft | Qt::AlignTop, aText);
}

bool DrawValueMarker(TCurveGraph &aGraph, QImage &aBuffer, const QFont &aFont, const QString &aText,
                     double aValue, int aSerie, QRgb aKleur1, QRgb aKleur2, int anAlpha)
{
    if (aSerie < 0 || aSerie >= aGraph.Series.Count())
        return false;
    const int rij = aGraph.YToPixel(aValue);
    const TCGBezierPointArray &punten = aGraph.Series.Item(aSerie).CalculatedBezier;
    const auto punt = std::find_if(punten.begin(), punten.end(), [rij](const TCGPoint &p) { return p.Y == rij; });
    if (punt == punten.end())
        return false;
    const QRgb wit = qRgba(255, 255, 255, 127);
    VertLine(aBuffer, punt->X, punt->Y - 8, punt->Y, wit);
    DrawDot(aBuffer, punt->X, punt->Y - 8, qRgba(255, 255, 255, 255));
    const int tw = aGraph.TekstMaat().TextWidth(aFont, aText);
    const int th = aGraph.TekstMaat().TextHeight(aFont, aText);
    const int breedte = tw + 7;
    const int hoogte = th + 4;
    int links = punt->X - tw - 4;
    if (links < TCurveGraph::kYAsBreedte + 1)
        links = TCurveGraph::kYAsBreedte + 1;
    if (punt->X >= aBuffer.width() - 1)
        links = aBuffer.width() - breedte - 1;
    const int boven = punt->Y - 8 - hoogte;
    DrawLabelBox(aBuffer, links, boven, breedte, hoogte, aKleur1, aKleur2, anAlpha, true, true, true);
    DrawText(aBuffer, aFont, links + 3, boven + 2, aText, qRgba(0, 0, 0, 255));
    return true;
}

} // namespace TCGDraw
