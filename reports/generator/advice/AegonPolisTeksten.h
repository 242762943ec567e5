#pragma once

// The calculated parts of the AEGON set: the premium sentence, the cost
// text, the fund lines with the fund table and the value rows, and the
// value table per year. Each is a function of plain figures taken from the
// policy and its product module, so that every rule can be checked on its
// own; AegonVariabelen.cpp reads the figures and places the results.

#include "core/base/Dates.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class BlackBoxJaarResultaatT;

// ---- The premium sentence.

struct AegonPremieZinInvoerT
{
    bool spaar = false;          // Spaar arrangement
    bool hoogLaag = false;       // the policy's high/low construction
    int aantalHoog = 0;          // years of the high premium
    double aanvangsstorting = 0; // the policy's initial deposit (steers the text)
    int termijn = 0;             // 1 month, 3 quarter, 4 half year, 5 year
    QString termijnNaam;         // as the text names the term ("kwartaal")
    int looptijdPremieMaanden = 0;
    TDateTime start = 0;
    // The module's figures.
    double premie = 0;
    double aanvangsStortingModule = 0;
    double premieWissel = 0;
};

// The sentence with the premium per term from the start to the end of the
// premium payment; with a high/low construction, first the high and then
// the low premium. Empty for a high/low construction without an initial
// deposit or two high years.
QString AegonPremieZin(const AegonPremieZinInvoerT &anInvoer);

// ---- The cost text.

struct AegonKostenInvoerT
{
    bool llh = false;
    bool leven = false;
    bool spaar = false;
    bool box1 = false;
    QString doorlopend;            // the running commission (percent, as text)
    bool kapitaalModule = false;   // the output cache holds the capital-policy module
    double extraAfsluitkosten = 0; // A: closing costs added in the first five years
    double afsluitkosten = 0;      // B: closing costs per month
    double administratiekosten = 0;
    int looptijdPremie = 0;        // L: premium years
};

// The text for the product or arrangement; of several the last applies
// (LLH product, Leven arrangement, Spaar arrangement). Null when none
// applies, so that the set keeps its value.
QString AegonKostenTekst(const AegonKostenInvoerT &anInvoer);

// ---- Funds.

// A fund choice the module knows.
struct AegonFondsRegelT
{
    QString code;
    QString naam;
    double verdeling = 0;
    bool spaarrekening = false; // the interest account: it earns the loan's rate
    double brutoHistorisch = 0;
    double nettoHistorisch = 0;
    double voorbeeldKapitaal = 0;
};

// The fund lines: name, share and historic gross return (" - *" for the
// interest account "310"), each after a carriage return.
QString AegonFondsTekst(const std::vector<AegonFondsRegelT> &someFondsen);

// The four columns of the fund table (without the last line break): name,
// return (the loan's rate less discount for the interest account), example
// capital right-aligned in ten characters, net return.
QStringList AegonFondsKolommen(const std::vector<AegonFondsRegelT> &someFondsen, double aLeningRente);

// One value row: the end capital at a return, split into the base amount
// and the rest, marked when the guarantee is higher, with the net return.
QString AegonWaardeRegel(const QString &aLabel, double aBasis, double aKapitaal, double aGarantie, double aNetto);

// The guarantee note, when the guarantee exceeds one of the end capitals;
// else empty.
QString AegonGarantieNoot(double aGarantie, double aKapitaal4, double aKapitaalPess, double aKapitaalHist);

// ---- The value table per year.

// The rows of a value table: the year indexes of the reference module
// (aAantalJaren results, its last year aLaatsteIndex) below 45 and the last
// one, as far as the policy's own results reach. Column 1 holds "Na n jaar"
// + aNaJaar, each further column one amount per row, right-aligned in ten
// characters (never cut), with a carriage return after every row.
using AegonJaarBedragT = std::function<double(const BlackBoxJaarResultaatT &)>;
QStringList AegonJaarKolommen(const std::vector<BlackBoxJaarResultaatT> &someEigen, int aAantalJaren, int aLaatsteIndex,
                              const std::vector<AegonJaarBedragT> &someBedragen);

// The note on the interest account of an LLH product.
QString AegonWaardeverloopTekst();

// Right-aligned in aBreedte characters; a longer text keeps every character.
QString AegonRechts(const QString &aTekst, int aBreedte);
// A percentage with two decimals and a decimal comma.
QString AegonProcent(double aWaarde);
