#pragma once

// Small model classes for the model framework tests.

#include "core/enum/Enumeration.h"
#include "core/model/ModelEnumerationFields.h"
#include "core/model/ModelObject.h"

namespace model_test {

// Values out of order and with a gap, as stored enumerations may have.
inline constexpr EnumerationTableItemT kKleurTable[] = {
    {"Rood", 3},
    {"Groen", 1},
    {"Blauw", 7},
};

class KleurEnumerationT final : public TableEnumerationOfT<KleurEnumerationT, kKleurTable>
{
};

using KleurFieldT = EnumerationFieldT<KleurEnumerationT, "KleurFieldT">;

// A second field class on the same enumeration.
enum class KleurT { Groen = 1, Rood = 3, Blauw = 7 };
using TypedKleurFieldT = EnumerationFieldT<KleurEnumerationT, "TypedKleurFieldT", KleurT>;

class KindDataT : public DataObjectT
{
    TARVO_DATA_CLASS(KindDataT, DataObjectT)
public:
    DataStringFieldT &Naam = addStringField("Naam");
    DataDateFieldT &GeboorteDatum = addDateField("GeboorteDatum");
};

// A class that derives from another model class.
class PleegkindDataT : public KindDataT
{
    TARVO_DATA_CLASS(PleegkindDataT, KindDataT)
public:
    DataDateFieldT &PlaatsingsDatum = addDateField("PlaatsingsDatum");
};

class InkomenFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(InkomenFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataDateFieldT &Ingang = addDateField("Ingang");
};

class AdresDataT : public DataObjectT
{
    TARVO_DATA_CLASS(AdresDataT, DataObjectT)
public:
    DataStringFieldT &Straat = addStringField("Straat");
    DataIntegerFieldT &Huisnummer = addIntegerField("Huisnummer");
    KleurFieldT &Kleur = addField<KleurFieldT>("Kleur");
};

// A small dossier with every field kind.
class DossierDataT : public DataObjectT
{
    TARVO_DATA_CLASS(DossierDataT, DataObjectT)
public:
    DataStringFieldT &Naam = addStringField("Naam");
    DataArrayFieldOfT<KindDataT> &Kinderen = addArrayField<KindDataT>("Kinderen");
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataPercentageFieldT &Rente = addPercentageField("Rente");
    DataDateFieldT &Datum = addDateField("Datum");
    DataDateTimeFieldT &Moment = addDateTimeField("Moment");
    DataIntegerFieldT &Aantal = addIntegerField("Aantal");
    DataBooleanFieldT &Actief = addBooleanField("Actief");
    KleurFieldT &Kleur = addField<KleurFieldT>("Kleur");
    DataObjectFieldOfT<AdresDataT> &Adres = addObjectField<AdresDataT>("Adres");
    DataLinkFieldOfT<KindDataT> &Oudste = addLinkField<KindDataT>("Oudste");
    DataLinkFieldOfT<AdresDataT> &Postadres = addLinkField<AdresDataT>("Postadres");
    InkomenFieldT &OverigInkomen1 = addField<InkomenFieldT>("OverigInkomen1");
};

// The classes of the comparison example: X (float), C (composite with the
// float Y) and L (text).
class VergelijkDataT : public DataObjectT
{
    TARVO_DATA_CLASS(VergelijkDataT, DataObjectT)
public:
    DataFloatFieldT &X = addFloatField("X");
    DataCompositeFieldT &C = addField<DataCompositeFieldT>("C");
    DataFloatFieldT &Y = C.addFloatField("Y");
    DataStringFieldT &L = addStringField("L");
};

// Items that are paired with their originals when lists are compared.
class GekopieerdItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS(GekopieerdItemDataT, DataObjectT)
public:
    GekopieerdItemDataT() { createCopiedFrom(); }
    DataFloatFieldT &Waarde = addFloatField("Waarde");
};

class LijstDataT : public DataObjectT
{
    TARVO_DATA_CLASS(LijstDataT, DataObjectT)
public:
    DataArrayFieldOfT<GekopieerdItemDataT> &Items = addArrayField<GekopieerdItemDataT>("Items");
};

// A class that contains itself through a list.
class MapDataT : public DataObjectT
{
    TARVO_DATA_CLASS(MapDataT, DataObjectT)
public:
    DataStringFieldT &Naam = addStringField("Naam");
    DataArrayFieldOfT<MapDataT> &Submappen = addArrayField<MapDataT>("Submappen");
    DataObjectFieldOfT<AdresDataT> &Adres = addObjectField<AdresDataT>("Adres");
};

} // namespace model_test
