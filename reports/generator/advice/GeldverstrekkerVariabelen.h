#pragma once

// The lender blocks of the advice-variable pass: the soft criteria as the
// client asked them and as the arrangement offers them, the requested
// mortgage against the maximum under the code of conduct (GHF), the
// interest discounts of loan part 1 by lender, the loan-part sets, the
// validity of the lender's offer, the existing mortgage that moves along,
// the starter loan, the HDN text lines and the two arrangement flags. They
// write the main set DocVarT; what they look up outside the dossier comes
// from a GeldverstrekkerBronT.
//
// InstalleerGeldverstrekkerBlokken puts them, the lender name and the
// valuation request at their places in the pass.

#include "core/base/Types.h"
#include "reports/generator/advice/GeldverstrekkerBron.h"

#include <QString>

struct ReportGeneratorDienstenT;
class ReportGeneratorT;
class ReportT;

// ---- The blocks, in the order of the pass.
// Soft criteria and the GHF comparison; nothing for the current situation.
void FillGeldverstrekkerVoorwaarden(ReportGeneratorT &aGenerator, const GeldverstrekkerBronT &aBron);
// Loan part 1 with its interest discounts, the offer validity, the
// valuation service, loan parts 2 to 5 and the moving mortgage.
void FillLeningdelenEnOfferte(ReportGeneratorT &aGenerator, const GeldverstrekkerBronT &aBron);
void FillStarterslening(ReportGeneratorT &aGenerator);
void FillHDNTekstregels(ReportGeneratorT &aGenerator);
// IsGOVER and IsEDC, by the arrangement's id exactly as written.
void FillArrangementVlaggen(ReportGeneratorT &aGenerator);

// The lender name, the soft criteria and GHF texts, the loan parts and offer
// texts, the starter loan, the HDN lines, the valuation request and the
// arrangement flags, as blocks of the pass over these lookups.
void InstalleerGeldverstrekkerBlokken(ReportGeneratorDienstenT &aDiensten, GeldverstrekkerBronT aBron);

// ---- The rules behind the texts.

// A number rounded to aPrecisie significant digits and written with
// aDecimalen decimals and a decimal comma.
QString GeldverstrekkerVastGetal(double aWaarde, int aPrecisie, int aDecimalen);

// The requested mortgage against the maximum under GHF: a warning for any
// excess and for any extra test income needed.
struct GHFVergelijkingT
{
    bool PercentageLeensom = false;
    QString PercentageLeensomTekst;
    bool InkomenStijging = false;
    QString InkomenStijgingTekst;
};
GHFVergelijkingT GHFVergelijking(double aGevraagd, double aMaximum, double anExtraInkomen);

// The mortgage the client asks for, the whole loan the code of conduct sets
// beside its maximum: with a second mortgage or an increase the current
// mortgage stays, and an existing mortgage that moves along with a purchase
// counts too (HypotheekNaAdvies, which the room under the maximum reads).
double GevraagdeHypotheek(const HypotheekBerekeningItemDataT &anItem, HuidigeSituatieFieldT &aSituatie);

// An increase or a second mortgage keeps the current loan: both documents
// name it at the advice's start ("PFAHuidigeHypotheek") and the total it
// becomes ("PFATotaleHypotheek", GevraagdeHypotheek), one figure each. A
// purchase that takes parts of the current mortgage along sets
// "PFAMeeverhuizen" to "True", those parts ("PFAMeegenomenHypotheek") and
// the same total. Other roads, and a loan owing nothing then, leave the
// amounts empty.
void ZetHypotheekNaAdvies(ReportT &aReport, const HypotheekBerekeningItemDataT &anItem,
                          HuidigeSituatieFieldT &aSituatie);

// The validity of the lender's offer from its rules on a day: the
// acceptance term in days, the validity in months and the extension rule.
// Empty when the validity is below one month.
QString OfferteGeldigheidTekst(int anAcceptatieDagen, int aGeldigheidMaanden, const ValidatieRegelT &aVerlenging,
                               TDateTime aVandaag);
