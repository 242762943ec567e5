// A failed FTP or HTTP exchange reaches the adviser as one Dutch sentence
// with the server's own answer in brackets; failures without an answer name
// the server instead. One table per protocol, and the HTTP text of a real
// finished reply.

#include "core/platform/AntwoordWacht.h"
#include "core/platform/EenmaligePost.h"
#include "core/platform/ServerFouten.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct FtpGevalT
{
    FtpFoutT fout;
    const char *verwacht;
};

struct HttpGevalT
{
    int status;
    const char *reden;
    const char *verwacht;
};

// Answers every request with one status line and closes.
class StatusServerT
{
public:
    explicit StatusServerT(QByteArray aStatusRegel) : fStatusRegel(std::move(aStatusRegel))
    {
        EXPECT_TRUE(fServer.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&fServer, &QTcpServer::newConnection, &fServer, [this] {
            while (QTcpSocket *s = fServer.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    s->write("HTTP/1.1 " + fStatusRegel + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QUrl adres() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/dienst").arg(fServer.serverPort())); }
    quint16 poort() const { return fServer.serverPort(); }

private:
    QByteArray fStatusRegel;
    QTcpServer fServer;
};

QString foutVan(const QUrl &anAdres)
{
    QNetworkAccessManager transport;
    std::unique_ptr<QNetworkReply> r(transport.get(QNetworkRequest(anAdres)));
    EXPECT_EQ(WachtOpAntwoord(*r, {.tijdslimietMs = 10000}), AntwoordWachtUitkomstT::Klaar);
    return VerbindingsFoutTekst(*r);
}

} // namespace

TEST(ServerFouten, AnFtpFailureIsOneDutchSentenceWithTheServersAnswerInBrackets)
{
    using S = FtpStoringT;
    const QString server = QStringLiteral("ftp.voorbeeld.nl:21");
    const FtpGevalT gevallen[] = {
        // The login refused: the reply line as the server sent it, its own
        // full stop dropped.
        {{S::Antwoord, 530, QStringLiteral("530 Access denied"), server},
         "De server weigerde de aanmelding (530 Access denied)."},
        {{S::Antwoord, 530, QStringLiteral("530 Login incorrect."), server},
         "De server weigerde de aanmelding (530 Login incorrect)."},
        // Only the code known: the code alone in brackets.
        {{S::Antwoord, 530, QString(), server}, "De server weigerde de aanmelding (530)."},
        {{S::Antwoord, 550, QStringLiteral("550 NIA: No such file or directory."), server},
         "De server vond het bestand of de map niet, of gaf er geen toegang toe (550 NIA: No such file or directory)."},
        {{S::Antwoord, 552, QStringLiteral("552 Quota exceeded"), server},
         "De server heeft geen ruimte voor het bestand (552 Quota exceeded)."},
        {{S::Antwoord, 553, QStringLiteral("553 Bad name"), server}, "De server weigerde de bestandsnaam (553 Bad name)."},
        {{S::Antwoord, 421, QStringLiteral("421 Too many connections"), server},
         "De server is niet beschikbaar en sloot de verbinding (421 Too many connections)."},
        {{S::Antwoord, 425, QStringLiteral("425 Can't open data connection"), server},
         "De gegevensverbinding met de server kon niet worden gemaakt of werd verbroken (425 Can't open data "
         "connection)."},
        // A reply code the table does not name: by its class.
        {{S::Antwoord, 459, QStringLiteral("459 Later"), server}, "De server kon de opdracht nu niet uitvoeren (459 Later)."},
        {{S::Antwoord, 599, QStringLiteral("599 Nee"), server}, "De server weigerde de opdracht (599 Nee)."},
        // An error reply settles it where the transport saw no more than a
        // failure.
        {{S::Overig, 530, QStringLiteral("530 Not logged in"), server},
         "De server weigerde de aanmelding (530 Not logged in)."},
        // No answer of the server: the server itself in brackets.
        {{S::HostOnbekend, 0, QString(), server}, "De FTP-server is niet gevonden (ftp.voorbeeld.nl:21)."},
        {{S::NietBereikbaar, 0, QString(), server}, "De FTP-server kon niet worden bereikt (ftp.voorbeeld.nl:21)."},
        {{S::GeenAntwoordOpTijd, 0, QString(), server},
         "De FTP-server antwoordde niet binnen de tijd (ftp.voorbeeld.nl:21)."},
        {{S::Certificaat, 0, QString(), server},
         "Het certificaat van de FTP-server is niet te vertrouwen of hoort niet bij zijn naam (ftp.voorbeeld.nl:21)."},
        {{S::CABestand, 0, QString(), server},
         "Het CA-bestand voor de FTP-server kan niet worden gelezen (ftp.voorbeeld.nl:21)."},
        {{S::Verbroken, 0, QString(), server}, "De verbinding met de FTP-server werd verbroken (ftp.voorbeeld.nl:21)."},
        {{S::TLSMislukt, 0, QString(), server},
         "De versleutelde verbinding (TLS) met de FTP-server kon niet worden gemaakt (ftp.voorbeeld.nl:21)."},
        // The refusal of encryption, with the server's reply to AUTH TLS.
        {{S::GeenTLS, 500, QStringLiteral("500 AUTH not understood"), server},
         "De FTP-server biedt geen versleutelde verbinding (TLS), die voor deze server vereist is (500 AUTH not "
         "understood)."},
        {{S::Afgebroken, 0, QString(), server}, "De FTP-bewerking is afgebroken omdat het programma stopt."},
        {{S::Overig, 0, QString(), server}, "De FTP-bewerking is mislukt (ftp.voorbeeld.nl:21)."},
        {{S::Overig, 0, QString(), QString()}, "De FTP-bewerking is mislukt."},
    };
    for (const FtpGevalT &g : gevallen) {
        SCOPED_TRACE(g.verwacht);
        const QString tekst = FtpFoutTekst(g.fout);
        EXPECT_EQ(tekst.toStdString(), std::string(g.verwacht));
    }
}

TEST(ServerFouten, AnHttpErrorStatusIsOneDutchSentenceWithTheStatusAndReasonInBrackets)
{
    const HttpGevalT gevallen[] = {
        {400, "Bad Request", "De server begreep het verzoek niet (400 Bad Request)."},
        {401, "Unauthorized", "De server weigerde de aanmelding (401 Unauthorized)."},
        {403, "Forbidden", "De server weigerde de toegang (403 Forbidden)."},
        {404, "Not Found", "De server kent het adres niet (404 Not Found)."},
        {407, "Proxy Authentication Required",
         "De proxy weigerde de aanmelding (407 Proxy Authentication Required)."},
        {413, "Payload Too Large", "De server vond het verzoek te groot (413 Payload Too Large)."},
        {429, "Too Many Requests",
         "De server krijgt te veel verzoeken; probeer het later opnieuw (429 Too Many Requests)."},
        {500, "Internal Server Error", "Er ging bij de server iets mis (500 Internal Server Error)."},
        {502, "Bad Gateway", "Een tussenliggende server kreeg geen goed antwoord van de dienst (502 Bad Gateway)."},
        {503, "Service Unavailable", "De server is tijdelijk niet beschikbaar (503 Service Unavailable)."},
        // Codes the table does not name: by their class; no reason phrase:
        // the status alone.
        {418, "I'm a teapot", "De server weigerde het verzoek (418 I'm a teapot)."},
        {507, "", "Er ging bij de server iets mis (507)."},
    };
    for (const HttpGevalT &g : gevallen) {
        SCOPED_TRACE(g.status);
        EXPECT_EQ(HttpFoutTekst(g.status, QString::fromUtf8(g.reden)).toStdString(), std::string(g.verwacht));
    }
    EXPECT_EQ(AlsZinsdeel(QStringLiteral("De server kent het adres niet (404 Not Found).")),
              QStringLiteral("de server kent het adres niet (404 Not Found)"));
}

TEST(ServerFouten, AFinishedReplyNamesTheStatusTheServerGaveOrTheServerThatWasNotReached)
{
    StatusServerT nietGevonden("404 Not Found");
    EXPECT_EQ(foutVan(nietGevonden.adres()), QStringLiteral("de server kent het adres niet (404 Not Found)"));
    StatusServerT geweigerd("401 Unauthorized");
    EXPECT_EQ(foutVan(geweigerd.adres()), QStringLiteral("de server weigerde de aanmelding (401 Unauthorized)"));

    // A port nobody listens on: refused, with the server named; no English
    // text of the network layer.
    quint16 vrij = 0;
    {
        QTcpServer tijdelijk;
        ASSERT_TRUE(tijdelijk.listen(QHostAddress::LocalHost, 0));
        vrij = tijdelijk.serverPort();
    }
    EXPECT_EQ(foutVan(QUrl(QStringLiteral("http://127.0.0.1:%1/dienst").arg(vrij))),
              QStringLiteral("de server weigerde de verbinding (127.0.0.1:%1)").arg(vrij));
}
