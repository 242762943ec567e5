#pragma once

// The results window of the monthly-cost comparer: per construction a grid
// of its months, a net and a gross comparison grid with the differences
// between the constructions, a net and a gross line chart, the display
// modes of menu "Toon jaren" and the printouts of menu "Printen" (pages and
// chart bitmaps in the program's own temporary folder, handed to the
// desktop). The input window fills it (SetInvoer, SetConstructie, Toon) and
// shows it modally.

#include "tools/comparer/VergelijkerAfdruk.h"
#include "tools/comparer/VergelijkerRegels.h"

#include <QDialog>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QAction;
class QChartView;
class QLabel;
class QTabWidget;
class QTableWidget;

// The painter of the five grids: a construction grid's rows past its fixed
// period in RGB (231, 229, 255), the others and the comparison grids in
// RGB (227, 241, 255); an amount with a minus sign in red; the text 2 pixels
// from the left edge.
class VergelijkerCelTekenaarT : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // aRentevastePeriode: the fixed period of the grid's construction;
    // nullopt for a comparison grid.
    using PeriodeT = std::function<std::optional<int>()>;
    VergelijkerCelTekenaarT(PeriodeT aRentevastePeriode, QObject *aParent);

    // The colour of a cell of month aMaand (-1: no month).
    static QColor Achtergrond(std::optional<int> aRentevastePeriode, int aMaand);
    static bool IsNegatief(const QString &aTekst);

    void paint(QPainter *aPainter, const QStyleOptionViewItem &anOption, const QModelIndex &anIndex) const override;

private:
    PeriodeT fPeriode;
};

class TfrmMaandlastenVergelijkerResultaten : public QDialog
{
    Q_OBJECT
public:
    using OpenerT = std::function<bool(const QString &aBestand)>;

    explicit TfrmMaandlastenVergelijkerResultaten(OpenerT anOpener = {}, QWidget *aParent = nullptr);
    ~TfrmMaandlastenVergelijkerResultaten() override;

    // The common inputs; all constructions not computed, mode "Alle jaren".
    void SetInvoer(int aLooptijd, int aRvp1, double aBelasting, int aRvp2, int aRvp3, double aHoofdsom, double aRen1,
                   double aRen2, double aRen3, double aRenNa1, double aRenNa2, double aRenNa3);
    // The rate the interest is deducted at (the chosen rate, at most the
    // law's maximum), for the printout.
    void SetAftrek(double anAftrek) { fInvoer.aftrek = anAftrek; }
    // Construction n (1..3) with its months; another number is ignored.
    void SetConstructie(const MaandlastenReeksT &aRijen, int n, int aPercentage, double anAnnuiteit);
    // Fills labels, grids and charts for the current mode.
    void Toon();

    ToonModusT Modus() const { return fModus; }
    void ZetModus(ToonModusT aModus); // and Toon

    // The printouts; false when a step failed (silently for the adviser).
    bool PrintConstructie(int n);
    bool PrintLastenvergelijking(bool aNetto);
    const QString &LaatstePagina() const { return fPagina; }
    const QString &LaatsteAfbeelding() const { return fAfbeelding; }

    // The grid's texts, row by row (the printouts' source).
    static GridTekstenT GridTeksten(const QTableWidget &aGrid);
    QTableWidget *grid(int aIndex) const; // 0..2 constructions, 3 net, 4 gross

    QLabel *lblAnnuiteit[kVergelijkerConstructies]{};
    QLabel *lblLineair[kVergelijkerConstructies]{};
    QLabel *lblAnnPercentage[kVergelijkerConstructies]{};
    QLabel *lblLinPercentage[kVergelijkerConstructies]{};
    QTabWidget *PageControl = nullptr;
    QTableWidget *gridConstructie1 = nullptr, *gridConstructie2 = nullptr, *gridConstructie3 = nullptr;
    QTableWidget *gridNetto = nullptr, *gridBruto = nullptr;
    QChartView *GrafiekNetto = nullptr, *grafiekBruto = nullptr;
    QAction *EnkeleJaren1 = nullptr, *Allejaren1 = nullptr, *Allemaanden1 = nullptr;
    QAction *Constructie11 = nullptr, *Constructie21 = nullptr, *Constructie31 = nullptr;
    QAction *NettoLastenvergelijking1 = nullptr, *BrutoLastenvergelijking1 = nullptr;

private:
    void FormCreate();
    void vulConstructieGrid(int n, const std::vector<int> &someMaanden);
    void vulVergelijking(QTableWidget *aGrid, bool aNetto, const std::vector<int> &someMaanden);
    void VulGrafiek(QChartView *aGrafiek, bool aNetto);
    bool schrijfPagina(const QString &aStap, const std::function<QStringList(const QString &aPagina)> &someRegels);

    VergelijkerResultaatInvoerT fInvoer;
    VergelijkerConstructiesT fConstructies;
    ToonModusT fModus = toonAlleJaren;
    OpenerT fOpener;
    QString fPagina;
    QString fAfbeelding;
};
