#pragma once

// The settings of the calamity scenarios (death, disability, unemployment,
// stopping work early, living long, and the base case), per scenario and per
// person, and the inputs of a calculation's gap scenarios for death and
// disability and of its special products.

#include "core/catalogue/InsuranceFields.h"
#include "core/catalogue/PersonFields.h"
#include "core/catalogue/SavingsInvestmentFields.h"
#include "model/ModelAOV.h"
#include "model/ModelInkomensvorming.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelSupport.h"

#include <array>
#include <vector>

// The settings of one person in one scenario.
class ScenarioInstellingenPersoonDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ScenarioInstellingenPersoonDataT, DataObjectT)
public:
    DataFloatFieldT &MutatieBrutoLoon = addFloatField("MutatieBrutoLoon");
    DataIntegerFieldT &PercentageUitgaveTabel = addIntegerField("PercentageUitgaveTabel");
    // The expenses the scenario counts, in percent: an expense percentage
    // never filled in counts them in full. The scenario runs and the
    // documents that tell of them read it here alike.
    int uitgavenPercentage() const
    {
        return PercentageUitgaveTabel.isNull() ? 100 : PercentageUitgaveTabel.getValue();
    }
    DataFloatFieldT &GewenstNettoinkomen = addFloatField("GewenstNettoinkomen");
    DataFloatFieldT &GewenstBrutoinkomen = addFloatField("GewenstBrutoinkomen");
    DataFloatFieldT &RendementORV = addFloatField("RendementORV");
    DataIntegerFieldT &LooptijdUitkeringORV = addIntegerField("LooptijdUitkeringORV");
    DataIntegerFieldT &AOPercentage = addIntegerField("AOPercentage");
    DataBooleanFieldT &NietDuurzaam = addBooleanField("NietDuurzaam");
    DataIntegerFieldT &BenutteRestCapaciteit = addIntegerField("BenutteRestCapaciteit");
    // The own choice of disability as the scenario tab offers it: its list
    // runs from 35 to 100 % and shows 80 % until another is chosen, so a
    // percentage never chosen (or 0, which the list never offers) is 80 %.
    // Read as 0 % disabled with nothing of the capacity used, it gave a
    // calamity that took the whole salary, below every real disability.
    static constexpr int kStandaardEigenAOPercentage = 80;
    int eigenAOPercentage() const
    {
        return AOPercentage.isNull() || AOPercentage.getValue() <= 0 ? kStandaardEigenAOPercentage
                                                                     : AOPercentage.getValue();
    }
    ZAO1e2ejaarsalarisFieldT &TweedeJaarSalaris = addField<ZAO1e2ejaarsalarisFieldT>("TweedeJaarSalaris");
    ZAOHiaatExcedentFieldT &VerzekeringAO = addField<ZAOHiaatExcedentFieldT>("VerzekeringAO");
    DataIntegerFieldT &HIAATAO1 = addIntegerField("HIAATAO1");
    DataIntegerFieldT &HIAATAO2 = addIntegerField("HIAATAO2");
    DataIntegerFieldT &HIAATAO3 = addIntegerField("HIAATAO3");
    DataIntegerFieldT &HIAATRV1 = addIntegerField("HIAATRV1");
    DataIntegerFieldT &HIAATRV2 = addIntegerField("HIAATRV2");
    DataIntegerFieldT &HIAATRV3 = addIntegerField("HIAATRV3");
    DataFloatFieldT &HIAATBedrag1 = addFloatField("HIAATBedrag1");
    DataFloatFieldT &HIAATBedrag2 = addFloatField("HIAATBedrag2");
    DataFloatFieldT &HIAATBedrag3 = addFloatField("HIAATBedrag3");
    DataFloatFieldT &HIAATBedrag4 = addFloatField("HIAATBedrag4");
    DataIntegerFieldT &HiaatDuur1 = addIntegerField("HiaatDuur1");
    DataIntegerFieldT &HiaatDuur2 = addIntegerField("HiaatDuur2");
    DataIntegerFieldT &HiaatDuur3 = addIntegerField("HiaatDuur3");
    DataIntegerFieldT &HiaatDuur4 = addIntegerField("HiaatDuur4");
    DataBooleanFieldT &toonHiaatAO1 = addBooleanField("toonHiaatAO1");
    DataBooleanFieldT &toonHiaatAO2 = addBooleanField("toonHiaatAO2");
    DataBooleanFieldT &toonHiaatAO3 = addBooleanField("toonHiaatAO3");
    DataBooleanFieldT &toonHiaatAO4 = addBooleanField("toonHiaatAO4");
    ScenarioOverlijdenVerzekeringFieldT &VerzekeringORV =
        addField<ScenarioOverlijdenVerzekeringFieldT>("VerzekeringORV");
    DataStringFieldT &GraphLine = addStringField("GraphLine");
    DataIntegerFieldT &PercentageMinderWerken = addIntegerField("PercentageMinderWerken");
};

