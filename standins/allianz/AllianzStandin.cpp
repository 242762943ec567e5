#include "standins/allianz/AllianzStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <QMap>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace si::allianz {

namespace {

using AttributenT = QMap<QString, QString>;

// Every element of the request by name, with its attributes (repeated
// elements in order).
QMultiMap<QString, AttributenT> elementen(const QString &aTekst, bool *aLeesbaar)
{
    QMultiMap<QString, AttributenT> uit;
    QXmlStreamReader r(aTekst);
    QList<QPair<QString, AttributenT>> volgorde;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        AttributenT a;
        for (const QXmlStreamAttribute &at : r.attributes())
            a.insert(at.qualifiedName().toString(), at.value().toString());
        volgorde.append({r.name().toString(), a});
    }
    *aLeesbaar = !r.hasError() && !volgorde.isEmpty();
    // QMultiMap gives the last inserted first: insert in reverse.
    for (auto i = volgorde.crbegin(); i != volgorde.crend(); ++i)
        uit.insert(i->first, i->second);
    return uit;
}

QDate allianzDag(const QString &aTekst)
{
    return QDate::fromString(aTekst, QStringLiteral("yyyy-MM-dd"));
}

double allianzGetal(const QString &aTekst)
{
    return QString(aTekst).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

int allianzMaanden(const QDate &aVan, const QDate &aTot)
{
    if (!aVan.isValid() || !aTot.isValid())
        return 0;
    return (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
}

QString risicoFout(const QString &aTekst)
{
    return QStringLiteral("<fout tekst=\"") + aTekst.toHtmlEscaped() + QStringLiteral("\"/>\r\n");
}

} // namespace

QByteArray risicoAntwoord(const QByteArray &aVerzoek, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg)
        return QByteArray();
    QString uit = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<resultaat xmlns=\"rkAPI\" "
                                 "commando=\"berekenRisico\">\r\n<rekenkern versienummer=\"")
        + versie(QLatin1String(kComponent)) + QStringLiteral("\"/>\r\n");
    const QString slot = QStringLiteral("</resultaat>\r\n");
    bool leesbaar = false;
    const QMultiMap<QString, AttributenT> e = elementen(QString::fromLatin1(aVerzoek), &leesbaar);
    if (aScenario == ScenarioT::Weigering)
        return (uit + risicoFout(weigeringTekst(QLatin1String(kComponent))) + slot).toUtf8();
    if (!leesbaar || !e.contains(QStringLiteral("risico_nieuw_leven")))
        return (uit + risicoFout(QStringLiteral("Demonstratie: het verzoek is geen leesbaar rkAPI-document.")) + slot)
            .toUtf8();
    if (aScenario == ScenarioT::Ontbrekend)
        return (uit + slot).toUtf8();
    const AttributenT risico = e.value(QStringLiteral("risico_nieuw_leven"));
    const QDate start = allianzDag(risico.value(QStringLiteral("ingangsdatum")));
    const int maanden = std::max(12, allianzMaanden(start, allianzDag(risico.value(QStringLiteral("einddatum")))));
    QMap<QString, PersoonT> personen;
    for (const char *naam : {"persoon", "partner"})
        for (const AttributenT &p : e.values(QLatin1String(naam))) {
            PersoonT persoon;
            const QDate geboorte = allianzDag(p.value(QStringLiteral("geboortedatum")));
            persoon.leeftijd = geboorte.isValid() && start.isValid() ? geboorte.daysTo(start) / 365.25 : 40;
            persoon.vrouw = p.value(QStringLiteral("geslacht")) == QLatin1String("V");
            persoon.roker = p.value(QStringLiteral("roker")) == QLatin1String("true");
            personen.insert(p.value(QStringLiteral("id")), persoon);
        }
    double jaar = 0;
    for (const AttributenT &d : e.values(QStringLiteral("risico_dekking_nieuw_leven"))) {
        DekkingT dekking;
        dekking.bedrag = allianzGetal(d.value(QStringLiteral("verzekerdbedrag")));
        dekking.maanden = maanden;
        const QString schema = d.value(QStringLiteral("schema"));
        if (schema == QLatin1String("3")) {
            dekking.verloop = VerloopT::Lineair;
            dekking.eindbedrag = allianzGetal(d.value(QStringLiteral("eindbedrag")));
        } else if (schema == QLatin1String("2")) {
            dekking.verloop = VerloopT::Annuitair;
            dekking.rente = allianzGetal(d.value(QStringLiteral("annuiteitenpercentage"))) * 100;
        }
        jaar += risicoJaarpremie(personen.value(d.value(QStringLiteral("persoon_id"))), dekking, maanden);
    }
    const QString frequentie = risico.value(QStringLiteral("betalingsfrequentie"));
    const double premie = frequentie == QLatin1String("M") ? jaar / 12 : jaar;
    uit += QStringLiteral("<risico_nieuw_leven id=\"1\" betalingsfrequentie=\"%1\" premie=\"%2\"/>\r\n")
               .arg(frequentie.toHtmlEscaped(), bedrag(premie));
    // The term premium and the yearly premiums, one per policy year, as the
    // term-life product reads them.
    QStringList jaren;
    for (int j = 0; j < maanden / 12; ++j)
        jaren << bedrag(jaar);
    uit += QStringLiteral("<termijnpremie>%1</termijnpremie>\r\n<jaarpremies>%2</jaarpremies>\r\n")
               .arg(bedrag(premie), jaren.join(QLatin1Char(';')));
    return (uit + slot).toUtf8();
}

