#include "standins/nn/NNStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <QMap>
#include <QStringList>

#include <algorithm>

namespace si::nn {

namespace {

QMap<QString, QString> leesItems(const QByteArray &aVerzoek)
{
    QMap<QString, QString> items;
    for (const QString &r : QString::fromLatin1(aVerzoek).split(QLatin1Char('\n'))) {
        const QString t = r.trimmed();
        const qsizetype dp = t.indexOf(QLatin1Char(':'));
        if (dp <= 0)
            continue;
        QString waarde = t.mid(dp + 1);
        if (waarde.endsWith(QLatin1Char(';')))
            waarde.chop(1);
        items.insert(t.left(dp), waarde.trimmed());
    }
    return items;
}

QDate datum(const QString &aTekst)
{
    return QDate::fromString(aTekst, QStringLiteral("yyyyMMdd"));
}

double getal(const QMap<QString, QString> &aItems, const QString &aSleutel)
{
    return aItems.value(aSleutel).toDouble();
}

int termijnen(const QString &aTermijn)
{
    if (aTermijn == QLatin1String("KWARTAAL"))
        return 4;
    if (aTermijn == QLatin1String("HALFJAAR"))
        return 2;
    if (aTermijn == QLatin1String("JAAR"))
        return 1;
    return 12;
}

PersoonT persoon(const QMap<QString, QString> &aItems, const char *aGeboorte, const char *aGeslacht, const QDate &aStart,
                 const char *aRookwaar)
{
    PersoonT p;
    const QDate geboorte = datum(aItems.value(QLatin1String(aGeboorte)));
    p.leeftijd = geboorte.isValid() && aStart.isValid() ? geboorte.daysTo(aStart) / 365.25 : 40;
    p.vrouw = aItems.value(QLatin1String(aGeslacht)) == QLatin1String("VROUW");
    p.roker = aRookwaar && getal(aItems, QLatin1String(aRookwaar)) > 0;
    return p;
}

QByteArray alsAntwoord(const QStringList &aRegels)
{
    return (aRegels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

QByteArray spaarAntwoord(const QMap<QString, QString> &aItems)
{
    const QDate start = datum(aItems.value(QStringLiteral("22")));
    const QDate eind = datum(aItems.value(QStringLiteral("23")));
    const int maanden = start.isValid() && eind.isValid()
        ? std::max(12, (eind.year() - start.year()) * 12 + eind.month() - start.month())
        : 240;
    const double doel = getal(aItems, QStringLiteral("128"));
    const double rente = getal(aItems, QStringLiteral("98"));
    DekkingT d;
    d.bedrag = doel;
    d.maanden = maanden;
    double risico = risicoJaarpremie(persoon(aItems, "18", "19", start, nullptr), d, maanden);
    if (aItems.contains(QStringLiteral("20")))
        risico += risicoJaarpremie(persoon(aItems, "20", "21", start, nullptr), d, maanden);
    std::vector<BetalingT> een;
    for (int m : betaalMaanden(12, maanden))
        een.push_back({m, 1.0});
    const double perEuro = waarde(een, rente, maanden);
    const double spaar = perEuro > 0 ? doel / perEuro : 0;
    const double premie = spaar + risico / 12;
    QStringList regels = {QStringLiteral("40:0;")};
    if (aItems.contains(QStringLiteral("101"))) {
        const double verhouding = std::max(1.0, getal(aItems, QStringLiteral("101")));
        regels << QStringLiteral("44:") + bedrag(premie * verhouding) + QLatin1Char(';')
               << QStringLiteral("108:") + bedrag(premie) + QLatin1Char(';');
    } else {
        regels << QStringLiteral("44:") + bedrag(premie) + QLatin1Char(';');
    }
    std::vector<BetalingT> stortingen;
    for (int m : betaalMaanden(12, maanden))
        stortingen.push_back({m, spaar});
    for (int y = 1; y * 12 <= maanden + 11; ++y)
        regels << QStringLiteral("113[%1]:").arg(y) + bedrag(waarde(stortingen, rente, std::min(maanden, y * 12)))
                + QLatin1Char(';');
    if (aItems.value(QStringLiteral("100")) == QLatin1String("JA"))
        regels << QStringLiteral("117[1]:") + bedrag(premie * getal(aItems, QStringLiteral("121")) * 0.95)
                + QLatin1Char(';');
    return alsAntwoord(regels << QStringLiteral("1180:") + versie(QLatin1String(kComponent)) + QLatin1Char(';'));
}

} // namespace

ProgrammaT programmaVan(const QString &aNaam)
{
    if (aNaam.compare(QLatin1String("L76HB130"), Qt::CaseInsensitive) == 0)
        return ProgrammaT::LevenHypotheek;
    if (aNaam.compare(QLatin1String("L76HB680"), Qt::CaseInsensitive) == 0
        || aNaam.compare(QLatin1String("L76HB170"), Qt::CaseInsensitive) == 0)
        return ProgrammaT::Spaar;
    return ProgrammaT::Risico;
}

QByteArray antwoord(ProgrammaT aProgramma, const QByteArray &aVerzoek, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg)
        return QByteArray();
    if (aScenario == ScenarioT::Weigering)
        return alsAntwoord({QStringLiteral("40:17;"), QStringLiteral("1178:") + weigeringTekst(QLatin1String(kComponent))
                                                          + QLatin1Char(';')});
    const QMap<QString, QString> items = leesItems(aVerzoek);
    QStringList regels = {QStringLiteral("40:0;")};
    if (aScenario == ScenarioT::Ontbrekend)
        return alsAntwoord(regels);
    if (aProgramma == ProgrammaT::Spaar)
        return spaarAntwoord(items);
    const bool risico = aProgramma == ProgrammaT::Risico;
    const QDate start = datum(items.value(risico ? QStringLiteral("22") : QStringLiteral("261")));
    const QDate eind = datum(items.value(QStringLiteral("23")));
    const int maanden = start.isValid() && eind.isValid()
        ? std::max(1, (eind.year() - start.year()) * 12 + eind.month() - start.month())
        : 240;
    const int perJaar = termijnen(items.value(QStringLiteral("15")));
    DekkingT d;
    d.bedrag = getal(items, QStringLiteral("9"));
    d.maanden = maanden;
    const QString code = items.value(QStringLiteral("165"));
    if (code.startsWith(QLatin1String("ORV_20_DA"))) {
        d.verloop = VerloopT::Annuitair;
        d.rente = getal(items, QStringLiteral("2"));
    } else if (code.startsWith(QLatin1String("ORV_20_D"))) {
        d.verloop = VerloopT::Lineair;
    }
    double jaar = risicoJaarpremie(persoon(items, "18", "19", start, risico ? "3633" : nullptr), d, maanden);
    if (items.contains(QStringLiteral("20")))
        jaar += risicoJaarpremie(persoon(items, "20", "21", start, risico ? "3634" : nullptr), d, maanden);
    if (risico) {
        regels << QStringLiteral("44:") + bedrag(jaar / perJaar) + QLatin1Char(';');
    } else {
        std::vector<BetalingT> een;
        for (int m : betaalMaanden(perJaar, maanden))
            een.push_back({m, 1.0});
        const double perEuro = waarde(een, kRendementStandaard, maanden);
        const double spaar = perEuro > 0 ? d.bedrag / perEuro : 0;
        // The risk part is small beside the savings part: 10 % of the level
        // cover's premium.
        regels << QStringLiteral("131:") + bedrag(spaar + jaar / perJaar / 10) + QLatin1Char(';')
               << QStringLiteral("1751:") + bedrag(d.bedrag) + QLatin1Char(';');
    }
    regels << QStringLiteral("1180:") + versie(QLatin1String(kComponent)) + QLatin1Char(';');
    return alsAntwoord(regels);
}

} // namespace si::nn
