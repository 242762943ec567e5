#include "core/platform/EenmaligePost.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstring>

namespace {

// The body, read once from start to end: sequential, so it cannot seek
// back to its start for a second send.
class EenmaligeInhoudT final : public QIODevice
{
public:
    explicit EenmaligeInhoudT(const QByteArray &aInhoud) : fInhoud(aInhoud) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // Qt asks to rewind before a second send: refused, quietly.
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return fInhoud.size() - fGelezen + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *aDoel, qint64 aMaximum) override
    {
        const qint64 aantal = std::min(aMaximum, qint64(fInhoud.size()) - fGelezen);
        if (aantal <= 0)
            return -1;
        std::memcpy(aDoel, fInhoud.constData() + fGelezen, size_t(aantal));
        fGelezen += aantal;
        return aantal;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray fInhoud;
    qint64 fGelezen = 0;
};

} // namespace

QNetworkReply *PostEenmalig(QNetworkAccessManager &aTransport, QNetworkRequest aVerzoek, const QByteArray &aInhoud)
{
    auto *inhoud = new EenmaligeInhoudT(aInhoud);
    // Without a length of its own Qt would copy a sequential body into a
    // buffer first, and a buffer can be sent again.
    aVerzoek.setHeader(QNetworkRequest::ContentLengthHeader, qint64(aInhoud.size()));
    aVerzoek.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply *antwoord = aTransport.post(aVerzoek, inhoud);
    inhoud->setParent(antwoord);
    return antwoord;
}

QString VerbindingsFoutTekst(const QNetworkReply &anAntwoord)
{
    switch (anAntwoord.error()) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
        return QStringLiteral("de verbinding werd verbroken voordat er een antwoord kwam");
    // Qt's own time limit (a transfer timeout) ends a call so.
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("er kwam geen antwoord binnen de tijd");
    default:
        return anAntwoord.errorString();
    }
}
