#pragma once

// The demonstration advice portal (standins/si-adviesportaal) for a test:
// started on a free loopback port with the loopback test certificate and a
// recording of the posts in a folder of its own.

#include "hdn/exchange/messages/AdviesPortaal.h"
#include "tests/shell/LoopbackHttpServer.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace adviesportaaltest {

class PortaalStandinT
{
public:
    // aScenario: the stand-in's SI_SCENARIO ("tekst": plain-text replies).
    // aGedrag: how it misbehaves (standins/core/SiGedrag.h); empty: not.
    explicit PortaalStandinT(const QString &aScenario = QString(), const QString &aGedrag = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SI_SCENARIO"));
        if (!aScenario.isEmpty())
            env.insert(QStringLiteral("SI_SCENARIO"), aScenario);
        fProces.setProcessEnvironment(env);
        schrijf(pad("cert.pem"), loopbacktest::kCertificate);
        schrijf(pad("key.pem"), loopbacktest::kPrivateKey);
        QStringList args{QStringLiteral("--poort"), QStringLiteral("0"),
                         QStringLiteral("--certificaat"), pad("cert.pem"),
                         QStringLiteral("--sleutel"), pad("key.pem"), QStringLiteral("--opname"), opname(),
                         QStringLiteral("--telling"), pad("telling.txt")};
        if (!aGedrag.isEmpty())
            args << QStringLiteral("--gedrag") << aGedrag;
        fProces.start(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-adviesportaal")), args);
        if (!fProces.waitForStarted(10000) || !fProces.waitForReadyRead(10000)) {
            ADD_FAILURE() << "the demonstration portal did not start";
            return;
        }
        const QByteArray regel = fProces.readLine().trimmed();
        if (regel.startsWith("POORT "))
            fPoort = regel.mid(6).toInt();
        EXPECT_GT(fPoort, 0) << regel.constData();
    }
    ~PortaalStandinT()
    {
        fProces.kill();
        fProces.waitForFinished(5000);
    }

    AdviesPortaalInstellingenT instellingen() const
    {
        AdviesPortaalInstellingenT i;
        i.host = QStringLiteral("127.0.0.1:%1").arg(fPoort);
        i.licentie = QStringLiteral("LIC-0042");
        i.afm = QStringLiteral("12345678");
        // The installation's password, as the test enters it.
        i.wachtwoord = QStringLiteral("test portaal=geheim&1");
        i.caBestand = pad("cert.pem");
        return i;
    }
    QString opname() const { return pad("opname.txt"); }
    // The requests that reached the portal, answered or not: their lines.
    int aantalVerzoeken() const
    {
        QFile bestand(pad("telling.txt"));
        return bestand.open(QIODevice::ReadOnly) ? int(bestand.readAll().count('\n')) : 0;
    }
    // The recorded bodies, one per request.
    QList<QByteArray> verzoeken() const
    {
        QFile bestand(opname());
        if (!bestand.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> regels = bestand.readAll().split('\n');
        regels.removeAll(QByteArray());
        return regels;
    }

private:
    QString pad(const char *aNaam) const { return QDir(fMap.path()).filePath(QString::fromLatin1(aNaam)); }
    static void schrijf(const QString &aPad, const QByteArray &aInhoud)
    {
        QFile bestand(aPad);
        if (bestand.open(QIODevice::WriteOnly))
            bestand.write(aInhoud);
    }

    QTemporaryDir fMap;
    QProcess fProces;
    int fPoort = 0;
};

} // namespace adviesportaaltest
