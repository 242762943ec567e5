#include "model/ModelScenarioInstellingen.h"

#include "core/base/Clock.h"
#include "core/base/Numbers.h"

#include <algorithm>

TARVO_DATA_CLASS_DEFINITION(ScenarioInstellingenPersoonDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(ScenarioInstellingenDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(ScenarioInstellingenLijfrenteDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(RisicoEnLifeCycleScenarioDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(ScenarioOverlijdenDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(ScenarioZAODataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(ScenarioSpecialDataT, DataObjectT)

ScenarioInstellingenPersoonDataT *ScenarioInstellingenPersoonFieldT::getScenarioInstellingenPersoon()
{
    return dynamic_cast<ScenarioInstellingenPersoonDataT *>(&DataObjectFieldT::getObject());
}

const ScenarioInstellingenPersoonDataT *ScenarioInstellingenPersoonFieldT::getScenarioInstellingenPersoon() const
{
    return dynamic_cast<const ScenarioInstellingenPersoonDataT *>(&DataObjectFieldT::getObject());
}

ScenarioInstellingenDataT *ScenarioInstellingenFieldT::getScenarioInstellingen()
{
    return dynamic_cast<ScenarioInstellingenDataT *>(&DataObjectFieldT::getObject());
}

const ScenarioInstellingenDataT *ScenarioInstellingenFieldT::getScenarioInstellingen() const
{
    return dynamic_cast<const ScenarioInstellingenDataT *>(&DataObjectFieldT::getObject());
}

void ScenarioInstellingenDataT::getNbiList(bool isPartner, std::vector<int> &aLijst, int anAantal) const
{
    aLijst.assign(static_cast<std::size_t>(std::max(anAantal, 0)), 0);
    const int eersteJaar = CurrentYear();
    const qint64 aantal = static_cast<qint64>(aLijst.size());
    const ScenarioInkomensVormingPeriodesFieldT &periodes = Inkomensvorming.Periodes;

    bool periodeGeldt = false;
    for (int p = 0; p < periodes.getCount(); ++p) {
        const ScenarioInkomensVormingPeriodeDataT &periode = periodes.getPeriodes(p);
        const int begin = periode.BeginJaar.getValue();
        const int eind = periode.EindJaar.getValue();
        if (!periode.Aan.getValue() || begin == 0 || eind < begin)
            continue;
        periodeGeldt = true;
        const int bedrag = static_cast<int>(RoundHalfEven(periode.GewenstOnderInkomen.getValue()));
        // Only the years that have an entry: a period reaching before this
        // year or beyond the last entry fills just its overlap.
        // (64-bit: years typed in may lie anywhere in the integer range.)
        const qint64 van = std::max<qint64>(qint64(begin) - eersteJaar, 0);
        const qint64 tot = std::min<qint64>(qint64(eind) - eersteJaar, aantal - 1);
        for (qint64 i = van; i <= tot; ++i)
            aLijst[static_cast<std::size_t>(i)] = bedrag;
    }
    if (periodeGeldt)
        return;

    const ScenarioInstellingenPersoonDataT &persoon = (isPartner ? partner : client).getObject();
    std::fill(aLijst.begin(), aLijst.end(), static_cast<int>(RoundHalfEven(persoon.GewenstNettoinkomen.getValue())));
}

void ScenarioInstellingenDataT::getGewenstInkomenPerJaar(bool isPartner, GewenstInkomenPerJaarT &aResult) const
{
    std::vector<int> lijst;
    getNbiList(isPartner, lijst, static_cast<int>(aResult.size()));
    std::copy(lijst.begin(), lijst.end(), aResult.begin());
}

ScenarioInstellingenFieldT &RisicoEnLifeCycleScenarioDataT::getInstScenario(quint8 aScenario)
{
    const auto &self = *this;
    return const_cast<ScenarioInstellingenFieldT &>(self.getInstScenario(aScenario));
}

const ScenarioInstellingenFieldT &RisicoEnLifeCycleScenarioDataT::getInstScenario(quint8 aScenario) const
{
    switch (aScenario) {
    case 0:
        return InstScenarioOverlijden;
    case 1:
        return InstScenarioArbeidsongeschiktheid;
    case 5:
        return InstScenarioWerkloosheid;
    case 6:
        return InstScenarioEerderStoppen;
    case 7:
        return InstScenarioLangLeven;
    default:
        return InstGeenScenario;
    }
}

LijfrenteDataT *LijfrenteLinkFieldT::getLijfrente() const
{
    DataObjectT *gekoppeld = getLinkedObject();
    if (!gekoppeld)
        return nullptr;
    auto *lijfrente = dynamic_cast<LijfrenteDataT *>(gekoppeld);
    if (!lijfrente)
        throw EInvalidCastError();
    return lijfrente;
}
