#include "standins/hoofdkantoor/HoofdkantoorStandin.h"

#include "standins/centraal/CentraalStandin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <functional>
#include <optional>

namespace si::hoofdkantoor {

namespace {

const QString kEnvelopNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kNs = QStringLiteral("urn:HKWebserviceIntf-IHKWebservice");
const QString kTypeNs = QStringLiteral("urn:HKWebserviceIntf");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

const QStringList kPaden = {QStringLiteral("/scripts/HKTP/hkwebservice.exe/soap/IHKWebservice"),
                            QStringLiteral("/scripts/HKTP/hkwebserviceSchade.exe/soap/IHKWebservice"),
                            QStringLiteral("/soap/IHKWebservice")};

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
    w.writeNamespace(kEnvelopNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
    w.writeStartElement(kEnvelopNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopNs, QStringLiteral("Body"));
    aBody(w);
    w.writeEndDocument();
    return uit;
}

QByteArray fout(const QString &aTekst)
{
    return http(500, "Internal Server Error", "text/xml; charset=utf-8", envelop([&](QXmlStreamWriter &w) {
                    w.writeStartElement(kEnvelopNs, QStringLiteral("Fault"));
                    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:Server"));
                    w.writeTextElement(QStringLiteral("faultstring"), aTekst);
                    w.writeEndElement();
                }));
}

// The answer element of an operation with its result (none: an empty
// response); aType the xsi type ("xsd:string", "NS2:THKStatus", ...).
QByteArray antwoord(const QString &anOperatie, const std::optional<QString> &aResultaat = std::nullopt,
                    const QString &aType = QStringLiteral("xsd:string"))
{
    return http(200, "OK", "text/xml; charset=utf-8", envelop([&](QXmlStreamWriter &w) {
                    w.writeNamespace(kNs, QStringLiteral("NS1"));
                    w.writeNamespace(kTypeNs, QStringLiteral("NS2"));
                    w.writeStartElement(kNs, anOperatie + QStringLiteral("Response"));
                    if (aResultaat) {
                        w.writeStartElement(QStringLiteral("return"));
                        w.writeAttribute(kXsiNs, QStringLiteral("type"), aType);
                        w.writeCharacters(*aResultaat);
                        w.writeEndElement();
                    }
                    w.writeEndElement();
                }));
}

// The operation and its parameters (local names; an attachment parameter
// gives its href).
struct VerzoekT
{
    QString operatie;
    QMap<QString, QString> parameters;
};

VerzoekT leesVerzoek(const QByteArray &anEnvelop)
{
    VerzoekT v;
    QXmlStreamReader r(anEnvelop);
    int diepte = 0;
    bool inBody = false;
    int operatieDiepte = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++diepte;
            if (inBody && v.operatie.isEmpty() && r.namespaceUri() == kNs) {
                v.operatie = r.name().toString();
                operatieDiepte = diepte;
            } else if (operatieDiepte > 0 && diepte == operatieDiepte + 1) {
                const QString naam = r.name().toString();
                const QString href = r.attributes().value(QStringLiteral("href")).toString();
                if (href.isEmpty()) {
                    // Reads through the end tag, which thus never counts.
                    v.parameters.insert(naam, r.readElementText());
                    --diepte;
                } else {
                    v.parameters.insert(naam, href);
                }
            }
            if (r.name() == QLatin1String("Body") && r.namespaceUri() == kEnvelopNs)
                inBody = true;
        } else if (r.isEndElement()) {
            --diepte;
        }
    }
    return v;
}

// A plain name of a file or folder: nothing that climbs or names a path.
bool gewoneNaam(const QString &aNaam)
{
    return !aNaam.isEmpty() && !aNaam.contains(QLatin1Char('/')) && !aNaam.contains(QLatin1Char('\\')) &&
           aNaam != QLatin1String(".") && aNaam != QLatin1String("..");
}

QString dossierMap(const QString &anId)
{
    return QDir(map()).filePath(anId);
}

