#include "calculation/scenario/Inkomensvorming.h"

#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationUtils.h"

#include "core/base/Dates.h"

#include <algorithm>

namespace {

BeleggenSparenParametersT rekening(const QString &aNaam, TDateTime aStart, TDateTime anEinde,
                                   double aStartkapitaal, double anEigenaarAandeel,
                                   std::shared_ptr<OpnameStortingProxyT> aProxy)
{
    BeleggenSparenParametersT p;
    p.naam = aNaam;
    p.startDatum = aStart;
    p.eindDatum = anEinde;
    p.startwaarde = aStartkapitaal;
    p.eigenaarAandeel = anEigenaarAandeel;
    p.termijn = TermijnSoortT::Maand;
    p.proxy = std::move(aProxy);
    return p;
}

InkomensvormingBronnenT opPrioriteit(InkomensvormingBronnenT aBronnen)
{
    std::stable_sort(aBronnen.begin(), aBronnen.end(),
                     [](const InkomensvormingBronObjectT &a, const InkomensvormingBronObjectT &b) {
                         return a.getPrioriteit() < b.getPrioriteit();
                     });
    return aBronnen;
}

} // namespace

SpaarOntspaarVermogenCalculationObjectT::SpaarOntspaarVermogenCalculationObjectT(
    QString aNaam, TDateTime aStart, TDateTime anEinde, double aStartkapitaal,
    double aRendementPercentage, double anEigenaarAandeel,
    std::shared_ptr<OpnameStortingProxyT> aProxy)
    : BeleggenSparenCalculationObjectT(
          rekening(aNaam, aStart, anEinde, aStartkapitaal, anEigenaarAandeel, std::move(aProxy))),
      fMaandRente(CalculationUtilsT::getPeriodeRente(aRendementPercentage, 12))
{
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

void SpaarOntspaarVermogenCalculationObjectT::addStorting(const QString &aNaam, TDateTime aVan,
                                                          TDateTime aTot, double aJaarbedrag)
{
    fStortingen.push_back({aNaam, FirstDayOfMonth(aVan), aTot, aJaarbedrag});
}

void SpaarOntspaarVermogenCalculationObjectT::start(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::start(aDatum);
    for (StortingT &s : fStortingen)
        s.ditJaar = 0.0;
    fWaardeBeginJaar = isBegonnen() && !isGesloten() ? getWaardeNaMutatie() : 0.0;
}

void SpaarOntspaarVermogenCalculationObjectT::doTerm(TDateTime aDatum)
{
    const bool term = isTermijnDatum(aDatum);
    BeleggenSparenCalculationObjectT::doTerm(aDatum);
    if (!term || !isBegonnen() || isGesloten())
        return;
    // The whole value grows, what others deposited included.
    double waarde = getWaarde();
    if (getTermijnNummer() > 1)
        waarde += getWaardeNaMutatie() * fMaandRente;
    for (StortingT &s : fStortingen)
        if (aDatum >= s.van && aDatum <= s.tot) {
            waarde += s.jaarbedrag / 12.0;
            s.ditJaar += s.jaarbedrag / 12.0;
        }
    setWaarde(waarde);
}

void SpaarOntspaarVermogenCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    BeleggenSparenCalculationObjectT::collectYear(aJaar);
    const double aandeel = getEigenaarAandeel();
    for (const StortingT &s : fStortingen)
        if (s.ditJaar != 0.0)
            aJaar.addResultItem(Categorie::SparenVoorGewenstInkomen, s.naam, aandeel, s.ditJaar);
    if (isBegonnen() && !isGesloten())
        aJaar.addResultItem(Categorie::VermogenSparenOntsparen, getNaam(), aandeel, getWaardeNaMutatie());
    if (fWaardeBeginJaar > 0.0)
        aJaar.addIBelastingItem(BelastingSoort::BezitBox3, getNaam(), aandeel, fWaardeBeginJaar,
                                BelastingKenmerkT::Banktegoed);
}

void SpaarOntspaarVermogenCalculationObjectT::resetYear()
{
    BeleggenSparenCalculationObjectT::resetYear();
    for (StortingT &s : fStortingen)
        s.ditJaar = 0.0;
    fWaardeBeginJaar = isBegonnen() && !isGesloten() ? getWaardeNaMutatie() : 0.0;
}

