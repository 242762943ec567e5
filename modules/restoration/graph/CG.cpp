#include "modules/restoration/graph/CG.h"

#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

using namespace TCGDraw;

TCGSerie &TCGSeries::Items(int anIndex)
{
    if (anIndex >= Count())
        return Add();
    return *fItems.at(size_t(anIndex));
}

TCGSerie &TCGSeries::Add()
{
    fItems.push_back(std::make_unique<TCGSerie>());
    return *fItems.back();
}

namespace {

// Whole euros with Dutch thousands separators, "€ " in front.
QString geldTekst(double aBedrag)
{
    const double heel = RoundHalfEven(aBedrag, 0);
    QString tekst = QLocale(QLocale::Dutch, QLocale::Netherlands).toString(qint64(heel));
    return QStringLiteral("€ ") + tekst;
}

int nearest(double aWaarde)
{
    return int(RoundHalfEven(aWaarde, 0));
}

double som(const TCGBezierPointArray &a, size_t n)
{
    double s = 0;
    for (size_t i = 0; i < n; ++i)
        s += a[i].YValue;
    return s;
}

// True when series a lies under series b: the larger sum first.
bool onder(const TCGSerie &a, const TCGSerie &b)
{
    const TCGBezierPointArray &pa = a.CalculatedBezier;
    const TCGBezierPointArray &pb = b.CalculatedBezier;
    if (pa.size() < 2 || pb.size() < 2)
        return false;
    const size_t n = std::min(pa.size(), pb.size());
    return som(pa, n) > som(pb, n);
}

} // namespace

TCurveGraph::TCurveGraph(QImage *anImage) : fImage(anImage), fTekstMaat(std::make_shared<TCGTekstMaatT>()) {}

void TCurveGraph::SetTekstMaat(std::shared_ptr<TCGTekstMaatT> aMaat)
{
    fTekstMaat = aMaat ? std::move(aMaat) : std::make_shared<TCGTekstMaatT>();
}

int TCurveGraph::W() const
{
    return fImage ? fImage->width() : 0;
}

int TCurveGraph::H() const
{
    return fImage ? fImage->height() : 0;
}

int TCurveGraph::RoundHalfUp(double aValue)
{
    const double heel = std::trunc(aValue);
    return int(heel) + (aValue - heel >= 0.5 ? 1 : 0);
}

int TCurveGraph::XToPixel(double x) const
{
    if (RX() == 0)
        return kYAsBreedte;
    return kYAsBreedte + RoundHalfUp((W() - kYAsBreedte) / RX() * x);
}

int TCurveGraph::YToPixel(double y) const
{
    if (RY() == 0)
        return H() - kXAsHoogte;
    return (H() - kXAsHoogte) - RoundHalfUp((H() - kXAsHoogte) / RY() * y);
}

double TCurveGraph::PixelToX(int px) const
{
    const int breedte = W() - kYAsBreedte;
    return breedte == 0 ? 0.0 : double(px) / breedte * RX();
}

double TCurveGraph::PixelToY(int py) const
{
    const int hoogte = H() - kXAsHoogte;
    return hoogte == 0 ? 0.0 : double(hoogte - py) / hoogte * RY();
}

QImage TCurveGraph::nieuweLaag() const
{
    QImage laag(W(), H(), QImage::Format_ARGB32_Premultiplied);
    laag.fill(Qt::transparent);
    return laag;
}

void TCurveGraph::CalculateSerie(int anIndex)
{
    TCGSerie &serie = Series.Items(anIndex);
    if (!serie.OnCalculateArray)
        throw ETarvoError(
            QStringLiteral("Er is geen OnCalculateArray-functie opgegeven bij serie #%1 om de grafiek te berekenen!")
                .arg(anIndex));
    TCGBezierPointArray punten;
    serie.OnCalculateArray(*this, anIndex, punten);
    for (TCGPoint &p : punten) {
        p.XValue = PixelToX(p.X);
        p.YValue = PixelToY(p.Y);
    }
    serie.CalculatedBezier = std::move(punten);
}

