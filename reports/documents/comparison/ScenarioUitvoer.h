#pragma once

// The figures of a comparison document: the current situation and two or
// three compared calculations, each with its monthly costs year by year and
// a summary of its advice. Plain data; VergelijkerHandlerT fills it and the
// comparison tables of the advice-report generator read it.

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CalculationResultsT;

// The client or the partner.
struct AanvragerInfoT
{
    QString Naam;
    QString Adres; // street, number and addition
    QString Postcode;
    QString Plaats;
    QString Geboortedatum; // "dd-mm-yyyy"
    double BrutoJaarinkomen = 0.0;
};

// One calendar year of a run, every amount per month.
struct ScenarioBerekeningJaarT
{
    QString Jaar;
    double BrutoRente = 0.0; // mortgage interest of the loan parts
    double NettoRente = 0.0; // less the monthly tax advantage
    double Premie = 0.0;     // term-life, capital-insurance and income-protection premiums
    double Aflossing = 0.0;
    double Overig = 0.0;     // other housing costs
};

struct ScenarioInfoLeningT
{
    QString Arrangement; // product name
    double Bedrag = 0.0; // box 1 + box 3
    QString RentevastPeriode;
    int Looptijd = 0;      // years
    int LooptijdInMnd = 0; // months
    double Rente = 0.0;    // percent
    double ORVKapitaal = 0.0;
    QString Hypotheekvorm;
    QString Omschrijving; // the calculation's description
};

struct ScenarioInfoKredietT
{
    double Hoofdsom = 0.0;
    double UitstaandSaldo = 0.0;
    QString Aflossen;
    double Maandlast = 0.0;
};

// The soft criteria in their fixed order: the client's choice, the lender's
// offer, then rate averaging and the score text.
struct ScenarioZCInfoT
{
    static constexpr int kAantal = 9;
    // BoetevrijAflossen, OrvVerplicht, AflossingsVrij, DoorgeefRegeling,
    // VerhuisRegeling, EuriborRente, RenteOpslag, VerlengingOfferte,
    // PasseerRente.
    QString Client[kAantal];
    QString Geldverstrekker[kAantal];
    QString RenteMiddeling;
    QString Scoretekst;
};

struct ScenarioInfoT
{
    std::vector<ScenarioInfoLeningT> Leningdelen;
    std::vector<ScenarioInfoKredietT> Kredieten;
    QString Geldverstrekker;
    double Hypotheekbedrag = 0.0;
    double WaardeNaVerbouwing = 0.0;
    double HuidigeWoonlasten = 0.0; // the current situation only
    QString SoortWoning;
    bool Verbouwing = false;
    double Verbouwingskosten = 0.0;
    double AOVKoopsom = 0.0;
    double Eigenwoningforfait = 0.0;
    int SelectiecriteriaScore = 0;
    ScenarioZCInfoT ZachteCriteria;
    double WOZWaarde = 0.0;
    int SoortScenario = 0;
};

struct ScenarioUitvoerT
{
    // "HS: Koop", "HS: Huur", "HS: <geen>" or "Scenario " + its position.
    QString Omschrijving;
    std::vector<ScenarioBerekeningJaarT> Jaren;
    ScenarioInfoT Info;
};

// The whole comparison; the caller that had it built owns it.
struct ScenarioUitvoerLijstT
{
    AanvragerInfoT Client;
    std::optional<AanvragerInfoT> Partner; // none without partner
    ScenarioUitvoerT HuidigeSituatie;
    std::vector<ScenarioUitvoerT> Scenarios; // in the order asked for
};

// The runs of one compared situation on their way into the year rows; only
// Resultaten is read.
struct CalculationResultsPlusT
{
    const CalculationResultsT *Resultaten = nullptr;
    const CalculationResultsT *Resultaten2 = nullptr;
    QString Omschrijving;
};
