#pragma once

// The office's address lists that advisers pick from: estate agents,
// notaries, purchase combinations (groups through which mortgages are bought)
// and advice-document templates. They live in plain tables of the office
// database, read and written with direct SQL by the office database; the
// office record holds each list, unsaved, and loads it on first use.
//
// A notary chosen for a calculation is copied into the calculation's
// NotarisFieldT, which the dossier database does store.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/PersonFields.h"
#include "core/catalogue/PropertyFields.h"
#include "model/ModelSupport.h"

#include <QString>

#include <memory>
#include <vector>

class MakelaarDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(MakelaarDataT, DataObjectT)
public:
    DataStringFieldT &MakBedrijfsNaam = addStringField("MakBedrijfsNaam");
    DataStringFieldT &MakAchterNaam = addStringField("MakAchterNaam");
    DataStringFieldT &MakVoorNaam = addStringField("MakVoorNaam");
    DataStringFieldT &MakTussenVoegsels = addStringField("MakTussenVoegsels");
    DataStringFieldT &MakGeboorteAchternaam = addStringField("MakGeboorteAchternaam");
    DataStringFieldT &MakGeboorteTussenvoegsel = addStringField("MakGeboorteTussenvoegsel");
    DataStringFieldT &MakVoorletters = addStringField("MakVoorletters");
    GeslachtFieldT &MakGeslacht = addField<GeslachtFieldT>("MakGeslacht");
    DataDateFieldT &MakGeboorteDatum = addDateField("MakGeboorteDatum");
    DataStringFieldT &MakStraatnaam = addStringField("MakStraatnaam");
    DataStringFieldT &MakHuisnummer = addStringField("MakHuisnummer");
    DataStringFieldT &MakHuisnummertoevoeging = addStringField("MakHuisnummertoevoeging");
    DataStringFieldT &MakPostcode = addStringField("MakPostcode");
    DataStringFieldT &MakLocatieaanduiding = addStringField("MakLocatieaanduiding");
    DataStringFieldT &MakPlaatsnaam = addStringField("MakPlaatsnaam");
    DataStringFieldT &MakRekeningnummer = addStringField("MakRekeningnummer");
    DataStringFieldT &MakTelefoonPrive = addStringField("MakTelefoonPrive");
    DataStringFieldT &MakTelefoonWerk = addStringField("MakTelefoonWerk");
    DataStringFieldT &MakTelefoonMobiel = addStringField("MakTelefoonMobiel");
    DataStringFieldT &MakFax = addStringField("MakFax");
    DataStringFieldT &MakEmail = addStringField("MakEmail");

    // The key of the item's row (upper case); empty for a new item until it
    // is inserted.
    const QString &getGUID() const { return fGUID; }
    void setGUID(const QString &aGUID) { fGUID = aGUID; }

private:
    QString fGUID;
};

class NotarisDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(NotarisDataT, DataObjectT)
public:
    DataStringFieldT &BedrijfsNaam = addStringField("BedrijfsNaam");
    DataIntegerFieldT &Notarisnummer = addIntegerField("Notarisnummer");
    DataStringFieldT &AchterNaam = addStringField("AchterNaam");
    DataStringFieldT &VoorNaam = addStringField("VoorNaam");
    DataStringFieldT &TussenVoegsels = addStringField("TussenVoegsels");
    DataStringFieldT &GeboorteAchternaam = addStringField("GeboorteAchternaam");
    DataStringFieldT &GeboorteTussenvoegsel = addStringField("GeboorteTussenvoegsel");
    DataStringFieldT &Voorletters = addStringField("Voorletters");
    GeslachtFieldT &Geslacht = addField<GeslachtFieldT>("Geslacht");
    DataDateFieldT &GeboorteDatum = addDateField("GeboorteDatum");
    DataStringFieldT &Straatnaam = addStringField("Straatnaam");
    DataStringFieldT &Huisnummer = addStringField("Huisnummer");
    DataStringFieldT &Huisnummertoevoeging = addStringField("Huisnummertoevoeging");
    DataStringFieldT &Postcode = addStringField("Postcode");
    DataStringFieldT &Locatieaanduiding = addStringField("Locatieaanduiding");
    DataStringFieldT &Plaatsnaam = addStringField("Plaatsnaam");
    DataStringFieldT &Rekeningnummer = addStringField("Rekeningnummer");
    DataStringFieldT &TelefoonPrive = addStringField("TelefoonPrive");
    DataStringFieldT &TelefoonWerk = addStringField("TelefoonWerk");
    DataStringFieldT &TelefoonMobiel = addStringField("TelefoonMobiel");
    DataStringFieldT &Fax = addStringField("Fax");
    DataStringFieldT &Email = addStringField("Email");
    DataStringFieldT &NotarisGUID = addStringField("NotarisGUID");
    NotarisTypeFieldT &NotarisRol = addField<NotarisTypeFieldT>("NotarisRol");

    // "Notariaat X, J. van Dam, Delft": company, initials and prefix, last
    // name, place. The comma after the company always stays, so a notary with
    // only a company and a place reads "Notariaat X,, Delft".
    QString getOmschrijving() const;
};

