#include "standins/taf/TAFStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>

#include <cmath>

namespace si::taf {

namespace {

QString datumTekst(const int aDatum[3])
{
    return QStringLiteral("%1-%2-%3").arg(aDatum[0]).arg(aDatum[1]).arg(aDatum[2]);
}

QDate datum(const int aDatum[3])
{
    return QDate(aDatum[2], aDatum[1], aDatum[0]);
}

// The generation's linear and annuity codes.
VerloopT verloopVan(char aGeneratie, int aVerloop)
{
    const bool taf = aGeneratie == 'A';
    if (aVerloop == (taf ? 2 : 3))
        return VerloopT::Lineair;
    if (aVerloop == (taf ? 3 : 2) || aVerloop == 5)
        return VerloopT::Annuitair;
    return VerloopT::Gelijkblijvend;
}

int hoogsteVerloop(char aGeneratie)
{
    return aGeneratie == 'B' || aGeneratie == 'D' ? 5 : 3;
}

double capitaalFout(const VerzoekT &v)
{
    const double laag = v.generatie == 'A' ? 18000 : 5000;
    const double hoog = v.generatie == 'A' ? 1500000 : 5000000;
    if (v.kapitaal1 >= laag && v.kapitaal1 <= hoog)
        return 0;
    switch (v.generatie) {
    case 'B': return -6;
    case 'C': case 'E': return -4;
    default: return -7;
    }
}

} // namespace

QString tekst(const VerzoekT &v)
{
    QString t;
    const auto regel = [&t](const char *aNaam, const QString &aWaarde) {
        t += QLatin1String(aNaam) + QLatin1Char('=') + aWaarde + QLatin1Char('\n');
    };
    regel("Generatie", QString(QLatin1Char(v.generatie)));
    regel("Joint", QString::number(v.joint));
    regel("Verloop", QString::number(v.verloop));
    regel("Betaling", QString::number(v.betaling));
    regel("Looptijd", QString::number(v.looptijdJaren));
    regel("Kapitaal1", bedrag(v.kapitaal1));
    regel("Kapitaal2", bedrag(v.kapitaal2));
    regel("EindKapitaal", bedrag(v.eindKapitaal));
    regel("Rente", bedrag(v.rente));
    regel("Geboortedatum1", datumTekst(v.geboorte1));
    regel("Geboortedatum2", datumTekst(v.geboorte2));
    regel("Ingangsdatum", datumTekst(v.start));
    regel("Einddatum", datumTekst(v.eind));
    regel("Geslacht1", QString::number(v.geslacht1));
    regel("Geslacht2", QString::number(v.geslacht2));
    regel("RokerJaNee1", QString::number(v.roker1));
    regel("RokerJaNee2", QString::number(v.roker2));
    regel("PremievrijstellingAO", QString::number(v.premievrijstelling));
    regel("ReserveWaarde", QString::number(v.reserveWaarde));
    return t;
}

double premie(const VerzoekT &v, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Weigering || aScenario == ScenarioT::Leeg || aScenario == ScenarioT::Ontbrekend)
        return v.generatie == 'A' ? -101 : v.generatie == 'C' ? -99 : -200;
    if (v.joint != 0 && v.joint != 1)
        return -1;
    if (v.verloop < 1 || v.verloop > hoogsteVerloop(v.generatie))
        return -2;
    const bool koopsom = v.generatie == 'B' || v.generatie == 'D';
    if (v.betaling < 1 || v.betaling > (koopsom ? 3 : 2))
        return -3;
    if (const double f = capitaalFout(v))
        return f;

    const QDate start = datum(v.start);
    const QDate eind = datum(v.eind);
    int maanden = v.looptijdJaren * 12;
    if (start.isValid() && eind.isValid())
        maanden = (eind.year() - start.year()) * 12 + eind.month() - start.month();
    maanden = std::max(12, maanden);

    const auto persoon = [&](const int aGeboorte[3], int aGeslacht, int aRoker, bool &aTeJong) {
        PersoonT p;
        const QDate geboorte = datum(aGeboorte);
        p.leeftijd = geboorte.isValid() && start.isValid() ? geboorte.daysTo(start) / 365.25 : 40;
        p.vrouw = aGeslacht == 2;
        p.roker = aRoker == 1;
        aTeJong = p.leeftijd < 18;
        return p;
    };
    DekkingT d;
    d.verloop = verloopVan(v.generatie, v.verloop);
    d.rente = v.rente > 0 ? v.rente : 5;
    d.maanden = maanden;
    const int premieMaanden = v.betaling == 3 ? 12 : maanden;

    bool teJong = false;
    const PersoonT p1 = persoon(v.geboorte1, v.geslacht1, v.roker1, teJong);
    if (teJong)
        return v.generatie == 'C' || v.generatie == 'E' ? -16 : -23;
    d.bedrag = v.kapitaal1;
    double jaarpremie = risicoJaarpremie(p1, d, premieMaanden);
    if (v.joint == 1) {
        const PersoonT p2 = persoon(v.geboorte2, v.geslacht2, v.roker2, teJong);
        d.bedrag = v.kapitaal2 > 0 ? v.kapitaal2 : v.kapitaal1;
        jaarpremie += risicoJaarpremie(p2, d, premieMaanden);
    }
    const double termijn = v.betaling == 1 ? jaarpremie / 12 : jaarpremie;
    return std::round(termijn * 100) / 100;
}

double beantwoord(const char *anIngang, const VerzoekT &aVerzoek)
{
    vang(QLatin1String(kComponent), QLatin1String(anIngang), tekst(aVerzoek).toUtf8());
    const ScenarioT s = scenario();
    voerStoringUit(s);
    return premie(aVerzoek, s);
}

} // namespace si::taf
