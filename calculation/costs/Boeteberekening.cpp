#include "calculation/costs/Boeteberekening.h"

#include "calculation/engine/CalculationUtils.h"

#include <algorithm>

BoeteberekeningCalculationT::BoeteberekeningCalculationT(int aMaanden, double aRestschuld,
                                                         double aBoetevrijBedrag, double aContractRente,
                                                         double aMarktRente)
    : Restschuld(aRestschuld), ContractRente(aContractRente), MarktRente(aMarktRente)
{
    setMaanden(aMaanden);
    setBoetevrijBedrag(aBoetevrijBedrag);
}

void BoeteberekeningCalculationT::setMaanden(int aMaanden)
{
    fMaanden = std::max(aMaanden, 0);
}

void BoeteberekeningCalculationT::setBoetevrijBedrag(double aBedrag)
{
    fBoetevrijBedrag = std::max(aBedrag, 0.0);
}

double BoeteberekeningCalculationT::getBoete() const
{
    const double boetebedrag = Restschuld - fBoetevrijBedrag;
    if (ContractRente <= 0 || MarktRente <= 0 || boetebedrag <= 0)
        return 0;
    return CalculationUtilsT::contanteWaardeRenteverschil(fMaanden, boetebedrag, ContractRente, MarktRente);
}
