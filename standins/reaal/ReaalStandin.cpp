#include "standins/reaal/ReaalStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <QMap>
#include <QStringList>

#include <algorithm>

namespace si::reaal {

namespace {

QString regel(const QString &aSleutel, const QString &aWaarde)
{
    return QLatin1Char('[') + aSleutel + QStringLiteral("]=") + aWaarde + QStringLiteral("\r\n");
}

QMap<QString, QString> leesSleutels(const QString &aTekst)
{
    QMap<QString, QString> waarden;
    for (const QString &r : aTekst.split(QLatin1Char('\n'))) {
        const QString t = r.trimmed();
        const qsizetype is = t.indexOf(QLatin1Char('='));
        if (t.startsWith(QLatin1Char('[')) && is > 1 && t.at(is - 1) == QLatin1Char(']'))
            waarden.insert(t.mid(1, is - 2).toUpper(), t.mid(is + 1));
    }
    return waarden;
}

double getal(const QMap<QString, QString> &w, const QString &aSleutel)
{
    return w.value(aSleutel).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

int termijnen(const QString &aFrequentie)
{
    if (aFrequentie == QLatin1String("K"))
        return 4;
    if (aFrequentie == QLatin1String("H"))
        return 2;
    if (aFrequentie == QLatin1String("J") || aFrequentie == QLatin1String("E"))
        return 1;
    return 12;
}

} // namespace

QString bereken(const QString &aSleutelTekst, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg)
        return QString();
    if (aScenario == ScenarioT::Weigering)
        return regel(QStringLiteral("FOUT"), weigeringTekst(QLatin1String(kComponent)));
    const QMap<QString, QString> w = leesSleutels(aSleutelTekst);
    const QString frequentie = w.value(QStringLiteral("PREMIEFREQUENTIE"), QStringLiteral("M"));
    QString uit = regel(QStringLiteral("PREMIE FREQUENTIE"), frequentie);
    if (aScenario == ScenarioT::Ontbrekend)
        return uit;
    if (aScenario == ScenarioT::TeLang)
        return uit + regel(QStringLiteral("OPVULLING"), QString(60000, QLatin1Char('x')));

    const QDate start = QDate::fromString(w.value(QStringLiteral("INGANGSDATUM VERZEKERING")), QStringLiteral("ddMMyyyy"));
    const int maanden = std::max(1, int(getal(w, QStringLiteral("VERZEKERINGSDUUR JRN")) * 12
                                        + getal(w, QStringLiteral("VERZEKERINGSDUUR MND"))));
    const int premieMaanden = std::max(1, int(getal(w, QStringLiteral("PREMIEDUUR JRN")) * 12
                                              + getal(w, QStringLiteral("PREMIEDUUR MND"))));
    const int perJaar = termijnen(frequentie);
    const QString soort = w.value(QStringLiteral("DEKKING SOORT"), QStringLiteral("G"));

