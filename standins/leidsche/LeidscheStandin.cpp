#include "standins/leidsche/LeidscheStandin.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QDate>

#include <cmath>

namespace si::leidsche {

namespace {

PersoonT ldvPersoon(const XmlKnoopT &aKnoop, const QDate &aStart)
{
    PersoonT p;
    const QDate geboren = QDate::fromString(aKnoop.waarde(QStringLiteral("geboortedatum")), QStringLiteral("ddMMyyyy"));
    if (geboren.isValid() && aStart.isValid()) {
        int jaren = aStart.year() - geboren.year();
        if (aStart < geboren.addYears(jaren))
            --jaren;
        p.leeftijd = jaren;
    }
    p.vrouw = aKnoop.waarde(QStringLiteral("geslacht")) == QLatin1String("F");
    p.roker = aKnoop.waarde(QStringLiteral("rookgedrag")) == QLatin1String("1");
    return p;
}

int termijnen(const QString &aBetaling)
{
    const int n = aBetaling.toInt();
    return n >= 1 && n <= 12 ? n : 1;
}

} // namespace

QString bereken(const QString &anAanvraag, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg)
        return QString();
    if (aScenario == ScenarioT::TeLang)
        return QStringLiteral("<lrm>") + QString(60000, QLatin1Char(' ')) + QStringLiteral("</lrm>");
    if (aScenario == ScenarioT::Weigering)
        return QStringLiteral("<?xml version=\"1.0\"?><lrm><fouten><fout_01>") + weigeringTekst(QLatin1String(kComponent))
               + QStringLiteral("</fout_01></fouten></lrm>");
    if (aScenario == ScenarioT::Ontbrekend)
        return QStringLiteral("<?xml version=\"1.0\"?><lrm><premiegegevens/></lrm>");
    const std::optional<XmlKnoopT> a = XmlKnoopT::lees(anAanvraag);
    if (!a)
        return QStringLiteral("<?xml version=\"1.0\"?><lrm><fouten><fout_01>Onleesbare aanvraag</fout_01></fouten></lrm>");
    const QString v = QStringLiteral("verzekeringsgegevens/");
    const QDate start = QDate::fromString(a->waarde(v + QStringLiteral("ingangsdatum")), QStringLiteral("ddMMyyyy"));
    const int jaren = std::max(1, a->geheel(v + QStringLiteral("looptijd")));
    const QString r = v + QStringLiteral("risicoperioden/risicoperiode/");
    DekkingT dekking;
    dekking.bedrag = a->getal(r + QStringLiteral("ubo"));
    dekking.maanden = jaren * 12;
    const QString type = a->waarde(r + QStringLiteral("dekkingtype"));
    if (type == QLatin1String("LD"))
        dekking.verloop = VerloopT::Lineair;
    else if (type == QLatin1String("AD")) {
        dekking.verloop = VerloopT::Annuitair;
        dekking.rente = a->getal(r + QStringLiteral("ubodalingperc"));
    }
    std::vector<PersoonT> personen;
    for (const char *naam : {"verzekerdegegevens", "medeverzekerdegegevens"})
        if (const XmlKnoopT *k = a->kind(QLatin1String(naam)))
            personen.push_back(ldvPersoon(*k, start));
    double jaarpremie = 0;
    for (const PersoonT &p : personen)
        jaarpremie += risicoJaarpremie(p, dekking, jaren * 12);
    const int n = termijnen(a->waarde(v + QStringLiteral("premiebetaling")));
    QString uit = QStringLiteral("<?xml version=\"1.0\"?><lrm><versie>") + versie(QLatin1String(kComponent))
                  + QStringLiteral("</versie><premiegegevens><termijnpremie>") + bedrag(jaarpremie / n)
                  + QStringLiteral("</termijnpremie>");
    if (a->waarde(v + QStringLiteral("product")) == QLatin1String("01")) {
        uit += QStringLiteral("<verloop>");
        for (int j = 0; j < jaren; ++j) {
            double premie = 0;
            for (const PersoonT &p : personen)
                premie += sterftekans(p, p.leeftijd + j) * dekkingInJaar(dekking, j) * (1 + kOpslag) / (1 + kRisicoRente / 100);
            uit += QStringLiteral("<eenjrispremdata><jaar>%1</jaar><premie>%2</premie></eenjrispremdata>")
                       .arg(j + 1)
                       .arg(bedrag(premie));
        }
        uit += QStringLiteral("</verloop>");
    }
    return uit + QStringLiteral("</premiegegevens></lrm>");
}

} // namespace si::leidsche
