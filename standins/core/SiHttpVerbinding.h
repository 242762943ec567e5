#pragma once

// One HTTP request per connection, as the stand-ins of web services serve
// them: the header block (without its closing blank line) and the body of
// its Content-Length go to the handler; its answer is written and the
// connection closed. An empty answer closes the connection without one (a
// dropped connection). Every request is counted and met as the stand-in's
// behaviour asks (SiGedrag.h) before the handler sees it. Header-only: only
// the stand-ins that serve HTTP link Qt Network.

#include "standins/core/SiGedrag.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace si {

using HttpBedienerT = std::function<QByteArray(const QByteArray &aKop, const QByteArray &aBody)>;

// The method and the path of the request line.
inline QList<QByteArray> httpVerzoekRegel(const QByteArray &aKop)
{
    return aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
}

inline void bedienHttp(QTcpSocket *aSocket, HttpBedienerT aBediener)
{
    auto buffer = std::make_shared<QByteArray>();
    auto gezien = std::make_shared<bool>(false);
    QObject::connect(aSocket, &QTcpSocket::readyRead, aSocket, [aSocket, buffer, gezien, aBediener] {
        buffer->append(aSocket->readAll());
        // A connection held open (traag) reads on without answering.
        if (*gezien)
            return;
        const qsizetype kopEinde = buffer->indexOf("\r\n\r\n");
        if (kopEinde < 0)
            return;
        const QByteArray kop = buffer->left(kopEinde);
        qsizetype lengte = 0;
        for (const QByteArray &regel : kop.split('\n')) {
            const qsizetype dubbelepunt = regel.indexOf(':');
            if (dubbelepunt > 0 && regel.left(dubbelepunt).trimmed().toLower() == "content-length")
                lengte = regel.mid(dubbelepunt + 1).trimmed().toLongLong();
        }
        if (buffer->size() < kopEinde + 4 + lengte)
            return;
        *gezien = true;
        telVerzoek(kop.left(kop.indexOf('\n')));
        switch (gedrag()) {
        case GedragT::Verbreek:
            aSocket->abort();
            return;
        case GedragT::Traag:
            return;
        case GedragT::Rommel:
            aSocket->write(rommelAntwoord());
            aSocket->disconnectFromHost();
            return;
        case GedragT::Normaal:
            break;
        }
        const QByteArray antwoord = aBediener(kop, buffer->mid(kopEinde + 4, lengte));
        if (antwoord.isEmpty()) {
            aSocket->abort();
            return;
        }
        aSocket->write(antwoord);
        aSocket->disconnectFromHost();
    });
    QObject::connect(aSocket, &QTcpSocket::disconnected, aSocket, &QObject::deleteLater);
}

} // namespace si
