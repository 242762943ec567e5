#include "standins/goudse/GoudseStandin.h"
#include "standins/goudse/GoudseDiensten.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QDate>
#include <QXmlStreamWriter>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace si::goudse {

namespace {

const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kTypen = QStringLiteral("bbGoudseUniversalLife");

QString gsFout(const QString &aTekst)
{
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("SOAP-ENV:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:SOAP-ENV"), kEnv);
    w.writeStartElement(QStringLiteral("SOAP-ENV:Body"));
    w.writeStartElement(QStringLiteral("SOAP-ENV:Fault"));
    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:Server"));
    w.writeTextElement(QStringLiteral("faultstring"), aTekst);
    w.writeEndDocument();
    return uit;
}

struct JaarT
{
    QDate datum;
    double somPremies = 0, afkoop = 0, rendement = 0, risico = 0, kosten = 0, afkoopKosten = 0;
};

struct UitkomstT
{
    double premie = 0, koopsom = 0, factor = 0, vrijstelling = 0;
    std::vector<JaarT> jaren;
    QString fout;
};

UitkomstT reken(const XmlKnoopT &in)
{
    UitkomstT u;
    const QDate ingang = QDate::fromString(in.waarde(QStringLiteral("ingangsdatum")), Qt::ISODate);
    const QDate eind = QDate::fromString(in.waarde(QStringLiteral("einddatum")), Qt::ISODate);
    const double doel = in.getal(QStringLiteral("eindKapitaal"));
    if (doel <= 0 || !ingang.isValid() || !eind.isValid() || eind <= ingang) {
        u.fout = QStringLiteral("Demonstratie: doelvermogen of looptijd ontbreekt.");
        return u;
    }
    const int maanden = (eind.year() - ingang.year()) * 12 + eind.month() - ingang.month();
    const double r = in.getal(QStringLiteral("rentepercentageVerzekering"));
    std::vector<BetalingT> een;
    for (int m = 0; m < maanden; ++m)
        een.push_back({m, 1.0});
    const double f = waarde(een, r, maanden);
    const double g = waarde({{0, 1.0}}, r, maanden);
    double risicoPerMaand = 0;
    bool eersteVrijstelling = false;
    bool tariefB = false;
    const XmlKnoopT *lijst = in.kind(QStringLiteral("verzekerden"));
    if (lijst) {
        bool eerste = true;
        for (const XmlKnoopT &v : lijst->kinderen) {
            PersoonT p;
            const QDate geboren = QDate::fromString(v.waarde(QStringLiteral("geboortedatum")), Qt::ISODate);
            p.leeftijd = geboren.isValid() ? geboren.daysTo(ingang) / 365.25 : 40;
            p.vrouw = v.waarde(QStringLiteral("sexe")) == QLatin1String("V");
            DekkingT d;
            d.bedrag = v.getal(QStringLiteral("kapitaalBijOverlijden"));
            d.maanden = maanden;
            risicoPerMaand += risicoJaarpremie(p, d, maanden) / 12.0;
            if (eerste) {
                eersteVrijstelling = v.janee(QStringLiteral("metPremievrijstellingBijAO"));
                tariefB = v.waarde(QStringLiteral("tariefPremievrijstellingBijAO")) == QLatin1String("TARIEFB");
            }
            eerste = false;
        }
    }
    const double factor = in.getal(QStringLiteral("factorHoogLaag"));
    double spaar = 0;
    if (factor > 0) {
        spaar = doel / (f + (factor - 1) * 12 * g);
        u.koopsom = std::round((factor - 1) * 12 * spaar * 100) / 100;
    } else {
        u.koopsom = in.getal(QStringLiteral("koopsom"));
        spaar = std::max(0.0, (doel - u.koopsom * g) / f);
    }
    u.premie = std::round((spaar + risicoPerMaand) * 100) / 100;
    u.factor = factor > 0 ? factor : (u.premie > 0 ? (12 * u.premie + u.koopsom) / (12 * u.premie) : 1.0);
    if (eersteVrijstelling)
        u.vrijstelling = std::round(u.premie * (tariefB ? 6 : 4)) / 100;
    for (int jaar = 1; (jaar - 1) * 12 < maanden; ++jaar) {
        const int m = std::min(12 * jaar, maanden);
        std::vector<BetalingT> betaald;
        if (u.koopsom > 0)
            betaald.push_back({0, u.koopsom});
        for (int k = 0; k < m; ++k)
            betaald.push_back({k, spaar});
        JaarT j;
        j.datum = ingang.addMonths(m);
        j.somPremies = u.premie * m + u.koopsom;
        const double w = waarde(betaald, r, m);
        j.afkoopKosten = w * 0.02;
        j.afkoop = w - j.afkoopKosten;
        j.risico = risicoPerMaand * m;
        j.kosten = (spaar * m + u.koopsom) * kKosten;
        j.rendement = w - (spaar * m + u.koopsom) * (1 - kKosten);
        u.jaren.push_back(j);
    }
    return u;
}

