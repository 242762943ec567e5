#pragma once

// Tool window S.6 "Premiedepot": the deposit that pays a number of monthly
// premiums at a yearly deposit rate, premiums due at the start or the end
// of each month. The inputs live in the calculation; after each change
// every input is shown back from it, so a corrected input shows at once.

#include "insurers/sns/PremiedepotCalculation.h"
#include "tools/calculators/KostenToolVenster.h"

class EuroControlT;
class QComboBox;
class TNumericEdit;

class TfrmPremiedepot : public KostenToolVensterT
{
    Q_OBJECT
public:
    explicit TfrmPremiedepot(QWidget *aParent = nullptr);

    void Activeer() override;
    // Takes the value of the control left or chosen (nullptr: none) into the
    // calculation and shows every field back.
    void Change(QObject *aSender);

    const PremiedepotCalculationT &berekening() const { return fBerekening; }

    EuroControlT *edtPremie = nullptr;
    TNumericEdit *edtAantalTermijnen = nullptr;
    TNumericEdit *edtRente = nullptr;
    QComboBox *cmbxBeginEinde = nullptr;
    EuroControlT *edtDepot = nullptr;

private:
    PremiedepotCalculationT fBerekening;
};
