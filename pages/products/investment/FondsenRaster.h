#pragma once

// The fund grid F.1, shared by the fund page of a mixed insurance and the
// fund pages of an investment account: a header line, one row per fund of
// the product (risk-profile icon, name, percentage edit, return and cost),
// a footer with the total and the weighted averages, the legend of the
// profile icons and the adviser's investor profile. The rows are built
// anew on every load; the column positions of each page become the grid
// layout's column widths.

#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;

// Where the columns of a grid start, counted from the left edge in pixels,
// for a widest fund name of W pixels.
struct FondsKolomIndelingT
{
    int percentage = 60;    // the edit, its header, the first footer line and the total: W + this
    int procent = 110;      // the "%" after the edit
    int rendement = 160;    // the return
    int rendementKop = 180; // its header, the second footer line and the average return
    int kosten = 260;       // the cost
    int kostenKop = 290;    // its header, the third footer line and the average cost
    int breedte = 390;      // the grid's width
    int rijBoven = 4;       // the labels' and icons' offset in a row of 25

    // The mixed-insurance page and the investment-fund pages.
    static FondsKolomIndelingT GemengdeVerzekering() { return {}; }
    static FondsKolomIndelingT Beleggingsrekening() { return {50, 100, 150, 170, 250, 280, 380, 2}; }
};

// One row as the grid shows it.
struct FondsRijWeergaveT
{
    int icoon = 9;  // 0 unknown, 1 to 8 the profiles, 9 no profile
    QString naam;
    int percentage = 0;
    QString rendement;
    QString kosten;
};

class TfrmGemVerzFondsen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmGemVerzFondsen(QWidget *aParent = nullptr);

    QScrollArea *ScrollBox1;
    QWidget *pnlHeaderFondsen;
    QLabel *lblHeaderFondsnaam;
    QLabel *lblHeaderFondspercentage;
    QLabel *lblHeaderRendement;
    QLabel *lblKostenPercHeader;
    QWidget *pnlFooter;
    QLabel *lblFooterTotaal;
    QLabel *lblFooterLijn1;
    QLabel *lblFooterLijn2;
    QLabel *lblFooterLijn3;
    QLabel *lblTotPerc;
    QLabel *lblGemRendement;
    QLabel *lblGemKosten;
    QGroupBox *grpLegenda;
    std::array<QLabel *, 9> imgLegenda{};
    QGroupBox *grpProfiel;
    QLabel *lblShowProfiel;

    // The form's creation loads the legend from the normal icon list.
    void FormCreate();
};

class GemVerzSpaarfondsenViewT : public ViewPlaneT
{
public:
    GemVerzSpaarfondsenViewT();
    ~GemVerzSpaarfondsenViewT() override;
    TfrmGemVerzFondsen &getForm() const { return *fForm; }

    // The width of a text in the form's font, in pixels.
    int TextWidth(const QString &aText) const;
    // The picture of icon 0 (unknown) to 9 (no profile) of the normal or
    // the colour-blind list.
    static QPixmap GetProfielBitmap(int anIcoon, bool aKleurenblind);
    void LaadLegenda(bool aKleurenblind);

    // Rebuilds the grid: the old rows go, one row per entry comes, with
    // the columns of anIndeling for the widest name W (at most 450, at
    // least the footer's caption + 20). Icons show with aIconen; the legend
    // shows with them.
    void BouwRaster(const std::vector<FondsRijWeergaveT> &someRijen, const FondsKolomIndelingT &anIndeling,
                    bool aIconen, bool aKleurenblind);
    int AantalRijen() const { return int(fEdits.size()); }
    // The percentage edit of a row; none outside the grid.
    QLineEdit *getPercentageEdit(int aRij) const;
    // Whether a widget is one of the grid's percentage edits; its row.
    bool isPercentageEdit(const QObject *aControl) const;
    int getRowControl(const QObject *aControl) const;
    // The value of a row's edit as typed (0 when empty).
    double Percentage(int aRij) const;
    void ZetPercentage(int aRij, double aWaarde);

    // Called with the row whenever the adviser changes a percentage.
    std::function<void(int aRij)> OnPercentageGewijzigd;

    void ToonTotalen(int aTotaal, double aGemRendement, double aGemKosten);
    // The second and third footer lines and both averages.
    void ToonGemiddelden(bool aZichtbaar);
    // The "Profiel" group with its text; hidden with an empty text when
    // aZichtbaar is false.
    void ToonProfiel(bool aZichtbaar, const QString &aTekst);

    // The widest-name width of the last grid.
    int NaamBreedte() const { return fNaamBreedte; }

private:
    void zetKolommen(const FondsKolomIndelingT &anIndeling);

    TfrmGemVerzFondsen *fForm;
    QWidget *fRaster = nullptr;
    QGridLayout *fRasterLayout = nullptr;
    std::vector<QLineEdit *> fEdits;
    int fNaamBreedte = 0;
};