void getal(QXmlStreamWriter &w, const char *aNaam, double aWaarde)
{
    w.writeStartElement(QLatin1String(aNaam));
    w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("xsd:double"));
    w.writeCharacters(bedrag(aWaarde));
    w.writeEndElement();
}

void lijst(QXmlStreamWriter &w, const char *aNaam, const char *aType, const std::vector<JaarT> &aJaren, bool anExtra)
{
    w.writeStartElement(QLatin1String(aNaam));
    w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("SOAP-ENC:Array"));
    w.writeAttribute(QStringLiteral("SOAP-ENC:arrayType"), QStringLiteral("NS2:%1[%2]").arg(QLatin1String(aType)).arg(aJaren.size()));
    for (const JaarT &j : aJaren) {
        w.writeStartElement(QStringLiteral("item"));
        w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("NS2:") + QLatin1String(aType));
        w.writeTextElement(QStringLiteral("datum"), j.datum.toString(Qt::ISODate));
        getal(w, "somPremies", j.somPremies);
        getal(w, "afkoopWaarde", j.afkoop);
        if (anExtra) {
            getal(w, "cumRendementBedrag", j.rendement);
            getal(w, "cumRisicoPremies", j.risico);
            getal(w, "cumOverigeKosten", j.kosten);
            getal(w, "afkoopKosten", j.afkoopKosten);
            getal(w, "nettoRendPercCum", std::round(j.somPremies > 0 ? (j.afkoop / j.somPremies - 1) * 10000 : 0) / 100);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
}

QString antwoord(const UitkomstT &u)
{
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("SOAP-ENV:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:SOAP-ENV"), kEnv);
    w.writeAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
    w.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    w.writeAttribute(QStringLiteral("xmlns:SOAP-ENC"), QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"));
    w.writeAttribute(QStringLiteral("xmlns:NS1"), QStringLiteral("urn:SpaarhypotheekIntf-Spaarhypotheek"));
    w.writeAttribute(QStringLiteral("xmlns:NS2"), kTypen);
    w.writeStartElement(QStringLiteral("SOAP-ENV:Body"));
    w.writeStartElement(QStringLiteral("NS1:berekenResponse"));
    w.writeStartElement(QStringLiteral("return"));
    w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("NS2:UitvoerDataSH"));
    getal(w, "premie", u.premie);
    getal(w, "koopsom", u.koopsom);
    getal(w, "factorHoogLaag", u.factor);
    getal(w, "premiePremievrijstellingBijAO", u.vrijstelling);
    lijst(w, "verloop", "VerloopWaardeSH", u.jaren, false);
    lijst(w, "extraVerloop", "ExtraVerloopWaardeSH", u.jaren, true);
    w.writeTextElement(QStringLiteral("foutMelding"), u.fout);
    w.writeEndDocument();
    return uit;
}

// The path of an address ("HTTP://bbgoudse.dll/bbGoudse/soap/x" or a path).
QString gsPad(const QString &anAdres)
{
    const qsizetype schema = anAdres.indexOf(QLatin1String("://"));
    if (schema < 0)
        return anAdres;
    const qsizetype pad = anAdres.indexOf(QLatin1Char('/'), schema + 3);
    return pad < 0 ? QString() : anAdres.mid(pad);
}

// ---- The web server --------------------------------------------------------------

std::mutex gsServerSlot;
std::thread gsServer;
std::atomic<bool> gsStop{false};

