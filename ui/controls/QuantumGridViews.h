#pragma once

// The views of a results grid. Qt's header has no bands, so a level view is
// a band row of our own (one caption over each band's columns, following the
// header's sections) above a table view, with an optional footer strip. The
// cells are drawn by QuantumCellPainterT: a framed cell, an optional picture
// named in the text, an optional darker background and negative amounts in
// red.

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

#include <vector>

class QFrame;
class QHeaderView;
class QTableView;

// A cell text taken apart: "##" file "##" in front names a picture, "@@" then
// asks for the darker background.
struct QuantumCelTekstT
{
    QString file;   // trimmed; empty when none
    QString text;   // what is drawn
    bool darker = false;
};
QuantumCelTekstT ParseQuantumCelTekst(const QString &aDisplayText);
// The cell's colour value (0x00BBGGRR) minus 100.
QColor QuantumDarker(const QColor &aColour);

// The captions of the bands over the header's sections.
class QuantumBandRowT : public QWidget
{
public:
    struct BandT
    {
        QString caption;
        int firstColumn = 0;
        int columnCount = 0;
    };
    QuantumBandRowT(QHeaderView *aHeader, QWidget *aParent);

    void SetBands(std::vector<BandT> aBands);
    const std::vector<BandT> &Bands() const { return fBands; }
    // The band's extent in pixels, as the header lays out its columns.
    QRect BandRect(int aBand) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *anEvent) override;

private:
    QHeaderView *fHeader;
    std::vector<BandT> fBands;
};

// One level: band row, table, footer.
class QuantumBandedViewT : public QWidget
{
public:
    explicit QuantumBandedViewT(QWidget *aParent = nullptr);

    QTableView *Table() const { return fTable; }
    QuantumBandRowT *BandRow() const { return fBandRow; }
    QFrame *Footer() const { return fFooter; }

private:
    QTableView *fTable;
    QuantumBandRowT *fBandRow;
    QFrame *fFooter;
};

// Draws the cells of the adapter's views.
class QuantumCellPainterT : public QStyledItemDelegate
{
public:
    // aShowNegative is read at every drawing (the page may switch it).
    QuantumCellPainterT(const bool &aShowNegative, QObject *aParent);

    void paint(QPainter *aPainter, const QStyleOptionViewItem &anOption, const QModelIndex &anIndex) const override;
    // The room paint() needs: the drawn text (without its markup), its
    // picture and the margins, so a column fitted to its contents cuts
    // nothing off.
    QSize sizeHint(const QStyleOptionViewItem &anOption, const QModelIndex &anIndex) const override;

private:
    const bool &fShowNegative;
};
