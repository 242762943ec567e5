#pragma once

// The client profile of the general data: the older profile with its memo of
// motivation texts, and the newer client-profile questionnaire. The rest of
// the dossier only stores them and reads the few fields below.

#include "core/catalogue/BasicFields.h"
#include "model/ModelSupport.h"

// Motivation texts of the advice, one per subject; the default texts are
// loaded into them when a dossier is created.
class KlantProfielMemoDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(KlantProfielMemoDataT, DataObjectT)
public:
    DataStringFieldT &KHBConstructie = addStringField("KHBConstructie");
    DataStringFieldT &KHBAanbieder = addStringField("KHBAanbieder");
    DataStringFieldT &KHBRentevastperiode = addStringField("KHBRentevastperiode");
    DataStringFieldT &KHBAflossingsvrijdeel = addStringField("KHBAflossingsvrijdeel");
    DataStringFieldT &KHBCCHFNorm = addStringField("KHBCCHFNorm");
    DataStringFieldT &KHBRiscoverz = addStringField("KHBRiscoverz");
    DataStringFieldT &KHBGeldverstrekker = addStringField("KHBGeldverstrekker");
    DataStringFieldT &KHBRenteVast = addStringField("KHBRenteVast");
    DataStringFieldT &KHBBreakEvenPoint = addStringField("KHBBreakEvenPoint");
    DataStringFieldT &KHBLangLeven = addStringField("KHBLangLeven");
};

class KlantProfielMemoFieldT : public TypedObjectFieldT<KlantProfielMemoDataT, "KlantProfielMemoFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    KlantProfielMemoDataT &getKlantProfielMemo() { return getObject(); }
    const KlantProfielMemoDataT &getKlantProfielMemo() const { return getObject(); }
};

class KlantProfielDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(KlantProfielDataT, DataObjectT)
public:
    BurgerlijkeStaatFieldT &BurgerlijkeStaat = addField<BurgerlijkeStaatFieldT>("BurgerlijkeStaat");
    // The profile chapter goes into the report.
    DataBooleanFieldT &KlantProfielOnNew = addBooleanField("KlantProfielOnNew");
    // The free-text profile chapter goes into the report.
    DataBooleanFieldT &KlantprofielVrij = addBooleanField("KlantprofielVrij");
    KlantProfielMemoFieldT &KlantProfielMemo = addField<KlantProfielMemoFieldT>("KlantProfielMemo");
};

class KlantProfielFieldT : public TypedObjectFieldT<KlantProfielDataT, "KlantProfielFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    KlantProfielDataT &getKlantProfiel() { return getObject(); }
    const KlantProfielDataT &getKlantProfiel() const { return getObject(); }
};

class KlantProfielNewDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(KlantProfielNewDataT, DataObjectT)
public:
    // The adviser motivates the advice in the report's own chapter.
    DataBooleanFieldT &KFDMotivatie = addBooleanField("KFDMotivatie");
    // The client-profile questionnaire is filled in for this household.
    DataBooleanFieldT &KlantProfielOn = addBooleanField("KlantProfielOn");
    // Sections of the questionnaire the adviser went through.
    DataBooleanFieldT &Doelstellingen = addBooleanField("Doelstellingen");
    DataBooleanFieldT &Inkomensvoorzieningen = addBooleanField("Inkomensvoorzieningen");
    DataBooleanFieldT &Risicobereidheid = addBooleanField("Risicobereidheid");
};

class KlantProfielNewFieldT : public TypedObjectFieldT<KlantProfielNewDataT, "KlantProfielNewFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    KlantProfielNewDataT &getKlantProfielNew() { return getObject(); }
    const KlantProfielNewDataT &getKlantProfielNew() const { return getObject(); }
};

// Registers the three profile classes with the class registry. Idempotent.
void registerKlantProfielClasses();
