#pragma once

// The income part of the current situation: per person up to three
// employments, the switches saying which kinds of income apply, additions and
// deductions, and for the household the obligations, self-employed income,
// non-conforming incomes and pension statements. AnalyseInkomenFieldT derives
// the yearly totals every calculation reads.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/PersonFields.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelSupport.h"
#include "model/ModelVerplichtingen.h"
#include "model/ModelZelfstandigInkomen.h"

#include <initializer_list>

class InkomenItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(InkomenItemDataT, DataObjectT)
public:
    DataFloatFieldT &Inkomen = addFloatField("Inkomen");
    TermijnBetalenFieldT &InkomenTermijn = addField<TermijnBetalenFieldT>("InkomenTermijn");
    DataBooleanFieldT &Maand13 = addBooleanField("Maand13");
    DataBooleanFieldT &Maand14 = addBooleanField("Maand14");
    DataFloatFieldT &VastEindeJaar = addFloatField("VastEindeJaar");
    DataPercentageFieldT &Vakantiegeld = addPercentageField("Vakantiegeld");
    DataFloatFieldT &Overwerk = addFloatField("Overwerk");
    DataFloatFieldT &OnregelmatigheidsToeslag = addFloatField("OnregelmatigheidsToeslag");
    DataFloatFieldT &Pensioen = addFloatField("Pensioen");
    DataBooleanFieldT &PensioenIsInclAOW = addBooleanField("PensioenIsInclAOW");
    DataDateFieldT &DatumInDienst = addDateField("DatumInDienst");
    JaNeeFieldT &Proeftijd = addField<JaNeeFieldT>("Proeftijd");
    JaNeeFieldT &ProeftijdVerstreken = addField<JaNeeFieldT>("ProeftijdVerstreken");
    DataDateFieldT &EindDatumProeftijd = addDateField("EindDatumProeftijd");
    DataDateFieldT &EindDatum = addDateField("EindDatum");
    DataDateFieldT &ContractEindDatum = addDateField("ContractEindDatum");
    SoortDienstverbandFieldT &SoortDienstverband = addField<SoortDienstverbandFieldT>("SoortDienstverband");
    DataStringFieldT &NaamWerkgever = addStringField("NaamWerkgever");
    DataStringFieldT &PLaatsWerkgever = addStringField("PLaatsWerkgever");
    InkomenVerklaringTypeFieldT &InkomenOnderbouwing = addField<InkomenVerklaringTypeFieldT>("InkomenOnderbouwing");
    DataFloatFieldT &Provisie = addFloatField("Provisie");
    DataFloatFieldT &Bonus = addFloatField("Bonus");
    DataFloatFieldT &VEBtoeslag = addFloatField("VEBtoeslag");
    DataFloatFieldT &Tantiemes = addFloatField("Tantiemes");
    DataIntegerFieldT &UrenPerWeek = addIntegerField("UrenPerWeek");
    DataBooleanFieldT &GekeurdNa = addBooleanField("GekeurdNa");
    DataStringFieldT &Beroep = addStringField("Beroep");
    JaNeeFieldT &HOHDNFlexwerkreg = addField<JaNeeFieldT>("HOHDNFlexwerkreg");
    DataBooleanFieldT &GeenAOWmeerekenen = addBooleanField("GeenAOWmeerekenen");
    DataBooleanFieldT &ClientLoonbeslag = addBooleanField("ClientLoonbeslag");
    DataFloatFieldT &ClientLoonbeslagBedrag = addFloatField("ClientLoonbeslagBedrag");
    DataDateFieldT &ClientLoonbeslagTot = addDateField("ClientLoonbeslagTot");
    DataBooleanFieldT &ClientLoonbeslagNegeren = addBooleanField("ClientLoonbeslagNegeren");
    DataBooleanFieldT &PartnerLoonbeslag = addBooleanField("PartnerLoonbeslag");
    DataFloatFieldT &PartnerLoonbeslagBedrag = addFloatField("PartnerLoonbeslagBedrag");
    DataDateFieldT &PartnerLoonbeslagTot = addDateField("PartnerLoonbeslagTot");
    DataBooleanFieldT &PartnerLoonbeslagNegeren = addBooleanField("PartnerLoonbeslagNegeren");
    DataStringFieldT &HOStraatnaamWerkgever = addStringField("HOStraatnaamWerkgever");
    DataStringFieldT &HOHuisnummerWerkgever = addStringField("HOHuisnummerWerkgever");
    DataStringFieldT &HOHuisnummerToevoegingWerkgever = addStringField("HOHuisnummerToevoegingWerkgever");
    DataStringFieldT &HOPostcodeWerkgever = addStringField("HOPostcodeWerkgever");
    LandWerkgeverTypeFieldT &HOLandWerkgever = addField<LandWerkgeverTypeFieldT>("HOLandWerkgever");
    DataFloatFieldT &StijgingsPercentage = addFloatField("StijgingsPercentage");
    DataIntegerFieldT &StijgingsDuur = addIntegerField("StijgingsDuur");
    DataIntegerFieldT &PercentageDeeltijd = addIntegerField("PercentageDeeltijd");
    DataFloatFieldT &FlexJaarinkomenVorigJaar = addFloatField("FlexJaarinkomenVorigJaar");
    DataFloatFieldT &FlexJaarinkomen2Jaargeleden = addFloatField("FlexJaarinkomen2Jaargeleden");
    DataFloatFieldT &FlexJaarinkomen3Jaargeleden = addFloatField("FlexJaarinkomen3Jaargeleden");
    DataIntegerFieldT &HOOverwerkDuurInMnd = addIntegerField("HOOverwerkDuurInMnd");
    DataIntegerFieldT &HOInkomenDuurInMnd = addIntegerField("HOInkomenDuurInMnd");

    // Yearly amounts unless the name says otherwise.
    int getAantalTermijnenPerJaar() const;
    double getJaarInkomen() const { return getAantalTermijnenPerJaar() * Inkomen.getValue(); }
    double getInkomenPerMaand() const { return getJaarInkomen() / 12.0; }
    double getJaarloon() const;
    double getVakantiegeld() const;
    double getBrutoJaarsalaris() const;
    double getOverwerkPerJaar() const { return getAantalTermijnenPerJaar() * Overwerk.getValue(); }
    double getOnregelmatigheidsToeslagPerJaar() const
    {
        return getAantalTermijnenPerJaar() * OnregelmatigheidsToeslag.getValue();
    }
    double getBrutoJaarinkomen() const;
    double getPensioen() const { return Pensioen.getValue(); }
    // Kind 7 "Pensioen": the income is the yearly pension field alone (the
    // income page hides and empties the salary fields of that kind).
    bool isPensioen() const { return SoortDienstverband.getValue() == 7; }
    double getVUTUitkering() const;
    // The maximum-mortgage reader's names of the same amounts: the salary
    // (0 for kinds 15, 16, 20 and 27), the salary with the thirteenth and
    // fourteenth month and holiday pay, and the early retirement of kind 20.
    double getSalarisPerJaar() const { return getJaarloon(); }
    double getJaarInkomenTotaal() const { return getBrutoJaarsalaris(); }
    double getPrepensioen() const { return getVUTUitkering(); }
};