void TCurveGraph::Draw()
{
    // Every series first: a failing one leaves the previous picture.
    std::vector<int> volgorde;
    for (int i = 0; i < Series.Count(); ++i) {
        CalculateSerie(i);
        volgorde.push_back(i);
    }
    // Insertion sort: stable, and tolerant of series that count as equal.
    for (size_t i = 1; i < volgorde.size(); ++i)
        for (size_t j = i; j > 0 && onder(Series.Item(volgorde[j]), Series.Item(volgorde[j - 1])); --j)
            std::swap(volgorde[j], volgorde[j - 1]);
    fVolgorde = volgorde;
    fLagen.clear();
    fXLabels.clear();
    fYLabels.clear();
    fYStap = 0;
    if (!fImage || fImage->isNull())
        return;
    DrawBackground();
    for (int index : volgorde)
        DrawSerie(index, Series.Item(index).Kleur);
    DrawXAxis();
    DrawYAxis();
    DrawOverlay();
    if (Grid.Visible)
        DrawGrid();
    componeer();
}

void TCurveGraph::componeer()
{
    if (fImage->format() != QImage::Format_ARGB32_Premultiplied)
        *fImage = fImage->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    fImage->fill(Qt::white);
    QPainter painter(fImage);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QImage &laag : fLagen)
        painter.drawImage(0, 0, laag);
}

