#pragma once

class MaximaalProductDbT;

// The numbered values of the product database that the maximum-mortgage
// test, its helpers and the pages read, each with the one default that counts
// when the database lacks it: the value of the product data the program
// ships (the year's norms), and only for a value it does not hold a default
// of the code. A database without the row is written in the log. Read every
// one of them through NormWaarde, so no caller can slip in a default of its
// own.
namespace NormWaarde {

enum IdT : int {
    // The rate discounts and surcharges of the lenders (percentage points
    // unless named otherwise).
    GrensZelfverklaard1 = 32,         // lender 91: loan limit of the first self-declared band
    GrensZelfverklaard2 = 33,         // lender 91: loan limit of the second band
    PercentageZelfverklaard1 = 34,    // lender 91: share of the forced-sale value, first band (percent)
    PercentageZelfverklaard2 = 35,    // lender 91: the same, second band
    OpslagZelfverklaard1 = 36,        // lender 91: the rate of the first band
    OpslagZelfverklaard2 = 37,        // lender 91: the rate of the second band
    ActieTijdelijkeKorting = 189,     // switch of the temporary discount of lenders 43 and 197 (1 on)
    KortingNieuwbouw128 = 193,        // lender 128: new-build discount
    ActieNieuwbouwNN = 245,           // switch of the NN new-build discount (0 off)
    KortingNieuwbouwNN = 246,         // the NN new-build discount
    CorrectieNieuwbouwNN = 247,       // NN new-build correction above 90 % of the market value
    Actie13 = 248,                    // switch of lender 13's discount action (0 off)
    KortingNieuwbouwpakket = 276,     // lender 274: new-build package
    KortingStarterspakket = 277,      // lender 274: starters' package
    KortingExtrapakket = 278,         // lender 274: extra package
    KortingVoordeelPlus = 279,        // lender 274: VoordeelPlus
    OpslagDagrente18 = 302,           // lender 18: day-rate surcharge
    OpslagDalrente18 = 303,           // lender 18: falling-rate surcharge
    ActieDoorstromersNN = 330,        // NN discount action for movers, increases and refinancing
    Opslag167 = 364,                  // lender 167: standing surcharge
    ActieNHGDeltaLloyd = 365,         // switch of the Delta Lloyd NHG discount (1 on)
    Opslag283 = 367,                  // lender 283: standing surcharge
    GeenAdviseurskorting128 = 385,    // lender 128: 1 means no special adviser discount
    AfzienBetaalrekening272 = 397,    // lender 272: surcharge without the active current account
    // The maximum mortgage.
    DeelOverdrachtsbelasting = 388,   // share of the transfer tax financed above the value (percent)
    KostenNHGToets = 38,              // constant term of the box-3 cost factor (percent)
    LooptijdOpslag167 = 165,          // months after which lender 167 adds 0.1 point
    ActieRente60Dagen = 181,          // switch of the 60-day rate action (0 off)
    ActieRente60DagenOpslag = 182,    // its adjustment in percentage points
    BorgtochtprovisieNHG = 196,       // NHG guarantee fee, a fraction
    MaxEnergiebesparing = 275,        // energy-saving amount left out of the test
    MaxEnergiebesparingING = 379,     // the same in ING's non-annuity test
    KostengrensNHGKostenKoper = 285,  // NHG cost limit as used for the buyer's costs
    KostengrensNHG = 287,             // NHG cost limit
    Box3Kostenfactor = 308,           // rate factor of the box-3 cost factor
    KostenNHG = 370,                  // NHG costs, a fraction
    KostengrensNHGWoningen = 383,     // NHG cost limit for homes (feasibility check)
    KostenNHGNieuwbouw = 386,         // NHG costs of a new build, a fraction
    MargeBovenMarktwaarde = 387,      // NHG: margin above the market value, a fraction
    MargeEnergiebesparend = 390,      // the same with energy-saving measures, a fraction
    WoonquoteBandBoven = 401,         // upper end of the surcharge band of the ratio
    WoonquoteBandOnder = 402,         // lower end of the surcharge band of the ratio
    KostengrensNHGEnergiebesparend = 410, // NHG cost limit with energy-saving measures
    DeelLaagsteInkomen = 411,         // share of the lower income in the ratio income
    // The joint income from which the energy exemption applies; 0 (the
    // default) is no condition, as in the regulation of 2026.
    InkomensgrensEnergie = 403,
    // The transfer tax of a purchase (fractions of the price), and the
    // starter exemption: its limit on the value of the whole home and the
    // ages between which a buyer may use it once.
    OverdrachtsbelastingEigenWoning = 369,   // a home the buyer will live in
    OverdrachtsbelastingOverigeWoning = 420, // any other home
    OverdrachtsbelastingNietWoning = 421,    // what is no home
    WoningwaardegrensStarters = 422,         // the home's value, at most
    LeeftijdStartersVanaf = 423,             // the buyer is at least this old at the transfer
    LeeftijdStartersTot = 424,               // and younger than this
};

// The default of a value: the shipped product data's, else the code's; 0
// for an id neither holds.
double Standaard(int anId);
// The value of the product database, else its default (logged once per
// value).
double Lees(MaximaalProductDbT &aDb, int anId);
// The same as a whole number, rounded half to even.
int LeesInt(MaximaalProductDbT &aDb, int anId);

// The most a loan may be against a home's value: the value with the norm's
// margin, or, when money goes to energy-saving measures, the value plus that
// money up to the energy share of the value (MargeEnergiebesparend), never
// the whole share for a smaller amount. The one rule of the maximum, the NHG
// check and the construction's help; anEnergieBesteed <= 0 is no measures.
double LeengrensOpWaarde(MaximaalProductDbT &aDb, double aWaarde, double anEnergieBesteed);
// The same rule on the margins given (fractions), for a caller that holds
// the year's figures itself.
double LeengrensOpWaarde(double aWaarde, double anEnergieBesteed, double aMarge, double aMargeEnergie);

// The NHG cost limit a loan must stay within: the year's limit, raised by
// the money actually spent on energy-saving measures up to the limit with
// such measures (NHG: what is borrowed above the ordinary limit goes wholly
// to the measures). anEnergieBesteed <= 0 is no measures.
double NHGKostengrensMetEnergie(MaximaalProductDbT &aDb, double anEnergieBesteed);
double NHGKostengrensMetEnergie(double anEnergieBesteed, double aKostengrens, double aKostengrensEnergie);

} // namespace NormWaarde
