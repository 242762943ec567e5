#pragma once

// Another workstation on the same dossier database: the helper program of
// werkplek/Werkplek.cpp, started as a process of its own and driven one
// command per line (the commands are listed there).

#include "persistence/DatabaseSession.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace hypotheek_test {

class WerkplekProcesT
{
public:
    // Starts the program on aProfiel; its settings and logs go into aMap
    // (the test's own folder, which must hold "xdg" as the data folder).
    WerkplekProcesT(const QString &aNaam, const DatabaseProfileT &aProfiel, const QString &aMap) : fNaam(aNaam)
    {
        QStringList args{QStringLiteral("--map"), aMap, QStringLiteral("--naam"), aNaam};
        if (aProfiel.engine == DatabaseEngineT::SQLite)
            args << QStringLiteral("--sqlite") << aProfiel.file;
        else
            args << QStringLiteral("--pgsql")
                 << tarvo::test::postgresConnectionText() + QStringLiteral(" schema=") + aProfiel.schema;
        fProces.setProgram(tarvo::test::programmaMap() + QStringLiteral("/tarvo_test_werkplek"));
        fProces.setArguments(args);
        fProces.start();
    }
    ~WerkplekProcesT()
    {
        if (fProces.state() == QProcess::NotRunning)
            return;
        stuur(QStringLiteral("stop"));
        fProces.closeWriteChannel();
        if (!fProces.waitForFinished(10000)) {
            fProces.kill();
            fProces.waitForFinished(5000);
        }
    }
    WerkplekProcesT(const WerkplekProcesT &) = delete;
    WerkplekProcesT &operator=(const WerkplekProcesT &) = delete;

    void stuur(const QString &anOpdracht)
    {
        fProces.write((anOpdracht + QLatin1Char('\n')).toUtf8());
        fProces.waitForBytesWritten(5000);
    }
    // The next answer; empty when none came within aMs.
    QString antwoord(int aMs = 90000)
    {
        QElapsedTimer klok;
        klok.start();
        while (!fProces.canReadLine()) {
            const qint64 over = aMs - klok.elapsed();
            if (over <= 0 || fProces.state() == QProcess::NotRunning)
                return {};
            fProces.waitForReadyRead(int(std::min<qint64>(over, 200)));
        }
        return QString::fromUtf8(fProces.readLine()).trimmed();
    }
    QString vraag(const QString &anOpdracht)
    {
        stuur(anOpdracht);
        const QString regel = antwoord();
        if (regel.isEmpty())
            ADD_FAILURE() << fNaam.toStdString() << ": no answer to \"" << anOpdracht.toStdString()
                          << "\"; errors: " << fouten().toStdString();
        return regel;
    }
    // What the program wrote on its error channel so far.
    QString fouten() { return QString::fromUtf8(fProces.readAllStandardError()); }

private:
    QString fNaam;
    QProcess fProces;
};

} // namespace hypotheek_test
