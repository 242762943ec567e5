// The area graph: the axes' labels and steps, a series filled only inside
// its draw range with one darkened boundary, the larger series underneath,
// a missing point handler that leaves the previous picture, and the PNG.

#include "modules/restoration/graph/CG.h"

#include "core/base/Exceptions.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Text of a fixed height and a width of 6 pixels a character.
class VasteMaatT : public TCGTekstMaatT
{
public:
    explicit VasteMaatT(int aHoogte) : fHoogte(aHoogte) {}
    int TextWidth(const QFont &, const QString &aText) const override { return 6 * int(aText.size()); }
    int TextHeight(const QFont &, const QString &) const override { return fHoogte; }

private:
    int fHoogte;
};

// A series of a constant value over the whole plot; the columns left of the
// plot keep zero points, as the graph's owners fill them.
TCGCalculateArrayEvent vlak(double aWaarde)
{
    return [aWaarde](TCurveGraph &g, int, TCGBezierPointArray &punten) {
        const int w = g.Image()->width();
        punten.assign(size_t(w) + 1, TCGPoint{});
        for (int x = TCurveGraph::kYAsBreedte; x < w; ++x)
            punten[size_t(x)] = {x, g.YToPixel(aWaarde), aWaarde, 0};
    };
}

struct GrafiekT
{
    QImage beeld{900, 484, QImage::Format_ARGB32_Premultiplied};
    TCurveGraph g{&beeld};
    GrafiekT()
    {
        g.SetTekstMaat(std::make_shared<VasteMaatT>(16));
        g.XAxis.Max = 30;
        g.YAxis.Max = 120000;
    }
};

} // namespace

TEST(CurveGraph, XAsLabeltElkJaar)
{
    GrafiekT t;
    t.g.Draw();
    const auto &labels = t.g.XLabels();
    ASSERT_EQ(labels.size(), 31u);
    EXPECT_EQ(labels.front().tekst, QStringLiteral("0"));
    EXPECT_EQ(labels.front().links, 58);
    EXPECT_EQ(labels.back().tekst, QStringLiteral("30"));
    EXPECT_EQ(labels.back().links + labels.back().breedte, 900);
    EXPECT_EQ(labels.back().positie, 899);
    // The ticks are white in the axis band.
    EXPECT_EQ(QColor(t.beeld.pixel(labels[15].positie, 484 - 21)), QColor(Qt::white));
}

TEST(CurveGraph, YAsStapEnLabels)
{
    GrafiekT t;
    t.g.YAxis.MoneyFormat = true;
    t.g.Draw();
    EXPECT_DOUBLE_EQ(t.g.YStap(), 10000);
    const auto &labels = t.g.YLabels();
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels.front().tekst, QStringLiteral("0"));
    EXPECT_EQ(labels.back().tekst, QStringLiteral("110.000"));
    EXPECT_EQ(labels.front().positie, 484 - 8 - 22);
    EXPECT_EQ(labels[1].positie, t.g.YToPixel(10000));

    // A maximum below the step draws no Y labels.
    t.g.YAxis.Max = 9000;
    t.g.Draw();
    EXPECT_TRUE(t.g.YLabels().empty());
}

TEST(CurveGraph, Afbeeldingen)
{
    GrafiekT t;
    EXPECT_EQ(t.g.XToPixel(0), 58);
    EXPECT_EQ(t.g.XToPixel(30), 900);
    EXPECT_EQ(t.g.YToPixel(0), 462);
    EXPECT_EQ(t.g.YToPixel(120000), 0);
    EXPECT_EQ(TCurveGraph::RoundHalfUp(2.5), 3);
    EXPECT_EQ(TCurveGraph::RoundHalfUp(-2.5), -2);
    // An axis range of 0 does not divide by zero.
    t.g.XAxis.Max = 0;
    t.g.YAxis.Max = 0;
    EXPECT_EQ(t.g.XToPixel(5), 58);
    EXPECT_EQ(t.g.YToPixel(5), 462);
    t.g.Draw();
    EXPECT_TRUE(t.g.XLabels().empty());
}

