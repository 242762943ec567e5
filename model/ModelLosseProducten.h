#pragma once

// The small parts of a dossier beside the mortgage calculations: the products
// sold without a mortgage, the savings check for solar panels, the
// bank-package inventory and the goal-savings plans (ModelDoelsparen.h);
// the funeral policies are ModelUitvaart.h's.

#include "core/catalogue/PropertyFields.h"
#include "model/ModelAOV.h"
#include "model/ModelDoelsparen.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelUitvaart.h"
#include "model/ModelSupport.h"

// The products sold without a mortgage.
class LosseProductenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(LosseProductenDataT, DataObjectT)
public:
    RisicoVerzekeringArrayFieldT &Risicos = addField<RisicoVerzekeringArrayFieldT>("Risicos");
    UitvaartVerzekeringArrayFieldT &Uitvaarten = addField<UitvaartVerzekeringArrayFieldT>("Uitvaarten");
    AOVArrayFieldT &AOs = addField<AOVArrayFieldT>("AOs");
    LijfrenteArrayFieldT &Lijfrentes = addField<LijfrenteArrayFieldT>("Lijfrentes");
    GemengdeVerzekeringArrayFieldT &Banksparen = addField<GemengdeVerzekeringArrayFieldT>("Banksparen");

    // The first funeral insurance (added when there is none); later calls
    // answer the same object while it exists.
    UitvaartVerzekeringDataT &getUitvaartVerzekering();

private:
    // The insurance handed out last; the link clears itself when the item is
    // removed from the list, so it never dangles.
    DataLinkFieldOfT<UitvaartVerzekeringDataT> fUitvaartVerzekering{QStringLiteral("UitvaartVerzekering")};
};

class LosseProductenFieldT : public TypedObjectFieldT<LosseProductenDataT, "LosseProductenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    LosseProductenDataT &getLosseProducten() { return getObject(); }
    const LosseProductenDataT &getLosseProducten() const { return getObject(); }
};

// One savings check for solar panels.
class BesparingDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(BesparingDataT, DataObjectT)
public:
    DataIntegerFieldT &VerbruikElec = addIntegerField("VerbruikElec");
    DataIntegerFieldT &AantalPanelen = addIntegerField("AantalPanelen");
    LiggingDakFieldT &LiggingDak = addField<LiggingDakFieldT>("LiggingDak");
    DataBooleanFieldT &GarantieOmvormer = addBooleanField("GarantieOmvormer");
    DataBooleanFieldT &WifiModule = addBooleanField("WifiModule");
    DataFloatFieldT &ExtraKosten = addFloatField("ExtraKosten");
    DataFloatFieldT &PrijsElec = addFloatField("PrijsElec");
    DataPercentageFieldT &StijgingElec = addPercentageField("StijgingElec");
    DataFloatFieldT &TotaleKosten = addFloatField("TotaleKosten");
    TypeFinancieringFieldT &TypeFinanciering = addField<TypeFinancieringFieldT>("TypeFinanciering");
    DataFloatFieldT &Rente = addFloatField("Rente");
    DataFloatFieldT &FinKosten = addFloatField("FinKosten");
    DataIntegerFieldT &LooptijdInMnd = addIntegerField("LooptijdInMnd");
    DataBooleanFieldT &BTWteruggave = addBooleanField("BTWteruggave");
    DataBooleanFieldT &OpbrengstNietTonen = addBooleanField("OpbrengstNietTonen");
    DataStringFieldT &BespaarRapportXML = addStringField("BespaarRapportXML");
    DataStringFieldT &GespreksverslagBespaar = addStringField("GespreksverslagBespaar");
    DataStringFieldT &BesparingZonnepanelen = addStringField("BesparingZonnepanelen");
    DataBooleanFieldT &PremieWoonpakketND = addBooleanField("PremieWoonpakketND");
};

// One bank-package inventory (private and business).
class BankpakketDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(BankpakketDataT, DataObjectT)
public:
    DataIntegerFieldT &NrGezamelijkRekeningen = addIntegerField("NrGezamelijkRekeningen");
    DataIntegerFieldT &NrGezamelijkPassen = addIntegerField("NrGezamelijkPassen");
    DataIntegerFieldT &NrClientRekeningen = addIntegerField("NrClientRekeningen");
    DataIntegerFieldT &NrClientPassen = addIntegerField("NrClientPassen");
    DataIntegerFieldT &NrPatnerRekeningen = addIntegerField("NrPatnerRekeningen");
    DataIntegerFieldT &NrPartnerPassen = addIntegerField("NrPartnerPassen");
    DataIntegerFieldT &NrGezamelijkCreditcards = addIntegerField("NrGezamelijkCreditcards");
    DataFloatFieldT &GemiddeldCreditSaldo = addFloatField("GemiddeldCreditSaldo");
    DataFloatFieldT &GemiddeldDebetSaldo = addFloatField("GemiddeldDebetSaldo");
    DataIntegerFieldT &GemiddeldAantalDagenDebet = addIntegerField("GemiddeldAantalDagenDebet");
    DataFloatFieldT &Spaarbedrag = addFloatField("Spaarbedrag");
    DataFloatFieldT &ZakelijkSaldo = addFloatField("ZakelijkSaldo");
    DataFloatFieldT &ZakelijkSpaar = addFloatField("ZakelijkSpaar");
    DataIntegerFieldT &ZakelijkTransacties = addIntegerField("ZakelijkTransacties");
    DataIntegerFieldT &ZakelijkAantalRekeningen = addIntegerField("ZakelijkAantalRekeningen");
    DataIntegerFieldT &ZakelijkAantalbankpassen = addIntegerField("ZakelijkAantalbankpassen");
    DataIntegerFieldT &ZakelijkAantalCreditcards = addIntegerField("ZakelijkAantalCreditcards");
};

using BesparingArrayFieldT = FixedListFieldT<BesparingDataT, "BesparingArrayFieldT">;
using BankpakketArrayFieldT = FixedListFieldT<BankpakketDataT, "BankpakketArrayFieldT">;

class DoelsparenArrayFieldT : public FixedListFieldT<DoelsparenDataT, "DoelsparenArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    DoelsparenDataT &getDoelsparen(int anIndex) { return getItems(anIndex); }
    const DoelsparenDataT &getDoelsparen(int anIndex) const { return getItems(anIndex); }
};
