#include "standins/centraal/CentraalStandin.h"

#include "standins/centraal/INGRenteRelay.h"

#include "standins/core/SiScenario.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtEndian>

#include <openssl/evp.h>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>
#include <functional>

namespace si::centraal {

namespace {

const QString kEnvelopNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kTarvoNs = QStringLiteral("urn:TarvoWebserviceIntf-ITarvoWebservice");

constexpr const char *kTarvoOperaties[] = {"FDWH", "SendExport", "SendBankgarantieNaarNationaleWaarborg"};

constexpr const char *kLogoBestanden[] = {
    "logo.txt",         "logo.ico",          "logo.bmp",           "logo.png",
    "logo_uitvoer.bmp", "logo_inloggen.bmp", "logo_large_files.bmp", "logo_small_files.bmp",
    "logo_small.bmp",   "hkname.txt",        "btnHelpdesk.bmp",    "btnMedia.bmp",
    "btnRelNotes.bmp",  "btnTraining.bmp",   "btnWebTools.bmp",    "btnAchtergrond.bmp"};

// The maker's counters: where each is served, its namespace, its operations
// and whether they answer true (the credit-check counter answers nothing).
struct TellerT
{
    const char *pad;
    const char *ns;
    std::initializer_list<const char *> operaties;
    bool antwoordtWaar;
};

const TellerT kTellers[] = {
    {kTellerPad,
     "urn:NTStellerIntf-INTSteller",
     {"NTStel", "Vijfpunt20tel", "TaxatieHDNVijfpunt20tel", "TaxatieHDNNTStel", "TaxatieHDNTaxatheektel",
      "TaxatieHDNHamertel", "TaxatieHDNMarmertel", "Fitrextel"},
     true},
    {kEDRTellerPad, "urn:EDRwebtellerIntf-IEDRwebteller", {"AddEDRprecheck", "AddEDRcreditcheck", "AddEDRinvoice"}, false},
};

QByteArray http(int aStatus, const char *aReden, const QByteArray &aType, const QByteArray &aBody)
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden + "\r\nContent-Type: " + aType +
           "\r\nContent-Length: " + QByteArray::number(aBody.size()) +
           "\r\nConnection: close\r\n\r\n" + aBody;
}

QByteArray envelop(const std::function<void(QXmlStreamWriter &)> &aBody)
{
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeNamespace(kEnvelopNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                     QStringLiteral("xsi"));
    w.writeStartElement(kEnvelopNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopNs, QStringLiteral("Body"));
    aBody(w);
    w.writeEndDocument();
    return uit;
}

QByteArray fout(const QString &aTekst)
{
    return http(
        500, "Internal Server Error", "text/xml; charset=utf-8", envelop([&](QXmlStreamWriter &w) {
            w.writeStartElement(kEnvelopNs, QStringLiteral("Fault"));
            w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:Server"));
            w.writeTextElement(QStringLiteral("faultstring"), aTekst);
            w.writeEndElement();
        }));
}

// The operation: the first element of the body, in the service's namespace.
QString operatie(const QByteArray &aBody, const QString &aNs)
{
    QXmlStreamReader r(aBody);
    bool inBody = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (inBody)
            return r.namespaceUri() == aNs ? r.name().toString() : QString();
        inBody = r.name() == QLatin1String("Body") && r.namespaceUri() == kEnvelopNs;
    }
    return QString();
}

} // namespace

CentraalScenarioT scenario()
{
    const QString naam = qEnvironmentVariable("SI_SCENARIO");
    if (naam == QLatin1String("soap-fout"))
        return CentraalScenarioT::SoapFout;
    if (naam == QLatin1String("verbroken"))
        return CentraalScenarioT::Verbroken;
    if (naam == QLatin1String("onzin"))
        return CentraalScenarioT::Onzin;
    if (naam == QLatin1String("rente-fout"))
        return CentraalScenarioT::RenteFout;
    return CentraalScenarioT::Normaal;
}

