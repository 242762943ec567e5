#pragma once

// The restoration advice of an existing mixed policy: per proposal the chosen
// kind of product and approach, and one object per kind of product that can
// repair the policy's shortfall (all are created with the proposal;
// ProductKeuze says which one counts).

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/SavingsInvestmentFields.h"
#include "model/ModelDoelsparen.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"

// A product entered by its figures.
class HerstelAdviesGenericProductItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HerstelAdviesGenericProductItemDataT, DataObjectT)
public:
    HerstelAdviesProductKeuzeFieldT &ProductKeuze =
        addField<HerstelAdviesProductKeuzeFieldT>("ProductKeuze");
    DataStringFieldT &ProductMaatschappij = addStringField("ProductMaatschappij");
    DataStringFieldT &ProductNaam = addStringField("ProductNaam");
    DataDateFieldT &IngangsDatum = addDateField("IngangsDatum");
    DataIntegerFieldT &Looptijd = addIntegerField("Looptijd");
    DataIntegerFieldT &PremieLooptijd = addIntegerField("PremieLooptijd");
    FiscaleBehandelingKVFieldT &FiscaleBehandeling =
        addField<FiscaleBehandelingKVFieldT>("FiscaleBehandeling");
    DataFloatFieldT &EenmaligeStorting = addFloatField("EenmaligeStorting");
    DataFloatFieldT &Premie = addFloatField("Premie");
    TermijnFieldT &PremieTermijn = addField<TermijnFieldT>("PremieTermijn");
    DataFloatFieldT &BrutoRendement = addFloatField("BrutoRendement");
    DataFloatFieldT &Kosten = addFloatField("Kosten");
    DataFloatFieldT &KostenDetailpoliskosten1 = addFloatField("KostenDetailpoliskosten1");
    DataIntegerFieldT &KostenDetailpoliskosten1looptijd =
        addIntegerField("KostenDetailpoliskosten1looptijd");
    DataFloatFieldT &KostenDetailpoliskosten2 = addFloatField("KostenDetailpoliskosten2");
    DataIntegerFieldT &KostenDetailpoliskosten2looptijd =
        addIntegerField("KostenDetailpoliskosten2looptijd");
    DataFloatFieldT &KostenDetailfondskostentotgrens =
        addFloatField("KostenDetailfondskostentotgrens");
    DataFloatFieldT &KostenDetailfondskostenbovengrens =
        addFloatField("KostenDetailfondskostenbovengrens");
    DataFloatFieldT &KostenDetailfondsbedrag = addFloatField("KostenDetailfondsbedrag");
    DataFloatFieldT &KostenDetailGarantieOpslag = addFloatField("KostenDetailGarantieOpslag");
    DataBooleanFieldT &KostenDetailAan = addBooleanField("KostenDetailAan");
    DataFloatFieldT &NettoRendement = addFloatField("NettoRendement");
    DataFloatFieldT &EindKapitaal = addFloatField("EindKapitaal");
    DataFloatFieldT &GarantieKapitaal = addFloatField("GarantieKapitaal");
    DataStringFieldT &RisicoProductMaatschappij = addStringField("RisicoProductMaatschappij");
    DataFloatFieldT &RisicoPremie = addFloatField("RisicoPremie");
    DataBooleanFieldT &PremievrijstellingAOClient = addBooleanField("PremievrijstellingAOClient");
    DataBooleanFieldT &PremievrijstellingAOPartner = addBooleanField("PremievrijstellingAOPartner");
    EigenaarFieldT &Verzekeringnemers = addField<EigenaarFieldT>("Verzekeringnemers");
    OverlijdensdekkingMethodeFieldT &DekkingsmethodeClientI =
        addField<OverlijdensdekkingMethodeFieldT>("DekkingsmethodeClientI");
    OverlijdensdekkingMethodeFieldT &DekkingsmethodePartnerI =
        addField<OverlijdensdekkingMethodeFieldT>("DekkingsmethodePartnerI");
    DataFloatFieldT &BedragClient = addFloatField("BedragClient");
    DataFloatFieldT &BedragPartner = addFloatField("BedragPartner");
    DataFloatFieldT &BedragClientDaaltNaar = addFloatField("BedragClientDaaltNaar");
    DataFloatFieldT &BedragPartnerDaaltNaar = addFloatField("BedragPartnerDaaltNaar");
    DataPercentageFieldT &PercentageClient = addPercentageField("PercentageClient");
    DataPercentageFieldT &PercentagePartner = addPercentageField("PercentagePartner");
};

class HerstelAdviesGenericProductItemFieldT
    : public TypedObjectFieldT<HerstelAdviesGenericProductItemDataT,
                               "HerstelAdviesGenericProductItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    HerstelAdviesGenericProductItemDataT &getHerstelAdviesGenericProductItem()
    {
        return getObject();
    }
    const HerstelAdviesGenericProductItemDataT &getHerstelAdviesGenericProductItem() const
    {
        return getObject();
    }
};

// One restoration proposal.
class HerstelAdviesItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HerstelAdviesItemDataT, DataObjectT)
public:
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    HerstelAdviesProductKeuzeFieldT &ProductKeuze =
        addField<HerstelAdviesProductKeuzeFieldT>("ProductKeuze");
    HerstelAdviesKeuzeFieldT &AanpakKeuze = addField<HerstelAdviesKeuzeFieldT>("AanpakKeuze");
    LijfrenteOpbouwFieldT &LijfrenteVerzekering =
        addField<LijfrenteOpbouwFieldT>("LijfrenteVerzekering");
    LijfrenteOpbouwFieldT &LijfrenteBancair = addField<LijfrenteOpbouwFieldT>("LijfrenteBancair");
    DoelsparenFieldT &Doelsparen = addField<DoelsparenFieldT>("Doelsparen");
    DoelsparenFieldT &DoelBeleggen = addField<DoelsparenFieldT>("DoelBeleggen");
    GemengdeVerzekeringItemFieldT &GemengdeVerzekering =
        addField<GemengdeVerzekeringItemFieldT>("GemengdeVerzekering");
    RisicoVerzekeringItemFieldT &RisicoVerzekering =
        addField<RisicoVerzekeringItemFieldT>("RisicoVerzekering");
    GemengdeVerzekeringItemFieldT &AagepastHuidigeGemengdeVerzekering =
        addField<GemengdeVerzekeringItemFieldT>("AagepastHuidigeGemengdeVerzekering");
    HerstelAdviesGenericProductItemFieldT &GenericProduct =
        addField<HerstelAdviesGenericProductItemFieldT>("GenericProduct");
    RisicoKlasseFieldT &RisicoKlasse = addField<RisicoKlasseFieldT>("RisicoKlasse");
};
