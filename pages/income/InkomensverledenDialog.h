#pragma once

// "Opgeven van variabele jaarinkomens van de afgelopen 3 jaar": the modal
// dialog in which the adviser gives a person's total yearly income of the
// last three years (for temporary employments without a declaration of
// intent and seasonal work) and sees the test income the guarantee rules
// derive from them. The employment page opens it and keeps the amounts.

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class TEuroControlEx;

// The three yearly amounts, last year first.
struct InkomensverledenT
{
    double vorigJaar = 0;
    double tweeJaarGeleden = 0;
    double drieJaarGeleden = 0;

    double Som() const { return vorigJaar + tweeJaarGeleden + drieJaarGeleden; }
    // The average of the three, or last year's amount when that is lower.
    double Toetsinkomen() const;
    // The summary the page shows: the three amounts as "€ 30.000 / ...".
    QString Samenvatting() const;
};

class TfrmInkomensverleden : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInkomensverleden(QWidget *aParent = nullptr);

    void Zet(const InkomensverledenT &aVerleden);
    InkomensverledenT Verleden() const;

    // Leaving any amount: computes and shows the test income.
    void BerekenToetsinkomen();

    // Fields "Vorig jaar :", "2 jaar geleden", "3 jaar geleden".
    TEuroControlEx *Bedrag(int anIndex) const { return fBedragen[size_t(anIndex)]; }
    QLabel *lblToetsinkomen() const { return fToetsinkomen; }
    QPushButton *btnOk() const { return fOk; }
    QPushButton *btnAnnuleren() const { return fAnnuleren; }

    // Opens the dialog (through the program's form runner) on the amounts;
    // on "Ok" they become the dialog's, on "Annuleren" they stay. Returns
    // whether "Ok" was pressed.
    static bool Bewerk(InkomensverledenT &aVerleden, QWidget *aParent = nullptr);

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    std::array<TEuroControlEx *, 3> fBedragen{};
    QLabel *fToetsinkomen;
    QPushButton *fOk;
    QPushButton *fAnnuleren;
};
