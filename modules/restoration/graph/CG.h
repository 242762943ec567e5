#pragma once

// The area graph of capital growth: series of values over years, each drawn
// as a shaded area under its curve, with an X axis band (22 pixels at the
// bottom), a Y axis band with (money) labels (58 pixels at the left), an
// optional grid, a dotted background and caller-drawn annotations.
//
// The graph keeps no values: every Draw asks each series for its points
// (OnCalculateArray) and rebuilds all layers, one image each, which are
// then blended in order onto the caller's image. No widget is involved.

#include "modules/restoration/graph/CGDraw.h"
#include "modules/restoration/graph/CGTypes.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class TCurveGraph
{
public:
    static constexpr int kYAsBreedte = 58;
    static constexpr int kXAsHoogte = 22;

    // The image is the caller's (premultiplied ARGB); it is drawn over.
    explicit TCurveGraph(QImage *anImage);

    QImage *Image() const { return fImage; }
    void SetImage(QImage *anImage) { fImage = anImage; }

    TCGAxis XAxis;
    TCGAxis YAxis;
    TCGBackground Background;
    TCGMargins Margins;
    TCGSeries Series;
    TCGGrid Grid;
    TCGDrawEvent OnDrawOverlay;
    TCGDrawEvent OnDrawBackground;

    // Computes every series, then redraws the whole picture. A series
    // without OnCalculateArray raises before anything is drawn.
    void Draw();
    // Draws at the size given and writes a PNG. Both sizes below 1 raise;
    // one size below 1 draws an empty picture, which is not written (false).
    bool SaveToFile(const QString &aFileName, int aWidth, int aHeight);
    void CalculateSerie(int anIndex);

    int XToPixel(double x) const;
    int YToPixel(double y) const;
    double PixelToX(int px) const;
    double PixelToY(int py) const;

    // The measure of texts; tests fix it.
    void SetTekstMaat(std::shared_ptr<TCGTekstMaatT> aMaat);
    const TCGTekstMaatT &TekstMaat() const { return *fTekstMaat; }

    // The labels the last drawing put on the axes: text, left edge, width,
    // and the row (Y axis) or tick column (X axis).
    struct AsLabelT
    {
        QString tekst;
        int links = 0;
        int breedte = 0;
        int positie = 0;
    };
    const std::vector<AsLabelT> &XLabels() const { return fXLabels; }
    const std::vector<AsLabelT> &YLabels() const { return fYLabels; }
    // The Y step of the last drawing (0 when it drew no Y labels).
    double YStap() const { return fYStap; }
    // The series indexes in the order of the last drawing (first lies under).
    const std::vector<int> &TekenVolgorde() const { return fVolgorde; }

    static int RoundHalfUp(double aValue);

private:
    int W() const;
    int H() const;
    double RX() const { return XAxis.Max - XAxis.Min; }
    double RY() const { return YAxis.Max - YAxis.Min; }
    QImage nieuweLaag() const;

    void DrawBackground();
    void DrawSerie(int anIndex, QRgb aKleur);
    void DrawXAxis();
    void DrawYAxis();
    void DrawGrid();
    void DrawOverlay();
    void componeer();

    QImage *fImage = nullptr;
    std::shared_ptr<TCGTekstMaatT> fTekstMaat;
    std::vector<QImage> fLagen;
    std::vector<AsLabelT> fXLabels;
    std::vector<AsLabelT> fYLabels;
    std::vector<int> fVolgorde;
    double fYStap = 0;
};
