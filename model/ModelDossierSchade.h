#pragma once

// One non-life calculation: the root SchadeDataT (table Schade) with the
// exchange state of HKTPDataT, the property data shared by every cover, the
// three covers of the insurer that prices them one by one, the package of
// the other insurer, both value meters, which covers were chosen and how
// they are paid, a copy of the client's general data and the history lists.
// A calculation may be connected to a mortgage dossier (ConnectedHypotheekId).
// Fields are declared in the order of the model XML; the non-life database
// registers the whole tree.

#include "core/catalogue/NonLifeFields.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelSupport.h"

// ---- property and general data -----------------------------------------------------------------

class SchadeAllBasisDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeAllBasisDataT, DataObjectT)
public:
    // Four digits, a blank and two capitals ("1234 AB").
    DataStringFieldT &OnderpandPostcode = addStringField("OnderpandPostcode");
    DataFloatFieldT &OnderpandWOZ = addFloatField("OnderpandWOZ");
    DataIntegerFieldT &BouwJaarHuis = addIntegerField("BouwJaarHuis");
    DataBooleanFieldT &OnderpandNieuwbouw = addBooleanField("OnderpandNieuwbouw");
    DataDateFieldT &Ingangsdatum = addDateField("Ingangsdatum");
    DataStringFieldT &Straat = addStringField("Straat");
    DataStringFieldT &Huisnummer = addStringField("Huisnummer");
    DataStringFieldT &Huisnummertoe = addStringField("Huisnummertoe");
    DataStringFieldT &Plaats = addStringField("Plaats");
    DataFloatFieldT &InkomenClient = addFloatField("InkomenClient");
    DataFloatFieldT &InkomenPartner = addFloatField("InkomenPartner");
    SoortWoningFieldT &SoortWoning = addField<SoortWoningFieldT>("SoortWoning");
    DataBooleanFieldT &GeenVVE = addBooleanField("GeenVVE");
    DataStringFieldT &GiroBankNr = addStringField("GiroBankNr");
};

class SchadeAllBasisFieldT : public TypedObjectFieldT<SchadeAllBasisDataT, "SchadeAllBasisFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    SchadeAllBasisDataT &getSchadeAllBasis() { return getObject(); }
    const SchadeAllBasisDataT &getSchadeAllBasis() const { return getObject(); }
};

// ---- rebuild-value meter -----------------------------------------------------------------------

class SchadeAllHerbouwwaardemeterDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeAllHerbouwwaardemeterDataT, DataObjectT)
public:
    // Volumes in cubic metres per floor, and their total.
    DataIntegerFieldT &InhoudBg = addIntegerField("InhoudBg");
    DataIntegerFieldT &Inhoud1e = addIntegerField("Inhoud1e");
    DataIntegerFieldT &Inhoud2e = addIntegerField("Inhoud2e");
    DataIntegerFieldT &InhoudDakV = addIntegerField("InhoudDakV");
    DataIntegerFieldT &InhoudKelder = addIntegerField("InhoudKelder");
    DataIntegerFieldT &InhoudGarage = addIntegerField("InhoudGarage");
    DataIntegerFieldT &InhoudOverig = addIntegerField("InhoudOverig");
    DataIntegerFieldT &InhoudTot = addIntegerField("InhoudTot");
    // Surcharges.
    DataBooleanFieldT &OpslagDakkapel = addBooleanField("OpslagDakkapel");
    DataBooleanFieldT &OpslagPlatdak = addBooleanField("OpslagPlatdak");
    DataBooleanFieldT &OpslagSerre = addBooleanField("OpslagSerre");
    DataBooleanFieldT &OpslagSchijfpui = addBooleanField("OpslagSchijfpui");
    DataBooleanFieldT &OpslagHoekwoning = addBooleanField("OpslagHoekwoning");
    DataBooleanFieldT &OpslagFundering = addBooleanField("OpslagFundering");
    WhsWaardemeterTypeWoningSoortFieldT &TypeWoning = addField<WhsWaardemeterTypeWoningSoortFieldT>("TypeWoning");
    WhsWaardemeterAfwerkingSoortFieldT &AfwerkingKeuken = addField<WhsWaardemeterAfwerkingSoortFieldT>("AfwerkingKeuken");
    WhsWaardemeterAfwerkingSoortFieldT &AfwerkingBadKamer =
        addField<WhsWaardemeterAfwerkingSoortFieldT>("AfwerkingBadKamer");
    WhsWaardemeterAfwerkingKamerSoortFieldT &AfwerkingWoonKamer =
        addField<WhsWaardemeterAfwerkingKamerSoortFieldT>("AfwerkingWoonKamer");
    DataBooleanFieldT &OpslagExLocatie = addBooleanField("OpslagExLocatie");
    DataBooleanFieldT &OpslagExLogiStiek = addBooleanField("OpslagExLogiStiek");
    DataFloatFieldT &HerbouwWaarde = addFloatField("HerbouwWaarde");
};