class ScenarioInstellingenPersoonFieldT
    : public TypedObjectFieldT<ScenarioInstellingenPersoonDataT, "ScenarioInstellingenPersoonFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    // The held settings; never none here, since the field always creates its
    // object of its own class.
    ScenarioInstellingenPersoonDataT *getScenarioInstellingenPersoon();
    const ScenarioInstellingenPersoonDataT *getScenarioInstellingenPersoon() const;
};

// The desired income per calendar year, this year first.
using GewenstInkomenPerJaarT = std::array<int, 100>;

// The settings of one scenario.
class ScenarioInstellingenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ScenarioInstellingenDataT, DataObjectT)
public:
    DataBooleanFieldT &BrutoMode = addBooleanField("BrutoMode");
    ScenarioInstellingenPersoonFieldT &client = addField<ScenarioInstellingenPersoonFieldT>("client");
    ScenarioInstellingenPersoonFieldT &partner = addField<ScenarioInstellingenPersoonFieldT>("partner");
    DataIntegerFieldT &ScenarioJaar = addIntegerField("ScenarioJaar");
    DataIntegerFieldT &ScenarioDuur = addIntegerField("ScenarioDuur");
    ScenarioInkomensVormingFieldT &Inkomensvorming = addField<ScenarioInkomensVormingFieldT>("Inkomensvorming");
    InflatieFieldT &InflatieKeuze = addField<InflatieFieldT>("InflatieKeuze");

    DataIntegerFieldT &getScenarioJaar() { return ScenarioJaar; }

    // The desired net income per month of aAantal years, whole euros: entry
    // i is calendar year CurrentYear() + i. The switched-on periods with a
    // start year (and an end not before it) write their minimum in list
    // order, a later one over an earlier one; when no period qualifies,
    // every entry is the person's GewenstNettoinkomen. Period years outside
    // the list are skipped. A negative count gives an empty list.
    void getNbiList(bool isPartner, std::vector<int> &aLijst, int anAantal = 100) const;
    // The same for the first 100 years.
    void getGewenstInkomenPerJaar(bool isPartner, GewenstInkomenPerJaarT &aResult) const;
};

class ScenarioInstellingenFieldT
    : public TypedObjectFieldT<ScenarioInstellingenDataT, "ScenarioInstellingenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    ScenarioInstellingenDataT *getScenarioInstellingen();
    const ScenarioInstellingenDataT *getScenarioInstellingen() const;
};

class LijfrenteLinkFieldT : public DataLinkFieldOfT<LijfrenteDataT>
{
    TARVO_FIELD_CLASS(LijfrenteLinkFieldT)
public:
    using DataLinkFieldOfT::DataLinkFieldOfT;
    // The linked annuity; none when nothing is linked. A linked object of
    // another class is the invalid-cast error.
    LijfrenteDataT *getLijfrente() const;
    void setLijfrente(LijfrenteDataT *aLijfrente) { setLinkedObject(aLijfrente); }
};

