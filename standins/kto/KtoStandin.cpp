#include "standins/kto/KtoStandin.h"

#include "standins/core/SiScenario.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <functional>

namespace si::kto {

namespace {

const QString kEnvNs = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kOpNs = QStringLiteral("urn:Api.SYDIntf-ISYD");
const QString kTypeNs = QStringLiteral("urn:Api.SYDIntf");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kEncNs = QStringLiteral("http://www.w3.org/2003/05/soap-encoding");

struct OnderzoekT
{
    int id;
    const char *naam;
    const char *context;
    std::array<const char *, 3> criteria;
};

const OnderzoekT kOnderzoeken[] = {
    {12, "Demonstratie adviesgesprek", "Hypotheekadvies",
     {"Bereikbaarheid van de adviseur", "Duidelijkheid van het advies", "Afhandeling van de aanvraag"}},
    {14, "Demonstratie jaarlijkse evaluatie", "Nazorg",
     {"Tevredenheid over de nazorg", "Actualiteit van de gegevens", "Kans op aanbeveling"}},
};

QByteArray http(int aStatus, const char *aReden, const QByteArray &aType, const QByteArray &aBody)
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden + "\r\nContent-Type: " + aType +
           "\r\nContent-Length: " + QByteArray::number(aBody.size()) + "\r\nConnection: close\r\n\r\n" + aBody;
}

QByteArray envelop(const std::function<void(QXmlStreamWriter &)> &aBody)
{
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeNamespace(kEnvNs, QStringLiteral("env"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
    w.writeNamespace(kEncNs, QStringLiteral("enc"));
    w.writeNamespace(kOpNs, QStringLiteral("NS1"));
    w.writeNamespace(kTypeNs, QStringLiteral("NS2"));
    w.writeStartElement(kEnvNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvNs, QStringLiteral("Body"));
    aBody(w);
    w.writeEndDocument();
    return uit;
}

constexpr const char *kSoap12 = "application/soap+xml; charset=utf-8";

QByteArray fout(const QString &aTekst)
{
    return http(500, "Internal Server Error", kSoap12, envelop([&](QXmlStreamWriter &w) {
                    w.writeStartElement(kEnvNs, QStringLiteral("Fault"));
                    w.writeStartElement(kEnvNs, QStringLiteral("Code"));
                    w.writeTextElement(kEnvNs, QStringLiteral("Value"), QStringLiteral("env:Receiver"));
                    w.writeEndElement();
                    w.writeStartElement(kEnvNs, QStringLiteral("Reason"));
                    w.writeStartElement(kEnvNs, QStringLiteral("Text"));
                    w.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("nl"));
                    w.writeCharacters(aTekst);
                    w.writeEndElement();
                    w.writeEndElement();
                    w.writeEndElement();
                }));
}

// The operation and its top-level parameters' texts.
struct VerzoekT
{
    QString operatie;
    QHash<QString, QString> par;
};

VerzoekT lees(const QByteArray &aBody)
{
    VerzoekT v;
    QXmlStreamReader r(aBody);
    int diepte = 0;
    int opDiepte = -1;
    bool inBody = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++diepte;
            if (inBody && opDiepte < 0) {
                if (r.namespaceUri() == kOpNs)
                    v.operatie = r.name().toString();
                opDiepte = diepte;
            } else if (opDiepte > 0 && diepte == opDiepte + 1) {
                const QString naam = r.name().toString();
                v.par.insert(naam, r.readElementText(QXmlStreamReader::IncludeChildElements));
                --diepte;
            } else if (r.name() == QLatin1String("Body") && r.namespaceUri() == kEnvNs) {
                inBody = true;
            }
        } else if (r.isEndElement()) {
            --diepte;
        }
    }
    return v;
}

void typed(QXmlStreamWriter &w, const QString &aNaam, const QString &aType, const QString &aTekst)
{
    w.writeStartElement(aNaam);
    w.writeAttribute(kXsiNs, QStringLiteral("type"), aType);
    w.writeCharacters(aTekst);
    w.writeEndElement();
}

