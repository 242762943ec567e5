#include "analysis/accounts/BeleggingRekeningBasicObject.h"

#include "analysis/accounts/AllianzPlusRekenaar.h"
#include "analysis/accounts/LMBFObject.h"
#include "analysis/accounts/VSMobligatieObject.h"
#include "analysis/factory/FactoryExtensions.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"

BeleggenBeleggingRekeningBasicCalculationObjectT::BeleggenBeleggingRekeningBasicCalculationObjectT(
    BeleggenSparenParametersT aParameters)
    : BeleggenSparenCalculationObjectT(aParameters),
      fStartJaar(YearOfDate(aParameters.startDatum))
{
}

void BeleggenBeleggingRekeningBasicCalculationObjectT::setCalculator(
    std::unique_ptr<BeleggingRekeningBasicCalculatorT> aCalculator)
{
    fCalculator = std::move(aCalculator);
}

double BeleggenBeleggingRekeningBasicCalculationObjectT::tabelWaarde(
    const BeleggingRekeningBasicCalculatorT::JaarTabelT &aTabel) const
{
    if (fJaarIndex < 0 || fJaarIndex >= static_cast<int>(aTabel.size()))
        return 0.0;
    return aTabel[static_cast<std::size_t>(fJaarIndex)];
}

void BeleggenBeleggingRekeningBasicCalculationObjectT::beforeStep(TDateTime aDatum)
{
    // The inherited step closes the account on its end date; from then on
    // its value is 0.
    BeleggenSparenCalculationObjectT::beforeStep(aDatum);
    if (isGesloten())
        setWaarde(0.0);
}

void BeleggenBeleggingRekeningBasicCalculationObjectT::doTerm(TDateTime aDatum)
{
    fJaarIndex = YearOfDate(aDatum) - fStartJaar;
    const TDateTime eind = getEindDatum();
    const bool inEindmaand = YearOfDate(aDatum) == YearOfDate(eind) &&
                             MonthOfDate(aDatum) == MonthOfDate(eind) && DayOfDate(aDatum) > 1;
    double waarde = 0.0;
    if (aDatum == eind || inEindmaand)
        waarde = getEinddoel() * getAandeelFactor();
    else if (aDatum > 0 && aDatum < eind && fCalculator)
        waarde = tabelWaarde(fCalculator->getKapitaal()) * getAandeelFactor();
    setWaarde(waarde);
    BeleggenSparenCalculationObjectT::doTerm(aDatum);
}

void BeleggenBeleggingRekeningBasicCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    // The inherited items (assets and, for a marked account, the value,
    // the deposits of other objects and the capital) come first.
    BeleggenSparenCalculationObjectT::collectYear(aJaar);
    if (!fCalculator || !isBegonnen())
        return;
    const double s = getAandeelFactor();
    const double stortingen = tabelWaarde(fCalculator->getStortingen()) * s;
    const double onttrekkingen = tabelWaarde(fCalculator->getOnttrekkingen()) * s;
    aJaar.addResultItem(Categorie::Uitgaven, QStringLiteral("Storting in beleggingrekening"), 100.0,
                        stortingen);
    aJaar.addResultItem(Categorie::Inkomen, QStringLiteral("Onttrekking uit beleggingrekening"),
                        100.0, onttrekkingen);
    aJaar.addResultItem(Categorie::Inleg, QStringLiteral("Inleg ") + getNaam(),
                        getEigenaarAandeel(), stortingen);
    aJaar.addResultItem(Categorie::Opname, QStringLiteral("Opname ") + getNaam(),
                        getEigenaarAandeel(), onttrekkingen);
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
maakBasisBeleggingsrekening(const BeleggingsrekeningDataT &aRekening,
                            BeleggenSparenParametersT aParameters)
{
    // The calculator writes its results into the account it works on; the
    // run works on a copy, so the dossier keeps what the adviser entered.
    auto kopie = std::make_shared<BeleggingsrekeningDataT>();
    kopie->assign(aRekening);
    auto calculator = std::make_unique<BeleggingRekeningBasicCalculatorT>(*kopie);
    calculator->bereken(kopie->UitgangsSituatie.getValue());
    aParameters.einddoel = kopie->Einddoel.getValue();
    auto object =
        std::make_unique<BeleggenBeleggingRekeningBasicCalculationObjectT>(std::move(aParameters));
    object->setCalculator(std::move(calculator));
    object->setRekening(std::move(kopie));
    return object;
}

void installeerBasisBeleggingsrekening()
{
    FactoryExtensions::instance().setStandaardRekeningBouwer(maakBasisBeleggingsrekening);
    FactoryExtensions::instance().setRekeningBouwer(QStringLiteral("VSMOBL"), maakVSMobligatieObject);
    FactoryExtensions::instance().setRekeningBouwer(QStringLiteral("BRLMBF"), maakLMBFObject);
    BeleggingRekeningBasicCalculatorT::setAllianzRekenaar(berekenAllianzPlus);
}
