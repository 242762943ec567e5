#include "shell/startup/DemonstratieDiensten.h"

#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

quint16 vrijePoort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

bool neemtAan(quint16 aPoort)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, aPoort);
    return socket.waitForConnected(500);
}

void schrijf(const QString &aBestand, const QByteArray &aInhoud)
{
    QDir().mkpath(QFileInfo(aBestand).absolutePath());
    QFile bestand(aBestand);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bestand.write(aInhoud);
}

// A program folder of its own that holds the table given and the build's
// survey-service stand-in.
class DemonstratieMapT
{
public:
    explicit DemonstratieMapT(const QByteArray &aTabel)
    {
        const QString map = programmaMap();
        QDir().mkpath(map + QStringLiteral("standins"));
        QFile::link(PlatformPathsT::programFolder() + QStringLiteral("standins/si-kto"),
                    map + QStringLiteral("standins/si-kto"));
        schrijf(DemonstratieDienstenT::tabelBestand(map), aTabel);
    }
    QString programmaMap() const { return fMap.filePath(QStringLiteral("programma")) + QLatin1Char('/'); }
    QString instellingenMap() const { return fMap.filePath(QStringLiteral("config")) + QLatin1Char('/'); }

private:
    QTemporaryDir fMap;
};

DemonstratieDienstenT::InstellingT geenInstelling()
{
    return [](const QString &, const QString &) { return std::optional<QString>(); };
}

} // namespace

// The shipped table: every row readable, every program there in the build's
// program folder, as in the installed one, and no port twice.
TEST(DemonstratieDiensten, ShippedTableNamesProgramsThatExist)
{
    QFile bestand(DemonstratieDienstenT::tabelBestand(PlatformPathsT::programFolder()));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly)) << bestand.fileName().toStdString();
    const DemonstratieTabelT tabel = LeesDemonstratieTabel(QString::fromUtf8(bestand.readAll()));
    EXPECT_TRUE(tabel.fouten.isEmpty()) << tabel.fouten.join(QLatin1Char('\n')).toStdString();
    std::set<quint16> poorten;
    int diensten = 0;
    for (const DemonstratieRijT &rij : tabel.rijen) {
        const QString programma = PlatformPathsT::programFolder() + rij.opdracht.value(0);
        EXPECT_TRUE(QFileInfo(programma).isExecutable()) << programma.toStdString();
        if (rij.soort == DemonstratieRijT::SoortT::Dienst) {
            ++diensten;
            // Every service has the setting by which an office with its own
            // address keeps it from starting.
            EXPECT_FALSE(rij.waarde.isEmpty()) << rij.naam.toStdString();
            EXPECT_TRUE(poorten.insert(rij.poort).second) << rij.poort;
            EXPECT_TRUE(rij.opdracht.contains(QStringLiteral("{poort}"))) << rij.naam.toStdString();
        } else {
            EXPECT_TRUE(rij.opdracht.contains(QStringLiteral("{map}"))) << rij.naam.toStdString();
        }
    }
    // The universal calculation service and the maker's central service at
    // their default addresses, among the others.
    EXPECT_GE(diensten, 8);
    EXPECT_TRUE(poorten.count(48150) && poorten.count(48170));
}

TEST(DemonstratieDiensten, TableRowsAndFaults)
{
    const DemonstratieTabelT tabel = LeesDemonstratieTabel(QStringLiteral(
        "# commentaar\n"
        "\n"
        "dienst  si-uws  48150  UWS  Adres  standins/si-uws --poort {poort}\n"
        "dienst  si-web  48350  -    -      standins/si-webdata --poort {poort}\n"
        "dienst  si-wd   48351  /    KLANTPROFIEL_SERVICE  standins/si-webdata --poort {poort}\n"
        "registratie  opal  standins/opal/opal.exe --registreer {map}\n"
        "dienst  kapot  99999  -  -  standins/x\n"
        "dienst  half  48000  UWS  -  standins/x\n"
        "dienst  kort  48000  -  -\n"
        "onbekend  x  y\n"));
    ASSERT_EQ(tabel.rijen.size(), 4);
    EXPECT_EQ(tabel.rijen[0].naam, QStringLiteral("si-uws"));
    EXPECT_EQ(tabel.rijen[0].poort, 48150);
    EXPECT_EQ(tabel.rijen[0].sleutel, QStringLiteral("UWS"));
    EXPECT_EQ(tabel.rijen[0].waarde, QStringLiteral("Adres"));
    EXPECT_EQ(tabel.rijen[0].opdracht,
              (QStringList{QStringLiteral("standins/si-uws"), QStringLiteral("--poort"), QStringLiteral("{poort}")}));
    EXPECT_TRUE(tabel.rijen[1].sleutel.isEmpty());
    EXPECT_TRUE(tabel.rijen[1].waarde.isEmpty());
    // A value of the product key itself.
    EXPECT_TRUE(tabel.rijen[2].sleutel.isEmpty());
    EXPECT_EQ(tabel.rijen[2].waarde, QStringLiteral("KLANTPROFIEL_SERVICE"));
    EXPECT_EQ(tabel.rijen[3].soort, DemonstratieRijT::SoortT::Registratie);
    EXPECT_EQ(tabel.rijen[3].opdracht.size(), 3);
    // Each faulty row is named by its line and left out.
    ASSERT_EQ(tabel.fouten.size(), 4);
    EXPECT_TRUE(tabel.fouten[0].startsWith(QStringLiteral("Regel 7 ")));
    EXPECT_TRUE(tabel.fouten[0].contains(QStringLiteral("99999")));
    EXPECT_TRUE(tabel.fouten[3].startsWith(QStringLiteral("Regel 10 ")));
}

