#include "standins/cardif/CardifStandin.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QDate>

#include <cmath>

namespace si::cardif {

namespace {

int cdfTermijnen(const QString &aTermijn)
{
    if (aTermijn == QLatin1String("K"))
        return 4;
    if (aTermijn == QLatin1String("H"))
        return 2;
    if (aTermijn == QLatin1String("J"))
        return 1;
    return 12;
}

PersoonT cdfPersoon(const XmlKnoopT &aKnoop, const QDate &aStart)
{
    PersoonT p;
    const QDate geboren = QDate::fromString(aKnoop.waarde(QStringLiteral("GEBOORTEDATUM")), QStringLiteral("yyyy-MM-dd"));
    if (geboren.isValid() && aStart.isValid()) {
        int jaren = aStart.year() - geboren.year();
        if (aStart < geboren.addYears(jaren))
            --jaren;
        p.leeftijd = jaren;
    }
    p.vrouw = aKnoop.waarde(QStringLiteral("GESLACHT")) == QLatin1String("V");
    p.roker = aKnoop.waarde(QStringLiteral("ROKER")) == QLatin1String("J");
    return p;
}

} // namespace

QString bereken(const QString &aVerzoek, ScenarioT aScenario)
{
    const QString kop = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><CARDIF_UIT>");
    if (aScenario == ScenarioT::Leeg)
        return QString();
    if (aScenario == ScenarioT::TeLang)
        return kop + QString(70000, QLatin1Char(' ')) + QStringLiteral("</CARDIF_UIT>");
    if (aScenario == ScenarioT::Weigering)
        return kop + QStringLiteral("<STATUS>42</STATUS><WAARSCHUWING>") + weigeringTekst(QLatin1String(kComponent))
               + QStringLiteral("</WAARSCHUWING></CARDIF_UIT>");
    if (aScenario == ScenarioT::Ontbrekend)
        return kop + QStringLiteral("<STATUS>0</STATUS><WAARSCHUWING/></CARDIF_UIT>");
    const std::optional<XmlKnoopT> v = XmlKnoopT::lees(aVerzoek);
    if (!v)
        return kop + QStringLiteral("<STATUS>99</STATUS><WAARSCHUWING>Onleesbaar verzoek</WAARSCHUWING></CARDIF_UIT>");
    const QDate start = QDate::fromString(v->waarde(QStringLiteral("INGANGSDATUM")), QStringLiteral("yyyy-MM-dd"));
    const int jaren = std::max(1, v->geheel(QStringLiteral("DUURVERZ")));
    int premieJaren = v->geheel(QStringLiteral("DUURPREMIE"));
    if (premieJaren <= 0 || premieJaren > jaren)
        premieJaren = jaren;
    const int n = cdfTermijnen(v->waarde(QStringLiteral("BETAALTERMIJN")));
    const double doel = v->getal(QStringLiteral("DOELVERMOGEN"));
    const double storting = v->getal(QStringLiteral("EXTRA_STORTING/BEDRAG"));
    const XmlKnoopT *hrf = v->kind(QStringLiteral("HRF"));
    const bool spaar = hrf && v->alle(QStringLiteral("FONDS")).empty();
    const double rendement = spaar ? hrf->getal(QStringLiteral("HYPOTHEEKRENTE")) : kRendementStandaard;

    std::vector<BetalingT> eenheid;
    for (int m : betaalMaanden(n, premieJaren * 12))
        eenheid.push_back({m, 1.0});
    const double factor = waarde(eenheid, rendement, jaren * 12);
    const double stortingEind = waarde({{0, storting}}, rendement, jaren * 12);
    const double spaarPremie = factor > 0 ? std::max(0.0, doel - stortingEind) / factor : 0;

    double risico = 0;
    for (const char *naam : {"AANVRAGER", "PARTNER"}) {
        const XmlKnoopT *p = v->kind(QLatin1String(naam));
        if (!p)
            continue;
        DekkingT dekking;
        dekking.bedrag = p->getal(QStringLiteral("VERZ_KAPITAAL"));
        dekking.maanden = jaren * 12;
        if (dekking.bedrag > 0)
            risico += risicoJaarpremie(cdfPersoon(*p, start), dekking, premieJaren * 12) / n;
    }
    const double premie = std::round((spaarPremie + risico) * 100) / 100;

    std::vector<BetalingT> betalingen{{0, storting}};
    for (const BetalingT &b : eenheid)
        betalingen.push_back({b.maand, spaarPremie});
    QString uit = kop + QStringLiteral("<STATUS>0</STATUS><WAARSCHUWING/><LAGE_PREMIE>") + bedrag(premie)
                  + QStringLiteral("</LAGE_PREMIE><RESULTAAT_VRIJE_KEUZE><RENDEMENT>") + bedrag(rendement)
                  + QStringLiteral("</RENDEMENT><VERSIE>") + versie(QLatin1String(kComponent)) + QStringLiteral("</VERSIE>");
    for (int j = 1; j <= jaren; ++j)
        uit += QStringLiteral("<OPBOUWWAARDE><JAAR>%1</JAAR><BEDRAG>%2</BEDRAG></OPBOUWWAARDE>")
                   .arg(j)
                   .arg(bedrag(std::round(waarde(betalingen, rendement, j * 12) * 100) / 100));
    uit += QStringLiteral("</RESULTAAT_VRIJE_KEUZE>");
    for (int j = 1; j <= jaren; ++j)
        uit += QStringLiteral("<SOM_PREMIE><BEDRAG>%1</BEDRAG></SOM_PREMIE>")
                   .arg(bedrag(storting + premie * n * std::min(j, premieJaren)));
    return uit + QStringLiteral("</CARDIF_UIT>");
}

} // namespace si::cardif
