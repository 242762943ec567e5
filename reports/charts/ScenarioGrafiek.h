#pragma once

// The result chart of a scenario: one line per chart column of the table
// over the years, in the column's catalogue colour and thickness, on a
// currency axis. Built on any QChart (the page's chart view, or a chart
// rendered to a picture for the report).

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QChart;
class QImage;
class ResultaatKolomSetT;
class ResultaatScenarioBaseEngineColumnHandlerT;

// One chart column: its caption, the cell texts of the charted rows, the
// line's thickness and colour, and whether it is drawn at all.
struct ScenarioGrafiekReeksT
{
    int kolom = 0;
    QString naam;
    QStringList waarden;
    int lijnDikte = 1;
    QString kleur;
    bool tonen = false;

    // The values joined by "," as the chart takes them.
    QString waardenTekst() const { return waarden.join(QLatin1Char(',')); }
};

// The columns a scenario chart may show: the year always, and every
// column the catalogue draws by default or the adviser put in the chart.
ResultaatKolomSetT ScenarioGrafiekKolommen(const ResultaatScenarioBaseEngineColumnHandlerT &aCatalogus);

// One record per column of the set, in number order, over aRijen rows
// whose cells aCel gives: shown when some cell holds a value other than 0
// and the catalogue draws it by default or the adviser put it in the chart.
std::vector<ScenarioGrafiekReeksT>
ScenarioGrafiekReeksen(const ResultaatScenarioBaseEngineColumnHandlerT &aCatalogus, const ResultaatKolomSetT &aKolommen,
                       int aRijen, const std::function<QString(int aKolom, int aRij)> &aCel);

namespace ScenarioGrafiek {

inline const QString kKleurTekst = QStringLiteral("#000000");
inline const QString kKleurPlot = QStringLiteral("#F5F5F5");
inline const QString kVerloopVan = QStringLiteral("#ffffff");
inline const QString kVerloopNaar = QStringLiteral("#d9eaf7");
inline const QString kLettertype = QStringLiteral("Tahoma");
inline constexpr int kLetterGrootte = 10;

// The pen width of a catalogue thickness: thick lines stand out clearly.
int penBreedte(int aLijnDikte);

// Clears the chart and draws the shown series; the first record is the
// category axis (the years). The title is left off when empty.
void vul(QChart &aChart, const std::vector<ScenarioGrafiekReeksT> &aReeksen, const QString &aTitel);

// The chart drawn on a picture of that size, without a window.
QImage teken(QChart &aChart, QSize aGrootte);

} // namespace ScenarioGrafiek
