#include "PlatformSandbox.h"

#include "core/platform/Crypto.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/platform/SecretStore.h"

#include <QJsonDocument>
#include <QThread>

#include <memory>
#include <vector>
#include <QJsonObject>

namespace {

class ExchangeCryptTest : public PlatformSandbox
{
};

TEST_F(ExchangeCryptTest, RoundTripGivesTheSameBytes)
{
    QByteArray content;
    for (int i = 0; i < 70000; ++i)
        content += char(i * 7);
    const QString source = path(QStringLiteral("export.xml"));
    writeFile(source, content);
    // The office's phrase, from the secret store.
    ASSERT_TRUE(SecretStoreT::instance().put(QString::fromLatin1(kUitwisselGeheim), QStringLiteral("kantoorzin")));
    QString error;
    ASSERT_TRUE(EncryptExchangeFile(source, source + QStringLiteral("_encrypted"), &error)) << error.toStdString();
    const QByteArray sealed = readFile(source + QStringLiteral("_encrypted"));
    EXPECT_TRUE(sealed.startsWith("TVX1"));
    EXPECT_FALSE(sealed.contains(content.left(64)));
    ASSERT_TRUE(DecryptExchangeFile(source + QStringLiteral("_encrypted"), path(QStringLiteral("terug.xml")), &error));
    EXPECT_EQ(readFile(path(QStringLiteral("terug.xml"))), content);

    // The same content encrypts differently each time (fresh salt and nonce).
    ASSERT_TRUE(EncryptExchangeFile(source, path(QStringLiteral("tweede")), &error));
    EXPECT_NE(readFile(path(QStringLiteral("tweede"))), sealed);
}

TEST_F(ExchangeCryptTest, TamperingOrAWrongPassPhraseIsDetected)
{
    const QString source = path(QStringLiteral("bericht.txt"));
    writeFile(source, "vertrouwelijk");
    ASSERT_TRUE(EncryptExchangeFile(source, path(QStringLiteral("dicht")), nullptr, QStringLiteral("geheim")));
    const QByteArray sealed = readFile(path(QStringLiteral("dicht")));
    const QString target = path(QStringLiteral("open"));

    QString error;
    EXPECT_FALSE(DecryptExchangeFile(path(QStringLiteral("dicht")), target, &error, QStringLiteral("anders")));
    EXPECT_TRUE(error.contains(QStringLiteral("kan niet worden ontsleuteld")));
    EXPECT_FALSE(QFile::exists(target));

    // Flip one bit at several places: header, salt, body and tag.
    for (const int position : {5, 10, 40, int(sealed.size()) - 1}) {
        QByteArray damaged = sealed;
        damaged[position] = char(damaged[position] ^ 0x01);
        writeFile(path(QStringLiteral("beschadigd")), damaged);
        EXPECT_FALSE(DecryptExchangeFile(path(QStringLiteral("beschadigd")), target, &error, QStringLiteral("geheim")))
            << position;
        EXPECT_FALSE(QFile::exists(target));
    }
    writeFile(path(QStringLiteral("kort")), "TVX1");
    EXPECT_FALSE(DecryptExchangeFile(path(QStringLiteral("kort")), target, &error, QStringLiteral("geheim")));
    EXPECT_TRUE(error.contains(QStringLiteral("geen versleuteld")));
    EXPECT_TRUE(DecryptExchangeFile(path(QStringLiteral("dicht")), target, &error, QStringLiteral("geheim")));
    EXPECT_EQ(readFile(target), QByteArray("vertrouwelijk"));
}

TEST_F(ExchangeCryptTest, WithoutAPassPhraseNothingIsEncryptedOrDecrypted)
{
    const QString source = path(QStringLiteral("record.xml"));
    writeFile(source, "<FDWH><PostcodeCijfer>1234</PostcodeCijfer></FDWH>");
    QString error;
    EXPECT_FALSE(EncryptExchangeFile(source, path(QStringLiteral("dicht")), &error));
    EXPECT_EQ(error, kGeenUitwisselWachtwoord);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("dicht"))));
    error.clear();
    EXPECT_TRUE(EncryptExchangeBytes("<FDWH/>", &error).isEmpty());
    EXPECT_EQ(error, kGeenUitwisselWachtwoord);

    // A file sealed with some phrase does not open with none.
    ASSERT_TRUE(EncryptExchangeFile(source, path(QStringLiteral("dicht")), nullptr, QStringLiteral("geheim")));
    EXPECT_FALSE(DecryptExchangeFile(path(QStringLiteral("dicht")), path(QStringLiteral("open")), &error));
    EXPECT_EQ(error, kGeenUitwisselWachtwoord);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("open"))));
}

TEST_F(ExchangeCryptTest, BytesSealedInMemoryOpenAsAnExchangeFile)
{
    QString error;
    const QByteArray sealed = EncryptExchangeBytes("<FDWH><Geboortejaar>1985</Geboortejaar></FDWH>\r\n", &error,
                                                   QStringLiteral("geheim"));
    ASSERT_FALSE(sealed.isEmpty()) << error.toStdString();
    EXPECT_FALSE(sealed.contains("Geboortejaar"));
    writeFile(path(QStringLiteral("dicht")), sealed);
    ASSERT_TRUE(DecryptExchangeFile(path(QStringLiteral("dicht")), path(QStringLiteral("open")), &error,
                                    QStringLiteral("geheim")));
    EXPECT_EQ(readFile(path(QStringLiteral("open"))), QByteArray("<FDWH><Geboortejaar>1985</Geboortejaar></FDWH>\r\n"));
}

