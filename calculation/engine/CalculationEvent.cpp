#include "calculation/engine/CalculationEvent.h"

CalcEvent CalcEvent::overlijden(int aPersoon)
{
    CalcEvent e;
    e.soort = CalcEventSoortT::Overlijden;
    e.persoon = aPersoon;
    return e;
}

CalcEvent CalcEvent::arbeidsongeschiktheid(int aPersoon, double aPercentage, bool aNietDuurzaam)
{
    CalcEvent e;
    e.soort = CalcEventSoortT::Arbeidsongeschiktheid;
    e.persoon = aPersoon;
    e.percentage = aPercentage;
    e.nietDuurzaam = aNietDuurzaam;
    return e;
}

CalcEvent CalcEvent::werkloosheid(int aPersoon)
{
    CalcEvent e;
    e.soort = CalcEventSoortT::Werkloosheid;
    e.persoon = aPersoon;
    return e;
}

CalcEvent CalcEvent::stoppenMetWerken(int aPersoon, double aReductiePercentage)
{
    CalcEvent e;
    e.soort = CalcEventSoortT::StoppenMetWerken;
    e.persoon = aPersoon;
    e.percentage = aReductiePercentage;
    return e;
}

CalcEvent CalcEvent::mutatieLoon(int aPersoon, double aBedrag)
{
    CalcEvent e;
    e.soort = CalcEventSoortT::MutatieLoon;
    e.persoon = aPersoon;
    e.bedrag = aBedrag;
    return e;
}

CalcEvent CalcEvent::indexatie(double aPercentage)
{
    IndexatiePercentagesT percentages;
    percentages.alles = aPercentage;
    return indexatie(percentages);
}

CalcEvent CalcEvent::indexatie(const IndexatiePercentagesT &aPercentages)
{
    CalcEvent e;
    e.soort = CalcEventSoortT::Indexatie;
    e.percentage = aPercentages.alles;
    e.indexatiePercentages = aPercentages;
    return e;
}

double IndexatiePercentagesT::voor(IndexatieOnderdeelT anOnderdeel) const
{
    if (anOnderdeel == IndexatieOnderdeelT::Geen)
        return 0.0;
    if (!perOnderdeel || anOnderdeel == IndexatieOnderdeelT::Alles)
        return alles;
    return onderdelen[static_cast<std::size_t>(anOnderdeel)];
}

void IndexatiePercentagesT::zet(IndexatieOnderdeelT anOnderdeel, double aPercentage)
{
    if (anOnderdeel == IndexatieOnderdeelT::Alles)
        alles = aPercentage;
    else if (anOnderdeel != IndexatieOnderdeelT::Geen)
        onderdelen[static_cast<std::size_t>(anOnderdeel)] = aPercentage;
}
