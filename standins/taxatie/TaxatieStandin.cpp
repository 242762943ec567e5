#include "standins/taxatie/TaxatieStandin.h"

#include "standins/core/SiScenario.h"

#include <QXmlStreamReader>

namespace si::taxatie {

namespace {

QByteArray kopWaarde(const QByteArray &aKop, const QByteArray &aNaam)
{
    for (const QByteArray &regel : aKop.split('\n')) {
        const qsizetype dubbelepunt = regel.indexOf(':');
        if (dubbelepunt > 0 && regel.left(dubbelepunt).trimmed().toLower() == aNaam)
            return regel.mid(dubbelepunt + 1).trimmed();
    }
    return {};
}

QByteArray antwoord(int aStatus, const char *aReden, const QByteArray &aBody,
                    const QByteArray &someKoppen = {})
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden + "\r\n" + someKoppen +
           "Content-Type: text/xml; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(aBody.size()) + "\r\nConnection: close\r\n\r\n" + aBody;
}

QString zichtbaar(QString aWaarde)
{
    return aWaarde.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

} // namespace

QList<std::pair<QString, QString>> formulierVelden(const QByteArray &aContentType, const QByteArray &aBody)
{
    QList<std::pair<QString, QString>> velden;
    const qsizetype at = aContentType.indexOf("boundary=");
    if (!aContentType.startsWith("multipart/form-data") || at < 0)
        return velden;
    QByteArray grens = aContentType.mid(at + 9);
    if (grens.startsWith('"'))
        grens = grens.mid(1, grens.indexOf('"', 1) - 1);
    const QByteArray scheiding = "--" + grens;
    qsizetype begin = aBody.indexOf(scheiding);
    while (begin >= 0) {
        begin += scheiding.size();
        if (aBody.mid(begin, 2) == "--")
            break;
        const qsizetype volgende = aBody.indexOf("\r\n" + scheiding, begin);
        if (volgende < 0)
            break;
        const QByteArray deel = aBody.mid(begin + 2, volgende - begin - 2);
        const qsizetype kopEinde = deel.indexOf("\r\n\r\n");
        if (kopEinde >= 0) {
            const QByteArray kop = deel.left(kopEinde);
            const qsizetype naamAt = kop.indexOf("name=\"");
            if (naamAt >= 0) {
                const qsizetype naamBegin = naamAt + 6;
                const QString naam = QString::fromUtf8(kop.mid(naamBegin, kop.indexOf('"', naamBegin) - naamBegin));
                velden.append({naam, QString::fromUtf8(deel.mid(kopEinde + 4))});
            }
        }
        begin = volgende + 2;
    }
    return velden;
}

QString fitrexDocument(const QByteArray &aBody)
{
    QXmlStreamReader lezer(aBody);
    bool methode = false;
    while (!lezer.atEnd()) {
        if (lezer.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (lezer.name() == QLatin1String("methodName"))
            methode = lezer.readElementText() == QLatin1String("absences.addAbsence");
        else if (lezer.name() == QLatin1String("string") && methode)
            return lezer.readElementText();
    }
    return {};
}

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody)
{
    const QByteArray regel = aKop.left(aKop.indexOf('\n')).trimmed();
    const QList<QByteArray> woorden = regel.split(' ');
    const QByteArray pad = woorden.value(1);
    const ScenarioT s = scenario();
    if (qEnvironmentVariable("SI_SCENARIO") == QLatin1String("verbroken"))
        return {};
    if (woorden.value(0) != "POST")
        return antwoord(405, "Method Not Allowed", "alleen POST");

    if (pad == kFormulierPad) {
        QByteArray vastgelegd;
        for (const auto &[naam, waarde] : formulierVelden(kopWaarde(aKop, "content-type"), aBody))
            vastgelegd += (naam + QLatin1Char('=') + zichtbaar(waarde)).toUtf8() + '\n';
        vang(QStringLiteral("taxatie"), QStringLiteral("vijfpunt20"), vastgelegd);
        voerStoringUit(s);
        if (s == ScenarioT::Weigering)
            return antwoord(500, "Internal Server Error", "Demonstratie: aanvraag geweigerd");
        return antwoord(302, "Found", QByteArray(),
                        "Location: /content/taxatieaanvraag/bedankt.asp\r\n");
    }
    if (pad == kFitrexPad) {
        const QString document = fitrexDocument(aBody);
        vang(QStringLiteral("taxatie"), QStringLiteral("fitrex"), document.toUtf8());
        voerStoringUit(s);
        if (s == ScenarioT::Weigering || document.isEmpty())
            return antwoord(500, "Internal Server Error",
                            "<methodResponse><fault><value><string>Demonstratie: geweigerd</string>"
                            "</value></fault></methodResponse>");
        return antwoord(200, "OK",
                        "<?xml version=\"1.0\"?><methodResponse><params><param><value><string>"
                        "Demonstratie: aanvraag ontvangen</string></value></param></params></methodResponse>");
    }
    return antwoord(404, "Not Found", "niet gevonden");
}

} // namespace si::taxatie
