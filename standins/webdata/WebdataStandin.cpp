#include "standins/webdata/WebdataStandin.h"

#include "standins/core/SiScenario.h"

#include <QDomDocument>
#include <QFile>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <QXmlStreamWriter>

namespace si::webdata {

namespace {

const QString kEnvelopNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

struct InzendingT
{
    int id;
    bool klantProfiel;
    int dagenGeleden;
    const char *naam, *voorletters, *straat, *huisnummer, *postcode, *plaats;
    bool leeg; // stored nothing
};

const InzendingT kInzendingen[] = {
    {101, true, 10, "Referentie", "K.", "Dorpsstraat", "12", "3511AB", "Utrecht", false},
    {102, true, 100, "Bakker", "J.", "Molenweg", "7", "1234AB", "Amersfoort", false},
    {103, true, 300, "Visser", "M.", "Havenstraat", "3", "2000AB", "Haarlem", false},
    {104, true, 600, "De Jong", "P.", "Beukenlaan", "44", "5611AB", "Eindhoven", true},
    {201, false, 20, "Referentie", "K.", "Dorpsstraat", "12", "3511AB", "Utrecht", false},
    {202, false, 400, "Smit", "A.", "Laan", "3", "2000AA", "Haarlem", false},
};

QByteArray http(int aStatus, const char *aReden, const QByteArray &aBody)
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden
         + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(aBody.size())
         + "\r\nConnection: close\r\n\r\n" + aBody;
}

QByteArray htmlPagina(const QString &aTitel, const QStringList &someRegels)
{
    QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + aTitel.toHtmlEscaped().toUtf8() +
                      "</title></head><body><h1>" + aTitel.toHtmlEscaped().toUtf8() + "</h1>";
    for (const QString &regel : someRegels)
        body += "<p>" + regel.toHtmlEscaped().toUtf8() + "</p>";
    body += "</body></html>";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The non-life offer service's pages; empty for any other address.
QByteArray schadePagina(const QByteArray &aMethode, const QByteArray &aPad)
{
    if (aMethode != "GET")
        return {};
    const QUrl url(QString::fromLatin1(aPad));
    const QString titel = QStringLiteral("Demonstratie offertedienst schadeverzekeringen");
    if (url.path() == QLatin1String(kSchadeVragenPad))
        return htmlPagina(titel, {QStringLiteral("Veel gestelde vragen en antwoorden (demonstratie).")});
    if (url.path() != QLatin1String(kSchadeOffertePad))
        return {};
    const QUrlQuery vraag(url);
    QStringList regels{QStringLiteral("Product: ") + vraag.queryItemValue(QStringLiteral("prod")),
                       QStringLiteral("Afspraak: ") + vraag.queryItemValue(QStringLiteral("afspr"))};
    for (const QString &dekking : {QStringLiteral("keuzeWonen"), QStringLiteral("keuzeRechtsbijstand"),
                                   QStringLiteral("keuzeDoorlopendeReis")})
        if (vraag.queryItemValue(dekking) == QLatin1String("YES"))
            regels << QStringLiteral("Gekozen: ") + dekking.mid(5);
    regels << QStringLiteral("Dit is een demonstratie: er wordt geen offerte gemaakt.");
    return htmlPagina(titel, regels);
}

QByteArray envelop(const std::function<void(QXmlStreamWriter &)> &aBody)
{
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeNamespace(kEnvelopNs, QStringLiteral("soap"));
    w.writeStartElement(kEnvelopNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopNs, QStringLiteral("Body"));
    aBody(w);
    w.writeEndDocument();
    return uit;
}

QByteArray fout(const QString &aTekst)
{
    return http(500, "Internal Server Error", envelop([&](QXmlStreamWriter &w) {
                    w.writeStartElement(kEnvelopNs, QStringLiteral("Fault"));
                    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soap:Server"));
                    w.writeTextElement(QStringLiteral("faultstring"), aTekst);
                    w.writeEndElement();
                }));
}

QDomElement kind(const QDomElement &anOuder, const QString &aNaam)
{
    for (QDomElement e = anOuder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.localName() == aNaam)
            return e;
    return {};
}

int maxDagen(const QString &aPeriode)
{
    if (aPeriode == QLatin1String("LaatsteJaar"))
        return 365;
    if (aPeriode == QLatin1String("LaatsteHalfJaar"))
        return 183;
    if (aPeriode == QLatin1String("LaatsteMaand"))
        return 31;
    return 1 << 30;
}

QString export_(const InzendingT &i)
{
    if (i.leeg)
        return {};
    QFile f(QStringLiteral(":/si-webdata/export-klantprofiel.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString tekst = QString::fromUtf8(f.readAll());
    // An expenses form carries no profile answers.
    if (!i.klantProfiel) {
        const qsizetype van = tekst.indexOf(QStringLiteral("            <KlantProfielNew>"));
        const QString eind = QStringLiteral("</KlantProfielNew>\n");
        const qsizetype tot = tekst.indexOf(eind);
        if (van >= 0 && tot > van)
            tekst.remove(van, tot + eind.size() - van);
    }
    const std::pair<const char *, const char *> velden[] = {
        {"{NAAM}", i.naam},         {"{VOORLETTERS}", i.voorletters}, {"{STRAAT}", i.straat},
        {"{HUISNUMMER}", i.huisnummer}, {"{POSTCODE}", i.postcode},   {"{PLAATS}", i.plaats},
    };
    for (const auto &[sleutel, waarde] : velden)
        tekst.replace(QString::fromLatin1(sleutel), QString::fromUtf8(waarde).toHtmlEscaped());
    return tekst;
}

} // namespace

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody, const QDateTime &aNu)
{
    const QList<QByteArray> eerste = aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
    QDomDocument doc;
    const bool xml = doc.setContent(aBody, true);
    const QDomElement verzoek = kind(doc.documentElement(), QStringLiteral("Body")).firstChildElement();
    const QString op = verzoek.namespaceURI() == QLatin1String(kNamespace) ? verzoek.localName() : QString();
    vang(QStringLiteral("webdata"), op.isEmpty() ? QStringLiteral("onbekend") : op, aKop + "\r\n\r\n" + aBody);
    const QByteArray pad = eerste.value(1);
    if (const QByteArray pagina = schadePagina(eerste.value(0), pad); !pagina.isEmpty())
        return pagina;
    if (qEnvironmentVariable("SI_SCENARIO") == QLatin1String("soap-fout"))
        return fout(QString::fromUtf8(kFoutTekst));
    const bool klantProfiel = pad == kKlantProfielPad;
    if (eerste.value(0) != "POST" || (!klantProfiel && pad != kUitgavenFormulierPad))
        return http(404, "Not Found", "Demonstratie dataservice: onbekend adres.");
    if (!xml || op.isEmpty())
        return fout(QStringLiteral("Demonstratie dataservice: geen verzoek."));
    const QString soort = klantProfiel ? QStringLiteral("KlantProfiel") : QStringLiteral("UitgavenFormulier");
    const auto antwoord = [&](const std::function<void(QXmlStreamWriter &)> &aResultaat) {
        return http(200, "OK", envelop([&](QXmlStreamWriter &w) {
                        w.writeDefaultNamespace(QString::fromLatin1(kNamespace));
                        w.writeStartElement(QString::fromLatin1(kNamespace), op + QStringLiteral("Response"));
                        w.writeStartElement(QString::fromLatin1(kNamespace), op + QStringLiteral("Result"));
                        aResultaat(w);
                        w.writeEndElement();
                        w.writeEndElement();
                    }));
    };
    const QString ns = QString::fromLatin1(kNamespace);
    if (op == QStringLiteral("Get%1ClientsByLicenceInfo").arg(soort)) {
        const int dagen = maxDagen(kind(verzoek, QStringLiteral("vanafAanmaakDatum")).text().trimmed());
        return antwoord([&](QXmlStreamWriter &w) {
            for (const InzendingT &i : kInzendingen) {
                if (i.klantProfiel != klantProfiel || i.dagenGeleden > dagen)
                    continue;
                w.writeStartElement(ns, soort + QStringLiteral("Client"));
                const auto veld = [&](const char *aNaam, const QString &aWaarde) {
                    w.writeTextElement(ns, QString::fromLatin1(aNaam), aWaarde);
                };
                veld("Id", QString::number(i.id));
                veld("OwnerId", QStringLiteral("1"));
                veld("Naam", QString::fromUtf8(i.voorletters) + QLatin1Char(' ') + QString::fromUtf8(i.naam));
                veld("Adres", QString::fromUtf8(i.straat));
                veld("Huisnummer", QString::fromUtf8(i.huisnummer));
                veld("Postcode", QString::fromUtf8(i.postcode));
                veld("Woonplaats", QString::fromUtf8(i.plaats));
                veld("AanmaakDatum", aNu.addDays(-i.dagenGeleden).toString(Qt::ISODate));
                veld("Opmerking", QStringLiteral("Demonstratie"));
                veld("AFMRegistratieNummer", QString());
                veld("TarvoLicentieCode", kind(verzoek, QStringLiteral("tarvoLicentieCode")).text());
                if (klantProfiel)
                    veld("HeeftGeenHypotheek", QStringLiteral("false"));
                w.writeEndElement();
            }
        });
    }
    if (op == QStringLiteral("Get%1ExportXml").arg(soort)) {
        const int id = kind(verzoek, QStringLiteral("clientId")).text().toInt();
        for (const InzendingT &i : kInzendingen)
            if (i.id == id && i.klantProfiel == klantProfiel)
                return antwoord([&](QXmlStreamWriter &w) { w.writeCharacters(export_(i)); });
        return fout(QStringLiteral("Demonstratie dataservice: onbekende klant %1.").arg(id));
    }
    return fout(QStringLiteral("Demonstratie dataservice: onbekende bewerking %1.").arg(op));
}

} // namespace si::webdata
