#include "standins/woonlasten/WoonlastenStandin.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>

namespace si::woonlasten {

namespace {

// The refusal code of the input, 0 when it is accepted.
int woonlastenWeigering(const VraagT &v, bool aCallas)
{
    const double centen = std::round(v.bedragAO * 100.0);
    if (centen > 199900.0 && centen < 200000.0)
        return int(centen - 199900.0);
    const double minimum = aCallas ? 125.0 : 150.0;
    const bool metWW = v.dekking == 1;
    if (v.leeftijdMaanden < 18 * 12)
        return 9;
    if (v.leeftijdMaanden >= 60 * 12)
        return 10;
    if (v.leeftijdMaanden + v.contractMaanden > 65 * 12)
        return 11;
    if (v.bedragAO < minimum)
        return 12;
    if (v.bedragAO > 2500.0)
        return 13;
    if (metWW && v.bedragWW < minimum)
        return 14;
    if (metWW && v.bedragWW > 2500.0)
        return 15;
    if (v.contractMaanden < 60)
        return 16;
    if (v.contractMaanden > 360)
        return 17;
    if (v.modus == 3 && v.koopsomMaanden < 12)
        return 18;
    if (!aCallas && v.dienstverband == 1 && (metWW || v.dekking15_35 == 1))
        return 19;
    if (v.modus == 3 && v.koopsomMaanden >= v.contractMaanden)
        return 20;
    if (metWW && v.bedragWW > v.bedragAO)
        return 21;
    return 0;
}

double woonlastenWachttijd(const VraagT &v, bool aCallas)
{
    if (aCallas)
        return v.eigenRisico == 2 ? 1.5 : 2.0;
    return v.eigenRisico == 1 ? 4.0 : v.eigenRisico == 2 ? 2.0 : 1.5;
}

// The monthly premium paid in advance over so many months, at 3 % a year.
double woonlastenContante(double aMaandpremie, int aMaanden)
{
    const double v = std::pow(1.0 + kRisicoRente / 100.0, -1.0 / 12.0);
    double som = 0.0;
    for (int m = 0; m < aMaanden; ++m)
        som += std::pow(v, m);
    return aMaandpremie * som;
}

double woonlastenCenten(double aBedrag)
{
    return std::round(aBedrag * 100.0) / 100.0;
}

QByteArray woonlastenVerzoek(const VraagT &v)
{
    return QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8;%9;%10;%11;%12;%13")
        .arg(bedrag(v.bedragAO), bedrag(v.bedragWW))
        .arg(v.leeftijdMaanden)
        .arg(v.contractMaanden)
        .arg(v.koopsomMaanden)
        .arg(bedrag(v.korting))
        .arg(v.dekking)
        .arg(v.eigenRisico)
        .arg(v.volledig)
        .arg(v.dekking15_35)
        .arg(v.claim)
        .arg(v.dienstverband)
        .arg(v.modus)
        .toUtf8();
}

} // namespace

AntwoordT bereken(const VraagT &v, bool aCallas)
{
    vang(QString::fromLatin1(aCallas ? kCallas : kWaerdevol), QStringLiteral("WL_PrKps"), woonlastenVerzoek(v));
    AntwoordT a;
    const ScenarioT scenario = si::scenario();
    voerStoringUit(scenario);
    if (scenario == ScenarioT::Weigering) {
        a.code = 99;
        return a;
    }
    a.code = woonlastenWeigering(v, aCallas);
    if (a.code != 0) {
        if (aCallas && a.code >= 25 && a.code <= 27) {
            a.maxAfsluit = 12.5;
            a.maxDoorlopend = 0.35;
        }
        return a;
    }
    const PersoonT persoon{std::floor(v.leeftijdMaanden / 12.0), false, false};
    const auto jaarpremie = [&](double aMaandbedrag) {
        DekkingT d;
        d.bedrag = aMaandbedrag * 12.0;
        d.maanden = v.contractMaanden;
        return risicoJaarpremie(persoon, d, d.maanden);
    };
    double factorAO = woonlastenWachttijd(v, aCallas) * (v.volledig == 2 ? 1.2 : 1.0);
    if (!aCallas)
        factorAO *= (v.dekking15_35 == 1 ? 1.1 : 1.0) * (1.0 - std::clamp(30.0 - v.korting, 0.0, 100.0) / 100.0);
    const int koopsomMaanden = v.modus == 3 ? v.koopsomMaanden : v.contractMaanden;
    const double maandAO = jaarpremie(v.bedragAO) * factorAO / 12.0;
    a.premieAO = woonlastenCenten(maandAO);
    a.koopsomAO = woonlastenCenten(woonlastenContante(maandAO, koopsomMaanden));
    if (v.dekking == 1) {
        const double maandWW = jaarpremie(v.bedragWW) * 2.0 / 12.0;
        a.premieWW = woonlastenCenten(maandWW);
        a.koopsomWW = woonlastenCenten(woonlastenContante(maandWW, koopsomMaanden));
    }
    return a;
}

} // namespace si::woonlasten