TEST(CurveGraph, TekenbereikVanafJaarVijf)
{
    GrafiekT t;
    TCGSerie &s = t.g.Series.Items(0);
    s.Kleur = 0xFFFF0000;
    s.GradShading = false;
    s.DrawRange.From = 5;
    s.OnCalculateArray = vlak(60000);
    int grenzen = 0;
    s.OnCustomDraw = [&](TCGSerie &, QImage &, const TCGBezierPointArray &) {};
    t.g.Draw();
    const int rij = t.g.YToPixel(30000);
    const int jaar5 = t.g.XToPixel(5);
    // Left of year 5 the background, right of it the series' red.
    EXPECT_EQ(t.beeld.pixelColor(jaar5 - 10, rij), QColor(0xA9, 0xA9, 0xA9));
    EXPECT_EQ(t.beeld.pixelColor(jaar5 + 10, rij), QColor(255, 0, 0));
    // One darkened column: the first past year 5.
    for (int x = 59; x < 899; ++x)
        if (t.beeld.pixelColor(x, rij) == QColor(195, 0, 0))
            ++grenzen;
    EXPECT_EQ(grenzen, 1);
    EXPECT_EQ(t.beeld.pixelColor(jaar5 + 1, rij), QColor(195, 0, 0));
}

TEST(CurveGraph, GrotereSerieLigtOnder)
{
    GrafiekT t;
    t.g.Series.Items(0).OnCalculateArray = vlak(30000);
    t.g.Series.Items(0).Kleur = 0xFF00FF00;
    t.g.Series.Items(1).OnCalculateArray = vlak(90000);
    t.g.Series.Items(1).Kleur = 0xFF0000FF;
    t.g.Draw();
    ASSERT_EQ(t.g.TekenVolgorde(), (std::vector<int>{1, 0}));
    // Below 30,000 the smaller series, drawn last, shows.
    const QColor onder = t.beeld.pixelColor(400, t.g.YToPixel(10000));
    EXPECT_GT(onder.green(), onder.blue());
    const QColor boven = t.beeld.pixelColor(400, t.g.YToPixel(60000));
    EXPECT_GT(boven.blue(), boven.green());
}

TEST(CurveGraph, SerieZonderBerekeningLaatVorigBeeldStaan)
{
    GrafiekT t;
    t.g.Draw();
    const QImage voor = t.beeld.copy();
    for (int i = 0; i < 3; ++i)
        t.g.Series.Items(i).OnCalculateArray = vlak(1000);
    TCGSerie &nieuw = t.g.Series.Items(3); // at the count: a new series
    EXPECT_EQ(t.g.Series.Count(), 4);
    EXPECT_FALSE(bool(nieuw.OnCalculateArray));
    try {
        t.g.Draw();
        FAIL() << "geen fout";
    } catch (const ETarvoError &fout) {
        EXPECT_EQ(fout.message(),
                  QStringLiteral("Er is geen OnCalculateArray-functie opgegeven bij serie #3 om de grafiek te berekenen!"));
    }
    EXPECT_EQ(t.beeld, voor);
}

TEST(CurveGraph, OpslaanAlsPng)
{
    GrafiekT t;
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("grafiek.png"));
    try {
        t.g.SaveToFile(pad, 0, 0);
        FAIL() << "geen fout";
    } catch (const ETarvoError &fout) {
        EXPECT_EQ(fout.message(), QStringLiteral("Geen geldige afmeting opgegeven!"));
    }
    EXPECT_NO_THROW(EXPECT_FALSE(t.g.SaveToFile(pad, 0, 484)));
    t.g.Series.Items(0).OnCalculateArray = vlak(50000);
    ASSERT_TRUE(t.g.SaveToFile(pad, 900, 484));
    QImageReader lezer(pad);
    EXPECT_EQ(lezer.format(), QByteArray("png"));
    EXPECT_EQ(lezer.size(), QSize(900, 484));
    // The graph's own image is untouched.
    EXPECT_EQ(t.g.Image(), &t.beeld);
}
