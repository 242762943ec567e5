#pragma once

// The forced-sale value every lender arrives at for one new build, and the
// share of it the financing need is. The rows come from the product
// database's arrangements (one lender rule run each); the table shows them
// by lender name or by value, each click on a column kind reversing that
// kind's order. The dialog on top of it is opened by "Tonen" on the
// new-build purchase page.

#include <QDialog>
#include <QString>

#include <vector>

class MaximaalProductDbT;
class QTableWidget;

// The six amounts the table is computed from and shows.
struct NieuwbouwBedragenT
{
    double koopsom = 0;
    double meerwerk = 0;
    double volumeMeerwerk = 0;
    double renteverlies = 0;
    double financieringskosten = 0;
    double behoefte = 0;
};

struct NieuwbouwEWRijT
{
    QString geldverstrekker;
    double executiewaarde = 0;
    // The need as a percentage of the forced-sale value; 0 without a
    // positive value.
    double percentage = 0;
};
NieuwbouwEWRijT MaakNieuwbouwEWRij(const QString &aGeldverstrekker, double anExecutiewaarde, double aBehoefte);

// One row per arrangement of the product database (the program's without
// one), in the database's order.
std::vector<NieuwbouwEWRijT> BerekenNieuwbouwExecutiewaarden(const NieuwbouwBedragenT &aBedragen,
                                                             MaximaalProductDbT *aDb = nullptr);

// The texts of the value columns: "  € 250.000,-" and "  95,70 %EW".
QString NieuwbouwEWBedragTekst(double anExecutiewaarde);
QString NieuwbouwEWPercentageTekst(double aPercentage);

// The table's order: names A to Z then Z to A (by first letter), values
// highest first then lowest first; the value and percentage columns share
// one direction. Values are compared as numbers, so amounts above a hundred
// million keep their place.
class NieuwbouwEWVolgordeT
{
public:
    explicit NieuwbouwEWVolgordeT(std::vector<NieuwbouwEWRijT> aRijen) : fRijen(std::move(aRijen)) {}

    // The rows in the next order of the asked column kind; that kind's
    // direction flips.
    std::vector<NieuwbouwEWRijT> Volgende(bool aWaardeKolom);
    const std::vector<NieuwbouwEWRijT> &rijen() const { return fRijen; }

private:
    std::vector<NieuwbouwEWRijT> fRijen;
    bool fNaamOplopend = true;
    bool fWaardeAflopend = true;
};

class NieuwbouwExecutiewaardenDialoogT : public QDialog
{
    Q_OBJECT
public:
    NieuwbouwExecutiewaardenDialoogT(const NieuwbouwBedragenT &aBedragen, std::vector<NieuwbouwEWRijT> aRijen,
                                     QWidget *aParent = nullptr);

    QTableWidget *grid() const { return fGrid; }
    // Fills the grid in the next order of the column kind; a click on a
    // header cell calls it for that cell's kind.
    void VulGrid(bool aWaardeKolom);

private:
    QTableWidget *fGrid = nullptr;
    NieuwbouwEWVolgordeT fVolgorde;
};

// Computes the rows under a busy cursor and shows the dialog modally.
void ToonNieuwbouwExecutiewaarden(const NieuwbouwBedragenT &aBedragen, QWidget *aParent = nullptr,
                                  MaximaalProductDbT *aDb = nullptr);