QString scenariosResultaat(const QString &aVerzoek, bool aOntbrekend)
{
    bool leesbaar = false;
    const QMultiMap<QString, AttributenT> e = elementen(aVerzoek, &leesbaar);
    if (!leesbaar || !e.contains(QStringLiteral("verzekering")) || aOntbrekend)
        return QStringLiteral("<berekenScenariosResultaat/>");
    const AttributenT v = e.value(QStringLiteral("verzekering"));
    const QDate start = allianzDag(v.value(QStringLiteral("ingangsdatum")));
    const int maanden = std::max(1, allianzMaanden(start, allianzDag(v.value(QStringLiteral("einddatum")))));
    // berekenSpaarHypotheek has no return scenario: its loan's rate serves.
    const double rendement = allianzGetal(e.contains(QStringLiteral("rendementscenario"))
                                              ? e.value(QStringLiteral("rendementscenario")).value(QStringLiteral("rendement"))
                                              : e.value(QStringLiteral("lening")).value(QStringLiteral("rente")))
        * 100;
    const double doel = allianzGetal(v.value(QStringLiteral("doelkapitaal")));
    const double extra = allianzGetal(e.value(QStringLiteral("extra_storting")).value(QStringLiteral("bedrag")));
    const QString f = v.value(QStringLiteral("betalingsfrequentie"));
    const int perJaar = f == QLatin1String("M") ? 12 : f == QLatin1String("K") ? 4 : f == QLatin1String("H") ? 2
        : f == QLatin1String("J")                                                                   ? 1
                                                                                                    : 0;
    std::vector<BetalingT> een;
    if (perJaar > 0)
        for (int m : betaalMaanden(perJaar, maanden))
            een.push_back({m, 1.0});
    else
        een.push_back({0, 1.0});
    const double perEuro = waarde(een, rendement, maanden);
    const double rest = std::max(0.0, doel - waarde({{0, extra}}, rendement, maanden));
    const double premie = perEuro > 0 ? rest / perEuro : 0;
    std::vector<BetalingT> alle;
    for (const BetalingT &b : een)
        alle.push_back({b.maand, b.bedrag * premie});
    if (extra > 0)
        alle.push_back({0, extra});
    QStringList verloop;
    for (int j = 1; j <= maanden / 12 + 1; ++j)
        verloop << bedrag(waarde(alle, rendement, std::min(maanden, 12 * j)));
    return QStringLiteral("<berekenScenariosResultaat><verzekering termijnpremie=\"%1\" waardeverloop=\"%2\"/>"
                          "</berekenScenariosResultaat>")
        .arg(bedrag(premie), verloop.join(QLatin1Char(';')));
}

QString versieResultaat()
{
    return QStringLiteral("<versie><rekenkernversie versienummer=\"") + versie(QLatin1String(kComponent))
        + QStringLiteral("\"/></versie>");
}

} // namespace si::allianz
