#pragma once

// The parts of the AEGON set that need the policy's calculated product
// module: the premium sentence, the cost text, the fund lines, the fund
// table and the value rows, and the value tables per year. The tables go
// straight to their bookmarks ("AEtabel1kolom1" to 4, "AEtabel1Perc4",
// "AEtabel1PercPess", "AEtabel1PercHist", the odd "AEtabel2kolom" columns,
// "AESPtabel1kolom1", 3 and 5). Amounts are the module's; the output
// cache's capital-policy and savings-policy modules only say whether their
// policies were calculated and how many years the tables show.
//
// The module's cost figures: uitvoerKostenPRK the closing costs per month,
// uitvoerKostenEKS the closing costs added in the first five years,
// uitvoerKostenDLA the administration costs per month.

#include "core/base/Dates.h"
#include "reports/generator/advice/AegonPremie.h"
#include "reports/variables/DocVarSets.h"

#include <QString>

#include <memory>

class GemengdeVerzekeringDataT;
class LeningdeelDataT;
class ReportGeneratorT;
class VerzekeringBlackboxT;

// The policy's own product module, loaded from the policy with the
// calculation's stored start date and calculated for the policy's starting
// position. None when the product layer does not know the code; none after
// a refused calculation, whose reason the adviser is shown under
// "Mededeling".
std::unique_ptr<VerzekeringBlackboxT> AegonBerekendeModule(ReportGeneratorT &aGenerator,
                                                           const GemengdeVerzekeringDataT &aPolis);

// What the calculated parts depend on besides the module.
struct AegonBerekeningInvoerT
{
    const GemengdeVerzekeringDataT *polis = nullptr;
    const LeningdeelDataT *leningdeel = nullptr; // may be none
    bool leven = false;
    bool spaar = false;
    bool llh = false;
    bool box1 = false;
    AegonFondsenT fondsen;
    QString doorlopend; // the office's running commission
    TDateTime start = 0; // the calculation's start date
};

// Writes the premium sentence, cost text, funds and tables of a calculated
// module into the set and the bookmarks.
void FillAegonBerekening(ReportGeneratorT &aGenerator, DocVarAegonT &aSet, VerzekeringBlackboxT &aModule,
                         const AegonBerekeningInvoerT &anInvoer);
