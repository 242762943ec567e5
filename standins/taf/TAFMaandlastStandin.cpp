#include "standins/taf/TAFMaandlastStandin.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cmath>

namespace si::taf {

namespace {

QDate maandlastDatum(const int aDatum[3])
{
    return QDate(aDatum[2], aDatum[1], aDatum[0]);
}

int maandlastWeigering(const MaandlastVraagT &v)
{
    const double centen = std::round(v.bedragAO * 100.0);
    if (centen > 299900.0 && centen < 300000.0)
        return -int(centen - 299900.0);
    if (v.betaling != 1 || (v.duur != 1 && v.duur != 2))
        return -1;
    const QDate geboren = maandlastDatum(v.geboren), start = maandlastDatum(v.start), eind = maandlastDatum(v.eind);
    if (!geboren.isValid())
        return -8;
    if (!start.isValid())
        return -9;
    if (!eind.isValid())
        return -10;
    int leeftijd = start.year() - geboren.year();
    if (start < geboren.addYears(leeftijd))
        --leeftijd;
    const int looptijd = eind.year() - start.year();
    if (leeftijd < 18 || leeftijd > 60)
        return -2;
    if (looptijd < 5 || looptijd > 49)
        return -4;
    if (leeftijd + looptijd > 67)
        return -3;
    if (v.bedragAO < (v.creditLife ? 100.0 : 150.0) || v.bedragAO > 3000.0)
        return -6;
    if (!v.creditLife && looptijd == 5 && v.duur == 2)
        return -7;
    if (v.wachttijd < 1 || v.wachttijd > 3)
        return -11;
    if (v.claim < 1 || v.claim > 3)
        return -12;
    if (v.creditLife ? (v.ww != 0 && v.ww != 1) : (v.hoogte != 1 && v.hoogte != 2))
        return -13;
    if (v.creditLife ? (v.ww == 1 && v.wwDuur != 1 && v.wwDuur != 2) : v.grens != 2)
        return -14;
    return 0;
}

QByteArray maandlastVerzoek(const MaandlastVraagT &v)
{
    return QStringLiteral("%1-%2-%3;%4-%5-%6;%7;%8;%9;%10;%11;%12;%13;%14-%15-%16;%17;%18")
        .arg(v.geboren[0]).arg(v.geboren[1]).arg(v.geboren[2])
        .arg(v.start[0]).arg(v.start[1]).arg(v.start[2])
        .arg(v.betaling).arg(v.wachttijd).arg(v.duur).arg(v.claim).arg(v.grens).arg(v.hoogte)
        .arg(bedrag(v.bedragAO))
        .arg(v.eind[0]).arg(v.eind[1]).arg(v.eind[2])
        .arg(v.ww).arg(v.wwDuur)
        .toUtf8();
}

double maandlastCenten(double aBedrag)
{
    return std::round(aBedrag * 100.0) / 100.0;
}

} // namespace

MaandlastAntwoordT maandlast(const MaandlastVraagT &v)
{
    vang(QStringLiteral("TAFMaandlast"), QString::fromLatin1(v.creditLife ? "BerekenCLMLBPremieS" : "BerekenQLMLBPremieS"),
         maandlastVerzoek(v));
    MaandlastAntwoordT a;
    const ScenarioT scenario = si::scenario();
    voerStoringUit(scenario);
    if (scenario == ScenarioT::Weigering) {
        a.code = -99;
        return a;
    }
    a.code = maandlastWeigering(v);
    if (a.code != 0)
        return a;
    const QDate geboren = maandlastDatum(v.geboren), start = maandlastDatum(v.start);
    int leeftijd = start.year() - geboren.year();
    if (start < geboren.addYears(leeftijd))
        --leeftijd;
    DekkingT dekking;
    dekking.bedrag = v.bedragAO * 12.0;
    dekking.maanden = (v.eind[2] - v.start[2]) * 12;
    const double risico = risicoJaarpremie({double(leeftijd), false, false}, dekking, dekking.maanden) / 12.0;
    const double wachttijd = v.wachttijd == 1 ? 4.0 : v.wachttijd == 2 ? 2.0 : 1.5;
    a.premieAO = maandlastCenten(risico * wachttijd * (v.duur == 2 ? 1.3 : 1.0) * (v.hoogte == 1 ? 1.2 : 1.0) *
                                 (v.claim == 3 ? 1.1 : 1.0));
    if (v.creditLife && v.ww == 1)
        a.premieWW = maandlastCenten(risico * 2.0 * (v.wwDuur == 2 ? 1.5 : 1.0));
    return a;
}

} // namespace si::taf
