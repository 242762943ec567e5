#include "standins/uws/KlaverbladDienst.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <cmath>

namespace si::uws {

namespace {

const QString kKbEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QString kbFout(const QString &aTekst)
{
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartElement(QStringLiteral("SOAP-ENV:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:SOAP-ENV"), kKbEnv);
    w.writeStartElement(QStringLiteral("SOAP-ENV:Body"));
    w.writeStartElement(QStringLiteral("SOAP-ENV:Fault"));
    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:Client"));
    w.writeTextElement(QStringLiteral("faultstring"), aTekst);
    w.writeEndDocument();
    return uit;
}

QString kbAntwoord(const QString &anOperatie, int anInterface, const QString &aCode, const QString &aMelding,
                   const QString &aPremie)
{
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartElement(QStringLiteral("SOAP-ENV:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:SOAP-ENV"), kKbEnv);
    w.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    w.writeAttribute(QStringLiteral("xmlns:NS1"), QStringLiteral("urn:klaverblad-goweb-RisicoVerzekering%1").arg(anInterface));
    w.writeAttribute(QStringLiteral("xmlns:NS2"), QStringLiteral("urn:klaverblad-goweb-types"));
    w.writeStartElement(QStringLiteral("SOAP-ENV:Body"));
    w.writeStartElement(QStringLiteral("NS1:") + anOperatie + QStringLiteral("Response"));
    w.writeStartElement(QStringLiteral("return"));
    w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("NS2:BerekenPremieResponse"));
    w.writeTextElement(QStringLiteral("returnCode"), aCode);
    w.writeTextElement(QStringLiteral("returnMessage"), aMelding);
    w.writeTextElement(QStringLiteral("totalePremie"), aPremie);
    w.writeEndDocument();
    return uit;
}

} // namespace

DienstAntwoordT klaverbladDienst(const QString &aPad, const QString &aBody)
{
    const QRegularExpressionMatch pad =
        QRegularExpression(QStringLiteral("^/goweb/services/RisicoVerzekering([23])$")).match(aPad);
    if (!pad.hasMatch())
        return {};
    const int interfaceNr = pad.captured(1).toInt();
    const std::optional<XmlKnoopT> doc = XmlKnoopT::lees(aBody);
    const XmlKnoopT *body = doc ? doc->kind(QStringLiteral("Body")) : nullptr;
    const XmlKnoopT *a = body && !body->kinderen.empty() ? &body->kinderen.front() : nullptr;
    const QRegularExpressionMatch op =
        QRegularExpression(QStringLiteral("^berekenPremie([23])(GB|LD|AD)(2?)$")).match(a ? a->naam : QString());
    if (!op.hasMatch() || op.captured(1).toInt() != interfaceNr)
        return {kbFout(QStringLiteral("Onbekende operatie ") + (a ? a->naam : QString())), true};
    if (interfaceNr == 3 && !QRegularExpression(QStringLiteral("^[0-9]{10}$")).match(a->waarde(QStringLiteral("cid"))).hasMatch())
        return {kbAntwoord(a->naam, interfaceNr, QStringLiteral("1"), QStringLiteral("Onbekende klantcode (cid)."), QString()), false};
    bool ok = false;
    const double kapitaal = a->waarde(QStringLiteral("kapitaal")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    const int maanden = a->geheel(QStringLiteral("looptijd"));
    if (!ok || maanden <= 0)
        return {kbAntwoord(a->naam, interfaceNr, QStringLiteral("2"), QStringLiteral("Kapitaal of looptijd ongeldig."), QString()), false};
    DekkingT d;
    d.bedrag = kapitaal;
    d.maanden = maanden;
    const QString vorm = op.captured(2);
    d.verloop = vorm == QLatin1String("GB") ? VerloopT::Gelijkblijvend
        : vorm == QLatin1String("LD")        ? VerloopT::Lineair
                                              : VerloopT::Annuitair;
    d.rente = a->getal(QStringLiteral("annuiteitsPerc"));
    const bool roker = a->waarde(QStringLiteral("nietRokers")) != QLatin1String("J");
    double jaar = 0;
    for (const char *n : {"", "2"}) {
        if (*n && op.captured(3).isEmpty())
            continue;
        PersoonT p;
        p.leeftijd = a->geheel(QStringLiteral("leeftijd") + QLatin1String(n));
        p.vrouw = a->waarde(QStringLiteral("geslacht") + QLatin1String(n)) == QLatin1String("V");
        p.roker = roker;
        jaar += risicoJaarpremie(p, d, maanden);
    }
    if (a->waarde(QStringLiteral("pva")) == QLatin1String("J"))
        jaar *= 1.05;
    const int termijn = a->geheel(QStringLiteral("premietermijn"));
    const int perJaar = termijn == 3 ? 4 : termijn == 6 ? 2 : termijn == 12 ? 1 : 12;
    return {kbAntwoord(a->naam, interfaceNr, QStringLiteral("0"), QString(), bedrag(std::round(jaar / perJaar * 100) / 100)),
            false};
}

} // namespace si::uws
