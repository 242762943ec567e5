#include "model/ModelKantoorGeheimen.h"

#include "core/base/Exceptions.h"
#include "core/base/Scramble.h"
#include "core/base/UtilityTexts.h"
#include "core/platform/Crypto.h"
#include "core/platform/SecretStore.h"

#include <QStringList>
#include <openssl/crypto.h>

#include <atomic>

namespace {

constexpr int kMinIteraties = 1000;

bool gelijk(const QByteArray &aLeft, const QByteArray &aRight)
{
    // Constant time, so a comparison gives nothing away about where it fails.
    return aLeft.size() == aRight.size() && CRYPTO_memcmp(aLeft.constData(), aRight.constData(), aLeft.size()) == 0;
}

std::atomic<SecretStoreT *> gSecretStore{nullptr};

} // namespace

namespace WachtwoordHash {

QString maak(const QString &aWachtwoord, int anIteraties)
{
    const int iteraties = std::max(anIteraties, kMinIteraties);
    const QByteArray salt = TarvoCrypto::randomBytes(TarvoCrypto::kSaltBytes);
    const QByteArray hash = salt.isEmpty() ? QByteArray()
                                           : TarvoCrypto::deriveKey(aWachtwoord.toUtf8(), salt, iteraties);
    if (hash.isEmpty())
        throw ETarvoError(QStringLiteral("Het wachtwoord kon niet veilig worden vastgelegd."));
    return kPrefix + QString::number(iteraties) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
        + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool isHash(const QString &aTekst) { return aTekst.startsWith(kPrefix); }

bool klopt(const QString &aWachtwoord, const QString &aHashTekst)
{
    if (!isHash(aHashTekst))
        return false;
    const QStringList parts = aHashTekst.mid(kPrefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    const int iteraties = parts[0].toInt(&ok);
    if (!ok || iteraties < kMinIteraties)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != TarvoCrypto::kKeyBytes)
        return false;
    return gelijk(TarvoCrypto::deriveKey(aWachtwoord.toUtf8(), salt.decoded, iteraties), hash.decoded);
}

} // namespace WachtwoordHash

void WachtwoordFieldT::setWachtwoord(const QString &aWachtwoord)
{
    if (aWachtwoord.isEmpty())
        setNull();
    else
        setValue(WachtwoordHash::maak(aWachtwoord));
}

bool WachtwoordFieldT::checkWachtwoord(const QString &aWachtwoord) const
{
    const QString stored = getValue();
    if (stored.isEmpty() || aWachtwoord.isEmpty())
        return false;
    if (WachtwoordHash::isHash(stored))
        return WachtwoordHash::klopt(aWachtwoord, stored);
    return gelijk(aWachtwoord.toUtf8(), stored.toUtf8());
}

bool WachtwoordFieldT::isOnversleuteld() const
{
    const QString stored = getValue();
    return !stored.isEmpty() && !WachtwoordHash::isHash(stored);
}

KantoorGeheimFieldT::KantoorGeheimFieldT(QString aName, bool anOudGescrambeld)
    : DataStringFieldT(std::move(aName)), fOudGescrambeld(anOudGescrambeld)
{
}

void KantoorGeheimFieldT::setSecretStore(SecretStoreT *aStore) { gSecretStore = aStore; }

SecretStoreT &KantoorGeheimFieldT::secretStore()
{
    SecretStoreT *store = gSecretStore.load();
    return store ? *store : SecretStoreT::instance();
}

bool KantoorGeheimFieldT::isOudeWaarde() const
{
    const QString value = getValue();
    return !value.isEmpty() && !value.startsWith(kPrefix);
}

QString KantoorGeheimFieldT::oudeWaardeInKlaar() const
{
    const QString value = getValue();
    if (!fOudGescrambeld)
        return value;
    QString plain;
    return TryUnscrambleHexText(value, plain) ? plain : QString();
}

QString KantoorGeheimFieldT::getGeheim() const
{
    const QString value = getValue();
    if (value.isEmpty())
        return QString();
    if (!value.startsWith(kPrefix))
        return oudeWaardeInKlaar();
    return secretStore().get(value.mid(kPrefix.size()));
}

void KantoorGeheimFieldT::setGeheim(const QString &aGeheim)
{
    if (aGeheim.isEmpty()) {
        setNull();
        return;
    }
    // A fresh entry for every new value, and the old one left in place: a
    // copy of the record (an edit that may still be cancelled) shares the
    // reference and must keep its own secret.
    const QString naam = QStringLiteral("Kantoor/") + getName() + QLatin1Char('/') + TUtilityTexts::NewGUIDText();
    if (!secretStore().put(naam, aGeheim))
        throw ETarvoError(QStringLiteral("Het wachtwoord van %1 kon niet veilig worden opgeslagen.").arg(getName()));
    setValue(kPrefix + naam);
}

bool KantoorGeheimFieldT::bewaarVeilig()
{
    if (!isOudeWaarde())
        return false;
    const QString plain = oudeWaardeInKlaar();
    try {
        setGeheim(plain);
    } catch (const ETarvoError &) {
        return false;
    }
    return true;
}
