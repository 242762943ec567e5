#pragma once

// The valuation-request set ("taxatie" + name) of the advice documents:
// the appraiser of the NTS request, the property and its price, the
// mortgage as a share of the forced-sale value, the 5.20 request, the
// Hometaxaties request and its purpose line. Every call writes again; the
// lender name and number of the main set must be known (the lender block
// runs first).

#include <QString>

class ReportGeneratorT;
class TaxatieDataT;

void FillTaxatieVariables(ReportGeneratorT &aGenerator);

// The mortgage as a whole percentage of the forced-sale value, truncated
// toward zero; empty when there is no forced-sale value to divide by.
QString TaxatiePercentageEW(double aHypotheek, double anExecutiewaarde);

// Whether the advice's valuation request goes to a company whose set the
// documents fill: an NTS request, a Hometaxaties request or a 5.20 request.
bool TaxatieAanvraagVoorDocument(const TaxatieDataT &aTaxatie);
