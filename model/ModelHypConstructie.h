#pragma once

// The loan construction of a calculation: five loan-part slots (0 to 4; a
// slot is in use when its Arrangement is filled) and the products attached
// to the construction as a whole. A loan part holds its repayment form, term,
// box-1 and box-3 amounts, interest, the lender arrangement, lender-specific
// options, and the policies and account attached to it.

#include "core/base/Exceptions.h"
#include "core/catalogue/BasicFields.h"
#include "core/catalogue/LoanFields.h"
#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelSupport.h"

// A loan-part index outside 0 to 4.
class ELeningDeelIndexException : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// Returns for 0 to 4; otherwise raises ELeningDeelIndexException naming the
// index and, when given, the caller (aContext).
void checkLeningDeelIndex(int anIndex, const QString &aContext);

// The tax split of the policies attached to a loan part.
class BoxenSplitsingInfoFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(BoxenSplitsingInfoFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataBooleanFieldT &BijlevenBox1 = addBooleanField("BijlevenBox1");
    DataBooleanFieldT &BijlevenBox3 = addBooleanField("BijlevenBox3");
    FiscaleBehandelingKVFieldT &BijOverlijdenFiscaal =
        addField<FiscaleBehandelingKVFieldT>("BijOverlijdenFiscaal");
    DataIntegerFieldT &VermRechtVerdeling = addIntegerField("VermRechtVerdeling");
    DataFloatFieldT &TotaalDoelvermogen = addFloatField("TotaalDoelvermogen");
    DataFloatFieldT &OVRClient1 = addFloatField("OVRClient1");
    DataFloatFieldT &OVRClient3 = addFloatField("OVRClient3");
    DataFloatFieldT &OVRpartner1 = addFloatField("OVRpartner1");
    DataFloatFieldT &OVRpartner3 = addFloatField("OVRpartner3");
    DataFloatFieldT &DoelkapitaalBox3Polis1 = addFloatField("DoelkapitaalBox3Polis1");
    DataFloatFieldT &DoelkapitaalBox3Polis3 = addFloatField("DoelkapitaalBox3Polis3");
};

class LeningdeelDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(LeningdeelDataT, DataObjectT)
public:
    LeningdeelDataT();

    SoortHypotheekFieldT &Soort = addField<SoortHypotheekFieldT>("Soort");
    DataBooleanFieldT &Bestaand = addBooleanField("Bestaand");
    DataIntegerFieldT &Looptijd = addIntegerField("Looptijd");
    DataIntegerFieldT &LooptijdInMnd = addIntegerField("LooptijdInMnd");
    DataFloatFieldT &BedragBox1 = addFloatField("BedragBox1");
    DataFloatFieldT &BedragBox3 = addFloatField("BedragBox3");
    DataPercentageFieldT &Rente = addPercentageField("Rente");
    DataBooleanFieldT &RenteNotDefault = addBooleanField("RenteNotDefault");
    DataPercentageFieldT &Korting = addPercentageField("Korting");
    DataStringFieldT &Arrangement = addStringField("Arrangement");
    DataStringFieldT &RentevastPeriode = addStringField("RentevastPeriode");
    GemengdeVerzekeringArrayFieldT &GemengdeVerzekeringen =
        addField<GemengdeVerzekeringArrayFieldT>("GemengdeVerzekeringen");
    BoxenSplitsingInfoFieldT &BoxenSplitsingInfo =
        addField<BoxenSplitsingInfoFieldT>("BoxenSplitsingInfo");
    RisicoVerzekeringItemFieldT &RisicoVerzekering =
        addField<RisicoVerzekeringItemFieldT>("RisicoVerzekering");
    BeleggingsrekeningItemFieldT &BelegingsRekening =
        addField<BeleggingsrekeningItemFieldT>("BelegingsRekening");
    DataBooleanFieldT &AveroKrediet = addBooleanField("AveroKrediet");
    DataStringFieldT &VerzekeringRVP = addStringField("VerzekeringRVP");
    DataPercentageFieldT &VerzekeringRente = addPercentageField("VerzekeringRente");
    DataBooleanFieldT &VerzekeringRenteND = addBooleanField("VerzekeringRenteND");
    DataPercentageFieldT &RenteNa1rvp = addPercentageField("RenteNa1rvp");
    DataBooleanFieldT &RenteNa1rvpND = addBooleanField("RenteNa1rvpND");
    DataIntegerFieldT &DuurRVPMaanden = addIntegerField("DuurRVPMaanden");
    DataBooleanFieldT &SNSBudgetBoeteHypotheekOptie =
        addBooleanField("SNSBudgetBoeteHypotheekOptie");
    DataBooleanFieldT &INGVoordeelrenteHypotheekOptie =
        addBooleanField("INGVoordeelrenteHypotheekOptie");
    DataBooleanFieldT &SNSpersoneelsconditieOptie = addBooleanField("SNSpersoneelsconditieOptie");
    AegonProvisieFieldT &AEGONprovisieinstelling =
        addField<AegonProvisieFieldT>("AEGONprovisieinstelling");
    NNProvisieFieldT &NNprovisieinstelling = addField<NNProvisieFieldT>("NNprovisieinstelling");
    DataPercentageFieldT &NNProvisieUitruil = addPercentageField("NNProvisieUitruil");
    DataPercentageFieldT &WUHUitruilPercRVP = addPercentageField("WUHUitruilPercRVP");
    DataPercentageFieldT &UitruilPercLooptijd = addPercentageField("UitruilPercLooptijd");
    DataPercentageFieldT &UitruilPercAfsluitprovisie =
        addPercentageField("UitruilPercAfsluitprovisie");
    DataPercentageFieldT &WUHRentekortingRVP = addPercentageField("WUHRentekortingRVP");
    DataPercentageFieldT &RentekortingLooptijd = addPercentageField("RentekortingLooptijd");
    DataBooleanFieldT &ProvisiekeuzeAfwijkendJN = addBooleanField("ProvisiekeuzeAfwijkendJN");
    DataBooleanFieldT &ASRpersoneelClient = addBooleanField("ASRpersoneelClient");
    DataBooleanFieldT &ASRpersoneelPartner = addBooleanField("ASRpersoneelPartner");
    DataPercentageFieldT &ASRrente = addPercentageField("ASRrente");
    DataFloatFieldT &INGloyaliteitsbonus = addFloatField("INGloyaliteitsbonus");
    DataIntegerFieldT &HOKortingsDuurInMnd = addIntegerField("HOKortingsDuurInMnd");
    DataPercentageFieldT &HOOpslagPctNaKorting = addPercentageField("HOOpslagPctNaKorting");
    OfferteRenteTypeFieldT &HOOfferteRenteType =
        addField<OfferteRenteTypeFieldT>("HOOfferteRenteType");
    DataFloatFieldT &HOProvisiebedrag = addFloatField("HOProvisiebedrag");
    DataIntegerFieldT &BestaandLeningdeelNrOmzetting =
        addIntegerField("BestaandLeningdeelNrOmzetting");

    // BedragBox1 + BedragBox3.
    double getBedrag() const { return BedragBox1.getValue() + BedragBox3.getValue(); }
    // No arrangement chosen: the slot is not in use.
    bool isLeeg() const { return Arrangement.getValue().isEmpty(); }
    // Initial deposits and premium-deposit amounts of the attached mixed
    // policies that are not empty.
    double getTotaalAanvangsstorting() const;
    double getTotaalDepotbedrag() const;

    bool differs(const DataObjectT &anOther, DataDiffListT *aList) const override;
};

using LeningdeelArrayFieldT = FixedListFieldT<LeningdeelDataT, "LeningdeelArrayFieldT">;

class HypConstructieItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HypConstructieItemDataT, DataObjectT)
public:
    SoortConstructieFieldT &SoortConstructie = addField<SoortConstructieFieldT>("SoortConstructie");
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    LeningdeelArrayFieldT &LeningDelen = addField<LeningdeelArrayFieldT>("LeningDelen");
    GemengdeVerzekeringItemFieldT &GemengdeVerzekering =
        addField<GemengdeVerzekeringItemFieldT>("GemengdeVerzekering");
    RisicoVerzekeringItemFieldT &RisicoVerzekering =
        addField<RisicoVerzekeringItemFieldT>("RisicoVerzekering");
    BeleggingsrekeningItemFieldT &BelegingsRekening =
        addField<BeleggingsrekeningItemFieldT>("BelegingsRekening");
    AOVItemFieldT &WoonAOV = addField<AOVItemFieldT>("WoonAOV");
    AOVItemFieldT &WoonAOV2 = addField<AOVItemFieldT>("WoonAOV2");
    DataBooleanFieldT &Overbrugging = addBooleanField("Overbrugging");
    DataFloatFieldT &Spaardeel = addFloatField("Spaardeel");

    // The term of the loan part with the longest term, over all slots (used
    // or not); on a tie the earlier one. -1 and -1 without loan parts.
    void getLangsteLooptijd(int &aJaren, int &aMaanden) const;
    // The construction's own mixed policy (when not empty) plus the loan
    // parts in use.
    double getTotaalAanvangsstorting() const;
    double getTotaalDepotbedrag() const;
};

class HypConstructieItemFieldT
    : public TypedObjectFieldT<HypConstructieItemDataT, "HypConstructieItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    HypConstructieItemDataT &getHypConstructie() { return getObject(); }
    const HypConstructieItemDataT &getHypConstructie() const { return getObject(); }
};
