#include "calculation/lenderrules/OverbruggingsRegel.h"

#include "calculation/lenderrules/HypotheekValidatie.h"

double OverbruggingsRegelVanValidatieT::getMaximaleOverbrugging(bool aDefinitief, double &aWaarde1, double &aWaarde2,
                                                                double aBedrag, TDateTime aPeildatum,
                                                                double aHypotheek, double aMarktwaarde) const
{
    return fValidatie.getMaximaleOverbrugging(aDefinitief, aWaarde1, aWaarde2, aBedrag, aPeildatum, aHypotheek,
                                              aMarktwaarde);
}
