#pragma once

// The checks of page C.2 before the adviser may go on, without widgets: the
// amount chain (each loan part's box amounts against the construction's
// totals, required fields and ranges), the general rules of the period, and
// the lenders' and products' rules in their fixed order. The page fills
// LeningdeelControleInvoerT from its controls and the construction, runs
// ControleerLeningdeel, shows each finding in order (focusing its field) and
// takes over the corrected amounts of the ING VPH2 rule.

#include "core/base/Types.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The fields a finding puts the focus on.
enum class LeningdeelVeldT { Geen, Box1, Box3, LooptijdJaren, Rentevastperiode, Rente, RenteNa1rvp, VerzekeringRente };

struct LeningdeelBevindingT
{
    QString tekst;
    LeningdeelVeldT veld = LeningdeelVeldT::Geen;
    // A warning is shown and lets the page go.
    bool blokkeert = true;
};

// The chosen fixed-rate period of the product.
struct LeningdeelPeriodeT
{
    QString id; // the period's identifier (GUID column)
    int vorm = 0;
    int rentebedenktijdVorm = 0;
    int maanden = 0;
};

struct LeningdeelControleInvoerT
{
    int nummer = 1; // the loan part, 1 to 5
    int maatschappij = 0;
    QString product;        // the loan part's Arrangement
    QString arrangementId;  // the calculation's
    int soortScenario = 0;
    int soortWoning = 0;    // the property kind of the calculation
    bool nhg = false;

    // The page's values; an empty field is not given.
    std::optional<double> box1;
    std::optional<double> box3;
    std::optional<int> jaren;
    int maanden = 0;
    QString periode;                  // name of the chosen period
    std::optional<double> rente;
    std::optional<double> renteNa1rvp;
    QString renteNa1rvpLabel = QStringLiteral("Rente na eerste rvp:");
    // The months of the chosen period as the page worked them out.
    int periodeMaanden = 0;
    std::optional<LeningdeelPeriodeT> gekozenPeriode;
    // The official rate of the chosen period (table rate plus the
    // calculation's surcharge).
    double officieleRente = 0;
    // The rate the page itself gives the chosen period (the lender's table
    // with the page's surcharges and discounts), the one the adviser sees
    // beside the field; none when the page gives none.
    std::optional<double> tabelRente;

    // The construction.
    double hypotheekTotaal = 0;
    double box3Totaal = 0;
    bool laatste = false;
    double somBox1 = 0;      // stored, over the loan parts with a product
    double somBox3 = 0;
    double eigenBox1 = 0;    // this loan part as stored
    double eigenBox3 = 0;
    // The calculation's mortgage amount (getHypotheekbedrag).
    double hypotheekbedrag = 0;

    bool starterslening = false;
    bool koopsubsidie = false;
    // The current mortgage's lender contains "aegon" (refinancing).
    bool huidigeGeldverstrekkerAegon = false;

    // Residual debt.
    bool restschuld = false;
    int maxRestschuldLooptijd = -1;
    double teFinancierenRestschuld = 0;

    // The insurance period (policy or guarantee): the months of the last
    // product period of that name, when there is one.
    std::optional<int> verzekeringPeriodeMaanden;
    // Guarantee mode (savings part of loan part 1).
    bool garantie = false;
    double spaardeel = 0;
    std::optional<double> verzekeringRente;
    double officieleVerzekeringRente = 0;

    // Lender groups.
    bool regiobank = false;       // a sub-lender of head lender "SNSR"
    bool ucb = false;             // a sub-lender of head lender "UCB"
    // Numbered value 238.
    double euriborMinimum = 100000;

    // Extra borrowing of the calculation's special settings.
    bool extraLenenBeleggersHypotheek = false;
    bool extraLenenFondsenMix = false;
    double extraLenenBedragBeleggersHypotheek = 0;
    double extraLenenBedragFondsenMix = 0;

    // The calculation's start and the latest end of the current mortgage's
    // parts with an amount (none without such parts).
    TDateTime ingangsdatum = 0;
    std::optional<TDateTime> laatsteEindeHuidig;

    // SNS Extra Inkomen Hypotheek.
    double snsEihHoofdsom = 0;
    bool snsEihUitzondering = false;
    QString snsEihRentevastperiode;
    double snsEihRente = 0;

    // ING VPH2: the interest-free part; none for a kind of calculation that
    // names none (the rule then reports a programming error).
    std::optional<double> vph2Aflosvrij;
    // Asks a yes/no question; true is yes.
    std::function<bool(const QString &)> vraag;
};

struct LeningdeelControleUitkomstT
{
    bool geldig = true;
    QList<LeningdeelBevindingT> bevindingen;
    // The amounts the ING VPH2 rule set; the page shows them.
    std::optional<double> nieuwBox1;
    std::optional<double> nieuwBox3;
};

// Runs the checks in their order. Raises ETarvoError "Hier nog wat
// toevoegen!" for the ING VPH2 rule on a calculation of kind 2.
LeningdeelControleUitkomstT ControleerLeningdeel(const LeningdeelControleInvoerT &anInvoer);
