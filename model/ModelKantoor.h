#pragma once

// The office record of the office database: the adviser's firm with its
// address and registration numbers, the users who may log in, intermediary
// numbers per lender, the intermediaries and groups a head office serves, the
// known head offices, commission defaults per product, interface folders and
// the accounts of outside services, and the report-chapter configuration.
// It also holds, unsaved, the four address lists (ModelAdressen.h).
//
// Secrets: a user's password is kept as a salted hash, the passwords of
// outside services in the user's secret store (ModelKantoorGeheimen.h).

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/DossierFields.h"
#include "core/catalogue/LoanFields.h"
#include "model/ModelAdressen.h"
#include "model/ModelKantoorGeheimen.h"
#include "model/ModelKantoorPFA.h"
#include "model/ModelSupport.h"

#include <QString>
#include <QStringList>

#include <memory>

class GebruikerDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(GebruikerDataT, DataObjectT)
public:
    DataStringFieldT &Achternaam = addStringField("Achternaam");
    DataStringFieldT &Voorvoegsel = addStringField("Voorvoegsel");
    DataStringFieldT &Voorletters = addStringField("Voorletters");
    GeslachtFieldT &Geslacht = addField<GeslachtFieldT>("Geslacht");
    DataStringFieldT &Email = addStringField("Email");
    DataStringFieldT &Telefoon = addStringField("Telefoon");
    DataBooleanFieldT &Beheerderrechten = addBooleanField("Beheerderrechten");
    DataStringFieldT &Inlognaam = addStringField("Inlognaam");
    WachtwoordFieldT &Wachtwoord = addField<WachtwoordFieldT>("Wachtwoord");
    DataStringFieldT &ExtraInfo1 = addStringField("ExtraInfo1");
    DataStringFieldT &SNS_SASbediendenummer = addStringField("SNS_SASbediendenummer");

    // Initials (first letter capitalised) and prefix, trimmed, then a blank
    // and the last name: a user with only a last name gets a leading blank.
    QString getVolledigeNaam() const;

    // The password is kept as a salted hash; an empty one leaves the user
    // without a usable password.
    void setWachtwoord(const QString &aWachtwoord) { Wachtwoord.setWachtwoord(aWachtwoord); }
    bool checkWachtwoord(const QString &aWachtwoord) const { return Wachtwoord.checkWachtwoord(aWachtwoord); }
    bool heeftWachtwoord() const { return Wachtwoord.heeftWachtwoord(); }
    // Still in clear from an older version: convert at the next good login.
    bool isWachtwoordOnversleuteld() const { return Wachtwoord.isOnversleuteld(); }
};

class GebruikerArrayFieldT : public FixedListFieldT<GebruikerDataT, "GebruikerArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    GebruikerDataT &getGebruiker(int anIndex) { return getItems(anIndex); }
    const GebruikerDataT &getGebruiker(int anIndex) const { return getItems(anIndex); }
};

// The intermediary numbers of the office at one lender.
class TPIDDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(TPIDDataT, DataObjectT)
public:
    DataStringFieldT &mijdid = addStringField("mijdid");
    DataStringFieldT &arrangementnaam = addStringField("arrangementnaam");
    DataStringFieldT &tpnummer = addStringField("tpnummer");
    DataStringFieldT &tpnummerverzekeraar = addStringField("tpnummerverzekeraar");
};

class TPIDArrayFieldT : public FixedListFieldT<TPIDDataT, "TPIDArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    TPIDDataT &getTPID(int anIndex) { return getItems(anIndex); }

    // Of the first row whose lender id equals the id exactly (case counts);
    // empty when there is none.
    QString getTPNummer(const QString &aMijId) const;
    QString getTPNummerVerzekeraar(const QString &aMijId) const;
    QString getArrangementnaam(const QString &aMijId) const;

private:
    const TPIDDataT *find(const QString &aMijId) const;
};

// The office's own row for the non-life package insurer: the number in its
// insurer column goes with the applications of the office's own
// calculations (one that no head office assigned to an intermediary).
inline const QString kUnigarantTPIDNaam = QStringLiteral("Unigarant");
// A new office's number there, for the demonstration server that takes the
// applications until the office enters its own server and number.
inline const QString kUnigarantDemoTPNummer = QStringLiteral("900001");

