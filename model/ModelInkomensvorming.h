#pragma once

// Income forming of a scenario: the periods in which the household wants a
// certain income, and the savings and dissaving sources (assets of the
// dossier) that fill a shortfall or take a surplus. A source derives its
// description and figures from the asset it points at.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/SavingsInvestmentFields.h"
#include "model/ModelSupport.h"

#include <array>

class HuidigeSituatieDataT;

// One period of desired income; BeginJaar and EindJaar are calendar years,
// both inclusive.
class ScenarioInkomensVormingPeriodeDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ScenarioInkomensVormingPeriodeDataT, DataObjectT)
public:
    DataBooleanFieldT &Aan = addBooleanField("Aan");
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    DataIntegerFieldT &BeginJaar = addIntegerField("BeginJaar");
    DataIntegerFieldT &EindJaar = addIntegerField("EindJaar");
    DataFloatFieldT &GewenstOnderInkomen = addFloatField("GewenstOnderInkomen");
    DataFloatFieldT &GewenstBovenInkomen = addFloatField("GewenstBovenInkomen");
    DataFloatFieldT &InkomensVerschil = addFloatField("InkomensVerschil");
    SpaarBronnenFieldT &SpaarBron = addField<SpaarBronnenFieldT>("SpaarBron");
    DataFloatFieldT &RendementSpaarBron = addFloatField("RendementSpaarBron");
    DataFloatFieldT &InlegSpaarBron = addFloatField("InlegSpaarBron");
    DataFloatFieldT &OntspaarBedrag = addFloatField("OntspaarBedrag");
    DataFloatFieldT &benodigdKapitaalVoorOntsparen = addFloatField("benodigdKapitaalVoorOntsparen");
    DataFloatFieldT &inlegSpaarBronVoorOntsparen = addFloatField("inlegSpaarBronVoorOntsparen");
};

class ScenarioInkomensVormingPeriodesFieldT
    : public FixedListFieldT<ScenarioInkomensVormingPeriodeDataT, "ScenarioInkomensVormingPeriodesFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    ScenarioInkomensVormingPeriodeDataT &getPeriodes(int anIndex) { return getItems(anIndex); }
    const ScenarioInkomensVormingPeriodeDataT &getPeriodes(int anIndex) const { return getItems(anIndex); }
};

// Saving into (SpaarInfo) or drawing from (OntspaarInfo) a source:
// PlafondOfBodem is the ceiling when saving and the floor when drawing.
class SpaarOntspaarGegevensFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(SpaarOntspaarGegevensFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataBooleanFieldT &Actief = addBooleanField("Actief");
    DataIntegerFieldT &Prioriteit = addIntegerField("Prioriteit");
    DataFloatFieldT &PlafondOfBodem = addFloatField("PlafondOfBodem");
};

// A link to the asset of a source: an investment account, a mixed insurance
// or a current asset (any model object may be linked).
class SparenOntsparenBronLinkFieldT : public DataLinkFieldOfT<DataObjectT>
{
    TARVO_FIELD_CLASS(SparenOntsparenBronLinkFieldT)
public:
    using DataLinkFieldOfT::DataLinkFieldOfT;
    DataObjectT *getBron() const { return getLinkedObject(); }
    void setBron(DataObjectT *anObject) { setLinkedObject(anObject); }
};

// One savings or dissaving source.
class SparenOntsparenItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SparenOntsparenItemDataT, DataObjectT)
public:
    static constexpr int AantalInlegJaren = 100;

    SparenOntsparenBronLinkFieldT &Bron = addField<SparenOntsparenBronLinkFieldT>("Bron");
    SpaarOntspaarGegevensFieldT &SpaarInfo = addField<SpaarOntspaarGegevensFieldT>("SpaarInfo");
    SpaarOntspaarGegevensFieldT &OntspaarInfo = addField<SpaarOntspaarGegevensFieldT>("OntspaarInfo");
    DataFloatFieldT &Rendement = addFloatField("Rendement");
    DataFloatFieldT &Hypotheekrente = addFloatField("Hypotheekrente");
    DataIntegerFieldT &ActivationYear = addIntegerField("ActivationYear");

    // Descriptions and figures taken from the linked asset; the overrides
    // below win when set.
    void getSoortOmschrijving(QString &aText) const;
    void getOmschrijving(QString &aText) const;
    double getHuidigeWaarde() const;
    double getPremie() const;
    int getTermijn() const;
    // Copies the return of the linked asset into Rendement.
    void neemRendementOver();

    // Reference year := the current calendar year; running balance :=
    // getHuidigeWaarde, belonging to that year.
    void startBerekening();

    // Deposits per year index 0..99; an index outside that range reads 0 and
    // is not written.
    double getInlegJaar(int aJaarIndex) const;
    void setInlegJaar(int aJaarIndex, double aBedrag);

    bool hoortBij(const HuidigeSituatieDataT &aSituatie) const;
    bool heeftBron(const DataObjectT *anObject) const;

    // Working values of the scenario calculation and the savings pages
    // (never stored, never copied).
    double getHuidigeWaardeOverride() const { return fHuidigeWaardeOverride; }
    void setHuidigeWaardeOverride(double aWaarde) { fHuidigeWaardeOverride = aWaarde; }
    const QString &getSoortOmschrijvingOverride() const { return fSoortOmschrijvingOverride; }
    void setSoortOmschrijvingOverride(const QString &aText) { fSoortOmschrijvingOverride = aText; }
    const QString &getOmschrijvingOverride() const { return fOmschrijvingOverride; }
    void setOmschrijvingOverride(const QString &aText) { fOmschrijvingOverride = aText; }
    int getReferentieJaar() const { return fReferentieJaar; }
    double getSaldo() const { return fSaldo; }
    int getSaldoJaar() const { return fSaldoJaar; }
    void setSaldo(double aSaldo, int aJaar)
    {
        fSaldo = aSaldo;
        fSaldoJaar = aJaar;
    }

private:
    double fHuidigeWaardeOverride = 0.0;
    QString fSoortOmschrijvingOverride;
    QString fOmschrijvingOverride;
    int fReferentieJaar = 0;
    double fSaldo = 0.0;
    int fSaldoJaar = 0;
    std::array<double, AantalInlegJaren> fInlegJaar{};
};

class SparenOntsparenArrayFieldT
    : public FixedListFieldT<SparenOntsparenItemDataT, "SparenOntsparenArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
};

// The income-forming block of a scenario's settings.
class ScenarioInkomensVormingFieldT : public DataCompositeFieldT
{
    TARVO_FIELD_CLASS(ScenarioInkomensVormingFieldT)
public:
    using DataCompositeFieldT::DataCompositeFieldT;
    DataBooleanFieldT &Aan = addBooleanField("Aan");
    ScenarioInkomensVormingPeriodesFieldT &Periodes =
        addField<ScenarioInkomensVormingPeriodesFieldT>("Periodes");
    SparenOntsparenArrayFieldT &SpaarOntspaarBronnen =
        addField<SparenOntsparenArrayFieldT>("SpaarOntspaarBronnen");
};
