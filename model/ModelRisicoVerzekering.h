#pragma once

// The term-life insurance (overlijdensrisicoverzekering): pays a sum when an
// insured person dies. Advised with a loan part or the construction, or an
// existing policy of the client that is continued or stopped.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/InsuranceFields.h"
#include "core/catalogue/PersonFields.h"
#include "model/HDNEnums.h"
#include "model/ModelSupport.h"

class RisicoVerzekeringDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(RisicoVerzekeringDataT, DataObjectT)
public:
    DataStringFieldT &Product = addStringField("Product");
    EigenaarFieldT &Verzekerden = addField<EigenaarFieldT>("Verzekerden");
    DataIntegerFieldT &Looptijd = addIntegerField("Looptijd");
    DataIntegerFieldT &LooptijdPremie = addIntegerField("LooptijdPremie");
    DataIntegerFieldT &LooptijdInMnd = addIntegerField("LooptijdInMnd");
    DataIntegerFieldT &LooptijdPremieInMnd = addIntegerField("LooptijdPremieInMnd");
    DataFloatFieldT &Premie = addFloatField("Premie");
    TermijnFieldT &Termijn = addField<TermijnFieldT>("Termijn");
    OverlijdensdekkingMethodeFieldT &DekkingtypeClient =
        addField<OverlijdensdekkingMethodeFieldT>("DekkingtypeClient");
    DataStringFieldT &DekkingClient = addStringField("DekkingClient");
    DataFloatFieldT &BedragClient = addFloatField("BedragClient");
    DataFloatFieldT &BedragDaaltNaarClient = addFloatField("BedragDaaltNaarClient");
    DataFloatFieldT &PercentageClient = addFloatField("PercentageClient");
    DataFloatFieldT &AnnPercClient = addFloatField("AnnPercClient");
    DataBooleanFieldT &VrijAOClient = addBooleanField("VrijAOClient");
    BBBeroepsKlasseFieldT &BeroepklasClient = addField<BBBeroepsKlasseFieldT>("BeroepklasClient");
    OverlijdensdekkingMethodeFieldT &DekkingtypePartner =
        addField<OverlijdensdekkingMethodeFieldT>("DekkingtypePartner");
    DataStringFieldT &DekkingPartner = addStringField("DekkingPartner");
    DataFloatFieldT &BedragPartner = addFloatField("BedragPartner");
    DataFloatFieldT &BedragDaaltNaarPartner = addFloatField("BedragDaaltNaarPartner");
    DataFloatFieldT &PercentagePartner = addFloatField("PercentagePartner");
    DataFloatFieldT &AnnPercPartner = addFloatField("AnnPercPartner");
    DataBooleanFieldT &VrijAOPartner = addBooleanField("VrijAOPartner");
    BBBeroepsKlasseFieldT &BeroepklasPartner = addField<BBBeroepsKlasseFieldT>("BeroepklasPartner");
    DataBooleanFieldT &VoortzetteninNieuweContructie =
        addBooleanField("VoortzetteninNieuweContructie");
    DataStringFieldT &BestaandMaatschappij = addStringField("BestaandMaatschappij");
    DataStringFieldT &BestaandPolisNr = addStringField("BestaandPolisNr");
    DataDateFieldT &BestaandBeginDatum = addDateField("BestaandBeginDatum");
    DataIntegerFieldT &BestaandOrigineleLooptijd = addIntegerField("BestaandOrigineleLooptijd");
    DataIntegerFieldT &BestaandOrigineleLooptijdInMnd =
        addIntegerField("BestaandOrigineleLooptijdInMnd");
    DataFloatFieldT &KortingPercentage = addFloatField("KortingPercentage");
    KoppelingBestaandFieldT &BestaandePolisVerwerking =
        addField<KoppelingBestaandFieldT>("BestaandePolisVerwerking");
    JaNeeFieldT &HDNRisicoaanvraag = addField<JaNeeFieldT>("HDNRisicoaanvraag");
    DataBooleanFieldT &HDNLXExtranetMijnREAAL = addBooleanField("HDNLXExtranetMijnREAAL");
    DataStringFieldT &HeaderHDNRisicoaanvraag = addStringField("HeaderHDNRisicoaanvraag");
    SoortAanvraagTypeFieldT &HDNSoortAanvraag =
        addField<SoortAanvraagTypeFieldT>("HDNSoortAanvraag");
    DataBooleanFieldT &HDNLXLopendePolisJN = addBooleanField("HDNLXLopendePolisJN");
    DataStringFieldT &HDNLXNaamPolis1 = addStringField("HDNLXNaamPolis1");
    DataStringFieldT &HDNLXNaamPolis2 = addStringField("HDNLXNaamPolis2");
    DataStringFieldT &HDNLXPolisnummer1 = addStringField("HDNLXPolisnummer1");
    DataStringFieldT &HDNLXPolisnummer2 = addStringField("HDNLXPolisnummer2");
    HDNStatusFieldT &HDNStatusRisicoVerz = addField<HDNStatusFieldT>("HDNStatusRisicoVerz");
    DataDateTimeFieldT &HDNRisicoVerzVerzenddatum = addDateTimeField("HDNRisicoVerzVerzenddatum");
    VerzekeringsMotiefFieldT &VerzekeringsMotief =
        addField<VerzekeringsMotiefFieldT>("VerzekeringsMotief");
    DataIntegerFieldT &HDNLXORVaanvraagVersieNr = addIntegerField("HDNLXORVaanvraagVersieNr");
    DataStringFieldT &Afsluitprovisie = addStringField("Afsluitprovisie");
    DataStringFieldT &Doorlopendeprovisie = addStringField("Doorlopendeprovisie");
    DataStringFieldT &Uitruilprovisie = addStringField("Uitruilprovisie");
    DataStringFieldT &VrijeProduktnaam = addStringField("VrijeProduktnaam");
    DataStringFieldT &VrijeProduktcode = addStringField("VrijeProduktcode");
    DataBooleanFieldT &GekoppeldAanConstructie = addBooleanField("GekoppeldAanConstructie");
    DataBooleanFieldT &GekoppeldeBestaandeVerzekering =
        addBooleanField("GekoppeldeBestaandeVerzekering");
    DataFloatFieldT &EenmaligeBemFee = addFloatField("EenmaligeBemFee");
    DataIntegerFieldT &TermijnenEenmaligeBemFee = addIntegerField("TermijnenEenmaligeBemFee");
    DataFloatFieldT &DoorlopendeBemFee = addFloatField("DoorlopendeBemFee");
    DataStringFieldT &JaarpremiesVariabel = addStringField("JaarpremiesVariabel");
    DataBooleanFieldT &HeeftVariabelePremie = addBooleanField("HeeftVariabelePremie");
    DataBooleanFieldT &RisicoVerpand = addBooleanField("RisicoVerpand");
    DataBooleanFieldT &BestaandePolisNietVerpand = addBooleanField("BestaandePolisNietVerpand");
    DataStringFieldT &BestaandePolisVerpandAanLeningdeel =
        addStringField("BestaandePolisVerpandAanLeningdeel");
    DataFloatFieldT &KostenPerTermijn = addFloatField("KostenPerTermijn");
    DataFloatFieldT &KostenLooptijd = addFloatField("KostenLooptijd");
    PVIdekkingFieldT &PVIdekkingClient = addField<PVIdekkingFieldT>("PVIdekkingClient");
    PVIdekkingFieldT &PVIdekkingPartner = addField<PVIdekkingFieldT>("PVIdekkingPartner");
    JaNeeFieldT &DigitalePolisJN = addField<JaNeeFieldT>("DigitalePolisJN");
    DataBooleanFieldT &Reservewaarde = addBooleanField("Reservewaarde");

    // No product chosen.
    bool isLeeg() const { return Product.getValue().isEmpty(); }
    // An amount is insured for the client or the partner.
    bool heeftDekking() const
    {
        return BedragClient.getValue() > 0.0 || BedragPartner.getValue() > 0.0;
    }
    bool differs(const DataObjectT &anOther, DataDiffListT *aList) const override;
};

using RisicoVerzekeringArrayFieldT =
    GrowingListFieldT<RisicoVerzekeringDataT, "RisicoVerzekeringArrayFieldT">;

class RisicoVerzekeringItemFieldT
    : public TypedObjectFieldT<RisicoVerzekeringDataT, "RisicoVerzekeringItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    RisicoVerzekeringDataT &getRisicoVerzekering() { return getObject(); }
    const RisicoVerzekeringDataT &getRisicoVerzekering() const { return getObject(); }
};
