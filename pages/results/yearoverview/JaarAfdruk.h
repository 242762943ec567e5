#pragma once

// The print of a year window ("Afdrukken"): on landscape pages, in Arial 10,
// the window caption in bold, the client, the analysis and its change date,
// the caption of the active tab with the year, and then either the tab's
// table (labels clipped to their column, amounts right-aligned, one column
// per year or per run, new pages as needed) or, on a chart tab, the chart
// itself. Every text drawn is also kept, with its page and place, so what
// was printed can be read back.

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTableWidget;
class QWidget;

// The lines above the table.
struct JaarAfdrukKopT
{
    QString titel;           // the window caption, in bold
    QString client;          // two name fields of the client joined by ", "
    QString analyse;         // the dossier's analysis description
    QString wijzigingsdatum; // the dossier's change date
    QString tabblad;         // the caption of the active tab
    QString jaar;            // the year shown
};

// One text as it was placed: its page (0 = first), the point its baseline
// starts (left) or ends (right-aligned) at, in device pixels.
struct JaarAfdrukRegelT
{
    int pagina = 0;
    QPoint plek;
    QString tekst;
    bool vet = false;
    bool rechts = false;
};

class JaarAfdrukT
{
public:
    explicit JaarAfdrukT(JaarAfdrukKopT aKop);

    // The rows of the grid (below its header row): column 1 the label,
    // columns 2 .. aWaardeKolommen + 1 the amounts.
    void zetTabel(const QTableWidget &aGrid, int aWaardeKolommen);
    // A chart printed in place of a table.
    void zetGrafiek(QWidget &aGrafiek);

    // Prints on the device as it is set up (the caller turns it to
    // landscape); answers the number of pages, 0 when it cannot be painted on.
    int druk(QPagedPaintDevice &aDevice);

    const std::vector<JaarAfdrukRegelT> &Regels() const { return fRegels; }
    // Where the chart was put (empty without one).
    QRect GrafiekRechthoek() const { return fGrafiekRechthoek; }

private:
    struct StaatT;
    void tekst(StaatT &aStaat, int anX, const QString &aTekst, bool aVet = false, int aClipBreedte = 0,
               bool aRechts = false);
    void volgendeRegel(StaatT &aStaat, QPagedPaintDevice &aDevice);

    JaarAfdrukKopT fKop;
    const QTableWidget *fGrid = nullptr;
    int fWaardeKolommen = 0;
    QWidget *fGrafiek = nullptr;
    std::vector<JaarAfdrukRegelT> fRegels;
    QRect fGrafiekRechthoek;
};
