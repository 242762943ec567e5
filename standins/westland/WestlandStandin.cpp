#include "standins/westland/WestlandStandin.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QDate>
#include <QStringList>

#include <cmath>

namespace si::westland {

namespace {

double wuGetal(const XmlKnoopT &aKnoop, const QString &aPad)
{
    return aKnoop.getal(aPad);
}

// Age in whole years at the start from "yyyymmdd" texts.
double wuLeeftijd(const QString &aGeboorte, const QString &aStart)
{
    const QDate geboren = QDate::fromString(aGeboorte, QStringLiteral("yyyyMMdd"));
    const QDate start = QDate::fromString(aStart, QStringLiteral("yyyyMMdd"));
    if (!geboren.isValid() || !start.isValid())
        return 40;
    int jaren = start.year() - geboren.year();
    if (start < geboren.addYears(jaren))
        --jaren;
    return jaren;
}

QString jaren(const QString &aNaam, const std::vector<double> &aWaarden)
{
    QString t = QLatin1Char('<') + aNaam + QLatin1Char('>');
    for (std::size_t n = 0; n < aWaarden.size(); ++n)
        t += QStringLiteral("<Jr%1>%2</Jr%1>").arg(n).arg(bedrag(aWaarden[n]));
    return t + QStringLiteral("</") + aNaam + QLatin1Char('>');
}

PersoonT persoon(const XmlKnoopT &aBlok, const QString &aStart)
{
    PersoonT p;
    p.leeftijd = wuLeeftijd(aBlok.waarde(QStringLiteral("DatGeb")), aStart);
    p.vrouw = aBlok.waarde(QStringLiteral("kdGesl")) == QLatin1String("77");
    p.roker = aBlok.waarde(QStringLiteral("kdRoken")) == QLatin1String("1");
    return p;
}

QString risico(const XmlKnoopT &v, const QString &aStart)
{
    const int n = std::max(1, v.geheel(QStringLiteral("Producten/PlsRisico/nTot")));
    DekkingT dekking;
    dekking.bedrag = wuGetal(v, QStringLiteral("Producten/PlsRisico/BdrVrz"));
    dekking.maanden = n * 12;
    const int ris = v.geheel(QStringLiteral("Producten/PlsRisico/kdRis"));
    if (ris == 76)
        dekking.verloop = VerloopT::Lineair;
    else if (ris == 65) {
        dekking.verloop = VerloopT::Annuitair;
        dekking.rente = 8;
    }
    const int vrz = v.geheel(QStringLiteral("Producten/PlsRisico/kdVrz"));
    double jaarpremie = 0;
    if (vrz == 65 || vrz == 66)
        jaarpremie += risicoJaarpremie(persoon(*v.kind(QStringLiteral("Aanvrager")), aStart), dekking, n * 12);
    if (vrz == 80 || vrz == 66)
        jaarpremie += risicoJaarpremie(persoon(*v.kind(QStringLiteral("Partner")), aStart), dekking, n * 12);
    // Policy years 1 .. n in Jr1 .. Jrn (Jr0 the first year's as well), then
    // a year without premium.
    std::vector<double> premies(std::size_t(n) + 1, std::round(jaarpremie * 100) / 100);
    premies.push_back(0);
    return QStringLiteral("<Lasten>") + jaren(QStringLiteral("RisicoPolis"), premies) + QStringLiteral("</Lasten>");
}

QString spaar(const XmlKnoopT &v, const QString &aPrefix)
{
    const QString pad = QStringLiteral("Producten/Leningdeel/");
    const double kapitaal = wuGetal(v, pad + QStringLiteral("BdrLen"));
    const int looptijd = std::max(1, v.geheel(pad + QStringLiteral("nLenTot")));
    int premieJaren = v.geheel(pad + QStringLiteral("Detail/nPrm"));
    if (premieJaren <= 0 || premieJaren > looptijd)
        premieJaren = looptijd;
    double rendement = wuGetal(v, pad + QStringLiteral("Detail/iPls"));
    if (rendement <= 0)
        rendement = 3;
    std::vector<BetalingT> eenheid;
    for (int m : betaalMaanden(12, premieJaren * 12))
        eenheid.push_back({m, 1.0});
    const double factor = waarde(eenheid, rendement, looptijd * 12);
    const double maand = factor > 0 ? std::round(kapitaal / factor * 100) / 100 : 0;
    std::vector<double> premies(std::size_t(looptijd), 0.0);
    for (int j = 0; j < premieJaren; ++j)
        premies[std::size_t(j)] = maand * 12;
    std::vector<BetalingT> betalingen;
    for (const BetalingT &b : eenheid)
        betalingen.push_back({b.maand, maand});
    std::vector<double> waarden;
    for (int j = 0; j <= looptijd; ++j)
        waarden.push_back(std::round(waarde(betalingen, rendement, j * 12) * 100) / 100);
    return QStringLiteral("<Lasten>") + jaren(aPrefix + QStringLiteral("Polis"), premies) + QStringLiteral("</Lasten>")
           + QStringLiteral("<Vermogen>") + jaren(QStringLiteral("Afkoopwaarden") + aPrefix, waarden)
           + QStringLiteral("</Vermogen>");
}

// The Lage Lasten insurance (product id 11, or 50 for its loan part with
// the own-value cover) answers in its own "LLH" nodes.
bool lageLastenId(const QString &anId)
{
    return anId == QLatin1String("11") || anId == QLatin1String("50");
}

} // namespace

AntwoordT bereken(const QString &aVerzoek, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg)
        return {QString(), true};
    if (aScenario == ScenarioT::TeLang)
        return {QStringLiteral("<WUResultaat><Uitvoer>") + QString(40000, QLatin1Char(' '))
                    + QStringLiteral("</Uitvoer></WUResultaat>"),
                true};
    if (aScenario == ScenarioT::Weigering)
        return {QStringLiteral("<WUResultaat><Uitvoer><RetCode>12</RetCode></Uitvoer></WUResultaat>"), false};
    if (aScenario == ScenarioT::Ontbrekend)
        return {QStringLiteral("<WUResultaat><Uitvoer></Uitvoer></WUResultaat>"), true};
    const std::optional<XmlKnoopT> verzoek = XmlKnoopT::lees(aVerzoek.trimmed());
    if (!verzoek)
        return {QStringLiteral("<WUResultaat><Uitvoer><RetCode>53</RetCode></Uitvoer></WUResultaat>"), false};
    const QString start = verzoek->waarde(QStringLiteral("DatPass"));
    QString uitvoer;
    if (verzoek->kind(QStringLiteral("Producten")) && verzoek->kind(QStringLiteral("Producten"))->kind(QStringLiteral("PlsRisico")))
        uitvoer = risico(*verzoek, start);
    else
        uitvoer = spaar(*verzoek, lageLastenId(verzoek->waarde(QStringLiteral("Producten/Leningdeel/AID")))
                                      ? QStringLiteral("LLH")
                                      : QStringLiteral("SXH"));
    return {QStringLiteral("<WUResultaat><Uitvoer>") + uitvoer + QStringLiteral("</Uitvoer></WUResultaat>"), true};
}

} // namespace si::westland
