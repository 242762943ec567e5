#include "standins/callas/CallasStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <cmath>

namespace si::callas {

namespace {

QDate clsDatum(const QString &aTekst)
{
    return QDate::fromString(aTekst, QStringLiteral("ddMMyyyy"));
}

double clsLeeftijd(const QDate &aGeboorte, const QDate &aStart)
{
    int jaren = aStart.year() - aGeboorte.year();
    if (aStart.month() < aGeboorte.month() || (aStart.month() == aGeboorte.month() && aStart.day() < aGeboorte.day()))
        --jaren;
    return jaren;
}

} // namespace

AntwoordT bereken(const VraagT &v, ScenarioT aScenario)
{
    AntwoordT a;
    if (aScenario == ScenarioT::Weigering) {
        a.foutcode = 1;
        return a;
    }
    const long marker = std::lround(v.bedrag) - 99900;
    if (marker >= 1 && marker <= 99) {
        a.foutcode = int(marker);
        return a;
    }
    const QDate start = clsDatum(v.ingangsdatum);
    const QDate geboorte = clsDatum(v.geboortedatum);
    if (v.aantalVerzekerden < 1 || v.aantalVerzekerden > 2)
        a.foutcode = 2;
    else if (!start.isValid())
        a.foutcode = 3;
    else if (v.looptijdMaanden < 12)
        a.foutcode = 4;
    else if (v.premiePer < 1 || v.premiePer > 4)
        a.foutcode = 5;
    else if (v.vorm < 1 || v.vorm > 3)
        a.foutcode = 6;
    else if (!geboorte.isValid())
        a.foutcode = 8;
    if (a.foutcode != 0)
        return a;
    a.premieduurMaanden =
        v.verkortePremieduur == 1 ? std::max(120, int(v.looptijdMaanden * 0.6)) : v.looptijdMaanden;
    a.premieduurMaanden = std::min(a.premieduurMaanden, v.looptijdMaanden);
    DekkingT d;
    d.verloop = v.vorm == 2 ? VerloopT::Lineair : v.vorm == 3 ? VerloopT::Annuitair : VerloopT::Gelijkblijvend;
    d.bedrag = v.bedrag;
    d.rente = v.annuiteitPercentage;
    d.maanden = v.looptijdMaanden;
    double jaar = risicoJaarpremie({clsLeeftijd(geboorte, start), false, v.rookgedrag == 1}, d, a.premieduurMaanden);
    const QDate mede = clsDatum(v.geboortedatumMedeverzekerde);
    if (v.aantalVerzekerden == 2 && mede.isValid())
        jaar += risicoJaarpremie({clsLeeftijd(mede, start), false, v.rookgedragMedeverzekerde == 1}, d,
                                 a.premieduurMaanden);
    static constexpr int kPerJaar[] = {12, 4, 2, 1};
    a.premie = std::round(jaar / kPerJaar[v.premiePer - 1] * 100) / 100;
    return a;
}

QString tekst(const VraagT &v)
{
    return QStringLiteral("bedrag=%1;aantal=%2;ingang=%3;looptijd=%4;verkort=%5;per=%6;vorm=%7;annuiteit=%8;"
                          "geboorte=%9;rookt=%10;geboorte2=%11;rookt2=%12")
        .arg(bedrag(v.bedrag))
        .arg(v.aantalVerzekerden)
        .arg(v.ingangsdatum)
        .arg(v.looptijdMaanden)
        .arg(v.verkortePremieduur)
        .arg(v.premiePer)
        .arg(v.vorm)
        .arg(bedrag(v.annuiteitPercentage))
        .arg(v.geboortedatum)
        .arg(v.rookgedrag)
        .arg(v.geboortedatumMedeverzekerde)
        .arg(v.rookgedragMedeverzekerde);
}

} // namespace si::callas
