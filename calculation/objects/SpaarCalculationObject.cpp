#include "calculation/objects/SpaarCalculationObject.h"

#include "calculation/engine/CalculationUtils.h"

namespace {

BeleggenSparenParametersT maandelijks(BeleggenSparenParametersT aRekening)
{
    aRekening.termijn = TermijnSoortT::Maand;
    return aRekening;
}

} // namespace

SpaarCalculationObjectT::SpaarCalculationObjectT(SpaarT aSpaar)
    : BeleggenSparenCalculationObjectT(maandelijks(aSpaar.rekening)), fSpaar(std::move(aSpaar)),
      fMaandRente(CalculationUtilsT::getPeriodeRente(fSpaar.rendementPercentage, 12))
{
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

bool SpaarCalculationObjectT::isStortingsmaand(int aTermijn) const
{
    const int verstreken = aTermijn - 1; // months since the start date
    switch (fSpaar.stortingTermijn) {
    case TermijnSoortT::Maand:
    case TermijnSoortT::VierWeken:
        return true;
    case TermijnSoortT::Kwartaal:
        return verstreken % 3 == 0;
    case TermijnSoortT::Halfjaar:
        return verstreken % 6 == 0;
    case TermijnSoortT::Jaar:
        return verstreken % 12 == 0;
    case TermijnSoortT::Eenmalig:
        return aTermijn == 1;
    default:
        return false;
    }
}

void SpaarCalculationObjectT::start(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::start(aDatum);
    fStortingen = 0.0;
    // The value of the run's first day: an account that opens that day holds
    // its start value.
    if (isBegonnen())
        fWaardeBeginJaar = isGesloten() ? 0.0 : getWaardeNaMutatie();
    else
        fWaardeBeginJaar = getStartDatum() <= aDatum + 1.0 ? getStartwaarde() : 0.0;
}

void SpaarCalculationObjectT::doTerm(TDateTime aDatum)
{
    const bool term = isTermijnDatum(aDatum);
    BeleggenSparenCalculationObjectT::doTerm(aDatum);
    if (!term || isGesloten() || !isBegonnen())
        return;
    const int nummer = getTermijnNummer();
    double waarde = getWaarde();
    if (nummer > 1)
        waarde *= 1.0 + fMaandRente;
    if (aDatum < fSpaar.stortingTot && isStortingsmaand(nummer)) {
        // Four-weekly deposits come 13 times a year: 13/12 a month.
        const double storting = fSpaar.stortingTermijn == TermijnSoortT::VierWeken
                                    ? fSpaar.storting * 13.0 / 12.0
                                    : fSpaar.storting;
        waarde += storting;
        fStortingen += storting;
    }
    setWaarde(waarde);
}

void SpaarCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    BeleggenSparenCalculationObjectT::collectYear(aJaar);
    const double aandeel = getEigenaarAandeel();
    if (fStortingen != 0.0) {
        aJaar.addResultItem(Categorie::Inleg, QStringLiteral("Inleg ") + getNaam(), aandeel,
                            fStortingen);
        aJaar.addResultItem(Categorie::Uitgaven, QStringLiteral("Inleg ") + getNaam(), aandeel,
                            fStortingen);
    }
    if (fSpaar.box3 && fWaardeBeginJaar > 0.0)
        aJaar.addIBelastingItem(BelastingSoort::BezitBox3, getNaam(), aandeel, fWaardeBeginJaar,
                                fSpaar.banktegoed ? BelastingKenmerkT::Banktegoed
                                                  : BelastingKenmerkT::Geen);
}

void SpaarCalculationObjectT::resetYear()
{
    BeleggenSparenCalculationObjectT::resetYear();
    fStortingen = 0.0;
    fWaardeBeginJaar = isGesloten() ? 0.0 : getWaardeNaMutatie();
}