void gsBedien(int aVerbinding)
{
    QByteArray buffer;
    char blok[4096];
    qsizetype kopEinde = -1;
    qsizetype lengte = 0;
    while (true) {
        pollfd p{aVerbinding, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return;
        const ssize_t n = ::recv(aVerbinding, blok, sizeof blok, 0);
        if (n <= 0)
            return;
        buffer.append(blok, n);
        if (kopEinde < 0) {
            kopEinde = buffer.indexOf("\r\n\r\n");
            if (kopEinde < 0)
                continue;
            for (const QByteArray &regel : buffer.left(kopEinde).split('\n')) {
                const qsizetype dp = regel.indexOf(':');
                if (dp > 0 && regel.left(dp).trimmed().toLower() == "content-length")
                    lengte = regel.mid(dp + 1).trimmed().toLongLong();
            }
        }
        if (buffer.size() >= kopEinde + 4 + lengte)
            break;
    }
    const QList<QByteArray> eerste = buffer.left(buffer.indexOf("\r\n")).split(' ');
    const QString verzoek = QString::fromUtf8(buffer.mid(kopEinde + 4, lengte));
    vang(QLatin1String(kComponent), QStringLiteral("web"), verzoek.toUtf8());
    const QString inhoud = voerUit(QString::fromUtf8(eerste.value(1)), verzoek, scenario());
    const QByteArray body = inhoud.toUtf8();
    const bool fout = inhoud.contains(QLatin1String(":Fault>"));
    const QByteArray uit = QByteArray("HTTP/1.1 ") + (fout ? "500 Internal Server Error" : "200 OK")
        + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
    qsizetype verzonden = 0;
    while (verzonden < uit.size()) {
        const ssize_t n = ::send(aVerbinding, uit.constData() + verzonden, size_t(uit.size() - verzonden), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        verzonden += n;
    }
}

} // namespace

QString voerUit(const QString &anAdres, const QString &aVerzoek, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::SoapFout)
        return gsFout(weigeringTekst(QLatin1String(kComponent)));
    if (aScenario == ScenarioT::Leeg)
        return QString();
    if (const std::optional<QString> dienst = dienstAntwoord(gsPad(anAdres), aVerzoek))
        return *dienst;
    if (!gsPad(anAdres).endsWith(QLatin1String("/soap/spaarhypotheek"), Qt::CaseInsensitive))
        return gsFout(QStringLiteral("Demonstratie: onbekende dienst ") + anAdres);
    const std::optional<XmlKnoopT> doc = XmlKnoopT::lees(aVerzoek);
    const XmlKnoopT *body = doc ? doc->kind(QStringLiteral("Body")) : nullptr;
    const XmlKnoopT *bereken = body ? body->kind(QStringLiteral("bereken")) : nullptr;
    const XmlKnoopT *invoer = bereken ? bereken->kind(QStringLiteral("invoer")) : nullptr;
    if (!invoer)
        return gsFout(QStringLiteral("Demonstratie: het verzoek is geen aanroep van bereken."));
    UitkomstT u = aScenario == ScenarioT::Weigering ? UitkomstT{} : reken(*invoer);
    if (aScenario == ScenarioT::Weigering)
        u.fout = weigeringTekst(QLatin1String(kComponent));
    return antwoord(u);
}

bool startWebServer(int aPoort)
{
    std::lock_guard<std::mutex> slot(gsServerSlot);
    if (gsServer.joinable())
        return false;
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    const int ja = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_port = htons(uint16_t(aPoort));
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(s, reinterpret_cast<sockaddr *>(&adres), sizeof adres) != 0 || ::listen(s, 8) != 0) {
        ::close(s);
        return false;
    }
    gsStop = false;
    gsServer = std::thread([s] {
        while (!gsStop) {
            pollfd p{s, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int verbinding = ::accept(s, nullptr, nullptr);
            if (verbinding < 0)
                continue;
            gsBedien(verbinding);
            ::close(verbinding);
        }
        ::close(s);
    });
    return true;
}

void stopWebServer()
{
    std::lock_guard<std::mutex> slot(gsServerSlot);
    if (!gsServer.joinable())
        return;
    gsStop = true;
    gsServer.join();
}

} // namespace si::goudse