QByteArray ontsleutel(const QByteArray &aBestand, const QByteArray &aWachtwoord)
{
    constexpr int kKop = 4 + 4 + 16;
    constexpr int kNonce = 12;
    constexpr int kTag = 16;
    if (aBestand.size() < kKop + kNonce + kTag || !aBestand.startsWith("TVX1"))
        return {};
    const quint32 rondes = qFromBigEndian<quint32>(aBestand.constData() + 4);
    if (rondes == 0 || rondes > 10000000)
        return {};
    const QByteArray kop = aBestand.left(kKop);
    const auto *zout = reinterpret_cast<const unsigned char *>(aBestand.constData() + 8);
    unsigned char sleutel[32];
    if (PKCS5_PBKDF2_HMAC(aWachtwoord.constData(), int(aWachtwoord.size()), zout, 16, int(rondes), EVP_sha256(),
                          32, sleutel) != 1)
        return {};
    const auto *nonce = reinterpret_cast<const unsigned char *>(aBestand.constData() + kKop);
    const qsizetype lengte = aBestand.size() - kKop - kNonce - kTag;
    const auto *geheim = reinterpret_cast<const unsigned char *>(aBestand.constData() + kKop + kNonce);
    QByteArray tag = aBestand.right(kTag);
    QByteArray uit(lengte, Qt::Uninitialized);
    EVP_CIPHER_CTX *c = EVP_CIPHER_CTX_new();
    int n = 0;
    bool ok = c && EVP_DecryptInit_ex(c, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
              EVP_DecryptInit_ex(c, nullptr, nullptr, sleutel, nonce) == 1 &&
              EVP_DecryptUpdate(c, nullptr, &n, reinterpret_cast<const unsigned char *>(kop.constData()),
                                int(kop.size())) == 1 &&
              EVP_DecryptUpdate(c, reinterpret_cast<unsigned char *>(uit.data()), &n, geheim, int(lengte)) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, kTag, tag.data()) == 1 &&
              EVP_DecryptFinal_ex(c, reinterpret_cast<unsigned char *>(uit.data()) + n, &n) == 1;
    EVP_CIPHER_CTX_free(c);
    return ok ? uit : QByteArray();
}

DelenT leesDelen(const QByteArray &aKop, const QByteArray &aBody)
{
    QByteArray type;
    for (const QByteArray &regel : aKop.split('\n')) {
        const qsizetype d = regel.indexOf(':');
        if (d > 0 && regel.left(d).trimmed().toLower() == "content-type")
            type = regel.mid(d + 1).trimmed();
    }
    if (!type.toLower().startsWith("multipart/related"))
        return {aBody, {}};
    QByteArray grens;
    for (const QByteArray &p : type.split(';')) {
        const QByteArray t = p.trimmed();
        if (t.toLower().startsWith("boundary="))
            grens = t.mid(9).replace('"', "");
    }
    DelenT uit;
    if (grens.isEmpty())
        return uit;
    const QByteArray scheiding = "--" + grens;
    qsizetype pos = aBody.indexOf(scheiding);
    bool eerste = true;
    while (pos >= 0) {
        pos += scheiding.size();
        if (aBody.mid(pos, 2) == "--")
            break;
        const qsizetype kopEinde = aBody.indexOf("\r\n\r\n", pos);
        const qsizetype volgende = aBody.indexOf("\r\n" + scheiding, pos);
        if (kopEinde < 0 || volgende < 0 || kopEinde > volgende)
            break;
        const QByteArray deel = aBody.mid(kopEinde + 4, volgende - kopEinde - 4);
        if (eerste)
            uit.envelop = deel;
        else
            uit.bijlagen << deel;
        eerste = false;
        pos = volgende + 2;
    }
    return uit;
}

