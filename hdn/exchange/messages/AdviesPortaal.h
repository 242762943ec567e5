#pragma once

// The advice portal: one form post that uploads an HDN application for the
// portal to import, or asks it for the next waiting lead. The portal is
// reached over HTTPS with its certificate checked and a time-out of 30
// seconds; its host, the installation's licence and the portal password
// are the installation's (the password from the secret store, never in the
// program). Without the office's AFM number, the licence, the password or
// the host the portal is not configured and nothing is sent.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace AdviesPortaalTeksten {
// Installation settings and the secret store's entry.
inline const QString kInstellingHost = QStringLiteral("AdviesPortaalHost");
inline const QString kInstellingLicentie = QStringLiteral("AdviesPortaalLicentie");
inline const QString kKluisNaam = QStringLiteral("Adviesportaal");
inline const QString kFoutVerbinding = QStringLiteral("Het adviesportaal is niet bereikbaar: ");
} // namespace AdviesPortaalTeksten

struct AdviesPortaalInstellingenT
{
    // The portal's host, optionally with ":port".
    QString host;
    QString licentie;
    QString afm;
    QString wachtwoord;
    // Certificate authorities to trust besides the system's (PEM); tests.
    QString caBestand;
    int tijdLimietMs = 30000;

    bool ingesteld() const;
    QUrl url() const;
    // The installation's settings, the current office's AFM number and the
    // password from the secret store.
    static AdviesPortaalInstellingenT programma();
};

// The form lines name=value in the portal's order: username, password,
// method, (upload only) action and xml, afm, license.
QStringList AdviesPortaalRegels(bool aFetchOnly, const QString &aXml, const AdviesPortaalInstellingenT &anInstellingen);

// Posts the lines as form data to anUrl (https only) and gives the answer's
// body in aReply, which is emptied first. Raises ETarvoError when the
// portal cannot be reached, refuses its certificate check, answers with an
// HTTP error or takes longer than the time-out.
void PostAdviesPortaal(const QUrl &anUrl, const QStringList &someRegels, QString &aReply,
                       const QString &aCaBestand = QString(), int aTijdLimietMs = 30000);

// The portal's replies and imported files: true when the text begins with
// "<?xml " in any case.
bool IsXMLText(const QString &aText);

// Uploads aXml (aFetchOnly false) or asks for a lead (true). False, with
// aReply empty and nothing sent, when the portal is not configured; errors
// of the transfer are raised.
bool CallAdviesPortaalHDN(bool aFetchOnly, const QString &aXml, QString &aReply,
                          const AdviesPortaalInstellingenT &anInstellingen = AdviesPortaalInstellingenT::programma());
