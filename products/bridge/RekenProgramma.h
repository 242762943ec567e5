#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs an outside calculation program and waits for it, on the calling
// thread, as a calculation does: the program is started as a path with a list
// of arguments (never through a shell, so no file name or value can change
// what runs), in the folder it is given (the process's own current folder is
// never changed), and it is stopped when it has not ended within the time
// limit. Nothing here processes events, so no second calculation can start
// while one waits.
class RekenProgrammaT
{
public:
    // The limit a family uses unless its description asks for another.
    static constexpr int kStandaardTijdslimietMs = 120000;

    struct UitkomstT
    {
        enum class StatusT
        {
            Klaar,          // ended by itself; exitCode holds its code
            NietGevonden,   // no program file at the path
            NietGestart,    // the system could not start it
            TijdVerstreken, // still running at the limit: stopped
            Afgebroken,     // ended abnormally (a crash)
        };
        StatusT status = StatusT::NietGestart;
        int exitCode = -1;
        // The program's output and error output together (the first
        // kMaxUitvoer bytes), for the log.
        QByteArray uitvoer;
        // The Dutch text for the adviser; empty when the program ended by
        // itself (whatever its code).
        QString melding;

        bool klaar() const { return status == StatusT::Klaar; }
    };

    static constexpr int kMaxUitvoer = 65536;

    RekenProgrammaT(QString aProgramma, QStringList anArgumenten);

    // The folder the program runs in (its working folder); empty: the
    // program's own folder.
    RekenProgrammaT &inMap(const QString &aMap);
    RekenProgrammaT &metTijdslimiet(int aMilliseconden);
    // The name the messages give the program (the file name by default).
    RekenProgrammaT &metNaam(const QString &aNaam);

    UitkomstT voerUit() const;
    // The runs of a program that was there to start, on this thread since it
    // started: a module compares it around a calculation to know whether the
    // calculation went through an insurer's program.
    static unsigned long long uitvoeringenOpDezeDraad();

    const QString &programma() const { return fProgramma; }
    const QStringList &argumenten() const { return fArgumenten; }

private:
    QString fProgramma;
    QStringList fArgumenten;
    QString fMap;
    QString fNaam;
    int fTijdslimietMs = kStandaardTijdslimietMs;
};