// ---------------------------------------------------------------------------

InkomensvormingBronObjectT::InkomensvormingBronObjectT(std::shared_ptr<OpnameStortingProxyT> aProxy,
                                                       int aPrioriteit, double aLimiet)
    : fProxy(std::move(aProxy)), fPrioriteit(aPrioriteit), fLimiet(aLimiet)
{
}

// ---------------------------------------------------------------------------

InkomensvormingCalculationObjectT::InkomensvormingCalculationObjectT(
    QString aNaam, double anOntspaarBedrag, double aBovengrens, double anOndergrens,
    TDateTime anEinde, TDateTime aBegin, InkomensvormingBronnenT anOntspaarBronnen,
    InkomensvormingBronnenT aSpaarBronnen, double anEigenaarAandeel)
    : CalculationObjectT(std::move(aNaam)), fOntspaarBedrag(anOntspaarBedrag),
      fBovengrens(aBovengrens), fOndergrens(anOndergrens), fEinde(anEinde), fBegin(aBegin),
      fOntspaarBronnen(opPrioriteit(std::move(anOntspaarBronnen))),
      fSpaarBronnen(opPrioriteit(std::move(aSpaarBronnen))), fEigenaarAandeel(anEigenaarAandeel)
{
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

bool InkomensvormingCalculationObjectT::isInPeriode(int aJaar) const
{
    const TDateTime eersteDag = FirstDayOfYearOf(aJaar);
    return eersteDag >= fBegin && eersteDag < fEinde;
}

double InkomensvormingCalculationObjectT::onttrek(TDateTime aDatum, double aBedrag)
{
    double opgenomen = 0.0;
    for (const InkomensvormingBronObjectT &bron : fOntspaarBronnen) {
        const double nodig = aBedrag - opgenomen;
        if (nodig <= 0.0 || bron.getProxy() == nullptr)
            break;
        const double ruimte = bron.getProxy()->getSaldo() - bron.getLimiet();
        if (ruimte > 0.0)
            opgenomen += bron.getProxy()->opname(aDatum, getNaam(), std::min(nodig, ruimte));
    }
    return opgenomen;
}

double InkomensvormingCalculationObjectT::stort(TDateTime aDatum, double aBedrag)
{
    double gestort = 0.0;
    for (const InkomensvormingBronObjectT &bron : fSpaarBronnen) {
        const double over = aBedrag - gestort;
        if (over <= 0.0 || bron.getProxy() == nullptr)
            break;
        const double ruimte = bron.getLimiet() - bron.getProxy()->getSaldo();
        if (ruimte > 0.0)
            gestort += bron.getProxy()->storting(aDatum, getNaam(), std::min(over, ruimte));
    }
    return gestort;
}

void InkomensvormingCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    CalculationObjectT::collectYear(aJaar);
    if (!isInPeriode(aJaar.getJaar()))
        return;
    const TDateTime datum =
        getRun() != nullptr ? getRun()->getDatum() : LastDayOfYearOf(aJaar.getJaar());
    const auto beide = ResultaatPersoonT::Beide;
    double opgenomen = fOntspaarBedrag > 0.0 ? onttrek(datum, fOntspaarBedrag) : 0.0;
    const double besteedbaar = aJaar.getAmount(Categorie::Inkomen, beide) -
                               aJaar.getAmount(Categorie::Uitgaven, beide) -
                               aJaar.getAmount(Categorie::SparenVoorGewenstInkomen, beide) + opgenomen;
    double gestort = 0.0;
    if (besteedbaar < fOndergrens)
        opgenomen += onttrek(datum, fOndergrens - besteedbaar);
    else if (fBovengrens > 0.0 && besteedbaar > fBovengrens)
        gestort = stort(datum, besteedbaar - fBovengrens);
    if (opgenomen > 0.0) {
        // Under 32, and as untaxed income under 2 and 79.
        aJaar.addInkomenItem(Categorie::Opname, getNaam(), fEigenaarAandeel, opgenomen, false);
    }
    if (gestort > 0.0) {
        aJaar.addResultItem(Categorie::Inleg, getNaam(), fEigenaarAandeel, gestort);
        aJaar.addResultItem(Categorie::SparenVoorGewenstInkomen, getNaam(), fEigenaarAandeel, gestort);
    }
}
