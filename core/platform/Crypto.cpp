#include "core/platform/Crypto.h"

#include <QCryptographicHash>
#include <QString>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <memory>

namespace {

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX *aContext) const { EVP_CIPHER_CTX_free(aContext); }
};
using CipherContextT = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

auto bytes(const QByteArray &aValue) { return reinterpret_cast<const unsigned char *>(aValue.constData()); }
auto bytes(QByteArray &aValue) { return reinterpret_cast<unsigned char *>(aValue.data()); }

} // namespace

namespace TarvoCrypto {

QByteArray randomBytes(int aCount)
{
    QByteArray result(aCount, Qt::Uninitialized);
    if (RAND_bytes(bytes(result), aCount) != 1)
        return QByteArray();
    return result;
}

QByteArray deriveKey(const QByteArray &aPassPhrase, const QByteArray &aSalt, int anIterations)
{
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(aPassPhrase.constData(), int(aPassPhrase.size()), bytes(aSalt), int(aSalt.size()),
                          anIterations, EVP_sha256(), kKeyBytes, bytes(key))
        != 1)
        return QByteArray();
    return key;
}

QByteArray seal(const QByteArray &aKey, const QByteArray &aPlain, const QByteArray &anAssociated)
{
    if (aKey.size() != kKeyBytes)
        return QByteArray();
    const QByteArray nonce = randomBytes(kNonceBytes);
    CipherContextT context(EVP_CIPHER_CTX_new());
    if (nonce.isEmpty() || !context)
        return QByteArray();
    QByteArray result = nonce;
    result.resize(kNonceBytes + aPlain.size() + kTagBytes);
    unsigned char *out = bytes(result) + kNonceBytes;
    int length = 0;
    bool ok = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
        && EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(aKey), bytes(nonce)) == 1;
    if (ok && !anAssociated.isEmpty())
        ok = EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(anAssociated), int(anAssociated.size())) == 1;
    if (ok && !aPlain.isEmpty())
        ok = EVP_EncryptUpdate(context.get(), out, &length, bytes(aPlain), int(aPlain.size())) == 1;
    int finalLength = 0;
    ok = ok && EVP_EncryptFinal_ex(context.get(), out + aPlain.size(), &finalLength) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, out + aPlain.size()) == 1;
    return ok ? result : QByteArray();
}

std::optional<QByteArray> open(const QByteArray &aKey, const QByteArray &aSealed, const QByteArray &anAssociated)
{
    if (aKey.size() != kKeyBytes || aSealed.size() < kNonceBytes + kTagBytes)
        return std::nullopt;
    const qsizetype cipherLength = aSealed.size() - kNonceBytes - kTagBytes;
    const auto *nonce = bytes(aSealed);
    const auto *cipher = nonce + kNonceBytes;
    QByteArray tag = aSealed.right(kTagBytes);
    CipherContextT context(EVP_CIPHER_CTX_new());
    if (!context)
        return std::nullopt;
    QByteArray plain(cipherLength, Qt::Uninitialized);
    int length = 0;
    bool ok = EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
        && EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(aKey), nonce) == 1;
    if (ok && !anAssociated.isEmpty())
        ok = EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(anAssociated), int(anAssociated.size())) == 1;
    if (ok && cipherLength > 0)
        ok = EVP_DecryptUpdate(context.get(), bytes(plain), &length, cipher, int(cipherLength)) == 1;
    int finalLength = 0;
    ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, bytes(tag)) == 1
        && EVP_DecryptFinal_ex(context.get(), bytes(plain) + cipherLength, &finalLength) == 1;
    if (!ok)
        return std::nullopt;
    return plain;
}

QString sha256Hex(const QByteArray &aBytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(aBytes, QCryptographicHash::Sha256).toHex());
}

} // namespace TarvoCrypto
