#include "analysis/accounts/VSMobligatieObject.h"

#include "model/ModelBeleggingsrekening.h"

#include <algorithm>

namespace {

RekeningProjectieT vsmProjectie(const VSMobligatieCalculatorT &c)
{
    // The years simulated: 0 up to the last year.
    const auto n = std::size_t(c.laatsteJaar() + 1);
    const auto deel = [n](const VSMobligatieCalculatorT::JaarTabelT &aTabel) {
        return std::vector<double>(aTabel.begin(), aTabel.begin() + std::ptrdiff_t(n));
    };
    return {deel(c.getKapitaal()), deel(c.getStortingen()), deel(c.getOnttrekkingen()),
            deel(c.getUitbetalingen())};
}

} // namespace

BeleggenVSMobligatieCalculationObjectT::BeleggenVSMobligatieCalculationObjectT(
    BeleggenSparenParametersT aParameters, const VSMobligatieCalculatorT &aCalculator)
    : BeleggenProjectieCalculationObjectT(std::move(aParameters), vsmProjectie(aCalculator),
                                          {QStringLiteral("Storting in V.S.M. Obligaties"),
                                           QStringLiteral("Onttrekking uit V.S.M. Obligaties"),
                                           QStringLiteral("Opbrengst uit V.S.M. Obligaties")})
{
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
maakVSMobligatieObject(const BeleggingsrekeningDataT &aRekening,
                       BeleggenSparenParametersT aParameters)
{
    BeleggingsrekeningDataT kopie;
    kopie.assign(aRekening);
    VSMobligatieCalculatorT calculator(kopie);
    calculator.bereken();
    aParameters.naam = QStringLiteral("VSM obligaties");
    const int eindjaar = std::clamp(kopie.Looptijd.getValue(), 0, calculator.laatsteJaar());
    aParameters.einddoel = calculator.getKapitaal()[std::size_t(eindjaar)];
    return std::make_unique<BeleggenVSMobligatieCalculationObjectT>(std::move(aParameters), calculator);
}
