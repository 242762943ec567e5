#include "core/platform/ExchangeCrypt.h"

#include "core/platform/Crypto.h"
#include "core/platform/EnvironmentInstellingen.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <optional>

namespace {

const QByteArray kMagic("TVX1");
constexpr quint32 kIterations = 200000;
constexpr quint32 kMaxIterations = 10000000;
constexpr int kHeaderBytes = 4 + 4 + TarvoCrypto::kSaltBytes;

QByteArray passPhraseBytes(const QString &aPassPhrase)
{
    const QString phrase = aPassPhrase.isEmpty()
        ? EnvironmentInstellingenObjectT::getInstance().getUitwisselWachtwoord()
        : aPassPhrase;
    return phrase.toUtf8();
}

// Header and sealed content; empty when the phrase is missing or sealing
// fails, the reason in anError.
QByteArray seal(const QByteArray &aPlain, const QString &aPassPhrase, QString *anError, const QString &aNaam)
{
    const QByteArray phrase = passPhraseBytes(aPassPhrase);
    if (phrase.isEmpty()) {
        if (anError)
            *anError = kGeenUitwisselWachtwoord;
        return {};
    }
    const QByteArray salt = TarvoCrypto::randomBytes(TarvoCrypto::kSaltBytes);
    QByteArray header = kMagic;
    header.resize(8);
    qToBigEndian<quint32>(kIterations, header.data() + 4);
    header += salt;
    const QByteArray key = TarvoCrypto::deriveKey(phrase, salt, kIterations);
    const QByteArray sealed = salt.isEmpty() ? QByteArray() : TarvoCrypto::seal(key, aPlain, header);
    if (sealed.isEmpty()) {
        if (anError)
            *anError = QStringLiteral("Bestand %1 kan niet worden versleuteld.").arg(aNaam);
        return {};
    }
    return header + sealed;
}

bool fail(QString *anError, const QString &aMessage)
{
    if (anError)
        *anError = aMessage;
    return false;
}

bool readAll(const QString &aFile, QByteArray &aBytes)
{
    QFile file(aFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    aBytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool writeAll(const QString &aFile, const QByteArray &aBytes)
{
    QSaveFile file(aFile);
    return file.open(QIODevice::WriteOnly) && file.write(aBytes) == aBytes.size() && file.commit();
}

} // namespace

bool EncryptExchangeFile(const QString &aSource, const QString &aTarget, QString *anError, const QString &aPassPhrase)
{
    QByteArray plain;
    if (!readAll(aSource, plain))
        return fail(anError, QStringLiteral("Bestand %1 kan niet worden gelezen.").arg(aSource));
    const QByteArray sealed = seal(plain, aPassPhrase, anError, aSource);
    if (sealed.isEmpty())
        return false;
    if (!writeAll(aTarget, sealed))
        return fail(anError, QStringLiteral("Bestand %1 kan niet worden geschreven.").arg(aTarget));
    return true;
}

namespace {

// The opened content, or nothing with the reason in anError; aNaam names
// the source in that reason.
std::optional<QByteArray> openSealed(const QByteArray &aContent, const QString &aPassPhrase, QString *anError,
                                     const QString &aNaam)
{
    if (aContent.size() < kHeaderBytes + TarvoCrypto::kNonceBytes + TarvoCrypto::kTagBytes ||
        !aContent.startsWith(kMagic)) {
        fail(anError, QStringLiteral("Bestand %1 is geen versleuteld uitwisselingsbestand.").arg(aNaam));
        return std::nullopt;
    }
    const quint32 iterations = qFromBigEndian<quint32>(aContent.constData() + 4);
    if (iterations == 0 || iterations > kMaxIterations) {
        fail(anError, QStringLiteral("Bestand %1 is geen versleuteld uitwisselingsbestand.").arg(aNaam));
        return std::nullopt;
    }
    const QByteArray phrase = passPhraseBytes(aPassPhrase);
    if (phrase.isEmpty()) {
        fail(anError, kGeenUitwisselWachtwoord);
        return std::nullopt;
    }
    const QByteArray header = aContent.left(kHeaderBytes);
    const QByteArray salt = header.mid(8);
    const QByteArray key = TarvoCrypto::deriveKey(phrase, salt, int(iterations));
    std::optional<QByteArray> plain = TarvoCrypto::open(key, aContent.mid(kHeaderBytes), header);
    if (!plain)
        fail(anError, QStringLiteral("Bestand %1 kan niet worden ontsleuteld: het wachtwoord klopt niet of "
                                     "het bestand is beschadigd.")
                          .arg(aNaam));
    return plain;
}

} // namespace

bool DecryptExchangeFile(const QString &aSource, const QString &aTarget, QString *anError, const QString &aPassPhrase)
{
    QByteArray content;
    if (!readAll(aSource, content))
        return fail(anError, QStringLiteral("Bestand %1 kan niet worden gelezen.").arg(aSource));
    const std::optional<QByteArray> plain = openSealed(content, aPassPhrase, anError, aSource);
    if (!plain)
        return false;
    if (!writeAll(aTarget, *plain))
        return fail(anError, QStringLiteral("Bestand %1 kan niet worden geschreven.").arg(aTarget));
    return true;
}

std::optional<QByteArray> DecryptExchangeBytes(const QByteArray &aSealed, QString *anError,
                                               const QString &aPassPhrase, const QString &aNaam)
{
    return openSealed(aSealed, aPassPhrase, anError, aNaam.isEmpty() ? QStringLiteral("(in het geheugen)") : aNaam);
}

std::optional<QByteArray> DecryptExchangeFileInMemory(const QString &aSource, QString *anError,
                                                      const QString &aPassPhrase)
{
    QByteArray content;
    if (!readAll(aSource, content)) {
        fail(anError, QStringLiteral("Bestand %1 kan niet worden gelezen.").arg(aSource));
        return std::nullopt;
    }
    return openSealed(content, aPassPhrase, anError, aSource);
}

bool EncryptBytesToExchangeFile(const QByteArray &aPlain, const QString &aTarget, QString *anError,
                                const QString &aPassPhrase)
{
    const QByteArray sealed = seal(aPlain, aPassPhrase, anError, aTarget);
    if (sealed.isEmpty())
        return false;
    if (!writeAll(aTarget, sealed))
        return fail(anError, QStringLiteral("Bestand %1 kan niet worden geschreven.").arg(aTarget));
    return true;
}

QByteArray EncryptExchangeBytes(const QByteArray &aPlain, QString *anError, const QString &aPassPhrase)
{
    return seal(aPlain, aPassPhrase, anError, QStringLiteral("(in het geheugen)"));
}
