#pragma once

#include <QString>

// Encryption of the files exchanged with head office and the data warehouse.
// The file holds "TVX1", the PBKDF2 iteration count (4 bytes, big-endian), a
// random salt (16 bytes) and the AES-256-GCM sealed content; the header is
// authenticated too.
//
// One rule for the pass phrase: the one given, else the office's from the
// secret store (EnvironmentInstellingenObjectT::getUitwisselWachtwoord); with
// neither the file is refused with kGeenUitwisselWachtwoord. No phrase is
// built in for the office's own exchange (head office, folder import, data
// warehouse). The one fixed phrase kept is the maker's help desk's, which
// opens the exported calculations sent to it with that phrase only.
//
// All answer false with a Dutch reason in anError when they fail; the target
// is then not written (a tampered or wrongly keyed file never yields output).

inline const QString kGeenUitwisselWachtwoord = QStringLiteral(
    "Er is geen wachtwoord voor de uitwisselbestanden ingesteld (geheime opslag, \"Uitwisseling/Wachtwoord\").");

// The fixed phrase the maker's help desk opens an export with: only for the
// help-desk export, because that peer knows no other.
inline const QString kHelpdeskUitwisselWachtwoord = QStringLiteral("Tribolusvane");

bool EncryptExchangeFile(const QString &aSource, const QString &aTarget, QString *anError = nullptr,
                         const QString &aPassPhrase = QString());
bool DecryptExchangeFile(const QString &aSource, const QString &aTarget, QString *anError = nullptr,
                         const QString &aPassPhrase = QString());
// The same in memory: nothing in the clear touches a disk. Empty with the
// reason in anError when it fails.
QByteArray EncryptExchangeBytes(const QByteArray &aPlain, QString *anError = nullptr,
                                const QString &aPassPhrase = QString());
