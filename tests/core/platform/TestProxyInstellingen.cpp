// The office's proxy settings: the installation's file beside the program and
// the user's own, the password kept out of both.

#include "core/base/Scramble.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/SecretStore.h"
#include "core/platform/ProxyInstellingen.h"
#include "core/platform/MiscClasses.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program folder and a user configuration folder of the test's own.
class ProxyMappenT
{
public:
    ProxyMappenT()
    {
        QDir(fMap.path()).mkpath(QStringLiteral("programma"));
        QDir(fMap.path()).mkpath(QStringLiteral("gebruiker"));
        PlatformPathsT::setProgramFile(fMap.filePath(QStringLiteral("programma/tarvo")));
        PlatformPathsT::setUserConfigFolder(fMap.filePath(QStringLiteral("gebruiker")));
        // The secret store and the run's own password outlive a case: a
        // password an earlier case kept would answer for this case's file.
        vergeetWachtwoord();
    }
    ~ProxyMappenT()
    {
        vergeetWachtwoord();
        PlatformPathsT::resetOverrides();
    }
    static void vergeetWachtwoord()
    {
        SecretStoreT::instance().remove(QString::fromLatin1(kProxyWachtwoordSleutel));
        VergeetSessieProxyWachtwoord();
    }

    QString programmaBestand() const
    {
        return fMap.filePath(QStringLiteral("programma/ProxySetting.ini"));
    }
    QString gebruikerBestand() const
    {
        return fMap.filePath(QStringLiteral("gebruiker/ProxySetting.ini"));
    }
    static void schrijf(const QString &aPad, const QByteArray &aTekst)
    {
        QFile f(aPad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(aTekst);
    }
    static QByteArray lees(const QString &aPad)
    {
        QFile f(aPad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir fMap;
};

} // namespace

TEST(ProxyInstellingen, TheInstallationsFileBesideTheProgramAsATable)
{
    const QByteArray pass = ScrambleToHexText(QStringLiteral("geheim")).toLatin1();
    struct Geval
    {
        const char *naam;
        QByteArray ini; // empty: no file
        bool actief;
        const char *proxy;
        const char *gebruiker;
        const char *wachtwoord;
        int qtPoort; // of the transport's proxy; 0: no proxy
    };
    const Geval gevallen[] = {
        {"no file", {}, false, "", "", "", 0},
        {"Actief 0 clears host, port and user",
         "[Proxy]\nActief=0\nURL=proxy.kantoor\nPort=3128\nNaam=adviseur\n", false, "", "", "", 0},
        {"Actief 1 with URL only gives the host, on HTTP's port", "[Proxy]\nActief=1\nURL=proxy.kantoor\n", true,
         "proxy.kantoor", "", "", 80},
        {"a port in the URL itself", "[Proxy]\nActief=1\nURL=proxy.kantoor:3128\n", true,
         "proxy.kantoor:3128", "", "", 3128},
        {"Port 8080", "[Proxy]\nActief=1\nURL=proxy.kantoor\nPort=8080\nNaam=adviseur\n", true,
         "proxy.kantoor:8080", "adviseur", "", 8080},
        {"Port 0 is kept", "[Proxy]\nActief=1\nURL=proxy.kantoor\nPort=0\n", true,
         "proxy.kantoor:0", "", "", 0},
        {"Port no number", "[Proxy]\nActief=1\nURL=proxy.kantoor\nPort=acht\n", true,
         "proxy.kantoor", "", "", 80},
        {"section PROXY", "[PROXY]\nActief=1\nURL=proxy.kantoor\nPort=8080\n", true,
         "proxy.kantoor:8080", "", "", 8080},
        {"section proxy", "[proxy]\nactief=1\nurl=proxy.kantoor\nport=8080\n", true,
         "proxy.kantoor:8080", "", "", 8080},
        {"two spellings are one section",
         "[proxy]\nActief=1\n[Proxy]\nURL=proxy.kantoor\nPort=8080\n", true, "proxy.kantoor:8080",
         "", "", 8080},
        {"Actief no number", "[Proxy]\nActief=ja\nURL=proxy.kantoor\n", false, "", "", "", 0},
        {"a scrambled Pass",
         "[Proxy]\nActief=1\nURL=proxy.kantoor\nPort=3128\nNaam=adviseur\nPass=" + pass + "\n",
         true, "proxy.kantoor:3128", "adviseur", "geheim", 3128},
    };
    for (const Geval &g : gevallen) {
        ProxyMappenT mappen;
        if (!g.ini.isEmpty())
            ProxyMappenT::schrijf(mappen.programmaBestand(), g.ini);
        const ProxyInstellingenT p = ReadProxySettings();
        EXPECT_EQ(p.actief, g.actief) << g.naam;
        EXPECT_EQ(p.proxyTekst(), QString::fromLatin1(g.proxy)) << g.naam;
        EXPECT_EQ(p.gebruiker, QString::fromLatin1(g.gebruiker)) << g.naam;
        EXPECT_EQ(p.wachtwoord, QString::fromLatin1(g.wachtwoord)) << g.naam;
        if (!g.actief) {
            EXPECT_EQ(p.poort, -1) << g.naam;
        }

        QNetworkAccessManager transport;
        ApplyProxySettings(transport);
        if (*g.proxy == 0) {
            EXPECT_EQ(transport.proxy().type(), QNetworkProxy::NoProxy) << g.naam;
        } else {
            EXPECT_EQ(transport.proxy().type(), QNetworkProxy::HttpProxy) << g.naam;
            EXPECT_EQ(transport.proxy().hostName(), QStringLiteral("proxy.kantoor")) << g.naam;
            EXPECT_EQ(transport.proxy().port(), g.qtPoort) << g.naam;
            EXPECT_EQ(transport.proxy().user(), QString::fromLatin1(g.gebruiker)) << g.naam;
            EXPECT_EQ(transport.proxy().password(), QString::fromLatin1(g.wachtwoord)) << g.naam;
        }
        // Whatever the file said, no password is left in it.
        const QByteArray naLezen = ProxyMappenT::lees(mappen.programmaBestand());
        EXPECT_FALSE(naLezen.contains("Pass")) << g.naam;
        EXPECT_FALSE(naLezen.contains(pass)) << g.naam;
    }
}

TEST(ProxyInstellingen, APassInTheFileEndsInTheSecretStoreAndIsGoneFromTheFile)
{
    ProxyMappenT mappen;
    const QByteArray pass = ScrambleToHexText(QStringLiteral("g3h3im!")).toLatin1();
    ProxyMappenT::schrijf(
        mappen.programmaBestand(),
        "[Proxy]\nActief=1\nURL=proxy.kantoor\nPort=8080\nNaam=adviseur\nPass=" + pass + "\n");
    EXPECT_EQ(ReadProxySettings().wachtwoord, QStringLiteral("g3h3im!"));
    const QByteArray bestand = ProxyMappenT::lees(mappen.programmaBestand());
    EXPECT_FALSE(bestand.contains(pass)) << bestand.toStdString();
    EXPECT_FALSE(bestand.contains("g3h3im")) << bestand.toStdString();
    EXPECT_TRUE(bestand.contains("proxy.kantoor"));
    EXPECT_EQ(SecretStoreT::instance().get(QString::fromLatin1(kProxyWachtwoordSleutel)),
              QStringLiteral("g3h3im!"));
    // Unscrambled once: the next read takes the store's value as it is.
    EXPECT_EQ(ReadProxySettings().wachtwoord, QStringLiteral("g3h3im!"));
}

TEST(ProxyInstellingen, TheUsersOwnFileComesFirstAndKeepsItsOlderKeys)
{
    ProxyMappenT mappen;
    ProxyMappenT::schrijf(mappen.programmaBestand(),
                          "[Proxy]\nActief=1\nURL=installatie.proxy\nPort=8080\n");
    ProxyMappenT::schrijf(
        mappen.gebruikerBestand(),
        "[Proxy]\nAan=true\nHost=eigen.proxy\nPoort=3128\nGebruiker=adviseur\nWachtwoord=klaar\n");
    const ProxyInstellingenT p = ReadProxySettings();
    EXPECT_TRUE(p.actief);
    EXPECT_EQ(p.proxyTekst(), QStringLiteral("eigen.proxy:3128"));
    EXPECT_EQ(p.gebruiker, QStringLiteral("adviseur"));
    EXPECT_EQ(p.wachtwoord, QStringLiteral("klaar"));
    EXPECT_FALSE(ProxyMappenT::lees(mappen.gebruikerBestand()).contains("klaar"));

    // Without the user's section the installation's file holds.
    ProxyMappenT::schrijf(mappen.gebruikerBestand(), "[Anders]\nx=1\n");
    EXPECT_EQ(ReadProxySettings().proxyTekst(), QStringLiteral("installatie.proxy:8080"));
}

TEST(ProxyInstellingen, ASecretStoreThatCannotBeWrittenLeavesNoPasswordInTheFile)
{
    ProxyMappenT mappen;
    // A folder where the store's key file should be: the store cannot write.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(mappen.gebruikerBestand()).dir().filePath(QStringLiteral("secrets.key"))));
    const QByteArray pass = ScrambleToHexText(QStringLiteral("geheim")).toLatin1();
    ProxyMappenT::schrijf(mappen.programmaBestand(), "[Proxy]\nActief=1\nURL=proxy.kantoor\nPass=" + pass + "\n");
    // This run still reaches the proxy with it, from memory.
    EXPECT_EQ(ReadProxySettings().wachtwoord, QStringLiteral("geheim"));
    const QByteArray bestand = ProxyMappenT::lees(mappen.programmaBestand());
    EXPECT_FALSE(bestand.contains(pass)) << bestand.toStdString();
    EXPECT_FALSE(bestand.contains("Pass")) << bestand.toStdString();
    EXPECT_TRUE(bestand.contains("proxy.kantoor"));
    EXPECT_FALSE(QFileInfo(SecretStoreT::instance().storeFile()).isFile());
}

// Beside an installed program the file cannot be rewritten. Its password
// stays there and is not used, not even by way of the store, and the adviser
// hears it once in the run, however many outside calls read the settings.
// Run in a child without the rights to change the file (root, who may
// write anything, is given up there).
TEST(ProxyInstellingen, APasswordInAFileThatCannotBeRewrittenIsNotUsedAndToldOnce)
{
    ProxyMappenT mappen;
    const QByteArray pass = ScrambleToHexText(QStringLiteral("geheim")).toLatin1();
    ProxyMappenT::schrijf(mappen.programmaBestand(), "[Proxy]\nActief=1\nURL=proxy.kantoor\nPass=" + pass + "\n");
    const QString programma = QFileInfo(mappen.programmaBestand()).absolutePath();
    const QString gebruiker = QFileInfo(mappen.gebruikerBestand()).absolutePath();
    // Everyone may pass to the folders; the user's folder (with the store) is
    // writable, the program's folder and file are not.
    const QString test = QFileInfo(programma).absolutePath();
    ASSERT_TRUE(QFile::setPermissions(test, QFile::permissions(test) | QFileDevice::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(gebruiker, QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(QFile::setPermissions(mappen.programmaBestand(),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(programma, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther));

    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            ::_exit(3);
        int gemeld = 0;
        QString tekst;
        SetTarvoMessageSink([&](const QString &, const QString &aTekst) {
            ++gemeld;
            tekst = aTekst;
        });
        const ProxyInstellingenT eerste = ReadProxySettings();
        const ProxyInstellingenT tweede = ReadProxySettings();
        if (!eerste.actief || eerste.host != QStringLiteral("proxy.kantoor"))
            ::_exit(4);
        if (!eerste.wachtwoord.isEmpty() || !tweede.wachtwoord.isEmpty())
            ::_exit(5); // used
        if (!SecretStoreT::instance().get(QString::fromLatin1(kProxyWachtwoordSleutel)).isEmpty())
            ::_exit(6); // moved into the store all the same
        if (gemeld != 1)
            ::_exit(10 + gemeld);
        if (!tekst.contains(mappen.programmaBestand()) || !tekst.contains(QStringLiteral("\"Wachtwoord proxy\"")))
            ::_exit(7);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    QFile::setPermissions(programma, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3 no other user, 4 not read, 5 used, 6 stored, 7 text, 10+n told n times";
    EXPECT_TRUE(ProxyMappenT::lees(mappen.programmaBestand()).contains(pass)) << "the file was not changed";
}
