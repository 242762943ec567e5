#pragma once

// The insurers' SOAP services in tests: a fake transport that keeps what a
// module sent and answers what the test gives it, a settings folder of the
// test's own (service addresses, secret store), and the demonstration
// service over TLS with a certificate authority the test makes itself.

#include "core/platform/PlatformPaths.h"
#include "tests/support/StandinDienst.h"
#include "tests/support/TestSupport.h"
#include "core/platform/Registry.h"
#include "products/calculationservice/SoapKlant.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace soaptest {

// The requests a module sent; every call answers antwoord (status 200, or
// 500 when fout).
class NepVervoerT
{
public:
    NepVervoerT()
        : fScope([this](const soap::HttpVerzoekT &v) -> soap::HttpAntwoordT {
            verzoeken.push_back(v);
            if (!werp.isEmpty())
                throw soap::SoapFoutT(werp);
            const QByteArray a = antwoorden.isEmpty() ? antwoord : antwoorden.takeFirst();
            return {fout ? 500 : 200, a};
        })
    {
    }
    QByteArray antwoord;
    QList<QByteArray> antwoorden; // one per call, before antwoord
    bool fout = false;
    QString werp; // the transport fails with this text
    std::vector<soap::HttpVerzoekT> verzoeken;

    QDomDocument laatste() const
    {
        QDomDocument doc;
        if (!verzoeken.empty())
            doc.setContent(verzoeken.back().inhoud, true);
        return doc;
    }

private:
    soap::ScopedHttpVervoerT fScope;
};

// Configuration of the test's own: the service settings (the machine
// registry file beside the program file) and the secret store (the user's
// configuration folder) live in a temporary folder until the object goes,
// never in the build's program folder.
class InstellingenT
{
public:
    InstellingenT()
    {
        PlatformPathsT::setUserConfigFolder(fMap.path());
        PlatformPathsT::setProgramFile(QDir(fMap.path()).filePath(QStringLiteral("tarvo")));
    }
    ~InstellingenT() { PlatformPathsT::resetOverrides(); }
    InstellingenT(const InstellingenT &) = delete;
    InstellingenT &operator=(const InstellingenT &) = delete;

    void zetAdres(const char *aSleutel, const QString &anAdres)
    {
        RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QLatin1String(aSleutel), true);
        EXPECT_TRUE(reg.writeString(QStringLiteral("Adres"), anAdres));
    }
    QString map() const { return fMap.path(); }

private:
    QTemporaryDir fMap;
};

// A certificate authority and a server certificate for 127.0.0.1 signed by
// it, made with openssl in a folder of the test's own.
class TestCaT
{
public:
    TestCaT()
    {
        const auto ssl = [this](const QStringList &anArgs) {
            QProcess p;
            p.setWorkingDirectory(fMap.path());
            p.start(QStringLiteral("openssl"), anArgs);
            const bool ok = p.waitForFinished(30000) && p.exitCode() == 0;
            EXPECT_TRUE(ok) << p.readAllStandardError().toStdString();
            return ok;
        };
        QFile ext(pad("ext.cnf"));
        if (ext.open(QIODevice::WriteOnly))
            ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
        ext.close();
        fGoed = ssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                     "-subj", "/CN=Tarvo test CA"})
            && ssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj",
                    "/CN=127.0.0.1"})
            && ssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                    "server.pem", "-days", "2", "-extfile", "ext.cnf"});
    }
    bool goed() const { return fGoed; }
    QString pad(const char *aNaam) const { return QDir(fMap.path()).filePath(QLatin1String(aNaam)); }

    // Trusts the CA for the lifetime of the returned guard.
    class VertrouwT
    {
    public:
        explicit VertrouwT(const TestCaT &aCa) : fVorige(QSslConfiguration::defaultConfiguration())
        {
            QSslConfiguration cfg = fVorige;
            cfg.addCaCertificates(aCa.pad("ca.pem"), QSsl::Pem);
            QSslConfiguration::setDefaultConfiguration(cfg);
        }
        ~VertrouwT() { QSslConfiguration::setDefaultConfiguration(fVorige); }

    private:
        QSslConfiguration fVorige;
    };

private:
    QTemporaryDir fMap;
    bool fGoed = false;
};

// The demonstration service, also over TLS with the test CA's server
// certificate; stopped with the object.
class TlsDienstT
{
public:
    explicit TlsDienstT(const TestCaT &aCa)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SI_SCENARIO"));
        fProces.setProcessEnvironment(env);
        fProces.start(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-uws")),
                      {QStringLiteral("--poort"), QStringLiteral("0"), QStringLiteral("--tls-poort"), QStringLiteral("0"),
                       QStringLiteral("--certificaat"), aCa.pad("server.pem"), QStringLiteral("--sleutel"),
                       aCa.pad("server.key")});
        if (!fProces.waitForStarted(10000)) {
            ADD_FAILURE() << "the demonstration service did not start";
            return;
        }
        while (fTlsPoort == 0 && fProces.waitForReadyRead(10000)) {
            while (fProces.canReadLine()) {
                const QByteArray regel = fProces.readLine().trimmed();
                if (regel.startsWith("POORT "))
                    fPoort = regel.mid(6).toInt();
                else if (regel.startsWith("TLSPOORT "))
                    fTlsPoort = regel.mid(9).toInt();
            }
        }
        EXPECT_GT(fTlsPoort, 0);
    }
    ~TlsDienstT()
    {
        fProces.kill();
        fProces.waitForFinished(5000);
    }
    TlsDienstT(const TlsDienstT &) = delete;
    TlsDienstT &operator=(const TlsDienstT &) = delete;

    QString https(const char *aPad) const { return QStringLiteral("https://127.0.0.1:%1%2").arg(fTlsPoort).arg(QLatin1String(aPad)); }
    QString http(const char *aPad) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(fPoort).arg(QLatin1String(aPad)); }

private:
    QProcess fProces;
    int fPoort = 0;
    int fTlsPoort = 0;
};

// What the SOAP transport tells the adviser (in part) of a service that
// misbehaves, per behaviour of the stand-ins (standintest::voorElkGedrag).
inline std::vector<standintest::GedragGevalT> soapGedragingen()
{
    return {{"rommel", QStringLiteral("geen SOAP-antwoord")},
            {"verbreek", QStringLiteral("kon niet worden bereikt: de verbinding werd verbroken voordat er een antwoord "
                                        "kwam")},
            {"traag", QStringLiteral("gaf geen antwoord binnen de tijd")}};
}

} // namespace soaptest
