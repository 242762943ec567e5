#pragma once

// The comparer's savings tabs without their window: "Spaarverzekering"
// (the savings insurance of every active savings-mortgage loan product) and
// "Banksparen" (the bank-savings account of every active bank-savings loan
// product). Each loan product's module computes the monthly deposit that
// reaches the mortgage amount, at the rate the adviser entered or at the
// lender's own rate for a fixed-rate period and loan-to-value band. Every
// value that reaches the product database is a bound parameter; a query
// that fails raises the product database's error and ends the comparison.

#include "tools/productcomparer/RisicoVergelijking.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class InstellingenObjectT;
class ProductDb;

// The loan-to-value bands of the rate choice ("NHG", "<60% EW", ...).
const QStringList &SpaarBanden();
// The MaximumTovEW bound of a band: "NHG" 999, "<60% EW" 59, ... ">125% EW"
// 126; no selection (or an unknown index) 999.
int SpaarMaximumTovEW(int aBand);
// The fixed-rate periods ("variabel", "1 jaar vast" ... "30 jaar vast").
const QStringList &SpaarRentevastePerioden();
// The months of a period: "variabel" 1, "n jaar vast" 12 n; any other index
// is passed on as it is (and finds no period).
int SpaarRVPMaanden(int aPeriode);

// The income-tax choices: "0", then the bracket rates of the year's figures
// (bracket 1 and 2 past the state-pension age, bracket 1 and 2 below it,
// bracket 3 and 4), each in the program's number format.
QStringList SpaarBelastingKeuzes(const InstellingenObjectT &aCijfers);
// The percentage of a choice; 0 for "0" and for an index outside the list.
double SpaarBelastingPercentage(const InstellingenObjectT &aCijfers, int aKeuze);

// The active loan products of a mortgage form (4 savings, 10 bank savings),
// in the order the product database gives them.
QStringList SpaarLeningen(ProductDb &aDb, int aHypotheekvorm);
// The lender's rate of a loan product for a fixed-rate period (months) and
// a band bound: the NHG rate for 999, else the rate of the band that holds
// the bound; 0 when there is none.
double SpaarRente(ProductDb &aDb, const QString &aLening, int aMaanden, int aMaximumTovEW);

// The rate a tab calculates with.
struct SpaarRenteKeuzeT
{
    // "Te gebruiken rente:" (the lender's rate) rather than "Hypotheekrente:".
    bool werkelijk = false;
    double rente = 5;
    int band = 0;     // "NHG"
    int periode = 10; // "10 jaar vast"
};

struct SpaarVergelijkingInvoerT
{
    VergelijkerGegevensT gegevens;
    int verzekerden = 0;
    double hypotheekBedrag = 200000;
    SpaarRenteKeuzeT rente;
    double aanvangsStorting = 0;
};

struct BankspaarVergelijkingInvoerT
{
    VergelijkerGegevensT gegevens;
    double doelkapitaal = 200000;
    double aanvangsStorting = 0;
    SpaarRenteKeuzeT rente;
    double belastingPercentage = 0;
};

// The columns of the two grids.
enum SpaarKolomT { spVerzekering, spVersie, spPremie, spRente, spOpmerking, spAantal };
enum BankspaarKolomT { bsBank, bsNettolast, bsStorting, bsOpmerking, bsRente, bsAantal };

struct SpaarVergelijkingRijT
{
    std::array<QString, spAantal> cellen;
};

struct SpaarVergelijkingVolgT
{
    std::function<void(int aGedaan, int anAantal)> voortgang;
    std::function<void(const SpaarVergelijkingRijT &aRij)> rij;
};

void VergelijkSpaarverzekeringen(const SpaarVergelijkingInvoerT &anInvoer, const VergelijkerBronT &aBron,
                                 const SpaarVergelijkingVolgT &aVolg);
void VergelijkBankspaarrekeningen(const BankspaarVergelijkingInvoerT &anInvoer, const VergelijkerBronT &aBron,
                                  const SpaarVergelijkingVolgT &aVolg);

// The deposit cell: two decimals with thousands separators after "€   " up
// to 9, "€ " above 99 and "€  " in between.
QString BankspaarStorting(double aStorting);

namespace spaar_vergelijking {
inline const QString kGeenRVP = QStringLiteral("RVP niet aanwezig");
inline const QString kNvt = QStringLiteral("n.v.t.");
inline const QString kGeenRekenkern = QStringLiteral("Rekenkern niet aanwezig");
inline const QString kBezig = QStringLiteral("Bezig...");
} // namespace spaar_vergelijking
