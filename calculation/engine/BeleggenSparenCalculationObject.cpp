#include "calculation/engine/BeleggenSparenCalculationObject.h"

#include <algorithm>

namespace {

const QString kTekstEindeLooptijd = QStringLiteral("Uitkering einde looptijd");

} // namespace

BeleggenSparenCalculationObjectT::BeleggenSparenCalculationObjectT(
    BeleggenSparenParametersT aParameters)
    : TermijnCalculationObjectT(std::move(aParameters.naam), aParameters.startDatum,
                                aParameters.eindDatum, aParameters.termijn),
      fEigenaarAandeel(aParameters.eigenaarAandeel), fStartwaarde(aParameters.startwaarde),
      fEinddoel(aParameters.einddoel),
      fProxy(aParameters.proxy != nullptr ? std::move(aParameters.proxy)
                                          : std::make_shared<OpnameStortingProxyT>()),
      fEindbestemming(std::move(aParameters.eindbestemming))
{
    fProxy->koppel(this);
}

BeleggenSparenCalculationObjectT::~BeleggenSparenCalculationObjectT()
{
    fProxy->ontkoppel(this);
}

void BeleggenSparenCalculationObjectT::begin()
{
    fBegonnen = true;
    fBestaatDitJaar = true;
    fWaarde = fStartwaarde * fAandeelFactor;
}

void BeleggenSparenCalculationObjectT::sluit(TDateTime aDatum)
{
    fSluitbedrag = getWaardeNaMutatie();
    fGesloten = true;
    fWaarde = 0.0;
    fExterneMutaties = 0.0;
    if (fSluitbedrag == 0.0)
        return;
    if (fEindbestemming != nullptr)
        fEindbestemming->storting(aDatum, getNaam(), fSluitbedrag);
    fOpnamesDitJaar += fSluitbedrag;
    fMutaties.append({kTekstEindeLooptijd, fSluitbedrag, false});
}

void BeleggenSparenCalculationObjectT::sluitVoortijdig(TDateTime aDatum)
{
    if (isOpen())
        sluit(aDatum);
}

double BeleggenSparenCalculationObjectT::stort(TDateTime, const QString &aTekst, double aBedrag)
{
    if (!isOpen() || !(aBedrag > 0.0))
        return 0.0;
    fExterneMutaties += aBedrag;
    fStortingenDitJaar += aBedrag;
    fMutaties.append({aTekst, aBedrag, true});
    return aBedrag;
}

double BeleggenSparenCalculationObjectT::onttrek(TDateTime, const QString &aTekst, double aBedrag)
{
    return boekOpname(aTekst, aBedrag, fExterneMutaties);
}

double BeleggenSparenCalculationObjectT::onttrekUitWaarde(TDateTime, const QString &aTekst, double aBedrag)
{
    return boekOpname(aTekst, aBedrag, fWaarde);
}

double BeleggenSparenCalculationObjectT::boekOpname(const QString &aTekst, double aBedrag, double &aUit)
{
    const double bedrag = std::min(aBedrag, getSaldo());
    if (!(bedrag > 0.0))
        return 0.0;
    aUit -= bedrag;
    fOpnamesDitJaar += bedrag;
    fMutaties.append({aTekst, bedrag, false});
    return bedrag;
}

double BeleggenSparenCalculationObjectT::getSaldo() const
{
    return isOpen() ? std::max(0.0, getWaardeNaMutatie()) : 0.0;
}

void BeleggenSparenCalculationObjectT::start(TDateTime aDatum)
{
    TermijnCalculationObjectT::start(aDatum);
    // An account that ended before the run never shows; one that began
    // before it holds its start value.
    if (aDatum >= getEindDatum()) {
        fBegonnen = true;
        fGesloten = true;
        fBestaatDitJaar = false;
    } else if (aDatum >= getStartDatum()) {
        begin();
    }
}

TDateTime BeleggenSparenCalculationObjectT::nextDate(TDateTime aNa) const
{
    TDateTime volgende = fGesloten ? kGeenDatum : TermijnCalculationObjectT::nextDate(aNa);
    if (!fBegonnen && getStartDatum() > aNa)
        volgende = std::min(volgende, getStartDatum());
    if (!fGesloten && getEindDatum() > aNa)
        volgende = std::min(volgende, getEindDatum());
    return volgende;
}

void BeleggenSparenCalculationObjectT::beforeStep(TDateTime aDatum)
{
    TermijnCalculationObjectT::beforeStep(aDatum);
    if (!fBegonnen && aDatum >= getStartDatum())
        begin();
    if (isOpen() && aDatum >= getEindDatum())
        sluit(aDatum);
}

void BeleggenSparenCalculationObjectT::onIndexatie(double aPercentage)
{
    TermijnCalculationObjectT::onIndexatie(aPercentage);
    const double factor = 1.0 - aPercentage / 100.0;
    fAandeelFactor *= factor;
    fWaarde *= factor;
    fExterneMutaties *= factor;
}

void BeleggenSparenCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    TermijnCalculationObjectT::collectYear(aJaar);
    if (!fBestaatDitJaar)
        return;
    const double waarde = getWaardeNaMutatie();
    aJaar.addResultItem(Categorie::Bezit, getNaam(), &fMutaties, nullptr, fEigenaarAandeel, waarde);
    aJaar.addResultItem(Categorie::BezitSpecificatie, getNaam(), &fMutaties, nullptr,
                        fEigenaarAandeel, waarde);
    if (!fGemarkeerd)
        return;
    aJaar.addResultItem(Categorie::WaardeRekening, getNaam(), &fMutaties, nullptr, fEigenaarAandeel,
                        waarde);
    aJaar.addResultItem(Categorie::Inleg, QStringLiteral("Inleg ") + getNaam(), fEigenaarAandeel,
                        fStortingenDitJaar);
    aJaar.addResultItem(Categorie::Vermogen, QStringLiteral("Vermogen ") + getNaam(), &fMutaties,
                        nullptr, fEigenaarAandeel, waarde);
}

void BeleggenSparenCalculationObjectT::resetYear()
{
    TermijnCalculationObjectT::resetYear();
    fStortingenDitJaar = 0.0;
    fOpnamesDitJaar = 0.0;
    fMutaties.clear();
    fBestaatDitJaar = isOpen();
}
