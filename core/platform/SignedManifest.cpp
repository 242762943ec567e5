#include "core/platform/SignedManifest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

struct ManifestBioFreeT
{
    void operator()(BIO *aBio) const { BIO_free(aBio); }
};
struct ManifestKeyFreeT
{
    void operator()(EVP_PKEY *aKey) const { EVP_PKEY_free(aKey); }
};
struct ManifestMdFreeT
{
    void operator()(EVP_MD_CTX *aContext) const { EVP_MD_CTX_free(aContext); }
};
using ManifestBioT = std::unique_ptr<BIO, ManifestBioFreeT>;
using ManifestKeyT = std::unique_ptr<EVP_PKEY, ManifestKeyFreeT>;
using ManifestMdT = std::unique_ptr<EVP_MD_CTX, ManifestMdFreeT>;

ManifestBioT manifestBioOf(const QByteArray &aBytes)
{
    return ManifestBioT(BIO_new_mem_buf(aBytes.constData(), int(aBytes.size())));
}

QByteArray manifestBioText(BIO *aBio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(aBio, &data);
    return QByteArray(data, int(size));
}

void setManifestReason(QString *aReason, const QString &aText)
{
    if (aReason)
        *aReason = aText;
}

} // namespace

std::optional<SignedManifestT> SignedManifestT::verify(const QByteArray &aManifest, const QByteArray &aSignature,
                                                       const QByteArray &aPublicKeyPem, QString *aReason)
{
    ManifestBioT keyBio = manifestBioOf(aPublicKeyPem);
    ManifestKeyT key(keyBio ? PEM_read_bio_PUBKEY(keyBio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        setManifestReason(aReason, QStringLiteral("Geen geldige publieke sleutel"));
        return std::nullopt;
    }
    ManifestMdT context(EVP_MD_CTX_new());
    const bool valid =
        context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(aSignature.constData()),
                         size_t(aSignature.size()), reinterpret_cast<const unsigned char *>(aManifest.constData()),
                         size_t(aManifest.size())) == 1;
    if (!valid) {
        setManifestReason(aReason, QStringLiteral("De ondertekening van het manifest is niet geldig"));
        return std::nullopt;
    }
    static const QRegularExpression line(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    SignedManifestT manifest;
    for (const QByteArray &raw : aManifest.split('\n')) {
        const QString text = QString::fromUtf8(raw).trimmed();
        if (text.isEmpty())
            continue;
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            setManifestReason(aReason, QStringLiteral("Onleesbare regel in het manifest: ") + text);
            return std::nullopt;
        }
        manifest.fHashes.insert(match.captured(2), match.captured(1).toLower());
    }
    return manifest;
}

SignedManifestT::KeyPairT SignedManifestT::generateKeyPair()
{
    KeyPairT pair;
    ManifestKeyT key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key)
        return pair;
    ManifestBioT publicBio(BIO_new(BIO_s_mem()));
    ManifestBioT privateBio(BIO_new(BIO_s_mem()));
    if (PEM_write_bio_PUBKEY(publicBio.get(), key.get()) == 1)
        pair.publicKeyPem = manifestBioText(publicBio.get());
    if (PEM_write_bio_PrivateKey(privateBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1)
        pair.privateKeyPem = manifestBioText(privateBio.get());
    return pair;
}

QByteArray SignedManifestT::sign(const QByteArray &aManifest, const QByteArray &aPrivateKeyPem)
{
    ManifestBioT keyBio = manifestBioOf(aPrivateKeyPem);
    ManifestKeyT key(keyBio ? PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr) : nullptr);
    ManifestMdT context(EVP_MD_CTX_new());
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return QByteArray();
    size_t length = 0;
    const auto *message = reinterpret_cast<const unsigned char *>(aManifest.constData());
    if (EVP_DigestSign(context.get(), nullptr, &length, message, size_t(aManifest.size())) != 1)
        return QByteArray();
    QByteArray signature(int(length), '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length, message,
                       size_t(aManifest.size())) != 1)
        return QByteArray();
    signature.resize(int(length));
    return signature;
}

QByteArray MakerPublicKeyPem()
{
    // Only the public half lives in the program; the maker keeps the
    // private key that signs the releases.
    return QByteArrayLiteral("-----BEGIN PUBLIC KEY-----\n"
                             "MCowBQYDK2VwAyEAopGUrWM+X1K2M7haOssQacC+2n79XsfOlVBKP9nzTpw=\n"
                             "-----END PUBLIC KEY-----\n");
}

QString FileSha256Hex(const QString &aPath)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}
