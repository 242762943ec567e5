#include "standins/erasmus/ErasmusStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <cmath>

namespace si::erasmus {

namespace {

QDate eolDatum(const QString &aTekst)
{
    return QDate::fromString(aTekst.left(10), QStringLiteral("yyyy-MM-dd"));
}

int eolMaanden(const QDate &aVan, const QDate &aTot)
{
    if (!aVan.isValid() || !aTot.isValid())
        return 0;
    int m = (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
    if (aTot.day() < aVan.day())
        --m;
    return std::max(m, 0);
}

double eolLeeftijd(const QDate &aGeboorte, const QDate &aStart)
{
    return eolMaanden(aGeboorte, aStart) / 12;
}

QString eolElement(const QString &aNaam, const QString &aWaarde)
{
    return QLatin1Char('<') + aNaam + QLatin1Char('>') + aWaarde + QStringLiteral("</") + aNaam + QLatin1Char('>');
}

} // namespace

QString resultaat(const XmlKnoopT &in, bool anOntbrekend, bool aWeigering)
{
    const auto weigering = [](const QString &aTekst) {
        return QStringLiteral("<risicoUitvoer><status>false</status>") + eolElement(QStringLiteral("statusmelding"), aTekst)
            + QStringLiteral("</risicoUitvoer>");
    };
    if (aWeigering)
        return weigering(weigeringTekst(QLatin1String(kComponent)));
    const QDate start = eolDatum(in.waarde(QStringLiteral("ingangsdatum")));
    const QDate eind = eolDatum(in.waarde(QStringLiteral("einddatum")));
    const QDate premieEind = eolDatum(in.waarde(QStringLiteral("premiebetaling/einddatum")));
    const XmlKnoopT *verzekerden = in.kind(QStringLiteral("verzekerden"));
    if (!start.isValid() || !eind.isValid() || !verzekerden)
        return weigering(QStringLiteral("Demonstratie: de invoer is onvolledig."));
    DekkingT d;
    const QString soort = in.waarde(QStringLiteral("soortOvldekking"));
    d.verloop = soort == QLatin1String("lineairDalend") ? VerloopT::Lineair
        : soort == QLatin1String("annuitairDalend") ? VerloopT::Annuitair
                                                    : VerloopT::Gelijkblijvend;
    d.rente = in.getal(QStringLiteral("annuiteitenperc"));
    d.maanden = std::max(1, eolMaanden(start, eind));
    const int premieMaanden = premieEind.isValid() ? std::max(1, eolMaanden(start, premieEind)) : d.maanden;
    double jaar = 0;
    for (const XmlKnoopT *v : verzekerden->alle(QStringLiteral("verzekerde"))) {
        const double kapitaal = v->getal(QStringLiteral("verzekerdKapitaal"));
        const long marker = std::lround(kapitaal) - 99900;
        if (marker >= 1 && marker <= 99)
            return weigering(QStringLiteral("Demonstratie: weigering %1").arg(marker));
        DekkingT persoonlijk = d;
        persoonlijk.bedrag = kapitaal;
        const PersoonT p{eolLeeftijd(eolDatum(v->waarde(QStringLiteral("geboortedatum"))), start), false,
                         v->janee(QStringLiteral("roker"))};
        jaar += risicoJaarpremie(p, persoonlijk, premieMaanden);
    }
    const QString termijn = in.waarde(QStringLiteral("premiebetaling/premietermijn"));
    const int perJaar = termijn == QLatin1String("Jaar") ? 1
        : termijn == QLatin1String("halfJaar")           ? 2
        : termijn == QLatin1String("Kwartaal")           ? 4
                                                         : 12;
    QString uit = QStringLiteral("<risicoUitvoer><status>true</status><statusmelding></statusmelding>")
        + eolElement(QStringLiteral("einddatum"), (premieEind.isValid() ? premieEind : eind).toString(QStringLiteral("yyyy-MM-dd")));
    if (!anOntbrekend)
        uit += eolElement(QStringLiteral("premiebedrag"), bedrag(std::round(jaar / perJaar * 100) / 100));
    return uit + QStringLiteral("</risicoUitvoer>");
}

QString antwoord(const QString &anInvoer, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg)
        return QString();
    if (aScenario == ScenarioT::TeLang)
        return QStringLiteral("<risicoUitvoer>") + QString(1 << 20, QLatin1Char('x')) + QStringLiteral("</risicoUitvoer>");
    const std::optional<XmlKnoopT> in = XmlKnoopT::lees(anInvoer);
    if (!in)
        return QStringLiteral("<risicoUitvoer><status>false</status><statusmelding>Demonstratie: de invoer is geen "
                              "leesbare XML.</statusmelding></risicoUitvoer>");
    return resultaat(*in, aScenario == ScenarioT::Ontbrekend, aScenario == ScenarioT::Weigering);
}

} // namespace si::erasmus
