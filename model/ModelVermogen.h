#pragma once

// What a household owns apart from its home: each person's assets by
// category (or as one amount), and the existing policies, accounts,
// annuities and itemised holdings with their counts. Lists are walked only up
// to their count field, never to their own length.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/SavingsInvestmentFields.h"
#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelSupport.h"

class VermogenItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(VermogenItemDataT, DataObjectT)
public:
    DataFloatFieldT &BankGiro = addFloatField("BankGiro");
    DataFloatFieldT &Giro = addFloatField("Giro");
    DataFloatFieldT &Spaar = addFloatField("Spaar");
    DataFloatFieldT &AandelenObligaties = addFloatField("AandelenObligaties");
    DataFloatFieldT &Obligaties = addFloatField("Obligaties");
    DataFloatFieldT &Contant = addFloatField("Contant");
    DataFloatFieldT &OnroerendGoed = addFloatField("OnroerendGoed");
    DataFloatFieldT &Overig = addFloatField("Overig");
    DataFloatFieldT &DurfKapitaal = addFloatField("DurfKapitaal");
    DataFloatFieldT &BankGiroRend = addFloatField("BankGiroRend");
    DataFloatFieldT &GiroRend = addFloatField("GiroRend");
    DataFloatFieldT &SpaarRend = addFloatField("SpaarRend");
    DataFloatFieldT &AandelenObligatiesRend = addFloatField("AandelenObligatiesRend");
    DataFloatFieldT &ObligatiesRend = addFloatField("ObligatiesRend");
    DataFloatFieldT &ContantRend = addFloatField("ContantRend");
    DataFloatFieldT &OnroerendGoedRend = addFloatField("OnroerendGoedRend");
    DataFloatFieldT &DurfKapitaalRend = addFloatField("DurfKapitaalRend");
    DataFloatFieldT &OverigRend = addFloatField("OverigRend");
    DataFloatFieldT &Beschikbaar = addFloatField("Beschikbaar");
    DataFloatFieldT &NIAMaatwerkEersteStorting = addFloatField("NIAMaatwerkEersteStorting");
    DataBooleanFieldT &GebruikVermogen = addBooleanField("GebruikVermogen");

    double getTotaal() const;
};

class VermogenItemFieldT : public TypedObjectFieldT<VermogenItemDataT, "VermogenItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    VermogenItemDataT &getVermogenItem() { return getObject(); }
    const VermogenItemDataT &getVermogenItem() const { return getObject(); }
};

class SpecificatieVermogenFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(SpecificatieVermogenFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataBooleanFieldT &SpecVermogenClient = addBooleanField("SpecVermogenClient");
    DataBooleanFieldT &SpecVermogenPartner = addBooleanField("SpecVermogenPartner");
    DataFloatFieldT &VermogenClient = addFloatField("VermogenClient");
    DataFloatFieldT &VermogenPartner = addFloatField("VermogenPartner");
    DataFloatFieldT &NIAMaatwerkEersteStortingClient = addFloatField("NIAMaatwerkEersteStortingClient");
    DataFloatFieldT &NIAMaatwerkEersteStortingPartner = addFloatField("NIAMaatwerkEersteStortingPartner");
    DataBooleanFieldT &SpecGebruikVermogenClient = addBooleanField("SpecGebruikVermogenClient");
    DataBooleanFieldT &SpecGebruikVermogenPartner = addBooleanField("SpecGebruikVermogenPartner");
};

class AnalyseVermogenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AnalyseVermogenDataT, DataObjectT)
public:
    VermogenItemFieldT &VermogenClient = addField<VermogenItemFieldT>("VermogenClient");
    VermogenItemFieldT &VermogenPartner = addField<VermogenItemFieldT>("VermogenPartner");
    SpecificatieVermogenFieldT &Specificatiegegevens = addField<SpecificatieVermogenFieldT>("Specificatiegegevens");

    bool differs(const DataObjectT &anOther, DataDiffListT *aList) const override;
};

