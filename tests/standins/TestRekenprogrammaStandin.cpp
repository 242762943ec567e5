// The demonstration calculation program in-process and as a program.

#include "core/base/Windows1252.h"
#include "tests/support/TestSupport.h"
#include "standins/rekenprogramma/Rekenprogramma.h"
#include "tests/core/base/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace si;

namespace {

const QByteArray kVerzoek = Windows1252T::encode(QStringLiteral(
    "[Verzoek]\r\nNaam=Zo\u00EB\r\nGeboortedatum=01-01-1986\r\nGeslacht=V\r\nRoker=N\r\nBedrag=250.000,00\r\n"
    "Looptijd=240\r\nTermijnen=12\r\n"));

QString programma()
{
    return QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-rekenprogramma"));
}

} // namespace

TEST(RekenprogrammaStandin, AnswersInItsFormat)
{
    const QString antwoord = Windows1252T::decode(rekenprogramma::antwoord(kVerzoek));
    EXPECT_TRUE(antwoord.startsWith(QStringLiteral("[Antwoord]\r\nNaam=Zo\u00EB\r\nPremie="))) << antwoord;
    EXPECT_TRUE(antwoord.endsWith(QStringLiteral("\r\nVersie=Demonstratie si-rekenprogramma 1.0\r\n")));
    // A smoker pays more.
    const QString roker = Windows1252T::decode(
        rekenprogramma::antwoord(QByteArray(kVerzoek).replace("Roker=N", "Roker=J")));
    EXPECT_NE(roker, antwoord);

    EXPECT_EQ(rekenprogramma::antwoord(kVerzoek, ScenarioT::Leeg), QByteArray());
    EXPECT_TRUE(rekenprogramma::antwoord(kVerzoek, ScenarioT::Weigering)
                    .contains("Fout=Demonstratie: si-rekenprogramma weigert deze berekening."));
    EXPECT_FALSE(rekenprogramma::antwoord(kVerzoek, ScenarioT::Ontbrekend).contains("Premie="));
    EXPECT_TRUE(rekenprogramma::antwoord("[Verzoek]\r\nNaam=x\r\n").contains("Fout=Het verzoek is onvolledig."));
}

TEST(RekenprogrammaStandin, RunsAsAProgram)
{
    const QTemporaryDir map;
    const QString in = map.filePath(QStringLiteral("in.ini"));
    const QString uit = map.filePath(QStringLiteral("uit.ini"));
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kVerzoek);
    file.close();
    EXPECT_EQ(QProcess::execute(programma(), {in, uit}), 0);
    QFile antwoord(uit);
    ASSERT_TRUE(antwoord.open(QIODevice::ReadOnly));
    EXPECT_EQ(antwoord.readAll(), rekenprogramma::antwoord(kVerzoek));
    EXPECT_EQ(QProcess::execute(programma(), {in}), 2);
    EXPECT_EQ(QProcess::execute(programma(), {map.filePath(QStringLiteral("nergens.ini")), uit}), 2);
}
