#pragma once

// The HDN channel: the service that takes the messages of the HDN client's
// out folder to the lenders and brings their answers back. An office with
// HDN communication software of its own (HDNBasic and the like) leaves the
// sending to that software and sets no channel; an office that sets one
// ("Adres" under the product key's "HDNKanaal", typed on the communication
// tab of the office settings) has the program send: every "*.xml" of the
// out folder goes, whole, in one POST to the channel; the channel's answer
// (the lender's message) is written into the in folder, where the next step
// of the same pass processes it, and the sent message leaves the out folder
// for "verzonden" beside it, which is what the send log reads as sent.
//
// There is no built-in channel: without the setting nothing is sent. The
// address must be https, where the server's certificate is checked against
// the system's store; plain http is accepted only to this machine (the
// demonstration office's stand-in). A redirect is never followed: the
// application holds personal data and goes to the checked address only.
// A message that could not be sent stays in the out folder for the next
// pass; the first failure of the connection ends the sending of this pass.
//
// Sending waits on the network: the pass runs it off the window's thread.
// A stop asked for ends it before its next message (the one on its way goes
// on to its answer); the program's end (the thread asked to stop) also
// breaks off the message on its way, which then stays for the next pass.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>

namespace HDNKanaalTeksten {
inline const QString kSleutel = QStringLiteral("HDNKanaal");
inline const QString kAdres = QStringLiteral("Adres");
inline const QString kVerzondenMap = QStringLiteral("verzonden");
inline const QString kInstallatieBestand = QStringLiteral("etc/kanaal.ini");
// %1 the file, %2 the reason.
inline const QString kNietVerzonden = QStringLiteral("Het HDN-bericht %1 is niet verzonden: %2.");
inline const QString kAdresOngeldig =
    QStringLiteral("het adres van het HDN-kanaal (%1) is geen https-adres; vul in "
                   "kantoorinstellingen, tabblad Communicatie, bij "
                   "\"Adres HDN-kanaal\" het https-adres in dat uw HDN-aanbieder opgeeft");
} // namespace HDNKanaalTeksten

// One answer of the channel: the HTTP status and the body; fout holds the
// Dutch reason when no answer came (unreachable, certificate, time).
struct HDNKanaalAntwoordT
{
    int status = 0;
    QByteArray inhoud;
    QString fout;
};

// The transport in use: one POST of a message to the address.
using HDNKanaalPostT =
    std::function<HDNKanaalAntwoordT(const QUrl &anAdres, const QByteArray &aBericht)>;

// The office's address, else the one the HDN installation in anHDNMap names;
// empty when neither names one.
QUrl HDNKanaalAdres(const QString &anHDNMap);

// Whether the address may carry applications: https, or http to a loopback
// host. Empty when it may; the Dutch reason otherwise.
QString HDNKanaalAdresGeweigerd(const QUrl &anAdres);

// The network POST (certificate checked, no redirect, sent at most once).
HDNKanaalAntwoordT HDNKanaalPost(const QUrl &anAdres, const QByteArray &aBericht);

// What one sending did.
struct HDNKanaalVerslagT
{
    int verzonden = 0;
    // Answers written into the in folder.
    int antwoorden = 0;
    // Messages that stayed in the out folder.
    int blijven = 0;
    QStringList meldingen;
};

// How a sending is followed and stopped; each may be left empty.
struct HDNKanaalVerloopT
{
    // Each message done with, sent or not; on the sending's thread.
    std::function<void()> naBericht;
    // Read before each message; never written.
    const std::atomic<bool> *stop = nullptr;
};

// Sends the out folder's messages to the channel and places the answers in
// anIndir (both folders must exist). Touches files and the network only, so
// it may run on any thread.
HDNKanaalVerslagT VerzendHDNBerichten(const QString &anOutdir, const QString &anIndir,
                                      const QUrl &anAdres,
                                      const HDNKanaalPostT &aPost = HDNKanaalPost,
                                      const HDNKanaalVerloopT &aVerloop = {});
