#include "calculation/costs/Taxatiekosten.h"

#include "calculation/engine/HypInstellingen.h"
#include "core/base/Numbers.h"

#include <algorithm>

namespace {

const HypInstellingenT &kostenInstellingen(const HypInstellingenT *aInstellingen)
{
    return aInstellingen ? *aInstellingen : HypInstellingenT::getInstance();
}

} // namespace

KostenOverBedragT::KostenOverBedragT(RekenT aReken, double aBedrag, const HypInstellingenT *aInstellingen)
    : fReken(aReken), fBedrag(std::max(aBedrag, 0.0)), fInstellingen(aInstellingen)
{
    bereken();
}

void KostenOverBedragT::setBedrag(double aBedrag)
{
    aBedrag = std::max(aBedrag, 0.0);
    if (aBedrag == fBedrag)
        return;
    fBedrag = aBedrag;
    bereken();
}

void KostenOverBedragT::bereken()
{
    std::fill(std::begin(fUitkomst), std::end(fUitkomst), fReken(fBedrag, fInstellingen));
}

double CourtageCalculationT::BerekenCourtage(double aBedrag, const HypInstellingenT *aInstellingen)
{
    return RoundHalfEven(kostenInstellingen(aInstellingen).Courtage.BerekenStaffel(aBedrag));
}

double TaxatiekostenCalculationT::BerekenTaxatiekosten(double aBedrag, const HypInstellingenT *aInstellingen)
{
    const HypInstellingenT &inst = kostenInstellingen(aInstellingen);
    if (inst.GebruikPercentage == 0)
        return inst.TaxatieVastBedrag;
    const double netto = std::max(inst.TaxatiekostenMin, inst.Taxatiekosten.BerekenStaffel(aBedrag));
    return RoundHalfEven((1.0 + inst.getBTW()) * netto);
}

double TaxatiekostenCalculationT::BerekenTaxatiekostenVast(double aBedrag, const HypInstellingenT *aInstellingen)
{
    const HypInstellingenT &inst = kostenInstellingen(aInstellingen);
    if (inst.GebruikPercentage == 0)
        return inst.TaxatieVastBedrag;
    const double basis = std::clamp(aBedrag * 0.00095, 196.0, 319.0);
    return RoundHalfEven((1.0 + inst.getBTW()) * (basis + 25.0 + 59.5));
}

double berekenTaxatiekosten(double aWaarde, const HypInstellingenT *aInstellingen)
{
    return TaxatiekostenCalculationT::BerekenTaxatiekosten(aWaarde, aInstellingen);
}
