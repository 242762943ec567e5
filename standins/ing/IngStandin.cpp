#include "standins/ing/IngStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace si::ing {

namespace {

QString ingWaarde(const QString &aVerzoek, const QString &aNaam)
{
    const QRegularExpression re(QLatin1Char('<') + aNaam + QStringLiteral(">([^<]*)</") + aNaam + QLatin1Char('>'));
    const QRegularExpressionMatch m = re.match(aVerzoek);
    return m.hasMatch() ? m.captured(1) : QString();
}

double ingGetal(const QString &aVerzoek, const QString &aNaam, double aStandaard = 0)
{
    bool ok = false;
    const double g = ingWaarde(aVerzoek, aNaam).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? g : aStandaard;
}

double ingLeeftijd(const QString &aGeboorte, const QString &aStart)
{
    const QDate geboren = QDate::fromString(aGeboorte, QStringLiteral("ddMMyyyy"));
    const QDate start = QDate::fromString(aStart, QStringLiteral("ddMMyyyy"));
    if (!geboren.isValid() || !start.isValid())
        return 40;
    int jaren = start.year() - geboren.year();
    if (start < geboren.addYears(jaren))
        --jaren;
    return jaren;
}

PersoonT ingPersoon(const QString &aVerzoek, int aNummer)
{
    const QString n = QString::number(aNummer);
    PersoonT p;
    p.leeftijd = ingLeeftijd(ingWaarde(aVerzoek, QStringLiteral("GebDatum") + n), ingWaarde(aVerzoek, QStringLiteral("IngangsDatum")));
    p.vrouw = ingWaarde(aVerzoek, QStringLiteral("Sexe") + n) == QLatin1String("V");
    const QString rookt = aNummer == 1 ? ingWaarde(aVerzoek, QStringLiteral("ROKENVERZEKERDE1"))
                                       : ingWaarde(aVerzoek, QStringLiteral("RokenVerzekerde2"));
    p.roker = rookt == QLatin1String("J");
    return p;
}

QString resultaat(const QString &aElementen)
{
    return QStringLiteral("<Functionresult>") + aElementen + QStringLiteral("</Functionresult>");
}

} // namespace

QString bereken(const QString &aVerzoek, ScenarioT aScenario)
{
    switch (aScenario) {
    case ScenarioT::Weigering:
        return resultaat(QStringLiteral("<status>9</status><melding>") + weigeringTekst(QLatin1String(kComponent))
                         + QStringLiteral("</melding>"));
    case ScenarioT::Leeg:
        return QString();
    case ScenarioT::Ontbrekend:
        return resultaat(QStringLiteral("<status>3</status>"));
    case ScenarioT::TeLang:
        return resultaat(QStringLiteral("<status>3</status>") + QString(70000, QLatin1Char(' ')));
    default:
        break;
    }
    const bool risico = aVerzoek.contains(QLatin1String("product='OR'"));
    const int jaren = std::max(1, int(ingGetal(aVerzoek, QStringLiteral("DuurInJaren"), 1)));
    const int termijnen = std::max(1, int(ingGetal(aVerzoek, QStringLiteral("Termijnen1"), 12)));
    const int aantal = int(ingGetal(aVerzoek, QStringLiteral("AantalVerzekerden"), 1));
    const QString tarief = ingWaarde(aVerzoek, QStringLiteral("Tarief"));

    DekkingT dekking;
    dekking.maanden = jaren * 12;
    if (tarief == QLatin1String("LD"))
        dekking.verloop = VerloopT::Lineair;
    else if (tarief == QLatin1String("AD")) {
        dekking.verloop = VerloopT::Annuitair;
        dekking.rente = ingGetal(aVerzoek, QStringLiteral("AnnuiteitenPerc"), 4);
    }
    double jaarPremie = 0;
    if (risico) {
        for (int n = 1; n <= std::min(aantal, 2); ++n) {
            dekking.bedrag = ingGetal(aVerzoek, QStringLiteral("Kapitaal") + QString::number(n));
            jaarPremie += risicoJaarpremie(ingPersoon(aVerzoek, n), dekking, jaren * 12);
        }
        return resultaat(QStringLiteral("<status>3</status><TotaalPremieOut>") + bedrag(jaarPremie / termijnen)
                         + QStringLiteral("</TotaalPremieOut>"));
    }
    // The capital insurance: savings towards the target plus the risk of the
    // insured amount above it in the first year.
    const double doel = ingGetal(aVerzoek, QStringLiteral("DoelKapitaal"));
    const double rendement = ingGetal(aVerzoek, QStringLiteral("Rendement4"), kRendementStandaard);
    const std::vector<int> maanden = betaalMaanden(termijnen, jaren * 12);
    std::vector<BetalingT> eenEuro;
    for (int m : maanden)
        eenEuro.push_back({m, 1.0});
    const double perEuro = waarde(eenEuro, rendement, jaren * 12);
    const double spaar = perEuro > 0 ? doel / perEuro : 0;
    for (int n = 1; n <= std::min(aantal, 2); ++n) {
        dekking.bedrag = std::max(0.0, ingGetal(aVerzoek, QStringLiteral("InitieleVerzekerdeSom") + QString::number(n)) - doel / 2);
        jaarPremie += risicoJaarpremie(ingPersoon(aVerzoek, n), dekking, jaren * 12);
    }
    return resultaat(QStringLiteral("<status>3</status><TermijnPremieOut>") + bedrag(spaar + jaarPremie / termijnen)
                     + QStringLiteral("</TermijnPremieOut>"));
}

} // namespace si::ing
