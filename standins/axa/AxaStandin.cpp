#include "standins/axa/AxaStandin.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QDate>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace si::axa {

namespace {

QDate axaDag(const QString &aTekst)
{
    return QDate::fromString(aTekst.trimmed(), QStringLiteral("yyyy-MM-dd"));
}

int axaMaanden(const QDate &aVan, const QDate &aTot)
{
    if (!aVan.isValid() || !aTot.isValid())
        return 0;
    return (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
}

int axaPerJaar(const QString &aTermijn)
{
    if (aTermijn == QLatin1String("4"))
        return 4;
    if (aTermijn == QLatin1String("2"))
        return 2;
    if (aTermijn == QLatin1String("1"))
        return 1;
    return 12;
}

std::vector<BetalingT> axaReeks(int aPerJaar, int aMaanden, double aBedrag)
{
    std::vector<BetalingT> b;
    if (aMaanden > 0 && aBedrag != 0)
        for (int m : betaalMaanden(aPerJaar, aMaanden))
            b.push_back({m, aBedrag});
    return b;
}

PersoonT axaPersoon(const XmlKnoopT &aPersoon, const QDate &aStart)
{
    PersoonT p;
    const QDate geboorte = axaDag(aPersoon.waarde(QStringLiteral("geboortedatum")));
    p.leeftijd = geboorte.isValid() && aStart.isValid() ? geboorte.daysTo(aStart) / 365.25 : 40;
    p.vrouw = aPersoon.waarde(QStringLiteral("geslacht")) == QLatin1String("V");
    return p;
}

} // namespace

QByteArray antwoord(const QByteArray &aVerzoek, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg || aScenario == ScenarioT::Weigering)
        return QByteArray();
    const std::optional<XmlKnoopT> verzoek = XmlKnoopT::lees(QString::fromUtf8(aVerzoek));
    const XmlKnoopT leeg;
    const XmlKnoopT &v = verzoek ? *verzoek : leeg;
    const QDate start = axaDag(v.waarde(QStringLiteral("verzekering/ingangsdatum")));
    const int maanden = std::max(1, axaMaanden(start, axaDag(v.waarde(QStringLiteral("verzekering/einddatum")))));
    const QString financiering = QStringLiteral("verzekering/dekkingen/financiering/");
    const int perJaar = axaPerJaar(v.waarde(financiering + QStringLiteral("betalingstermijn")));
    const int premieMaanden =
        std::clamp(axaMaanden(start, axaDag(v.waarde(financiering + QStringLiteral("einddatumpremie")))), 0, maanden);
    const int hoogMaanden =
        std::clamp(axaMaanden(start, axaDag(v.waarde(financiering + QStringLiteral("einddatumpremiehoog")))), 0, maanden);
    const double hoog = v.getal(financiering + QStringLiteral("premiehoog"));
    const double extra = v.getal(QStringLiteral("verzekering/uldepot/extraaanvangsstorting"));
    const double doel = v.getal(QStringLiteral("verzekering/uldepot/doelkapitaal"));
    const XmlKnoopT *depot = nullptr;
    if (const XmlKnoopT *u = v.kind(QStringLiteral("verzekering")))
        if ((u = u->kind(QStringLiteral("uldepot"))) && (u = u->kind(QStringLiteral("depot"))))
            depot = u->kind(QStringLiteral("fondsdepot"));
    const double r = depot ? depot->getal(QStringLiteral("rekenrendement")) : kRendementStandaard;

    std::vector<BetalingT> vast = axaReeks(perJaar, hoogMaanden, hoog);
    if (extra > 0)
        vast.push_back({0, extra});
    const double perEuro = waarde(axaReeks(perJaar, premieMaanden, 1.0), r, maanden);
    const double spaar = perEuro > 0 ? std::max(0.0, doel - waarde(vast, r, maanden)) / perEuro : 0;
    std::vector<BetalingT> alle = axaReeks(perJaar, premieMaanden, spaar);
    alle.insert(alle.end(), vast.begin(), vast.end());

    std::vector<const XmlKnoopT *> personen;
    if (const XmlKnoopT *relaties = v.kind(QStringLiteral("relaties")))
        for (const char *naam : {"verzekerde1", "verzekerde2"})
            if (const XmlKnoopT *p = relaties->kind(QLatin1String(naam)))
                personen.push_back(p);

    QByteArray uit;
    QXmlStreamWriter xml(&uit);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeComment(QStringLiteral(" AXAcc.exe v") + versie(QStringLiteral("axacc"))
                     + QStringLiteral(" Copyright Demonstratie "));
    xml.writeStartElement(QStringLiteral("offerteparameters"));
    xml.writeStartElement(QStringLiteral("dekkingen"));
    xml.writeStartElement(QStringLiteral("depotrendementen"));
    xml.writeStartElement(QStringLiteral("doelkapitaal"));
    xml.writeTextElement(QStringLiteral("rekenrendement"), bedrag(waarde(alle, r, maanden)));
    xml.writeTextElement(QStringLiteral("historischrendement"), bedrag(waarde(alle, kRendementHistorisch, maanden)));
    xml.writeTextElement(QStringLiteral("brutorendement"), bedrag(waarde(alle, kRendementStandaard, maanden)));
    xml.writeTextElement(QStringLiteral("pessimistischrendement"),
                         bedrag(waarde(alle, kRendementPessimistisch, maanden)));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("premies"));
    const double deel = personen.empty() ? 1.0 : 1.0 / double(personen.size());
    auto soort = [&](const QString &aSoort, const QString &aVeld, auto aBedrag) {
        xml.writeStartElement(aSoort);
        for (std::size_t i = 0; i < std::max<std::size_t>(1, personen.size()); ++i) {
            xml.writeStartElement(QStringLiteral("verzekerde%1").arg(i + 1));
            xml.writeTextElement(aVeld, bedrag(aBedrag(i)));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    };
    soort(QStringLiteral("vast"), QStringLiteral("premie"), [&](std::size_t i) {
        double risico = 0;
        if (i < personen.size()) {
            DekkingT dekking;
            dekking.bedrag = v.getal(QStringLiteral("verzekering/dekkingen/overlijdensrisico/uitkovlvz%1").arg(i + 1));
            dekking.maanden = maanden;
            if (dekking.bedrag > 0)
                risico = risicoJaarpremie(axaPersoon(*personen[i], start), dekking, premieMaanden) / perJaar;
        }
        return spaar * deel + risico;
    });
    soort(QStringLiteral("extrastorting"), QStringLiteral("es"), [&](std::size_t) { return extra * deel; });
    soort(QStringLiteral("hoog"), QStringLiteral("premie"), [&](std::size_t) { return hoog * deel; });
    xml.writeEndElement(); // premies

    if (aScenario != ScenarioT::Ontbrekend) {
        xml.writeStartElement(QStringLiteral("waardeverlopen"));
        for (int jaar = 1; 12 * (jaar - 1) < maanden; ++jaar) {
            xml.writeStartElement(QStringLiteral("waardeverloop"));
            xml.writeTextElement(QStringLiteral("jaar"), QString::number(jaar));
            xml.writeTextElement(QStringLiteral("waardebeginjaar"), bedrag(waarde(alle, r, std::min(maanden, 12 * jaar))));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement(); // depotrendementen
    xml.writeEndElement(); // dekkingen
    xml.writeEndElement(); // offerteparameters
    xml.writeEndDocument();
    return uit;
}

} // namespace si::axa
