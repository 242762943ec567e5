#pragma once

// The restoration advice of an existing mixed insurance: the variables of
// its document (DocVarHerstelAdviesT, written without prefix) from the
// policy, the product the first restoration proposal chose for it and what
// the restoration graph of the savings-check module worked out for the
// chosen approach. The graph itself belongs to that module; it hands its
// outcome over as HerstelAdviesUitkomstT.

#include "reports/framework/Report.h"
#include "reports/variables/DocVarSets.h"

#include <QString>

#include <functional>

class GemengdeVerzekeringDataT;

// The approaches of the restoration graph.
enum class HerstelAanpakT
{
    NietsDoen = 0,
    Oversluiten = 1,
    Aanpassen = 2,
    Aanvullen = 3,
    OversluitenAnders = 4, // refinances as 1 does
};

// What the restoration graph gives the document.
struct HerstelAdviesUitkomstT
{
    HerstelAanpakT aanpak = HerstelAanpakT::NietsDoen;
    double verwachtRendement = 0;           // the expected return, in percent
    // The series of the chosen approach.
    double adviesVerwachtEindkapitaal = 0;
    double adviesExtraInleg = 0;
    double adviesEindkapitaalNieuwePolis = 0;
    // The series of the unchanged policy.
    double polisGegarandeerdRendement = 0;  // in percent
    double polisInleg = 0;
};

// The product of the proposal, as far as the document uses it.
struct HerstelAdviesProductT
{
    QString naam;          // the display name of the product choice
    QString maatschappij;
    double premie = 0;
    double risicoPremie = 0;
    int looptijd = 0;      // in years
    double eindKapitaal = 0;
    int verzekeringnemers = 3; // 0 client, 1 partner, 2 both; 3 and up nobody
    QString risicoprofiel; // the display name of the proposal's risk class
};

// The product of the policy's first restoration proposal (empty without one).
HerstelAdviesProductT HerstelAdviesProduct(const GemengdeVerzekeringDataT &aPolis);

// Fills every variable of the set; the set is not written. The policy's
// outlay is its monthly premium (the premium converted by its term), and
// amounts that differ by less than half a cent count as equal.
void VulHerstelAdvies(DocVarHerstelAdviesT &aSet, const GemengdeVerzekeringDataT &aPolis,
                      const HerstelAdviesProductT &aProduct, const HerstelAdviesUitkomstT &anUitkomst);

// The tables of the restoration document, built by the savings-check module
// ("TabelHAHuidig", "TabelHAORVHuidig"); an empty member places nothing.
struct HerstelAdviesTabellenT
{
    std::function<ReportT::TablePtr()> huidig;
    std::function<ReportT::TablePtr()> orvHuidig;
};
