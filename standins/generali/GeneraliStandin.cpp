#include "standins/generali/GeneraliStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <cmath>

namespace si::generali {

namespace {

QDate generaliDatum(const QString &aTekst)
{
    for (const char *masker : {"dd-MM-yyyy", "d-M-yyyy", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(aTekst, QLatin1String(masker));
        if (d.isValid())
            return d;
    }
    return QDate();
}

double generaliLeeftijd(const QDate &aGeboren, const QDate &aOp)
{
    int jaren = aOp.year() - aGeboren.year();
    if (aOp < aGeboren.addYears(jaren))
        --jaren;
    return jaren;
}

int generaliTermijnen(char aTermijn)
{
    switch (aTermijn) {
    case 'K': return 4;
    case 'H': return 2;
    case 'J': return 1;
    default: return 12;
    }
}

// The first failing check's code, or 0.
int generaliControle(const RisicoVraagT &v, const QDate &anIngang, const QDate &anEinde, const QDate &aGeboren1,
                     const QDate &aGeboren2)
{
    const bool twee = v.geslacht2 != -1;
    if (!anIngang.isValid())
        return -10;
    if (anIngang.day() != 1)
        return -11;
    if (!anEinde.isValid())
        return -12;
    if (anEinde.day() != 1)
        return -13;
    if (!aGeboren1.isValid())
        return -14;
    if (twee && !aGeboren2.isValid())
        return -15;
    if (v.geslacht1 != 0 && v.geslacht1 != 1)
        return -16;
    if (v.geslacht2 < -1 || v.geslacht2 > 1)
        return -17;
    if (v.dekkingType != 0 && v.dekkingType != 1)
        return -18;
    if (v.daling < 0 || v.daling > 50)
        return -19;
    const double leeftijd1 = generaliLeeftijd(aGeboren1, anIngang);
    if (leeftijd1 < 18 || leeftijd1 > 70)
        return -20;
    const double leeftijd2 = twee ? generaliLeeftijd(aGeboren2, anIngang) : 0;
    if (twee && (leeftijd2 < 18 || leeftijd2 > 70))
        return -21;
    const int maanden = (anEinde.year() - anIngang.year()) * 12 + anEinde.month() - anIngang.month();
    if (maanden < 60)
        return -22;
    if (generaliLeeftijd(aGeboren1, anEinde) > 80)
        return -23;
    if (maanden > 600)
        return -24;
    if (twee && generaliLeeftijd(aGeboren2, anEinde) > 80)
        return -25;
    if (QByteArray("MKHJ").indexOf(v.termijn) < 0)
        return -26;
    if (QByteArray("SXFPG").indexOf(v.product) < 0)
        return -27;
    return 0;
}

} // namespace

QString risicoVerzoek(const RisicoVraagT &v)
{
    return QStringLiteral("geboorte1=%1\ngeslacht1=%2\nroker1=%3\ngeboorte2=%4\ngeslacht2=%5\nroker2=%6\ningang=%7\n"
                          "einde=%8\ntermijn=%9\n")
               .arg(v.geboorte1)
               .arg(v.geslacht1)
               .arg(v.roker1)
               .arg(v.geboorte2)
               .arg(v.geslacht2)
               .arg(v.roker2)
               .arg(v.ingang, v.einde, QString(QLatin1Char(v.termijn)))
        + QStringLiteral("bedrag=%1\ntype=%2\ndaling=%3\nproduct=%4\nafsluitprovisie=%5\ndoorlopendeprovisie=%6\n")
              .arg(bedrag(v.bedrag))
              .arg(v.dekkingType)
              .arg(bedrag(v.daling))
              .arg(QString(QLatin1Char(v.product)))
              .arg(bedrag(v.afsluitProvisie))
              .arg(bedrag(v.doorlopendeProvisie));
}

RisicoAntwoordT risico(const RisicoVraagT &v, ScenarioT aScenario)
{
    RisicoAntwoordT a;
    if (aScenario == ScenarioT::Weigering) {
        a.code = -99;
        a.melding = weigeringTekst(QLatin1String(kRisicoComponent));
        return a;
    }
    const QDate ingang = generaliDatum(v.ingang), einde = generaliDatum(v.einde);
    const QDate geboren1 = generaliDatum(v.geboorte1), geboren2 = generaliDatum(v.geboorte2);
    a.code = generaliControle(v, ingang, einde, geboren1, geboren2);
    if (a.code != 0)
        return a;

    const int maanden = (einde.year() - ingang.year()) * 12 + einde.month() - ingang.month();
    DekkingT dekking;
    dekking.bedrag = v.bedrag;
    dekking.maanden = maanden;
    if (v.dekkingType == 1 && v.daling == 0) {
        dekking.verloop = VerloopT::Lineair;
    } else if (v.dekkingType == 1) {
        dekking.verloop = VerloopT::Annuitair;
        dekking.rente = v.daling;
    }
    PersoonT p1{generaliLeeftijd(geboren1, ingang), v.geslacht1 == 1, v.roker1 == 1};
    double jaarpremie = risicoJaarpremie(p1, dekking, maanden);
    if (v.geslacht2 != -1) {
        PersoonT p2{generaliLeeftijd(geboren2, ingang), v.geslacht2 == 1, v.roker2 == 1};
        jaarpremie += risicoJaarpremie(p2, dekking, maanden);
    }
    jaarpremie *= 1 + 0.001 * v.afsluitProvisie + 0.002 * v.doorlopendeProvisie;
    a.premie = std::round(jaarpremie / generaliTermijnen(v.termijn) * 100) / 100;
    a.premieMaanden = maanden;
    if (a.premie < 10) {
        a.code = -28;
        a.premie = 0;
    }
    return a;
}

void SpaarT::zet(const QString &aNaam, const QVariant &aWaarde)
{
    for (auto &[naam, waarde] : fInvoer)
        if (naam == aNaam) {
            waarde = aWaarde;
            return;
        }
    fInvoer.emplace_back(aNaam, aWaarde);
}

QVariant SpaarT::invoer(const QString &aNaam) const
{
    for (const auto &[naam, waarde] : fInvoer)
        if (naam == aNaam)
            return waarde;
    return QVariant();
}

double SpaarT::getal(const QString &aNaam) const
{
    return invoer(aNaam).toDouble();
}

int SpaarT::bereken(ScenarioT aScenario)
{
    fUitvoer.clear();
    if (aScenario == ScenarioT::Weigering || label != QLatin1String("Generali GTV"))
        return kFout;
    const int maanden = int(std::lround(getal(QStringLiteral("DuurVerzekering")) * 12));
    if (maanden <= 0)
        return kFout;

    // The investment part at the funds' example returns.
    double rendement = 0;
    for (const auto &[naam, w] : fInvoer)
        if (naam.startsWith(QLatin1String("FondsInleg.")))
            rendement += w.toDouble() / 100.0
                * getal(QStringLiteral("FondsVoorbeeld.") + naam.mid(int(qstrlen("FondsInleg."))));
    std::vector<BetalingT> eenheid;
    for (int maand : betaalMaanden(12, maanden))
        eenheid.push_back({maand, 1.0});
    const double opbrengst = waarde(eenheid, rendement, maanden);
    double termijnpremie = opbrengst > 0 ? getal(QStringLiteral("VerzekerdKapitaal")) / opbrengst : 0;

    // The risk capitals of the insured persons.
    const QDate ingang = generaliDatum(invoer(QStringLiteral("Ingangsdatum")).toString());
    const auto risicopremie = [&](const QString &aNummer, const QString &aGeboorte, const QString &aGeslacht,
                                  const QString &aRoker) {
        const QString methode = invoer(QStringLiteral("OverlijdensDekking") + aNummer).toString();
        DekkingT d;
        d.maanden = maanden;
        if (methode.startsWith(QLatin1String("gelijkblijvend"))) {
            d.bedrag = getal(QStringLiteral("GelijkRisKap") + aNummer);
        } else if (methode.startsWith(QLatin1String("lineair"))) {
            d.verloop = VerloopT::Lineair;
            d.bedrag = getal(QStringLiteral("LinDalRisKap") + aNummer);
        }
        if (d.bedrag <= 0)
            return 0.0;
        const QDate geboren = generaliDatum(invoer(aGeboorte).toString());
        PersoonT p;
        if (geboren.isValid() && ingang.isValid())
            p.leeftijd = generaliLeeftijd(geboren, ingang);
        p.vrouw = invoer(aGeslacht).toString() == QLatin1String("vrouw");
        p.roker = invoer(aRoker).toString() == QLatin1String("ja");
        return risicoJaarpremie(p, d, maanden) / 12;
    };
    termijnpremie += risicopremie(QStringLiteral("1"), QStringLiteral("GbtDat"), QStringLiteral("Geslacht"),
                                  QStringLiteral("Roker"));
    if (invoer(QStringLiteral("Partner")).toString() == QLatin1String("ja"))
        termijnpremie += risicopremie(QStringLiteral("2"), QStringLiteral("GbtDatPartner"),
                                      QStringLiteral("GeslachtPartner"), QStringLiteral("Roker2"));

    // The savings part at the mortgage rate, without costs.
    const double spaar = getal(QStringLiteral("STHEindkapitaal"));
    const double i = groei(getal(QStringLiteral("SthHypRente")), 1) - 1;
    double spaarpremie = 0;
    if (spaar > 0)
        spaarpremie = i > 0 ? spaar * i / (std::pow(1 + i, maanden) - 1) : spaar / maanden;

    fUitvoer.emplace_back(QStringLiteral("Termijnpremie"), std::round(termijnpremie * 100) / 100);
    if (aScenario != ScenarioT::Ontbrekend)
        fUitvoer.emplace_back(QStringLiteral("SthTermijnPremie"), std::round(spaarpremie * 100) / 100);
    return 0;
}

int SpaarT::lees(const QString &aNaam, double &aWaarde) const
{
    for (const auto &[naam, w] : fUitvoer)
        if (naam == aNaam) {
            aWaarde = w;
            return 0;
        }
    return kOnbekendeNaam;
}

QString SpaarT::verzoek() const
{
    QString t = QStringLiteral("label=") + label + QLatin1Char('\n');
    for (const auto &[naam, w] : fInvoer)
        t += naam + QLatin1Char('=') + w.toString() + QLatin1Char('\n');
    return t;
}

} // namespace si::generali
