#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"

AOVUitkeringHandlerT::~AOVUitkeringHandlerT() = default;

WoonAOVUitkeringCalculationObjectT::WoonAOVUitkeringCalculationObjectT(
    QString aNaam, std::shared_ptr<const AOVUitkeringHandlerT> aHandler, int aPersoon,
    double anAOPercentage, bool aWerkloosheid, double anEigenaarAandeel, TDateTime aStart,
    TDateTime anEinde)
    : MaandUitkeringCalculationObjectT(aNaam, aPersoon, anEigenaarAandeel, aStart, anEinde),
      fHandler(std::move(aHandler)), fAOPercentage(anAOPercentage), fWerkloosheid(aWerkloosheid),
      fUitkeringStart(aStart), fPost{Categorie::PeriodiekeOnbelasteUitkering, false,
                                     BelastingKenmerkT::Geen,
                                     QStringLiteral("Bruto Uitkering : ") + aNaam}
{
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

void WoonAOVUitkeringCalculationObjectT::betaalMaand(TDateTime aDatum, int)
{
    if (fHandler == nullptr)
        return;
    const int persoon = getPersoon();
    const double bedrag =
        fWerkloosheid ? fHandler->GetUitkeringWW(persoon, fAOPercentage, aDatum, fUitkeringStart)
                      : fHandler->GetUitkeringAO(persoon, fAOPercentage, aDatum, fUitkeringStart);
    boekNominaal(fPost, bedrag);
}
