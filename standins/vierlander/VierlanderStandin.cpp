#include "standins/vierlander/VierlanderStandin.h"

#include "standins/core/SiScenario.h"

#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace si::vierlander {

namespace {

QByteArray vierlanderHttp(int aStatus, const char *aReden, const QByteArray &aExtraKop, const QByteArray &aBody)
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden +
           "\r\nContent-Type: text/xml; charset=utf-8\r\n" + aExtraKop +
           "Content-Length: " + QByteArray::number(aBody.size()) + "\r\nConnection: close\r\n\r\n" + aBody;
}

QByteArray bericht(bool aFout, const QString &aTekst)
{
    const QByteArray tekst = aTekst.toHtmlEscaped().toUtf8();
    return aFout ? "<TGResponse><Messages severity=\"ERR\" id=\"1001\">" + tekst + "</Messages></TGResponse>"
                 : "<TGResponse><Messages severity=\"INFO\" id=\"0\">" + tekst +
                       "</Messages><AccountNumber>DEMO-0001</AccountNumber></TGResponse>";
}

// The request's login and whether it holds the application data.
bool geldigVerzoek(const QByteArray &aBody)
{
    QXmlStreamReader r(aBody);
    bool gebruiker = false;
    bool gegevens = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("TGRequest"))
            gebruiker = !r.attributes().value(QLatin1String("username")).isEmpty();
        if (r.name() == QLatin1String("UpdateRequestData"))
            gegevens = true;
    }
    return !r.hasError() && gebruiker && gegevens;
}

} // namespace

VierlanderScenarioT scenario()
{
    const QString naam = qEnvironmentVariable("SI_SCENARIO");
    if (naam == QLatin1String("weigering"))
        return VierlanderScenarioT::Weigering;
    if (naam == QLatin1String("doorverwijzing"))
        return VierlanderScenarioT::Doorverwijzing;
    if (naam == QLatin1String("verbroken"))
        return VierlanderScenarioT::Verbroken;
    return VierlanderScenarioT::Normaal;
}

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody, VierlanderScenarioT aScenario)
{
    const QList<QByteArray> eerste = aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
    vang(QStringLiteral("vierlander"), QStringLiteral("aanvraag"), aKop + "\r\n\r\n" + aBody);
    if (aScenario == VierlanderScenarioT::Verbroken)
        return {};
    if (eerste.value(0) != "POST" || eerste.value(1) != kAanvraagPad)
        return vierlanderHttp(404, "Not Found", {}, "Demonstratie Vierlander: onbekend adres.");
    if (aScenario == VierlanderScenarioT::Doorverwijzing)
        return vierlanderHttp(302, "Found", "Location: /tg/default.aspx\r\n", {});
    if (aScenario == VierlanderScenarioT::Weigering)
        return vierlanderHttp(200, "OK", {}, bericht(true, QStringLiteral("Demonstratie Vierlander: aanvraag geweigerd.")));
    if (!geldigVerzoek(aBody))
        return vierlanderHttp(200, "OK", {},
                              bericht(true, QStringLiteral("Demonstratie Vierlander: de aanvraag is onvolledig.")));
    return vierlanderHttp(200, "OK", {}, bericht(false, QStringLiteral("Demonstratie Vierlander: aanvraag ontvangen.")));
}

} // namespace si::vierlander
