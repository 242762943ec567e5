#pragma once

// Tool window S.7 "Executiewaarde bij Nieuwbouw": balances the costs of a
// new-build home against the total financing need (either one computed
// from the other) and hands the figures to the per-lender forced-sale
// value table.

#include "tools/calculators/KostenToolVenster.h"

#include <functional>

class EuroControlT;
class QLabel;
class QPushButton;
class QRadioButton;
struct NieuwbouwBedragenT;

class TfrmNieuwbouwEW : public KostenToolVensterT
{
    Q_OBJECT
public:
    // What "Berekenen" opens once the checks pass (default: the forced-sale
    // value table); tests put their own.
    using ToonTabelT = std::function<void(const NieuwbouwBedragenT &)>;

    explicit TfrmNieuwbouwEW(QWidget *aParent = nullptr, ToonTabelT aToonTabel = {});

    void Activeer() override;
    // Computes the free field of the two ("In te brengen/ Extra te lenen"
    // with rbKosten, else the total financing need); does nothing while a
    // required input is empty.
    void Herbereken();
    // Read-only and colours of the two fields by the radio choice, then
    // Herbereken.
    void rbKostenClick();
    // The checks in their order; the first failure's message, or empty.
    QString Controleer() const;
    // Shows the first check's message, or opens the table.
    void btnRunClick();

    EuroControlT *edtAanneemsom = nullptr;
    EuroControlT *edtMeerwerk = nullptr;
    EuroControlT *edtRenteverlies = nullptr;
    EuroControlT *edtOverigeAankoopkosten = nullptr;
    EuroControlT *edtNotariskostenHypotheek = nullptr;
    EuroControlT *edtAfsluitprovisie = nullptr;
    EuroControlT *edtFinanKosten = nullptr;
    EuroControlT *edtMeerMinder = nullptr;
    EuroControlT *edtBehoefte = nullptr;
    QRadioButton *rbKosten = nullptr;
    QRadioButton *rbTotaal = nullptr;
    QPushButton *btnRun = nullptr;
    QLabel *lblOpmerking = nullptr;

private:
    ToonTabelT fToonTabel;
};
