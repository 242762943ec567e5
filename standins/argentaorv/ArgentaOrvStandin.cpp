#include "standins/argentaorv/ArgentaOrvStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <cmath>

namespace si::argentaorv {

namespace {

QDate arlDatum(const QString &aTekst)
{
    return QDate::fromString(aTekst, QStringLiteral("dd-MM-yyyy"));
}

int arlMaanden(const QDate &aVan, const QDate &aTot)
{
    int m = (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
    if (aTot.day() < aVan.day())
        --m;
    return m;
}

} // namespace

AntwoordT bereken(const VraagT &v, ScenarioT aScenario)
{
    AntwoordT a;
    const auto weiger = [&](int aResultaat, const QString &aTekst) {
        a.resultaat = aResultaat;
        a.melding = aTekst;
        return a;
    };
    if (aScenario == ScenarioT::Weigering)
        return weiger(99, weigeringTekst(QLatin1String(kComponent)));
    if (aScenario == ScenarioT::TeLang)
        return weiger(99, QString(1000, QLatin1Char('x')));
    const long marker = std::lround(v.bedrag) - 99900;
    if (marker >= 1 && marker <= 99)
        return weiger(int(marker), QStringLiteral("Demonstratie: weigering %1").arg(marker));
    const QDate start = arlDatum(v.ingangsdatum);
    const QDate eind = arlDatum(v.einddatum);
    const QDate geboorte1 = arlDatum(v.geboortedatum1);
    if (!start.isValid() || !eind.isValid() || !geboorte1.isValid() || start.day() != 1 || eind <= start)
        return weiger(1, QStringLiteral("Demonstratie: ongeldige datum"));
    if (v.bedrag < 25000)
        return weiger(2, QStringLiteral("Demonstratie: verzekerd kapitaal minimaal 25.000"));
    DekkingT d;
    d.verloop = VerloopT::Annuitair;
    d.bedrag = v.bedrag;
    d.rente = v.annuiteitPercentage;
    d.maanden = arlMaanden(start, eind);
    double jaar = risicoJaarpremie({double(arlMaanden(geboorte1, start) / 12), false, v.rookt1 == 1}, d, d.maanden);
    const QDate geboorte2 = arlDatum(v.geboortedatum2);
    if (v.tweedeVerzekerde == 1 && geboorte2.isValid())
        jaar += risicoJaarpremie({double(arlMaanden(geboorte2, start) / 12), false, v.rookt2 == 1}, d, d.maanden);
    const int perJaar = v.termijn == 'J' ? 1 : v.termijn == 'H' ? 2 : v.termijn == 'K' ? 4 : 12;
    a.premie = std::round(jaar / perJaar * 100) / 100;
    a.premieduurMaanden = d.maanden;
    return a;
}

QString tekst(const VraagT &v)
{
    return QStringLiteral("geboorte1=%1;rookt1=%2;tweede=%3;geboorte2=%4;rookt2=%5;ingang=%6;eind=%7;termijn=%8;"
                          "bedrag=%9;vast=%10;annuiteit=%11")
        .arg(v.geboortedatum1)
        .arg(v.rookt1)
        .arg(v.tweedeVerzekerde)
        .arg(v.geboortedatum2Leeg ? QStringLiteral("(null)") : v.geboortedatum2)
        .arg(v.rookt2)
        .arg(v.ingangsdatum, v.einddatum)
        .arg(QChar::fromLatin1(v.termijn))
        .arg(bedrag(v.bedrag))
        .arg(v.vast)
        .arg(bedrag(v.annuiteitPercentage));
}

} // namespace si::argentaorv
