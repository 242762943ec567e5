#include "analysis/accounts/ProjectieRekeningObject.h"

#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Dates.h"

#include <algorithm>

BeleggenProjectieCalculationObjectT::BeleggenProjectieCalculationObjectT(BeleggenSparenParametersT aParameters,
                                                                         RekeningProjectieT aProjectie,
                                                                         ProjectieTekstenT aTeksten)
    : BeleggenSparenCalculationObjectT(aParameters), fProjectie(std::move(aProjectie)),
      fTeksten(std::move(aTeksten)), fStartJaar(YearOfDate(aParameters.startDatum))
{
}

double BeleggenProjectieCalculationObjectT::tabelWaarde(const std::vector<double> &aTabel) const
{
    if (fJaarIndex < 0 || aTabel.empty())
        return 0.0;
    return aTabel[std::min(std::size_t(fJaarIndex), aTabel.size() - 1)];
}

void BeleggenProjectieCalculationObjectT::beforeStep(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::beforeStep(aDatum);
    if (isGesloten())
        setWaarde(0.0);
}

void BeleggenProjectieCalculationObjectT::doTerm(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::doTerm(aDatum);
    fJaarIndex = YearOfDate(aDatum) - fStartJaar;
    if (!isGesloten())
        setWaarde(tabelWaarde(fProjectie.kapitaal) * getAandeelFactor());
}

void BeleggenProjectieCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    BeleggenSparenCalculationObjectT::collectYear(aJaar);
    // Deposits, withdrawals and pay-outs belong to the projected years only.
    if (!isBegonnen() || fJaarIndex < 0 || std::size_t(fJaarIndex) >= fProjectie.kapitaal.size())
        return;
    const auto k = std::size_t(fJaarIndex);
    const auto in = [k](const std::vector<double> &aTabel) { return k < aTabel.size() ? aTabel[k] : 0.0; };
    const double stortingen = in(fProjectie.stortingen);
    const double onttrekkingen = in(fProjectie.onttrekkingen);
    aJaar.addResultItem(Categorie::Uitgaven, fTeksten.storting, 100.0, stortingen);
    aJaar.addResultItem(Categorie::Inkomen, fTeksten.onttrekking, 100.0, onttrekkingen);
    if (!fTeksten.opbrengst.isEmpty())
        aJaar.addResultItem(Categorie::Inkomen, fTeksten.opbrengst, 100.0, in(fProjectie.uitbetalingen));
    aJaar.addResultItem(Categorie::Inleg, QStringLiteral("Inleg ") + getNaam(), getEigenaarAandeel(), stortingen);
    aJaar.addResultItem(Categorie::Opname, QStringLiteral("Opname ") + getNaam(), getEigenaarAandeel(),
                        onttrekkingen);
}
