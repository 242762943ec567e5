#pragma once

// The root of one mortgage dossier (NewDossierDataT, one row of table
// Hypotheek) with its exchange state between intermediary and head office
// (HKTPDataT), the history snapshots of what was sent and received, the
// to-do actions and the contact requests. Everything of a household and of
// its calculations hangs below the root.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/DossierFields.h"
#include "core/enum/Enumeration.h"
#include "model/HDNEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelOrientatie.h"
#include "model/ModelVervroegdAflossen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelSupport.h"

#include <QString>

#include <cstdint>
#include <memory>


namespace dossier_tables {

inline constexpr EnumerationTableItemT kContactModeTable[] = {
    {"CallMeNow", 0},
    {"MailMeNow", 1},
    {"Geen Contact", 2},
};

} // namespace dossier_tables

class ContactModeEnumerationT final
    : public TableEnumerationOfT<ContactModeEnumerationT, dossier_tables::kContactModeTable>
{
};
using ContactModeFieldT = EnumerationFieldT<ContactModeEnumerationT, "ContactModeFieldT">;

// ---- exchange state between intermediary (TP) and head office (HK) ---------------------------

// Stored in the table of the subclass (mortgage dossier or non-life
// calculation). A suffix HK or TP tells on which side a value was set.
class HKTPDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HKTPDataT, DataObjectT)
public:
    DataStringFieldT &HKId = addStringField("HKId");
    HKStatusFieldT &HKStatusHK = addField<HKStatusFieldT>("HKStatusHK");
    TPStatusFieldT &TPStatusHK = addField<TPStatusFieldT>("TPStatusHK");
    DataStringFieldT &HKAcceptantHK = addStringField("HKAcceptantHK");
    DataStringFieldT &TPAcceptantHK = addStringField("TPAcceptantHK");
    DataDateTimeFieldT &HKTPStatusDatumHK = addDateTimeField("HKTPStatusDatumHK");
    HKStatusFieldT &HKStatusTP = addField<HKStatusFieldT>("HKStatusTP");
    TPStatusFieldT &TPStatusTP = addField<TPStatusFieldT>("TPStatusTP");
    DataStringFieldT &HKAcceptantTP = addStringField("HKAcceptantTP");
    DataStringFieldT &TPAcceptantTP = addStringField("TPAcceptantTP");
    DataDateTimeFieldT &HKTPStatusDatumTP = addDateTimeField("HKTPStatusDatumTP");
    DataStringFieldT &HKTPTPNR = addStringField("HKTPTPNR");
    DataIntegerFieldT &BrowseOnlyTPGroep = addIntegerField("BrowseOnlyTPGroep");
    DataDateTimeFieldT &BrowseOnlyLaatsteAanvraagDatum = addDateTimeField("BrowseOnlyLaatsteAanvraagDatum");
    DataStringFieldT &BrowseOnlyLaatsteTPMelding = addStringField("BrowseOnlyLaatsteTPMelding");
    DataStringFieldT &BrowseOnlyLaatsteHKMelding = addStringField("BrowseOnlyLaatsteHKMelding");
    // The lock: who has the dossier open for editing, and since when.
    DataStringFieldT &LockedBy = addStringField("LockedBy");
    DataDateTimeFieldT &LockedSince = addDateTimeField("LockedSince");
    DataDateTimeFieldT &AanmaakDatum = addDateTimeField("AanmaakDatum");
    DataDateTimeFieldT &ArchiveerDatum = addDateTimeField("ArchiveerDatum");
    DataDateTimeFieldT &WijzigingsDatum = addDateTimeField("WijzigingsDatum");
    DataStringFieldT &HypotheekId = addStringField("HypotheekId");
    DataStringFieldT &BrowseOnlyOmschrijving = addStringField("BrowseOnlyOmschrijving");
    DataStringFieldT &BrowseOnlyMij = addStringField("BrowseOnlyMij");
    SoortScenarioFieldT &BrowseOnlySoortAanvraag = addField<SoortScenarioFieldT>("BrowseOnlySoortAanvraag");
    DataStringFieldT &BrowseOnlyNaamClient = addStringField("BrowseOnlyNaamClient");
    DataDateFieldT &BrowseOnlyGeboorteDatumClient = addDateField("BrowseOnlyGeboorteDatumClient");
    DataStringFieldT &SERNummer = addStringField("SERNummer");
    DataStringFieldT &AFMNummer = addStringField("AFMNummer");
    DataStringFieldT &Fundernummer = addStringField("Fundernummer");
};

