#pragma once

// A web-service stand-in of the program folder on a free loopback port, as a
// test starts it: with the behaviour it is asked for (standins/core/
// SiGedrag.h: "rommel", "verbreek", "traag"; empty: normal), its count of
// requests in a file of the test's own, and further switches and
// environment. Stopped with the test. And the measure of a client's call as
// the window makes it: off the window's thread, the window's event loop
// counted while it turns.

#include "core/platform/Achtergrond.h"
#include "core/platform/Wachttijd.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace standintest {

class StandinDienstT
{
public:
    // aProgramma: relative to the program folder ("standins/si-vierlander").
    explicit StandinDienstT(const QString &aProgramma, const QString &aGedrag = QString(),
                            const QStringList &someSchakelaars = {},
                            const QList<QPair<QString, QString>> &anOmgeving = {})
    {
        EXPECT_TRUE(fMap.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *naam : {"SI_SCENARIO", "SI_CAPTURE_DIR", "SI_GEDRAG", "SI_TELLING"})
            env.remove(QLatin1String(naam));
        for (const auto &[naam, waarde] : anOmgeving)
            env.insert(naam, waarde);
        fProces.setProcessEnvironment(env);
        QStringList args{QStringLiteral("--poort"), QStringLiteral("0"), QStringLiteral("--telling"), tellingPad()};
        if (!aGedrag.isEmpty())
            args << QStringLiteral("--gedrag") << aGedrag;
        fProces.start(QDir(tarvo::test::programmaMap()).filePath(aProgramma), args + someSchakelaars);
        if (!fProces.waitForStarted(10000)) {
            ADD_FAILURE() << aProgramma.toStdString() << " did not start";
            return;
        }
        while (fPoort == 0 && fProces.waitForReadyRead(10000))
            while (fProces.canReadLine()) {
                const QByteArray regel = fProces.readLine().trimmed();
                if (regel.startsWith("POORT "))
                    fPoort = regel.mid(6).toInt();
            }
        EXPECT_GT(fPoort, 0) << aProgramma.toStdString();
    }
    ~StandinDienstT()
    {
        fProces.kill();
        fProces.waitForFinished(5000);
    }
    StandinDienstT(const StandinDienstT &) = delete;
    StandinDienstT &operator=(const StandinDienstT &) = delete;

    int poort() const { return fPoort; }
    // "http://127.0.0.1:<port>", as a host setting names it.
    QString host() const { return QStringLiteral("http://127.0.0.1:%1").arg(fPoort); }

    // The request lines that reached the service, in order.
    QStringList verzoeken() const
    {
        QFile f(tellingPad());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString tellingPad() const { return fMap.filePath(QStringLiteral("telling.txt")); }

    QTemporaryDir fMap;
    QProcess fProces;
    int fPoort = 0;
};

// How a call went for the window.
struct VensterMetingT
{
    qint64 duurMs = 0;
    // Ticks of a 20 ms timer of the window's thread while the call ran.
    int tikken = 0;
    // The ticks the window's loop would have made in duurMs.
    int verwachtTikken() const { return int(duurMs / 20); }
};

// Runs aWerk as a page sends: off the window's thread while its loop turns;
// with aZelf false aWerk is a page's own send, which does that itself.
inline VensterMetingT meetVenster(const std::function<void()> &aWerk, bool aZelf = true)
{
    VensterMetingT m;
    QTimer tik;
    tik.setInterval(20);
    QObject::connect(&tik, &QTimer::timeout, [&m] { ++m.tikken; });
    QElapsedTimer klok;
    klok.start();
    tik.start();
    if (aZelf)
        VoerUitTerwijlLusDraait(aWerk);
    else
        aWerk();
    tik.stop();
    m.duurMs = klok.elapsed();
    return m;
}

} // namespace standintest

namespace standintest {

// The three ways a service misbehaves, for a client's table of cases.
inline constexpr const char *kGedragingen[] = {"rommel", "verbreek", "traag"};

// The ceiling a misbehaviour test puts on every client's wait
// (core/platform/Wachttijd.h): "traag" costs this long.
inline constexpr int kProefWachttijdMs = 1500;

// The call gave up within the ceiling (with room for a loaded machine) and
// the window's loop kept turning meanwhile.
inline void verwachtVensterVrij(const VensterMetingT &aMeting, const char *aGedrag)
{
    EXPECT_LE(aMeting.duurMs, kProefWachttijdMs + 4000) << aGedrag;
    EXPECT_GE(aMeting.tikken, aMeting.verwachtTikken() / 3) << aGedrag << ": the window's loop stood still";
}

// One case of a client's table: the behaviour and the text the adviser then
// reads (or a part of it).
struct GedragGevalT
{
    const char *gedrag;
    QString tekst;
};

// For each case: the stand-in started misbehaving so, the wait's ceiling
// set, aRoep (the client's call, measured as the window makes it) and its
// own checks, then the requests the stand-in saw (aVerzoeken, each once)
// and the window's measure.
inline void voorElkGedrag(const QString &aProgramma, const std::vector<GedragGevalT> &someGevallen,
                          const QStringList &aVerzoeken,
                          const std::function<VensterMetingT(StandinDienstT &, const GedragGevalT &)> &aRoep)
{
    for (const GedragGevalT &g : someGevallen) {
        SCOPED_TRACE(g.gedrag);
        const ScopedWachttijdPlafondT plafond(kProefWachttijdMs);
        StandinDienstT dienst(aProgramma, QLatin1String(g.gedrag));
        const VensterMetingT meting = aRoep(dienst, g);
        EXPECT_EQ(dienst.verzoeken().join(QLatin1Char('|')).toStdString(),
                  aVerzoeken.join(QLatin1Char('|')).toStdString());
        verwachtVensterVrij(meting, g.gedrag);
    }
}

} // namespace standintest