class SchadeAllHerbouwwaardemeterFieldT
    : public TypedObjectFieldT<SchadeAllHerbouwwaardemeterDataT, "SchadeAllHerbouwwaardemeterFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    SchadeAllHerbouwwaardemeterDataT &getHerbouwwaardemeter() { return getObject(); }
    const SchadeAllHerbouwwaardemeterDataT &getHerbouwwaardemeter() const { return getObject(); }
};

// ---- home cover, priced on its own ---------------------------------------------------------------

class SchadeGhsWhsDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeGhsWhsDataT, DataObjectT)
public:
    DataFloatFieldT &HerbouwWaarde = addFloatField("HerbouwWaarde");
    DataDateFieldT &VerzIngangsDatum = addDateField("VerzIngangsDatum");
    TypeVerzekeringSoortFieldT &TypeVerzekering = addField<TypeVerzekeringSoortFieldT>("TypeVerzekering");
    StatusRuitenSoortFieldT &StatusRuiten = addField<StatusRuitenSoortFieldT>("StatusRuiten");
    DataBooleanFieldT &AanvullendeDekking = addBooleanField("AanvullendeDekking");
    GebruikWoonhuisSoortFieldT &GebruikWoonhuis = addField<GebruikWoonhuisSoortFieldT>("GebruikWoonhuis");
    DataBooleanFieldT &BetonnenVloeren = addBooleanField("BetonnenVloeren");
    DataBooleanFieldT &Appartement = addBooleanField("Appartement");
    DataStringFieldT &AppartementOverigeNr = addStringField("AppartementOverigeNr");
    OnderhoudWoonhuisSoortFieldT &OnderhoudWoonhuis = addField<OnderhoudWoonhuisSoortFieldT>("OnderhoudWoonhuis");
    DataBooleanFieldT &MateriaalWanden = addBooleanField("MateriaalWanden");
    DataStringFieldT &MateriaalWandenAnders = addStringField("MateriaalWandenAnders");
    DataBooleanFieldT &FunderingMeeverzekeren = addBooleanField("FunderingMeeverzekeren");
    // A percentage here; the contents and liability covers keep an amount.
    DataPercentageFieldT &Korting = addPercentageField("Korting");
    // The premium shown for the cover.
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataBooleanFieldT &VerzElders = addBooleanField("VerzElders");
    DataStringFieldT &Maatschappij = addStringField("Maatschappij");
    DataStringFieldT &PolisNummer = addStringField("PolisNummer");
    DataStringFieldT &Voorwaarden = addStringField("Voorwaarden");
    DataFloatFieldT &VerzBedrag = addFloatField("VerzBedrag");
    DataDateFieldT &VervalDatum = addDateField("VervalDatum");
    DataBooleanFieldT &CoAss = addBooleanField("CoAss");
};

class SchadeGhsWhsFieldT : public TypedObjectFieldT<SchadeGhsWhsDataT, "SchadeGhsWhsFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    SchadeGhsWhsDataT &getGhsWhs() { return getObject(); }
    const SchadeGhsWhsDataT &getGhsWhs() const { return getObject(); }
};

// ---- contents-value meter ------------------------------------------------------------------------

class SchadeAllInboedelwaardemeterDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeAllInboedelwaardemeterDataT, DataObjectT)
public:
    InbWaardeMeterLeeftijdSoortFieldT &Leeftijd = addField<InbWaardeMeterLeeftijdSoortFieldT>("Leeftijd");
    InbWaardeMeterHuishoudenSoortFieldT &HuisHouden = addField<InbWaardeMeterHuishoudenSoortFieldT>("HuisHouden");
    InbWaardeMeterInkomenSoortFieldT &Inkomen = addField<InbWaardeMeterInkomenSoortFieldT>("Inkomen");
    InbWaardeMeterWozSoortFieldT &Woz = addField<InbWaardeMeterWozSoortFieldT>("Woz");
    InbWaardeMeterHuurdersBelangSoortFieldT &HuurdersBelang =
        addField<InbWaardeMeterHuurdersBelangSoortFieldT>("HuurdersBelang");
    DataFloatFieldT &InboedelWaarde = addFloatField("InboedelWaarde");
};