// ---- history ---------------------------------------------------------------------------------

class BaseHistoryDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(BaseHistoryDataT, DataObjectT)
public:
    virtual bool heeftScenarios() const { return false; }
};

// A list of history snapshots. It never appears in the model XML (a
// dossier sent on carries no history of its own); it is stored, read,
// copied and compared like any other list.
class HistoryArrayFieldT : public DataArrayFieldT
{
public:
    HistoryArrayFieldT(QString aName, const DataClassT &anItemClass) : DataArrayFieldT(std::move(aName), anItemClass) {}
    QString className() const override { return QStringLiteral("HistoryArrayFieldT"); }

    BaseHistoryDataT &getHistories(int anIndex) { return static_cast<BaseHistoryDataT &>(getObjects(anIndex)); }
    ModelXmlElementT *writeXML(ModelXmlElementT &) const override { return nullptr; }
    void readXML(const ModelXmlElementT &) override {}
    void writeXSD(ModelXmlElementT &, ModelXmlElementT &) const override {}
};

// ---- actions and contact requests --------------------------------------------------------------

class AktieItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AktieItemDataT, DataObjectT)
public:
    DataDateFieldT &Datum = addDateField("Datum");
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    DataBooleanFieldT &Done = addBooleanField("Done");
};

class AktieArrayFieldT : public FixedListFieldT<AktieItemDataT, "AktieArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    AktieItemDataT &getAktie(int anIndex) { return getItems(anIndex); }
};

class ContactMeNowItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ContactMeNowItemDataT, DataObjectT)
public:
    DataDateTimeFieldT &ContactDatum = addDateTimeField("ContactDatum");
    ContactModeFieldT &ContactMode = addField<ContactModeFieldT>("ContactMode");
    DataStringFieldT &ContactTarget = addStringField("ContactTarget");
};
using ContactMeNowArrayFieldT = FixedListFieldT<ContactMeNowItemDataT, "ContactMeNowArrayFieldT">;

// ---- the snapshot and the root ---------------------------------------------------------------

class NewDossierHistoryDataT : public BaseHistoryDataT
{
    TARVO_DATA_CLASS_DECLARATION(NewDossierHistoryDataT, BaseHistoryDataT)
public:
    HuidigeSituatieFieldT &HuidigeSituatie = addField<HuidigeSituatieFieldT>("HuidigeSituatie");
    HypotheekBerekeningArrayFieldT &Scenarios = addField<HypotheekBerekeningArrayFieldT>("Scenarios");
    DataDateTimeFieldT &Datum = addDateTimeField("Datum");
    DataStringFieldT &Info = addStringField("Info");
    HKStatusFieldT &HKStatus = addField<HKStatusFieldT>("HKStatus");
    TPStatusFieldT &TPStatus = addField<TPStatusFieldT>("TPStatus");
    DataStringFieldT &HKAcceptant = addStringField("HKAcceptant");
    DataStringFieldT &TPAcceptant = addStringField("TPAcceptant");

    bool heeftScenarios() const override;
    // Item 0 of the calculations; none when there is none.
    HypotheekBerekeningItemDataT *getHypotheekBerekening();
};

