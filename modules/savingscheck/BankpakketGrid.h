#pragma once

// The result grid and the bar chart of the bank-package pages BP.1 and
// BP.2. The grid is a plain table of texts: row 0 the banks' names, column
// 0 the row labels; its delegate draws it as the pages want it (the fixed
// cells and the total row in the required-answer colour, the difference row
// red where a bank is dearer than the reference and green where not, the
// names on up to three lines). The chart shows each bank's difference from
// the reference as a bar.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>

#include <vector>

class QChart;
class QTableView;

// How a page's grid is laid out.
struct BankGridOpzetT
{
    int rijen;
    int kolommen;
    int eersteKolomBreedte;
    QString hoek;          // cell (0,0)
    QStringList rijLabels; // rows 1..
    int verschilRij;       // red/green
    int kleurRij;          // in the required-answer colour like the fixed cells
    int opmerkingRij;      // "<klik>" where a bank has a remark
};

class BankGridModelT : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit BankGridModelT(const BankGridOpzetT &anOpzet, QObject *aParent = nullptr);

    int rowCount(const QModelIndex &aParent = {}) const override;
    int columnCount(const QModelIndex &aParent = {}) const override;
    QVariant data(const QModelIndex &anIndex, int aRol = Qt::DisplayRole) const override;

    QString Tekst(int aRij, int aKolom) const { return fCellen.at(aRij).at(aKolom); }
    void ZetTekst(int aRij, int aKolom, const QString &aTekst);
    // Empties rows vanRij.. of the columns.
    void LeegKolommen(int vanRij, int vanKolom, int totKolom);
    const BankGridOpzetT &Opzet() const { return fOpzet; }

private:
    BankGridOpzetT fOpzet;
    std::vector<QStringList> fCellen;
};

class BankGridDelegateT : public QStyledItemDelegate
{
public:
    BankGridDelegateT(const BankGridOpzetT &anOpzet, QColor aVerplichtKleur, QObject *aParent = nullptr);
    void paint(QPainter *aPainter, const QStyleOptionViewItem &anOptie, const QModelIndex &anIndex) const override;

    // The three lines of a header cell: the part before the first blank
    // (empty without one); of the rest (at most 40 characters, trimmed) all
    // of it when it has no blank, else its part before its first blank; and
    // what follows that blank (at most 40, trimmed).
    static QStringList KopRegels(const QString &aNaam);
    // The colour of a difference cell's text: red when the bank is dearer
    // (the text has no "-"), green otherwise.
    static QColor VerschilKleur(const QString &aTekst);

private:
    BankGridOpzetT fOpzet;
    QColor fVerplicht;
};

// Sizes the view to the layout: rows 20 pixels, the header row 45, columns
// 75 and the first as the layout says; no headers of the view's own.
void ZetBankGridOp(QTableView &aView, const BankGridOpzetT &anOpzet);

// An amount of the grid: "-" for 0, otherwise "€ " and two decimals, a
// minus between the euro sign and the digits.
QString BedragOfStreepje(double anAmount);

// The label under a bar: the name up to and including its first blank, a
// carriage return, the rest (at most 60 characters); a name without a blank
// stands whole behind the carriage return.
QString BankAsLabel(const QString &aNaam);

struct BankStaafT
{
    QString naam;
    double waarde;
};
// Sets the chart up once: wall colour E3F1FE, margins, no legend.
void ZetBankGrafiekOp(QChart &aGrafiek);
// Replaces every series by one bar per bank (colours from the second bar
// on as the pages give them) and a black zero line.
void VulBankGrafiek(QChart &aGrafiek, const std::vector<BankStaafT> &aStaven);
