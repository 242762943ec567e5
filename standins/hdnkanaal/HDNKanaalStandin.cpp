#include "standins/hdnkanaal/HDNKanaalStandin.h"

#include "standins/core/SiScenario.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace si::hdnkanaal {

namespace {

struct GelezenT
{
    QString wortel;
    QHash<QString, QString> kop; // the Header's children by name
};

// The root and the Header's text children; an empty root when no XML.
GelezenT lees(const QByteArray &aBericht)
{
    GelezenT uit;
    QXmlStreamReader r(aBericht);
    int diepte = 0;
    bool inKop = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++diepte;
            if (diepte == 1)
                uit.wortel = r.name().toString();
            else if (diepte == 2 && r.name() == QLatin1String("Header"))
                inKop = true;
            else if (diepte == 3 && inKop) {
                const QString naam = r.name().toString();
                uit.kop.insert(naam,
                               r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
                --diepte; // the text's reading took its end element too
            }
        } else if (r.isEndElement()) {
            if (diepte == 2)
                inKop = false;
            --diepte;
        }
    }
    if (r.hasError())
        uit.wortel.clear();
    return uit;
}

QByteArray offerte(const GelezenT &aAanvraag)
{
    const QString nummer = aAanvraag.kop.value(QStringLiteral("AanvraagVolgNr"));
    const QString geldverstrekker = aAanvraag.kop.value(QStringLiteral("OntvangerNaam"));
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Offerte"));
    w.writeStartElement(QStringLiteral("Header"));
    w.writeTextElement(QStringLiteral("VerzenderNrHDN"),
                       aAanvraag.kop.value(QStringLiteral("OntvangerNrHDN")));
    w.writeTextElement(QStringLiteral("VerzenderNaam"), geldverstrekker);
    w.writeTextElement(QStringLiteral("OntvangerNrHDN"),
                       aAanvraag.kop.value(QStringLiteral("VerzenderNrHDN")));
    w.writeTextElement(QStringLiteral("OntvangerNaam"),
                       aAanvraag.kop.value(QStringLiteral("VerzenderNaam")));
    w.writeTextElement(QStringLiteral("BerichtSoort"), QStringLiteral("OX Offerte"));
    w.writeTextElement(QStringLiteral("AanvraagVolgNr"), nummer);
    w.writeTextElement(QStringLiteral("AanvraagVersie"),
                       aAanvraag.kop.value(QStringLiteral("AanvraagVersie")));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("OfferteData"));
    w.writeTextElement(QStringLiteral("Financier"), geldverstrekker);
    w.writeTextElement(QStringLiteral("Kenmerk"), QStringLiteral("DEMO-") + nummer.left(8));
    w.writeTextElement(QStringLiteral("ResponsOpBerichtSoort"),
                       aAanvraag.kop.value(QStringLiteral("BerichtSoort")));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return uit;
}

QByteArray http(int aStatus, const char *aReden, const QByteArray &aBody,
                const char *aType = "text/xml")
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden + "\r\nContent-Type: " + aType +
           "; charset=utf-8\r\nContent-Length: " + QByteArray::number(aBody.size()) +
           "\r\nConnection: close\r\n\r\n" + aBody;
}

} // namespace

QByteArray antwoordBericht(const QByteArray &aBericht, QString &aReden)
{
    aReden.clear();
    const GelezenT bericht = lees(aBericht);
    if (bericht.wortel.isEmpty()) {
        aReden = QStringLiteral("Demonstratie: het bericht is geen XML.");
        return {};
    }
    if (bericht.kop.value(QStringLiteral("AanvraagVolgNr")).isEmpty()) {
        aReden = QStringLiteral("Demonstratie: het bericht heeft geen Header/AanvraagVolgNr.");
        return {};
    }
    if (bericht.wortel == QLatin1String("OfferteAanvraag"))
        return offerte(bericht);
    return {};
}

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody)
{
    const QList<QByteArray> regel = aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
    if (regel.value(0) != "POST" || regel.value(1) != kPad)
        return http(404, "Not Found", QByteArray());
    vang(QStringLiteral("hdnkanaal"), QStringLiteral("bericht"), aKop + "\r\n\r\n" + aBody);
    const QString scenario = qEnvironmentVariable("SI_SCENARIO");
    if (scenario == QLatin1String("verbroken"))
        return {};
    if (scenario == QLatin1String("hdn-weigert"))
        return http(500, "Internal Server Error", "Demonstratie: het HDN-kanaal is buiten gebruik.",
                    "text/plain");
    QString reden;
    const QByteArray antwoord = antwoordBericht(aBody, reden);
    if (!reden.isEmpty())
        return http(400, "Bad Request", reden.toUtf8(), "text/plain");
    if (antwoord.isEmpty())
        return http(202, "Accepted", QByteArray());
    return http(200, "OK", antwoord);
}

} // namespace si::hdnkanaal
