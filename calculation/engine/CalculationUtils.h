#pragma once

#include "core/base/Types.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// Annuity and accumulation formulas shared by the calculation objects, the
// product modules and the tools.
//
// Terms: a calculation over "a" terms of which the last "b" carry no premium
// (payments of 1 at the end of each of the first a - b terms); "k" terms a
// year; "x" a yearly yield in percent; "c" a cost percentage of the premium.
class CalculationUtilsT
{
public:
    // i = (1 + x/100)^(1/k) - 1; k = 0 counts as 12, x below -100 as -100.
    static double getPeriodeRente(double aJaarRentePercentage, int aTermijnenPerJaar);

    // F = ((1 + i)^a - (1 + i)^b) / i with the periodic rate above; an i of 0
    // counts as 1e-15 and a factor that still comes out 0 counts as 1.
    static double getOpbouwFactor(int a, int b, int k, double x);

    // Premium per term that builds capital K: K / F / (1 - c/100); a cost of
    // 100 % or more counts as 99.9999999 %. Negative: the target is already
    // reached.
    static double getPremieVoorKapitaal(int a, int b, double c, int k, double x, double K);
    // The same with the capital first, as the tools pass it.
    static double getPremieVoorKapitaalVanaf(double K, int aVanTermijn, int aTotTermijn, int k,
                                             double x, double c);

    // Capital built by premium P: (1 - c/100) * P * F.
    static double getKapitaalUitPremie(int a, int b, double c, int k, double x, double P);
    // The same in the order of the asset pages: J terms from start term b,
    // premium p, yield r, t terms a year, cost c.
    static double getKapitaalUitPremieOpbouw(int J, int b, double p, double r, int t, double c);

    // The yearly return in percent at which a start value plus premiums (after
    // costs) reach the target: 0 when the target equals the start value plus
    // all premiums; a scan from -97 % upward in steps of 3 up to 1000 % for a
    // sign change, then bisection (at most 251 rounds) to within 0.1 % of the
    // target; kRendementNietGevonden when no return reaches it.
    static double getRendement(int aMaanden, int aPremievrijeMaanden, double aPremie,
                               double aKostenPercentage, double aDoel, int aTermijnenPerJaar,
                               double aStartwaarde);
    // The same in the order of the capital-insurance objects.
    static double getRendementVoorKapitaal(int anEindMaand, int aStartMaand, double aPremie,
                                           int aTermijnenPerJaar, double aDoel,
                                           double aKostenPercentage, double aAanwezig);
    static constexpr double kRendementNietGevonden = -999.0;

    // Present value of the interest difference over the remaining months
    // (rates as fractions): (c - m) * A * v * (1 - v^(months/12)) / (1 - v),
    // v = 1 / (1 + m). A market rate of 0 gives the undiscounted sum.
    static double contanteWaardeRenteverschil(int aMaanden, double aBedrag, double aContractRente,
                                              double aMarktRente);
    static double getBoeteRente(int aMaanden, double aBedrag, double aContractRente,
                                double aMarktRente);

    // An amount per term (0 Eenmalig, 1 Maand, 2 4 weken, 3 Kwartaal,
    // 4 Halfjaar, 5 Jaar, 6 Premievrij) as a yearly amount; other terms give 0.
    static double getBedragPerJaar(int aTermijn, double aBedrag);
};

// Annuity-certain factor (1 - (1 + r)^-n) / (r / (1 + r)), rounded to 8
// decimals; a rate of 0 gives n.
double ZekereLijfrenteFactor(double n, double r);
double AnnuiteitFactor(double aJaren, double aRente);

// Yearly premiums of years 0 to 50, kept as whole euros.
class JaarPremieWrapperT
{
public:
    static constexpr int kMaxJaar = 50;

    JaarPremieWrapperT() = default;
    // A text of amounts separated by ";" ("." or "," as decimal separator),
    // the first being year 1, or a text in the wrapper's own form
    // ("00=0#01=120#..."); the form is recognised by its "=".
    explicit JaarPremieWrapperT(const QString &aText);
    // A list of amounts, the first being year 1.
    explicit JaarPremieWrapperT(const std::vector<double> &aBedragen);

    static JaarPremieWrapperT vanLijst(const QString &aPuntkommaTekst);
    static JaarPremieWrapperT vanTekstvorm(const QString &aTekst);

    // The last year with a premium above 0 (0 when none).
    int getAantal() const;
    double getPremie(int aJaar) const; // 0 outside 0..50
    // Entries of a two-digit year, "=", the whole amount and "#", from year 0
    // up to the count.
    QString getTekst() const;
    // One line per year from year 1 to the count: "Jaar n: € amount".
    QStringList getRegels() const;

    // Shows the premium per year through the installed presenter (the user
    // interface installs a dialog; without one nothing is shown).
    void Toon() const;
    using Presenter = std::function<void(const QString &aTitel, const QStringList &aRegels)>;
    static void setPresenter(Presenter aPresenter);

private:
    void zet(int aJaar, double aBedrag);
    std::array<double, kMaxJaar + 1> fPremies{};
};