class AnalyseVermogenFieldT : public TypedObjectFieldT<AnalyseVermogenDataT, "AnalyseVermogenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    const SpecificatieVermogenFieldT &getSpecificatiegegevens() const { return getObject().Specificatiegegevens; }
    const VermogenItemFieldT &getVermogenClientItem() const { return getObject().VermogenClient; }
    const VermogenItemFieldT &getVermogenPartnerItem() const { return getObject().VermogenPartner; }

    double getVermogen(bool isClient) const;
    double getBeschikbaar(bool isClient) const;
    double getNIAMaatwerkEersteStorting(bool isClient) const;
    double getVermogenClient() const { return getVermogen(true); }
    double getVermogenPartner() const { return getVermogen(false); }
    double getBeschikbaarClient() const { return getBeschikbaar(true); }
    double getBeschikbaarPartner() const { return getBeschikbaar(false); }
    double getNIAMaatwerkEersteStortingClient() const { return getNIAMaatwerkEersteStorting(true); }
    double getNIAMaatwerkEersteStortingPartner() const { return getNIAMaatwerkEersteStorting(false); }
};

class AnalyseHuidigVermogenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AnalyseHuidigVermogenDataT, DataObjectT)
public:
    VermogenSoortFieldT &VermogenSoort = addField<VermogenSoortFieldT>("VermogenSoort");
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    EigenaarFieldT &Eigenaar = addField<EigenaarFieldT>("Eigenaar");
    DataFloatFieldT &HuidigeWaarde = addFloatField("HuidigeWaarde");
    DataFloatFieldT &Rendement = addFloatField("Rendement");
    DataFloatFieldT &PeriodiekeInleg = addFloatField("PeriodiekeInleg");
    TermijnFieldT &TermijnInleg = addField<TermijnFieldT>("TermijnInleg");
    DataFloatFieldT &JaarlijkseOpbrengst = addFloatField("JaarlijkseOpbrengst");
    DataDateFieldT &StartdatumInleg = addDateField("StartdatumInleg");
    DataDateFieldT &EinddatumInleg = addDateField("EinddatumInleg");
    DataFloatFieldT &DeelVerlagenHypo = addFloatField("DeelVerlagenHypo");
    DataFloatFieldT &Marktwaarde = addFloatField("Marktwaarde");
    DataFloatFieldT &Hypotheeksom = addFloatField("Hypotheeksom");
    DataFloatFieldT &Overwaarde = addFloatField("Overwaarde");
    DataFloatFieldT &Indexatie = addFloatField("Indexatie");
    DataBooleanFieldT &NegeerInMaxToets = addBooleanField("NegeerInMaxToets");
};

using AnalyseHuidigVermogenArrayFieldT =
    GrowingListFieldT<AnalyseHuidigVermogenDataT, "AnalyseHuidigVermogenArrayFieldT">;

class AnalyseBestaandeVoorzieningenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AnalyseBestaandeVoorzieningenDataT, DataObjectT)
public:
    GemengdeVerzekeringArrayFieldT &BestaandeLevenPolissen = addField<GemengdeVerzekeringArrayFieldT>("BestaandeLevenPolissen");
    GemengdeVerzekeringArrayFieldT &BestaandeSpaarPolissen = addField<GemengdeVerzekeringArrayFieldT>("BestaandeSpaarPolissen");
    RisicoVerzekeringArrayFieldT &BestaandeRisicoPolissen = addField<RisicoVerzekeringArrayFieldT>("BestaandeRisicoPolissen");
    AOVArrayFieldT &BestaandeAOVPolissen = addField<AOVArrayFieldT>("BestaandeAOVPolissen");
    BeleggingsrekeningArrayFieldT &BestaandeBeleggingsRekeningen =
        addField<BeleggingsrekeningArrayFieldT>("BestaandeBeleggingsRekeningen");
    LijfrenteOpbouwArrayFieldT &BestaandeBancaireLijfrentes = addField<LijfrenteOpbouwArrayFieldT>("BestaandeBancaireLijfrentes");
    LijfrenteOpbouwArrayFieldT &BestaandeLijfrentes = addField<LijfrenteOpbouwArrayFieldT>("BestaandeLijfrentes");
    LijfrenteUitkeringArrayFieldT &BestaandeUitgesteldeLijfrentes =
        addField<LijfrenteUitkeringArrayFieldT>("BestaandeUitgesteldeLijfrentes");
    AnalyseHuidigVermogenArrayFieldT &BestaandeSpaartegoeden = addField<AnalyseHuidigVermogenArrayFieldT>("BestaandeSpaartegoeden");
    AnalyseHuidigVermogenArrayFieldT &BestaandeAandelentegoeden =
        addField<AnalyseHuidigVermogenArrayFieldT>("BestaandeAandelentegoeden");
    AnalyseHuidigVermogenArrayFieldT &BestaandeOnroerendgoed = addField<AnalyseHuidigVermogenArrayFieldT>("BestaandeOnroerendgoed");
    LijfrenteArrayFieldT &BestaandeLijfrentesNew = addField<LijfrenteArrayFieldT>("BestaandeLijfrentesNew");
    DataIntegerFieldT &AantalBestaandeLevenPolissen = addIntegerField("AantalBestaandeLevenPolissen");
    DataIntegerFieldT &AantalBestaandeSpaarPolissen = addIntegerField("AantalBestaandeSpaarPolissen");
    DataIntegerFieldT &AantalBestaandeRisicoPolissen = addIntegerField("AantalBestaandeRisicoPolissen");
    DataIntegerFieldT &AantalBestaandeAOVPolissen = addIntegerField("AantalBestaandeAOVPolissen");
    DataIntegerFieldT &AantalBestaandeBeleggingsRekeningen = addIntegerField("AantalBestaandeBeleggingsRekeningen");
    DataIntegerFieldT &AantalBestaandeBancaireLijfrentes = addIntegerField("AantalBestaandeBancaireLijfrentes");
    DataIntegerFieldT &AantalBestaandeLijfrentes = addIntegerField("AantalBestaandeLijfrentes");
    DataIntegerFieldT &AantalBestaandeUitgesteldeLijfrentes = addIntegerField("AantalBestaandeUitgesteldeLijfrentes");
    DataIntegerFieldT &AantalBestaandeSpaartegoeden = addIntegerField("AantalBestaandeSpaartegoeden");
    DataIntegerFieldT &AantalBestaandeAandelentegoeden = addIntegerField("AantalBestaandeAandelentegoeden");
    DataIntegerFieldT &AantalBestaandeOnroerendgoed = addIntegerField("AantalBestaandeOnroerendgoed");
    DataIntegerFieldT &AantalBestaandeLijfrentesNew = addIntegerField("AantalBestaandeLijfrentesNew");

    // A counted item of a list (index below both its count and the list's
    // length), or none. Reading never adds items.
    const GemengdeVerzekeringDataT *getLevenPolis(int anIndex) const;
    const GemengdeVerzekeringDataT *getSpaarPolis(int anIndex) const;
    const RisicoVerzekeringDataT *getRisicoPolis(int anIndex) const;
    const AOVDataT *getAOVPolis(int anIndex) const;
    const BeleggingsrekeningDataT *getBeleggingsRekening(int anIndex) const;

    int getAantalGekoppeldeLevenPolissen() const;
    int getAantalGekoppeldeSpaarPolissen() const;
    int getAantalGekoppeldeRisicoPolissen() const;
    int getAantalGekoppeldeBeleggingsRekeningen() const;
    bool isLevenPolisGekoppeld(int anIndex) const;
    bool isSpaarPolisGekoppeld(int anIndex) const;
    bool isRisicoPolisGekoppeld(int anIndex) const;
    bool isBeleggingsRekeningGekoppeld(int anIndex) const;
    // The existing income-protection policy of that index is continued unchanged.
    bool isAOVOngewijzigdVoortgezet(int anIndex) const;
    int getAantalVoortgezetteAOVPolissen() const;
    // The last of life policies 0..3 and savings policies 0..3 processed with
    // choice 1..5 ("geruisloos voortzetten in leningdeel" 1..5), or none.
    const GemengdeVerzekeringDataT *getPolisVoorVerwerking(int aVerwerking) const;
    bool heeftLevenPolissen() const { return AantalBestaandeLevenPolissen.getValue() > 0; }
    bool heeftBankspaarPolis() const;
    bool heeftNietBankspaarPolis() const;
    bool heeftBEWRekening() const;
    bool heeftNietBEWRekening() const;
    bool heeftKapitaalProducten() const;
    bool heeftSpaartegoeden() const { return AantalBestaandeSpaartegoeden.getValue() > 0; }
    bool heeftAandelentegoeden() const { return AantalBestaandeAandelentegoeden.getValue() > 0; }
    bool heeftOnroerendgoed() const { return AantalBestaandeOnroerendgoed.getValue() > 0; }
    bool heeftVermogen() const { return heeftSpaartegoeden() || heeftAandelentegoeden() || heeftOnroerendgoed(); }
};

class AnalyseBestaandeVoorzieningenFieldT
    : public TypedObjectFieldT<AnalyseBestaandeVoorzieningenDataT, "AnalyseBestaandeVoorzieningenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    AnalyseBestaandeVoorzieningenDataT &getAnalyseBestaandeVoorzieningen() { return getObject(); }
    const AnalyseBestaandeVoorzieningenDataT &getAnalyseBestaandeVoorzieningen() const { return getObject(); }
};