// One annuity that pays out in the scenarios.
class ScenarioInstellingenLijfrenteDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ScenarioInstellingenLijfrenteDataT, DataObjectT)
public:
    DataBooleanFieldT &Valid = addBooleanField("Valid");
    LijfrenteLinkFieldT &LinkedObject = addField<LijfrenteLinkFieldT>("LinkedObject");
    LijfrenteOvergangTypeFieldT &OvergangLijfrente = addField<LijfrenteOvergangTypeFieldT>("OvergangLijfrente");
    DataIntegerFieldT &DuurLijfrenteUitkering = addIntegerField("DuurLijfrenteUitkering");
    DataStringFieldT &LinkedGUID = addStringField("LinkedGUID");
};

class ScenarioInstellingenLijfrenteDataArrayFieldT
    : public FixedListFieldT<ScenarioInstellingenLijfrenteDataT, "ScenarioInstellingenLijfrenteDataArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    ScenarioInstellingenLijfrenteDataT &getLijfrentes(int anIndex) { return getItems(anIndex); }
    const ScenarioInstellingenLijfrenteDataT &getLijfrentes(int anIndex) const { return getItems(anIndex); }
};

// The dossier-level scenario settings.
class RisicoEnLifeCycleScenarioDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(RisicoEnLifeCycleScenarioDataT, DataObjectT)
public:
    ScenarioInstellingenFieldT &InstScenarioOverlijden = addField<ScenarioInstellingenFieldT>("InstScenarioOverlijden");
    ScenarioInstellingenFieldT &InstScenarioArbeidsongeschiktheid =
        addField<ScenarioInstellingenFieldT>("InstScenarioArbeidsongeschiktheid");
    ScenarioInstellingenFieldT &InstScenarioLangLeven = addField<ScenarioInstellingenFieldT>("InstScenarioLangLeven");
    ScenarioInstellingenFieldT &InstScenarioEerderStoppen =
        addField<ScenarioInstellingenFieldT>("InstScenarioEerderStoppen");
    ScenarioInstellingenFieldT &InstScenarioWerkloosheid =
        addField<ScenarioInstellingenFieldT>("InstScenarioWerkloosheid");
    ScenarioInstellingenFieldT &InstGeenScenario = addField<ScenarioInstellingenFieldT>("InstGeenScenario");
    DataBooleanFieldT &HeeftScenarioWW = addBooleanField("HeeftScenarioWW");
    DataBooleanFieldT &HeeftScenarioAO = addBooleanField("HeeftScenarioAO");
    DataBooleanFieldT &HeeftScenarioOoverlijden = addBooleanField("HeeftScenarioOoverlijden");
    DataBooleanFieldT &HeeftScenarioLangleven = addBooleanField("HeeftScenarioLangleven");
    DataBooleanFieldT &HeeftScenarioEerderStoppen = addBooleanField("HeeftScenarioEerderStoppen");

    // The settings of a scenario code: 0 death, 1 disability, 5 unemployment,
    // 6 stopping early, 7 living long; every other code the base case.
    ScenarioInstellingenFieldT &getInstScenario(quint8 aScenario);
    const ScenarioInstellingenFieldT &getInstScenario(quint8 aScenario) const;
};

class RisicoEnLifeCycleScenarioFieldT
    : public TypedObjectFieldT<RisicoEnLifeCycleScenarioDataT, "RisicoEnLifeCycleScenarioFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    RisicoEnLifeCycleScenarioDataT &getRisicoEnLifeCycleScenario() { return getObject(); }
    const RisicoEnLifeCycleScenarioDataT &getRisicoEnLifeCycleScenario() const { return getObject(); }
};

// The term-life policies of the death gap scenario.
class SpecificatieORVGatenFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(SpecificatieORVGatenFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    RisicoVerzekeringItemFieldT &ORVConstructieLening1 = addField<RisicoVerzekeringItemFieldT>("ORVConstructieLening1");
    RisicoVerzekeringItemFieldT &ORVConstructieLening2 = addField<RisicoVerzekeringItemFieldT>("ORVConstructieLening2");
};

