#include "standins/uws/UitvaartDiensten.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QDate>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace si::uws {

namespace {

const QString kUvEnv12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

QString uvEnvelop(const std::function<void(QXmlStreamWriter &)> &aBody)
{
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartElement(QStringLiteral("env:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:env"), kUvEnv12);
    w.writeStartElement(QStringLiteral("env:Body"));
    aBody(w);
    w.writeEndDocument();
    return uit;
}

QString uvFout(const QString &aTekst)
{
    return uvEnvelop([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("env:Fault"));
        w.writeStartElement(QStringLiteral("env:Code"));
        w.writeTextElement(QStringLiteral("env:Value"), QStringLiteral("env:Receiver"));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("env:Reason"));
        w.writeStartElement(QStringLiteral("env:Text"));
        w.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("nl"));
        w.writeCharacters(aTekst);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

QString uvAntwoord(const QString &aCode, const QString &aMelding, const QString &aPremie)
{
    return uvEnvelop([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("ns1:berekenPremie3Response"));
        w.writeAttribute(QStringLiteral("xmlns:ns1"), QStringLiteral("urn:klaverblad-goweb-UitvaartKostenVerzekering3"));
        w.writeAttribute(QStringLiteral("xmlns:ns2"), QStringLiteral("urn:klaverblad-goweb-types"));
        w.writeStartElement(QStringLiteral("ns1:return"));
        w.writeTextElement(QStringLiteral("ns2:returnCode"), aCode);
        w.writeTextElement(QStringLiteral("ns2:returnMessage"), aMelding);
        w.writeTextElement(QStringLiteral("ns2:totalePremie"), aPremie);
        w.writeEndDocument();
    });
}

int uvHeleJaren(const QDate &aGeboorte, const QDate &aOp)
{
    if (!aGeboorte.isValid() || !aOp.isValid())
        return 40;
    int jaren = aOp.year() - aGeboorte.year();
    if (aOp.month() < aGeboorte.month() || (aOp.month() == aGeboorte.month() && aOp.day() < aGeboorte.day()))
        --jaren;
    return std::max(0, jaren);
}

} // namespace

DienstAntwoordT klaverbladUitvaartDienst(const QString &aPad, const QString &aBody)
{
    if (aPad != QLatin1String("/goweb/services/UitvaartKostenVerzekering3"))
        return {};
    const std::optional<XmlKnoopT> doc = XmlKnoopT::lees(aBody);
    const XmlKnoopT *body = doc ? doc->kind(QStringLiteral("Body")) : nullptr;
    const XmlKnoopT *a = body && !body->kinderen.empty() ? &body->kinderen.front() : nullptr;
    if (!a || a->naam != QLatin1String("berekenPremie3"))
        return {uvFout(QStringLiteral("Onbekende operatie ") + (a ? a->naam : QString())), true};
    if (!QRegularExpression(QStringLiteral("^[0-9]{10}$")).match(a->waarde(QStringLiteral("cid"))).hasMatch())
        return {uvAntwoord(QStringLiteral("1"), QStringLiteral("Onbekende klantcode (cid)."), QString()), false};
    bool ok = false;
    const double kapitaal = a->waarde(QStringLiteral("kapitaal")).toDouble(&ok);
    if (!ok || kapitaal <= 0)
        return {uvAntwoord(QStringLiteral("2"), QStringLiteral("Kapitaal ongeldig."), QString()), false};
    if (kapitaal == 1313)
        return {uvAntwoord(QStringLiteral("00"), QStringLiteral("Demonstratie: dit kapitaal wordt niet geaccepteerd."),
                           QString()),
                false};
    if (kapitaal == 1414)
        return {uvFout(QStringLiteral("Demonstratie: storing in de premieservice.")), true};
    const int leeftijd = a->geheel(QStringLiteral("leeftijd"));
    const int jaren = std::max(1, a->geheel(QStringLiteral("premieduur")));
    const int termijn = a->geheel(QStringLiteral("premietermijn"));
    double premie = kapitaal / 1000 * std::min(950.0, 250.0 + 9.0 * leeftijd);
    if (termijn > 0)
        premie = premie / jaren * (1 + 0.03 * jaren) * termijn / 12;
    if (a->waarde(QStringLiteral("pva")) == QLatin1String("J"))
        premie *= 1.04;
    return {uvAntwoord(QStringLiteral("0"), QStringLiteral("Demonstratie"), bedrag(premie)), false};
}

