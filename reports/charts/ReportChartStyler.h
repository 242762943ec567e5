#pragma once

// The report look of a chart, shared by the plotters of documents and of
// screens: the palettes, the chart font, the style of the whole chart and
// of each series by its kind (bars, pies, lines), and the value marks.
//
// Qt's charts are flat: the 3D option is kept on the chart (GrafiekIn3D) and
// shown as a drop shadow; gradients and bevels are drawn as brushes. What
// the style fixes that a reader can check - kinds, colours, widths, marks,
// sizes - is set on the chart's own model.

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAbstractBarSeries;
class QAbstractSeries;
class QBarSet;
class QChart;
class QChartView;
class QPieSlice;

// Colour of series i; none means the default palette.
using SerieKleurFunctieT = std::function<QColor(int)>;

// A palette of eleven series colours, taken by index modulo 11.
using SeriePaletT = std::array<QColor, 11>;
QColor KleurUitPalet(const SeriePaletT &aPalet, int anIndex);

// The default palette of eleven colours, by index modulo 11: red, blue,
// green, aqua, teal, fuchsia, lime, maroon, navy, olive, yellow.
QColor GetDefaultSerieColor(int anIndex);
// The same palette under the plotters' name.
QColor GetPlotterSerieColor(int anIndex);
// The font of chart texts: "Calibri" when installed, else "Arial".
QString GetChartFontName();
// A colour lightened by aStappen on the luminance scale 0..240.
QColor LichterKleur(const QColor &aKleur, int aStappen);

// Shows or hides the value marks of every series of the chart; nothing for
// a missing chart.
void SetChartMarksVisible(QChart *aChart, bool aVisible);
// The value marks of a bar, pie or line series; other kinds are left alone.
void SetSerieMarksVisible(QAbstractSeries &aSerie, bool aVisible);

// The report look: the size when neither is -1 (a chart inside a page's
// layout keeps the size the layout gives it), 3D as asked, fonts, the
// background gradient, the legend, and every series styled by its position
// through aKleur (the default palette when empty).
void StyleReportChart(QChartView &aChart, bool aUse3D, const SerieKleurFunctieT &aKleur, int aWidth,
                      int aHeight);

// Styles one series by its kind; answers the index of the next series (a
// bar series counts one per bar set).
int StyleSerie(int anIndex, QAbstractSeries &aSerie, const SerieKleurFunctieT &aKleur);
int StyleBarSerie(int anIndex, QAbstractSeries &aSerie, const SerieKleurFunctieT &aKleur);
int StylePieSerie(int anIndex, QAbstractSeries &aSerie, const SerieKleurFunctieT &aKleur);
int StyleLineSerie(int anIndex, QAbstractSeries &aSerie, const SerieKleurFunctieT &aKleur);

// Whether the chart is drawn in 3D (the user's option "Grafiek in 3D" after
// preparation, the caller's choice after the report style).
bool GrafiekIn3D(const QChart &aChart);
void ZetGrafiekIn3D(QChart &aChart, bool aUse3D);

// A bar that stands for one point with a colour of its own (the bars of a
// year chart): the styling leaves its colour alone.
void ZetEigenKleur(QBarSet &aSet, const QColor &aKleur);
bool HeeftEigenKleur(const QBarSet &aSet);

// Whether a plotter wants the chart shown. A chart inside a page is shown
// or hidden; a free-standing chart of a document only keeps the wish, so
// no window opens.
void ZetGrafiekZichtbaar(QChartView &aChart, bool aZichtbaar);
bool GrafiekZichtbaar(const QChartView &aChart);

// A slice's name. A pie's marks show percentages, so the slice's label is
// its percentage once styled and the legend shows the name.
QString TaartSliceNaam(const QPieSlice &aSlice);
void ZetTaartSliceNaam(QPieSlice &aSlice, const QString &aNaam);

// The chart's title as lines (an empty line counts); shown one under the
// other.
void ZetTitelRegels(QChart &aChart, const QStringList &someRegels);
QStringList TitelRegels(const QChart &aChart);

// Writes the chart's axis and bar numbers the Dutch way ("2.718,5"). An axis
// of years must then not be a plain value axis (it would read "2.026").
void ZetNederlandseGetallen(QChart &aChart);
// Bar labels as euro amounts in the chart's number format ("€ 3.674,5").
void ZetBedragLabels(QAbstractBarSeries &aSerie);

