#pragma once

#include "model/ModelHuidigeWoonsituatie.h"
#include "products/records/BlackboxRecords.h"

#include <functional>

class BlackboxHypotheekValidatieT;

// The bridging maximum of a lender as the current home asks for it
// (HSKoopFieldT::getMaximaleOverbrugging): the lender's validation engine
// answers from its own rules. The engine must outlive this object, unless
// the object holds the lender record that owns it.
class OverbruggingsRegelVanValidatieT : public OverbruggingsRegelT
{
public:
    explicit OverbruggingsRegelVanValidatieT(BlackboxHypotheekValidatieT &aValidatie) : fValidatie(aValidatie) {}
    // Keeps the lender record, and with it its engine, alive.
    OverbruggingsRegelVanValidatieT(BlackboxMaatschappijP aMaatschappij, BlackboxHypotheekValidatieT &aValidatie)
        : fMaatschappij(std::move(aMaatschappij)), fValidatie(aValidatie)
    {
    }

    double getMaximaleOverbrugging(bool aDefinitief, double &aWaarde1, double &aWaarde2, double aBedrag,
                                   TDateTime aPeildatum, double aHypotheek, double aMarktwaarde) const override;

private:
    BlackboxMaatschappijP fMaatschappij;
    BlackboxHypotheekValidatieT &fValidatie;
};

// The source of the current home's bridging rules: the engine of the lender
// record that aZoek gives for a lender id. A lender without a record, or a
// record without an engine, gives no rule.
OverbruggingsRegelT::BronT OverbruggingsBron(std::function<BlackboxMaatschappijP(int)> aZoek);