// An intermediary served by a head office.
class HKTPTussenpersoonDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HKTPTussenpersoonDataT, DataObjectT)
public:
    DataStringFieldT &bedrijfsnaam = addStringField("bedrijfsnaam");
    DataStringFieldT &straatnaam = addStringField("straatnaam");
    DataStringFieldT &huisnummer = addStringField("huisnummer");
    DataStringFieldT &huisnummertoevoeging = addStringField("huisnummertoevoeging");
    DataStringFieldT &postcode = addStringField("postcode");
    DataStringFieldT &plaatsnaam = addStringField("plaatsnaam");
    DataStringFieldT &telefoon = addStringField("telefoon");
    DataStringFieldT &fax = addStringField("fax");
    DataStringFieldT &email = addStringField("email");
    DataStringFieldT &HKTPNummer = addStringField("HKTPNummer");
    DataStringFieldT &TPNummer = addStringField("TPNummer");
    DataIntegerFieldT &HKTPGroepIndex = addIntegerField("HKTPGroepIndex");
    DataBooleanFieldT &HKTPEmailNotification = addBooleanField("HKTPEmailNotification");
    DataStringFieldT &KvKnr = addStringField("KvKnr");
    DataStringFieldT &FDvergunningNr = addStringField("FDvergunningNr");
};

class HKTPTussenpersoonArrayFieldT : public FixedListFieldT<HKTPTussenpersoonDataT, "HKTPTussenpersoonArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    HKTPTussenpersoonDataT &getHKTPTussenpersoon(int anIndex) { return getItems(anIndex); }
};

class HKTPTussenpersoonGroepDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HKTPTussenpersoonGroepDataT, DataObjectT)
public:
    DataStringFieldT &groepnaam = addStringField("groepnaam");
    DataStringFieldT &omschrijving = addStringField("omschrijving");
};

class HKTPTussenpersoonGroepArrayFieldT
    : public FixedListFieldT<HKTPTussenpersoonGroepDataT, "HKTPTussenpersoonGroepArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    HKTPTussenpersoonGroepDataT &getHKTPTussenpersoonGroep(int anIndex) { return getItems(anIndex); }
};

// The commission settings of one product (its code in GUID).
class ProvisieDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ProvisieDataT, DataObjectT)
public:
    DataStringFieldT &GUID = addStringField("GUID");
    DataStringFieldT &Basis = addStringField("Basis");
    DataStringFieldT &Doorlopend = addStringField("Doorlopend");
    ProvisieFalconFieldT &Optie = addField<ProvisieFalconFieldT>("Optie");
    DataStringFieldT &Uitruil = addStringField("Uitruil");
    DataStringFieldT &Keten = addStringField("Keten");
    DataFloatFieldT &KetenPerc = addFloatField("KetenPerc");
    DataFloatFieldT &KetenBedrag = addFloatField("KetenBedrag");
    DataIntegerFieldT &KetenControlegetal = addIntegerField("KetenControlegetal");
    DataBooleanFieldT &Netpricing = addBooleanField("Netpricing");
    DataBooleanFieldT &Inbouwprovisie = addBooleanField("Inbouwprovisie");
};

class ProvisieArrayFieldT : public FixedListFieldT<ProvisieDataT, "ProvisieArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
};

class HKTPHoofdkantoorDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HKTPHoofdkantoorDataT, DataObjectT)
public:
    DataStringFieldT &id = addStringField("id");
    DataStringFieldT &displayNaam = addStringField("displayNaam");
    DataStringFieldT &webServerAdres = addStringField("webServerAdres");
    DataStringFieldT &webSiteAdres = addStringField("webSiteAdres");
    DataIntegerFieldT &pollInterval = addIntegerField("pollInterval");
};

class HKTPHoofdkantoorArrayFieldT : public FixedListFieldT<HKTPHoofdkantoorDataT, "HKTPHoofdkantoorArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    HKTPHoofdkantoorDataT &getHKTPHoofdkantoor(int anIndex) { return getItems(anIndex); }

    // The last head office of that name or id (without regard to case), or none.
    HKTPHoofdkantoorDataT *findByDisplayNaam(const QString &aNaam);
    HKTPHoofdkantoorDataT *findById(const QString &anId);
    // Every displayNaam in list order.
    QStringList getDisplayNamen() const;
};

class KantoorDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(KantoorDataT, DataObjectT)
public:
    KantoorDataT();
    ~KantoorDataT() override;

    DataStringFieldT &kantoorId = addStringField("kantoorId");
    DataStringFieldT &bedrijfsnaam = addStringField("bedrijfsnaam");
    DataStringFieldT &straatnaam = addStringField("straatnaam");
    DataStringFieldT &huisnummer = addStringField("huisnummer");
    DataStringFieldT &huisnummertoevoeging = addStringField("huisnummertoevoeging");
    DataStringFieldT &postcode = addStringField("postcode");
    DataStringFieldT &plaatsnaam = addStringField("plaatsnaam");
    DataStringFieldT &telefoon = addStringField("telefoon");
    DataStringFieldT &fax = addStringField("fax");
    DataStringFieldT &email = addStringField("email");
    DataStringFieldT &HDNLiteMap = addStringField("HDNLiteMap");
    DataStringFieldT &HDNIndirMap = addStringField("HDNIndirMap");
    DataStringFieldT &HDNVoorkeursRetournering = addStringField("HDNVoorkeursRetournering");
    DataStringFieldT &HDNnummer = addStringField("HDNnummer");
    DataStringFieldT &SHSnummer = addStringField("SHSnummer");
    DataIntegerFieldT &NTSnummer = addIntegerField("NTSnummer");
    DataStringFieldT &WebserviceAdres = addStringField("WebserviceAdres");
    DataIntegerFieldT &pollMinuten = addIntegerField("pollMinuten");
    GebruikerArrayFieldT &Gebruikers = addField<GebruikerArrayFieldT>("Gebruikers");
    TPIDArrayFieldT &TPIDs = addField<TPIDArrayFieldT>("TPIDs");
    HKTPTussenpersoonArrayFieldT &HKTPTPS = addField<HKTPTussenpersoonArrayFieldT>("HKTPTPS");
    HKTPTussenpersoonGroepArrayFieldT &HKTPTPGRPS = addField<HKTPTussenpersoonGroepArrayFieldT>("HKTPTPGRPS");
    DataStringFieldT &DeGoudseFlexxProductID = addStringField("DeGoudseFlexxProductID");
    ProvisieArrayFieldT &ProvisieInfoList = addField<ProvisieArrayFieldT>("ProvisieInfoList");
    DataStringFieldT &UitvoerMap = addStringField("UitvoerMap");
    DataStringFieldT &SERNummer = addStringField("SERNummer");
    DataStringFieldT &AFMNummer = addStringField("AFMNummer");
    DataStringFieldT &VierlanderUsername = addStringField("VierlanderUsername");
    KantoorGeheimFieldT &VierlanderPassWord = addField<KantoorGeheimFieldT>("VierlanderPassWord");
    DataStringFieldT &NNEKUsername = addStringField("NNEKUsername");
    KantoorGeheimFieldT &NNEKPassWord = addField<KantoorGeheimFieldT>("NNEKPassWord");
    DataStringFieldT &ISO = addStringField("ISO");
    HKTPHoofdkantoorArrayFieldT &Hoofdkantoren = addField<HKTPHoofdkantoorArrayFieldT>("Hoofdkantoren");
    DataStringFieldT &WendakWebadres = addStringField("WendakWebadres");
    HDNprinterkeuzeFieldT &printerkeuze = addField<HDNprinterkeuzeFieldT>("printerkeuze");
    DataStringFieldT &printertoelichting = addStringField("printertoelichting");
    DataBooleanFieldT &SNS_PersoneelHypotheken = addBooleanField("SNS_PersoneelHypotheken");
    DataStringFieldT &WelkeFDagentschapnummer = addStringField("WelkeFDagentschapnummer");
    DataStringFieldT &NWintermediairnummer = addStringField("NWintermediairnummer");
    DataStringFieldT &RapportTemplateDir = addStringField("RapportTemplateDir");
    DataStringFieldT &MaatschappijDataDir = addStringField("MaatschappijDataDir");
    DataStringFieldT &KvKnr = addStringField("KvKnr");
    DataStringFieldT &FDvergunningNr = addStringField("FDvergunningNr");
    DataStringFieldT &ZBAanstellingsNr = addStringField("ZBAanstellingsNr");
    DataStringFieldT &VBCAanstellingsNr = addStringField("VBCAanstellingsNr");
    DataStringFieldT &EDRgebruikersnaam = addStringField("EDRgebruikersnaam");
    // Older versions kept this one scrambled.
    KantoorGeheimFieldT &EDRwachtwoord = addField<KantoorGeheimFieldT>("EDRwachtwoord", true);
    DataBooleanFieldT &EDRtestserver = addBooleanField("EDRtestserver");
    DataBooleanFieldT &EDRaan = addBooleanField("EDRaan");
    PFAChapterArrayFieldT &PFAChapter = addField<PFAChapterArrayFieldT>("PFAChapter");
    PFAConfigArrayFieldT &PFAConfig = addField<PFAConfigArrayFieldT>("PFAConfig");
    DataStringFieldT &NatHypoBondNaam = addStringField("NatHypoBondNaam");
    // Older versions kept this one scrambled.
    KantoorGeheimFieldT &NatHypoBondPass = addField<KantoorGeheimFieldT>("NatHypoBondPass", true);
    DataBooleanFieldT &NatHypoBondAAN = addBooleanField("NatHypoBondAAN");
    DataBooleanFieldT &SYDAan = addBooleanField("SYDAan");
    DataStringFieldT &SYDNaam = addStringField("SYDNaam");
    KantoorGeheimFieldT &SYDPass = addField<KantoorGeheimFieldT>("SYDPass");
    DataStringFieldT &SYDAboNr = addStringField("SYDAboNr");
    DataStringFieldT &HoofdkantorenKeuze = addStringField("HoofdkantorenKeuze");
    DataStringFieldT &HBSImportMap = addStringField("HBSImportMap");
    DataStringFieldT &HBSExportMap = addStringField("HBSExportMap");

    // The first user whose login name equals the name without regard to case.
    GebruikerDataT *getGebruiker(const QString &anInlognaam);
    // The first intermediary whose HKTPNummer equals the number without regard to case.
    HKTPTussenpersoonDataT *getTussenpersoon(const QString &aNummer);
    // Street, number and addition, each blank only between two filled parts.
    QString getAdresregel() const;
    // The service passwords in clear (from the secret store).
    QString getNatHypoBondPass() const { return NatHypoBondPass.getGeheim(); }
    QString getEDRwachtwoord() const { return EDRwachtwoord.getGeheim(); }
    // Appends a commission setting for the product code with its defaults.
    ProvisieDataT &addProvisie(const QString &aProductCode);

    // Every service password still kept in clear or scrambled moves to the
    // secret store; true when the record changed (and should be saved).
    bool bewaarGeheimenVeilig();

    // The address lists, unsaved, loaded on first use.
    MakelaarsArrayT &getMakelaars() { return *fMakelaars; }
    NotarissenArrayT &getNotarissen() { return *fNotarissen; }
    InkoopCombinatiesArrayT &getInkoopCombinaties() { return *fInkoopCombinaties; }
    DAtemplatesArrayT &getDAtemplates() { return *fDAtemplates; }
    // The database the lists read and write (the office database sets itself).
    void setAdressenBron(KantoorAdressenBronT *aBron);

private:
    std::unique_ptr<MakelaarsArrayT> fMakelaars;
    std::unique_ptr<NotarissenArrayT> fNotarissen;
    std::unique_ptr<InkoopCombinatiesArrayT> fInkoopCombinaties;
    std::unique_ptr<DAtemplatesArrayT> fDAtemplates;
};

// The dossier class of the office database; it has no fields.
class KantoorDossierDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(KantoorDossierDataT, DataObjectT)
};

// One row of the list of offices (browse mapping of the office database).
class KantoorBrowseDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(KantoorBrowseDataT, DataObjectT)
public:
    DataStringFieldT &BedrijfsNaam = addStringField("BedrijfsNaam");
    DataStringFieldT &KantoorId = addStringField("KantoorId");
};
