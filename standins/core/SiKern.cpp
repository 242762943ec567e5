#include "standins/core/SiKern.h"

#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"

#include <algorithm>
#include <cmath>

namespace si {

namespace {

constexpr double kA = 0.0002;
constexpr double kB = 0.00002;
constexpr double kC = 1.105;

double intensiteit(const PersoonT &aPersoon, double aLeeftijd)
{
    const double x = aPersoon.vrouw ? aLeeftijd - 4 : aLeeftijd;
    const double mu = kA + kB * std::pow(kC, x);
    return aPersoon.roker ? 1.8 * mu : mu;
}

} // namespace

double sterftekans(const PersoonT &aPersoon, double aLeeftijd)
{
    return std::min(1.0, 1 - std::exp(-intensiteit(aPersoon, aLeeftijd + 0.5)));
}

double dekkingInJaar(const DekkingT &aDekking, int aJaar)
{
    const int jaren = std::max(1, (aDekking.maanden + 11) / 12);
    switch (aDekking.verloop) {
    case VerloopT::Gelijkblijvend:
        return aDekking.bedrag;
    case VerloopT::Lineair:
        return aDekking.bedrag - (aDekking.bedrag - aDekking.eindbedrag) * aJaar / jaren;
    case VerloopT::Annuitair: {
        const double i = aDekking.rente / 100;
        if (i <= 0)
            return aDekking.bedrag * (jaren - aJaar) / jaren;
        return aDekking.bedrag * (1 - std::pow(1 + i, -(jaren - aJaar))) / (1 - std::pow(1 + i, -jaren));
    }
    }
    return aDekking.bedrag;
}

double risicoJaarpremie(const PersoonT &aPersoon, const DekkingT &aDekking, int aPremieMaanden)
{
    const int jaren = std::max(1, (aDekking.maanden + 11) / 12);
    const int premieJaren = std::clamp((aPremieMaanden + 11) / 12, 1, jaren);
    const double v = 1 / (1 + kRisicoRente / 100);
    double inLeven = 1;
    double koopsom = 0;
    double annuiteit = 0;
    for (int t = 0; t < jaren; ++t) {
        const double q = sterftekans(aPersoon, aPersoon.leeftijd + t);
        if (t < premieJaren)
            annuiteit += std::pow(v, t) * inLeven;
        koopsom += std::pow(v, t + 1) * inLeven * q * dekkingInJaar(aDekking, t);
        inLeven *= 1 - q;
    }
    return annuiteit > 0 ? koopsom / annuiteit * (1 + kOpslag) : 0;
}

std::vector<int> betaalMaanden(int aTermijnenPerJaar, int aPremieMaanden)
{
    const int stap = aTermijnenPerJaar == 1 || aTermijnenPerJaar == 2 || aTermijnenPerJaar == 4
                         ? 12 / aTermijnenPerJaar
                         : 1;
    std::vector<int> maanden;
    for (int m = 0; m < aPremieMaanden; m += stap)
        maanden.push_back(m);
    return maanden;
}

double groei(double aRendement, int aMaanden)
{
    return std::pow(1 + aRendement / 100, aMaanden / 12.0);
}

double waarde(const std::vector<BetalingT> &aBetalingen, double aRendement, int aOpMaand, double aKosten)
{
    double totaal = 0;
    for (const BetalingT &b : aBetalingen)
        if (b.maand < aOpMaand)
            totaal += b.bedrag * (1 - aKosten) * groei(aRendement, aOpMaand - b.maand);
    return totaal;
}

QString bedrag(double aWaarde)
{
    return ProgramFormatT::puntAlgemeen(RoundHalfEven(aWaarde, 2));
}

QString versie(const QString &aComponent)
{
    return QStringLiteral("Demonstratie ") + aComponent + QStringLiteral(" 1.0");
}

} // namespace si