class SchadeAllInboedelwaardemeterFieldT
    : public TypedObjectFieldT<SchadeAllInboedelwaardemeterDataT, "SchadeAllInboedelwaardemeterFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    SchadeAllInboedelwaardemeterDataT &getInboedelwaardemeter() { return getObject(); }
    const SchadeAllInboedelwaardemeterDataT &getInboedelwaardemeter() const { return getObject(); }
};

// ---- contents cover, priced on its own -----------------------------------------------------------

class SchadeGhsInbDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeGhsInbDataT, DataObjectT)
public:
    DataDateFieldT &VerzIngangsDatum = addDateField("VerzIngangsDatum");
    DataFloatFieldT &VerzSomInboedel = addFloatField("VerzSomInboedel");
    DataFloatFieldT &VerzSomLijfSieraden = addFloatField("VerzSomLijfSieraden");
    DataFloatFieldT &VerzSomAudio = addFloatField("VerzSomAudio");
    DataFloatFieldT &VerzSomHuurdersbelang = addFloatField("VerzSomHuurdersbelang");
    DataFloatFieldT &VerzSomKunstAntiek = addFloatField("VerzSomKunstAntiek");
    TypeVerzekeringSoortFieldT &TypeVerzekering = addField<TypeVerzekeringSoortFieldT>("TypeVerzekering");
    StatusRuitenSoortFieldT &StatusRuiten = addField<StatusRuitenSoortFieldT>("StatusRuiten");
    DataBooleanFieldT &Appartement = addBooleanField("Appartement");
    DataStringFieldT &AppartementOverigeNr = addStringField("AppartementOverigeNr");
    GebruikWoonhuisSoortFieldT &GebruikWoonhuis = addField<GebruikWoonhuisSoortFieldT>("GebruikWoonhuis");
    MateriaalVloerenSoortFieldT &MateriaalVloeren = addField<MateriaalVloerenSoortFieldT>("MateriaalVloeren");
    DataStringFieldT &MateriaalVloerenAnders = addStringField("MateriaalVloerenAnders");
    OnderhoudWoonhuisSoortFieldT &OnderhoudWoonhuis = addField<OnderhoudWoonhuisSoortFieldT>("OnderhoudWoonhuis");
    DataBooleanFieldT &MateriaalWanden = addBooleanField("MateriaalWanden");
    DataStringFieldT &MateriaalWandenAnders = addStringField("MateriaalWandenAnders");
    DataBooleanFieldT &VeiligheidBouwkundig = addBooleanField("VeiligheidBouwkundig");
    DataBooleanFieldT &VeiligheidElektronisch = addBooleanField("VeiligheidElektronisch");
    DataStringFieldT &NaamBevBedrijf = addStringField("NaamBevBedrijf");
    DataBooleanFieldT &VeiligheidBorgNormen = addBooleanField("VeiligheidBorgNormen");
    DataBooleanFieldT &RisicoGroteStedenAfkopen = addBooleanField("RisicoGroteStedenAfkopen");
    // An amount, unlike the home cover's percentage.
    DataFloatFieldT &Korting = addFloatField("Korting");
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataBooleanFieldT &VerzElders = addBooleanField("VerzElders");
    DataStringFieldT &Maatschappij = addStringField("Maatschappij");
    DataStringFieldT &PolisNummer = addStringField("PolisNummer");
    DataStringFieldT &Voorwaarden = addStringField("Voorwaarden");
    DataFloatFieldT &VerzBedrag = addFloatField("VerzBedrag");
    DataDateFieldT &VervalDatum = addDateField("VervalDatum");
    DataBooleanFieldT &CoAss = addBooleanField("CoAss");
};

class SchadeGhsInbFieldT : public TypedObjectFieldT<SchadeGhsInbDataT, "SchadeGhsInbFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    SchadeGhsInbDataT &getGhsInb() { return getObject(); }
    const SchadeGhsInbDataT &getGhsInb() const { return getObject(); }
};

