#pragma once

// Which risk and life-cycle scenarios a calculation's documents tell of,
// and for whom: the one rule both documents, the chapter list of the
// personal advice and its chapter fills read. A scenario switched on (on
// the dashboard at the calculation's start, or later) has its chapters for
// every applicant it concerns, whether or not the adviser ever opened the
// scenario tab: the client, and the partner beside her; a single client
// only herself.
//
// The scenario tab proposes starting points for a scenario never looked at
// (the year after next, the expenses in full, gross amounts, 80 %
// disability not lasting). VulScenarioStandaarden writes those same
// proposals into the settings still empty, so the documents compute from
// what the tab would show, and what is stored does not depend on which
// pages were opened. A value the adviser chose is never replaced.

#include <QtGlobal>

#include <vector>

class RisicoEnLifeCycleScenarioDataT;
class ScenarioInstellingenDataT;
class ScenarioInstellingenPersoonDataT;

namespace scenario_hoofdstukken {

// The scenario codes of the settings (RisicoEnLifeCycleScenarioDataT::
// getInstScenario): death, disability, unemployment, stopping early, long
// life (retirement).
inline constexpr int kOverlijden = 0;
inline constexpr int kAO = 1;
inline constexpr int kWW = 5;
inline constexpr int kEerderStoppen = 6;
inline constexpr int kLangLeven = 7;
inline constexpr int kSoorten[] = {kOverlijden, kAO, kWW, kEerderStoppen, kLangLeven};

// The scenario's switch; false for any other code.
bool isAan(const RisicoEnLifeCycleScenarioDataT &aScenarios, int aSoort);

// A chapter of that scenario for that person: the scenario is on, and the
// person belongs to the household (the partner only beside one). No
// settings: none. A code of no scenario (a chapter of none) stands for
// every person of the household.
bool heeftHoofdstuk(const RisicoEnLifeCycleScenarioDataT *aScenarios, int aSoort, bool aPartner, bool aHeeftPartner);

// One scenario chapter's subject: its code and whether it is the partner's.
struct HoofdstukT
{
    int soort;
    bool partner;
    bool operator==(const HoofdstukT &) const = default;
};
// Every scenario chapter of the household, client first per scenario, in
// the order of kSoorten.
std::vector<HoofdstukT> hoofdstukken(const RisicoEnLifeCycleScenarioDataT &aScenarios, bool aHeeftPartner);

// Death, disability or unemployment has a chapter for someone: the
// personal advice's words on what is borne without a cover point at them.
bool heeftRisicoHoofdstukken(const RisicoEnLifeCycleScenarioDataT &aScenarios);

// Death, disability, unemployment, stopping early or long life.
bool isScenario(int aSoort);

// The year the scenario tab proposes for a scenario never given one: the
// year after next (the second of its list, which starts next year); long
// life has no year of its own on the tab and takes the first.
int standaardScenarioJaar(int aSoort, int aHuidigJaar);
// The share of the expenses the tab proposes, in percent.
inline constexpr int kStandaardUitgavenPercentage = 100;
// The tab proposes gross amounts (its net/gross choice on "Bruto").
inline constexpr bool kStandaardBrutoMode = true;

// The tab's proposals written into the empty settings of every scenario
// switched on, for both persons, and the proposed year in place of a year
// the tab no longer offers (this year or before; long life keeps its own);
// a scenario switched off and every other value already there are left as
// they are. The charges overview, in every document whether or not a
// scenario is on, gets the tab's net/gross proposal: its annex prints the
// same columns before and after the tab was looked at.
void VulScenarioStandaarden(RisicoEnLifeCycleScenarioDataT &aScenarios, int aHuidigJaar);
// The same for one scenario's settings, whether or not it is on.
void VulScenarioStandaarden(ScenarioInstellingenDataT &aInstellingen, int aSoort, int aHuidigJaar);

// The disability chapters come in four variants: 1 full and lasting, 2 half
// with the rest of the capacity used, 3 half without, each at its standard
// unless the person's own figure for it is typed, and 4 the person's own
// choice ("eigen keus") as the scenario tab sets it.
struct AOVariantT
{
    int aoPercentage = 0;
    int restCapaciteit = 0;
    bool duurzaam = false;
    bool operator==(const AOVariantT &) const = default;
};
inline constexpr int kAantalAOVarianten = 4;
// aVariant 1 to 4; another gives the own choice.
AOVariantT aoVariant(const ScenarioInstellingenPersoonDataT &aPersoon, int aVariant);
// The insured disability gap a variant's run counts: the monthly amount
// (0: none) and its years, as the scenario tab holds them per variant.
struct AOHiaatT
{
    double bedrag = 0.0;
    int duur = 0;
};
// aVariant 1 to 4; another gives the own choice's.
AOHiaatT aoHiaat(const ScenarioInstellingenPersoonDataT &aPersoon, int aVariant);
// The own choice is one of the first three variants as their runs tell
// them apart (each with the person's own "Niet duurzaam"; 80 % or more is
// full disability under the WIA): its chapter would print that chapter's
// figures a second time. duurzaam is what a variant's chapter says.
bool eigenAOKeuzeHerhaaltVariant(const ScenarioInstellingenPersoonDataT &aPersoon);

} // namespace scenario_hoofdstukken
