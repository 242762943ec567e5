#pragma once

// The maximum grid of page M.1: one row per arrangement result, the columns
// the adviser switched on (MaximaalKolommen.h).
//
// The first part gives the rules of the cells as functions of a result: the
// outcome codes of the Explain, Advies and GHF columns, the loan-to-value and
// the number formats. The second part is the sort of a header click: a
// selection sort on the clicked column (equal maxima come lower annuity rate
// first when sorted descending), then the rows regrouped by outcome: possible
// rows, then "5" (possible with a remark), then "2" (a small shortfall or a
// warning), then "3" and "4" (not possible).
//
// MaximaalGridT dresses a QTableWidget as the grid: row 0 is the header (the
// table's horizontal header), rows 1 and up the table's rows; it maps the
// logical columns onto the shown ones, draws the cells (logos, lender
// communication icons, outcome glyphs, the red "Verplichte aflossing nodig
// !"), keeps one Info button per row in the Advies column and applies the
// widths and scroll bars of a fill.

#include "pages/mortgage/maximum/MaximaalKolommen.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <vector>

class MaximaalCalculationResultT;
class QImage;
class QTableWidget;
class QToolButton;

// ---- The cells ------------------------------------------------------------------------------

// "%<width>.<decimals>f" with the program's decimal comma and thousands
// points ("  365.324"); halves round away from zero as the classic
// formatting did.
QString MaximaalGetal(double aWaarde, int aBreedte, int aDecimalen);

// The Explain code of status S: "1" for 0, 20 and 23 ("5" for 23); "2" for
// a shortfall (requested less the maximum) under 5,000 with S 1, 10 to 13 or
// 21, and for S 16, 19 and 21; "4" for 15; "3" otherwise.
QString MaximaalExplainCode(int aStatus, double aGevraagd, double aMaxLening);
// The Advies code: "1" for S 0, 20 and 23, else the Explain code.
QString MaximaalAdviesCode(int aStatus, double aGevraagd, double aMaxLening);
// The GHF code of code-of-conduct status G: "1" for 0 and 20; "2" for a
// shortfall under 5,000 with G 1, and for G 16, 19 and 21; "4" for 15; "3"
// otherwise.
QString MaximaalGHFCode(int aStatus, double aGevraagd, double aMaxLeningGHF);
// Statuses 8, 9 and 15 leave the amounts and rates empty.
bool MaximaalZonderBedragen(int aStatus);
// The loan-to-value text: base / market value in percent ("%8.1f" + "%"),
// "> 120%" above 120, negative as 0; "n.v.t." without a market value.
QString MaximaalMarktwaardeTekst(double aBasis, double aMarktwaarde);

// What the cells of a row need besides the result.
struct MaximaalCelInvoerT
{
    // The requested mortgage of the pass plus the starter loan.
    double gevraagd = 0;
    // The amount the loan-to-value is taken of.
    double marktwaardeBasis = 0;
    // The arrangement has product features: " (*) " after its name.
    bool productKenmerken = false;
    // The row's logo in the grid's list.
    int logoIndex = 0;
};

using MaximaalCellenT = std::array<QString, kMaximaalKolommen>;

// The cells of a result by logical column.
MaximaalCellenT MaximaalCellen(const MaximaalCalculationResultT &aResultaat, const MaximaalCelInvoerT &anInvoer);

// ---- The sort ---------------------------------------------------------------------------------

// One data row by shown column: its texts and its cell objects.
struct MaximaalRijT
{
    QStringList cellen;
    QList<QVariant> objecten;
};

// A header click: the clicked shown column with its logical column, the
// direction, and where the annuity rate (-1 when hidden) and Explain stand.
struct MaximaalSorteringT
{
    int gridKolom = 0;
    int logischeKolom = 0;
    bool aflopend = false;
    int renteKolom = -1;
    int explainKolom = -1;
};

// Whether a logical column compares as a number.
bool MaximaalSorteertOpGetal(int aLogischeKolom);
// Whether equal numbers of a logical column fall back on the annuity rate.
bool MaximaalSorteertMetRente(int aLogischeKolom);

// The selection sort of a header click over the rows.
void SorteerMaximaalRijen(std::vector<MaximaalRijT> &aRijen, const MaximaalSorteringT &aSortering);
// Moves the "5" rows, then the "2" rows, then the "3" and "4" rows to the
// end, each group in its present order.
void GroepeerMaximaalRijen(std::vector<MaximaalRijT> &aRijen, int anExplainKolom);

