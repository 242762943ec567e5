#pragma once

// A local settings service for the tests: a small HTTP server on loopback
// that answers the SOAP operations of the settings service from a table,
// records every call with its arguments, and can answer with a SOAP fault.
// It runs on the test's own event loop, which the client's wait drives.

#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace porlatest {

struct AanroepT
{
    QString operatie;
    QMap<QString, QString> argumenten;
};

class PorlaTestServerT : public QObject
{
public:
    PorlaTestServerT()
    {
        fServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&fServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = fServer.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { lees(socket); });
            }
        });
    }

    QString adres() const
    {
        return QStringLiteral("http://127.0.0.1:%1/soap/IPorlaWebservice").arg(fServer.serverPort());
    }

    // The "return" text of an operation (none: an empty answer).
    QMap<QString, QString> antwoorden;
    // Operations answered with a SOAP fault.
    QStringList fouten;
    QList<AanroepT> aanroepen;

    QStringList operaties() const
    {
        QStringList lijst;
        for (const AanroepT &a : aanroepen)
            lijst << a.operatie;
        return lijst;
    }

private:
    void lees(QTcpSocket *aSocket)
    {
        QByteArray &buffer = fBuffers[aSocket];
        buffer += aSocket->readAll();
        const qsizetype kopEinde = buffer.indexOf("\r\n\r\n");
        if (kopEinde < 0)
            return;
        qsizetype lengte = 0;
        for (const QByteArray &regel : buffer.left(kopEinde).split('\n'))
            if (regel.toLower().startsWith("content-length:"))
                lengte = regel.mid(15).trimmed().toLongLong();
        if (buffer.size() < kopEinde + 4 + lengte)
            return;
        const QByteArray inhoud = buffer.mid(kopEinde + 4, lengte);
        fBuffers.remove(aSocket);

        AanroepT aanroep;
        QXmlStreamReader lezer(inhoud);
        int diepte = 0;
        while (!lezer.atEnd()) {
            const auto soort = lezer.readNext();
            if (soort == QXmlStreamReader::StartElement) {
                ++diepte;
                if (diepte == 3)
                    aanroep.operatie = lezer.name().toString();
                else if (diepte == 4) {
                    const QString naam = lezer.name().toString();
                    aanroep.argumenten[naam] = lezer.readElementText();
                    --diepte;
                }
            } else if (soort == QXmlStreamReader::EndElement) {
                --diepte;
            }
        }
        aanroepen << aanroep;

        QByteArray body;
        QByteArray status = "200 OK";
        if (fouten.contains(aanroep.operatie)) {
            status = "500 Internal Server Error";
            body = "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                   "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                   "<faultstring>Instellingen zijn gelocked</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body>"
                   "</SOAP-ENV:Envelope>";
        } else {
            QByteArray resultaat;
            QXmlStreamWriter w(&resultaat);
            w.writeStartDocument();
            w.writeNamespace(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("SOAP-ENV"));
            w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Envelope"));
            w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Body"));
            w.writeStartElement(aanroep.operatie + QStringLiteral("Response"));
            if (antwoorden.contains(aanroep.operatie))
                w.writeTextElement(QStringLiteral("return"), antwoorden.value(aanroep.operatie));
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndDocument();
            body = resultaat;
        }
        aSocket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: "
                       + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        aSocket->flush();
        aSocket->disconnectFromHost();
    }

    QTcpServer fServer;
    QMap<QTcpSocket *, QByteArray> fBuffers;
};

} // namespace porlatest
