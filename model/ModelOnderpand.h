#pragma once

// The property that secures a mortgage, and the property analysis of a
// household: its current home, the property to be financed, the housing
// details and the candidate properties.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/PropertyFields.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelSupport.h"
#include "model/ModelTaxatie.h"

#include <functional>

class OnderpandItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(OnderpandItemDataT, DataObjectT)
public:
    DataStringFieldT &Straat = addStringField("Straat");
    DataStringFieldT &Huisnummer = addStringField("Huisnummer");
    DataStringFieldT &HuisnummerToevoeging = addStringField("HuisnummerToevoeging");
    BewoningFieldT &Bewoning = addField<BewoningFieldT>("Bewoning");
    DataBooleanFieldT &Erfpacht = addBooleanField("Erfpacht");
    DataDateFieldT &ErfpachtAfgekochtTot = addDateField("ErfpachtAfgekochtTot");
    DataFloatFieldT &Erfpachtcanon = addFloatField("Erfpachtcanon");
    DataDateFieldT &Erfpachteinddatum = addDateField("Erfpachteinddatum");
    DataFloatFieldT &Executiewaarde = addFloatField("Executiewaarde");
    DataBooleanFieldT &HuidigeWoning = addBooleanField("HuidigeWoning");
    DataFloatFieldT &OphogingWOZ = addFloatField("OphogingWOZ");
    DataFloatFieldT &OZB = addFloatField("OZB");
    DataStringFieldT &Plaats = addStringField("Plaats");
    DataStringFieldT &Postcode = addStringField("Postcode");
    SoortWoningFieldT &SoortWoning = addField<SoortWoningFieldT>("SoortWoning");
    DataDateFieldT &Taxatiedatum = addDateField("Taxatiedatum");
    DataBooleanFieldT &TaxatieRapportAanwezig = addBooleanField("TaxatieRapportAanwezig");
    DataFloatFieldT &VVW = addFloatField("VVW");
    DataFloatFieldT &WOZwaarde = addFloatField("WOZwaarde");
    DataBooleanFieldT &Nieuwbouw = addBooleanField("Nieuwbouw");
    DataBooleanFieldT &Uitponden = addBooleanField("Uitponden");
    DataBooleanFieldT &ExecutiewaardeNotDefault = addBooleanField("ExecutiewaardeNotDefault");
    DataBooleanFieldT &WOZwaardeNotDefault = addBooleanField("WOZwaardeNotDefault");
    DataBooleanFieldT &OZBNotDefault = addBooleanField("OZBNotDefault");
    DataFloatFieldT &ServiceKosten = addFloatField("ServiceKosten");
    DataBooleanFieldT &Bankgarantie = addBooleanField("Bankgarantie");
    DataFloatFieldT &Bankgarantiebedrag = addFloatField("Bankgarantiebedrag");
    DataBooleanFieldT &BankgarantieNotDefault = addBooleanField("BankgarantieNotDefault");
    DataFloatFieldT &Bankgarantiekosten = addFloatField("Bankgarantiekosten");
    DataBooleanFieldT &BankgarantiekostenNotDefault = addBooleanField("BankgarantiekostenNotDefault");
    DataFloatFieldT &HOAchterstalligOnderhoudbedr = addFloatField("HOAchterstalligOnderhoudbedr");
    DataDateFieldT &HOWOZTaxatiedatum = addDateField("HOWOZTaxatiedatum");
    DataBooleanFieldT &HOAppartementsRecht = addBooleanField("HOAppartementsRecht");
    DataIntegerFieldT &Bouwjaar = addIntegerField("Bouwjaar");
    DataStringFieldT &BouwPlanNr = addStringField("BouwPlanNr");
    DataIntegerFieldT &HOEigenaarBewonersaantal = addIntegerField("HOEigenaarBewonersaantal");
    DataStringFieldT &HOGemeenteNaam = addStringField("HOGemeenteNaam");
    DataFloatFieldT &HOKoopSubsidieBedrag = addFloatField("HOKoopSubsidieBedrag");
    OnderpandMutatieMeldingTypeFieldT &HOCodeSoortMutatie =
        addField<OnderpandMutatieMeldingTypeFieldT>("HOCodeSoortMutatie");
    DataStringFieldT &SituatieNr = addStringField("SituatieNr");
    DataBooleanFieldT &GIWGarantie = addBooleanField("GIWGarantie");
    DataStringFieldT &HOToelichting = addStringField("HOToelichting");
    DataBooleanFieldT &HOErfpachtOvkOud = addBooleanField("HOErfpachtOvkOud");
    DataFloatFieldT &HOVerbouwDepotBedrag = addFloatField("HOVerbouwDepotBedrag");
    VerkoperTypeFieldT &HOVerkoperType = addField<VerkoperTypeFieldT>("HOVerkoperType");
    DataStringFieldT &OnderpandType = addStringField("OnderpandType");
    DataDateFieldT &Opleverdatum = addDateField("Opleverdatum");
    VerhuurTypeTypeFieldT &HOVerhuurType = addField<VerhuurTypeTypeFieldT>("HOVerhuurType");
    DataDateFieldT &HOErfpachtBegindatum = addDateField("HOErfpachtBegindatum");
    DataDateFieldT &HOErfpachtAanpassingsdatum = addDateField("HOErfpachtAanpassingsdatum");
    DataFloatFieldT &HOVerhuurdeOppervlakte = addFloatField("HOVerhuurdeOppervlakte");
    DataDateFieldT &HOVerhuurEinddatum = addDateField("HOVerhuurEinddatum");
    OnderhoudsToestandTypeFieldT &OnderhoudsToestandType =
        addField<OnderhoudsToestandTypeFieldT>("OnderhoudsToestandType");
    DataFloatFieldT &Eigendomspercentage = addFloatField("Eigendomspercentage");
    BronWaardeBepalingFieldT &Bronwaardebepaling = addField<BronWaardeBepalingFieldT>("Bronwaardebepaling");
    DataFloatFieldT &ExecutiewaardeTaxatie = addFloatField("ExecutiewaardeTaxatie");
    DataBooleanFieldT &VerkoopOnderVoorwaardenAanwezig = addBooleanField("VerkoopOnderVoorwaardenAanwezig");
    VerkoopOnderVoorwaardenFieldT &VerkoopOnderVoorwaardeType =
        addField<VerkoopOnderVoorwaardenFieldT>("VerkoopOnderVoorwaardeType");
    VerbouwdepotFieldT &HOVerbouwDepot = addField<VerbouwdepotFieldT>("HOVerbouwDepot");
    DataStringFieldT &KadasterNummer = addStringField("KadasterNummer");
    DataStringFieldT &KadasterSectie = addStringField("KadasterSectie");
    DataIntegerFieldT &KadasterOppervlakte = addIntegerField("KadasterOppervlakte");
    DataStringFieldT &KadasterGemeente = addStringField("KadasterGemeente");
    EnergielabelFieldT &EnergieLabel = addField<EnergielabelFieldT>("EnergieLabel");
    DataBooleanFieldT &BankgarantieWaarborg = addBooleanField("BankgarantieWaarborg");
    BankgarantieFieldT &BankgarantieID = addField<BankgarantieFieldT>("BankgarantieID");
    // The renovation amount the HDN application's deposit was last proposed
    // from: a deposit still equal to it follows the renovation.
    DataFloatFieldT &HOVerbouwDepotVoorstel = addFloatField("HOVerbouwDepotVoorstel");

    // "Straat Huisnummer Toevoeging", a blank only between two filled parts.
    QString getAdresregel() const;
    // "Straat Huisnummer Plaats, [soort, ]marktwaarde: € ...", at the value
    // entered with the property.
    QString getOmschrijving(bool aMetSoort) const;
    // The same line at the market value a calculation gives it (a new build
    // at its price with the extra work), for a line that names the
    // property within one calculation.
    QString getOmschrijving(bool aMetSoort, double aMarktwaarde) const;
};

