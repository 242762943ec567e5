#pragma once

// Self-employed income (three past years, a forecast, the enterprise and its
// accountant) and the pension statements of each person.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/PersonFields.h"
#include "model/ModelSupport.h"

class ZelfstandigInkomenGegevensFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(ZelfstandigInkomenGegevensFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataFloatFieldT &Bedrag1 = addFloatField("Bedrag1");
    DataFloatFieldT &Bedrag2 = addFloatField("Bedrag2");
    DataFloatFieldT &Bedrag3 = addFloatField("Bedrag3");
    DataFloatFieldT &PrognoseBedrag = addFloatField("PrognoseBedrag");
    InkomenVerklaringTypeFieldT &InkomenOnderbouwing = addField<InkomenVerklaringTypeFieldT>("InkomenOnderbouwing");
    DataDateFieldT &StartDatumOnderneming = addDateField("StartDatumOnderneming");
    DataStringFieldT &NaamOnderneming = addStringField("NaamOnderneming");
    DataIntegerFieldT &PensioenLeeftijd = addIntegerField("PensioenLeeftijd");
    DataFloatFieldT &PensioenInkomen = addFloatField("PensioenInkomen");
    OndernemingSoortFieldT &SoortOnderneming = addField<OndernemingSoortFieldT>("SoortOnderneming");
    RechtsVormFieldT &RechtsVorm = addField<RechtsVormFieldT>("RechtsVorm");
    // The occupation as the program's occupation table names it
    // ("Timmerman"), which the application sends as its description. Empty when none was chosen, as in every dossier stored
    // before the page asked it: the occupation is then unknown.
    DataStringFieldT &Beroep = addStringField("Beroep");

    // The chosen occupation; empty when none was chosen.
    QString getBeroepOmschrijving() const;
    // Average of the three years, but never above the last year.
    double Gemiddeld3jaar() const;
    // "€ 30.000 (3jr geleden); ..." for each filled amount.
    QString getOmschrijving() const;
};

class AnalyseZelfstandigInkomenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AnalyseZelfstandigInkomenDataT, DataObjectT)
public:
    ZelfstandigInkomenGegevensFieldT &ClientGegevens = addField<ZelfstandigInkomenGegevensFieldT>("ClientGegevens");
    ZelfstandigInkomenGegevensFieldT &PartnerGegevens = addField<ZelfstandigInkomenGegevensFieldT>("PartnerGegevens");
    DataStringFieldT &AccNaam = addStringField("AccNaam");
    DataStringFieldT &AccAdres = addStringField("AccAdres");
    DataStringFieldT &AccWoonplaats = addStringField("AccWoonplaats");
    DataStringFieldT &AccPostcode = addStringField("AccPostcode");
    DataStringFieldT &AccTelNr = addStringField("AccTelNr");
    DataStringFieldT &AccFaxNr = addStringField("AccFaxNr");
    DataStringFieldT &AccKVKNr = addStringField("AccKVKNr");
    DataStringFieldT &AccKVKPlaats = addStringField("AccKVKPlaats");
};

class AnalyseZelfstandigInkomenFieldT
    : public TypedObjectFieldT<AnalyseZelfstandigInkomenDataT, "AnalyseZelfstandigInkomenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    AnalyseZelfstandigInkomenDataT &getAnalyseZelfstandigInkomen() { return getObject(); }
    const AnalyseZelfstandigInkomenDataT &getAnalyseZelfstandigInkomen() const { return getObject(); }
    const ZelfstandigInkomenGegevensFieldT &getClientGegevens() const { return getObject().ClientGegevens; }
    const ZelfstandigInkomenGegevensFieldT &getPartnerGegevens() const { return getObject().PartnerGegevens; }
    QString getAccNaam() const { return getObject().AccNaam.getValue(); }
    QString getAccAdres() const { return getObject().AccAdres.getValue(); }
    QString getAccWoonplaats() const { return getObject().AccWoonplaats.getValue(); }
    QString getAccPostcode() const { return getObject().AccPostcode.getValue(); }
    QString getAccTelNr() const { return getObject().AccTelNr.getValue(); }
    QString getAccFaxNr() const { return getObject().AccFaxNr.getValue(); }
    QString getAccKVKNr() const { return getObject().AccKVKNr.getValue(); }
    QString getAccKVKPlaats() const { return getObject().AccKVKPlaats.getValue(); }
};

class UPODataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(UPODataT, DataObjectT)
public:
    EigenaarFieldT &UpoEigenaar = addField<EigenaarFieldT>("UpoEigenaar");
    DataIntegerFieldT &UpoDienstVerband = addIntegerField("UpoDienstVerband");
    DataBooleanFieldT &UpoANWCompensatie = addBooleanField("UpoANWCompensatie");
    DataDateFieldT &UpoDatum = addDateField("UpoDatum");
    DataStringFieldT &UpoWerkgever = addStringField("UpoWerkgever");
    DataIntegerFieldT &UpoLeeftijd = addIntegerField("UpoLeeftijd");
    DataIntegerFieldT &UpoStartLeeftijdVroegPensioen = addIntegerField("UpoStartLeeftijdVroegPensioen");
    DataIntegerFieldT &UpoEindLeeftijdVroegPensioen = addIntegerField("UpoEindLeeftijdVroegPensioen");
    DataFloatFieldT &UpoVroegPensioen = addFloatField("UpoVroegPensioen");
    DataFloatFieldT &UpoOP = addFloatField("UpoOP");
    DataFloatFieldT &UpoNPnaPD = addFloatField("UpoNPnaPD");
    DataFloatFieldT &UpoNPvoorPD = addFloatField("UpoNPvoorPD");
    DataFloatFieldT &upoWPvoorPD = addFloatField("upoWPvoorPD");
    DataFloatFieldT &upoWPNaPD = addFloatField("upoWPNaPD");
    DataFloatFieldT &UpoAO = addFloatField("UpoAO");
    DataFloatFieldT &upoWP18voorPD = addFloatField("upoWP18voorPD");
    DataFloatFieldT &upoWP18NaPD = addFloatField("upoWP18NaPD");
    DataFloatFieldT &UpoANWCompensatieBedrag = addFloatField("UpoANWCompensatieBedrag");
    DataIntegerFieldT &UpoANWCompensatieDuur = addIntegerField("UpoANWCompensatieDuur");
    DataFloatFieldT &UpoStijgingspercentage = addFloatField("UpoStijgingspercentage");
    DataIntegerFieldT &UpoLeeftijdInMnd = addIntegerField("UpoLeeftijdInMnd");
    DataIntegerFieldT &UpoStartLeeftijdVroegPensioenInMnd = addIntegerField("UpoStartLeeftijdVroegPensioenInMnd");
    DataIntegerFieldT &UpoEindLeeftijdVroegPensioenInMnd = addIntegerField("UpoEindLeeftijdVroegPensioenInMnd");

    // Not stored: while the dossier is open, the key of the pension-overview
    // entry the statement was imported from (so a second import of the same
    // file updates it) and the line the import's summary shows for it.
    QString Herkenningsnummer;
    QString ImportNote;
};

class UPOArrayFieldT : public FixedListFieldT<UPODataT, "UPOArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    UPODataT &getUPO(int anIndex) { return getObjects(anIndex); }
    const UPODataT &getUPO(int anIndex) const { return getObjects(anIndex); }

    // Sums over every statement, whoever owns it.
    double getTotaalOP() const { return som([](const UPODataT &u) -> const DataFloatFieldT & { return u.UpoOP; }); }
    double getTotaalNPvoorPD() const { return som([](const UPODataT &u) -> const DataFloatFieldT & { return u.UpoNPvoorPD; }); }
    double getTotaalNPnaPD() const { return som([](const UPODataT &u) -> const DataFloatFieldT & { return u.UpoNPnaPD; }); }
    double getTotaalWPvoorPD() const { return som([](const UPODataT &u) -> const DataFloatFieldT & { return u.upoWPvoorPD; }); }
    double getTotaalWP18voorPD() const { return som([](const UPODataT &u) -> const DataFloatFieldT & { return u.upoWP18voorPD; }); }
    bool heeftUPO() const { return getCount() > 0; }

private:
    template <class F> double som(F aVeld) const
    {
        double s = 0.0;
        for (int i = 0; i < getCount(); ++i)
            s += aVeld(getItems(i)).getValue();
        return s;
    }
};
