#pragma once

class MaximaalProductDbT;

// The numbered values of the product database that the maximum-mortgage
// test, its helpers and the pages read, each with the one default that counts
// when the database lacks it. Read every one of them through NormWaarde, so
// no caller can slip in a default of its own.
namespace NormWaarde {

enum IdT : int {
    KostenNHGToets = 38,              // constant term of the box-3 cost factor (percent)
    LooptijdOpslag167 = 165,          // months after which lender 167 adds 0.1 point
    ActieRente60Dagen = 181,          // switch of the 60-day rate action (0 off)
    ActieRente60DagenOpslag = 182,    // its adjustment in percentage points
    BorgtochtprovisieNHG = 196,       // NHG guarantee fee, a fraction
    MaxEnergiebesparing = 275,        // energy-saving amount left out of the test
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
};

// The documented default of a value; 0 for an id not listed here.
double Standaard(int anId);
// The value of the product database, else its default.
double Lees(MaximaalProductDbT &aDb, int anId);
// The same as a whole number, rounded half to even.
int LeesInt(MaximaalProductDbT &aDb, int anId);

} // namespace NormWaarde