class InkomenItemFieldT : public TypedObjectFieldT<InkomenItemDataT, "InkomenItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    InkomenItemDataT &getInkomenItem() { return getObject(); }
    const InkomenItemDataT &getInkomenItem() const { return getObject(); }
};

using InkomenArrayFieldT = FixedListFieldT<InkomenItemDataT, "InkomenArrayFieldT">;

class SpecificatieInkomenFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(SpecificatieInkomenFieldT)
public:
    explicit SpecificatieInkomenFieldT(QString aName);
    DataBooleanFieldT &InkomenLoon = addBooleanField("InkomenLoon");
    DataBooleanFieldT &InkomenOverig = addBooleanField("InkomenOverig");
    DataBooleanFieldT &InkomenNietGespecificeerd = addBooleanField("InkomenNietGespecificeerd");
    DataBooleanFieldT &BijtellingAlimentatie = addBooleanField("BijtellingAlimentatie");
    DataBooleanFieldT &BijtellingAuto = addBooleanField("BijtellingAuto");
    DataBooleanFieldT &BijtellingOverig = addBooleanField("BijtellingOverig");
    DataBooleanFieldT &AftrekpostAlimentatie = addBooleanField("AftrekpostAlimentatie");
    DataBooleanFieldT &AftrekpostLijfrente = addBooleanField("AftrekpostLijfrente");
    DataBooleanFieldT &AftrekpostOverig = addBooleanField("AftrekpostOverig");
    DataBooleanFieldT &VerplichtingDK = addBooleanField("VerplichtingDK");
    DataBooleanFieldT &VerplichtingPL = addBooleanField("VerplichtingPL");
    DataBooleanFieldT &VerplichtingAliKind = addBooleanField("VerplichtingAliKind");
    DataFloatFieldT &Inkomen = addFloatField("Inkomen");
    DataBooleanFieldT &GeenInkomensbescheiden = addBooleanField("GeenInkomensbescheiden");
    DataBooleanFieldT &bijKinderAli = addBooleanField("bijKinderAli");
    DataBooleanFieldT &VerplichtingenOverig = addBooleanField("VerplichtingenOverig");
    DataBooleanFieldT &InkomenZelfstandige = addBooleanField("InkomenZelfstandige");
    DataBooleanFieldT &InkomenLoon1 = addBooleanField("InkomenLoon1");
    DataBooleanFieldT &InkomenLoon2 = addBooleanField("InkomenLoon2");
    DataBooleanFieldT &DGA = addBooleanField("DGA");
    DataIntegerFieldT &Arbeidsverleden = addIntegerField("Arbeidsverleden");
    DataIntegerFieldT &ArbeidsverledenFictief = addIntegerField("ArbeidsverledenFictief");
    DataIntegerFieldT &ArbeidsverledenFeitelijk = addIntegerField("ArbeidsverledenFeitelijk");
    DataBooleanFieldT &JareneisWW = addBooleanField("JareneisWW");
    DataBooleanFieldT &JareneisAO = addBooleanField("JareneisAO");

    // The switch of employment 0, 1 or 2; any other index raises.
    const DataBooleanFieldT &getInkLoon(int anIndex) const;
    DataBooleanFieldT &getInkLoon(int anIndex);
    // The highest employment switched on, plus one (0 when none).
    int getAantalLoonInkomens() const;
};

class AnalyseInkomenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AnalyseInkomenDataT, DataObjectT)
public:
    BijAfVerItemFieldT &BijAfVersClient = addField<BijAfVerItemFieldT>("BijAfVersClient");
    BijAfVerItemFieldT &BijAfVersPartner = addField<BijAfVerItemFieldT>("BijAfVersPartner");
    InkomenItemFieldT &LoonInkomenClient = addField<InkomenItemFieldT>("LoonInkomenClient");
    InkomenItemFieldT &LoonInkomenPartner = addField<InkomenItemFieldT>("LoonInkomenPartner");
    SpecificatieInkomenFieldT &SpecInkomenClient = addField<SpecificatieInkomenFieldT>("SpecInkomenClient");
    SpecificatieInkomenFieldT &SpecInkomenPartner = addField<SpecificatieInkomenFieldT>("SpecInkomenPartner");
    VerplichtingenBKRFieldT &Verplichtingen = addField<VerplichtingenBKRFieldT>("Verplichtingen");
    AnalyseZelfstandigInkomenFieldT &ZelfstandigInkomenGegevens =
        addField<AnalyseZelfstandigInkomenFieldT>("ZelfstandigInkomenGegevens");
    NonConformingInkomenOverigArrayFieldT &NonConformingInkomenOverigGegevens =
        addField<NonConformingInkomenOverigArrayFieldT>("NonConformingInkomenOverigGegevens");
    InkomenArrayFieldT &LoonInkomensClient = addField<InkomenArrayFieldT>("LoonInkomensClient");
    InkomenArrayFieldT &LoonInkomensPartner = addField<InkomenArrayFieldT>("LoonInkomensPartner");
    UPOArrayFieldT &UPOCL = addField<UPOArrayFieldT>("UPOCL");
    UPOArrayFieldT &UPOPA = addField<UPOArrayFieldT>("UPOPA");

    // Three employments per person with 8 % holiday pay, as a new dossier has.
    void maakStandaardLoonInkomens();

    bool differs(const DataObjectT &anOther, DataDiffListT *aList) const override;
};