TEST(Crypto, AssociatedDataIsBound)
{
    const QByteArray key = TarvoCrypto::randomBytes(TarvoCrypto::kKeyBytes);
    const QByteArray sealed = TarvoCrypto::seal(key, "waarde", "naam");
    ASSERT_FALSE(sealed.isEmpty());
    EXPECT_EQ(TarvoCrypto::open(key, sealed, "naam").value_or(QByteArray()), QByteArray("waarde"));
    EXPECT_FALSE(TarvoCrypto::open(key, sealed, "andere naam").has_value());
    EXPECT_EQ(TarvoCrypto::open(key, TarvoCrypto::seal(key, QByteArray())).value_or("x"), QByteArray());
    EXPECT_EQ(TarvoCrypto::sha256Hex("abc"),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

class SecretStoreTest : public PlatformSandbox
{
};

TEST_F(SecretStoreTest, SecretsAreEncryptedInPrivateFiles)
{
    SecretStoreT store(path(QStringLiteral("geheimen")));
    const QString secret = QStringLiteral("Wachtw00rd!-uniek-8842");
    ASSERT_TRUE(store.put(QStringLiteral("database/kantoor"), secret));
    EXPECT_EQ(store.get(QStringLiteral("database/kantoor")), secret);
    EXPECT_TRUE(store.contains(QStringLiteral("database/kantoor")));

    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const QString &file : {store.keyFile(), store.storeFile()}) {
        const auto permissions = QFileInfo(file).permissions();
        EXPECT_EQ(permissions & (ownerOnly | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                 | QFileDevice::WriteOther),
                  ownerOnly)
            << file.toStdString();
    }
    EXPECT_FALSE(readFile(store.storeFile()).contains(secret.toUtf8()));
    EXPECT_FALSE(readFile(store.storeFile()).contains(secret.toUtf8().toBase64()));

    // A second store over the same folder (a new run) reads it back.
    EXPECT_EQ(SecretStoreT(path(QStringLiteral("geheimen"))).get(QStringLiteral("database/kantoor")), secret);
    EXPECT_TRUE(store.remove(QStringLiteral("database/kantoor")));
    EXPECT_FALSE(store.contains(QStringLiteral("database/kantoor")));
    EXPECT_EQ(store.get(QStringLiteral("database/kantoor")), QString());
}

// The program and the demonstration services beside it (each a store of its
// own over the same folder) write at the same first start: no writer loses
// another's entry, and every entry opens with the one key they share.
TEST_F(SecretStoreTest, WritersAtTheSameTimeKeepEveryEntry)
{
    const QString map = path(QStringLiteral("gedeeld"));
    constexpr int kSchrijvers = 6;
    constexpr int kPerSchrijver = 15;
    std::vector<std::unique_ptr<QThread>> draden;
    for (int s = 0; s < kSchrijvers; ++s)
        draden.emplace_back(QThread::create([map, s] {
            SecretStoreT eigen(map);
            for (int i = 0; i < kPerSchrijver; ++i)
                EXPECT_TRUE(eigen.put(QStringLiteral("dienst%1/%2").arg(s).arg(i), QStringLiteral("geheim-%1-%2").arg(s).arg(i)));
        }));
    for (auto &draad : draden)
        draad->start();
    for (auto &draad : draden)
        draad->wait();
    SecretStoreT later(map);
    for (int s = 0; s < kSchrijvers; ++s)
        for (int i = 0; i < kPerSchrijver; ++i)
            EXPECT_EQ(later.get(QStringLiteral("dienst%1/%2").arg(s).arg(i)), QStringLiteral("geheim-%1-%2").arg(s).arg(i));
}

TEST_F(SecretStoreTest, AValueMovedToAnotherNameDoesNotOpen)
{
    SecretStoreT store(path(QStringLiteral("geheimen")));
    ASSERT_TRUE(store.put(QStringLiteral("a"), QStringLiteral("geheim-a")));
    ASSERT_TRUE(store.put(QStringLiteral("b"), QStringLiteral("geheim-b")));
    QByteArray json = readFile(store.storeFile());
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    QJsonObject swapped = object;
    swapped.insert(QStringLiteral("a"), object.value(QStringLiteral("b")));
    writeFile(store.storeFile(), QJsonDocument(swapped).toJson());
    EXPECT_EQ(store.get(QStringLiteral("a")), QString());
    EXPECT_EQ(store.get(QStringLiteral("b")), QStringLiteral("geheim-b"));
}

TEST_F(SecretStoreTest, TheProcessStoreLivesInTheUserConfigFolder)
{
    EXPECT_EQ(SecretStoreT::instance().keyFile(), path(QStringLiteral("config/tarvo/secrets.key")));
    ASSERT_TRUE(SecretStoreT::instance().put(QStringLiteral("dienst"), QStringLiteral("x")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("config/tarvo/secrets.json"))));
}

} // namespace
