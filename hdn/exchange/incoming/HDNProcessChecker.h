#pragma once

// The watchdog on the HDN communication software: from the day's log of its
// send/receive program "INCA.EXE" it tells whether a run has started and not
// yet ended, and when the log last showed activity. The browse window warns
// when that moment lies too far back.

#include "core/base/Types.h"

#include <QString>

class THDNChecker
{
public:
    THDNChecker() = delete;

    // The folder with or without a trailing delimiter; an empty file name
    // means today's log "LGFILE<dd>.TXT" (the day of the program's clock).
    // Gives the moment of the log's last line, in the current year, while a
    // run is pending; 0 when none is, and on any failure (no file, a file
    // that cannot be read, a moment that is no valid date and time).
    static TDateTime Check(const QString &aFolder, const QString &aFileName);
};

// The month 1 to 12 of a month name by its first three letters, Dutch or
// English, in any case ("Okt", "OCTOBER"); 1 for any other text.
int GetMonthNumber(const QString &aText);