UwsUitkomstT delaUitvaart(const XmlKnoopT &aBericht, bool anOntbrekend)
{
    const XmlKnoopT *in = aBericht.naam == QLatin1String("PL69_IN") ? &aBericht : aBericht.kind(QStringLiteral("PL69_IN"));
    const XmlKnoopT *polis = in ? in->kind(QStringLiteral("POLISBLOK")) : nullptr;
    if (!polis)
        return {QString(), {QStringLiteral("Demonstratie: het bericht bevat geen POLISBLOK.")}};
    if (anOntbrekend)
        return {QStringLiteral("<DELA><PL69_OUT/></DELA>"), {}};
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartElement(QStringLiteral("DELA"));
    w.writeStartElement(QStringLiteral("PL69_OUT"));
    w.writeStartElement(QStringLiteral("POLISBLOK"));
    int verzekerde = 1;
    for (const XmlKnoopT *dekking : polis->alle(QStringLiteral("DEKKINGBLOK"))) {
        const int product = dekking->geheel(QStringLiteral("ELEMENTAIR_PRODUCT_ID"));
        const bool kapitaalDekking = product == 400 || product == 210;
        const bool kind = product == 110 || product == 210;
        const double kapitaal = kapitaalDekking ? dekking->getal(QStringLiteral("KAPITAAL_VERZEKERD")) : 2500.0;
        if (kapitaalDekking && kapitaal == 1313)
            return {QString(), {QStringLiteral("Demonstratie: Dela accepteert dit verzekerd kapitaal niet.")}};
        const QDate start = QDate::fromString(dekking->waarde(QStringLiteral("INGANGSDATUM_DEKKING")), QStringLiteral("dd-MM-yyyy"));
        const QDate geboren = QDate::fromString(dekking->waarde(QStringLiteral("VERZEKERDEBLOK/GEB_DAT")), QStringLiteral("dd-MM-yyyy"));
        const int leeftijd = uvHeleJaren(geboren, start);
        double koopsom = kapitaal / 1000 * std::min(950.0, 300.0 + 8.0 * leeftijd);
        if (kind)
            koopsom /= 4;
        const QString eind = dekking->waarde(QStringLiteral("EINDLEEFTIJD_BETALING"));
        const int eindLeeftijd = kind ? 18 : eind == QLatin1String("80") ? 80 : eind == QLatin1String("65") ? 65 : 90;
        const int jaren = std::max(5, eindLeeftijd - leeftijd);
        const double jaar = koopsom / jaren * 1.25;
        w.writeStartElement(QStringLiteral("DEKKINGBLOK"));
        w.writeTextElement(QStringLiteral("ELEMENTAIR_PRODUCT_ID"), QString::number(product));
        w.writeStartElement(QStringLiteral("VERZEKERDEBLOK"));
        w.writeTextElement(QStringLiteral("NAW_ID_VRZ"), QStringLiteral("DEMO%1").arg(verzekerde, 2, 10, QLatin1Char('0')));
        w.writeTextElement(QStringLiteral("KOOPSOMPREMIE_VRZ"), bedrag(koopsom));
        w.writeTextElement(QStringLiteral("MAANDPREMIE_VRZ"), bedrag(jaar / 12));
        w.writeTextElement(QStringLiteral("KWARTAALPREMIE_VRZ"), bedrag(jaar / 4));
        w.writeTextElement(QStringLiteral("HALFJAARPREMIE_VRZ"), bedrag(jaar / 2));
        w.writeTextElement(QStringLiteral("JAARPREMIE_VRZ"), bedrag(jaar));
        w.writeEndElement();
        w.writeEndElement();
        if (kapitaalDekking)
            ++verzekerde;
    }
    w.writeEndDocument();
    return {uit, {}};
}

} // namespace si::uws
