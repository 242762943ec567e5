#include "shell/startup/DemonstratieDiensten.h"

#include "core/platform/Log.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString kBron = QStringLiteral("DemonstratieDiensten");

QString kolom(const QString &aTekst) { return aTekst == QLatin1String("-") ? QString() : aTekst; }

// Taken when this machine's loopback address cannot be bound at the port,
// whoever holds it.
bool poortBezet(quint16 aPoort)
{
    QTcpServer proef;
    return !proef.listen(QHostAddress::LocalHost, aPoort);
}

bool neemtAan(quint16 aPoort)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, aPoort);
    return socket.waitForConnected(100);
}

QStringList ingevuld(const QStringList &aArgumenten, const QString &aVeld, const QString &aWaarde)
{
    QStringList uit;
    for (QString argument : aArgumenten)
        uit << argument.replace(aVeld, aWaarde);
    return uit;
}

} // namespace

DemonstratieTabelT LeesDemonstratieTabel(const QString &aTekst)
{
    DemonstratieTabelT tabel;
    const QStringList regels = aTekst.split(QLatin1Char('\n'));
    for (int i = 0; i < regels.size(); ++i) {
        const QString regel = regels[i].trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        const QStringList delen = regel.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString waar = QStringLiteral("Regel %1 van de demonstratiediensten: ").arg(i + 1);
        DemonstratieRijT rij;
        int opdrachtVanaf = 0;
        if (delen[0] == QLatin1String("dienst") && delen.size() >= 6) {
            bool goed = false;
            const uint poort = delen[2].toUInt(&goed);
            if (!goed || poort == 0 || poort > 65535) {
                tabel.fouten << waar + QStringLiteral("\u201C%1\u201D is geen poortnummer.").arg(delen[2]);
                continue;
            }
            rij.soort = DemonstratieRijT::SoortT::Dienst;
            rij.poort = quint16(poort);
            // "/" names a value of the product key itself.
            rij.sleutel = delen[3] == QLatin1String("/") ? QString() : kolom(delen[3]);
            rij.waarde = kolom(delen[4]);
            if ((delen[3] == QLatin1String("-")) != rij.waarde.isEmpty()) {
                tabel.fouten << waar + QStringLiteral("sleutel en waarde horen samen.");
                continue;
            }
            opdrachtVanaf = 5;
        } else if (delen[0] == QLatin1String("registratie") && delen.size() >= 3) {
            rij.soort = DemonstratieRijT::SoortT::Registratie;
            opdrachtVanaf = 2;
        } else {
            tabel.fouten << waar + QStringLiteral("onbekende of onvolledige regel \u201C%1\u201D.").arg(regel);
            continue;
        }
        rij.naam = delen[1];
        rij.opdracht = delen.mid(opdrachtVanaf);
        tabel.rijen << rij;
    }
    return tabel;
}

namespace {

QString &demonstratieStatus()
{
    static QString tekst;
    return tekst;
}

} // namespace

void ZetDemonstratieStatusTekst(const QString &aTekst) { demonstratieStatus() = aTekst; }
QString DemonstratieStatusTekst() { return demonstratieStatus(); }

