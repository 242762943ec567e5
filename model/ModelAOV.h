#pragma once

// The income-protection insurance (woonlastenverzekering): a monthly amount
// on disability, unemployment or death, for a premium or a lump sum. Fields
// without prefix describe the cover of the first insured person (and of both
// where the product insures them together), fields with prefix Partner a
// separate cover of the partner, fields with prefix Bestaand an existing
// policy. Lump sums and premiums are split into disability (no suffix),
// unemployment (WW), an extra amount (EA) and survivors (NB).

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/InsuranceFields.h"
#include "model/ModelSupport.h"

// The disability and unemployment cover of an existing policy for one
// person, as the inventory and the advice print it.
struct AOVBestaandeDekkingT
{
    QString dekking; // the display name of the cover
    double maandbedragAO = 0;
    int eigenRisicoDuur = 0;  // months
    int uitkeringsduurAO = 0; // months
    int uitkeringsduurWW = 0; // months
};

class AOVDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(AOVDataT, DataObjectT)
public:
    AOVDataT();

    AOVProductFieldT &Product = addField<AOVProductFieldT>("Product");
    DataBooleanFieldT &MetPartner = addBooleanField("MetPartner");
    DataBooleanFieldT &Verpand = addBooleanField("Verpand");
    DataBooleanFieldT &Verouderd = addBooleanField("Verouderd");
    DataBooleanFieldT &ExtraProvisie = addBooleanField("ExtraProvisie");
    AOVVormFieldT &Dekking = addField<AOVVormFieldT>("Dekking");
    DataIntegerFieldT &Looptijd = addIntegerField("Looptijd");
    AOVVariatieFieldT &Variatie = addField<AOVVariatieFieldT>("Variatie");
    DataIntegerFieldT &Contractduur = addIntegerField("Contractduur");
    DataIntegerFieldT &EigenRisicoDuur = addIntegerField("EigenRisicoDuur");
    DataStringFieldT &Beroep = addStringField("Beroep");
    BBBeroepsKlasseFieldT &Beroepsklasse = addField<BBBeroepsKlasseFieldT>("Beroepsklasse");
    DataBooleanFieldT &Motorrijden = addBooleanField("Motorrijden");
    DataBooleanFieldT &PassendeArbeid = addBooleanField("PassendeArbeid");
    DataBooleanFieldT &HoutBewerking = addBooleanField("HoutBewerking");
    DataFloatFieldT &VerzekerdBedrag = addFloatField("VerzekerdBedrag");
    AOVUitgangsPuntFieldT &Uitgangspunt = addField<AOVUitgangsPuntFieldT>("Uitgangspunt");
    DataFloatFieldT &Koopsom = addFloatField("Koopsom");
    DataFloatFieldT &KoopsomWW = addFloatField("KoopsomWW");
    DataFloatFieldT &KoopsomEA = addFloatField("KoopsomEA");
    DataFloatFieldT &KoopsomNB = addFloatField("KoopsomNB");
    TermijnFieldT &PremieTermijn = addField<TermijnFieldT>("PremieTermijn");
    DataFloatFieldT &Premie = addFloatField("Premie");
    DataFloatFieldT &PremieWW = addFloatField("PremieWW");
    DataFloatFieldT &PremieEA = addFloatField("PremieEA");
    DataFloatFieldT &PremieNB = addFloatField("PremieNB");
    DataIntegerFieldT &LooptijdPremie = addIntegerField("LooptijdPremie");
    DataIntegerFieldT &LooptijdPremieInMnd = addIntegerField("LooptijdPremieInMnd");
    VerdeelsleutelFieldT &VerdeelSleutel = addField<VerdeelsleutelFieldT>("VerdeelSleutel");
    DataBooleanFieldT &VerlengdeUitkering = addBooleanField("VerlengdeUitkering");
    DataBooleanFieldT &ExtraPassendeArbeid = addBooleanField("ExtraPassendeArbeid");
    AOuitkeringFieldT &UitkeringType = addField<AOuitkeringFieldT>("UitkeringType");
    AOkeuringFieldT &KeuringType = addField<AOkeuringFieldT>("KeuringType");
    DataIntegerFieldT &UitkeringsduurAO = addIntegerField("UitkeringsduurAO");
    DataBooleanFieldT &AOdekking15_35 = addBooleanField("AOdekking15_35");
    DataBooleanFieldT &VolledigeUitkering = addBooleanField("VolledigeUitkering");
    AOVClaimbeoordelingFieldT &Claimbeoordeling =
        addField<AOVClaimbeoordelingFieldT>("Claimbeoordeling");
    AOVUitkeringshoogteFieldT &Uitkeringshoogte =
        addField<AOVUitkeringshoogteFieldT>("Uitkeringshoogte");
    AOVKortingFieldT &Korting = addField<AOVKortingFieldT>("Korting");
    AOVKortingFieldT &KortingPremieNB = addField<AOVKortingFieldT>("KortingPremieNB");
    AOVuitkeringsduurTAFFieldT &UitkeringsduurAOEnum =
        addField<AOVuitkeringsduurTAFFieldT>("UitkeringsduurAOEnum");
    AOVuitkeringsduurTAFFieldT &UitkeringsduurNBEnum =
        addField<AOVuitkeringsduurTAFFieldT>("UitkeringsduurNBEnum");
    AOVuitkeringsduurTAFFieldT &UitkeringsduurWWEnum =
        addField<AOVuitkeringsduurTAFFieldT>("UitkeringsduurWWEnum");
    DataBooleanFieldT &PartnerExtraProvisie = addBooleanField("PartnerExtraProvisie");
    AOVVormFieldT &PartnerDekking = addField<AOVVormFieldT>("PartnerDekking");
    DataIntegerFieldT &PartnerLooptijd = addIntegerField("PartnerLooptijd");
    AOVVariatieFieldT &PartnerVariatie = addField<AOVVariatieFieldT>("PartnerVariatie");
    DataIntegerFieldT &PartnerContractduur = addIntegerField("PartnerContractduur");
    DataIntegerFieldT &PartnerEigenRisicoDuur = addIntegerField("PartnerEigenRisicoDuur");
    DataStringFieldT &PartnerBeroep = addStringField("PartnerBeroep");
    BBBeroepsKlasseFieldT &PartnerBeroepsklasse =
        addField<BBBeroepsKlasseFieldT>("PartnerBeroepsklasse");
    DataBooleanFieldT &PartnerMotorrijden = addBooleanField("PartnerMotorrijden");
    DataBooleanFieldT &PartnerPassendeArbeid = addBooleanField("PartnerPassendeArbeid");
    DataBooleanFieldT &PartnerHoutBewerking = addBooleanField("PartnerHoutBewerking");
    DataFloatFieldT &PartnerVerzekerdBedrag = addFloatField("PartnerVerzekerdBedrag");
    AOVUitgangsPuntFieldT &PartnerUitgangspunt =
        addField<AOVUitgangsPuntFieldT>("PartnerUitgangspunt");
    DataFloatFieldT &PartnerKoopsom = addFloatField("PartnerKoopsom");
    DataFloatFieldT &PartnerKoopsomWW = addFloatField("PartnerKoopsomWW");
    DataFloatFieldT &PartnerKoopsomEA = addFloatField("PartnerKoopsomEA");
    DataFloatFieldT &PartnerKoopsomNB = addFloatField("PartnerKoopsomNB");
    TermijnFieldT &PartnerPremieTermijn = addField<TermijnFieldT>("PartnerPremieTermijn");
    DataFloatFieldT &PartnerPremie = addFloatField("PartnerPremie");
    DataFloatFieldT &PartnerPremieWW = addFloatField("PartnerPremieWW");
    DataFloatFieldT &PartnerPremieEA = addFloatField("PartnerPremieEA");
    DataFloatFieldT &PartnerPremieNB = addFloatField("PartnerPremieNB");
    DataIntegerFieldT &PartnerLooptijdPremie = addIntegerField("PartnerLooptijdPremie");
    AOuitkeringFieldT &PartnerUitkeringType = addField<AOuitkeringFieldT>("PartnerUitkeringType");
    AOkeuringFieldT &PartnerKeuringType = addField<AOkeuringFieldT>("PartnerKeuringType");
    DataBooleanFieldT &PartnerVerlengdeUitkering = addBooleanField("PartnerVerlengdeUitkering");
    DataBooleanFieldT &PartnerExtraPassendeArbeid = addBooleanField("PartnerExtraPassendeArbeid");
    DataIntegerFieldT &PartnerUitkeringsduurAO = addIntegerField("PartnerUitkeringsduurAO");
    DataBooleanFieldT &PartnerAOdekking15_35 = addBooleanField("PartnerAOdekking15_35");
    DataBooleanFieldT &PartnerVolledigeUitkering = addBooleanField("PartnerVolledigeUitkering");
    AOVClaimbeoordelingFieldT &PartnerClaimbeoordeling =
        addField<AOVClaimbeoordelingFieldT>("PartnerClaimbeoordeling");
    AOVUitkeringshoogteFieldT &PartnerUitkeringshoogte =
        addField<AOVUitkeringshoogteFieldT>("PartnerUitkeringshoogte");
    AOVKortingFieldT &PartnerKorting = addField<AOVKortingFieldT>("PartnerKorting");
    DataStringFieldT &BestaandProduct = addStringField("BestaandProduct");
    EigenaarFieldT &BestaandEigenaar = addField<EigenaarFieldT>("BestaandEigenaar");
    DataStringFieldT &BestaandMaatschappij = addStringField("BestaandMaatschappij");
    DataStringFieldT &BestaandPolisnr = addStringField("BestaandPolisnr");
    DataFloatFieldT &BestaandPremie = addFloatField("BestaandPremie");
    DataFloatFieldT &BestaandVerzekerdBedragClient = addFloatField("BestaandVerzekerdBedragClient");
    DataFloatFieldT &BestaandVerzekerdBedragPartner =
        addFloatField("BestaandVerzekerdBedragPartner");
    DataIntegerFieldT &BestaandUitkeringduurWWClient =
        addIntegerField("BestaandUitkeringduurWWClient");
    DataIntegerFieldT &BestaandUitkeringduurWWPartner =
        addIntegerField("BestaandUitkeringduurWWPartner");
    DataIntegerFieldT &BestaandUitkeringduurAOClient =
        addIntegerField("BestaandUitkeringduurAOClient");
    DataIntegerFieldT &BestaandUitkeringduurAOPartner =
        addIntegerField("BestaandUitkeringduurAOPartner");
    DataDateFieldT &BestaandBegindatum = addDateField("BestaandBegindatum");
    DataIntegerFieldT &BestaandLooptijd = addIntegerField("BestaandLooptijd");
    DataIntegerFieldT &BestaandLooptijdPremie = addIntegerField("BestaandLooptijdPremie");
    DataIntegerFieldT &BestaandLooptijdInMnd = addIntegerField("BestaandLooptijdInMnd");
    DataIntegerFieldT &BestaandLooptijdPremieInMnd = addIntegerField("BestaandLooptijdPremieInMnd");
    DataBooleanFieldT &VoortzetteninNieuweContructie =
        addBooleanField("VoortzetteninNieuweContructie");
    EigenaarFieldT &Verzekerden = addField<EigenaarFieldT>("Verzekerden");
    DataBooleanFieldT &AOaftrekken = addBooleanField("AOaftrekken");
    DataStringFieldT &Provisie = addStringField("Provisie");
    DataIntegerFieldT &ContractduurWW = addIntegerField("ContractduurWW");
    DataIntegerFieldT &ContractduurEA = addIntegerField("ContractduurEA");
    DataFloatFieldT &VerzekerdBedragWW = addFloatField("VerzekerdBedragWW");
    DataFloatFieldT &VerzekerdKapitaalEA = addFloatField("VerzekerdKapitaalEA");
    DataBooleanFieldT &CombinatieBetaling = addBooleanField("CombinatieBetaling");
    DataBooleanFieldT &DekkingPsychischeKlachten = addBooleanField("DekkingPsychischeKlachten");
    DataIntegerFieldT &CombinatieKoopsomDuur = addIntegerField("CombinatieKoopsomDuur");
    DataDateFieldT &StartdatumPremiePeriode = addDateField("StartdatumPremiePeriode");
    KoppelingBestaandFieldT &BestaandePolisVerwerking =
        addField<KoppelingBestaandFieldT>("BestaandePolisVerwerking");
    DataStringFieldT &UitvoerString = addStringField("UitvoerString");
    DataFloatFieldT &EenmaligeBemFee = addFloatField("EenmaligeBemFee");
    DataIntegerFieldT &TermijnenEenmaligeBemFee = addIntegerField("TermijnenEenmaligeBemFee");
    DataFloatFieldT &DoorlopendeBemFee = addFloatField("DoorlopendeBemFee");
    DataBooleanFieldT &PolisZelfstandige = addBooleanField("PolisZelfstandige");

    // No product chosen, or "(Geen selectie)".
    bool isLeeg() const { return Product.getValue() == 0; }
    // The first insured's lump sums and premiums; the partner's own are not
    // part of them.
    double getKoopsomTotaal() const;
    double getPremieTotaal() const;
    bool heeftVerzekerdBedrag() const
    {
        return VerzekerdBedrag.getValue() > 0.0 || PartnerVerzekerdBedrag.getValue() > 0.0;
    }
    // The monthly amount insured for the client or the partner, of the new
    // policy or (aBestaand) of the existing one.
    double getVerzekerdBedragClient(bool aBestaand) const
    {
        return getVerzekerdBedrag(eigClient, aBestaand);
    }
    double getVerzekerdBedragPartner(bool aBestaand) const
    {
        return getVerzekerdBedrag(eigPartner, aBestaand);
    }
    // The monthly disability amount of the existing policy as entered for
    // the client or (aPartner) the partner, whoever the policy insures. The
    // existing-policy page keeps one amount, in BestaandVerzekerdBedragClient,
    // for either person; a dossier stored with an amount of the partner's own
    // in BestaandVerzekerdBedragPartner keeps that amount for the partner.
    double getBestaandMaandbedragAO(bool aPartner) const;
    // The whole cover of the existing policy for the client or (aPartner)
    // the partner, read the same way: the page's fields (those without
    // prefix), or for the partner each of the partner's own fields that a
    // dossier stored before holds.
    AOVBestaandeDekkingT getBestaandeDekking(bool aPartner) const;

    bool differs(const DataObjectT &anOther, DataDiffListT *aList) const override;

private:
    enum PersoonT
    {
        eigClient = 0,
        eigPartner = 1
    };
    double getVerzekerdBedrag(PersoonT aPersoon, bool aBestaand) const;
};

using AOVArrayFieldT = GrowingListFieldT<AOVDataT, "AOVArrayFieldT">;

class AOVItemFieldT : public TypedObjectFieldT<AOVDataT, "AOVItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    AOVDataT &getAOV() { return getObject(); }
    const AOVDataT &getAOV() const { return getObject(); }
};
