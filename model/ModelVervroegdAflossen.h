#pragma once

// Plans that the year-by-year calculation takes into account: early
// repayments of the mortgage with the assets that pay for them, and special
// expenses over a range of years with the assets they are paid from.

#include "model/ModelSupport.h"

// A link to any model object, read and set as such.
template <FieldClassNameT ClassName> class AnyObjectLinkFieldT : public DataLinkFieldOfT<DataObjectT>
{
public:
    using DataLinkFieldOfT::DataLinkFieldOfT;
    QString className() const override { return QString::fromUtf8(ClassName.text); }
    DataObjectT *getObject() const { return getLinkedObject(); }
    void setObject(DataObjectT *anObject) { setLinkedObject(anObject); }
};

// The loan part repaid.
using TussentijdsAflossenLeningdeelLinkFieldT = AnyObjectLinkFieldT<"TussentijdsAflossenLeningdeelLinkFieldT">;
// The asset that pays for early repayments.
using TussentijdsAflossenBronLinkFieldT = AnyObjectLinkFieldT<"TussentijdsAflossenBronLinkFieldT">;
// The asset that pays for special expenses.
using SpecialeUitgavenBronLinkFieldT = AnyObjectLinkFieldT<"SpecialeUitgavenBronLinkFieldT">;

// One planned early repayment.
class TussentijdsAflossenItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(TussentijdsAflossenItemDataT, DataObjectT)
public:
    TussentijdsAflossenLeningdeelLinkFieldT &LinkedObject =
        addField<TussentijdsAflossenLeningdeelLinkFieldT>("LinkedObject");
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    DataIntegerFieldT &Jaar = addIntegerField("Jaar");
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataFloatFieldT &Boetebedrag = addFloatField("Boetebedrag");
    DataBooleanFieldT &BronNN = addBooleanField("BronNN");
};

// One asset that pays for early repayments; Bodembedrag must stay in it.
class TussentijdsAflossenBronItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(TussentijdsAflossenBronItemDataT, DataObjectT)
public:
    TussentijdsAflossenBronLinkFieldT &LinkedObject = addField<TussentijdsAflossenBronLinkFieldT>("LinkedObject");
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    DataFloatFieldT &Bodembedrag = addFloatField("Bodembedrag");
};

using TussentijdsAflossenArrayFieldT = FixedListFieldT<TussentijdsAflossenItemDataT, "TussentijdsAflossenArrayFieldT">;
using TussentijdsAflossenBronnenArrayFieldT =
    FixedListFieldT<TussentijdsAflossenBronItemDataT, "TussentijdsAflossenBronnenArrayFieldT">;

class ScenarioTussentijdsAflossenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ScenarioTussentijdsAflossenDataT, DataObjectT)
public:
    TussentijdsAflossenArrayFieldT &TussentijdsAflossen = addField<TussentijdsAflossenArrayFieldT>("TussentijdsAflossen");
    TussentijdsAflossenBronnenArrayFieldT &TussentijdsAflossenBronnen =
        addField<TussentijdsAflossenBronnenArrayFieldT>("TussentijdsAflossenBronnen");
};

class ScenarioTussentijdsAflossenFieldT
    : public TypedObjectFieldT<ScenarioTussentijdsAflossenDataT, "ScenarioTussentijdsAflossenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    ScenarioTussentijdsAflossenDataT &getScenarioTussentijdsAflossen() { return getObject(); }
    const ScenarioTussentijdsAflossenDataT &getScenarioTussentijdsAflossen() const { return getObject(); }
};

// One special expense: Bedrag per year from VanJaar to TotJaar.
class SpecialeUitgavenItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SpecialeUitgavenItemDataT, DataObjectT)
public:
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    DataIntegerFieldT &VanJaar = addIntegerField("VanJaar");
    DataIntegerFieldT &TotJaar = addIntegerField("TotJaar");
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
};

class SpecialeUitgavenBronItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SpecialeUitgavenBronItemDataT, DataObjectT)
public:
    SpecialeUitgavenBronLinkFieldT &LinkedObject = addField<SpecialeUitgavenBronLinkFieldT>("LinkedObject");
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    DataFloatFieldT &Bodembedrag = addFloatField("Bodembedrag");
};

using SpecialeUitgavenArrayFieldT = FixedListFieldT<SpecialeUitgavenItemDataT, "SpecialeUitgavenArrayFieldT">;
using SpecialeUitgavenBronnenArrayFieldT =
    FixedListFieldT<SpecialeUitgavenBronItemDataT, "SpecialeUitgavenBronnenArrayFieldT">;

class ScenarioSpecialeUitgavenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ScenarioSpecialeUitgavenDataT, DataObjectT)
public:
    SpecialeUitgavenArrayFieldT &SpecialeUitgaven = addField<SpecialeUitgavenArrayFieldT>("SpecialeUitgaven");
    SpecialeUitgavenBronnenArrayFieldT &SpecialeUitgavenBronnen =
        addField<SpecialeUitgavenBronnenArrayFieldT>("SpecialeUitgavenBronnen");
};

class ScenarioSpecialeUitgavenFieldT
    : public TypedObjectFieldT<ScenarioSpecialeUitgavenDataT, "ScenarioSpecialeUitgavenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    ScenarioSpecialeUitgavenDataT &getScenarioSpecialeUitgaven() { return getObject(); }
    const ScenarioSpecialeUitgavenDataT &getScenarioSpecialeUitgaven() const { return getObject(); }
};
