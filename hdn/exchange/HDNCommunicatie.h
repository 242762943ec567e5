#pragma once

// What one communication pass of the dossier browse window asks of the HDN
// exchange: the FTP and HDN message processors, the HDN client's send log
// and its client log. The browse window drives it; the program installs the
// exchange's own (incoming/HDNCommunicatieProgramma.h).

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

class HDNCommunicatieT
{
public:
    virtual ~HDNCommunicatieT() = default;
    // The messages of calculations sent to servicers over FTP.
    virtual void checkStatusses() = 0;
    // The HDN client's incoming folder; true when the client signalled an
    // error of its own software. What the adviser must read about it (files
    // set aside, settings missing) is appended to aMeldingen.
    virtual bool processIndir(QStringList &aMeldingen) = 0;
    // Asks a running pass to end: processIndir after the message it is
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
