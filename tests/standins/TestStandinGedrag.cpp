// Every web-service stand-in misbehaves on request: garbage, a dropped
// connection or no answer at all, each request counted, whatever it asks.

#include "tests/support/StandinDienst.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

constexpr const char *kDiensten[] = {
    "standins/si-uws",     "standins/si-centraal", "standins/si-vierlander", "standins/si-hypotheekbond",
    "standins/si-taxatie", "standins/si-kto",      "standins/si-knab",       "standins/si-webdata",
    "standins/si-hoofdkantoor", "standins/si-edr",
};

struct UitkomstT
{
    QByteArray antwoord;
    bool gesloten = false;
};

// One POST; what came back within aWachtMs and whether the service closed.
UitkomstT stuur(int aPoort, int aWachtMs)
{
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), quint16(aPoort));
    EXPECT_TRUE(s.waitForConnected(5000));
    const QByteArray body = "<verzoek>Demonstratie</verzoek>";
    s.write("POST /proef/pad HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    UitkomstT u;
    QElapsedTimer klok;
    klok.start();
    while (klok.elapsed() < aWachtMs && s.state() == QAbstractSocket::ConnectedState) {
        s.waitForReadyRead(100);
        u.antwoord += s.readAll();
    }
    u.antwoord += s.readAll();
    u.gesloten = s.state() != QAbstractSocket::ConnectedState;
    return u;
}

} // namespace

TEST(StandinGedrag, EachServiceMisbehavesAsAskedAndCountsTheRequest)
{
    for (const char *programma : kDiensten) {
        SCOPED_TRACE(programma);
        {
            standintest::StandinDienstT dienst(QLatin1String(programma), QStringLiteral("rommel"));
            const UitkomstT u = stuur(dienst.poort(), 5000);
            EXPECT_TRUE(u.antwoord.startsWith("HTTP/1.1 200 OK\r\n")) << u.antwoord.left(80).constData();
            EXPECT_TRUE(u.antwoord.contains("Content-Type: text/html"));
            EXPECT_TRUE(u.antwoord.contains("Demonstratie: deze dienst is tijdelijk niet beschikbaar"));
            EXPECT_FALSE(u.antwoord.contains("Envelope"));
            EXPECT_TRUE(u.gesloten);
            EXPECT_EQ(dienst.verzoeken(), QStringList{QStringLiteral("POST /proef/pad HTTP/1.1")});
        }
        {
            standintest::StandinDienstT dienst(QLatin1String(programma), QStringLiteral("verbreek"));
            const UitkomstT u = stuur(dienst.poort(), 5000);
            EXPECT_TRUE(u.antwoord.isEmpty()) << u.antwoord.left(80).constData();
            EXPECT_TRUE(u.gesloten);
            EXPECT_EQ(dienst.verzoeken().size(), 1);
        }
        {
            standintest::StandinDienstT dienst(QLatin1String(programma), QStringLiteral("traag"));
            const UitkomstT u = stuur(dienst.poort(), 1500);
            EXPECT_TRUE(u.antwoord.isEmpty()) << u.antwoord.left(80).constData();
            EXPECT_FALSE(u.gesloten) << "the connection stays open, unanswered";
            EXPECT_EQ(dienst.verzoeken().size(), 1);
        }
    }
}

TEST(StandinGedrag, ANormalServiceCountsEveryRequestAndAnswers)
{
    standintest::StandinDienstT dienst(QStringLiteral("standins/si-vierlander"));
    for (int i = 0; i < 2; ++i) {
        const UitkomstT u = stuur(dienst.poort(), 5000);
        EXPECT_TRUE(u.antwoord.startsWith("HTTP/1.1 ")) << u.antwoord.left(80).constData();
        EXPECT_FALSE(u.antwoord.contains("tijdelijk niet beschikbaar"));
    }
    EXPECT_EQ(dienst.verzoeken().size(), 2);
}

TEST(StandinGedrag, AnUnknownBehaviourEndsTheStandinWithCodeFive)
{
    for (const char *programma : {"standins/si-uws", "standins/si-centraal"}) {
        QProcess p;
        p.start(QDir(tarvo::test::programmaMap()).filePath(QLatin1String(programma)),
                {QStringLiteral("--poort"), QStringLiteral("0"), QStringLiteral("--gedrag"), QStringLiteral("stuk")});
        ASSERT_TRUE(p.waitForFinished(10000)) << programma;
        EXPECT_EQ(p.exitCode(), 5) << programma;
        EXPECT_TRUE(p.readAllStandardError().contains("onbekend gedrag")) << programma;
    }
}
