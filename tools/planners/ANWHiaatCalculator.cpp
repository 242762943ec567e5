#include "tools/planners/ANWHiaatCalculator.h"

#include "calculation/engine/Instellingen.h"
#include "calculation/scenario/ANWCalculationObjects.h"
#include "core/base/Clock.h"

namespace {

double metDertiendeMaand(double anInkomen, bool aDertiende)
{
    return aDertiende ? anInkomen + anInkomen / 12.0 : anInkomen;
}

} // namespace

ANWhiaatCalculatorT::ANWhiaatCalculatorT(GeslachtT aClientGeslacht, TDateTime aClientGeboortedatum,
                                         double aClientInkomen, bool aClientDertiendeMaand,
                                         TDateTime aPartnerGeboortedatum, GeslachtT aPartnerGeslacht,
                                         double aPartnerInkomen, bool aPartnerDertiendeMaand, bool aPartner45AO,
                                         int aKinderen, double, double, const InstellingenObjectT *aCijfers)
    : fClientGeslacht(aClientGeslacht), fClientGeboortedatum(aClientGeboortedatum), fClientInkomen(aClientInkomen),
      fClientDertiendeMaand(aClientDertiendeMaand), fPartnerGeboortedatum(aPartnerGeboortedatum),
      fPartnerGeslacht(aPartnerGeslacht), fPartnerInkomen(aPartnerInkomen),
      fPartnerDertiendeMaand(aPartnerDertiendeMaand), fPartner45AO(aPartner45AO), fKinderen(aKinderen),
      fCijfers(InstellingenObjectT::getInstanceOf(aCijfers))
{
}

bool ANWhiaatCalculatorT::Bereken()
{
    fPartnerUitkering = 0.0;
    fWezenUitkering = 0.0;
    fRecht = false;
    fClientInkomenMaand = metDertiendeMaand(fClientInkomen, fClientDertiendeMaand);
    fPartnerInkomenMaand = metDertiendeMaand(fPartnerInkomen, fPartnerDertiendeMaand);

    const TDateTime vandaag = Today();
    // Nothing from the AOW date on: the state pension takes over.
    if (vandaag >= fCijfers.getAOWDatum(fPartnerGeboortedatum))
        return true;

    // The planner knows the number of children, not their birth dates: a
    // child under 18 is one whose 18th birthday is still to come.
    const TDateTime achttien = fKinderen > 0 ? vandaag + 1.0 : 0.0;
    fRecht = fPartner45AO || ANWRecht::heeftRecht(fPartnerGeboortedatum, achttien, vandaag);
    if (fRecht) {
        const ANWCijfersT cijfers = ANWCijfersT::uitInstellingen(&fCijfers);
        fPartnerUitkering = cijfers.getJaarbedrag(fPartnerInkomenMaand * 12.0) / 12.0;
    }
    // The half-orphan supplement ended in 2013; its figure of the year is 0.
    if (fKinderen > 0)
        fWezenUitkering = fCijfers.getWaarde(QString::fromLatin1(Cijfer::ANWHalfwezenJaarbedrag), 0.0) / 12.0;
    return true;
}
