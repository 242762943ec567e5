#include "calculation/engine/Lijfrente.h"

#include "core/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// D(y) / D(x) = l(y) / l(x) / (1 + r)^(y - x).
double verdisconteerd(const SterftetafelT &aTafel, int x, int y, double r)
{
    return aTafel.levenden(y) / aTafel.levenden(x) * std::pow(1.0 + r, x - y);
}

// D(van) + ... + D(tot) relative to D(x); the ages lie within the table.
double somVanaf(const SterftetafelT &aTafel, int x, int van, int tot, double r)
{
    double som = 0.0;
    for (int y = van; y <= tot; ++y)
        som += verdisconteerd(aTafel, x, y, r);
    return som;
}

bool leeftMee(const SterftetafelT &aTafel, int aLeeftijd)
{
    return aTafel.bevat(aLeeftijd) && aTafel.levenden(aLeeftijd) > 0.0;
}

// The payouts divide and the purchase sums multiply by a factor in which 0
// counts as 1.
double bruikbaar(double aFactor)
{
    return aFactor == 0.0 ? 1.0 : aFactor;
}

} // namespace

double TijdelijkeFactor(const SterftetafelT &aTafel, int aLeeftijd, int aJaren, double aRente)
{
    if (!leeftMee(aTafel, aLeeftijd))
        return 0.0;
    if (aJaren >= 0)
        return somVanaf(aTafel, aLeeftijd, aLeeftijd, std::min(aLeeftijd + aJaren - 1, aTafel.laatsteLeeftijd()),
                        aRente);
    // N(x) - N(x + n) with n below 0 is minus the terms from x + n up to x - 1.
    if (aLeeftijd + aJaren < 0)
        return 0.0;
    return -somVanaf(aTafel, aLeeftijd, aLeeftijd + aJaren, aLeeftijd - 1, aRente);
}

double LevenslangeFactor(const SterftetafelT &aTafel, int aLeeftijd, double aRente)
{
    if (!leeftMee(aTafel, aLeeftijd))
        return 0.0;
    return somVanaf(aTafel, aLeeftijd, aLeeftijd, aTafel.laatsteLeeftijd(), aRente);
}

double TweeLevensFactor(const SterftetafelT &aTafel1, int aLeeftijd1, const SterftetafelT &aTafel2, int aLeeftijd2,
                        double aRente)
{
    if (!leeftMee(aTafel1, aLeeftijd1) || !leeftMee(aTafel2, aLeeftijd2))
        return 0.0;
    const int jaren = std::min(aTafel1.laatsteLeeftijd() - aLeeftijd1, aTafel2.laatsteLeeftijd() - aLeeftijd2);
    double som = 0.0;
    for (int t = 0; t <= jaren; ++t)
        som += aTafel1.levenden(aLeeftijd1 + t) / aTafel1.levenden(aLeeftijd1) * aTafel2.levenden(aLeeftijd2 + t) /
               aTafel2.levenden(aLeeftijd2) * std::pow(1.0 + aRente, -t);
    return som;
}

double TijdelijkeLijfrenteFactor(const SterftetafelT &aTafel, int aLeeftijd, int aJaren, double aRente)
{
    return RoundHalfEven(TijdelijkeFactor(aTafel, aLeeftijd, aJaren, aRente), 8);
}

double TijdelijkeLijfrenteFactor(int aLeeftijd, int aJaren, double aRente)
{
    return TijdelijkeLijfrenteFactor(SterftetafelsT::getInstance()->uniseks(), aLeeftijd, aJaren, aRente);
}

// ---------------------------------------------------------------------------

LijfrenteT::LijfrenteT() : fTafels(SterftetafelsT::getInstance()) {}

LijfrenteT::LijfrenteT(std::shared_ptr<const SterftetafelsT> aTafels) : fTafels(std::move(aTafels)) {}

double LijfrenteT::UitkeringLevenslang(GeslachtT aGeslacht, double aKoopsom, int aLeeftijd,
                                       double aRentePercentage) const
{
    return aKoopsom / bruikbaar(LevenslangeFactor(fTafels->voor(aGeslacht), aLeeftijd, aRentePercentage / 100.0));
}

