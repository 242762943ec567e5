#include "standins/dbvspaar/DbvSpaarStandin.h"

#include "standins/core/SiKern.h"

#include <cmath>
#include <vector>

namespace si::dbvspaar {

namespace {

struct PrijsT
{
    QString fout;
    double risicoPerMaand = 0;
    double spaarLaag = 0;
    double spaarHoog = 0;
    int maanden = 0;
    int maandenHoog = 0;
};

double dbvEenPerMaand(int aVan, int aTot, double aRente, int aOpMaand)
{
    std::vector<BetalingT> b;
    for (int m = aVan; m < aTot; ++m)
        b.push_back({m, 1.0});
    return waarde(b, aRente, aOpMaand);
}

PrijsT dbvPrijs(const VraagT &v)
{
    PrijsT p;
    p.maanden = v.looptijdJaren * 12;
    if (v.kapitaal <= 0 || p.maanden <= 0) {
        p.fout = QStringLiteral("Demonstratie: kapitaal of looptijd ontbreekt.");
        return p;
    }
    const int aantal = v.aantalVerzekerden >= 2 ? 2 : 1;
    for (int i = 0; i < aantal; ++i) {
        const int leeftijd = i == 0 ? v.leeftijd1 : v.leeftijd2;
        if (leeftijd < 18) {
            p.fout = QStringLiteral("Demonstratie: een verzekerde is jonger dan 18 jaar.");
            return p;
        }
        PersoonT persoon;
        persoon.leeftijd = leeftijd;
        persoon.vrouw = (i == 0 ? v.geslacht1 : v.geslacht2) == 86;
        DekkingT d;
        d.bedrag = v.kapitaal;
        d.maanden = p.maanden;
        p.risicoPerMaand += risicoJaarpremie(persoon, d, p.maanden) / 12.0;
    }
    const double alle = dbvEenPerMaand(0, p.maanden, v.rente, p.maanden);
    if (v.metHoogLaag) {
        p.maandenHoog = std::min(std::max(v.maandenHoog, 0), p.maanden);
        const double hoog = dbvEenPerMaand(0, p.maandenHoog, v.rente, p.maanden);
        const double r = v.verhouding > 0 ? v.verhouding : 1;
        p.spaarLaag = v.kapitaal / (alle + (r - 1) * hoog);
        p.spaarHoog = r * p.spaarLaag;
    } else {
        const double g = waarde({{0, 1.0}}, v.rente, p.maanden);
        p.spaarLaag = std::max(0.0, (v.kapitaal - v.aanvangsstorting * g) / alle);
        p.spaarHoog = p.spaarLaag;
    }
    return p;
}

QString dbvFout(const QString &aTekst)
{
    return QStringLiteral("<error><errormessage>") + aTekst.toHtmlEscaped() + QStringLiteral("</errormessage></error>");
}

QString dbvPremie(double aBedrag)
{
    return QStringLiteral("<MaandPremie>") + bedrag(std::round(aBedrag * 100) / 100) + QStringLiteral("</MaandPremie>");
}

} // namespace

QString aanvraag(const VraagT &v, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Weigering)
        return dbvFout(weigeringTekst(QLatin1String(kComponent)));
    if (aScenario == ScenarioT::Leeg)
        return QString();
    const PrijsT p = dbvPrijs(v);
    if (!p.fout.isEmpty())
        return dbvFout(p.fout);
    QString uit = QStringLiteral("<berekening>");
    if (v.metHoogLaag)
        uit += QStringLiteral("<Start>") + dbvPremie(p.spaarHoog + p.risicoPerMaand) + QStringLiteral("</Start>");
    else if (v.aanvangsstorting > 0)
        uit += QStringLiteral("<Start>") + dbvPremie(v.aanvangsstorting) + QStringLiteral("</Start>");
    if (aScenario != ScenarioT::Ontbrekend)
        uit += QStringLiteral("<Vervolg>") + dbvPremie(p.spaarLaag + p.risicoPerMaand) + QStringLiteral("</Vervolg>");
    return uit + QStringLiteral("<versie>") + versie(QStringLiteral("DbvSpaarInvest")) + QStringLiteral("</versie></berekening>");
}

QString overzicht(const VraagT &v, ScenarioT aScenario)
{
    const PrijsT p = dbvPrijs(v);
    if (!p.fout.isEmpty() || aScenario == ScenarioT::Weigering)
        return dbvFout(p.fout.isEmpty() ? weigeringTekst(QLatin1String(kComponent)) : p.fout);
    QString uit = QStringLiteral("<overzicht><kop><product>") + versie(QStringLiteral("DbvSpaarInvest"))
        + QStringLiteral("</product></kop>");
    for (int jaar = 1; jaar * 12 <= p.maanden; ++jaar) {
        std::vector<BetalingT> betaald;
        if (!v.metHoogLaag && v.aanvangsstorting > 0)
            betaald.push_back({0, v.aanvangsstorting});
        double spaar = 0;
        for (int m = 0; m < 12 * jaar; ++m) {
            const double premie = m < p.maandenHoog ? p.spaarHoog : p.spaarLaag;
            betaald.push_back({m, premie});
            if (m >= 12 * (jaar - 1))
                spaar += premie;
        }
        uit += QStringLiteral("<jaar><waardepolis>%1</waardepolis><risicopremie>%2</risicopremie><spaarpremie>%3</spaarpremie></jaar>")
                   .arg(bedrag(waarde(betaald, v.rente, 12 * jaar)), bedrag(p.risicoPerMaand * 12), bedrag(spaar));
    }
    return uit + QStringLiteral("</overzicht>");
}

QString tekst(const VraagT &v)
{
    return QStringLiteral("kapitaal=%1 rente=%2 start=%3 jaren=%4 aantal=%5 storting=%6 g1=%7 l1=%8 g2=%9 l2=%10 hooglaag=%11 "
                          "maandenhoog=%12 verhouding=%13")
        .arg(bedrag(v.kapitaal), bedrag(v.rente), v.startdatum)
        .arg(v.looptijdJaren)
        .arg(v.aantalVerzekerden)
        .arg(bedrag(v.aanvangsstorting))
        .arg(v.geslacht1)
        .arg(v.leeftijd1)
        .arg(v.geslacht2)
        .arg(v.leeftijd2)
        .arg(v.metHoogLaag ? 1 : 0)
        .arg(v.maandenHoog)
        .arg(bedrag(v.verhouding));
}

} // namespace si::dbvspaar
