#pragma once

#include <QByteArray>
#include <QString>

namespace soap {
struct EnvelopAntwoordT;
}

// De Goudse's services do not live on a web server but in local libraries
// beside the program, behind the dispatcher "GoudseServer.dll". This is the
// SOAP client of those services.
//
// The address decides the road:
//   "file://<library>/<path>" (the protocol in any letter case): the request
//       envelope goes to the dispatcher's execute, with the address's "file"
//       replaced by "HTTP";
//   "http(s)://127.0.0.1:<port>/..." or "localhost": the dispatcher's own web
//       server is started on that port (once per client, stopped when the
//       client goes), then plain HTTP;
//   another http(s) host: the ordinary transport (soap::post, with its
//       rules), without the dispatcher;
//   any other protocol: "Protocol \"%s\" wordt niet ondersteund".
//
// Every failure is raised as soap::SoapFoutT; the calling module decides
// what the adviser sees. Calls run on the calling thread; the dispatcher and
// the log prefix are process-wide, so two De Goudse calls must not overlap
// (the modules hold their family's busy guard).
class GoudseSoapKlantT
{
public:
    // Raises soap::SoapFoutT for an unsupported protocol or, on the loopback
    // road, when the dispatcher cannot be loaded.
    explicit GoudseSoapKlantT(const QString &anAdres);
    ~GoudseSoapKlantT();
    GoudseSoapKlantT(const GoudseSoapKlantT &) = delete;
    GoudseSoapKlantT &operator=(const GoudseSoapKlantT &) = delete;

    // The address the transport uses (for the library road: with "HTTP").
    const QString &adres() const { return fAdres; }
    bool viaBibliotheek() const { return fViaBibliotheek; }
    // The client started the dispatcher's web server.
    bool webServerGestart() const { return fWebServer; }

    // Sends the envelope and gives the answer envelope's text.
    QByteArray verstuur(const QByteArray &aSoapActie, const QByteArray &anEnvelop) const;
    // The same, read: a fault or an answer that is no envelope raises.
    soap::EnvelopAntwoordT roepAan(const QByteArray &aSoapActie, const QByteArray &anEnvelop) const;

private:
    QString fAdres;
    bool fViaBibliotheek = false;
    bool fWebServer = false;
};

// The dispatcher library, loaded once per program run from the program
// folder and kept until ontlaad (program end).
class GoudseServerT
{
public:
    static GoudseServerT &instance();

    // Loads the library with its three entries; raises soap::SoapFoutT with
    // "DLL not found...\r" and the system's reason, or "Kan procedure
    // \"<entry>\" niet vinden in library GoudseServer.dll" (the library is
    // released again).
    void laad();
    bool geladen() const;
    // Releases a loaded library (at program end; tests start afresh).
    void ontlaad();

    QString execute(const QString &anAdres, const QString &aVerzoek);
    void initWebServer(int aPoort);
    void removeWebServer();

    // The prefix of the exchange logs "<prefix>In.xml" and "<prefix>Uit.xml",
    // "GoudseSoap" at start; each module sets its own before a call.
    static QString logPrefix();
    static void setLogPrefix(const QString &aPrefix);

    static constexpr const char *kBestand = "GoudseServer.dll";

private:
    GoudseServerT();
    ~GoudseServerT();
    struct Impl;
    Impl *d;
};