double LijfrenteT::KoopsomLevenslang(GeslachtT aGeslacht, double aUitkering, int aLeeftijd,
                                     double aRentePercentage) const
{
    return aUitkering * bruikbaar(LevenslangeFactor(fTafels->voor(aGeslacht), aLeeftijd, aRentePercentage / 100.0));
}

double LijfrenteT::UitkeringTijdelijk(GeslachtT aGeslacht, int aJaren, double aKoopsom, int aLeeftijd,
                                      double aRentePercentage) const
{
    return aKoopsom /
           bruikbaar(TijdelijkeFactor(fTafels->voor(aGeslacht), aLeeftijd, aJaren, aRentePercentage / 100.0));
}

double LijfrenteT::KoopsomTijdelijk(GeslachtT aGeslacht, int aJaren, double aUitkering, int aLeeftijd,
                                    double aRentePercentage) const
{
    return aUitkering *
           bruikbaar(TijdelijkeFactor(fTafels->voor(aGeslacht), aLeeftijd, aJaren, aRentePercentage / 100.0));
}

double LijfrenteT::UitkeringTweeLevens(GeslachtT aGeslacht1, GeslachtT aGeslacht2, double aKoopsom, int aLeeftijd2,
                                       int aLeeftijd1, double aRentePercentage) const
{
    return aKoopsom / bruikbaar(TweeLevensFactor(fTafels->voor(aGeslacht1), aLeeftijd1, fTafels->voor(aGeslacht2),
                                                 aLeeftijd2, aRentePercentage / 100.0));
}

double LijfrenteT::UitkeringLangstlevende(GeslachtT aGeslacht1, GeslachtT aGeslacht2, double aKoopsom,
                                          int aLeeftijd2, int aLeeftijd1, double aRentePercentage) const
{
    return UitkeringLevenslang(aGeslacht1, aKoopsom, aLeeftijd1, aRentePercentage) +
           UitkeringLevenslang(aGeslacht2, aKoopsom, aLeeftijd2, aRentePercentage) -
           UitkeringTweeLevens(aGeslacht1, aGeslacht2, aKoopsom, aLeeftijd2, aLeeftijd1, aRentePercentage);
}

// ---------------------------------------------------------------------------

double UitkeringLevenslang(GeslachtT aGeslacht, double aKoopsom, int aLeeftijd, double aRentePercentage)
{
    return LijfrenteT().UitkeringLevenslang(aGeslacht, aKoopsom, aLeeftijd, aRentePercentage);
}

double KoopsomLevenslang(GeslachtT aGeslacht, double aUitkering, int aLeeftijd, double aRentePercentage)
{
    return LijfrenteT().KoopsomLevenslang(aGeslacht, aUitkering, aLeeftijd, aRentePercentage);
}

double UitkeringTijdelijk(GeslachtT aGeslacht, int aJaren, double aKoopsom, int aLeeftijd, double aRentePercentage)
{
    return LijfrenteT().UitkeringTijdelijk(aGeslacht, aJaren, aKoopsom, aLeeftijd, aRentePercentage);
}

double KoopsomTijdelijk(GeslachtT aGeslacht, int aJaren, double aUitkering, int aLeeftijd, double aRentePercentage)
{
    return LijfrenteT().KoopsomTijdelijk(aGeslacht, aJaren, aUitkering, aLeeftijd, aRentePercentage);
}

double UitkeringTweeLevens(GeslachtT aGeslacht1, GeslachtT aGeslacht2, double aKoopsom, int aLeeftijd2, int aLeeftijd1,
                           double aRentePercentage)
{
    return LijfrenteT().UitkeringTweeLevens(aGeslacht1, aGeslacht2, aKoopsom, aLeeftijd2, aLeeftijd1,
                                            aRentePercentage);
}

double UitkeringLangstlevende(GeslachtT aGeslacht1, GeslachtT aGeslacht2, double aKoopsom, int aLeeftijd2,
                              int aLeeftijd1, double aRentePercentage)
{
    return LijfrenteT().UitkeringLangstlevende(aGeslacht1, aGeslacht2, aKoopsom, aLeeftijd2, aLeeftijd1,
                                               aRentePercentage);
}