void criteria(QXmlStreamWriter &w, const QString &aNaam, const OnderzoekT &o)
{
    w.writeStartElement(aNaam);
    w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("NS2:CriteriaLijst"));
    for (const char *c : o.criteria)
        typed(w, QStringLiteral("item"), QStringLiteral("xsd:string"), QString::fromUtf8(c));
    w.writeEndElement();
}

void onderzoek(QXmlStreamWriter &w, const QString &aNaam, const OnderzoekT &o)
{
    w.writeStartElement(aNaam);
    w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("NS2:Onderzoek"));
    typed(w, QStringLiteral("ID"), QStringLiteral("xsd:int"), QString::number(o.id));
    typed(w, QStringLiteral("Naam"), QStringLiteral("xsd:string"), QString::fromUtf8(o.naam));
    typed(w, QStringLiteral("Context"), QStringLiteral("xsd:string"), QString::fromUtf8(o.context));
    criteria(w, QStringLiteral("Criteria"), o);
    typed(w, QStringLiteral("Bedrijfsnaam"), QStringLiteral("xsd:string"), QStringLiteral("Demonstratie KTO"));
    typed(w, QStringLiteral("Positionering"), QStringLiteral("xsd:string"), QStringLiteral("Demonstratie"));
    w.writeEndElement();
}

const OnderzoekT *zoek(int anId)
{
    for (const OnderzoekT &o : kOnderzoeken)
        if (o.id == anId)
            return &o;
    return nullptr;
}

QByteArray antwoord(const QString &anOperatie, const std::function<void(QXmlStreamWriter &)> &aReturn)
{
    return http(200, "OK", kSoap12, envelop([&](QXmlStreamWriter &w) {
                    w.writeStartElement(kOpNs, anOperatie + QStringLiteral("Response"));
                    aReturn(w);
                    w.writeEndElement();
                }));
}

bool optOut(const QString &anEmail)
{
    return anEmail.section(QLatin1Char('@'), 0, 0).endsWith(QLatin1String("optout"), Qt::CaseInsensitive);
}