// The state-pension figures the pension income needs; the default reads the
// calculation engine's fiscal settings.
class AOWBronT
{
public:
    virtual ~AOWBronT() = default;
    // The state-pension age in years of someone aLeeftijd years old today.
    virtual double getAOWLeeftijd(int aLeeftijd) const;
    virtual double getAOWPerMaand(int aKortingsjaren, bool aSamenwonend) const;
    static const AOWBronT &standaard();
};

class AnalyseInkomenFieldT : public TypedObjectFieldT<AnalyseInkomenDataT, "AnalyseInkomenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;

    AnalyseInkomenDataT &getAnalyseInkomen() { return getObject(); }
    const AnalyseInkomenDataT &getAnalyseInkomen() const { return getObject(); }
    const BijAfVerItemFieldT &getBijAfVersClient() const { return getObject().BijAfVersClient; }
    const BijAfVerItemFieldT &getBijAfVersPartner() const { return getObject().BijAfVersPartner; }
    const SpecificatieInkomenFieldT &getSpecInkomenClient() const { return getObject().SpecInkomenClient; }
    const SpecificatieInkomenFieldT &getSpecInkomenPartner() const { return getObject().SpecInkomenPartner; }
    const VerplichtingenBKRFieldT &getVerplichtingen() const { return getObject().Verplichtingen; }
    const AnalyseZelfstandigInkomenFieldT &getZelfstandigInkomenGegevens() const
    {
        return getObject().ZelfstandigInkomenGegevens;
    }
    const NonConformingInkomenOverigArrayFieldT &getNonConformingInkomenOverigGegevens() const
    {
        return getObject().NonConformingInkomenOverigGegevens;
    }
    const InkomenArrayFieldT &getLoonInkomensClient() const { return getObject().LoonInkomensClient; }
    const InkomenArrayFieldT &getLoonInkomensPartner() const { return getObject().LoonInkomensPartner; }
    const UPOArrayFieldT &getUPOCL() const { return getObject().UPOCL; }
    const UPOArrayFieldT &getUPOPA() const { return getObject().UPOPA; }
    bool geenInkomensbescheidenClient() const { return getObject().SpecInkomenClient.GeenInkomensbescheiden.getValue(); }
    bool geenInkomensbescheidenPartner() const
    {
        return getObject().SpecInkomenPartner.GeenInkomensbescheiden.getValue();
    }

    // Every operation exists per person: isClient chooses whose
    // income details, lists and records are read. Employment i counts only
    // while its own switch is set, whichever of the others are set.
    int getAantalLoonInkomens(bool isClient) const;
    double getBrutoJaarinkomenLoon(bool isClient, int anIndex) const;
    double getLoon(bool isClient) const;
    double getBrutoJaarinkomen(bool isClient) const;
    // minimaleDuur -1: no duration test.
    double getOverigInkomen(bool isClient, std::initializer_list<int> someSoorten, int aMinimaleDuur) const;
    double getAlimentatie(bool isClient, bool aBetaald) const;
    double getVariabelInkomen(bool isClient, int anIndex) const;
    double getVariabelInkomenZonderProvisie(bool isClient, int anIndex) const;
    double getTantiemesBonus(bool isClient, int anIndex) const;
    double getJaarsalaris(bool isClient, int anIndex) const;
    double getJaarsalarisMetOverwerk(bool isClient, int anIndex) const;
    double getVastJaarinkomen(bool isClient, int anIndex) const;
    int getSoortDienstverband(bool isClient, int anIndex) const;
    int getUrenPerWeek(bool isClient, int anIndex) const;
    int getTotaalUrenPerWeek(bool isClient) const;
    double getDeeltijdPercentage(bool isClient) const;
    double getJaarInkomen(bool isClient) const;
    double getVakantiegeld(bool isClient, int anIndex) const;
    double getTotaalVakantiegeld(bool isClient) const;
    double getVakantiegeldPercentage(bool isClient) const;
    bool heeft13eMaand(bool isClient) const;
    // Pensions of the pension records (or the unspecified amount at state-
    // pension age without specified employments), plus twelve months of
    // state pension once the state-pension age is reached.
    double getPensioenInkomen(bool isClient, bool aSamenwonend, int aLeeftijd, int aKortingsjarenAOW,
                              const AOWBronT &aBron = AOWBronT::standaard()) const;
    double getZelfstandigInkomen(bool isClient) const;
    // The per-person forms the maximum-mortgage reader names.
    double getOverigInkomenClient(std::initializer_list<int> someSoorten, int aMinimaleDuur) const
    {
        return getOverigInkomen(true, someSoorten, aMinimaleDuur);
    }
    double getOverigInkomenPartner(std::initializer_list<int> someSoorten, int aMinimaleDuur) const
    {
        return getOverigInkomen(false, someSoorten, aMinimaleDuur);
    }
    double getAlimentatieClient(bool aBetaald) const { return getAlimentatie(true, aBetaald); }
    double getAlimentatiePartner(bool aBetaald) const { return getAlimentatie(false, aBetaald); }
    double getPensioenInkomenClient(bool aSamenwonend, int aLeeftijd, int aKortingsjarenAOW,
                                    const AOWBronT &aBron = AOWBronT::standaard()) const
    {
        return getPensioenInkomen(true, aSamenwonend, aLeeftijd, aKortingsjarenAOW, aBron);
    }
    double getPensioenInkomenPartner(bool aSamenwonend, int aLeeftijd, int aKortingsjarenAOW,
                                     const AOWBronT &aBron = AOWBronT::standaard()) const
    {
        return getPensioenInkomen(false, aSamenwonend, aLeeftijd, aKortingsjarenAOW, aBron);
    }
    // 11 no income, 12 DGA, 4 self-employed, else the kind of the largest
    // employment.
    int getSoortInkomen(bool isClient) const;
    QString getBeroepen(bool isClient) const;
    bool heeftUPO() const { return getObject().UPOCL.getCount() > 0 || getObject().UPOPA.getCount() > 0; }

    // The named forms.
    int getAantalLoonInkomensClient() const { return getAantalLoonInkomens(true); }
    int getAantalLoonInkomensPartner() const { return getAantalLoonInkomens(false); }
    double getBrutoJaarinkomenLoonClient(int i) const { return getBrutoJaarinkomenLoon(true, i); }
    double getBrutoJaarinkomenLoonPartner(int i) const { return getBrutoJaarinkomenLoon(false, i); }
    double getLoonClient() const { return getLoon(true); }
    double getLoonPartner() const { return getLoon(false); }
    double getBrutoJaarinkomenClient() const { return getBrutoJaarinkomen(true); }
    double getBrutoJaarinkomenPartner() const { return getBrutoJaarinkomen(false); }
    double getJaarsalarisClient(int i) const { return getJaarsalaris(true, i); }
    double getJaarsalarisPartner(int i) const { return getJaarsalaris(false, i); }
    double getVastJaarinkomenClient(int i) const { return getVastJaarinkomen(true, i); }
    double getVastJaarinkomenPartner(int i) const { return getVastJaarinkomen(false, i); }
    int getUrenPerWeekClient(int i) const { return getUrenPerWeek(true, i); }
    int getUrenPerWeekPartner(int i) const { return getUrenPerWeek(false, i); }
    int getTotaalUrenPerWeekClient() const { return getTotaalUrenPerWeek(true); }
    double getDeeltijdPercentageClient() const { return getDeeltijdPercentage(true); }
    double getJaarInkomenPartner() const { return getJaarInkomen(false); }
    double getVakantiegeldPercentagePartner() const { return getVakantiegeldPercentage(false); }
    bool heeft13eMaandPartner() const { return heeft13eMaand(false); }
    double getZelfstandigInkomenClient() const { return getZelfstandigInkomen(true); }
    double getZelfstandigInkomenPartner() const { return getZelfstandigInkomen(false); }
    QString getBeroepenClient() const { return getBeroepen(true); }
    QString getBeroepenPartner() const { return getBeroepen(false); }

private:
    const SpecificatieInkomenFieldT &specificatie(bool isClient) const;
    const BijAfVerItemDataT &bijAfVer(bool isClient) const;
    // Record i when its switch is set and it exists, else none.
    const InkomenItemDataT *telt(bool isClient, int anIndex) const;
    const InkomenItemDataT *record(bool isClient, int anIndex) const;
    double overigVast(bool isClient, int anIndex) const;
};
