#include "standins/cardifrisico/CardifRisicoStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <cmath>

namespace si::cardifrisico {

namespace {

QDate crdDatum(const QString &aTekst)
{
    return QDate::fromString(aTekst, QStringLiteral("dd-MM-yyyy"));
}

double crdLeeftijd(const QDate &aGeboorte, const QDate &aStart)
{
    int jaren = aStart.year() - aGeboorte.year();
    if (aStart.month() < aGeboorte.month() || (aStart.month() == aGeboorte.month() && aStart.day() < aGeboorte.day()))
        --jaren;
    return jaren;
}

double crdJaarpremie(const VraagT &v, int aPremieMaanden)
{
    const QDate start = crdDatum(v.ingangsdatum);
    DekkingT d;
    d.verloop = v.dekking == QLatin1Char('L') ? VerloopT::Lineair
        : v.dekking == QLatin1Char('A')       ? VerloopT::Annuitair
                                              : VerloopT::Gelijkblijvend;
    d.bedrag = v.bedrag;
    d.rente = v.annuiteitPercentage;
    d.maanden = v.looptijdMaanden;
    double jaar = 0;
    for (const PersoonT *p : {&v.persoon1, &v.persoon2})
        if (p->verzekerd)
            jaar += risicoJaarpremie({crdLeeftijd(crdDatum(p->geboortedatum), start), p->vrouw, p->rookt}, d,
                                     aPremieMaanden);
    return std::round(jaar * 100) / 100;
}

bool crdOnvolledig(const VraagT &v)
{
    return !crdDatum(v.ingangsdatum).isValid() || v.looptijdMaanden < 12 || !v.persoon1.verzekerd
        || !crdDatum(v.persoon1.geboortedatum).isValid();
}

long crdMarker(const VraagT &v)
{
    const long m = std::lround(v.bedrag) - 99900;
    return m >= 1 && m <= 99 ? m : 0;
}

} // namespace

AntwoordT budgetLife(const VraagT &v, ScenarioT aScenario)
{
    AntwoordT a;
    const auto weiger = [&](const QString &aTekst2) {
        a.geweigerd = true;
        a.tekst1 = QStringLiteral("Demonstratie");
        a.tekst2 = aTekst2;
        return a;
    };
    if (aScenario == ScenarioT::Weigering)
        return weiger(weigeringTekst(QLatin1String(kComponent)));
    if (const long m = crdMarker(v))
        return weiger(QStringLiteral("weigering %1").arg(m));
    if (crdOnvolledig(v))
        return weiger(QStringLiteral("de invoer is onvolledig"));
    a.premieduurMaanden = v.dekking != QLatin1Char('G') && v.looptijdMaanden >= 180 ? v.looptijdMaanden - 60
                                                                                   : v.looptijdMaanden;
    a.premieJaar = crdJaarpremie(v, a.premieduurMaanden);
    a.premieMaand = std::round(a.premieJaar / 12 * 100) / 100;
    return a;
}

AntwoordT lifeCare(const VraagT &v, ScenarioT aScenario)
{
    AntwoordT a;
    const auto weiger = [&](int aCode, const QString &aTekst) {
        a.geweigerd = true;
        a.code = aCode;
        a.tekst1 = aTekst;
        return a;
    };
    if (aScenario == ScenarioT::Weigering)
        return weiger(42, weigeringTekst(QLatin1String(kComponent)));
    if (aScenario == ScenarioT::TeLang)
        return weiger(42, QString(1000, QLatin1Char('x')));
    if (const long m = crdMarker(v))
        return weiger(int(m), QStringLiteral("Demonstratie: weigering %1").arg(m));
    if (crdOnvolledig(v))
        return weiger(1, QStringLiteral("Demonstratie: de invoer is onvolledig"));
    a.premieduurMaanden = v.looptijdMaanden;
    a.premieJaar = crdJaarpremie(v, a.premieduurMaanden);
    a.premieMaand = std::round(a.premieJaar / 12 * 100) / 100;
    return a;
}

QString tekst(const VraagT &v)
{
    const auto persoon = [](const PersoonT &p) {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(p.verzekerd ? 1 : 0)
            .arg(p.geboortedatum, p.vrouw ? QStringLiteral("V") : QStringLiteral("M"))
            .arg(p.rookt ? 1 : 0);
    };
    return QStringLiteral("ingang=%1;looptijd=%2;bedrag=%3;dekking=%4;annuiteit=%5;persoon1=%6;persoon2=%7")
        .arg(v.ingangsdatum)
        .arg(v.looptijdMaanden)
        .arg(bedrag(v.bedrag))
        .arg(v.dekking)
        .arg(bedrag(v.annuiteitPercentage))
        .arg(persoon(v.persoon1), persoon(v.persoon2));
}

} // namespace si::cardifrisico
