#include "standins/uws/FondsenMozaiekDienst.h"

#include <QByteArray>
#include <QMap>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <set>

namespace si::uws {

namespace {

const QString kFmEnvNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

struct FmAanroepT
{
    QString operatie;
    QString ns;
    QMap<QString, QString> waarden;
    bool heeftBelegger1 = false;
};

// The operation in the body, its simple parameters and whether the request
// names a first applicant.
FmAanroepT fmLees(const QString &aBody)
{
    FmAanroepT a;
    QXmlStreamReader r(aBody);
    int diepte = 0;
    int operatieDiepte = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++diepte;
            const QString naam = r.name().toString();
            if (operatieDiepte < 0 && diepte == 3) {
                a.operatie = naam;
                a.ns = r.namespaceUri().toString();
                operatieDiepte = diepte;
            } else if (operatieDiepte > 0 && diepte == operatieDiepte + 1 && naam != QLatin1String("request")) {
                a.waarden[naam] = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                --diepte;
            } else if (naam == QLatin1String("Belegger1")) {
                a.heeftBelegger1 = true;
            }
        } else if (r.isEndElement()) {
            --diepte;
        }
    }
    return a;
}

QString fmEnvelop(const FmAanroepT &a, const QString &aResultaat)
{
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("soap:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:soap"), kFmEnvNs);
    w.writeStartElement(QStringLiteral("soap:Body"));
    w.writeStartElement(a.operatie + QStringLiteral("Response"));
    w.writeDefaultNamespace(a.ns);
    w.writeTextElement(a.operatie + QStringLiteral("Result"), aResultaat);
    w.writeEndDocument();
    return uit;
}

QString fmFout(const QString &aTekst)
{
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("soap:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:soap"), kFmEnvNs);
    w.writeStartElement(QStringLiteral("soap:Body"));
    w.writeStartElement(QStringLiteral("soap:Fault"));
    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soap:Client"));
    w.writeTextElement(QStringLiteral("faultstring"), aTekst);
    w.writeEndDocument();
    return uit;
}

// A one-page PDF with one line of text; the offsets of the cross-reference
// table are counted as it is written.
QByteArray fmPdf(int anAanvraag)
{
    const QByteArray tekst = "Demonstratie openingsformulier Fondsenmozaiek, aanvraag " + QByteArray::number(anAanvraag);
    const QByteArray stroom = "BT /F1 12 Tf 72 770 Td (" + tekst + ") Tj ET";
    const QList<QByteArray> objecten = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stroom.size()) + " >>\nstream\n" + stroom + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posities;
    for (int k = 0; k < objecten.size(); ++k) {
        posities << pdf.size();
        pdf += QByteArray::number(k + 1) + " 0 obj\n" + objecten[k] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objecten.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype p : posities)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objecten.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The login ids issued and the last application id, for the service's life.
std::set<QString> &fmLogins()
{
    static std::set<QString> logins;
    return logins;
}
int gFmLaatsteAanvraag = 1000;

} // namespace

DienstAntwoordT fondsenMozaiekDienst(const QString &aBody)
{
    const FmAanroepT a = fmLees(aBody);
    if (a.operatie.isEmpty())
        return {fmFout(QStringLiteral("Demonstratie: geen aanroep.")), true};
    if (a.waarden.value(QStringLiteral("key")) != QLatin1String(kFmSleutel))
        return {fmFout(QStringLiteral("Demonstratie: onbekende applicatiesleutel.")), true};
    if (a.operatie == QLatin1String("DoLogin")) {
        if (a.waarden.value(QStringLiteral("name")) != QLatin1String(kFmNaam)
            || a.waarden.value(QStringLiteral("password")) != QLatin1String(kFmWachtwoord))
            return {fmEnvelop(a, QString()), false};
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        fmLogins().insert(id);
        return {fmEnvelop(a, id), false};
    }
    if (!fmLogins().contains(a.waarden.value(QStringLiteral("guid"))))
        return {fmFout(QStringLiteral("Demonstratie: niet ingelogd.")), true};
    if (a.operatie == QLatin1String("SaveRequest")) {
        if (!a.heeftBelegger1)
            return {fmFout(QStringLiteral("Demonstratie: de aanvraag heeft geen belegger.")), true};
        return {fmEnvelop(a, QString::number(++gFmLaatsteAanvraag)), false};
    }
    if (a.operatie == QLatin1String("GetPDF")) {
        bool goed = false;
        const int id = a.waarden.value(QStringLiteral("aanvraagID")).toInt(&goed);
        if (!goed || id <= 1000 || id > gFmLaatsteAanvraag)
            return {fmFout(QStringLiteral("Demonstratie: onbekende aanvraag.")), true};
        return {fmEnvelop(a, QString::fromLatin1(fmPdf(id).toBase64())), false};
    }
    return {fmFout(QStringLiteral("Demonstratie: onbekende bewerking ") + a.operatie + u'.'), true};
}

} // namespace si::uws
