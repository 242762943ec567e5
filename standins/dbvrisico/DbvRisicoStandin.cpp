#include "standins/dbvrisico/DbvRisicoStandin.h"

#include "standins/core/SiKern.h"

#include <cmath>

namespace si::dbvrisico {

AntwoordT bereken(const VraagT &v, ScenarioT aScenario)
{
    AntwoordT a;
    if (aScenario == ScenarioT::Weigering) {
        a.status = -20;
        a.melding = weigeringTekst(QLatin1String(kComponent));
        return a;
    }
    if (aScenario == ScenarioT::TeLang) {
        a.status = -20;
        a.melding = QString(4096, QLatin1Char('x'));
        return a;
    }
    const long marker = std::lround(v.bedrag) - 99900;
    if (marker >= 1 && marker <= 99) {
        a.status = -int(marker);
        a.melding = QStringLiteral("Demonstratie: status %1").arg(a.status);
        return a;
    }
    const auto weiger = [&](int aStatus) {
        a.status = aStatus;
        a.melding = QStringLiteral("Demonstratie: status %1").arg(aStatus);
        return a;
    };
    if (v.geslacht1 != 0 && v.geslacht1 != 1)
        return weiger(-10);
    if (v.bedrag < 25000)
        return weiger(-14);
    if (v.bedrag > 1000000)
        return weiger(-16);
    if (v.leeftijd1 < 18 || v.leeftijd1 > 60)
        return weiger(-19);
    if (v.duurJaren < 5)
        return weiger(-23);
    if (v.duurJaren > 40)
        return weiger(-29);
    if (v.termijn < 0 || v.termijn > 3)
        return weiger(-32);
    DekkingT d;
    d.verloop = v.dekkingType == 1 ? VerloopT::Lineair : v.dekkingType == 2 ? VerloopT::Annuitair : VerloopT::Gelijkblijvend;
    d.bedrag = v.bedrag;
    d.rente = v.daling;
    d.maanden = v.duurJaren * 12;
    double jaar = risicoJaarpremie({double(v.leeftijd1), v.geslacht1 == 1, v.rookt1 == 1}, d, d.maanden);
    if (v.geslacht2 >= 0)
        jaar += risicoJaarpremie({double(v.leeftijd2), v.geslacht2 == 1, v.rookt2 == 1}, d, d.maanden);
    jaar *= 1 + v.provisiePercentage / 100.0;
    static constexpr int kPerJaar[] = {1, 2, 4, 12};
    a.premie = std::round(jaar / kPerJaar[v.termijn] * 100) / 100;
    return a;
}

QString tekst(const VraagT &v)
{
    return QStringLiteral("leeftijd1=%1;geslacht1=%2;rookt1=%3;leeftijd2=%4;geslacht2=%5;rookt2=%6;duur=%7;"
                          "provisiesoort=%8;provisie=%9;bedrag=%10;dekking=%11;daling=%12;termijn=%13")
        .arg(v.leeftijd1)
        .arg(v.geslacht1)
        .arg(v.rookt1)
        .arg(v.leeftijd2)
        .arg(v.geslacht2)
        .arg(v.rookt2)
        .arg(v.duurJaren)
        .arg(v.provisieSoort)
        .arg(bedrag(v.provisiePercentage))
        .arg(bedrag(v.bedrag))
        .arg(v.dekkingType)
        .arg(bedrag(v.daling))
        .arg(v.termijn);
}

} // namespace si::dbvrisico
