#pragma once

// Puts the yearly rows of a scenario result into the banded result table and
// into the result chart, and keeps the adviser's column layout (shown
// columns, their order and widths) per kind of scenario. The result page
// makes one for every redraw; the report makes a plain one (no styles,
// widths or stored layout) to print the table and chart without a window.
//
// The table is kept here as a model a grid binds to: the columns in the
// order they were added with their state, the level with its band, and the
// cell texts per row.

#include "pages/results/scenario/ScenarioKolomIndeling.h"
#include "reports/charts/ScenarioGrafiek.h"
#include "ui/controls/QuantumGridData.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QChart;
class ResultaatKolomSetT;
class ScenarioGridBronT;

enum ScenarioLevelT : int {
    SOL_SAMENVATTING = 0,
    SOLLOS_SAMENVATTING = 1,
};

// A column of the table as the grid shows it.
struct ScenarioGridKolomT
{
    int nummer = 0;          // in the column catalogue
    HeaderInfoT header;
    bool zichtbaar = true;
    int positie = 0;         // the sort key of its place in the band
    int breedte = -1;        // pixels; -1: the grid's own
    QString kopStijl;        // the header's style; empty: the grid's own
    bool kiesbaar = true;    // offered in the adviser's column chooser
    bool grafiekMarkering = false;
};

class ScenarioGridColumnsHandlerT
{
public:
    static constexpr int kStandaardBreedte = 50;
    static constexpr int kBandBreedte = 200;
    static inline const QString kStijlKop = QStringLiteral("stBlueDarkBold");
    static inline const QString kStijlAltijdBruto = QStringLiteral("alwaysBrutoStyle");

    // aBron must outlive the handler.
    ScenarioGridColumnsHandlerT(ScenarioGridBronT &aBron, bool aHintsAan, bool aPlain, bool isHuidigeSituatie);
    virtual ~ScenarioGridColumnsHandlerT();
    ScenarioGridColumnsHandlerT(const ScenarioGridColumnsHandlerT &) = delete;
    ScenarioGridColumnsHandlerT &operator=(const ScenarioGridColumnsHandlerT &) = delete;

    bool isPlain() const { return fPlain; }
    bool isHintsAan() const { return fHintsAan; }
    ScenarioLevelT level() const { return fLevel; }
    bool isNetto() const { return fNetto; }
    const ScenarioKolomIndelingT &indeling() const { return fIndeling; }

    // Clears the table and fills it anew: every column of getColumns in
    // ascending number, one band of kBandBreedte, every row's cells; a
    // handler that is not plain applies the layout.
    void fillGrid(ScenarioLevelT aLevel, bool aNetto);

    HeaderInfoT getHeaderInfo(ScenarioLevelT aLevel, int aKolom) const;
    // "Samenvatting" with one band ("Samenvatting" or "Samenvatting los")
    // over the headers of the drawn columns.
    LevelInfoT getLevelInfo(ScenarioLevelT aLevel) const;
    QString getCellTexts(int aKolom, int aRij) const;

    // The stored layout of the column, else the catalogue's; a column whose
    // caption the catalogue lacks is left alone.
    void applyColumnLayout(ScenarioGridKolomT &aKolom);
    // The position again, for a shown column of a handler that is not plain.
    void applyColumnPosition(ScenarioGridKolomT &aKolom);
    void applyAllColumns();
    // Records the table's state in the catalogue and stores it.
    void saveColumnLayout();
    // Forgets the stored layout of this kind; the next redraw shows the
    // catalogue's.
    void resetColumnLayout();

    // The drawn table.
    std::vector<ScenarioGridKolomT> &gridKolommen() { return fGridKolommen; }
    const std::vector<ScenarioGridKolomT> &gridKolommen() const { return fGridKolommen; }
    // The drawn columns in their shown order (by position, hidden ones left out).
    std::vector<const ScenarioGridKolomT *> getoondeKolommen() const;
    int kolomAantal() const { return int(fGridKolommen.size()); }
    int rijAantal() const { return int(fCellen.size()); }
    // The drawn cell of the table's column anIndex.
    QString gridCel(int anIndex, int aRij) const;
    ScenarioGridKolomT *zoekKolom(int aNummer);

    // The series of the chart: rows limited to aRijen when that is not -1.
    std::vector<ScenarioGrafiekReeksT> grafiekReeksen(int aRijen) const;
    // Fills the chart anew (see ScenarioGrafiek.h).
    void buildChart(QChart &aChart, int aRijen, const QString &aTitel) const;

    // The catalogue columns the chart may show (always the year, column 0).
    virtual ResultaatKolomSetT getChartColumns() const;
    // The columns of the table: every catalogue column with a column of its own.
    virtual ResultaatKolomSetT getColumns() const;

    // The catalogue's explanation of the column with that caption.
    QString kolomHint(const QString &aCaption) const;

private:
    int positieVan(const ScenarioGridKolomT &aKolom) const;

    ScenarioGridBronT &fBron;
    bool fHintsAan;
    bool fPlain;
    ScenarioKolomIndelingT fIndeling;
    ScenarioLevelT fLevel;
    bool fNetto = true;
    std::vector<ScenarioGridKolomT> fGridKolommen;
    std::vector<QStringList> fCellen;
};