    double risico[2] = {0, 0};
    for (int n = 0; n < 2; ++n) {
        const QString label = n == 0 ? QStringLiteral(" VZ1") : QStringLiteral(" VZ2");
        if (!w.contains(QStringLiteral("GEBOORTEDATUM") + label))
            continue;
        const QDate geboorte = QDate::fromString(w.value(QStringLiteral("GEBOORTEDATUM") + label), QStringLiteral("ddMMyyyy"));
        PersoonT p;
        p.leeftijd = geboorte.isValid() && start.isValid() ? geboorte.daysTo(start) / 365.25 : 40;
        p.vrouw = w.value(QStringLiteral("GESLACHT") + label) == QLatin1String("V");
        p.roker = w.value(QStringLiteral("ROOKGEDRAG") + label) == QLatin1String("J");
        DekkingT d;
        d.bedrag = getal(w, QStringLiteral("VERZEKERD BEDRAG") + label);
        d.maanden = maanden;
        if (soort == QLatin1String("L"))
            d.verloop = VerloopT::Lineair;
        else if (soort == QLatin1String("A")) {
            d.verloop = VerloopT::Annuitair;
            d.rente = w.contains(QStringLiteral("ANNUITEITSPERCENTAGE")) ? getal(w, QStringLiteral("ANNUITEITSPERCENTAGE"))
                                                                          : getal(w, QStringLiteral("ANNUITEITSPERCENTAGE") + label);
        }
        if (d.bedrag > 0)
            risico[n] = risicoJaarpremie(p, d, premieMaanden) / perJaar;
    }
    const double risicoTermijn = risico[0] + risico[1];
    const double rendement = getal(w, QStringLiteral("KEUZERENDEMENT"));
    std::vector<BetalingT> een;
    for (int m : betaalMaanden(perJaar, premieMaanden))
        een.push_back({m, 1.0});
    const double perEuro = waarde(een, rendement, maanden);
    const QString uitgangspunt = w.value(QStringLiteral("UITGANGSPUNT"));
    double premie = risicoTermijn;
    double kapitaal = 0;
    if (uitgangspunt == QLatin1String("DOELKAPITAAL")) {
        kapitaal = getal(w, QStringLiteral("DOELKAPITAAL"));
        premie += perEuro > 0 ? kapitaal / perEuro : 0;
    } else if (uitgangspunt == QLatin1String("BESCHIKBAREPREMIE")) {
        premie = getal(w, QStringLiteral("PREMIE"));
        kapitaal = std::max(0.0, premie - risicoTermijn) * perEuro;
    }
    const double spaar = std::max(0.0, premie - risicoTermijn);

    uit += regel(QStringLiteral("PREMIE"), bedrag(premie)) + regel(QStringLiteral("RISICOPREMIE VZ1"), bedrag(risico[0]))
        + regel(QStringLiteral("RISICOPREMIE VZ2"), bedrag(risico[1])) + regel(QStringLiteral("DOELKAPITAAL"), bedrag(kapitaal));
    struct ScenarioRendementT
    {
        const char *jaarNaam;
        const char *eindNaam;
        const char *productNaam;
        double rendement;
    };
    const ScenarioRendementT scenarios[] = {
        {"GEMIDDELD FONDSRENDEMENT", "EINDE GEMIDDELD FONDSRENDEMENT", "PRODUCTRENDEMENT GEMIDDELD", kRendementHistorisch},
        {"STANDAARD FONDSRENDEMENT", "EINDE STANDAARD FONDSRENDEMENT", "PRODUCTRENDEMENT STANDAARD", kRendementStandaard},
        {"PESSIMISTISCH RENDEMENT", "EINDE PESSIMISTISCH RENDEMENT", "PRODUCTRENDEMENT PESSIMISTISCH RENDEMENT",
         kRendementPessimistisch},
        {"KEUZERENDEMENT", "EINDE KEUZERENDEMENT", "PRODUCTRENDEMENT KEUZE", rendement},
    };
    std::vector<BetalingT> betalingen;
    for (int m : betaalMaanden(perJaar, premieMaanden))
        betalingen.push_back({m, spaar});
    for (const ScenarioRendementT &s : scenarios) {
        uit += regel(QLatin1String(s.productNaam), bedrag(std::max(0.0, s.rendement - 0.5)));
        for (int j = 1; j * 12 <= maanden + 11; ++j)
            uit += regel(QStringLiteral("JAAR%1 %2").arg(j, 3).arg(QLatin1String(s.jaarNaam)),
                         bedrag(waarde(betalingen, s.rendement, std::min(j * 12, maanden))));
        uit += regel(QLatin1String(s.eindNaam), bedrag(waarde(betalingen, s.rendement, maanden)));
    }
    uit += regel(QStringLiteral("EINDE GARANTIERENDEMENT"), bedrag(0));
    uit += regel(QStringLiteral("VERSIE"), versie(QLatin1String(kComponent)));
    if (start.isValid())
        uit += regel(QStringLiteral("GELDIGHEIDSDATUM"), start.addMonths(3).toString(QStringLiteral("ddMMyyyy")));
    return uit;
}

} // namespace si::reaal
