#pragma once

// The answers of the quick orientation before a full calculation: incomes,
// obligations, acceptable monthly charge and mortgage per person and jointly,
// test rate, buyer's costs, own money and the reason for the advice.

#include "model/ModelSupport.h"

class OrientatieFaseDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(OrientatieFaseDataT, DataObjectT)
public:
    DataFloatFieldT &BrutoInkomenClient = addFloatField("BrutoInkomenClient");
    DataFloatFieldT &NettoInkomenClient = addFloatField("NettoInkomenClient");
    DataFloatFieldT &VerplichtingenClient = addFloatField("VerplichtingenClient");
    DataFloatFieldT &VerantwoordeMaandLastClient = addFloatField("VerantwoordeMaandLastClient");
    DataFloatFieldT &VerantwoordeHypotheekLastClient = addFloatField("VerantwoordeHypotheekLastClient");
    DataFloatFieldT &BrutoInkomenPartner = addFloatField("BrutoInkomenPartner");
    DataFloatFieldT &NettoInkomenPartner = addFloatField("NettoInkomenPartner");
    DataFloatFieldT &VerantwoordeMaandLastPartner = addFloatField("VerantwoordeMaandLastPartner");
    DataFloatFieldT &VerantwoordeHypotheekLastPartner = addFloatField("VerantwoordeHypotheekLastPartner");
    DataFloatFieldT &Toetsrente = addFloatField("Toetsrente");
    DataFloatFieldT &GezamelijkeMaand = addFloatField("GezamelijkeMaand");
    DataFloatFieldT &GezamelijkeHypotheek = addFloatField("GezamelijkeHypotheek");
    DataFloatFieldT &Verplichtingenpartner = addFloatField("Verplichtingenpartner");
    DataFloatFieldT &KostenKoper = addFloatField("KostenKoper");
    DataFloatFieldT &BrutoLast = addFloatField("BrutoLast");
    DataFloatFieldT &nettolast = addFloatField("nettolast");
    DataIntegerFieldT &Aanleiding = addIntegerField("Aanleiding");
    DataFloatFieldT &SomDKlimietClient = addFloatField("SomDKlimietClient");
    DataFloatFieldT &SomDKlimietPartner = addFloatField("SomDKlimietPartner");
    DataStringFieldT &Toelichting = addStringField("Toelichting");
    DataBooleanFieldT &Client13deMaand = addBooleanField("Client13deMaand");
    DataBooleanFieldT &Partner13deMaand = addBooleanField("Partner13deMaand");
    DataBooleanFieldT &ClientVakantiegeld = addBooleanField("ClientVakantiegeld");
    DataBooleanFieldT &PartnerVakantiegeld = addBooleanField("PartnerVakantiegeld");
    DataBooleanFieldT &FinKostenDefault = addBooleanField("FinKostenDefault");
    DataDateTimeFieldT &RapportTimeStamp = addDateTimeField("RapportTimeStamp");
    DataFloatFieldT &VerbouwingMeerwerk = addFloatField("VerbouwingMeerwerk");
    DataFloatFieldT &EigenGeld = addFloatField("EigenGeld");
    DataFloatFieldT &ExtraLeenbedrag = addFloatField("ExtraLeenbedrag");
    DataBooleanFieldT &BrutoInkomenIngevoerdClient = addBooleanField("BrutoInkomenIngevoerdClient");
    DataBooleanFieldT &BrutoInkomenIngevoerdPartner = addBooleanField("BrutoInkomenIngevoerdPartner");
    DataFloatFieldT &Box3deel = addFloatField("Box3deel");
    DataIntegerFieldT &Looptijd = addIntegerField("Looptijd");
    DataFloatFieldT &Marktwaarde = addFloatField("Marktwaarde");
    DataBooleanFieldT &Overgangsregeling = addBooleanField("Overgangsregeling");
    DataFloatFieldT &Koopsom = addFloatField("Koopsom");
    DataBooleanFieldT &PFAAankoopWoning = addBooleanField("PFAAankoopWoning");
    DataBooleanFieldT &PFAVerbouwingWoning = addBooleanField("PFAVerbouwingWoning");
    DataBooleanFieldT &PFAOversluiten = addBooleanField("PFAOversluiten");

    // The yearly amount of a monthly income: 12 months, plus 1 for a 13th
    // month, plus 0.96 for holiday pay.
    static double getJaarInkomen(bool met13deMaand, bool metVakantiegeld, double aMaandBedrag);
};

class OrientatieFaseFieldT : public TypedObjectFieldT<OrientatieFaseDataT, "OrientatieFaseFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    OrientatieFaseDataT &getOrientatieFase() { return getObject(); }
    const OrientatieFaseDataT &getOrientatieFase() const { return getObject(); }
};