// ---- liability cover, priced on its own ----------------------------------------------------------

class SchadeGhsAvpDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeGhsAvpDataT, DataObjectT)
public:
    DataDateFieldT &VerzIngangsDatum = addDateField("VerzIngangsDatum");
    VerzBedragSoortFieldT &VerzekerdBedrag = addField<VerzBedragSoortFieldT>("VerzekerdBedrag");
    GezinsSamenstellingSoortFieldT &Gezinssamenstelling =
        addField<GezinsSamenstellingSoortFieldT>("Gezinssamenstelling");
    DataBooleanFieldT &Kinderen = addBooleanField("Kinderen");
    EigenRisicoSoortFieldT &EigenRisico = addField<EigenRisicoSoortFieldT>("EigenRisico");
    DataBooleanFieldT &VerhaalBijstand = addBooleanField("VerhaalBijstand");
    DataBooleanFieldT &WoonhuizenEx = addBooleanField("WoonhuizenEx");
    DataIntegerFieldT &AantalWoonhuizenEx = addIntegerField("AantalWoonhuizenEx");
    // The two extra houses.
    DataStringFieldT &Straat1 = addStringField("Straat1");
    DataIntegerFieldT &HuisNummer1 = addIntegerField("HuisNummer1");
    DataStringFieldT &HuisNummerToevoeging1 = addStringField("HuisNummerToevoeging1");
    DataStringFieldT &Postcode1 = addStringField("Postcode1");
    DataStringFieldT &Plaats1 = addStringField("Plaats1");
    DataStringFieldT &Straat2 = addStringField("Straat2");
    DataIntegerFieldT &HuisNummer2 = addIntegerField("HuisNummer2");
    DataStringFieldT &HuisNummerToevoeging2 = addStringField("HuisNummerToevoeging2");
    DataStringFieldT &Postcode2 = addStringField("Postcode2");
    DataStringFieldT &Plaats2 = addStringField("Plaats2");
    // The hunting persons.
    DataStringFieldT &Naam1 = addStringField("Naam1");
    DataDateFieldT &GeboorteDatum1 = addDateField("GeboorteDatum1");
    DataStringFieldT &Naam2 = addStringField("Naam2");
    DataDateFieldT &GeboorteDatum2 = addDateField("GeboorteDatum2");
    DataBooleanFieldT &JachtRisico = addBooleanField("JachtRisico");
    DataIntegerFieldT &AantalJachtPersonen = addIntegerField("AantalJachtPersonen");
    // An amount, unlike the home cover's percentage.
    DataFloatFieldT &Korting = addFloatField("Korting");
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataBooleanFieldT &VerzElders = addBooleanField("VerzElders");
    DataStringFieldT &Maatschappij = addStringField("Maatschappij");
    DataStringFieldT &PolisNummer = addStringField("PolisNummer");
    DataStringFieldT &Voorwaarden = addStringField("Voorwaarden");
    DataFloatFieldT &VerzBedrag = addFloatField("VerzBedrag");
    DataDateFieldT &VervalDatum = addDateField("VervalDatum");
    DataBooleanFieldT &CoAss = addBooleanField("CoAss");
};

class SchadeGhsAvpFieldT : public TypedObjectFieldT<SchadeGhsAvpDataT, "SchadeGhsAvpFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    SchadeGhsAvpDataT &getGhsAvp() { return getObject(); }
    const SchadeGhsAvpDataT &getGhsAvp() const { return getObject(); }
};

// ---- the package of five covers -----------------------------------------------------------------

class SchadeUnigarantDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeUnigarantDataT, DataObjectT)
public:
    DataBooleanFieldT &HuisEigenaar = addBooleanField("HuisEigenaar");
    // A class of rebuild value, not an amount.
    HerbouwwaardeSoortFieldT &Herbouwwaarde = addField<HerbouwwaardeSoortFieldT>("Herbouwwaarde");
    DataBooleanFieldT &HuurdersBelang = addBooleanField("HuurdersBelang");
    DataBooleanFieldT &VloerBeton = addBooleanField("VloerBeton");
    BouwAardSoortFieldT &Bouwaard = addField<BouwAardSoortFieldT>("Bouwaard");
    WoningSoortFieldT &WoningSoort = addField<WoningSoortFieldT>("WoningSoort");
    DataBooleanFieldT &CoAssWhs = addBooleanField("CoAssWhs");
    DataFloatFieldT &CoAssWhsBedrag = addFloatField("CoAssWhsBedrag");
    InboedelWaardeSoortFieldT &Inboedelwaarde = addField<InboedelWaardeSoortFieldT>("Inboedelwaarde");
    DataBooleanFieldT &CoAssInb = addBooleanField("CoAssInb");
    DataFloatFieldT &CoAssInbBedrag = addFloatField("CoAssInbBedrag");
    GezinssamestellingSoortFieldT &GezinSamenstelling = addField<GezinssamestellingSoortFieldT>("GezinSamenstelling");
    ExtraVerzBedragSoortFieldT &ExtraInbA = addField<ExtraVerzBedragSoortFieldT>("ExtraInbA");
    ExtraVerzBedragSoortFieldT &ExtraInbB = addField<ExtraVerzBedragSoortFieldT>("ExtraInbB");
    ExtraVerzBedragSoortFieldT &ExtraInbC = addField<ExtraVerzBedragSoortFieldT>("ExtraInbC");
    ExtraVerzBedragSoortFieldT &ExtraInbD = addField<ExtraVerzBedragSoortFieldT>("ExtraInbD");
    // The premiums shown per cover, their sum, the insurance tax and the total.
    DataFloatFieldT &BedragWhs = addFloatField("BedragWhs");
    DataFloatFieldT &BedragInb = addFloatField("BedragInb");
    DataFloatFieldT &BedragAvp = addFloatField("BedragAvp");
    DataFloatFieldT &BedragRecht = addFloatField("BedragRecht");
    DataFloatFieldT &BedragOng = addFloatField("BedragOng");
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    DataFloatFieldT &BedragAss = addFloatField("BedragAss");
    DataFloatFieldT &BedragTot = addFloatField("BedragTot");
    DataBooleanFieldT &RechtJuridischGeschil = addBooleanField("RechtJuridischGeschil");
    DataBooleanFieldT &PandBewoond = addBooleanField("PandBewoond");
    DataBooleanFieldT &HuisAanBedrijfspand = addBooleanField("HuisAanBedrijfspand");
    DataBooleanFieldT &WoningVerhuurd = addBooleanField("WoningVerhuurd");
    BouwkundigeStaatSoortFieldT &BouwkundigeStaat = addField<BouwkundigeStaatSoortFieldT>("BouwkundigeStaat");
    DataStringFieldT &CoAssWhsMaatschappij = addStringField("CoAssWhsMaatschappij");
    DataStringFieldT &CoAssWhsPolisnummer = addStringField("CoAssWhsPolisnummer");
    DataDateFieldT &CoAssWhsEinddatum = addDateField("CoAssWhsEinddatum");
    DataStringFieldT &CoAssInbMaatschappij = addStringField("CoAssInbMaatschappij");
    DataStringFieldT &CoAssInbPolisnummer = addStringField("CoAssInbPolisnummer");
    DataDateFieldT &CoAssInbEinddatum = addDateField("CoAssInbEinddatum");
    // The traffic and home modules of the legal-aid cover.
    DataBooleanFieldT &RechtVekeer = addBooleanField("RechtVekeer");
    DataBooleanFieldT &RechtWoonhuis = addBooleanField("RechtWoonhuis");
    BeveiligingSoortFieldT &Alarm = addField<BeveiligingSoortFieldT>("Alarm");
    DataStringFieldT &AlarmAnders = addStringField("AlarmAnders");
    BeveiligingSoortFieldT &AlarmCentrale = addField<BeveiligingSoortFieldT>("AlarmCentrale");
    DataStringFieldT &AlarmCentraleAnders = addStringField("AlarmCentraleAnders");
};

class SchadeUnigarantFieldT : public TypedObjectFieldT<SchadeUnigarantDataT, "SchadeUnigarantFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    SchadeUnigarantDataT &getUnigarant() { return getObject(); }
    const SchadeUnigarantDataT &getUnigarant() const { return getObject(); }
};

// ---- history -------------------------------------------------------------------------------------