// The object field of a calculation holding the chosen notary.
class NotarisFieldT : public TypedObjectFieldT<NotarisDataT, "NotarisFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    NotarisDataT &getNotaris() { return getObject(); }
    const NotarisDataT &getNotaris() const { return getObject(); }
};

class InkoopCombinatieDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(InkoopCombinatieDataT, DataObjectT)
public:
    JaNeeFieldT &InkComMogelijk = addField<JaNeeFieldT>("InkComMogelijk");
    DataStringFieldT &InkComBedrijfsNaam = addStringField("InkComBedrijfsNaam");
    DataStringFieldT &InkComContactPersoon = addStringField("InkComContactPersoon");
    DataStringFieldT &InkComStraatnaam = addStringField("InkComStraatnaam");
    DataStringFieldT &InkComHuisnummer = addStringField("InkComHuisnummer");
    DataStringFieldT &InkComHuisnummertoevoeging = addStringField("InkComHuisnummertoevoeging");
    DataStringFieldT &InkComPostcode = addStringField("InkComPostcode");
    DataStringFieldT &InkComPlaatsnaam = addStringField("InkComPlaatsnaam");
    DataStringFieldT &InkComTelefoonWerk = addStringField("InkComTelefoonWerk");
    DataStringFieldT &InkComTelefoonMobiel = addStringField("InkComTelefoonMobiel");
    DataStringFieldT &InkComFax = addStringField("InkComFax");
    DataStringFieldT &InkComEmail = addStringField("InkComEmail");
    DataStringFieldT &InkComHDNnummer = addStringField("InkComHDNnummer");
    DataStringFieldT &InkComHDNontvangerCode = addStringField("InkComHDNontvangerCode");

    // The ObjectID of the item's row: the key its updates go by, so a renamed
    // combination still updates its own row. 0 when the row has none.
    qint32 getRijId() const { return fRijId; }
    void setRijId(qint32 anId) { fRijId = anId; }

private:
    qint32 fRijId = 0;
};

class DAtemplateDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(DAtemplateDataT, DataObjectT)
public:
    DataStringFieldT &_DAnaam = addStringField("_DAnaam");
    DataStringFieldT &_DAclient = addStringField("_DAclient");
    DataStringFieldT &_DApartner = addStringField("_DApartner");
};

// Where the address lists are kept: the office database implements this (it
// sits above the model). Writes raise ETarvoError (the database's own
// ETarvoDBError) on failure; loaders give the items read so far.
class KantoorAdressenBronT
{
public:
    virtual ~KantoorAdressenBronT() = default;

    virtual std::vector<std::unique_ptr<MakelaarDataT>> loadMakelaars() = 0;
    virtual std::vector<std::unique_ptr<NotarisDataT>> loadNotarissen() = 0;
    virtual std::vector<std::unique_ptr<InkoopCombinatieDataT>> loadInkoopCombinaties() = 0;
    virtual std::vector<std::unique_ptr<DAtemplateDataT>> loadDAtemplates() = 0;

    // With anInsert the row is inserted under a new GUID, which the item
    // receives; otherwise the row of the item's GUID is updated.
    virtual void saveMakelaar(bool anInsert, MakelaarDataT &anItem) = 0;
    virtual void saveNotaris(bool anInsert, NotarisDataT &anItem) = 0;
    virtual void deleteMakelaar(const MakelaarDataT &anItem) = 0;
    virtual void deleteNotaris(const NotarisDataT &anItem) = 0;
    virtual void updateInkoopCombinatie(const InkoopCombinatieDataT &anItem) = 0;
    virtual void insertDAtemplate(const DAtemplateDataT &anItem) = 0;
    virtual void deleteDAtemplate(const DAtemplateDataT &anItem) = 0;

    // The source a list uses when its office record was given none: the
    // program's office database once it is open; none before.
    static KantoorAdressenBronT *standaard();
    static void setStandaard(KantoorAdressenBronT *aBron);
};

// One address list: loaded on first access of any kind, never reloaded; owns
// its items. Without any source the list is empty and writes raise.
template <class T>
class KantoorAdresLijstT
{
public:
    KantoorAdresLijstT() = default;
    KantoorAdresLijstT(const KantoorAdresLijstT &) = delete;
    KantoorAdresLijstT &operator=(const KantoorAdresLijstT &) = delete;
    virtual ~KantoorAdresLijstT() = default;

