#pragma once

// What the income-gap planners share: the chart a recalculation builds, as
// a plain specification (title, axis titles, categories and per series its
// name, colour, position and tab-joined data text), the page a print writes
// beside the chart's picture, and the program's own temporary folder for
// both. The drawing lives in PlannerGrafiekTekenaar.h; a planner builds the
// specification and the page's table, the frame does the rest.

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

struct PlannerSerieT
{
    QString naam;
    QColor kleur;
    int positie = 0;      // position in the chart's series collection
    QString waarden;      // the data text: "0"-formatted values, tab-separated
    QString categorieen;  // empty: the series gives no categories
    bool eigenSoort = false; // sets its own chart type (stacked columns)
};

struct PlannerGrafiekT
{
    QString titel;                                    // ends in " - grafische weergave"
    QString waardeAsTitel = QStringLiteral("Inkomen (€)");
    QString categorieAsTitel;                         // "Maand" or "Jaar"; empty: no time axis
    bool drieD = false;                               // drawn as stacked bars all the same
    std::vector<PlannerSerieT> series;                // in the order added

    // The series in the order the chart lists them (by position; the order
    // added for equal positions).
    std::vector<PlannerSerieT> opPositie() const;
};

// The data text of values: each rounded half to even to a whole number
// without thousands separators, separated by a tab; with aSlotTab every
// value, the last too, is followed by a tab.
QString PlannerDataTekst(const std::vector<double> &someWaarden, bool aSlotTab);
// One value in the same form ("0"): for the series' names.
QString PlannerBedragTekst(double aWaarde);
// The same for category texts.
QString PlannerCategorieTekst(const QStringList &someCategorieen, bool aSlotTab);
// The numbers of a data text (empty items left out).
std::vector<double> PlannerWaardenUitTekst(const QString &aTekst);

// The start of a tool's page up to and including "<BODY>": title, and the
// style of its body with the width given ("960px").
QStringList ToolPaginaKop(const QString &aTitel, const QString &aBreedte);
// The page of a print, line by line: head, style, title, the planner's
// table, the picture row (aAfbeeldingsRij + the picture's path + "\"></td>",
// no closing row tag), the lines that close the planner's table, and the end.
QStringList PlannerPaginaRegels(const QString &aTitel, const QStringList &someTabelRegels,
                                const QString &anAfbeeldingsRij, const QString &anAfbeeldingPad,
                                const QStringList &someSlotRegels = {});
// Writes the lines in Windows-1252, each ended by CR LF; false when the file
// could not be written.
bool SchrijfPlannerPagina(const QString &aBestand, const QStringList &someRegels);

// A new, empty file with the extension (".jpg", ".html") in this run's
// private temporary folder (PrivateTempFiles.h), mode 0600, removed with
// that folder when the program ends (a viewer can still open the files
// meanwhile). Empty when none can be made.
QString PlannerTijdelijkBestand(const QString &anExtensie);
