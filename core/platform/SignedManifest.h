#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// A list of downloadable files with their SHA-256, signed with the maker's
// Ed25519 key. The manifest has one line per file as sha256sum writes it
// ("<64 hex digits>  <file name>"); the signature covers the manifest's bytes
// exactly. A downloaded file is accepted only when its hash is the one the
// verified manifest gives for its name.
class SignedManifestT
{
public:
    // The manifest when the signature is valid for the public key (PEM) and
    // every line is well formed; otherwise none, with the reason.
    static std::optional<SignedManifestT> verify(const QByteArray &aManifest, const QByteArray &aSignature,
                                                 const QByteArray &aPublicKeyPem, QString *aReason = nullptr);

    // The hash listed for the file name (lower-case hexadecimal); empty when
    // the manifest does not list it.
    QString sha256Of(const QString &aFileName) const { return fHashes.value(aFileName); }

    // The maker's side, used by the release tooling and the tests: a fresh
    // key pair (PEM) and the signature of a manifest.
    struct KeyPairT
    {
        QByteArray publicKeyPem;
        QByteArray privateKeyPem;
    };
    static KeyPairT generateKeyPair();
    static QByteArray sign(const QByteArray &aManifest, const QByteArray &aPrivateKeyPem);

private:
    QHash<QString, QString> fHashes;
};

// The maker's public key for signed downloads, built into the program.
QByteArray MakerPublicKeyPem();

// SHA-256 of a file's contents (lower-case hexadecimal); empty when the file
// cannot be read.
QString FileSha256Hex(const QString &aPath);
