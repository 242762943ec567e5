#pragma once

// What one communication pass of the dossier browse window asks of the HDN
// exchange: the FTP and HDN message processors, the HDN client's send log
// and its client log. The browse window drives it; the program installs the
// exchange's own (incoming/HDNCommunicatieProgramma.h).

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

// What one pass did with the office's HDN messages, for the adviser.
struct HDNPassVerslagT
{
    // Why the office's HDN exchange cannot run, with where to set it; empty
    // when it is set up.
    QString nietIngesteld;
    // Sent to the HDN channel.
    int verzonden = 0;
    // Left in the out folder for the office's own HDN communication
    // software (no channel set), and that folder.
    int voorSoftware = 0;
    QString outdir;
    // Answers of the in folder applied to their dossiers.
    int verwerkt = 0;
    // Answers left in the in folder because their dossier is open (in a
    // dossier window or a calculation): applied once it is closed.
    int wachtend = 0;
};

class HDNCommunicatieT
{
public:
    virtual ~HDNCommunicatieT() = default;
    // The first step of a pass: the out folder's messages to the HDN
    // channel, their answers into the in folder (what failed appended to
    // aMeldingen); aVerslag is filled in, its "verwerkt" by processIndir.
    virtual void verzendOutdir(HDNPassVerslagT &aVerslag, QStringList &aMeldingen)
    {
        (void)aVerslag;
        (void)aMeldingen;
    }
    // The messages the last processIndir applied to their dossiers.
    virtual int verwerkt() const { return 0; }
    // The messages the last processIndir left because their dossier was open.
    virtual int wachtend() const { return 0; }
    // The messages of calculations sent to servicers over FTP.
    virtual void checkStatusses() = 0;
    // The HDN client's incoming folder; true when the client signalled an
    // error of its own software. What the adviser must read about it (files
    // set aside, settings missing) is appended to aMeldingen.
    virtual bool processIndir(QStringList &aMeldingen) = 0;
    // Asks a running pass to end: the sending to the HDN channel after the
    // message on its way, processIndir after the message it is
    // handling, the servicers' folders after the operation on the server
    // that runs now (the window closes, the program stops); the rest waits
    // for the next pass.
    virtual void stopPass() {}
    virtual void processFTPindir() = 0;
    // The client's send log updates the calculations' HDN status; gives what
    // could not be done, for the window's message panel (empty: all went well).
    virtual QStringList processVerzendLog() = 0;
    // The start of a send/receive run of the HDN client that has not ended,
    // from today's client log in the folder; 0 when there is none or the log
    // cannot be read.
    virtual TDateTime clientRunStart(const QString &aLogFolder) = 0;
};