class NewDossierDataT : public HKTPDataT
{
    TARVO_DATA_CLASS_DECLARATION(NewDossierDataT, HKTPDataT)
public:
    HuidigeSituatieFieldT &HuidigeSituatie = addField<HuidigeSituatieFieldT>("HuidigeSituatie");
    HypotheekBerekeningArrayFieldT &Scenarios = addField<HypotheekBerekeningArrayFieldT>("Scenarios");
    HDNStatusFieldT &HDNStatus = addField<HDNStatusFieldT>("HDNStatus");
    HDNactieFieldT &HDNactie = addField<HDNactieFieldT>("HDNactie");
    HDNStatusHistoryArrayFieldT &HDNStatusHistory = addField<HDNStatusHistoryArrayFieldT>("HDNStatusHistory");
    HistoryArrayFieldT &HistoryHK = addField<HistoryArrayFieldT>("HistoryHK", NewDossierHistoryDataT::staticDataClass());
    HistoryArrayFieldT &HistoryTP = addField<HistoryArrayFieldT>("HistoryTP", NewDossierHistoryDataT::staticDataClass());
    DataBooleanFieldT &heeftSchadeKoopsom = addBooleanField("heeftSchadeKoopsom");
    DataBooleanFieldT &heeftUitvaartKoopsom = addBooleanField("heeftUitvaartKoopsom");
    DataStringFieldT &TPKantoorId = addStringField("TPKantoorId");
    DataStringFieldT &TPGebruikerId = addStringField("TPGebruikerId");
    DataBooleanFieldT &KnipPaginaGepasseerd = addBooleanField("KnipPaginaGepasseerd");
    // The adviser named the dossier herself: saving keeps BrowseOnlyOmschrijving
    // instead of deriving it from the calculations. Unset in older dossiers,
    // which go on following their calculations.
    DataBooleanFieldT &DossierNaamGetypt = addBooleanField("DossierNaamGetypt");
    MidOfficeStatusFieldT &MidOfficeStatus = addField<MidOfficeStatusFieldT>("MidOfficeStatus");
    DataStringFieldT &LastUserLog = addStringField("LastUserLog");
    ContactMeNowArrayFieldT &ContactMeNowEvents = addField<ContactMeNowArrayFieldT>("ContactMeNowEvents");
    DataBooleanFieldT &OrientatieMode = addBooleanField("OrientatieMode");
    DataBooleanFieldT &KlantprofielActief = addBooleanField("KlantprofielActief");
    OrientatieFaseFieldT &OrientatieFase = addField<OrientatieFaseFieldT>("OrientatieFase");
    DataBooleanFieldT &IndexatieActief = addBooleanField("IndexatieActief");
    DataBooleanFieldT &HDNActief = addBooleanField("HDNActief");
    StartkeuzeFieldT &Startkeuze = addField<StartkeuzeFieldT>("Startkeuze");
    RisicoEnLifeCycleScenarioFieldT &RisicoEnLifeCycleScenario =
        addField<RisicoEnLifeCycleScenarioFieldT>("RisicoEnLifeCycleScenario");
    LosseProductenFieldT &LosseProducten = addField<LosseProductenFieldT>("LosseProducten");
    BesparingArrayFieldT &Besparingen = addField<BesparingArrayFieldT>("Besparingen");
    DataBooleanFieldT &ZonnePanelenSpecificatie = addBooleanField("ZonnePanelenSpecificatie");
    DataBooleanFieldT &BesparenSpecificatie = addBooleanField("BesparenSpecificatie");
    DataBooleanFieldT &BankpakketSpecificatie = addBooleanField("BankpakketSpecificatie");
    DataBooleanFieldT &BankpakketZakelijkSpecificatie = addBooleanField("BankpakketZakelijkSpecificatie");
    BankpakketArrayFieldT &Bankpakket = addField<BankpakketArrayFieldT>("Bankpakket");
    StatusFieldT &Status = addField<StatusFieldT>("Status");
    AktieArrayFieldT &Akties = addField<AktieArrayFieldT>("Akties");
    DoelsparenArrayFieldT &DoelsparenArrayID = addField<DoelsparenArrayFieldT>("DoelsparenArrayID");
    ScenarioTussentijdsAflossenFieldT &ScenarioTussentijdsAflossen =
        addField<ScenarioTussentijdsAflossenFieldT>("ScenarioTussentijdsAflossen");
    DataBooleanFieldT &TussentijdsAflossenTonen = addBooleanField("TussentijdsAflossenTonen");
    ScenarioSpecialeUitgavenFieldT &ScenarioSpecialeUitgaven =
        addField<ScenarioSpecialeUitgavenFieldT>("ScenarioSpecialeUitgaven");
    DataBooleanFieldT &SpecialeUitgavenTonen = addBooleanField("SpecialeUitgavenTonen");

