#pragma once

// The REAAL BasisPolis (product "NIABP", templates with the marker
// "DocVarNIABasisPolis"): the offer's clauses in the set "NIABP" (guarantee
// fund, excess cover on death, death cover per insured person, premium
// waiver, tax treatment, guarantee costs) and the leaflet's value table as
// five column texts at "TabelBijsluiterkolom1" to "TabelBijsluiterkolom5".
//
// Both read the capital policy's module that the mixed-policy set left in
// the output cache (only through the module contract) and calculate nothing
// themselves. What they read is gathered first (NIABronT), so that the rules
// are free functions over plain values.

#include "core/base/Types.h"

#include <QString>

#include <array>
#include <vector>

class GemengdeVerzekeringDataT;
class NIABasisPolisVariabelenT;
class ReportGeneratorT;

// One share of the policy's fund choice, as the module's fund list knows it.
struct NIAFondsKeuzeT
{
    int verdeling = 0; // whole percent
    bool bekend = false; // the module's fund list holds the fund
    QString naam;
    bool bestaat5jaar = false;
};

// One insured person with the policy's values for that person.
struct NIAPersoonT
{
    QString naam;
    TDateTime geboortedatum = 0;
    QString beroep;
    // The module's form of the person's cover: 0 level, 1 linearly
    // decreasing, 2 annuity-decreasing; -1 for a cover the module does not
    // know.
    int dekkingsvorm = -1;
    double bedrag = 0;
    double daaltNaar = 0;
    double percentage = 0;
    bool premievrijstelling = false;
    QString beroepsklasse; // display name
};

// One year of the module's results.
struct NIAJaarT
{
    double premies = 0; // paid up to and including the year
    double historisch = 0;
    double standaard = 0;
    double pessimistisch = 0;
};

struct NIABronT
{
    std::vector<NIAFondsKeuzeT> fondsen;
    TDateTime start = 0;
    int looptijd = 0, looptijdInMnd = 0;
    int looptijdPremie = 0, looptijdPremieInMnd = 0;
    int verzekerden = 0; // EigenaarEnumerationT: 0 client, 1 partner, 2 both
    std::array<NIAPersoonT, 2> personen; // client, partner
    int fiscaleBehandeling = 0;          // 2: owner-occupied home
    TDateTime einddatum = 0;             // the policy's end date (mixed-policy set 1)
    double garantieKapitaal = 0;
    int looptijdMaandenModule = 0;
    std::vector<NIAJaarT> jaren;
};

// Writes the clauses into the set; texts written only under a condition
// keep their earlier value otherwise.
void VulNIABasisPolisSet(NIABasisPolisVariabelenT &aSet, const NIABronT &aBron);

// The five leaflet columns: year, premiums paid, value at the pessimistic,
// standard and historic return ("n.v.t." when a chosen fund is younger than
// five years). Amounts are padded to their cell and never cut.
std::array<QString, 5> NIABijsluiterKolommen(const NIABronT &aBron);

// The clauses and the leaflet columns of the policy; both write nothing
// without the module in the output cache. The leaflet marks the set filled.
void FillNIABasisPolisVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis);
void FillBijsluiterKolommen(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis);

// The pass's step for the capital policy: the clauses, and the leaflet
// columns unless the main fill wrote them already. The main fill's leaflet
// step comes before the pass has chosen the policy and calculated its
// module, so on a document's own cache only this step can write them.
void NIABasisPolisStap(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis);