quint32 crc32(const QByteArray &aData)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : aData) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void le(QByteArray &b, quint32 v, int n)
{
    for (int i = 0; i < n; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray KtoDienstT::resultatenZip()
{
    // One stored (uncompressed) file: enough for any zip reader.
    const QByteArray naam = "Demonstratie KTO resultaten.csv";
    const QByteArray inhoud = "Onderzoek;Naam;Verzonden;Beantwoord;Gemiddeld cijfer\r\n"
                              "12;Demonstratie adviesgesprek;4;3;8,1\r\n"
                              "14;Demonstratie jaarlijkse evaluatie;2;1;7,6\r\n";
    const quint32 crc = crc32(inhoud);
    QByteArray zip;
    const auto kop = [&](QByteArray &b, bool centraal) {
        le(b, centraal ? 0x02014b50u : 0x04034b50u, 4);
        if (centraal)
            le(b, 20, 2); // made by
        le(b, 20, 2);     // needed
        le(b, 0, 2);      // flags
        le(b, 0, 2);      // stored
        le(b, 0, 2);      // time
        le(b, 0x5C2F, 2); // date 15-01-2026
        le(b, crc, 4);
        le(b, quint32(inhoud.size()), 4);
        le(b, quint32(inhoud.size()), 4);
        le(b, quint32(naam.size()), 2);
        le(b, 0, 2); // extra
        if (centraal) {
            le(b, 0, 2); // comment
            le(b, 0, 2); // disk
            le(b, 0, 2); // internal
            le(b, 0, 4); // external
            le(b, 0, 4); // offset of the local header
        }
        b.append(naam);
    };
    kop(zip, false);
    zip.append(inhoud);
    const quint32 centraalBegin = quint32(zip.size());
    QByteArray centraal;
    kop(centraal, true);
    zip.append(centraal);
    le(zip, 0x06054b50u, 4);
    le(zip, 0, 2);
    le(zip, 0, 2);
    le(zip, 1, 2);
    le(zip, 1, 2);
    le(zip, quint32(centraal.size()), 4);
    le(zip, centraalBegin, 4);
    le(zip, 0, 2);
    return zip;
}

std::vector<VerzondenT> &KtoDienstT::historie(const QString &anEmail)
{
    const QString sleutel = anEmail.trimmed().toLower();
    auto it = fHistorie.find(sleutel);
    if (it == fHistorie.end())
        it = fHistorie.emplace(sleutel, std::vector<VerzondenT>{{QStringLiteral("2026-01-15T10:30:00"),
                                                                  QStringLiteral("vtPeriodiek"), 14}})
                 .first;
    return it->second;
}

QByteArray KtoDienstT::httpAntwoord(const QByteArray &aKop, const QByteArray &aBody)
{
    const QList<QByteArray> eerste = aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
    const VerzoekT v = lees(aBody);
    vang(QStringLiteral("kto"), v.operatie.isEmpty() ? QStringLiteral("onbekend") : v.operatie,
         aKop + "\r\n\r\n" + aBody);
    const QString scenario = qEnvironmentVariable("SI_SCENARIO");
    if (scenario == QLatin1String("verbroken"))
        return {};
    if (scenario == QLatin1String("soap-fout"))
        return fout(QString::fromUtf8(kFoutTekst));
    if (eerste.value(0) != "POST" || eerste.value(1) != kPad)
        return http(404, "Not Found", "text/plain; charset=utf-8", "Demonstratie KTO: onbekend adres.");
    const QString &op = v.operatie;
    if (op == QLatin1String("echoTest"))
        return antwoord(op, [&](QXmlStreamWriter &w) {
            typed(w, QStringLiteral("return"), QStringLiteral("xsd:string"), v.par.value(QStringLiteral("Value")));
        });
    const bool beheer = op == QLatin1String("addAbonnee") || op == QLatin1String("addGebruiker");
    const QString gebruiker = v.par.value(beheer ? QStringLiteral("AdminUserName") : QStringLiteral("UserName"));
    const QString wachtwoord = v.par.value(beheer ? QStringLiteral("AdminPassword") : QStringLiteral("Password"));
    if (gebruiker.trimmed().isEmpty() || wachtwoord.isEmpty())
        return fout(QStringLiteral("Demonstratie: onbekende gebruiker."));
    const int id = v.par.value(QStringLiteral("OnderzoekID")).toInt();
    const QString email = v.par.value(QStringLiteral("Email")).trimmed();

    if (op == QLatin1String("getOnderzoekLijst"))
        return antwoord(op, [&](QXmlStreamWriter &w) {
            w.writeStartElement(QStringLiteral("return"));
            w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("NS2:OnderzoekLijst"));
            for (const OnderzoekT &o : kOnderzoeken)
                onderzoek(w, QStringLiteral("item"), o);
            w.writeEndElement();
        });
    if (op == QLatin1String("getOnderzoek") || op == QLatin1String("getCriteriaLijst") ||
        op == QLatin1String("getOnderzoekDetail")) {
        const OnderzoekT *o = zoek(id);
        if (!o)
            return fout(QStringLiteral("Demonstratie: onderzoek %1 bestaat niet.").arg(id));
        return antwoord(op, [&](QXmlStreamWriter &w) {
            if (op == QLatin1String("getCriteriaLijst"))
                criteria(w, QStringLiteral("return"), *o);
            else
                onderzoek(w, QStringLiteral("return"), *o);
        });
    }
    if (op == QLatin1String("getVerzendHistorie"))
        return antwoord(op, [&](QXmlStreamWriter &w) {
            w.writeStartElement(QStringLiteral("return"));
            w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("NS2:VerzendHistorieLijst"));
            if (!email.isEmpty())
                for (const VerzondenT &h : historie(email)) {
                    w.writeStartElement(QStringLiteral("item"));
                    w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("NS2:VerzendHistorie"));
                    typed(w, QStringLiteral("Datum"), QStringLiteral("xsd:dateTime"), h.datum);
                    typed(w, QStringLiteral("VerzendType"), QStringLiteral("NS2:VerzendType"), h.type);
                    onderzoek(w, QStringLiteral("Onderzoek"), *zoek(h.onderzoek));
                    w.writeEndElement();
                }
            w.writeEndElement();
        });
    if (op == QLatin1String("sendOnderzoek")) {
        if (!zoek(id))
            return fout(QStringLiteral("Demonstratie: onderzoek %1 bestaat niet.").arg(id));
        if (email.isEmpty() || !email.contains(QLatin1Char('@')))
            return fout(QStringLiteral("Demonstratie: ongeldig e-mailadres."));
        if (optOut(email))
            return fout(QStringLiteral("Demonstratie: %1 wil geen onderzoeken ontvangen.").arg(email));
        historie(email).push_back(
            {QDateTime::currentDateTime().toString(Qt::ISODate), QStringLiteral("vtEventDriven"), id});
        verzonden.append(QStringLiteral("%1|%2|%3").arg(id).arg(email, v.par.value(QStringLiteral("Aanhef"))));
        return antwoord(op, [&](QXmlStreamWriter &w) {
            typed(w, QStringLiteral("return"), QStringLiteral("xsd:string"),
                  QStringLiteral("Demonstratie: uitnodiging in de wachtrij voor %1.").arg(email));
        });
    }
    if (op == QLatin1String("getEmailOptOut"))
        return antwoord(op, [&](QXmlStreamWriter &w) {
            typed(w, QStringLiteral("return"), QStringLiteral("xsd:boolean"),
                  optOut(email) ? QStringLiteral("true") : QStringLiteral("false"));
        });
    if (op == QLatin1String("addGebruiker") || op == QLatin1String("addAbonnee"))
        return antwoord(op, [&](QXmlStreamWriter &w) {
            const auto gebruikerRecord = [&](const QString &aNaam) {
                w.writeStartElement(aNaam);
                w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("NS2:NewGebruiker"));
                typed(w, QStringLiteral("UserName"), QStringLiteral("xsd:string"), QStringLiteral("demo-gebruiker"));
                typed(w, QStringLiteral("Password"), QStringLiteral("xsd:string"), QStringLiteral("Demonstratie"));
                w.writeEndElement();
            };
            if (op == QLatin1String("addGebruiker")) {
                gebruikerRecord(QStringLiteral("return"));
                return;
            }
            w.writeStartElement(QStringLiteral("return"));
            w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("NS2:NewAbonnee"));
            typed(w, QStringLiteral("AboID"), QStringLiteral("xsd:int"), QStringLiteral("1001"));
            gebruikerRecord(QStringLiteral("NewGebruiker"));
            w.writeEndElement();
        });
    if (op == QLatin1String("getOnderzoeksData")) {
        // SOAP with attachments: the envelope refers to the zip part.
        const QByteArray soapDeel = envelop([&](QXmlStreamWriter &w) {
            w.writeStartElement(kOpNs, op + QStringLiteral("Response"));
            w.writeStartElement(QStringLiteral("return"));
            w.writeAttribute(QStringLiteral("href"), QStringLiteral("cid:resultaten"));
            w.writeEndElement();
            w.writeEndElement();
        });
        const QByteArray grens = "demonstratie-kto-grens";
        QByteArray body = "--" + grens + "\r\nContent-Type: " + kSoap12 + "\r\nContent-ID: <soap>\r\n\r\n" +
                          soapDeel + "\r\n--" + grens +
                          "\r\nContent-Type: application/zip\r\nContent-Transfer-Encoding: binary\r\n"
                          "Content-ID: <resultaten>\r\n\r\n" +
                          resultatenZip() + "\r\n--" + grens + "--\r\n";
        return http(200, "OK",
                    "multipart/related; type=\"application/soap+xml\"; start=\"<soap>\"; boundary=\"" + grens + '"',
                    body);
    }
    return fout(QStringLiteral("Demonstratie: onbekende operatie '%1'.").arg(op));
}

} // namespace si::kto