// Proposed costs of a bank guarantee: a hundredth of the amount, whole
// euros, at least 100.
double BerekenBankgarantiekosten(double aGarantiebedrag);

class OnderpandItemFieldT : public TypedObjectFieldT<OnderpandItemDataT, "OnderpandItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    OnderpandItemDataT &getOnderpandItem() { return getObject(); }
    const OnderpandItemDataT &getOnderpandItem() const { return getObject(); }
};

using OnderpandArrayFieldT = FixedListFieldT<OnderpandItemDataT, "OnderpandArrayFieldT">;

class OnderpandItemLinkFieldT : public DataLinkFieldOfT<OnderpandItemDataT>
{
    TARVO_FIELD_CLASS(OnderpandItemLinkFieldT)
public:
    using DataLinkFieldOfT::DataLinkFieldOfT;
    OnderpandItemDataT *getOnderpandItem() const { return getLinked(); }
    void setOnderpandItem(OnderpandItemDataT *anItem) { setLinkedObject(anItem); }
};

class SpecificatieOnderpandFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(SpecificatieOnderpandFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    WoonsituatieFieldT &HuidigeWoonSituatie = addField<WoonsituatieFieldT>("HuidigeWoonSituatie");
    DataBooleanFieldT &ToekomstigeSituatie = addBooleanField("ToekomstigeSituatie");
    WoonsituatieFieldT &HuidigeWoonSituatieClient = addField<WoonsituatieFieldT>("HuidigeWoonSituatieClient");
    WoonsituatieFieldT &HuidigeWoonSituatiePartner = addField<WoonsituatieFieldT>("HuidigeWoonSituatiePartner");
    DataBooleanFieldT &EersteHypotheekBestaandeWoning = addBooleanField("EersteHypotheekBestaandeWoning");
    DataBooleanFieldT &WoningClientWordtGezamelijk = addBooleanField("WoningClientWordtGezamelijk");
    DataBooleanFieldT &WoningPartnerWordtGezamelijk = addBooleanField("WoningPartnerWordtGezamelijk");
    DataIntegerFieldT &EigendomsPercentageClientNieuweSituatie =
        addIntegerField("EigendomsPercentageClientNieuweSituatie");
};