    // ---- what the overview page selects; never stored, copied or compared ----
    // The selections are links: an advice item, property or product that is
    // removed from the dossier is forgotten, never left dangling.
    HypotheekBerekeningItemDataT *getHypotheekBerekening() const
    {
        return fHuidigeBerekening.getLinked();
    }
    void setHuidigeBerekening(HypotheekBerekeningItemDataT *aBerekening)
    {
        fHuidigeBerekening.setLinkedObject(aBerekening);
    }
    DataObjectFieldT *getOnderpand() const { return fGekozenOnderpand; }
    // The own property's field; forgets a property chosen by object.
    void setGekozenOnderpand(DataObjectFieldT *aField);
    // A property held elsewhere (an extra property, the one an advice item is
    // linked to); forgets a chosen field.
    void setGekozenOnderpandItem(OnderpandItemDataT *anOnderpand);
    // The chosen property itself, however it was chosen; none when none is.
    OnderpandItemDataT *getGekozenOnderpandItem() const;
    std::uint8_t getDossierMode() const { return fDossierMode; }
    // Opened for orientation (dossier mode 2), as the wizard and the
    // opening of a calculation read it.
    bool isOrientatie() const { return fDossierMode == 2; }
    // Also tells the current situation which page the dossier was opened on.
    void setDossierMode(std::uint8_t aMode);
    // The loose product chosen on the overview page: its kind (values of
    // LosseProductenEnumerationT, 0 none) and the product object.
    int getLosProductSoort() const { return fLosProductSoort; }
    DataObjectT *getLosProduct() const { return fLosProduct.getLinked(); }
    void setLosProduct(int aSoort, DataObjectT *aProduct);

    // A stand-in advice item outside Scenarios for the parts of the advice
    // that need a current calculation while none is chosen: the defaults of
    // a new item, a loose scenario (SoortScenario 6) starting today,
    // described "fake". Made on first use; never stored.
    HypotheekBerekeningItemDataT &getTijdelijkAdvies();
    // The default flags and five empty loan parts of a new advice item.
    void initAdvies(HypotheekBerekeningItemDataT &anAdvies) const { initialiseBerekening(anAdvies); }

    // "Dossier van <client>[ en <partner>] (<description>)".
    QString getDossierNaam() const;
    // A new dossier id: a GUID as 32 hexadecimal digits.
    static QString newHypotheekId();
    // The defaults of a new dossier; aZonderHypotheekverleden: the household
    // never had a mortgage. aKantoorId is the current office's id.
    void initialiseNew(bool aZonderHypotheekverleden, const QString &aKantoorId = {});
    // The defaults of a new calculation of this dossier.
    static void initialiseBerekening(HypotheekBerekeningItemDataT &aBerekening);

private:
    std::unique_ptr<HypotheekBerekeningItemDataT> fTijdelijkAdvies;
    // References into the tree the page shows; not owned. The own property's
    // field lives as long as the dossier.
    DataLinkFieldOfT<HypotheekBerekeningItemDataT> fHuidigeBerekening{QStringLiteral("HuidigeBerekening")};
    DataObjectFieldT *fGekozenOnderpand = nullptr;
    DataLinkFieldOfT<OnderpandItemDataT> fGekozenOnderpandItem{QStringLiteral("GekozenOnderpand")};
    DataLinkFieldOfT<DataObjectT> fLosProduct{QStringLiteral("LosProduct")};
    int fLosProductSoort = 0;
    std::uint8_t fDossierMode = 0;
};

// Registers the classes of every model module of a dossier (household,
// products, constructions, calculations, financing, scenarios, the root,
// its history and the list records) with the class registry. Idempotent.
void registerDossierModelClasses();
