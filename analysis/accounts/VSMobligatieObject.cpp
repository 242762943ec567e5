#include "analysis/accounts/VSMobligatieObject.h"

#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"

#include <algorithm>

BeleggenVSMobligatieCalculationObjectT::BeleggenVSMobligatieCalculationObjectT(
    BeleggenSparenParametersT aParameters, std::shared_ptr<BeleggingsrekeningDataT> aRekening,
    std::unique_ptr<VSMobligatieCalculatorT> aCalculator)
    : BeleggenSparenCalculationObjectT(aParameters), fRekening(std::move(aRekening)),
      fCalculator(std::move(aCalculator)), fStartJaar(YearOfDate(aParameters.startDatum))
{
}

double BeleggenVSMobligatieCalculationObjectT::tabelWaarde(
    const VSMobligatieCalculatorT::JaarTabelT &aTabel) const
{
    // A term past the last year keeps the last year's value.
    if (fJaarIndex < 0)
        return 0.0;
    const int laatste = fCalculator->laatsteJaar();
    return aTabel[std::size_t(std::min(fJaarIndex, laatste))];
}

void BeleggenVSMobligatieCalculationObjectT::beforeStep(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::beforeStep(aDatum);
    if (isGesloten())
        setWaarde(0.0);
}

void BeleggenVSMobligatieCalculationObjectT::doTerm(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::doTerm(aDatum);
    fJaarIndex = YearOfDate(aDatum) - fStartJaar;
    if (!isGesloten())
        setWaarde(tabelWaarde(fCalculator->getKapitaal()) * getAandeelFactor());
}

void BeleggenVSMobligatieCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    BeleggenSparenCalculationObjectT::collectYear(aJaar);
    if (!isBegonnen() || fJaarIndex < 0 || fJaarIndex > fCalculator->laatsteJaar())
        return;
    const auto k = std::size_t(fJaarIndex);
    const double stortingen = fCalculator->getStortingen()[k];
    const double onttrekkingen = fCalculator->getOnttrekkingen()[k];
    const double uitbetalingen = fCalculator->getUitbetalingen()[k];
    aJaar.addResultItem(Categorie::Uitgaven, QStringLiteral("Storting in V.S.M. Obligaties"), 100.0,
                        stortingen);
    aJaar.addResultItem(Categorie::Inkomen, QStringLiteral("Onttrekking uit V.S.M. Obligaties"),
                        100.0, onttrekkingen);
    aJaar.addResultItem(Categorie::Inkomen, QStringLiteral("Opbrengst uit V.S.M. Obligaties"),
                        100.0, uitbetalingen);
    aJaar.addResultItem(Categorie::Inleg, QStringLiteral("Inleg ") + getNaam(),
                        getEigenaarAandeel(), stortingen);
    aJaar.addResultItem(Categorie::Opname, QStringLiteral("Opname ") + getNaam(),
                        getEigenaarAandeel(), onttrekkingen);
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
maakVSMobligatieObject(const BeleggingsrekeningDataT &aRekening,
                       BeleggenSparenParametersT aParameters)
{
    auto kopie = std::make_shared<BeleggingsrekeningDataT>();
    kopie->assign(aRekening);
    auto calculator = std::make_unique<VSMobligatieCalculatorT>(*kopie);
    calculator->bereken();
    aParameters.naam = QStringLiteral("VSM obligaties");
    const int eindjaar = std::clamp(kopie->Looptijd.getValue(), 0, calculator->laatsteJaar());
    aParameters.einddoel = calculator->getKapitaal()[std::size_t(eindjaar)];
    return std::make_unique<BeleggenVSMobligatieCalculationObjectT>(
        std::move(aParameters), std::move(kopie), std::move(calculator));
}