TEST(DemonstratieDiensten, WhichSettingsLeaveTheServiceToTheDemonstration)
{
    const struct
    {
        std::optional<QString> adres;
        bool demonstratie;
    } gevallen[] = {
        {std::nullopt, true},
        {QStringLiteral("http://127.0.0.1:48150"), true},
        {QStringLiteral("http://localhost:48150/UWS.svc"), true},
        {QStringLiteral(" http://127.0.0.1:48150/ "), true},
        {QString(), false}, // switched off
        {QStringLiteral("http://127.0.0.1:48151"), false},
        {QStringLiteral("https://uws.kantoor.example"), false},
        {QStringLiteral("http://192.168.1.20:48150"), false},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(IsDemonstratieAdres(g.adres, 48150), g.demonstratie) << g.adres.value_or(QStringLiteral("<geen>")).toStdString();
}

// The survey service's real stand-in through the whole round: its
// registration, its start on a free port, a second program finding the port
// taken, an office with its own address starting none, and the stop.
TEST(DemonstratieDiensten, StartsUsesATakenPortAndStops)
{
    const quint16 poort = vrijePoort();
    ASSERT_NE(poort, 0);
    const QByteArray tabel = QStringLiteral("dienst si-kto %1 KTO Host standins/si-kto --poort {poort}\n"
                                            "registratie si-kto standins/si-kto --registreer {map}\n")
                                 .arg(poort)
                                 .toUtf8();
    DemonstratieMapT map(tabel);
    {
        DemonstratieDienstenT diensten(map.programmaMap(), map.instellingenMap(), geenInstelling());
        diensten.start();
        EXPECT_TRUE(diensten.fouten().isEmpty()) << diensten.fouten().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(diensten.gestart(), QStringList{QStringLiteral("si-kto")});
        EXPECT_TRUE(neemtAan(poort));
        const QSettings machine(map.instellingenMap() + QStringLiteral("registry-machine.ini"), QSettings::IniFormat);
        EXPECT_EQ(machine.value(QStringLiteral("Software/Dravelin/Tarvo/KTO/Host")).toString(),
                  QStringLiteral("http://127.0.0.1:48210"));

        DemonstratieDienstenT tweede(map.programmaMap(), map.instellingenMap(), geenInstelling());
        tweede.start();
        EXPECT_TRUE(tweede.gestart().isEmpty());
        EXPECT_EQ(tweede.alInGebruik(), QStringList{QStringLiteral("si-kto")});
    }
    EXPECT_FALSE(neemtAan(poort)); // stopped with the program

    DemonstratieDienstenT eigen(map.programmaMap(), map.instellingenMap(), [](const QString &aSleutel, const QString &aWaarde) {
        EXPECT_EQ(aSleutel, QStringLiteral("KTO"));
        EXPECT_EQ(aWaarde, QStringLiteral("Host"));
        return std::optional<QString>(QStringLiteral("https://kto.kantoor.example"));
    });
    eigen.start();
    EXPECT_TRUE(eigen.gestart().isEmpty());
    EXPECT_EQ(eigen.eigenAdres(), QStringList{QStringLiteral("si-kto")});
    EXPECT_FALSE(neemtAan(poort));
}

// The service another program ran goes with that program: this one, which
// used it, starts its own on the free port and stops it when it ends. One
// still there is left alone.
TEST(DemonstratieDiensten, AServiceAnotherProgramRanIsTakenOverWhenItGoes)
{
    const quint16 poort = vrijePoort();
    ASSERT_NE(poort, 0);
    DemonstratieMapT map(QStringLiteral("dienst si-kto %1 KTO Host standins/si-kto --poort {poort}\n").arg(poort).toUtf8());
    auto ander = std::make_unique<DemonstratieDienstenT>(map.programmaMap(), map.instellingenMap(), geenInstelling());
    ander->start();
    ASSERT_EQ(ander->gestart(), QStringList{QStringLiteral("si-kto")});
    {
        DemonstratieDienstenT diensten(map.programmaMap(), map.instellingenMap(), geenInstelling());
        diensten.start();
        ASSERT_EQ(diensten.alInGebruik(), QStringList{QStringLiteral("si-kto")});
        EXPECT_TRUE(diensten.neemVerdwenenOver().isEmpty()) << "the other program's still runs";
        EXPECT_TRUE(diensten.gestart().isEmpty());

        ander.reset();
        ASSERT_FALSE(neemtAan(poort)) << "gone with the other program";
        EXPECT_EQ(diensten.neemVerdwenenOver(), QStringList{QStringLiteral("si-kto")});
        EXPECT_TRUE(neemtAan(poort));
        EXPECT_TRUE(diensten.alInGebruik().isEmpty());
        EXPECT_TRUE(diensten.statusTekst().isEmpty()) << diensten.statusTekst().toStdString();
        EXPECT_TRUE(diensten.neemVerdwenenOver().isEmpty()) << "taken over once";
    }
    EXPECT_FALSE(neemtAan(poort)) << "stopped with the program that took it over";
}

// A table pointing outside the program folder, or at a program that is not
// there, starts nothing and says so.
TEST(DemonstratieDiensten, ProgramsOutsideTheProgramFolderAreRefused)
{
    const quint16 poort = vrijePoort();
    ASSERT_NE(poort, 0);
    DemonstratieMapT map(QStringLiteral("dienst a %1 - - ../../bin/sh -c true\n"
                                        "dienst b %1 - - /bin/sh -c true\n"
                                        "dienst c %1 - - standins/bestaat-niet\n")
                             .arg(poort)
                             .toUtf8());
    DemonstratieDienstenT diensten(map.programmaMap(), map.instellingenMap(), geenInstelling());
    diensten.start();
    EXPECT_TRUE(diensten.gestart().isEmpty());
    ASSERT_EQ(diensten.fouten().size(), 3);
    EXPECT_TRUE(diensten.fouten()[0].contains(QStringLiteral("niet gevonden")));
    EXPECT_EQ(diensten.nietGestart(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

    DemonstratieDienstenT zonderTabel(map.instellingenMap(), map.instellingenMap(), geenInstelling());
    zonderTabel.start();
    ASSERT_EQ(zonderTabel.fouten().size(), 1);
    EXPECT_TRUE(zonderTabel.fouten()[0].contains(QStringLiteral("niet te lezen")));
}

// A service that ends at once (a missing Python module, say) is named in the
// line the browse window shows, not only in the log.
TEST(DemonstratieDiensten, AServiceThatEndsAtOnceIsNamedForTheStatusLine)
{
    const quint16 poort = vrijePoort();
    ASSERT_NE(poort, 0);
    DemonstratieMapT map(QStringLiteral("dienst si-kapot %1 - - false {poort}\n").arg(poort).toUtf8());
    DemonstratieDienstenT diensten(map.programmaMap(), map.instellingenMap(), geenInstelling());
    EXPECT_TRUE(diensten.statusTekst().isEmpty()) << "nothing missing before the start";
    diensten.start();
    EXPECT_TRUE(diensten.gestart().isEmpty());
    EXPECT_EQ(diensten.nietGestart(), QStringList{QStringLiteral("si-kapot")});
    EXPECT_EQ(diensten.statusTekst(), QStringLiteral("Niet gestart: demonstratiedienst si-kapot (zie het logbestand)"));
    ASSERT_EQ(diensten.fouten().size(), 1);
    EXPECT_TRUE(diensten.fouten()[0].contains(QStringLiteral("si-kapot"))) << diensten.fouten()[0].toStdString();
}

// A row may name a program on the PATH (a service written in Python, say)
// and hand it the program folder: here Python's own web server serves the
// program folder, and the table file comes back through it.
TEST(DemonstratieDiensten, AProgramOnThePathGetsThePortAndTheProgramFolder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "python3 is not installed (scripts/packages.txt names it)";
        GTEST_SKIP() << "python3 is not installed";
    }
    const quint16 poort = vrijePoort();
    ASSERT_NE(poort, 0);
    const QByteArray tabel =
        QStringLiteral("dienst web %1 - - python3 -m http.server {poort} --bind 127.0.0.1 --directory {programmamap}\n")
            .arg(poort)
            .toUtf8();
    DemonstratieMapT map(tabel);
    DemonstratieDienstenT diensten(map.programmaMap(), map.instellingenMap(), geenInstelling());
    diensten.start();
    ASSERT_TRUE(diensten.fouten().isEmpty()) << diensten.fouten().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(diensten.gestart(), QStringList{QStringLiteral("web")});
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, poort);
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write("GET /standins/demodiensten.txt HTTP/1.0\r\n\r\n");
    QByteArray antwoord;
    while (socket.waitForReadyRead(2000))
        antwoord += socket.readAll();
    EXPECT_TRUE(antwoord.startsWith("HTTP/1.0 200")) << antwoord.left(200).toStdString();
    EXPECT_TRUE(antwoord.endsWith(tabel));
}