// ---- The grid ---------------------------------------------------------------------------------

// Communication of a lender's applications, drawn in the WFD column.
struct MaximaalCommunicatieT
{
    bool viaHoofdkantoor = false;
    bool viaFunder = false;
};

class MaximaalGridT : public QObject
{
    Q_OBJECT
public:
    static const QString kVerplichteAflossing;
    // The results from which the grid shows a vertical scroll bar.
    static constexpr int kRijenZonderSchuifbalk = 14;

    explicit MaximaalGridT(QTableWidget *aGrid);
    ~MaximaalGridT() override;

    QTableWidget *Grid() const { return fGrid; }

    // The shown columns in order (logical numbers) and their headers.
    void ZetKolommen(const std::vector<int> &aLogischeKolommen, bool aNHG);
    int KolomAantal() const { return int(fLogisch.size()); }
    // The shown column of a logical column; -1 when hidden.
    int GridKolom(int aLogischeKolom) const;
    // The logical column of a shown column; -1 outside.
    int LogischeKolom(int aGridKolom) const;
    bool Toont(int aLogischeKolom) const { return GridKolom(aLogischeKolom) >= 0; }

    // Rows including the header row.
    int RijAantal() const;
    // Data rows from row 1; at least the header and one row stay.
    void ZetRijAantal(int aRijen);

    // A cell by shown column and row (row 0 the header, "#" for its line
    // break); outside the grid: empty, and writing does nothing.
    QString cells(int aKolom, int aRij) const;
    void setCells(int aKolom, int aRij, const QString &aTekst);
    QVariant objects(int aKolom, int aRij) const;
    void setObjects(int aKolom, int aRij, const QVariant &anObject);
    // A cell by logical column; empty when the column is hidden.
    QString Cel(int aLogischeKolom, int aRij) const;
    void ZetCel(int aLogischeKolom, int aRij, const QString &aTekst);
    void WisObjecten();

    // The logo list of a fill.
    void WisLogos();
    int VoegLogoToe(const QImage &aLogo);
    const std::vector<QPixmap> &Logos() const { return fLogos; }

    // Drawing.
    void ZetKleuren(const QColor &aGrid, const QColor &aVast);
    void ZetKleurenblind(bool anAan);
    bool Kleurenblind() const { return fKleurenblind; }
    // The lender communication of an arrangement; without it the WFD column
    // stays blank.
    void ZetCommunicatie(std::function<MaximaalCommunicatieT(const QString &anArrangement)> aBron);
    MaximaalCommunicatieT Communicatie(int aRij) const;

    // The Info buttons of the Advies column: one per data row with an id,
    // image 9 ("info") where the Advies cell is "1", image 8 otherwise;
    // a click reports the row and whether it was possible.
    void PlaatsInfoKnoppen();
    void VerwijderInfoKnoppen();
    QToolButton *InfoKnop(int aRij) const;
    std::function<void(int aRij, bool aMogelijk)> OnInfo;

    // Widths of a fill: wide enough for each text, then the fixed widths
    // of the narrow and hidden columns; a horizontal scroll bar whenever the
    // columns do not fit, a vertical one from 15 results.
    void PasBreedtesAan(int anAantalResultaten);
    // The header widths of a fill: the widest line the caption is drawn in
    // (its words packed to its widest word, at most three lines) + the
    // header's own margins; the header high enough for all its lines.
    void ZetKopBreedtes();
    int KopBreedte(int aGridKolom) const;

    // The sort of a header click on a shown column (rows 1 to n - 1, n being
    // 1 + the rows whose first cell is filled), then the grouping.
    void Sorteer(int aGridKolom, bool anAflopend);
    std::vector<MaximaalRijT> LeesRijen(int aVan, int aTot) const;
    void SchrijfRijen(int aVan, const std::vector<MaximaalRijT> &aRijen);

    // The hint of a row: its Informatie cell when shown.
    QString Hint(int aRij) const;

private:
    class TekenaarT;

    QTableWidget *fGrid;
    std::vector<int> fLogisch;
    std::array<int, kMaximaalKolommen> fGridKolom{};
    std::vector<QPixmap> fLogos;
    QColor fGridKleur;
    QColor fVastKleur;
    bool fKleurenblind = false;
    std::function<MaximaalCommunicatieT(const QString &)> fCommunicatie;
};