bool IsDemonstratieAdres(const std::optional<QString> &aAdres, quint16 aPoort)
{
    if (!aAdres)
        return true;
    const QUrl url = QUrl::fromUserInput(aAdres->trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const bool ditApparaat = url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
    return ditApparaat && url.port() == aPoort;
}

DemonstratieDienstenT::DemonstratieDienstenT(QString aProgrammaMap, QString aInstellingenMap, InstellingT anInstelling)
    : fProgrammaMap(std::move(aProgrammaMap))
    , fInstellingenMap(std::move(aInstellingenMap))
    , fInstelling(std::move(anInstelling))
{
}

DemonstratieDienstenT::~DemonstratieDienstenT() { stop(); }

QStringList DemonstratieDienstenT::neemVerdwenenOver()
{
    QStringList overgenomen;
    for (auto rij = fGeleend.begin(); rij != fGeleend.end();) {
        if (poortBezet(rij->poort)) {
            ++rij;
            continue;
        }
        TDebug::Log(QStringLiteral("Poort %1 is vrijgekomen: %2 wordt nu door dit programma gestart.")
                        .arg(rij->poort)
                        .arg(rij->naam),
                    kBron);
        fAlInGebruik.removeAll(rij->naam);
        const std::size_t voor = fProcessen.size();
        startProces(*rij);
        if (fProcessen.size() > voor && wachtOp(fProcessen.back(), QDeadlineTimer(5000)))
            overgenomen << rij->naam;
        rij = fGeleend.erase(rij);
    }
    if (fGeleend.empty() && fBewaking)
        fBewaking->stop();
    return overgenomen;
}

QString DemonstratieDienstenT::tabelBestand(const QString &aProgrammaMap)
{
    return QDir(aProgrammaMap).filePath(QStringLiteral("standins/demodiensten.txt"));
}

void DemonstratieDienstenT::start()
{
    QFile bestand(tabelBestand(fProgrammaMap));
    if (!bestand.open(QIODevice::ReadOnly)) {
        fFouten << QStringLiteral("De tabel van de demonstratiediensten (%1) is niet te lezen; er is geen "
                                  "demonstratiedienst gestart.")
                       .arg(bestand.fileName());
        TDebug::Log(fFouten.last(), kBron);
        return;
    }
    const DemonstratieTabelT tabel = LeesDemonstratieTabel(QString::fromUtf8(bestand.readAll()));
    for (const QString &fout : tabel.fouten) {
        fFouten << fout;
        TDebug::Log(fout, kBron);
    }
    QDir().mkpath(fInstellingenMap);
    for (const DemonstratieRijT &rij : tabel.rijen)
        if (rij.soort == DemonstratieRijT::SoortT::Registratie)
            registreer(rij);
    for (const DemonstratieRijT &rij : tabel.rijen)
        if (rij.soort == DemonstratieRijT::SoortT::Dienst)
            startDienst(rij);
    wachtOpPoorten();
}

// A program of the table: a path inside the program folder (never outside
// it), or a bare name looked up on the PATH.
std::optional<QString> DemonstratieDienstenT::programmaVan(const DemonstratieRijT &aRij)
{
    const QString naam = aRij.opdracht.value(0);
    QString pad;
    if (naam.contains(QLatin1Char('/'))) {
        const QString map = QDir::cleanPath(fProgrammaMap);
        pad = QDir::cleanPath(map + QLatin1Char('/') + naam);
        if (QDir::isAbsolutePath(naam) || !pad.startsWith(map + QLatin1Char('/')))
            pad.clear();
    } else {
        pad = QStandardPaths::findExecutable(naam);
    }
    if (pad.isEmpty() || !QFileInfo(pad).isExecutable()) {
        fFouten << QStringLiteral("Demonstratiedienst %1: het programma \u201C%2\u201D is niet gevonden.")
                       .arg(aRij.naam, naam);
        TDebug::Log(fFouten.last(), kBron);
        return std::nullopt;
    }
    return pad;
}

void DemonstratieDienstenT::registreer(const DemonstratieRijT &aRij)
{
    const std::optional<QString> programma = programmaVan(aRij);
    if (!programma)
        return;
    QProcess proces;
    proces.setStandardOutputFile(QProcess::nullDevice());
    proces.setStandardErrorFile(QProcess::nullDevice());
    proces.start(*programma, ingevuld(aRij.opdracht.mid(1), QStringLiteral("{map}"), fInstellingenMap));
    if (!proces.waitForFinished(10000) || proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0) {
        proces.kill();
        proces.waitForFinished(1000);
        fFouten << QStringLiteral("Demonstratiedienst %1: de registratie is mislukt.").arg(aRij.naam);
        TDebug::Log(fFouten.last(), kBron);
    }
}

void DemonstratieDienstenT::startDienst(const DemonstratieRijT &aRij)
{
    if (!aRij.waarde.isEmpty() && !IsDemonstratieAdres(fInstelling(aRij.sleutel, aRij.waarde), aRij.poort)) {
        fEigenAdres << aRij.naam;
        return;
    }
    if (poortBezet(aRij.poort)) {
        fAlInGebruik << aRij.naam;
        fGeleend.push_back(aRij);
        TDebug::Log(QStringLiteral("Poort %1 is al in gebruik: %2 wordt niet gestart, de dienst daar wordt gebruikt.")
                        .arg(aRij.poort)
                        .arg(aRij.naam),
                    kBron);
        return;
    }
    startProces(aRij);
}

void DemonstratieDienstenT::startProces(const DemonstratieRijT &aRij)
{
    const std::optional<QString> programma = programmaVan(aRij);
    if (!programma) {
        fNietGestart << aRij.naam;
        return;
    }
    auto proces = std::make_unique<QProcess>();
    proces->setStandardOutputFile(QProcess::nullDevice());
    proces->setStandardErrorFile(QProcess::nullDevice());
    // A program that dies without its clean-up (killed, crashed) still takes
    // its services with it: they would hold the ports for the next start.
    proces->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    const QStringList argumenten = ingevuld(ingevuld(aRij.opdracht.mid(1), QStringLiteral("{poort}"), QString::number(aRij.poort)),
                                            QStringLiteral("{programmamap}"), QDir::cleanPath(fProgrammaMap));
    proces->start(*programma, argumenten);
    if (!proces->waitForStarted(5000)) {
        fFouten << QStringLiteral("Demonstratiedienst %1 is niet gestart: %2").arg(aRij.naam, proces->errorString());
        TDebug::Log(fFouten.last(), kBron);
        fNietGestart << aRij.naam;
        return;
    }
    fGestart << aRij.naam;
    fProcessen.push_back({aRij.naam, aRij.poort, std::move(proces)});
}

// The program may ask a service as soon as its first window is up.
void DemonstratieDienstenT::wachtOpPoorten()
{
    const QDeadlineTimer uiterlijk(10000);
    for (const ProcesT &p : fProcessen)
        wachtOp(p, uiterlijk);
    // A service another program runs goes when that program stops: this one
    // then starts its own, so the adviser's next question finds it.
    if (!fGeleend.empty()) {
        fBewaking = std::make_unique<QTimer>();
        fBewaking->setInterval(kBewakingMs);
        QObject::connect(fBewaking.get(), &QTimer::timeout, [this] { neemVerdwenenOver(); });
        fBewaking->start();
    }
}

bool DemonstratieDienstenT::wachtOp(const ProcesT &aProces, const QDeadlineTimer &aUiterlijk)
{
    while (!neemtAan(aProces.poort)) {
        if (aUiterlijk.hasExpired() || aProces.proces->waitForFinished(20)) {
            fFouten << QStringLiteral("De demonstratiedienst %1 op poort %2 neemt geen verbindingen aan.")
                           .arg(aProces.naam)
                           .arg(aProces.poort);
            TDebug::Log(fFouten.last(), kBron);
            fNietGestart << aProces.naam;
            fGestart.removeAll(aProces.naam);
            return false;
        }
    }
    return true;
}

QString DemonstratieDienstenT::statusTekst() const
{
    if (fNietGestart.isEmpty())
        return {};
    return QStringLiteral("Niet gestart: demonstratiedienst %1 (zie het logbestand)").arg(fNietGestart.join(QStringLiteral(", ")));
}

void DemonstratieDienstenT::stop()
{
    fBewaking.reset();
    fGeleend.clear();
    for (ProcesT &p : fProcessen)
        p.proces->terminate();
    for (ProcesT &p : fProcessen)
        if (!p.proces->waitForFinished(3000)) {
            p.proces->kill();
            p.proces->waitForFinished(1000);
        }
    fProcessen.clear();
}