    // The source this list reads and writes; none: KantoorAdressenBronT::standaard().
    void setBron(KantoorAdressenBronT *aBron) { fBron = aBron; }
    bool isLoaded() const { return fLoaded; }

    int getCount()
    {
        load();
        return static_cast<int>(fItems.size());
    }
    // Raises EListError outside 0..count-1.
    T &getItem(int anIndex)
    {
        load();
        if (anIndex < 0 || anIndex >= static_cast<int>(fItems.size()))
            throw EListError(anIndex);
        return *fItems[static_cast<size_t>(anIndex)];
    }

protected:
    virtual std::vector<std::unique_ptr<T>> loadFrom(KantoorAdressenBronT &aBron) = 0;

    // The source, or the Dutch error that the office database is not open.
    KantoorAdressenBronT &requireBron();

    void load()
    {
        if (fLoaded)
            return;
        fLoaded = true;
        if (KantoorAdressenBronT *bron = currentBron())
            fItems = loadFrom(*bron);
    }
    void append(std::unique_ptr<T> anItem) { fItems.push_back(std::move(anItem)); }
    // Frees the item when it is in the list.
    void removeItem(const T *anItem)
    {
        for (auto it = fItems.begin(); it != fItems.end(); ++it) {
            if (it->get() == anItem) {
                fItems.erase(it);
                return;
            }
        }
    }

private:
    KantoorAdressenBronT *currentBron() const { return fBron ? fBron : KantoorAdressenBronT::standaard(); }

    KantoorAdressenBronT *fBron = nullptr;
    bool fLoaded = false;
    std::vector<std::unique_ptr<T>> fItems;
};

// Raised when a list is written while no office database is open.
[[noreturn]] void RaiseGeenKantoorDatabase();

template <class T>
KantoorAdressenBronT &KantoorAdresLijstT<T>::requireBron()
{
    KantoorAdressenBronT *bron = currentBron();
    if (!bron)
        RaiseGeenKantoorDatabase();
    return *bron;
}

class MakelaarsArrayT : public KantoorAdresLijstT<MakelaarDataT>
{
public:
    MakelaarDataT &getMakelaar(int anIndex) { return getItem(anIndex); }
    // Inserts the row (the item gets its GUID), then appends the item; the
    // list owns it from then on. A failed insert leaves the list as it was.
    MakelaarDataT &add(std::unique_ptr<MakelaarDataT> anItem);
    void update(MakelaarDataT &anItem);
    // Deletes the row, then frees the item.
    void remove(MakelaarDataT &anItem);

protected:
    std::vector<std::unique_ptr<MakelaarDataT>> loadFrom(KantoorAdressenBronT &aBron) override
    {
        return aBron.loadMakelaars();
    }
};

class NotarissenArrayT : public KantoorAdresLijstT<NotarisDataT>
{
public:
    NotarisDataT &getNotaris(int anIndex) { return getItem(anIndex); }
    NotarisDataT &add(std::unique_ptr<NotarisDataT> anItem);
    void update(NotarisDataT &anItem);
    void remove(NotarisDataT &anItem);
    // The first notary whose NotarisGUID equals the GUID in upper case, or none.
    NotarisDataT *findByGUID(const QString &aGUID);

protected:
    std::vector<std::unique_ptr<NotarisDataT>> loadFrom(KantoorAdressenBronT &aBron) override
    {
        return aBron.loadNotarissen();
    }
};

class InkoopCombinatiesArrayT : public KantoorAdresLijstT<InkoopCombinatieDataT>
{
public:
    InkoopCombinatieDataT &getInkoopCombinatie(int anIndex) { return getItem(anIndex); }
    void update(InkoopCombinatieDataT &anItem);
    // InkComHDNnummer of the first item whose company name equals the name
    // without regard to case; anHDNnummer is left alone when none does.
    void getHDNnummer(const QString &aBedrijfsNaam, QString &anHDNnummer);

protected:
    std::vector<std::unique_ptr<InkoopCombinatieDataT>> loadFrom(KantoorAdressenBronT &aBron) override
    {
        return aBron.loadInkoopCombinaties();
    }
};

class DAtemplatesArrayT : public KantoorAdresLijstT<DAtemplateDataT>
{
public:
    DAtemplateDataT &getDAtemplate(int anIndex) { return getItem(anIndex); }
    DAtemplateDataT &add(std::unique_ptr<DAtemplateDataT> anItem);
    // Deletes the rows by _DAnaam, then frees every item of that name.
    void remove(DAtemplateDataT &anItem);

protected:
    std::vector<std::unique_ptr<DAtemplateDataT>> loadFrom(KantoorAdressenBronT &aBron) override
    {
        return aBron.loadDAtemplates();
    }
};
