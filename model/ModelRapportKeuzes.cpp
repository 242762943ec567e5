#include "model/ModelRapportKeuzes.h"

#include "core/base/Numbers.h"

TARVO_DATA_CLASS_DEFINITION(RapportageAdviesDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(AdviesVergoedingDataT, DataObjectT)

namespace {

double afgerond(bool aHeleEuros, double aBedrag)
{
    return RoundHalfEven(aBedrag, aHeleEuros ? 0 : 2);
}

} // namespace

double AdviesVergoedingArrayFieldT::getAfsluitPercentage() const
{
    for (int i = 0; i < getCount(); ++i) {
        const double p = getItems(i).AfsluitPercentage.getValue();
        if (p > 0)
            return p;
    }
    return 0.0;
}

double AdviesVergoedingArrayFieldT::getTotaalUren(bool aHeleEuros, double aBasisBedrag) const
{
    double som = 0.0;
    for (int i = 0; i < getCount(); ++i) {
        const AdviesVergoedingDataT &regel = getItems(i);
        const double uren = regel.AantalUur.getValue() * regel.Uurtarief.getValue();
        som += uren > 0 ? uren : regel.VastBedrag.getValue();
    }
    if (aBasisBedrag > 0) {
        const double p = getAfsluitPercentage();
        if (p > 0)
            som += GrossUpAmount(aHeleEuros, 0.0, p, aBasisBedrag + som);
    }
    return afgerond(aHeleEuros, som);
}

double AdviesVergoedingArrayFieldT::getTotaalVast(bool aHeleEuros) const
{
    double som = 0.0;
    for (int i = 0; i < getCount(); ++i)
        som += getItems(i).VastBedragBox3.getValue();
    return afgerond(aHeleEuros, som);
}

double AdviesVergoedingArrayFieldT::getTotaal(bool aHeleEuros, double aBasisBedrag) const
{
    return getTotaalUren(aHeleEuros, aBasisBedrag) + getTotaalVast(aHeleEuros);
}

bool AdviesVergoedingArrayFieldT::heeftGeenProvisie() const
{
    for (int i = 0; i < getCount(); ++i)
        if (getItems(i).GeenProvisie.getValue())
            return true;
    return false;
}

double AdviesVergoedingArrayFieldT::getTotaalAfgerond() const
{
    double som = 0.0;
    for (int i = 0; i < getCount(); ++i) {
        const AdviesVergoedingDataT &regel = getItems(i);
        som += regel.VastBedrag.getValue() + regel.VastBedragBox3.getValue()
               + regel.AantalUur.getValue() * regel.Uurtarief.getValue();
    }
    return afgerond(true, som);
}
