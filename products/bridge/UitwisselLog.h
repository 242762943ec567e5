#pragma once

#include <QByteArray>
#include <QString>

// The last request and answer that a family exchanged with its component,
// kept for the helpdesk. They hold personal data (birth dates, amounts,
// sometimes names), so they are written only with the blackbox logging
// setting on, and only into the user's own log folder (never the program
// folder or the current folder). A failing write switches exchange logging
// off, as the blackbox log does.
class UitwisselLogT
{
public:
    // Writes the file anew under its plain name; false when logging is off,
    // the name is no plain file name or the write failed.
    static bool schrijf(const QString &aNaam, const QByteArray &anInhoud);
    static bool schrijfTekst(const QString &aNaam, const QString &anInhoud); // as UTF-8
    // Where a log of that name goes (the blackbox log's folder).
    static QString pad(const QString &aNaam);
};