// What was sent and received, without a copy of the calculation: the
// communication history shows no snapshot for a non-life entry.
class SchadeHistoryDataT : public BaseHistoryDataT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeHistoryDataT, BaseHistoryDataT)
public:
    DataDateTimeFieldT &Datum = addDateTimeField("Datum");
    DataStringFieldT &Info = addStringField("Info");
    HKStatusFieldT &HKStatus = addField<HKStatusFieldT>("HKStatus");
    TPStatusFieldT &TPStatus = addField<TPStatusFieldT>("TPStatus");
    DataStringFieldT &HKAcceptant = addStringField("HKAcceptant");
    DataStringFieldT &TPAcceptant = addStringField("TPAcceptant");

    // The history entry's snapshot question ("heeftSnapshot"): never.
    bool heeftScenarios() const override { return false; }
};

// ---- the calculation -----------------------------------------------------------------------------

class SchadeDataT : public HKTPDataT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeDataT, HKTPDataT)
public:
    SchadeAllBasisFieldT &SchadeAllBasis = addField<SchadeAllBasisFieldT>("SchadeAllBasis");
    SchadeAllHerbouwwaardemeterFieldT &Herbouwwaardemeter =
        addField<SchadeAllHerbouwwaardemeterFieldT>("Herbouwwaardemeter");
    SchadeGhsWhsFieldT &GhsWhs = addField<SchadeGhsWhsFieldT>("GhsWhs");
    SchadeAllInboedelwaardemeterFieldT &InboedelWaardemeter =
        addField<SchadeAllInboedelwaardemeterFieldT>("InboedelWaardemeter");
    SchadeGhsInbFieldT &GhsInb = addField<SchadeGhsInbFieldT>("GhsInb");
    SchadeGhsAvpFieldT &GhsAvp = addField<SchadeGhsAvpFieldT>("GhsAvp");
    SchadeUnigarantFieldT &Unigarant = addField<SchadeUnigarantFieldT>("Unigarant");
    // The covers chosen.
    DataBooleanFieldT &WoonhuisVerzGoudse = addBooleanField("WoonhuisVerzGoudse");
    // The home cover with the rebuild-value meter (no under-insurance).
    DataBooleanFieldT &WoonhuisWaardeMeterGoudse = addBooleanField("WoonhuisWaardeMeterGoudse");
    DataBooleanFieldT &InboedelVerzGoudse = addBooleanField("InboedelVerzGoudse");
    DataBooleanFieldT &InboedelWaardeMeterGoudse = addBooleanField("InboedelWaardeMeterGoudse");
    DataBooleanFieldT &AansprakelijkheidsVerzGoudse = addBooleanField("AansprakelijkheidsVerzGoudse");
    DataBooleanFieldT &WhsUnigarantHwMeter = addBooleanField("WhsUnigarantHwMeter");
    DataBooleanFieldT &WhsVerzUnigarant = addBooleanField("WhsVerzUnigarant");
    DataBooleanFieldT &InbVerzUnigarant = addBooleanField("InbVerzUnigarant");
    DataBooleanFieldT &AvpVerzUnigarant = addBooleanField("AvpVerzUnigarant");
    DataBooleanFieldT &RechtVerzUnigarant = addBooleanField("RechtVerzUnigarant");
    DataBooleanFieldT &OngVerzUnigarant = addBooleanField("OngVerzUnigarant");
    // Null until a payment kind is chosen.
    VerzTypeBetalingSoortFieldT &VerzTypeBetaling = addField<VerzTypeBetalingSoortFieldT>("VerzTypeBetaling");
    VerzDuurSoortFieldT &VerzDuur = addField<VerzDuurSoortFieldT>("VerzDuur");
    VerzTermijnSoortFieldT &VerzTermijn = addField<VerzTermijnSoortFieldT>("VerzTermijn");
    LooptijdSoortFieldT &UniVerzDuur = addField<LooptijdSoortFieldT>("UniVerzDuur");
    VerzTermijnSoortFieldT &UniVerzTermijn = addField<VerzTermijnSoortFieldT>("UniVerzTermijn");
    DataBooleanFieldT &UniAutoIncasso = addBooleanField("UniAutoIncasso");
    // The package's common start date, and one per cover when UniDatums is set.
    DataDateFieldT &UniVerzDatum = addDateField("UniVerzDatum");
    DataDateFieldT &UniVerzDatumWhs = addDateField("UniVerzDatumWhs");
    DataDateFieldT &UniVerzDatumInb = addDateField("UniVerzDatumInb");
    DataDateFieldT &UniVerzDatumAvp = addDateField("UniVerzDatumAvp");
    DataDateFieldT &UniVerzDatumRecht = addDateField("UniVerzDatumRecht");
    DataDateFieldT &UniVerzDatumOng = addDateField("UniVerzDatumOng");
    DataBooleanFieldT &UniDatums = addBooleanField("UniDatums");
    // A copy of the client's and partner's general data.
    AnalyseAlgemeenFieldT &Algemeen = addField<AnalyseAlgemeenFieldT>("Algemeen");
    HistoryArrayFieldT &HistoryHK = addField<HistoryArrayFieldT>("HistoryHK", SchadeHistoryDataT::staticDataClass());
    HistoryArrayFieldT &HistoryTP = addField<HistoryArrayFieldT>("HistoryTP", SchadeHistoryDataT::staticDataClass());
    // The HypotheekId of the connected mortgage dossier; empty for a
    // calculation of its own.
    DataStringFieldT &ConnectedHypotheekId = addStringField("ConnectedHypotheekId");
    // When the package's application was sent.
    DataDateTimeFieldT &VerstuurdDatum = addDateTimeField("VerstuurdDatum");

    // The number of the property's postcode ("1234 AB" gives 1234); 0 unless
    // the postcode has seven characters and starts with four digits.
    int getPostcodeNummer() const;
};

