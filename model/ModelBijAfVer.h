#pragma once

// Per person: other incomes, additions to and deductions from income, and two
// consumer credits; plus the household's non-conforming other incomes. Each
// block counts only under its switch of the person's income breakdown.

#include "core/catalogue/PersonFields.h"
#include "model/ModelSupport.h"

class DuurBedragFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(DuurBedragFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataIntegerFieldT &Duur = addIntegerField("Duur");
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");

    // The day the amount ends: the adviser types the months still to go on
    // the day she types them, so they count from today, wherever the end is
    // needed (the yearly run, the documents' "tot" date). 0 without a
    // duration: it does not end.
    TDateTime Einde() const;
};

class OverigInkomenFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(OverigInkomenFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataIntegerFieldT &Duur = addIntegerField("Duur");
    InkomenSoortFieldT &Soort = addField<InkomenSoortFieldT>("Soort");
    DataDateFieldT &Einddatum = addDateField("Einddatum");
};

class VerplichtingFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(VerplichtingFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataFloatFieldT &Opgenomen = addFloatField("Opgenomen");
    DataFloatFieldT &Limiet = addFloatField("Limiet");
    DataFloatFieldT &Rente = addFloatField("Rente");
    DataIntegerFieldT &Duur = addIntegerField("Duur");
    DataBooleanFieldT &VerplichtingAfgelostOverlijden = addBooleanField("VerplichtingAfgelostOverlijden");
};

class BijAfVerItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(BijAfVerItemDataT, DataObjectT)
public:
    OverigInkomenFieldT &OverigInkomen1 = addField<OverigInkomenFieldT>("OverigInkomen1");
    OverigInkomenFieldT &OverigInkomen2 = addField<OverigInkomenFieldT>("OverigInkomen2");
    OverigInkomenFieldT &OverigInkomen3 = addField<OverigInkomenFieldT>("OverigInkomen3");
    DuurBedragFieldT &AlimentatieOntvangsten = addField<DuurBedragFieldT>("AlimentatieOntvangsten");
    DataFloatFieldT &AutoCatalogusWaarde = addFloatField("AutoCatalogusWaarde");
    DataFloatFieldT &AutoEigenBijdrage = addFloatField("AutoEigenBijdrage");
    DataIntegerFieldT &AutoPercentage = addIntegerField("AutoPercentage");
    DuurBedragFieldT &OverigeBijtellingen = addField<DuurBedragFieldT>("OverigeBijtellingen");
    DuurBedragFieldT &AlimentatieVerplichtingen = addField<DuurBedragFieldT>("AlimentatieVerplichtingen");
    DuurBedragFieldT &Lijfrentepremies = addField<DuurBedragFieldT>("Lijfrentepremies");
    DuurBedragFieldT &OverigeAftrekposten = addField<DuurBedragFieldT>("OverigeAftrekposten");
    VerplichtingFieldT &ConsumptiefKrediet1 = addField<VerplichtingFieldT>("ConsumptiefKrediet1");
    VerplichtingFieldT &ConsumptiefKrediet2 = addField<VerplichtingFieldT>("ConsumptiefKrediet2");
    DataFloatFieldT &AlimentatieBedragKinderen = addFloatField("AlimentatieBedragKinderen");
    DataIntegerFieldT &AlimentatieAantalKinderen = addIntegerField("AlimentatieAantalKinderen");

    const OverigInkomenFieldT &getOverigInkomen(int anIndex) const; // 0..2
};

class BijAfVerItemFieldT : public TypedObjectFieldT<BijAfVerItemDataT, "BijAfVerItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    BijAfVerItemDataT &getBijAfVerItem() { return getObject(); }
    const BijAfVerItemDataT &getBijAfVerItem() const { return getObject(); }
};

class AnalyseNonConformingInkomenOverigDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AnalyseNonConformingInkomenOverigDataT, DataObjectT)
public:
    OverigInkomenNonConformingTypeFieldT &OverigInkomenSoort =
        addField<OverigInkomenNonConformingTypeFieldT>("OverigInkomenSoort");
    DataFloatFieldT &Jaarbedrag = addFloatField("Jaarbedrag");
    DataDateFieldT &Einddatum = addDateField("Einddatum");
    InkomenVerklaringTypeFieldT &InkomenOnderbouwing = addField<InkomenVerklaringTypeFieldT>("InkomenOnderbouwing");
    DataBooleanFieldT &partner = addBooleanField("partner");
};

using NonConformingInkomenOverigArrayFieldT =
    FixedListFieldT<AnalyseNonConformingInkomenOverigDataT, "NonConformingInkomenOverigArrayFieldT">;
