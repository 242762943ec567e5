#include "standins/hypotheekbond/HypotheekbondStandin.h"

#include "standins/core/SiScenario.h"

#include <QList>
#include <QXmlStreamWriter>

namespace si::hypotheekbond {

namespace {

struct ProductT
{
    int id;
    const char *naam;
    int aflosvorm; // the association's repayment-form code
};

struct LabelT
{
    const char *maatschappij;
    int id;
    std::initializer_list<ProductT> producten;
};

const LabelT kLabels[] = {
    {"Kustlicht",
     4101,
     {{41011, "Demonstratie Kustlicht Aflossingsvrij", 1},
      {41016, "Demonstratie Kustlicht Annuïteit", 6},
      {41017, "Demonstratie Kustlicht Lineair", 7},
      {41021, "Demonstratie Kustlicht Bankspaar", 11}}},
    {"Oranjebank",
     4202,
     {{42021, "Demonstratie Oranjebank Aflossingsvrij", 1}, {42026, "Demonstratie Oranjebank Annuïteit", 6}}},
};

QByteArray http(int aStatus, const char *aReden, const QByteArray &aType, const QByteArray &aBody, bool aMetBody)
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden + "\r\nContent-Type: " + aType +
           "\r\nContent-Length: " + QByteArray::number(aBody.size()) + "\r\nConnection: close\r\n\r\n" +
           (aMetBody ? aBody : QByteArray());
}

} // namespace

QByteArray productlijst()
{
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("maatschappijen"));
    w.writeComment(QStringLiteral(" Demonstratie Hypotheekbond: productenlijst "));
    w.writeStartElement(QStringLiteral("groepen"));
    w.writeStartElement(QStringLiteral("groep"));
    w.writeAttribute(QStringLiteral("naam"), QStringLiteral("Demonstratie"));
    for (const LabelT &l : kLabels) {
        w.writeStartElement(QStringLiteral("maatschappij"));
        w.writeAttribute(QStringLiteral("naam"), QString::fromUtf8(l.maatschappij));
        w.writeStartElement(QStringLiteral("label"));
        w.writeAttribute(QStringLiteral("ID"), QString::number(l.id));
        for (const ProductT &p : l.producten) {
            w.writeStartElement(QStringLiteral("product"));
            w.writeAttribute(QStringLiteral("ID"), QString::number(p.id));
            w.writeAttribute(QStringLiteral("aflosvorm_code"), QString::number(p.aflosvorm));
            w.writeAttribute(QStringLiteral("naam"), QString::fromUtf8(p.naam));
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndDocument();
    return uit;
}

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody)
{
    const QList<QByteArray> regel = aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
    const QByteArray methode = regel.value(0);
    const QByteArray pad = regel.value(1);
    vang(QStringLiteral("hypotheekbond"), QString::fromLatin1(pad).remove(0, 1).replace(QLatin1Char('/'), QLatin1Char('_')),
         aKop + "\r\n\r\n" + aBody);
    const QString scenario = qEnvironmentVariable("SI_SCENARIO");
    if (scenario == QLatin1String("verbroken"))
        return {};
    const bool kop = methode == "HEAD";
    if ((methode != "GET" && !kop) || pad != kProductlijstPad)
        return http(404, "Not Found", "text/plain; charset=utf-8", "Demonstratie Hypotheekbond: onbekend adres.",
                    !kop);
    if (scenario == QLatin1String("onzin"))
        return http(200, "OK", "text/html; charset=utf-8",
                    "<html><body>Demonstratie Hypotheekbond: onderhoud</body></html>", !kop);
    return http(200, "OK", "text/xml; charset=utf-8", productlijst(), !kop);
}

} // namespace si::hypotheekbond
