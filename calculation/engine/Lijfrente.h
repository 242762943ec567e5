#pragma once

#include "calculation/engine/Sterftetafel.h"

#include <memory>

// Life-annuity factors and the annuity payouts and purchase sums built on
// them. Payments are yearly and in advance: the factor for one year is 1.
//
// With D(x) = l(x) / (1 + r)^x and N(x) = D(x) + D(x+1) + ... + D(last age)
// (0 above the last age), the temporary factor over n years from age x is
// (N(x) - N(x + n)) / D(x) and the lifelong factor N(x) / D(x). An age outside
// the table, or one at which nobody lives, gives a factor of 0: nothing is
// read outside the table. A negative duration gives a negative factor (and 0
// when it reaches below age 0).

// The temporary factor on the table of both sexes, interest as a fraction,
// rounded to 8 decimals (half to even).
double TijdelijkeLijfrenteFactor(int aLeeftijd, int aJaren, double aRente);
double TijdelijkeLijfrenteFactor(const SterftetafelT &aTafel, int aLeeftijd, int aJaren, double aRente);

// The factors unrounded, on any table; interest as a fraction.
double TijdelijkeFactor(const SterftetafelT &aTafel, int aLeeftijd, int aJaren, double aRente);
double LevenslangeFactor(const SterftetafelT &aTafel, int aLeeftijd, double aRente);
// Paid while both lives live, until either table ends.
double TweeLevensFactor(const SterftetafelT &aTafel1, int aLeeftijd1, const SterftetafelT &aTafel2, int aLeeftijd2,
                        double aRente);

// Yearly annuity payments and purchase sums on the tables per sex, rates in
// percent. A factor of 0 counts as 1, so an age outside the tables pays the
// purchase sum once and buys a payment for its own amount.
class LijfrenteT
{
public:
    // The tables in use (SterftetafelsT::getInstance).
    LijfrenteT();
    explicit LijfrenteT(std::shared_ptr<const SterftetafelsT> aTafels);

    double UitkeringLevenslang(GeslachtT aGeslacht, double aKoopsom, int aLeeftijd, double aRentePercentage) const;
    double KoopsomLevenslang(GeslachtT aGeslacht, double aUitkering, int aLeeftijd, double aRentePercentage) const;
    double UitkeringTijdelijk(GeslachtT aGeslacht, int aJaren, double aKoopsom, int aLeeftijd,
                              double aRentePercentage) const;
    double KoopsomTijdelijk(GeslachtT aGeslacht, int aJaren, double aUitkering, int aLeeftijd,
                            double aRentePercentage) const;
    // Note the order: the second life's age comes before the first's.
    double UitkeringTweeLevens(GeslachtT aGeslacht1, GeslachtT aGeslacht2, double aKoopsom, int aLeeftijd2,
                               int aLeeftijd1, double aRentePercentage) const;
    // Paid while either lives, taken as UitkeringLevenslang of the first plus
    // that of the second minus UitkeringTweeLevens (the payouts are added,
    // not the factors).
    double UitkeringLangstlevende(GeslachtT aGeslacht1, GeslachtT aGeslacht2, double aKoopsom, int aLeeftijd2,
                                  int aLeeftijd1, double aRentePercentage) const;

private:
    std::shared_ptr<const SterftetafelsT> fTafels;
};

// The same on the tables in use.
double UitkeringLevenslang(GeslachtT aGeslacht, double aKoopsom, int aLeeftijd, double aRentePercentage);
double KoopsomLevenslang(GeslachtT aGeslacht, double aUitkering, int aLeeftijd, double aRentePercentage);
double UitkeringTijdelijk(GeslachtT aGeslacht, int aJaren, double aKoopsom, int aLeeftijd, double aRentePercentage);
double KoopsomTijdelijk(GeslachtT aGeslacht, int aJaren, double aUitkering, int aLeeftijd, double aRentePercentage);
double UitkeringTweeLevens(GeslachtT aGeslacht1, GeslachtT aGeslacht2, double aKoopsom, int aLeeftijd2, int aLeeftijd1,
                           double aRentePercentage);
double UitkeringLangstlevende(GeslachtT aGeslacht1, GeslachtT aGeslacht2, double aKoopsom, int aLeeftijd2,
                              int aLeeftijd1, double aRentePercentage);
