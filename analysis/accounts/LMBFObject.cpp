#include "analysis/accounts/LMBFObject.h"

#include "model/ModelBeleggingsrekening.h"

#include <algorithm>

LMBFCalculationObjectT::LMBFCalculationObjectT(BeleggenSparenParametersT aParameters,
                                               const LMBFCalculatorT &aCalculator)
    : BeleggenProjectieCalculationObjectT(
          std::move(aParameters),
          {aCalculator.getKapitaal(), aCalculator.getStortingen(), aCalculator.getOnttrekkingen(),
           aCalculator.getUitbetalingen()},
          {QStringLiteral("Storting in LMBF"), QStringLiteral("Onttrekking uit LMBF"), QString()})
{
}

std::unique_ptr<BeleggenSparenCalculationObjectT> maakLMBFObject(const BeleggingsrekeningDataT &aRekening,
                                                                 BeleggenSparenParametersT aParameters)
{
    BeleggingsrekeningDataT kopie;
    kopie.assign(aRekening);
    LMBFCalculatorT calculator(kopie);
    calculator.bereken();
    aParameters.naam = QStringLiteral("LMBF");
    const int eindjaar = std::clamp(kopie.Looptijd.getValue(), 0, calculator.laatsteJaar());
    aParameters.einddoel = calculator.getKapitaal()[std::size_t(eindjaar)];
    return std::make_unique<LMBFCalculationObjectT>(std::move(aParameters), calculator);
}
