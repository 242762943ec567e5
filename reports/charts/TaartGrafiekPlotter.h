#pragma once

// Pies: the composition of one result category in one year of a run, and
// the household's living costs of the current situation. A name keeps its
// slice colour on the plotter: sixteen fixed colours are handed out to new
// names in order, every later name gets the chart's automatic colour.

#include "reports/charts/ReportBaseChart.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class CalculationYearResultsT;
class ChartControlAdapterT;
class HuidigeSituatieFieldT;
class QChartView;
class QPieSeries;

// A slice name (trimmed) and its colour.
struct NameColorPairT
{
    QString naam;
    QColor kleur;
};

class TaartGrafiekPlotterT
{
public:
    TaartGrafiekPlotterT(QChartView &aChart, QString aTitel);
    virtual ~TaartGrafiekPlotterT();
    TaartGrafiekPlotterT(const TaartGrafiekPlotterT &) = delete;
    TaartGrafiekPlotterT &operator=(const TaartGrafiekPlotterT &) = delete;

    // The colour of a name; a new name takes the next fixed colour and is
    // recorded. After sixteen names: an invalid colour (automatic), not
    // recorded.
    QColor getColorForName(const QString &aNaam);
    void addNameColor(const QString &aNaam, const QColor &aKleur);
    // Puts the pie (the chart takes it) on the chart with the report style,
    // 750 x 750.
    void plot(QPieSeries *aSerie);

    const QString &Titel() const { return fTitel; }
    ChartControlAdapterT &Adapter() const { return *fAdapter; }
    // A pie series as the plotters of this kind make it.
    static QPieSeries *NieuweTaart();
    // Adds a slice in the colour of its name; an amount not above 0 adds
    // nothing, and a name already in the pie adds to its slice.
    void voegSliceToe(QPieSeries &aSerie, const QString &aNaam, double aBedrag);

protected:
    QChartView &Chart() const { return fChart; }

private:
    QChartView &fChart;
    std::unique_ptr<ChartControlAdapterT> fAdapter;
    QString fTitel;
    std::vector<NameColorPairT> fKleuren;
    int fUitgedeeld = 0;
};

// The items of one result category in one year: "Bezit" (0), "Schuld" (1),
// "Inkomen" (2) or "Uitgaven" (others; 3, 105 and 106 are used). Small
// items join "Diversen ": with more than 10 items those at or below 5 % of
// the total, with 5 to 10 those at or below 2 %. The chart is hidden when
// the total is not above 0.
class KlasseTaartGrafiekPlotterT : public TaartGrafiekPlotterT
{
public:
    KlasseTaartGrafiekPlotterT(QChartView &aChart, int aCategorie);
    void plot(const CalculationYearResultsT &aJaar);

    static QString TitelVan(int aCategorie);

private:
    int fCategorie;
};

// The living costs of the current situation by group, each group shown
// when its yearly sum is above 0.
std::unique_ptr<ReportBaseChartT> CreateKostenLevensonderhoudGrafiek(const HuidigeSituatieFieldT &aHuidigeSituatie);
