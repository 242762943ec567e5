#pragma once

// The two small windows of the restoration page, run through the form
// runner: the cost details of the new product ("Kosten") and the list of
// term-life premiums ("Risicoverzekeringen").

#include "modules/restoration/formulas/HerstelAdviesUtils.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QDoubleSpinBox;
class QListWidget;

// The total cost percentage the cost check weighs: the expense ratio below
// the threshold, plus the first period's policy costs as a share of the
// premium when there is a monthly premium.
double TotaalKostenPercentage(double anOnderTer, double aPolisKosten1, double aMaandpremie);
// The check's message for a total above the limit; empty when it passes.
QString KostenMelding(double aTotaal);
inline constexpr double kMaxKostenPercentage = 1.25;

class TKostenDetailsDialog : public QDialog
{
    Q_OBJECT
public:
    TKostenDetailsDialog(const herstel::KostenDetailsT &aDetails, double aMaandpremie, QWidget *aParent = nullptr);

    // The details as entered; durations in whole years, fractions cut off.
    herstel::KostenDetailsT Details() const;

    QDoubleSpinBox *edtPolis1, *edtDuur1, *edtPolis2, *edtDuur2;
    QDoubleSpinBox *edtOnderTer, *edtBovenTer, *edtOmslagbedrag, *edtGarantieOpslag;

    // OK: closes only when the total cost percentage is within the limit,
    // otherwise the message and the window stays.
    void accept() override;

private:
    double fMaandpremie;
};

class TfrmRisicoList : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRisicoList(const QStringList &aRegels, QWidget *aParent = nullptr);
    QListWidget *lstRisico;
    // The chosen line; -1 when none is.
    int GekozenRegel() const;
};
