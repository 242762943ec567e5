#pragma once

// The rules of the monthly-cost comparer apart from its windows: the tax
// rates it offers, the split of the principal per construction, the checks
// before "Berekenen", the runs of the three constructions and the months a
// display mode lists. The windows read their controls into these values.

#include "calculation/engine/MaandlastenReeks.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class InstellingenObjectT;

inline constexpr int kVergelijkerConstructies = 3;

// One entry of the tax-rate list: its text ("49.5 %") and rate in percent.
struct BelastingKeuzeT
{
    QString tekst;
    double percentage = 0.0;
};
// The seven rates of the year's figures: 0, the two brackets' rates past
// the state-pension age, the two brackets' rates below it, and the rates of
// brackets 3 and 4.
std::vector<BelastingKeuzeT> VergelijkerBelastingKeuzes(const InstellingenObjectT &aCijfers);
// The entry the comparer opens with: the rate the mortgage interest is
// deducted at, at most, in the figures' year (aMaxAftrek, the figures'
// "_MaxAftrekPercentageEigenWoning"): the highest rate not above it, the
// rate below the state-pension age where two are equal. A higher bracket
// would promise a deduction the law no longer gives. 0 (the 0 % entry)
// when every rate is above it.
int VergelijkerStandaardBelasting(const std::vector<BelastingKeuzeT> &someKeuzes, double aMaxAftrek);

// The annuity share of a construction: aPercentage of the principal
// rounded down to whole hundreds; above 99 % the whole principal.
double VergelijkerAnnuiteitBedrag(double aHoofdsom, int aPercentage);
// The whole percentage typed in an annuity edit ("5,5" is 5, "" is 0),
// kept within 0..100.
int VergelijkerAnnuiteitPercentage(const QString &aTekst);

// One construction as the input window holds it (rates in percent a year).
struct ConstructieInvoerT
{
    double rente = 0.0;
    double renteNa = 0.0;         // 0: the rate itself
    int rentevastePeriode = 0;    // months
    int annuiteitPercentage = 0;  // 0..100
    bool zoektMix = false;        // the share is searched, not entered
};

struct VergelijkingInvoerT
{
    double hoofdsom = 0.0;
    int looptijd = 0;                   // months
    std::optional<double> belasting;    // the chosen tax rate, if any
    double maxAftrekPercentage = 100.0; // the year's highest deduction rate
    std::array<ConstructieInvoerT, kVergelijkerConstructies> constructies;
};

inline const QString kVergelijkerHoofdgegevensOntbreken =
    QStringLiteral("Een of meer van de hoofdgegevens zijn niet ingevuld. Geen berekening mogelijk");
inline const QString kVergelijkerNietsCompleet =
    QStringLiteral("Niet voldoende gegevens ingevuld. Geen berekening mogelijk");
inline const QString kVergelijkerTweeOnvolledig = QStringLiteral(
    "Twee van de drie constructie bevatten onvoldoende gegevens ingevuld. Geen berekening mogelijk");

// The outcome of the checks: a message (empty when a calculation can run)
// and which constructions take part.
struct VergelijkingControleT
{
    QString melding;
    std::array<bool, kVergelijkerConstructies> compleet{};
    bool magRekenen() const { return melding.isEmpty(); }
};
// The checks of "Berekenen", in order: principal above 0, term 12..360 and a
// tax rate, else the first message and nothing changed; then each after-rate
// of 0 takes its construction's rate (in anInvoer); then a construction is
// complete when its share lies in 0..100 (unless searched), its rate in
// 1..10 and its fixed period in 1..term. None complete, or exactly two
// incomplete, stop with their message; one incomplete is left out.
VergelijkingControleT ControleerVergelijking(VergelijkingInvoerT &anInvoer);

// The schedule of construction n (0-based) without its amounts: term, fixed
// period, deduction and the rates.
MaandlastenInvoerT VergelijkerSchemaInvoer(const VergelijkingInvoerT &anInvoer, int n);

// A computed construction: its share, its annuity amount and its months.
struct ConstructieUitkomstT
{
    bool berekend = false;
    int percentage = 0;
    double annuiteit = 0.0;
    MaandlastenReeksT reeks;
};
// Runs construction n (0-based): the entered share, or with zoektMix the
// optimal split of the engine (shares in whole thousands).
ConstructieUitkomstT BerekenVergelijkerConstructie(const VergelijkingInvoerT &anInvoer, int n);

// The display modes of the results window.
enum ToonModusT { toonEnkeleJaren = 0, toonAlleJaren = 1, toonAlleMaanden = 2 };
// The months a mode lists for a term: a summary (1..5, 12, 24, 36, 48, 60,
// 120, 180, 240, 300, 360), every twelfth month, or every month; never past
// the term.
std::vector<int> VergelijkerMaanden(ToonModusT aModus, int aLooptijd);