namespace {

QByteArray leegAntwoord(const QString &aNs, const QString &anOperatie)
{
    return http(200, "OK", "text/xml; charset=utf-8", envelop([&](QXmlStreamWriter &w) {
                    w.writeNamespace(aNs, QStringLiteral("NS1"));
                    w.writeEmptyElement(aNs, anOperatie + QStringLiteral("Response"));
                }));
}

bool eenvoudigeNaam(const QString &aNaam)
{
    return !aNaam.isEmpty() && aNaam != QLatin1String(".") && aNaam != QLatin1String("..") &&
           !aNaam.contains(QLatin1Char('/')) && !aNaam.contains(QLatin1Char('\\'));
}

// A 24-bit bitmap of one colour: the pixel rows bottom up, each padded to
// four bytes; with the file header for a ".bmp", without it (and twice the
// height, for the icon's mask) inside an icon.
QByteArray bitmap(int aBreedte, int aHoogte, bool aMetBestandskop, quint32 aKleur)
{
    const int rij = (aBreedte * 3 + 3) / 4 * 4;
    QByteArray pixels;
    for (int y = 0; y < aHoogte; ++y) {
        QByteArray r(rij, '\0');
        for (int x = 0; x < aBreedte; ++x) {
            r[x * 3] = char(aKleur & 0xff);
            r[x * 3 + 1] = char((aKleur >> 8) & 0xff);
            r[x * 3 + 2] = char((aKleur >> 16) & 0xff);
        }
        pixels += r;
    }
    const auto le32 = [](QByteArray &b, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b += char((v >> (8 * i)) & 0xff);
    };
    const auto le16 = [](QByteArray &b, quint16 v) {
        b += char(v & 0xff);
        b += char(v >> 8);
    };
    QByteArray info;
    le32(info, 40);
    le32(info, quint32(aBreedte));
    le32(info, quint32(aMetBestandskop ? aHoogte : aHoogte * 2));
    le16(info, 1);
    le16(info, 24);
    le32(info, 0);
    le32(info, quint32(pixels.size()));
    le32(info, 2835);
    le32(info, 2835);
    le32(info, 0);
    le32(info, 0);
    if (!aMetBestandskop) {
        const int maskRij = (aBreedte + 31) / 32 * 4;
        return info + pixels + QByteArray(maskRij * aHoogte, '\0');
    }
    QByteArray kop("BM");
    le32(kop, quint32(14 + info.size() + pixels.size()));
    le32(kop, 0);
    le32(kop, quint32(14 + info.size()));
    return kop + info + pixels;
}

// The demonstration set: real pictures, so a program that shows them can.
QByteArray demonstratieLogo(const QString &aBestand)
{
    constexpr quint32 kBlauw = 0x1f4e79;
    if (aBestand.endsWith(QLatin1String(".txt")))
        return aBestand == QLatin1String("hkname.txt") ? QByteArray("Demonstratie hoofdkantoor")
                                                       : QByteArray("Demonstratie");
    if (aBestand.endsWith(QLatin1String(".png")))
        return QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGOQ96sEAAF2AOe2j1NWAAAAAElFTkSuQmCC");
    if (aBestand.endsWith(QLatin1String(".ico"))) {
        const QByteArray beeld = bitmap(32, 32, false, kBlauw);
        QByteArray ico("\0\0\1\0\1\0", 6);
        ico += QByteArray("\x20\x20\0\0\1\0\x18\0", 8);
        for (int i = 0; i < 4; ++i)
            ico += char((quint32(beeld.size()) >> (8 * i)) & 0xff);
        ico += QByteArray("\x16\0\0\0", 4);
        return ico + beeld;
    }
    return bitmap(aBestand.startsWith(QLatin1String("btn")) ? 24 : 64, 24, true, kBlauw);
}

// The file of an organisation, from SI_LOGO_MAP or the demonstration set.
std::optional<QByteArray> logoBestand(const QString &anOrganisatie, const QString &aBestand)
{
    if (!eenvoudigeNaam(anOrganisatie) || !eenvoudigeNaam(aBestand))
        return std::nullopt;
    const QString map = qEnvironmentVariable("SI_LOGO_MAP");
    if (!map.isEmpty()) {
        QFile f(QDir(map).filePath(anOrganisatie + QLatin1Char('/') + aBestand));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    }
    if (anOrganisatie != QLatin1String("qdw") ||
        std::find_if(std::begin(kLogoBestanden), std::end(kLogoBestanden),
                     [&](const char *b) { return aBestand == QLatin1String(b); }) == std::end(kLogoBestanden))
        return std::nullopt;
    return demonstratieLogo(aBestand);
}

QByteArray logoAntwoord(const QByteArray &aMethode, const QString &aPad)
{
    const QStringList delen = aPad.mid(int(qstrlen("/software/logo/"))).split(QLatin1Char('/'));
    const std::optional<QByteArray> inhoud =
        delen.size() == 2 ? logoBestand(delen.at(0), delen.at(1)) : std::nullopt;
    if (!inhoud)
        return http(404, "Not Found", "text/plain; charset=utf-8", "Demonstratie centraal: niet gevonden.");
    if (aMethode == "HEAD")
        return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
               QByteArray::number(inhoud->size()) + "\r\nConnection: close\r\n\r\n";
    return http(200, "OK", "application/octet-stream", *inhoud);
}

QByteArray tarvoAntwoord(const QString &anOperatie, const DelenT &aDelen, const QString &aVangst)
{
    if (std::find_if(std::begin(kTarvoOperaties), std::end(kTarvoOperaties),
                     [&](const char *o) { return anOperatie == QLatin1String(o); }) == std::end(kTarvoOperaties))
        return fout(QStringLiteral("Demonstratie: onbekende operatie '%1'.").arg(anOperatie));
    if (aDelen.bijlagen.isEmpty())
        return fout(QStringLiteral("Demonstratie: de bijlage ontbreekt."));
    const QByteArray &bijlage = aDelen.bijlagen.first();
    const QString basis = aVangst.endsWith(QLatin1String(".txt")) ? aVangst.chopped(4) : QString();
    if (!basis.isEmpty()) {
        QFile f(basis + QStringLiteral("-bijlage.bin"));
        if (f.open(QIODevice::WriteOnly))
            f.write(bijlage);
    }
    if (anOperatie == QLatin1String("FDWH")) {
        const QByteArray wachtwoord = qgetenv("SI_UITWISSEL_WACHTWOORD");
        if (!wachtwoord.isEmpty()) {
            const QByteArray record = ontsleutel(bijlage, wachtwoord);
            if (record.isEmpty())
                return fout(QStringLiteral("Demonstratie: het record kan niet worden ontsleuteld."));
            if (!basis.isEmpty()) {
                QFile f(basis + QStringLiteral("-record.xml"));
                if (f.open(QIODevice::WriteOnly))
                    f.write(record);
            }
        }
    }
    return leegAntwoord(kTarvoNs, anOperatie);
}

} // namespace

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody,
                        CentraalScenarioT aScenario)
{
    const QList<QByteArray> eerste = aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
    const QByteArray methode = eerste.value(0);
    const QString pad = QString::fromUtf8(eerste.value(1));
    if (pad.startsWith(QLatin1String("/software/logo/"))) {
        if (aScenario == CentraalScenarioT::Verbroken)
            return {};
        return logoAntwoord(methode, pad);
    }
    const DelenT delen = leesDelen(aKop, aBody);
    const bool tarvo = pad == QLatin1String(kTarvoWebservicePad);
    const bool ingRelay = pad == QLatin1String(kINGRelayPad);
    const TellerT *teller = nullptr;
    for (const TellerT &t : kTellers)
        if (pad == QLatin1String(t.pad))
            teller = &t;
    const QString ns = tarvo       ? kTarvoNs
                       : ingRelay ? QString::fromLatin1(kINGRelayNs)
                       : teller   ? QString::fromLatin1(teller->ns)
                                  : QString();
    const QString op = ns.isEmpty() ? QString() : operatie(delen.envelop, ns);
    const QString vangst = vang(QStringLiteral("centraal"), op.isEmpty() ? QStringLiteral("onbekend") : op,
                                aKop + "\r\n\r\n" + aBody);
    switch (aScenario) {
    case CentraalScenarioT::Verbroken:
        return {};
    case CentraalScenarioT::Onzin:
        return http(200, "OK", "text/xml; charset=utf-8", "Demonstratie: dit is geen SOAP.");
    case CentraalScenarioT::SoapFout:
        return fout(QString::fromUtf8(kFoutTekst));
    case CentraalScenarioT::Normaal:
    case CentraalScenarioT::RenteFout:
        break;
    }
    if (methode == "POST" && ingRelay) {
        const QByteArray a = ingRelayAntwoord(op, delen.envelop, aScenario == CentraalScenarioT::RenteFout);
        return a.isEmpty() ? fout(QStringLiteral("Demonstratie: onbekende operatie '%1'.").arg(op)) : a;
    }
    if (methode == "POST" && tarvo)
        return tarvoAntwoord(op, delen, vangst);
    if (methode != "POST" || !teller)
        return http(404, "Not Found", "text/plain; charset=utf-8",
                    "Demonstratie centraal: onbekend adres.");
    if (std::find_if(teller->operaties.begin(), teller->operaties.end(),
                     [&](const char *o) { return op == QLatin1String(o); }) == teller->operaties.end())
        return fout(QStringLiteral("Demonstratie: onbekende operatie '%1'.").arg(op));
    return http(200, "OK", "text/xml; charset=utf-8", envelop([&](QXmlStreamWriter &w) {
                    w.writeNamespace(ns, QStringLiteral("NS1"));
                    w.writeStartElement(ns, op + QStringLiteral("Response"));
                    if (!teller->antwoordtWaar) {
                        w.writeEndElement();
                        return;
                    }
                    w.writeStartElement(QStringLiteral("return"));
                    w.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                     QStringLiteral("type"), QStringLiteral("xsd:boolean"));
                    w.writeCharacters(QStringLiteral("true"));
                    w.writeEndElement();
                    w.writeEndElement();
                }));
}

} // namespace si::centraal
