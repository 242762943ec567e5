#pragma once

// What one year of a scenario costs for the home, per month in whole euros:
// the figures the cost overview and the year table both print. Both read
// them here, so a year shows one interest and one housing cost wherever the
// documents name it.

class ResultaatScenarioBaseEngineRowItemT;

struct WoonlastenJaarT
{
    int jaar = 0;
    double brutoHypotheekrente = 0.0;
    double aflossing = 0.0;
    double premiesEnInleg = 0.0;
    double overigeWoonlasten = 0.0;
    // The housing cost (interest, repayment, premiums and deposits, the
    // rent, the lender's administration cost, less the solar panels'
    // yield) before and after the fiscal advantage; without the other
    // housing costs.
    double brutoWoonlast = 0.0;
    double nettoWoonlast = 0.0;
    // The interest after the fiscal advantage.
    double nettoHypotheekrente = 0.0;
    // The rent paid in the year (the months before the mortgage starts) and
    // the solar panels' yield: both in the housing cost above, the yield
    // taken off.
    double huur = 0.0;
    double opbrengstZonnepanelen = 0.0;
    // The lender's administration cost, in the housing cost above.
    double administratiekosten = 0.0;

    double belastingvoordeel() const { return brutoWoonlast - nettoWoonlast; }
    // With the other housing costs: what living in the home costs.
    double totaalBruto() const { return brutoWoonlast + overigeWoonlasten; }
    double totaalNetto() const { return nettoWoonlast + overigeWoonlasten; }
    double hypotheekrente(bool aNetto) const { return aNetto ? nettoHypotheekrente : brutoHypotheekrente; }
};

WoonlastenJaarT WoonlastenVan(const ResultaatScenarioBaseEngineRowItemT &aRij);
