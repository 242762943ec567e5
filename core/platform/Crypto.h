#pragma once

#include <QByteArray>
#include <optional>

// Authenticated encryption for files and secrets: AES-256-GCM through
// OpenSSL. A sealed value is nonce (12 bytes) + ciphertext + tag (16 bytes);
// opening fails when any byte (or the associated data) was changed.
namespace TarvoCrypto {

inline constexpr int kKeyBytes = 32;
inline constexpr int kNonceBytes = 12;
inline constexpr int kTagBytes = 16;
inline constexpr int kSaltBytes = 16;

// Cryptographically strong random bytes (empty when the generator fails).
QByteArray randomBytes(int aCount);

// Key of kKeyBytes from a pass phrase with PBKDF2-HMAC-SHA256.
QByteArray deriveKey(const QByteArray &aPassPhrase, const QByteArray &aSalt, int anIterations);

// Empty on failure (wrong key size, generator failure).
QByteArray seal(const QByteArray &aKey, const QByteArray &aPlain, const QByteArray &anAssociated = QByteArray());
std::optional<QByteArray> open(const QByteArray &aKey, const QByteArray &aSealed,
                               const QByteArray &anAssociated = QByteArray());

// SHA-256 of the bytes, lower-case hexadecimal.
QString sha256Hex(const QByteArray &aBytes);

} // namespace TarvoCrypto
