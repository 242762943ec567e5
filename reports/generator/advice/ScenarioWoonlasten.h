#pragma once

// The starting points of the disability and unemployment chapters: per
// person the housing-cost insurances (income protection) that pay out in
// that situation, as a text of blocks at the chapter's bookmarks, and the
// chapters' switches in the main set. The pass runs the disability part for
// the personal financial advice; the personal-financial-advice document
// runs both.

#include <QString>

#include <vector>

class AOVDataT;
class AnalyseBestaandeVoorzieningenDataT;
class HypotheekBerekeningItemDataT;
class ReportGeneratorT;

// One policy that may be listed, with its title line.
struct WoonlastPolisT
{
    QString Titel;           // "Koopsompolis 1" ... "Bestaande polis 2"
    const AOVDataT *Polis;
    bool Bestaand;           // an existing policy (the last two)
    int Nummer;              // 1 or 2 within its kind
    bool KoopsomPolis1;      // the first single-premium policy
};

// The candidates in their fixed order: the two single-premium policies
// financed with the mortgage, the construction's two policies, the first two
// existing policies; each only when it is there. Without item only the
// existing ones.
std::vector<WoonlastPolisT> WoonlastPolissen(const HypotheekBerekeningItemDataT *anItem,
                                             const AnalyseBestaandeVoorzieningenDataT &aBestaand);

enum class WoonlastSituatieT
{
    Arbeidsongeschiktheid,
    Werkloosheid,
};

// Whether a cover pays out in the situation: disability 0, 1, 2, 3, 6, 7;
// unemployment 1, 3, 5, 7, 8 (the same for client and partner).
bool WoonlastDekkingTelt(WoonlastSituatieT aSituatie, int aDekking);

// The text of one person: a block per candidate that insures the person
// (Verzekerden not the other person) with a cover of the situation, blocks
// separated by a carriage return. The partner's unemployment text leaves
// the first single-premium policy out when the partner does not meet the
// unemployment insurance's years requirement. Empty when no block qualifies.
QString WoonlastTekst(const std::vector<WoonlastPolisT> &aPolissen, WoonlastSituatieT aSituatie, bool aPartner,
                      bool aPartnerJareneisWW = true);

// The disability starting points: the switches, and the texts at
// "ScenarioZAOuitgangspuntenPartner" and "ScenarioZAOuitgangspuntenClient"
// when the template holds them. Without any block the client's text says
// that no housing-cost insurance was taken out, unless the partner's text
// has one.
void FillScenarioZAOUitgangspunten(ReportGeneratorT &aGenerator);
// The unemployment starting points: the switches and the overviews at
// "ScenarioWWClientOverzicht" and, with a partner in the scenario,
// "ScenarioWWPartnerOverzicht".
void FillScenarioWWUitgangspunten(ReportGeneratorT &aGenerator);