void TCurveGraph::DrawBackground()
{
    QImage laag = nieuweLaag();
    if (Background.Gradient)
        VerticalGradient(laag, Background.Kleur1, 0, 255, laag.rect(), Background.Kleur2);
    else
        laag.fill(QColor::fromRgba(Background.Kleur1));
    fLagen.push_back(std::move(laag));

    QImage raster = nieuweLaag();
    for (int y = 0; y < H(); y += 20)
        for (int x = 0; x < W(); x += 20) {
            Pixel(raster, x, y, qRgba(255, 255, 255, 100));
            for (const auto &[dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                Pixel(raster, x + dx, y + dy, qRgba(255, 255, 255, 50));
            for (const auto &[dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
                Pixel(raster, x + dx, y + dy, qRgba(255, 255, 255, 20));
        }
    fLagen.push_back(std::move(raster));

    if (OnDrawBackground) {
        QImage extra = nieuweLaag();
        OnDrawBackground(*this, extra);
        fLagen.push_back(std::move(extra));
    }
}

void TCurveGraph::DrawSerie(int anIndex, QRgb aKleur)
{
    TCGSerie &serie = Series.Items(anIndex);
    QImage laag = nieuweLaag();
    const int basis = H() - kXAsHoogte;
    const TCGSerieDrawRange &bereik = serie.DrawRange;
    bool vorigeInBereik = true;
    int vorigeX = std::numeric_limits<int>::min();
    for (const TCGPoint &p : serie.CalculatedBezier) {
        if (p.X < 0 || p.X >= W() || p.Y < 0 || p.Y >= H() || p.X == vorigeX)
            continue;
        vorigeX = p.X;
        const double x = W() == kYAsBreedte ? 0.0 : RX() / (W() - kYAsBreedte) * (p.X - kYAsBreedte);
        const bool inBereik = (bereik.From == TCGSerieDrawRange::kNietGezet || x > bereik.From)
            && (bereik.To == TCGSerieDrawRange::kNietGezet || x < bereik.To);
        if (inBereik) {
            if (serie.GradShading && p.Y < basis) {
                VerticalGradient(laag, Lighten(aKleur, 80), 0, qAlpha(aKleur), QRect(p.X, p.Y, 1, basis - p.Y),
                                 Lighten(aKleur, -30));
                Pixel(laag, p.X, p.Y, Lighten(aKleur, -30));
            } else {
                VertLine(laag, p.X, p.Y, basis, aKleur);
                Pixel(laag, p.X, p.Y, Lighten(aKleur, -50));
            }
        }
        if (inBereik != vorigeInBereik && p.X >= 1)
            VertLine(laag, p.X, p.Y, basis, Lighten(aKleur, -60));
        vorigeInBereik = inBereik;
    }
    if (serie.OnCustomDraw)
        serie.OnCustomDraw(serie, laag, serie.CalculatedBezier);
    fLagen.push_back(std::move(laag));
}

void TCurveGraph::DrawXAxis()
{
    QImage laag = nieuweLaag();
    const QFont font = GrafiekFont(-9);
    const int basis = H() - kXAsHoogte;
    FillRect(laag, QRect(0, basis, W(), kXAsHoogte), XAxis.Kleur);
    HorzLine(laag, kYAsBreedte, W(), basis, qRgba(255, 255, 255, 255));
    const int bereik = nearest(RX());
    const int eerste = nearest(XAxis.Min);
    const int laatste = nearest(XAxis.Max);
    if (bereik != 0) {
        for (int i = eerste; i <= laatste; ++i) {
            const QString tekst = QString::number(i);
            const int breedte = fTekstMaat->TextWidth(font, tekst);
            int x = nearest(double(i) / bereik * (W() - kYAsBreedte) + kYAsBreedte);
            int links = x - breedte / 2;
            if (i == eerste)
                links = x;
            if (i == laatste) {
                links = x - breedte;
                x -= 1;
            }
            VertLine(laag, x, basis, basis + 4, qRgba(255, 255, 255, 255));
            DrawText(laag, font, links, H() - 18, tekst, XAxis.Font.Kleur);
            fXLabels.push_back({tekst, links, breedte, x});
        }
    }
    fLagen.push_back(std::move(laag));
}

void TCurveGraph::DrawYAxis()
{
    QImage laag = nieuweLaag();
    const QFont font = GrafiekFont(-10);
    const int basis = H() - kXAsHoogte;
    FillRect(laag, QRect(0, 0, kYAsBreedte, basis), XAxis.Kleur);
    VertLine(laag, kYAsBreedte, 0, basis, qRgba(255, 255, 255, 255));
    const int th = fTekstMaat->TextHeight(font, QStringLiteral("W!jYgP"));
    const int n = std::min(15, basis / (th + 12));
    if (n > 0 && RY() > 0) {
        double stap = 10000;
        for (int k = 1; k <= 100; ++k)
            if (k * 10000.0 > RY() / n) {
                stap = k * 10000.0;
                break;
            }
        const int aantal = int(std::trunc(YAxis.Max / stap));
        if (aantal > 0)
            fYStap = stap;
        for (int k = 0; k < aantal; ++k) {
            const double v = k * stap;
            const QString tekst = YAxis.MoneyFormat ? geldTekst(v).mid(2) : QString::number(v, 'f', 0);
            const int rij = k == 0 ? H() - th / 2 - kXAsHoogte : YToPixel(v);
            HorzLine(laag, 54, kYAsBreedte, YToPixel(v), qRgba(255, 255, 255, 255));
            const int breedte = fTekstMaat->TextWidth(font, tekst);
            DrawText(laag, font, 52 - breedte, rij - (th / 2 + 1), tekst, XAxis.Font.Kleur);
            fYLabels.push_back({tekst, 52 - breedte, breedte, rij});
        }
    }
    fLagen.push_back(std::move(laag));
}

void TCurveGraph::DrawGrid()
{
    QImage laag = nieuweLaag();
    for (int i = 1; i <= Grid.XLines; ++i)
        VertLine(laag, XToPixel(RX() / Grid.XLines * i), 0, H() - kXAsHoogte - 1, Grid.Kleur);
    for (int j = 1; j <= Grid.YLines; ++j)
        HorzLine(laag, kYAsBreedte, W(), YToPixel(RY() / Grid.YLines * j), Grid.Kleur);
    fLagen.push_back(std::move(laag));
}

void TCurveGraph::DrawOverlay()
{
    if (!OnDrawOverlay)
        return;
    QImage laag = nieuweLaag();
    OnDrawOverlay(*this, laag);
    fLagen.push_back(std::move(laag));
}

bool TCurveGraph::SaveToFile(const QString &aFileName, int aWidth, int aHeight)
{
    if (aWidth < 1 && aHeight < 1)
        throw ETarvoError(QStringLiteral("Geen geldige afmeting opgegeven!"));
    QImage *vorige = fImage;
    QImage tijdelijk(std::max(aWidth, 0), std::max(aHeight, 0), QImage::Format_ARGB32_Premultiplied);
    if (!tijdelijk.isNull())
        tijdelijk.fill(QColor(226, 226, 226));
    fImage = &tijdelijk;
    bool geschreven = false;
    try {
        Draw();
        if (!tijdelijk.isNull()) {
            if (!tijdelijk.convertToFormat(QImage::Format_RGB32).save(aFileName, "PNG", 30))
                throw ETarvoError(QStringLiteral("De grafiek kon niet worden opgeslagen in ") + aFileName);
            geschreven = true;
        }
    } catch (...) {
        fImage = vorige;
        throw;
    }
    fImage = vorige;
    return geschreven;
}
