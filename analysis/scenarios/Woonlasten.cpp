#include "analysis/scenarios/Woonlasten.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"

WoonlastenJaarT WoonlastenVan(const ResultaatScenarioBaseEngineRowItemT &aRij)
{
    WoonlastenJaarT lasten;
    lasten.jaar = aRij.getJaar();
    lasten.brutoHypotheekrente = aRij.getBruto().get(ItemVeldT::Hypotheekrente);
    lasten.nettoHypotheekrente = aRij.getNetto().get(ItemVeldT::Hypotheekrente);
    lasten.aflossing = aRij.get(RijVeldT::Aflossing);
    lasten.premiesEnInleg = aRij.get(RijVeldT::PremiesEnInleg);
    lasten.overigeWoonlasten = aRij.getBruto().get(ItemVeldT::OverigeWoonlast);
    lasten.brutoWoonlast = aRij.getBruto().get(ItemVeldT::Woonlast);
    lasten.nettoWoonlast = aRij.getNetto().get(ItemVeldT::Woonlast);
    lasten.huur = aRij.get(RijVeldT::Huur);
    lasten.opbrengstZonnepanelen = aRij.get(RijVeldT::OpbrengstZonnepanelen);
    lasten.administratiekosten = aRij.get(RijVeldT::Administratiekosten);
    return lasten;
}
