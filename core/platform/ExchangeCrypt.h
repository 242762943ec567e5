#pragma once

#include <QString>

// Encryption of the files exchanged with head office and the data warehouse.
// The file holds "TVX1", the PBKDF2 iteration count (4 bytes, big-endian), a
// random salt (16 bytes) and the AES-256-GCM sealed content; the header is
// authenticated too. The pass phrase is the setting "UitwisselWachtwoord" of
// the product scope unless one is given.
//
// Both answer false with a Dutch reason in anError when they fail; the target
// is then not written (a tampered or wrongly keyed file never yields output).
bool EncryptExchangeFile(const QString &aSource, const QString &aTarget, QString *anError = nullptr,
                         const QString &aPassPhrase = QString());
bool DecryptExchangeFile(const QString &aSource, const QString &aTarget, QString *anError = nullptr,
                         const QString &aPassPhrase = QString());
