#include "standins/abnamro/AbnAmroStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace si::abnamro {

namespace {

using SectieT = QMap<QString, QString>;

// Sections and keys by their lower-case names.
QMap<QString, SectieT> abnLeesIni(const QByteArray &aTekst)
{
    QMap<QString, SectieT> secties;
    QString sectie;
    for (QString regel : QString::fromLatin1(aTekst).split(QLatin1Char('\n'))) {
        regel = regel.trimmed();
        if (regel.startsWith(QLatin1Char('[')) && regel.endsWith(QLatin1Char(']'))) {
            sectie = regel.mid(1, regel.size() - 2).toLower();
            secties[sectie];
            continue;
        }
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (is > 0 && !sectie.isEmpty())
            secties[sectie].insert(regel.left(is).trimmed().toLower(), regel.mid(is + 1).trimmed());
    }
    return secties;
}

double abnLeesGetal(const QString &aTekst)
{
    return QString(aTekst).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QDate abnLeesDatum(const QString &aTekst)
{
    return QDate::fromString(aTekst, QStringLiteral("ddMMyyyy"));
}

int abnMaanden(const QDate &aVan, const QDate &aTot)
{
    if (!aVan.isValid() || !aTot.isValid())
        return 0;
    return (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
}

int abnPerJaar(const QString &aTermijn)
{
    const QString t = aTermijn.toLower();
    if (t == QLatin1String("kwartaal"))
        return 4;
    if (t == QLatin1String("halfjaar"))
        return 2;
    if (t == QLatin1String("jaar"))
        return 1;
    return 12;
}

// The payments of a premium section of amount aBedrag.
std::vector<BetalingT> abnPremies(const SectieT &aSectie, const QDate &aStart, double aBedrag)
{
    const QDate begin = abnLeesDatum(aSectie.value(QStringLiteral("begindatum")));
    const QDate eind = abnLeesDatum(aSectie.value(QStringLiteral("einddatum")));
    const int vanaf = std::max(0, abnMaanden(aStart, begin));
    const int maanden = abnMaanden(begin, eind);
    std::vector<BetalingT> betalingen;
    if (maanden <= 0) {
        betalingen.push_back({vanaf, aBedrag});
        return betalingen;
    }
    for (int m : betaalMaanden(abnPerJaar(aSectie.value(QStringLiteral("termijn"))), maanden))
        betalingen.push_back({vanaf + m, aBedrag});
    return betalingen;
}

QString abnRegel(const QString &aNaam, const QString &aWaarde)
{
    return aNaam + QStringLiteral(": ") + aWaarde + QStringLiteral("\r\n");
}

} // namespace

QByteArray antwoord(const QByteArray &aVerzoek, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg)
        return QByteArray();
    QString uit = abnRegel(QStringLiteral("Versie_Nr"), versie(QStringLiteral("AOB23w32")));
    const QMap<QString, SectieT> ini = abnLeesIni(aVerzoek);
    if (aScenario == ScenarioT::Weigering)
        return (uit + abnRegel(QStringLiteral("Return_Code"), QStringLiteral("1"))
                + abnRegel(QStringLiteral("Foutboodschap"), weigeringTekst(QLatin1String(kComponent))))
            .toLatin1();
    const SectieT contract = ini.value(QStringLiteral("contract"));
    const QDate start = abnLeesDatum(contract.value(QStringLiteral("begindatum")));
    const QDate eind = abnLeesDatum(contract.value(QStringLiteral("einddatum")));
    if (!ini.contains(QStringLiteral("contract")) || !start.isValid() || !eind.isValid())
        return (uit + abnRegel(QStringLiteral("Return_Code"), QStringLiteral("2"))
                + abnRegel(QStringLiteral("Foutboodschap"),
                           QStringLiteral("Demonstratie: abnamro.ini is geen geldig verzoek.")))
            .toLatin1();
    uit += abnRegel(QStringLiteral("Return_Code"), QStringLiteral("0"));
    uit += abnRegel(QStringLiteral("Foutboodschap"), QString());

    const int maanden = std::max(1, abnMaanden(start, eind));
    const SectieT premie1 = ini.value(QStringLiteral("premie1"));
    const SectieT rendement = ini.value(QStringLiteral("rendement1"));
    const double spaardeel = std::clamp(abnLeesGetal(premie1.value(QStringLiteral("spaardeel"), QStringLiteral("1"))),
                                        0.0, 1.0);
    const double r = spaardeel * abnLeesGetal(rendement.value(QStringLiteral("sparen")))
        + (1 - spaardeel) * abnLeesGetal(rendement.value(QStringLiteral("beleggen")));

    // What is paid besides the premium: a second premium and the deposits.
    std::vector<BetalingT> vast;
    double hoog = 0;
    if (ini.contains(QStringLiteral("premie2"))) {
        const SectieT premie2 = ini.value(QStringLiteral("premie2"));
        hoog = abnLeesGetal(premie2.value(QStringLiteral("bedrag")));
        for (const BetalingT &b : abnPremies(premie2, start, hoog))
            vast.push_back(b);
    }
    for (auto it = ini.cbegin(); it != ini.cend(); ++it)
        if (it.key().startsWith(QLatin1String("storting"))) {
            const int maand = std::max(0, abnMaanden(start, abnLeesDatum(it->value(QStringLiteral("datum")))));
            vast.push_back({maand, abnLeesGetal(it->value(QStringLiteral("bedrag")))});
        }

    const double doel = abnLeesGetal(ini.value(QStringLiteral("doelkapitaal")).value(QStringLiteral("kapitaal")));
    double premie = abnLeesGetal(premie1.value(QStringLiteral("bedrag")));
    if (contract.value(QStringLiteral("rekenrichting")).compare(QLatin1String("Premie"), Qt::CaseInsensitive) == 0) {
        const double perEuro = waarde(abnPremies(premie1, start, 1.0), r, maanden);
        premie = perEuro > 0 ? std::max(0.0, doel - waarde(vast, r, maanden)) / perEuro : 0;
    }
    std::vector<BetalingT> alle = abnPremies(premie1, start, premie);
    alle.insert(alle.end(), vast.begin(), vast.end());
    const double kapitaal = waarde(alle, r, maanden);

    uit += abnRegel(QStringLiteral("Doelkapitaal"), bedrag(kapitaal));
    uit += abnRegel(QStringLiteral("Premie Hoog"), bedrag(hoog));
    if (aScenario == ScenarioT::Ontbrekend)
        return uit.toLatin1();
    uit += abnRegel(QStringLiteral("Premie Laag"), bedrag(premie));
    for (int jaar = 1; 12 * (jaar - 1) < maanden; ++jaar) {
        const int maand = std::min(maanden, 12 * jaar);
        uit += abnRegel(start.addMonths(maand).toString(QStringLiteral("ddMMyyyy")), bedrag(waarde(alle, r, maand)));
    }
    uit += abnRegel(QStringLiteral("AO Premie"), QStringLiteral("0"));
    return uit.toLatin1();
}

} // namespace si::abnamro
