#include "model/ScenarioHoofdstukken.h"

#include "model/ModelScenarioInstellingen.h"

namespace scenario_hoofdstukken {

bool isAan(const RisicoEnLifeCycleScenarioDataT &s, int aSoort)
{
    switch (aSoort) {
    case kOverlijden:
        return s.HeeftScenarioOoverlijden.getValue();
    case kAO:
        return s.HeeftScenarioAO.getValue();
    case kWW:
        return s.HeeftScenarioWW.getValue();
    case kEerderStoppen:
        return s.HeeftScenarioEerderStoppen.getValue();
    case kLangLeven:
        return s.HeeftScenarioLangleven.getValue();
    default:
        return false;
    }
}

bool isScenario(int aSoort)
{
    for (int soort : kSoorten)
        if (soort == aSoort)
            return true;
    return false;
}

bool heeftHoofdstuk(const RisicoEnLifeCycleScenarioDataT *aScenarios, int aSoort, bool aPartner, bool aHeeftPartner)
{
    if (aPartner && !aHeeftPartner)
        return false;
    if (!isScenario(aSoort))
        return true;
    return aScenarios && isAan(*aScenarios, aSoort);
}

std::vector<HoofdstukT> hoofdstukken(const RisicoEnLifeCycleScenarioDataT &aScenarios, bool aHeeftPartner)
{
    std::vector<HoofdstukT> uit;
    for (int soort : kSoorten)
        for (bool partner : {false, true})
            if (heeftHoofdstuk(&aScenarios, soort, partner, aHeeftPartner))
                uit.push_back({soort, partner});
    return uit;
}

bool heeftRisicoHoofdstukken(const RisicoEnLifeCycleScenarioDataT &aScenarios)
{
    return isAan(aScenarios, kOverlijden) || isAan(aScenarios, kAO) || isAan(aScenarios, kWW);
}

int standaardScenarioJaar(int aSoort, int aHuidigJaar)
{
    return aSoort == kLangLeven ? aHuidigJaar + 1 : aHuidigJaar + 2;
}

void VulScenarioStandaarden(ScenarioInstellingenDataT &s, int aSoort, int aHuidigJaar)
{
    // A year the tab no longer offers (this year or before) it shows as its
    // proposal too.
    const bool jaarVoorbij = aSoort != kLangLeven && !s.ScenarioJaar.isNull() && s.ScenarioJaar.getValue() <= aHuidigJaar;
    if (s.ScenarioJaar.isNull() || jaarVoorbij)
        s.ScenarioJaar.setValue(standaardScenarioJaar(aSoort, aHuidigJaar));
    if (s.BrutoMode.isNull())
        s.BrutoMode.setValue(kStandaardBrutoMode);
    for (ScenarioInstellingenPersoonFieldT *veld : {&s.client, &s.partner}) {
        ScenarioInstellingenPersoonDataT &p = *veld->getScenarioInstellingenPersoon();
        if (p.PercentageUitgaveTabel.isNull())
            p.PercentageUitgaveTabel.setValue(kStandaardUitgavenPercentage);
        // "Percentage minder werken" has no proposal on the tab: empty it
        // reads 0, which stopping early takes as a full stop, so it stays
        // empty here.
        // The tab's own disability choice starts at its proposal, not
        // lasting.
        if (aSoort == kAO && p.AOPercentage.isNull()) {
            p.AOPercentage.setValue(ScenarioInstellingenPersoonDataT::kStandaardEigenAOPercentage);
            if (p.NietDuurzaam.isNull())
                p.NietDuurzaam.setValue(true);
        }
    }
}

void VulScenarioStandaarden(RisicoEnLifeCycleScenarioDataT &aScenarios, int aHuidigJaar)
{
    for (int soort : kSoorten)
        if (isAan(aScenarios, soort))
            if (ScenarioInstellingenDataT *s = aScenarios.getInstScenario(quint8(soort)).getScenarioInstellingen())
                VulScenarioStandaarden(*s, soort, aHuidigJaar);
    if (ScenarioInstellingenDataT *lasten = aScenarios.InstGeenScenario.getScenarioInstellingen())
        if (lasten->BrutoMode.isNull())
            lasten->BrutoMode.setValue(kStandaardBrutoMode);
}

AOVariantT aoVariant(const ScenarioInstellingenPersoonDataT &p, int aVariant)
{
    const auto getypt = [](const DataIntegerFieldT &aVeld, int aStandaard) {
        return aVeld.isNull() ? aStandaard : aVeld.getValue();
    };
    switch (aVariant) {
    case 1:
        return {getypt(p.HIAATAO1, 100), getypt(p.HIAATRV1, 0), true};
    case 2:
        return {getypt(p.HIAATAO2, 50), getypt(p.HIAATRV2, 50), false};
    case 3:
        return {getypt(p.HIAATAO3, 50), getypt(p.HIAATRV3, 0), false};
    default:
        return {p.eigenAOPercentage(), p.BenutteRestCapaciteit.getValue(), !p.NietDuurzaam.getValue()};
    }
}

AOHiaatT aoHiaat(const ScenarioInstellingenPersoonDataT &p, int aVariant)
{
    switch (aVariant) {
    case 1:
        return {p.HIAATBedrag1.getValue(), p.HiaatDuur1.getValue()};
    case 2:
        return {p.HIAATBedrag2.getValue(), p.HiaatDuur2.getValue()};
    case 3:
        return {p.HIAATBedrag3.getValue(), p.HiaatDuur3.getValue()};
    default:
        return {p.HIAATBedrag4.getValue(), p.HiaatDuur4.getValue()};
    }
}

namespace {

// What the runs tell apart. Every variant is run with the person's own
// "Niet duurzaam", so only the percentages count; and 80 % or more is full
// disability under the WIA, whatever the rest of the capacity.
AOVariantT zoalsDeRun(AOVariantT v)
{
    if (v.aoPercentage >= 80)
        return {100, 0, false};
    return {v.aoPercentage, v.restCapaciteit, false};
}

} // namespace

bool eigenAOKeuzeHerhaaltVariant(const ScenarioInstellingenPersoonDataT &aPersoon)
{
    const AOVariantT eigen = zoalsDeRun(aoVariant(aPersoon, kAantalAOVarianten));
    for (int variant = 1; variant < kAantalAOVarianten; ++variant)
        if (zoalsDeRun(aoVariant(aPersoon, variant)) == eigen)
            return true;
    return false;
}

} // namespace scenario_hoofdstukken
