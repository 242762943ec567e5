#pragma once

// Where the adviser's typed motivations of the risks and the break-even
// point stand in the personal financial advice: each in the chapter it is
// about (the disability motivation in "Ons advies bij arbeidsongeschiktheid",
// the one of the break-even point in "Terugverdientijd van het oversluiten"),
// and only when the office's chapter set leaves that chapter out, in the
// chapter that argues the advice or the mortgage as a whole. So a typed text
// is printed once, whichever chapters are chosen.
//
// The chapter templates ask with two kinds of document variables:
// "PFAElders" + memo field ("PFAEldersKHBCCHFNorm") is "True" when the memo
// is typed and its own chapter is not in the document, "PFAHier" + memo
// field when it stands in its own chapter; "PFAOnderbouwingAdvies"
// is "True" when at least one risk motivation stands in the advice's
// argument, which keeps its heading only then, and
// "PFAOnderbouwingHypotheek" likewise for the mortgage's argument ("Onderbouwing
// van de hypotheek"): the typed form of capital building, or the
// break-even motivation whose own chapter is left out.
//
//   const PFAMotivatieHoofdstukkenT eigen = PFAEigenMotivatieHoofdstukken(heeftBladwijzer); // before the fill
//   ZetPFAMotivatiePlaatsen(report, eigen, klantProfielSet, onderwerpen);                   // after it

#include "reports/pfa/PFAOnderwerpen.h"

#include <QString>

#include <functional>
#include <set>
#include <vector>

class KlantProfielVariabelenT;
class ReportT;

// The memo fields whose own chapter the document holds.
using PFAMotivatieHoofdstukkenT = std::set<QString>;

// Read before the chapters are filled: a fill may use up a bookmark.
PFAMotivatieHoofdstukkenT PFAEigenMotivatieHoofdstukken(const std::function<bool(const QString &)> &aHeeftBladwijzer);

// Writes the "PFAElders" variables, "PFAHier" + memo field ("True" when
// the memo is typed and stands in its own chapter),
// "PFAOnderbouwingAdvies" and "PFAOnderbouwingHypotheek" from the filled
// client-profile set (a memo
// counts as typed when its printed text is not empty); an own chapter whose
// subject the dossier lacks counts as missing.
void ZetPFAMotivatiePlaatsen(ReportT &aReport, const PFAMotivatieHoofdstukkenT &someEigen,
                             const KlantProfielVariabelenT &aKlantProfiel,
                             const std::vector<PFAOnderwerpT> &someOnderwerpen = {});
