// The signed manifest of downloads: only the bytes the maker signed, with
// the maker's key, give their hashes.

#include "core/platform/SignedManifest.h"

#include "core/platform/Crypto.h"

#include <gtest/gtest.h>

namespace {

TEST(SignedManifest, OnlyTheSignedBytesWithTheRightKeyAreAccepted)
{
    const SignedManifestT::KeyPairT keys = SignedManifestT::generateKeyPair();
    const QByteArray manifest = TarvoCrypto::sha256Hex("a").toLatin1() + "  Tarvo.exe\n" + TarvoCrypto::sha256Hex("b").toLatin1() + " *Ander.dll\n";
    const QByteArray signature = SignedManifestT::sign(manifest, keys.privateKeyPem);
    const std::optional<SignedManifestT> good = SignedManifestT::verify(manifest, signature, keys.publicKeyPem);
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->sha256Of(QStringLiteral("Tarvo.exe")), TarvoCrypto::sha256Hex("a"));
    EXPECT_EQ(good->sha256Of(QStringLiteral("Ander.dll")), TarvoCrypto::sha256Hex("b"));
    EXPECT_TRUE(good->sha256Of(QStringLiteral("tarvo.exe")).isEmpty());

    QByteArray changed = manifest;
    changed[0] = changed[0] == 'a' ? 'b' : 'a';
    QString reason;
    EXPECT_FALSE(SignedManifestT::verify(changed, signature, keys.publicKeyPem, &reason).has_value());
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(SignedManifestT::verify(manifest, signature, MakerPublicKeyPem()).has_value());
    EXPECT_FALSE(SignedManifestT::verify(manifest, QByteArray(), keys.publicKeyPem).has_value());
    EXPECT_FALSE(SignedManifestT::verify(manifest, signature, "geen sleutel").has_value());
    const QByteArray garbage = "geen hash  Tarvo.exe\n";
    EXPECT_FALSE(
        SignedManifestT::verify(garbage, SignedManifestT::sign(garbage, keys.privateKeyPem), keys.publicKeyPem));
}

} // namespace
