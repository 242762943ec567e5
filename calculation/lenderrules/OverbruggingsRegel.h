#pragma once

#include "model/ModelHuidigeWoonsituatie.h"

class BlackboxHypotheekValidatieT;

// The bridging maximum of a lender as the current home asks for it
// (HSKoopFieldT::getMaximaleOverbrugging): the lender's validation engine
// answers from its own rules. The engine must outlive this object.
class OverbruggingsRegelVanValidatieT : public OverbruggingsRegelT
{
public:
    explicit OverbruggingsRegelVanValidatieT(BlackboxHypotheekValidatieT &aValidatie) : fValidatie(aValidatie) {}

    double getMaximaleOverbrugging(bool aDefinitief, double &aWaarde1, double &aWaarde2, double aBedrag,
                                   TDateTime aPeildatum, double aHypotheek, double aMarktwaarde) const override;

private:
    BlackboxHypotheekValidatieT &fValidatie;
};
