#pragma once

// Dialog S.8 "Jaarruimte": the annual room of the current year, or the
// reservation room an earlier year still offers, from the incomes and the
// other reservations the adviser types. The year list runs from the current
// year (the program's clock) twelve years back; every change computes anew.
// For the current year the third field is factor A, for an earlier year the
// room already used; switching between the two empties it.

#include <QDialog>

class JaarruimteCalculatorT;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TQDWCustomNumEdit;

class TFormJaarRuimte : public QDialog
{
    Q_OBJECT
public:
    explicit TFormJaarRuimte(const JaarruimteCalculatorT &aCalculator, QWidget *aParent = nullptr);

    // Computes the room of the chosen year from the fields.
    void herbereken();

    // The sum of the four incomes and of the two other reservations.
    double inkomen() const;
    double overigeReserveringen() const;

    QGroupBox *grpJaarruimte = nullptr;
    QComboBox *cmbxJaar = nullptr;
    TQDWCustomNumEdit *editWinstUitOnderneming = nullptr;
    TQDWCustomNumEdit *edtInkomenUitTegenwoordigeArbeid = nullptr;
    TQDWCustomNumEdit *edtBelasteOverigeWerkzaamheden = nullptr;
    TQDWCustomNumEdit *edtBelastbarePeriodiekeUitkering = nullptr;
    TQDWCustomNumEdit *edtFOR = nullptr;
    TQDWCustomNumEdit *edtBetaaldePensioenPremiesUitSpaarloon = nullptr;
    QLabel *lblAFactor = nullptr;
    TQDWCustomNumEdit *edtAFactor = nullptr;
    QLabel *lbl55 = nullptr;
    QCheckBox *chkbx55 = nullptr;
    QLabel *lblJaarruimte = nullptr;
    TQDWCustomNumEdit *edtJaarruimte = nullptr;
    QLabel *lblJaarRuimteInfo = nullptr;
    QPushButton *btnSluiten = nullptr;

    static const QString kAFactor;
    static const QString kBenutteJaarruimte;

private:
    void bouwForm();
    void zetAFactorOpmaak(bool aHuidigJaar);

    const JaarruimteCalculatorT &fCalculator;
    bool fBezig = false;
};