// Inputs of the death gap scenario of a calculation.
class ScenarioOverlijdenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ScenarioOverlijdenDataT, DataObjectT)
public:
    DataIntegerFieldT &ClientBrutoInkomen = addIntegerField("ClientBrutoInkomen");
    DataIntegerFieldT &PartnerBrutoInkomen = addIntegerField("PartnerBrutoInkomen");
    DataIntegerFieldT &PartnerPercentageUitgaveTabel = addIntegerField("PartnerPercentageUitgaveTabel");
    DataIntegerFieldT &ClientPercentageUitgaveTabel = addIntegerField("ClientPercentageUitgaveTabel");
    DataIntegerFieldT &ClientANWHiaat = addIntegerField("ClientANWHiaat");
    DataIntegerFieldT &PartnerANWHiaat = addIntegerField("PartnerANWHiaat");
    DataFloatFieldT &ClientRendementORV = addFloatField("ClientRendementORV");
    DataFloatFieldT &PartnerRendementORV = addFloatField("PartnerRendementORV");
    DataIntegerFieldT &ClientLooptijdUitkeringORV = addIntegerField("ClientLooptijdUitkeringORV");
    DataIntegerFieldT &PartnerLooptijdUitkeringORV = addIntegerField("PartnerLooptijdUitkeringORV");
    SpecificatieORVGatenFieldT &specGaten = addField<SpecificatieORVGatenFieldT>("specGaten");
    DataBooleanFieldT &specGatenEnabled = addBooleanField("specGatenEnabled");
    DataIntegerFieldT &ClientGewenstBrutoInkomen = addIntegerField("ClientGewenstBrutoInkomen");
    DataIntegerFieldT &ClientGewenstNettoInkomen = addIntegerField("ClientGewenstNettoInkomen");
    DataIntegerFieldT &PartnerGewenstBrutoInkomen = addIntegerField("PartnerGewenstBrutoInkomen");
    DataIntegerFieldT &PartnerGewenstNettoInkomen = addIntegerField("PartnerGewenstNettoInkomen");
};

class ScenarioOverlijdenFieldT : public TypedObjectFieldT<ScenarioOverlijdenDataT, "ScenarioOverlijdenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    ScenarioOverlijdenDataT &getScenarioOverlijden() { return getObject(); }
    const ScenarioOverlijdenDataT &getScenarioOverlijden() const { return getObject(); }
};

// The separate income-protection policies of the disability gap scenario.
class SpecificatieAOVGatenFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(SpecificatieAOVGatenFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataBooleanFieldT &ConstructieLos1 = addBooleanField("ConstructieLos1");
    DataBooleanFieldT &ConstructieLos2 = addBooleanField("ConstructieLos2");
    AOVItemFieldT &AOVConstructieLos1 = addField<AOVItemFieldT>("AOVConstructieLos1");
    AOVItemFieldT &AOVConstructieLos2 = addField<AOVItemFieldT>("AOVConstructieLos2");
};

// Inputs of the disability gap scenario of a calculation.
class ScenarioZAODataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ScenarioZAODataT, DataObjectT)
public:
    DataIntegerFieldT &ClientScenarioJaar = addIntegerField("ClientScenarioJaar");
    DataIntegerFieldT &ClientAOPercentage = addIntegerField("ClientAOPercentage");
    DataIntegerFieldT &ClientBenutteRestCapaciteit = addIntegerField("ClientBenutteRestCapaciteit");
    ZAO1e2ejaarsalarisFieldT &ClientTweedeJaarSalaris = addField<ZAO1e2ejaarsalarisFieldT>("ClientTweedeJaarSalaris");
    DataIntegerFieldT &ClientOverigeVasteLasten = addIntegerField("ClientOverigeVasteLasten");
    DataIntegerFieldT &ClientRestinkomen = addIntegerField("ClientRestinkomen");
    DataIntegerFieldT &ClientGewenstinkomen = addIntegerField("ClientGewenstinkomen");
    ZAOHiaatExcedentFieldT &ClientVerzekering = addField<ZAOHiaatExcedentFieldT>("ClientVerzekering");
    DataIntegerFieldT &PartnerScenarioJaar = addIntegerField("PartnerScenarioJaar");
    DataIntegerFieldT &PartnerAOPercentage = addIntegerField("PartnerAOPercentage");
    DataIntegerFieldT &PartnerBenutteRestCapaciteit = addIntegerField("PartnerBenutteRestCapaciteit");
    ZAO1e2ejaarsalarisFieldT &PartnerTweedeJaarSalaris =
        addField<ZAO1e2ejaarsalarisFieldT>("PartnerTweedeJaarSalaris");
    DataIntegerFieldT &PartnerOverigeVasteLasten = addIntegerField("PartnerOverigeVasteLasten");
    DataIntegerFieldT &PartnerRestinkomen = addIntegerField("PartnerRestinkomen");
    DataIntegerFieldT &PartnerGewenstinkomen = addIntegerField("PartnerGewenstinkomen");
    ZAOHiaatExcedentFieldT &PartnerVerzekering = addField<ZAOHiaatExcedentFieldT>("PartnerVerzekering");
    DataIntegerFieldT &ClientGewenstNettoInkomen = addIntegerField("ClientGewenstNettoInkomen");
    DataIntegerFieldT &PartnerGewenstNettoInkomen = addIntegerField("PartnerGewenstNettoInkomen");
    DataIntegerFieldT &PartnerPercentageUitgaveTabel = addIntegerField("PartnerPercentageUitgaveTabel");
    DataIntegerFieldT &ClientPercentageUitgaveTabel = addIntegerField("ClientPercentageUitgaveTabel");
    DataBooleanFieldT &specGatenEnabled = addBooleanField("specGatenEnabled");
    SpecificatieAOVGatenFieldT &specGaten = addField<SpecificatieAOVGatenFieldT>("specGaten");
};

