#pragma once

// The collateral of the advice in the advice-variable pass: the collateral
// (the current home for a change of the mortgage, the bought home for a
// purchase), the ground lease, the bank-guarantee costs, the warning that
// the loan exceeds the collateral's value, the current dwelling of the
// household and of client and partner, and the mortgage history since 2001
// with the own-home reserve. Runs in the housing block after the household
// variables, whose scenario kind and housing it reads from the output
// cache (UitvoerCacheT::Huishouden).

#include <QString>

class DataFloatFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class ReportGeneratorT;

// The forced-sale value of the advice's collateral as every line of the
// documents prints it: a valuation report's figure, else for a new build the
// value the lender's rule (or without one the general new-build share) gives
// its price, extra work and construction interest.
double DocumentExecutiewaarde(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie,
                              int aGeldverstrekker);

// The costs of a bank guarantee: a hundredth of the amount, at least 200.
double KostenBankgarantie(double aGarantiebedrag);
// The EDC commission on a bank guarantee: a hundredth, at least 285.
double EDCBankgarantieProvisie(double aGarantiebedrag);

// The address of a new build: its address line, or without one the plan
// and situation numbers.
QString NieuwbouwOnderpandAdres(const QString &anAdresregel, const QString &aBouwPlanNr, const QString &aSituatieNr);

// Whether a mortgage amount exceeds a limit; amounts within half a cent
// count as equal, so a limit computed as a percentage is not exceeded by
// the rounding of its product.
bool BovenGrens(double aHypotheekbedrag, double aGrens);
// The limit of a new build: 103 % of contract sum, extra work and volume.
double NieuwbouwRestschuldGrens(double anAanneemsom, double aMeerwerk, double aVolumeMeerwerk);

// An ownership percentage as the documents show it: truncated to a whole
// number and " %"; an empty or unreadable value gives aTerugval.
QString EigendomsPercentageTekst(const DataFloatFieldT &aPercentage, const QString &aTerugval);

// The paragraph on the mortgage history since 2001; it names the client
// ("u") or, when only the partner has the history, the partner.
QString HypotheekverledenTekst(bool aDoorClient);

// The collateral, dwelling and history variables of the main set; the
// warning on a bank-guarantee order goes to the wizard window.
void FillOnderpandVariabelen(ReportGeneratorT &aGenerator);
