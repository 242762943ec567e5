#pragma once

// The frame of an income-gap planner: a controller that owns the planner's
// form, rebuilds the chart from the form's inputs on every change
// (recalculate), and on a print exports the chart as a 600 × 300 JPEG and
// writes the page beside it in the program's temporary folder, handing it to
// the desktop opener (writeHtmlPage). Both run inside a guard: a failure
// ends the operation and is written to the log; a recalculation fails
// quietly (it runs on every keystroke, the chart keeps what it drew), a print
// the adviser asked for says what went wrong (kAfdrukMislukt and the reason,
// with the page's path where only its opening failed).
// A planner derives from it with its form, its chart specification and its
// page's table; the menu creates the controller, hands it the open dossier's
// household where there is one (neemOver), calls show and frees it.

#include "tools/planners/PlannerGrafiek.h"
#include "tools/planners/PlannerHuishouden.h"

#include <functional>
#include <memory>
#include <optional>

class QChart;
class QChartView;
class QDialog;

// A legend's name on two lines ("Loon gerelateerd<br>na eerste 2 maanden"),
// broken at the space nearest its middle; a name without a space stays.
QString OpTweeRegels(const QString &aNaam);

// Draws a chart specification as stacked bars on a chart view and exports
// it as a JPEG picture.
class PlannerGrafiekTekenaarT
{
public:
    explicit PlannerGrafiekTekenaarT(QChartView &aView) : fView(aView) {}

    // Clears the chart and builds it anew from the specification.
    void teken(const PlannerGrafiekT &aGrafiek);
    // The chart as it stands, 600 × 300 pixels, as a JPEG file.
    bool exporteer(const QString &aBestand) const;
    QChart *grafiek() const;

    static constexpr int kBreedte = 600;
    static constexpr int kHoogte = 300;

private:
    QChartView &fView;
};

class PlannerControllerT
{
public:
    // Hands a written page to the desktop; false when it could not.
    using OpenerT = std::function<bool(const QString &aBestand)>;

    explicit PlannerControllerT(OpenerT anOpener = {});
    virtual ~PlannerControllerT();
    PlannerControllerT(const PlannerControllerT &) = delete;
    PlannerControllerT &operator=(const PlannerControllerT &) = delete;

    // The opening values where the planner resets them, the household taken
    // over on them, then the form shown modally (through the program's form
    // runner).
    void show();
    // The open dossier's persons in place of the designed ones: put on the
    // form now and again after every reset of show.
    void neemOver(const PlannerHuishoudenT &aHuishouden);
    // Rebuilds the chart from the current inputs; false when it failed.
    bool recalculate();
    // The picture and the page of the chart as it stands, handed to the
    // opener; false when any step failed.
    bool writeHtmlPage();

    // The files of the last print.
    const QString &LaatstePagina() const { return fPagina; }
    const QString &LaatsteAfbeelding() const { return fAfbeelding; }
    // The last chart specification drawn.
    const PlannerGrafiekT &LaatsteGrafiek() const { return fGrafiek; }

protected:
    virtual QDialog &form() = 0;
    virtual QChartView &grafiekVak() = 0;
    virtual PlannerGrafiekT bouwGrafiek() = 0;
    virtual QString paginaTitel() const = 0;
    // The page's table rows, up to the picture row.
    virtual QStringList paginaTabel() = 0;
    // The start of the picture row, up to the picture's path.
    virtual QString afbeeldingsRij() const = 0;
    // The lines after the picture row that close the table.
    virtual QStringList paginaSlot() const { return {}; }
    virtual void resetInputs() {}
    // Puts what the household knows over the inputs; what it leaves unknown
    // keeps the opening value.
    virtual void vulIn(const PlannerHuishoudenT &) {}
    // Connects the inputs' change events while the form is shown (true) and
    // disconnects them after it closed (false), for the planners that listen
    // only then.
    virtual void verbindInvoer(bool) {}

private:
    OpenerT fOpener;
    std::optional<PlannerHuishoudenT> fHuishouden;
    PlannerGrafiekT fGrafiek;
    QString fPagina;
    QString fAfbeelding;
};

// Runs the step; a failure is logged under the step's name and answered
// with false, without a message to the adviser; aFout, when given, receives
// the failure's text.
bool PlannerBewaakt(const QString &aStap, const std::function<void()> &aStapUit, QString *aFout = nullptr);

inline const QString kAfdrukMislukt = QStringLiteral("De afdruk is niet gelukt. ");
// What a print says that wrote its page (aPagina; empty when even that
// failed) but could not show it.
QString AfdrukNietGetoond(const QString &aPagina);