void schrijf(const QString &aPad, const QByteArray &aInhoud)
{
    QDir().mkpath(QFileInfo(aPad).path());
    QFile f(aPad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(aInhoud);
}

void voegToe(const QString &aPad, const QByteArray &aRegel)
{
    QDir().mkpath(QFileInfo(aPad).path());
    QFile f(aPad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(aRegel + '\n');
}

QString lees(const QString &aPad, const QString &aStandaard = QString())
{
    QFile f(aPad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : aStandaard;
}

// An exchange file made with the pass phrase, as the program makes them
// ("TVX1", the rounds, a salt, then nonce, sealed text and tag).
QByteArray versleutel(const QByteArray &aPlat, const QByteArray &aWachtwoord)
{
    constexpr quint32 kRondes = 10000;
    QByteArray kop("TVX1");
    char rondes[4];
    qToBigEndian<quint32>(kRondes, rondes);
    kop.append(rondes, 4);
    unsigned char zout[16];
    unsigned char nonce[12];
    if (RAND_bytes(zout, sizeof zout) != 1 || RAND_bytes(nonce, sizeof nonce) != 1)
        return {};
    kop.append(reinterpret_cast<const char *>(zout), sizeof zout);
    unsigned char sleutel[32];
    if (PKCS5_PBKDF2_HMAC(aWachtwoord.constData(), int(aWachtwoord.size()), zout, sizeof zout, int(kRondes),
                          EVP_sha256(), 32, sleutel) != 1)
        return {};
    QByteArray geheim(aPlat.size(), Qt::Uninitialized);
    unsigned char tag[16];
    EVP_CIPHER_CTX *c = EVP_CIPHER_CTX_new();
    int n = 0;
    bool ok = c && EVP_EncryptInit_ex(c, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_IVLEN, sizeof nonce, nullptr) == 1 &&
              EVP_EncryptInit_ex(c, nullptr, nullptr, sleutel, nonce) == 1 &&
              EVP_EncryptUpdate(c, nullptr, &n, reinterpret_cast<const unsigned char *>(kop.constData()),
                                int(kop.size())) == 1 &&
              EVP_EncryptUpdate(c, reinterpret_cast<unsigned char *>(geheim.data()), &n,
                                reinterpret_cast<const unsigned char *>(aPlat.constData()), int(aPlat.size())) == 1 &&
              EVP_EncryptFinal_ex(c, reinterpret_cast<unsigned char *>(geheim.data()) + n, &n) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, sizeof tag, tag) == 1;
    EVP_CIPHER_CTX_free(c);
    if (!ok)
        return {};
    return kop + QByteArray(reinterpret_cast<const char *>(nonce), sizeof nonce) + geheim +
           QByteArray(reinterpret_cast<const char *>(tag), sizeof tag);
}

// An answer with out parameters and, when given, an attachment the result
// refers to (SOAP with attachments).
QByteArray antwoordMetBijlage(const QString &anOperatie, const QList<QPair<QString, QString>> &someUit,
                              const std::optional<QByteArray> &aBijlage)
{
    const QByteArray envelopTekst = envelop([&](QXmlStreamWriter &w) {
        w.writeNamespace(kNs, QStringLiteral("NS1"));
        w.writeStartElement(kNs, anOperatie + QStringLiteral("Response"));
        if (aBijlage) {
            w.writeStartElement(QStringLiteral("return"));
            w.writeAttribute(QStringLiteral("href"), QStringLiteral("cid:bijlage@hoofdkantoor"));
            w.writeEndElement();
        }
        for (const auto &[naam, waarde] : someUit) {
            w.writeStartElement(naam);
            w.writeAttribute(kXsiNs, QStringLiteral("type"),
                             naam == QLatin1String("aStatusDate") ? QStringLiteral("xsd:dateTime")
                                                                   : QStringLiteral("xsd:string"));
            w.writeCharacters(waarde);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
    if (!aBijlage)
        return http(200, "OK", "text/xml; charset=utf-8", envelopTekst);
    QByteArray grens = "hoofdkantoor-grens-" + QByteArray::number(qHash(*aBijlage), 16);
    while (aBijlage->contains(grens) || envelopTekst.contains(grens))
        grens += 'x';
    const QByteArray body = "--" + grens + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-ID: <soap@hoofdkantoor>\r\n\r\n" +
                            envelopTekst + "\r\n--" + grens +
                            "\r\nContent-Type: application/octet-stream\r\nContent-ID: <bijlage@hoofdkantoor>\r\n\r\n" +
                            *aBijlage + "\r\n--" + grens + "--\r\n";
    return http(200, "OK",
                "multipart/related; type=\"text/xml\"; start=\"<soap@hoofdkantoor>\"; boundary=\"" + grens + "\"", body);
}

// A file of "VOORTP" encrypted for the intermediary; none when missing.
std::optional<QByteArray> voorTP(const QString &aMapId, const QString &aNaam)
{
    QFile f(QDir(aMapId).filePath(QStringLiteral("VOORTP/") + aNaam));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return versleutel(f.readAll(), qgetenv("SI_UITWISSEL_WACHTWOORD"));
}

int &initExPogingen()
{
    static int pogingen = 0;
    return pogingen;
}

QByteArray bedien(const VerzoekT &v, const centraal::DelenT &aDelen)
{
    const QString &op = v.operatie;
    const QString id = v.parameters.value(QStringLiteral("aHypotheekId"));
    const QString regel = op + QLatin1Char('|') + v.parameters.value(QStringLiteral("aTpId")) + QLatin1Char('|') +
                          v.parameters.value(QStringLiteral("aPerson")) + QLatin1Char('|') +
                          v.parameters.value(QStringLiteral("info"), v.parameters.value(QStringLiteral("anInfo")));
    if (op == QLatin1String("init") || op == QLatin1String("initEx"))
        return antwoord(op);
    if (op == QLatin1String("MyVersion"))
        return antwoord(op, QStringLiteral("1"), QStringLiteral("xsd:int"));
    if (op == QLatin1String("checkCommunicatie") || op == QLatin1String("checkCommunicatieDIN"))
        return antwoord(op, QStringLiteral("Demonstratie hoofdkantoor: de verbinding is in orde voor ") +
                                v.parameters.value(QStringLiteral("aTPid")));
    if (op == QLatin1String("infourl") || op == QLatin1String("infourl2"))
        return antwoord(op, QStringLiteral("https://hoofdkantoor.demonstratie/info"));

    const bool metId = op != QLatin1String("DoorgevenAX") || !id.isEmpty();
    if (metId && !gewoneNaam(id))
        return fout(QStringLiteral("Demonstratie hoofdkantoor: ongeldig aHypotheekId."));
    const QString mapId = dossierMap(id);

    auto bijlage = [&](QByteArray &aPlat) -> std::optional<QByteArray> {
        if (aDelen.bijlagen.isEmpty())
            return fout(QStringLiteral("Demonstratie hoofdkantoor: de bijlage ontbreekt."));
        aPlat = centraal::ontsleutel(aDelen.bijlagen.first(), qgetenv("SI_UITWISSEL_WACHTWOORD"));
        if (aPlat.isEmpty())
            return fout(QStringLiteral("Demonstratie hoofdkantoor: de bijlage laat zich niet ontsleutelen."));
        return std::nullopt;
    };

    if (op == QLatin1String("aanvraag")) {
        QByteArray plat;
        if (auto f = bijlage(plat))
            return *f;
        schrijf(QDir(mapId).filePath(QStringLiteral("VOORHK/") + id + QStringLiteral(".xml")), plat);
        schrijf(QDir(mapId).filePath(QStringLiteral("status")), "hksInitieel");
        voegToe(QDir(mapId).filePath(QStringLiteral("berichten")), regel.toUtf8());
        return antwoord(op);
    }
    if (op == QLatin1String("document")) {
        const QString naam = v.parameters.value(QStringLiteral("aDocumentName"));
        if (!gewoneNaam(naam))
            return fout(QStringLiteral("Demonstratie hoofdkantoor: ongeldige documentnaam."));
        QByteArray plat;
        if (auto f = bijlage(plat))
            return *f;
        schrijf(QDir(mapId).filePath(QStringLiteral("VOORHK/") + naam), plat);
        voegToe(QDir(mapId).filePath(QStringLiteral("berichten")), regel.toUtf8());
        return antwoord(op);
    }
    if (op == QLatin1String("DoorgevenAX")) {
        QByteArray plat;
        if (auto f = bijlage(plat))
            return *f;
        const QDir voorHK(QDir(mapId).filePath(QStringLiteral("VOORHK")));
        schrijf(voorHK.filePath(QStringLiteral("AX-%1.xml").arg(voorHK.entryList(QDir::Files).size() + 1)), plat);
        return antwoord(op, QStringLiteral("true"), QStringLiteral("xsd:boolean"));
    }
    if (op == QLatin1String("afmelden")) {
        schrijf(QDir(mapId).filePath(QStringLiteral("status")), "hksVerwerkt");
        voegToe(QDir(mapId).filePath(QStringLiteral("berichten")), regel.toUtf8());
        return antwoord(op);
    }
    if (op == QLatin1String("status") || op == QLatin1String("statusEx"))
        return antwoord(op, lees(QDir(mapId).filePath(QStringLiteral("status")), QStringLiteral("hksNone")),
                        QStringLiteral("NS2:THKStatus"));
    if (op.startsWith(QLatin1String("getAfwijzing")) || op.startsWith(QLatin1String("getOfferte")) ||
        op.startsWith(QLatin1String("getAanvraag"))) {
        QList<QPair<QString, QString>> uit = {
            {QStringLiteral("anInfo"), lees(QDir(mapId).filePath(QStringLiteral("bericht")))}};
        std::optional<QByteArray> bestand;
        if (op.startsWith(QLatin1String("getOfferte"))) {
            const QStringList offertes = QDir(QDir(mapId).filePath(QStringLiteral("VOORTP")))
                                             .entryList({QStringLiteral("Offerte_voor_tp.*")}, QDir::Files, QDir::Name);
            if (offertes.isEmpty())
                return fout(QStringLiteral("Demonstratie hoofdkantoor: er is geen offerte."));
            bestand = voorTP(mapId, offertes.first());
            uit.append({QStringLiteral("fileName"), offertes.first()});
        } else if (op.startsWith(QLatin1String("getAanvraag"))) {
            bestand = voorTP(mapId, id + QStringLiteral(".xml"));
            if (!bestand)
                return fout(QStringLiteral("Demonstratie hoofdkantoor: er is geen aangepaste aanvraag."));
        }
        if (op.endsWith(QLatin1String("Ex")))
            uit.append({QStringLiteral("aStatusDate"), lees(QDir(mapId).filePath(QStringLiteral("statusdatum")),
                                                           QStringLiteral("2026-12-01T10:00:00"))});
        voegToe(QDir(mapId).filePath(QStringLiteral("berichten")), regel.toUtf8());
        return antwoordMetBijlage(op, uit, bestand);
    }
    if (op == QLatin1String("getDocument")) {
        const QString naam = v.parameters.value(QStringLiteral("aDocumentName"));
        if (!gewoneNaam(naam))
            return fout(QStringLiteral("Demonstratie hoofdkantoor: ongeldige documentnaam."));
        const std::optional<QByteArray> bestand = voorTP(mapId, naam);
        if (!bestand)
            return fout(QStringLiteral("Demonstratie hoofdkantoor: het document is er niet."));
        return antwoordMetBijlage(op, {{QStringLiteral("anInfo"), QString()}}, bestand);
    }
    if (op == QLatin1String("getBehandelaar"))
        return antwoord(op, lees(QDir(mapId).filePath(QStringLiteral("behandelaar"))));
    if (op == QLatin1String("checkDocuments"))
        return antwoord(op, QDir(QDir(mapId).filePath(QStringLiteral("VOORTP")))
                                .entryList(QDir::Files, QDir::Name)
                                .join(QStringLiteral("####")));
    return fout(QStringLiteral("Demonstratie hoofdkantoor: onbekende operatie '%1'.").arg(op));
}

} // namespace

HoofdkantoorScenarioT scenario()
{
    const QString naam = qEnvironmentVariable("SI_SCENARIO");
    if (naam == QLatin1String("initex-eenmaal"))
        return HoofdkantoorScenarioT::InitExEenmaal;
    if (naam == QLatin1String("initex-altijd"))
        return HoofdkantoorScenarioT::InitExAltijd;
    if (naam == QLatin1String("soap-fout"))
        return HoofdkantoorScenarioT::SoapFout;
    if (naam == QLatin1String("verbroken"))
        return HoofdkantoorScenarioT::Verbroken;
    if (naam == QLatin1String("onzin"))
        return HoofdkantoorScenarioT::Onzin;
    return HoofdkantoorScenarioT::Normaal;
}

QString map()
{
    const QString gezet = qEnvironmentVariable("SI_HOOFDKANTOOR_MAP");
    return gezet.isEmpty() ? QDir::temp().filePath(QStringLiteral("si-hoofdkantoor")) : gezet;
}

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody, HoofdkantoorScenarioT aScenario)
{
    const QList<QByteArray> eerste = aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
    const QString pad = QString::fromUtf8(eerste.value(1));
    if (eerste.value(0) != "POST" || !kPaden.contains(pad))
        return http(404, "Not Found", "text/plain; charset=utf-8", "Demonstratie hoofdkantoor: onbekend adres.");
    const centraal::DelenT delen = centraal::leesDelen(aKop, aBody);
    const VerzoekT verzoek = leesVerzoek(delen.envelop);
    switch (aScenario) {
    case HoofdkantoorScenarioT::Verbroken:
        return {};
    case HoofdkantoorScenarioT::Onzin:
        return http(200, "OK", "text/xml; charset=utf-8", "Demonstratie: dit is geen SOAP.");
    case HoofdkantoorScenarioT::SoapFout:
        return fout(QString::fromUtf8(kFoutTekst));
    case HoofdkantoorScenarioT::InitExEenmaal:
    case HoofdkantoorScenarioT::InitExAltijd:
        if (verzoek.operatie == QLatin1String("initEx") &&
            (aScenario == HoofdkantoorScenarioT::InitExAltijd || initExPogingen()++ == 0))
            return http(503, "Service Unavailable", "text/plain; charset=utf-8",
                        "Demonstratie hoofdkantoor: tijdelijk niet bereikbaar.");
        break;
    case HoofdkantoorScenarioT::Normaal:
        break;
    }
    return bedien(verzoek, delen);
}

} // namespace si::hoofdkantoor