class ScenarioZAOFieldT : public TypedObjectFieldT<ScenarioZAODataT, "ScenarioZAOFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    ScenarioZAODataT &getScenarioZAO() { return getObject(); }
    const ScenarioZAODataT &getScenarioZAO() const { return getObject(); }
};

// Settings of special products and calculation methods of a calculation.
class ScenarioSpecialDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ScenarioSpecialDataT, DataObjectT)
public:
    DataBooleanFieldT &SNSEIHaangevinkt = addBooleanField("SNSEIHaangevinkt");
    JaNeeFieldT &SNSEIHUitzondering = addField<JaNeeFieldT>("SNSEIHUitzondering");
    DataFloatFieldT &SNSEIHhoofdsom = addFloatField("SNSEIHhoofdsom");
    DataStringFieldT &SNSEIHrentevastperiode = addStringField("SNSEIHrentevastperiode");
    DataFloatFieldT &SNSEIHrente = addFloatField("SNSEIHrente");
    DataFloatFieldT &SNSEIHstorting = addFloatField("SNSEIHstorting");
    DataFloatFieldT &SNSEIHverwachtinkomen = addFloatField("SNSEIHverwachtinkomen");
    DataIntegerFieldT &SNSEIHlooptijdjr = addIntegerField("SNSEIHlooptijdjr");
    DataBooleanFieldT &ExtraLenenBeleggersHypotheek = addBooleanField("ExtraLenenBeleggersHypotheek");
    DataBooleanFieldT &ExtraLenenFondsenMix = addBooleanField("ExtraLenenFondsenMix");
    DataFloatFieldT &ExtraLenenBedragBeleggersHypotheek = addFloatField("ExtraLenenBedragBeleggersHypotheek");
    DataFloatFieldT &ExtraLenenBedragFondsenMix = addFloatField("ExtraLenenBedragFondsenMix");
    DataIntegerFieldT &InkomenZelfstandigRekenwijze = addIntegerField("InkomenZelfstandigRekenwijze");
    DataIntegerFieldT &InkomenHuurRekenwijze = addIntegerField("InkomenHuurRekenwijze");
    DataIntegerFieldT &InkomenBuitenLandRekenwijze = addIntegerField("InkomenBuitenLandRekenwijze");
    DataIntegerFieldT &InkomenVermogenRekenwijze = addIntegerField("InkomenVermogenRekenwijze");
};

class ScenarioSpecialFieldT : public TypedObjectFieldT<ScenarioSpecialDataT, "ScenarioSpecialFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    ScenarioSpecialDataT &getScenarioSpecial() { return getObject(); }
    const ScenarioSpecialDataT &getScenarioSpecial() const { return getObject(); }
};
