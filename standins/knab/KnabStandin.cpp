#include "standins/knab/KnabStandin.h"

#include "standins/core/SiScenario.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <functional>
#include <vector>

namespace si::knab {

namespace {

const QString kEnvNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kOpNs = QStringLiteral("urn:KnabserviceIntf-IKnabservice");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// A private package: monthly fees and yearly rates in percent.
struct PriveTariefT
{
    const char *naam;
    double pakket;
    double pas;
    double rekening;
    double creditcard;
    double renteBetaal;
    double renteSpaar;
};

const PriveTariefT kPrive[] = {
    {"Demonstratie Noordbank Basispakket", 2.95, 1.50, 2.00, 1.95, 0.00, 1.25},
    {"Demonstratie Noordbank Pluspakket", 4.50, 0.00, 2.00, 0.00, 0.00, 1.35},
    {"Demonstratie Zuidbank Compleet", 3.40, 1.20, 1.80, 1.60, 0.05, 1.10},
    {"Demonstratie Westbank Online", 1.95, 2.00, 1.50, 2.10, 0.00, 1.50},
    {"Demonstratie Oostbank Betalen", 3.10, 1.35, 2.25, 1.75, 0.00, 1.20},
    {"Demonstratie Coöperatie Basis", 2.60, 1.40, 2.10, 1.90, 0.00, 1.30},
    {"Demonstratie Spaarbank", 2.20, 1.80, 1.90, 2.00, 0.10, 1.60},
    {"Demonstratie Merwebank Direct", 1.75, 2.25, 1.60, 2.20, 0.00, 1.40},
    {"Demonstratiebank", 3.75, 0.95, 2.40, 1.50, 0.00, 1.15},
    {"Demonstratie Knab plusrekening", 2.75, 1.00, 1.00, 1.25, 0.50, 1.70},
    {"Demonstratie Knab basisrekening", 1.00, 1.00, 1.00, 1.25, 0.00, 1.50},
    {"Demonstratie Extra pakket", 5.00, 0.00, 0.00, 0.00, 0.00, 1.00},
};
constexpr double kDebetRente = 12.0;

// A business package: monthly fees, yearly rates in percent.
struct ZakelijkTariefT
{
    const char *naam;
    double pakket;
    double pas;
    double internet;
    double transactie;
    double creditcard;
    double renteBetaal;
    double renteSpaar;
};

const ZakelijkTariefT kZakelijk[] = {
    {"Demonstratie Noordbank Zakelijk", 7.50, 1.50, 2.50, 0.12, 2.00, 0.00, 0.90},
    {"Demonstratie Zuidbank Ondernemen", 6.00, 2.00, 3.00, 0.10, 2.50, 0.05, 0.80},
    {"Demonstratie Westbank Zakelijk Online", 5.00, 1.75, 0.00, 0.15, 2.25, 0.00, 1.00},
    {"Demonstratie Knab zakelijke rekening", 9.00, 0.00, 0.00, 0.00, 0.00, 0.50, 1.20},
    {"Demonstratie Extra zakelijk", 12.00, 0.00, 0.00, 0.00, 0.00, 0.00, 1.00},
};

double centen(double x) { return std::round(x * 100.0) / 100.0; }

QString getal(double x)
{
    QString t = QString::number(centen(x), 'f', 2);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The request's elements by name; 0 for a missing one.
QHash<QString, int> leesVerzoek(const QString &aVerzoek)
{
    QHash<QString, int> waarden;
    QXmlStreamReader r(aVerzoek);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() != QLatin1String("KnabCalculationRequest"))
            waarden.insert(r.name().toString(), r.readElementText().trimmed().toInt());
    }
    return waarden;
}

// How many packages the scenario answers, given the normal number.
int aantalVan(const QString &aScenario, int aNormaal)
{
    if (aScenario == QLatin1String("knab-weinig"))
        return 3;
    if (aScenario == QLatin1String("knab-veel"))
        return 12;
    return aNormaal;
}

using RegelsT = std::vector<std::pair<const char *, double>>;

QString antwoord(const QString &aScenario, const std::vector<std::pair<QString, RegelsT>> &aPakketten,
                 int anOpmerking)
{
    if (aScenario == QLatin1String("knab-onzin"))
        return QStringLiteral("<KnabCalculationResults><knabresults><resultaat naam=\"Demonstratie\">");
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartElement(QStringLiteral("KnabCalculationResults"));
    w.writeTextElement(QStringLiteral("DatumLaatsteWijziging"), QStringLiteral("01-01-2026"));
    w.writeStartElement(QStringLiteral("knabresults"));
    for (size_t i = 0; i < aPakketten.size(); ++i) {
        w.writeStartElement(QStringLiteral("resultaat"));
        w.writeAttribute(QStringLiteral("naam"), aPakketten[i].first);
        for (const auto &[naam, waarde] : aPakketten[i].second)
            w.writeTextElement(QString::fromLatin1(naam), getal(waarde));
        w.writeTextElement(QStringLiteral("Foutmelding"),
                           int(i) == anOpmerking ? QString::fromUtf8(kOpmerking) : QString());
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    return uit;
}

double som(const RegelsT &aRegels)
{
    double s = 0;
    for (const auto &r : aRegels)
        s += centen(r.second);
    return s;
}

} // namespace

QString priveAntwoord(const QString &aVerzoek, const QString &aScenario)
{
    const QHash<QString, int> v = leesVerzoek(aVerzoek);
    const int rekeningen = v.value(QStringLiteral("AantalGezamenlijkeRekeningen")) +
                           v.value(QStringLiteral("AantalPersoonlijkerekeningen"));
    const int passen = v.value(QStringLiteral("AantalGezamenlijkeBetaalpassen")) +
                       v.value(QStringLiteral("AantalPersoonlijkebetaalpassen"));
    const int creditcards = v.value(QStringLiteral("AantalCreditcard"));
    const double credit = v.value(QStringLiteral("CreditSaldo"));
    const double debet = v.value(QStringLiteral("DebetSaldo"));
    const double dagen = v.value(QStringLiteral("AantalDagenDebet"));
    const double spaar = v.value(QStringLiteral("SaldoSpaarrekening"));

    std::vector<std::pair<QString, RegelsT>> pakketten;
    const int aantal = std::min(aantalVan(aScenario, 11), int(std::size(kPrive)));
    for (int i = 0; i < aantal; ++i) {
        const PriveTariefT &t = kPrive[i];
        RegelsT r = {
            {"PakketKosten", t.pakket},
            {"ExtraBetaalpas", t.pas * std::max(0, passen - rekeningen)},
            {"ExtraBetaalRekening", t.rekening * std::max(0, rekeningen - 1)},
            {"CreditCard", t.creditcard * creditcards},
            {"RenteBetaalrekening", -credit * t.renteBetaal / 100.0 / 12.0},
            {"DebetRente", debet * kDebetRente / 100.0 / 12.0 * dagen / 30.0},
            {"RenteSpaarrekening", -spaar * t.renteSpaar / 100.0 / 12.0},
            {"GemisteDebetRente", 0.0},
            {"GemisteCreditrente", 0.0},
            {"FinancieelPlan", 0.0},
        };
        r.push_back({"TotaleKosten", som(r)});
        pakketten.push_back({QString::fromUtf8(t.naam), r});
    }
    return antwoord(aScenario, pakketten, 2);
}

QString zakelijkAntwoord(const QString &aVerzoek, const QString &aScenario)
{
    const QHash<QString, int> v = leesVerzoek(aVerzoek);
    const int rekeningen = v.value(QStringLiteral("AantalRekeningen"));
    const int passen = v.value(QStringLiteral("AantalBetaalpassen"));
    const int creditcards = v.value(QStringLiteral("AantalCreditcard"));
    const double credit = v.value(QStringLiteral("CreditSaldo"));
    const double spaar = v.value(QStringLiteral("SaldoSpaarrekening"));
    const int transacties = v.value(QStringLiteral("AantalTransacties"));
    const bool starter = v.value(QStringLiteral("IsStarter")) == 1;

    std::vector<std::pair<QString, RegelsT>> pakketten;
    const int aantal = std::min(aantalVan(aScenario, 4), int(std::size(kZakelijk)));
    for (int i = 0; i < aantal; ++i) {
        const ZakelijkTariefT &t = kZakelijk[i];
        RegelsT r = {
            {"PakketKosten", 12.0 * t.pakket * rekeningen},
            {"Betaalpas", 12.0 * t.pas * passen},
            {"InternetBankieren", 12.0 * t.internet},
            {"TransactieKosten", 12.0 * transacties * t.transactie},
            {"CreditCardkosten", 12.0 * t.creditcard * creditcards},
            {"RenteBetaalrekening", -credit * t.renteBetaal / 100.0},
            {"RenteSpaarrekening", -spaar * t.renteSpaar / 100.0},
            {"Afromen", 0.0},
        };
        const double totaal = som(r);
        r.push_back({"TotaleKosten", totaal});
        r.push_back({"TotaleKostenJaar1", starter ? totaal - centen(12.0 * t.pakket * rekeningen) : totaal});
        r.push_back({"TotaleKostenJaar2", totaal});
        pakketten.push_back({QString::fromUtf8(t.naam), r});
    }
    return antwoord(aScenario, pakketten, 1);
}

namespace {

QByteArray http(int aStatus, const char *aReden, const QByteArray &aBody)
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(aBody.size()) +
           "\r\nConnection: close\r\n\r\n" + aBody;
}

QByteArray envelop(const std::function<void(QXmlStreamWriter &)> &aBody)
{
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeNamespace(kEnvNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
    w.writeNamespace(kOpNs, QStringLiteral("NS1"));
    w.writeStartElement(kEnvNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvNs, QStringLiteral("Body"));
    aBody(w);
    w.writeEndDocument();
    return uit;
}

QByteArray fout(const QString &aTekst)
{
    return http(500, "Internal Server Error", envelop([&](QXmlStreamWriter &w) {
                    w.writeStartElement(kEnvNs, QStringLiteral("Fault"));
                    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:Server"));
                    w.writeTextElement(QStringLiteral("faultstring"), aTekst);
                    w.writeEndElement();
                }));
}

// The operation and its DataIn.
std::pair<QString, QString> leesEnvelop(const QByteArray &aBody)
{
    QString operatie;
    QString dataIn;
    QXmlStreamReader r(aBody);
    bool inBody = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("Body") && r.namespaceUri() == kEnvNs)
            inBody = true;
        else if (inBody && operatie.isEmpty())
            operatie = r.name().toString();
        else if (r.name() == QLatin1String("DataIn"))
            dataIn = r.readElementText();
    }
    return {operatie, dataIn};
}

} // namespace

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody)
{
    const QList<QByteArray> regel = aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
    const QString scenario = qEnvironmentVariable("SI_SCENARIO");
    if (regel.value(0) != "POST" || regel.value(1) != kPad)
        return http(404, "Not Found", QByteArray());
    const auto [operatie, dataIn] = leesEnvelop(aBody);
    vang(QStringLiteral("knab"), operatie.isEmpty() ? QStringLiteral("onbekend") : operatie, aKop + "\r\n\r\n" + aBody);
    if (scenario == QLatin1String("verbroken"))
        return {};
    if (scenario == QLatin1String("soap-fout"))
        return fout(QStringLiteral("Demonstratie: de vergelijkingsdienst weigert."));
    QString dataOut;
    if (operatie == QLatin1String("Calculate"))
        dataOut = priveAntwoord(dataIn, scenario);
    else if (operatie == QLatin1String("CalculateZakelijk"))
        dataOut = zakelijkAntwoord(dataIn, scenario);
    else
        return fout(QStringLiteral("Demonstratie: onbekende operatie ") + operatie + QLatin1Char('.'));
    return http(200, "OK", envelop([&](QXmlStreamWriter &w) {
                    w.writeStartElement(kOpNs, operatie + QStringLiteral("Response"));
                    w.writeStartElement(QStringLiteral("return"));
                    w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("xsd:int"));
                    w.writeCharacters(QStringLiteral("0"));
                    w.writeEndElement();
                    w.writeStartElement(QStringLiteral("DataOut"));
                    w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("xsd:string"));
                    w.writeCharacters(dataOut);
                    w.writeEndElement();
                    w.writeEndElement();
                }));
}

} // namespace si::knab
