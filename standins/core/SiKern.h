#pragma once

#include <QString>
#include <vector>

// The demonstration method every stand-in computes with. It is simple and
// fixed, so that a stand-in's answers can be checked by hand; it is no
// insurer's tariff.
//
// Mortality: the Gompertz-Makeham law mu(x) = A + B * C^x with A = 0.0002,
// B = 0.00002, C = 1.105; a woman is taken four years younger, a smoker's
// force of mortality is 1.8 times as high; the chance to die in the year from
// age x is q = 1 - exp(-mu(x + 0.5)).
//
// Risk premium: the net single premium of the insured amounts (a year's
// amount paid at the end of the year of death) at 3 % interest, spread as a
// level yearly premium over the premium-paying years (paid at the start of
// each year while alive), with a loading of 15 %.
//
// Savings: payments at the start of each term (12, 4, 2 or 1 a year) during
// the premium-paying months and an initial deposit, each less 3 % costs,
// growing month by month at the yearly return (effective) until the end of
// the term. See standins/README.md.
namespace si {

constexpr double kRisicoRente = 3.0;      // percent
constexpr double kOpslag = 0.15;          // of the net risk premium
constexpr double kKosten = 0.03;          // of each savings payment
constexpr double kRendementHistorisch = 6.0;
constexpr double kRendementStandaard = 4.0;
constexpr double kRendementPessimistisch = 2.0;

struct PersoonT
{
    double leeftijd = 40; // at the start, in years
    bool vrouw = false;
    bool roker = false;
};

// The chance that the person dies in the year from age aLeeftijd.
double sterftekans(const PersoonT &aPersoon, double aLeeftijd);

enum class VerloopT { Gelijkblijvend, Lineair, Annuitair };

struct DekkingT
{
    VerloopT verloop = VerloopT::Gelijkblijvend;
    double bedrag = 0;
    double eindbedrag = 0; // linear: the amount the cover falls to
    double rente = 0;      // annuity-shaped: the loan's rate in percent
    int maanden = 0;
};

// The amount insured in policy year aJaar (0 the first).
double dekkingInJaar(const DekkingT &aDekking, int aJaar);

// The loaded yearly risk premium of one insured person; premiums are paid for
// aPremieMaanden (rounded up to whole years, at least one).
double risicoJaarpremie(const PersoonT &aPersoon, const DekkingT &aDekking, int aPremieMaanden);

// One savings payment at the start of a month (0 the first).
struct BetalingT
{
    int maand = 0;
    double bedrag = 0;
};

// The months of the payments of a term: aTermijnenPerJaar a year (12, 4, 2
// or 1; anything else counts as 12) during aPremieMaanden.
std::vector<int> betaalMaanden(int aTermijnenPerJaar, int aPremieMaanden);
// The growth of one euro over a number of months at a yearly return.
double groei(double aRendement, int aMaanden);
// The value at the start of month aOpMaand of the payments made before it,
// each less aKosten, grown at the yearly return.
double waarde(const std::vector<BetalingT> &aBetalingen, double aRendement, int aOpMaand, double aKosten = kKosten);

// Number texts of the stand-ins: the point form with up to 2 decimals.
QString bedrag(double aWaarde);
// "Demonstratie " + the component's name + " 1.0".
QString versie(const QString &aComponent);

} // namespace si