// What an analysis needs to know of the dossier that is open for editing:
// the property the adviser chose on the overview page, if any. The dossier
// root provides it; the analysis never looks for an open window itself.
class OnderpandContextT
{
public:
    virtual ~OnderpandContextT() = default;
    // The chosen property field, or none.
    virtual OnderpandItemFieldT *getGekozenOnderpand() const = 0;
};

class AnalyseOnderpandDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AnalyseOnderpandDataT, DataObjectT)
public:
    HuidigeWoonsituatieFieldT &HuidigeWoonsituatie = addField<HuidigeWoonsituatieFieldT>("HuidigeWoonsituatie");
    OnderpandItemFieldT &Onderpand = addField<OnderpandItemFieldT>("Onderpand");
    SpecificatieOnderpandFieldT &Specificatiegegevens = addField<SpecificatieOnderpandFieldT>("Specificatiegegevens");
    OnderpandArrayFieldT &Onderpanden = addField<OnderpandArrayFieldT>("Onderpanden");

    // The chosen property of the open dossier when there is one, else the
    // own Onderpand.
    OnderpandItemFieldT &getOnderpand(const OnderpandContextT *aContext = nullptr);
    const OnderpandItemFieldT &getOnderpand(const OnderpandContextT *aContext = nullptr) const;

    bool differs(const DataObjectT &anOther, DataDiffListT *aList) const override;

private:
    bool differsDetail(const AnalyseOnderpandDataT &anOther, DataDiffListT *aList) const;
};

// The forced-sale rule of the lender (calculate, lender, valuation report,
// market value, amount A, amount B, renovation, amount C, forced-sale value
// of the report, amount D).
using ExecutiewaardeRegelT = std::function<double(bool, int, bool, double, double, double, double, double,
                                                  double, double)>;
// The rule getExecutiewaarde uses when its caller passes none; the lender
// rules install the program's at start-up. Answers the rule it replaces.
ExecutiewaardeRegelT setStandaardExecutiewaardeRegel(ExecutiewaardeRegelT aRegel);

class AnalyseOnderpandFieldT : public TypedObjectFieldT<AnalyseOnderpandDataT, "AnalyseOnderpandFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    AnalyseOnderpandDataT &getAnalyseOnderpand() { return getObject(); }
    const AnalyseOnderpandDataT &getAnalyseOnderpand() const { return getObject(); }
    HuidigeWoonsituatieFieldT &getHuidigeWoonsituatie() { return getObject().HuidigeWoonsituatie; }
    const HuidigeWoonsituatieFieldT &getHuidigeWoonsituatie() const { return getObject().HuidigeWoonsituatie; }
    const OnderpandItemFieldT &getOnderpand(const OnderpandContextT *aContext = nullptr) const
    {
        return getObject().getOnderpand(aContext);
    }
    SpecificatieOnderpandFieldT &getSpecificatiegegevens() { return getObject().Specificatiegegevens; }
    const SpecificatieOnderpandFieldT &getSpecificatiegegevens() const { return getObject().Specificatiegegevens; }

    double getVVW(bool aHuidigeWoning, const OnderpandContextT *aContext = nullptr) const;
    // Without aBereken the stored forced-sale value; with it the lender's
    // rule, aRegel or else the installed one (the contract sum does not enter
    // the result).
    double getExecutiewaarde(bool aHuidigeWoning, bool aBereken, double aAanneemsom, double aBedragA,
                             double aBedragB, double aVerbouwing, int aMaatschappij, double aBedragC,
                             double aBedragD, const ExecutiewaardeRegelT &aRegel = {},
                             const OnderpandContextT *aContext = nullptr) const;
};
