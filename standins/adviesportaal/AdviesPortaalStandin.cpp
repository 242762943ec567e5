#include "standins/adviesportaal/AdviesPortaalStandin.h"

#include <QString>
#include <QtGlobal>
#include <QUrlQuery>

namespace si::adviesportaal {

namespace {

QByteArray portaalHttp(int aStatus, const QByteArray &aReden, const QByteArray &aBody)
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(aBody.size()) +
           "\r\nConnection: close\r\n\r\n" + aBody;
}

// Form data: "+" is a blank, then percent-decoding.
QString portaalVeld(const QUrlQuery &aForm, const QString &aNaam)
{
    return aForm.queryItemValue(aNaam, QUrl::FullyDecoded);
}

} // namespace

QByteArray httpAntwoord(const QByteArray &aMethode, const QByteArray &aPad, const QByteArray &aBody)
{
    if (aMethode != "POST" || aPad != "/")
        return portaalHttp(404, "Not Found", "niet gevonden");
    QByteArray form = aBody;
    form.replace('+', ' ');
    const QUrlQuery velden(QString::fromLatin1(form));
    for (const char *nodig : {"username", "password", "afm", "license"})
        if (portaalVeld(velden, QString::fromLatin1(nodig)).isEmpty())
            return portaalHttp(400, "Bad Request", QByteArray("veld ontbreekt: ") + nodig);
    if (portaalVeld(velden, QStringLiteral("action")) == QLatin1String("import")) {
        if (qgetenv("SI_SCENARIO") == "tekst")
            return portaalHttp(200, "OK", "Ontvangen");
        const QByteArray bericht = portaalVeld(velden, QStringLiteral("xml")).isEmpty() ? "Geen xml" : "OK";
        return portaalHttp(200, "OK",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Antwoord><message>" + bericht +
                               "</message><versie>Demonstratie adviesportaal</versie></Antwoord>");
    }
    return portaalHttp(200, "OK",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ToDoBestand><Bron>Demonstratie adviesportaal</Bron>"
                       "<AFMNummer>" +
                           portaalVeld(velden, QStringLiteral("afm")).toHtmlEscaped().toUtf8() +
                           "</AFMNummer><Klant><Achternaam>Demonstratie</Achternaam></Klant></ToDoBestand>");
}

} // namespace si::adviesportaal
