#pragma once

// Tool window S.4 "Courtage en Taxatiekosten": the brokerage on a purchase
// price and the valuation costs of a market value, each shown per estate
// agents' association and as the adviser's own figure (one and the same
// tiered cost of the mortgage cost settings).

#include "calculation/costs/Taxatiekosten.h"
#include "tools/calculators/KostenToolVenster.h"

#include <array>

class EuroControlT;

class TfrmCourtageTaxatiekosten : public KostenToolVensterT
{
    Q_OBJECT
public:
    // The order of the four result edits of each group.
    enum KolomT { NVM, LMV, VBO, Zelf };

    explicit TfrmCourtageTaxatiekosten(QWidget *aParent = nullptr);

    void Activeer() override;
    void Change(QObject *aSender);

    CourtageCalculationT &courtage() { return fCourtage; }
    TaxatiekostenCalculationT &taxatiekosten() { return fTaxatiekosten; }
    double CourtageZelf() const { return fCourtage.getUitkomst(Zelf); }
    double TaxatiekostenZelf() const { return fTaxatiekosten.getUitkomst(Zelf); }

    EuroControlT *edtKoopAanneemsom = nullptr;
    EuroControlT *edtVVW = nullptr;
    // NVM, LMV, VBO, Zelf.
    std::array<EuroControlT *, 4> edtCourtage{};
    std::array<EuroControlT *, 4> edtTaxatiekosten{};

private:
    CourtageCalculationT fCourtage{0};
    TaxatiekostenCalculationT fTaxatiekosten{0};
};
