#pragma once

// The demonstration universal calculation service as the build wrote it
// (standins/si-uws), started by a test on a free loopback port with the
// scenario and capture folder it asks for, and stopped with the test; with
// a configuration folder of its own (the user's secret store there) and
// further switches when asked.

#include <QDir>
#include "tests/support/TestSupport.h"
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace uwstest {

class UwsDienstT
{
public:
    explicit UwsDienstT(const QString &aScenario = QString(), const QString &aVangMap = QString(),
                        const QStringList &someSchakelaars = {}, const QString &aConfigMap = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SI_SCENARIO"));
        env.remove(QStringLiteral("SI_CAPTURE_DIR"));
        if (!aScenario.isEmpty())
            env.insert(QStringLiteral("SI_SCENARIO"), aScenario);
        if (!aVangMap.isEmpty())
            env.insert(QStringLiteral("SI_CAPTURE_DIR"), aVangMap);
        env.insert(QStringLiteral("SI_HANG_SECONDEN"), QStringLiteral("20"));
        if (!aConfigMap.isEmpty()) {
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), aConfigMap);
            env.remove(QStringLiteral("SI_UWS_WACHTWOORD"));
        }
        fProces.setProcessEnvironment(env);
        fProces.start(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-uws")),
                      QStringList{QStringLiteral("--poort"), QStringLiteral("0")} + someSchakelaars);
        if (!fProces.waitForStarted(10000) || !fProces.waitForReadyRead(10000)) {
            ADD_FAILURE() << "the demonstration service did not start";
            return;
        }
        const QByteArray regel = fProces.readLine().trimmed();
        if (regel.startsWith("POORT "))
            fPoort = regel.mid(6).toInt();
        EXPECT_GT(fPoort, 0) << regel.constData();
    }
    ~UwsDienstT()
    {
        fProces.kill();
        fProces.waitForFinished(5000);
    }
    UwsDienstT(const UwsDienstT &) = delete;
    UwsDienstT &operator=(const UwsDienstT &) = delete;

    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/UWS.svc").arg(fPoort); }

private:
    QProcess fProces;
    int fPoort = 0;
};

// An address on which nothing listens: a port just taken and given back.
inline QString geslotenAdres()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 poort = s.serverPort();
    s.close();
    return QStringLiteral("http://127.0.0.1:%1/UWS.svc").arg(poort);
}

} // namespace uwstest