// One row of the non-life list, read through the browse mapping only.
// VoornaamClient has no column and stays empty.
class SchadeBrowseDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeBrowseDataT, DataObjectT)
public:
    DataStringFieldT &HypotheekId = addStringField("HypotheekId");
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    DataStringFieldT &VoornaamClient = addStringField("VoornaamClient");
    DataStringFieldT &AchternaamClient = addStringField("AchternaamClient");
    DataDateFieldT &GeboorteDatumClient = addDateField("GeboorteDatumClient");
    DataDateTimeFieldT &AanmaakDatum = addDateTimeField("AanmaakDatum");
    DataDateTimeFieldT &WijzigingsDatum = addDateTimeField("WijzigingsDatum");
    DataStringFieldT &LockedBy = addStringField("LockedBy");
    TPStatusFieldT &TPStatusTP = addField<TPStatusFieldT>("TPStatusTP");
    HKStatusFieldT &HKStatusTP = addField<HKStatusFieldT>("HKStatusTP");
    TPStatusFieldT &TPStatusHK = addField<TPStatusFieldT>("TPStatusHK");
    HKStatusFieldT &HKStatusHK = addField<HKStatusFieldT>("HKStatusHK");
    DataStringFieldT &TPAcceptantTP = addStringField("TPAcceptantTP");
    DataStringFieldT &HKAcceptantTP = addStringField("HKAcceptantTP");
    DataStringFieldT &TPAcceptantHK = addStringField("TPAcceptantHK");
    DataStringFieldT &HKAcceptantHK = addStringField("HKAcceptantHK");
    DataDateTimeFieldT &HKTPStatusDatumTP = addDateTimeField("HKTPStatusDatumTP");
    DataDateTimeFieldT &HKTPStatusDatumHK = addDateTimeField("HKTPStatusDatumHK");
    DataStringFieldT &HKTPTPNR = addStringField("HKTPTPNR");
    DataIntegerFieldT &TPGroep = addIntegerField("TPGroep");
    DataStringFieldT &Maatschappij = addStringField("Maatschappij");
    SoortScenarioFieldT &SoortAanvraag = addField<SoortScenarioFieldT>("SoortAanvraag");
    DataStringFieldT &LaatsteTPMelding = addStringField("LaatsteTPMelding");
    DataStringFieldT &LaatsteHKMelding = addStringField("LaatsteHKMelding");
    DataDateTimeFieldT &LaatsteAanvraagDatum = addDateTimeField("LaatsteAanvraagDatum");
    DataDateTimeFieldT &VerstuurdDatum = addDateTimeField("VerstuurdDatum");
    VerzTypeBetalingSoortFieldT &VerzTypeBetaling = addField<VerzTypeBetalingSoortFieldT>("VerzTypeBetaling");
};

// The non-life side of a person dossier.
class SchadeDossierDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeDossierDataT, DataObjectT)
public:
    DataStringFieldT &HypotheekId = addStringField("HypotheekId");
};

// Registers every class of a non-life calculation, and of its browse row
// and dossier class, with the program's class registry.
void registerSchadeDossierClasses();
