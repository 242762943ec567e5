#pragma once

#include "analysis/factory/FactoryExtensions.h"

#include <vector>

// The account objects the calculation factory makes from an investment or
// savings account of the dossier.

// One extra deposit (positive) or withdrawal (negative) of an account.
struct RekeningMutatieT
{
    TDateTime datum = 0.0;
    double bedrag = 0.0;
};

// An account whose expected capital per year comes from the outside
// portfolio calculation: after year n from the start its own value is
// entry n − 1 of the table (before the first year ends, the start value);
// beyond the table, or where the table holds 0, the last value stays. The
// account's extra deposits and withdrawals are booked on their dates.
class BeleggenBBCalculationObjectT : public BeleggenSparenCalculationObjectT
{
public:
    BeleggenBBCalculationObjectT(BeleggenSparenParametersT aParameters,
                                 const PortefeuilleTabelT &aTabel,
                                 std::vector<RekeningMutatieT> aMutaties);

    const PortefeuilleTabelT &getTabel() const { return fTabel; }
    const std::vector<RekeningMutatieT> &getRekeningMutaties() const { return fRekeningMutaties; }

    void start(TDateTime aDatum) override;
    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;

private:
    PortefeuilleTabelT fTabel;
    std::vector<RekeningMutatieT> fRekeningMutaties;
    TDateTime fStart;
};

// The deposits and withdrawals of an account's extra-deposit list, one per
// term between their begin and end dates (once for a single one).
std::vector<RekeningMutatieT> rekeningMutaties(const BeleggingsrekeningDataT &aRekening);

// The account builders of the codes that have their own: "VSMOBL" (the
// bond account, "VSM obligaties"), "BRLMBF" ("LMBF") and "BR4LAND" (the
// portfolio table, read through the extensions' reader into a zeroed table).
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakVSMObligatieRekening(const BeleggingsrekeningDataT &aRekening,
                         BeleggenSparenParametersT aParameters);
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakLMBFRekening(const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters);
std::unique_ptr<BeleggenSparenCalculationObjectT>
maakPortefeuilleRekening(const BeleggingsrekeningDataT &aRekening,
                         BeleggenSparenParametersT aParameters,
                         const FactoryExtensions::PortefeuilleLezerT &aLezer);
