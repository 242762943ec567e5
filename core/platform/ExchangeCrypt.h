#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Encryption of the files exchanged with head office and the data warehouse.
// The file holds "TVX1", the PBKDF2 iteration count (4 bytes, big-endian), a
// random salt (16 bytes) and the AES-256-GCM sealed content; the header is
// authenticated too.
//
// One rule for the pass phrase: the one given, else the office's from the
// secret store (EnvironmentInstellingenObjectT::getUitwisselWachtwoord); with
// neither the file is refused with kGeenUitwisselWachtwoord. No phrase is
// built in for the office's own exchange (head office, the folder import of
// its files, data warehouse). The one fixed phrase kept is for the files
// whose readers know no other: a calculation exported in the browse window
// is opened by any installation and by the maker's help desk with it.
//
// All answer false with a Dutch reason in anError when they fail; the target
// is then not written (a tampered or wrongly keyed file never yields output).

inline const QString kGeenUitwisselWachtwoord = QStringLiteral(
    "Er is geen wachtwoord voor de uitwisselbestanden ingesteld (geheime opslag, \"Uitwisseling/Wachtwoord\").");

// The fixed phrase of an exported calculation (the browse window's export
// and import, the help-desk export): every installation and the maker's
// help desk open those files with it and know no other.
inline const QString kVastUitwisselWachtwoord = QStringLiteral("Tribolusvane");

bool EncryptExchangeFile(const QString &aSource, const QString &aTarget, QString *anError = nullptr,
                         const QString &aPassPhrase = QString());
bool DecryptExchangeFile(const QString &aSource, const QString &aTarget, QString *anError = nullptr,
                         const QString &aPassPhrase = QString());
// The same in memory: nothing in the clear touches a disk. Empty with the
// reason in anError when it fails.
QByteArray EncryptExchangeBytes(const QByteArray &aPlain, QString *anError = nullptr,
                                const QString &aPassPhrase = QString());
// Seals aPlain straight into aTarget: the clear text never touches a disk.
bool EncryptBytesToExchangeFile(const QByteArray &aPlain, const QString &aTarget, QString *anError = nullptr,
                                const QString &aPassPhrase = QString());
// Opens sealed content in memory; nothing with the reason in anError when it
// fails (aNaam names the source in that reason).
std::optional<QByteArray> DecryptExchangeBytes(const QByteArray &aSealed, QString *anError = nullptr,
                                               const QString &aPassPhrase = QString(),
                                               const QString &aNaam = QString());
// Reads and opens an encrypted file in memory: nothing in the clear is
// written anywhere.
std::optional<QByteArray> DecryptExchangeFileInMemory(const QString &aSource, QString *anError = nullptr,
                                                      const QString &aPassPhrase = QString());
