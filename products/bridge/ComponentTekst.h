#pragma once

#include "products/bridge/ComponentAbi.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// Texts between the program and a component library (see ComponentAbi.h):
// what the program hands over and how it reads what comes back.

// A zero-terminated UTF-16 copy of the text (a wide-string argument).
std::vector<TarvoUtf16> NaarUtf16(const QString &aTekst);
// A zero-terminated Windows-1252 copy (an 8-bit string argument); characters
// the code page lacks become "?".
QByteArray NaarAnsi(const QString &aTekst);

// What an entry that writes a text into the program's buffer gave back.
struct ComponentAntwoordT
{
    enum class StatusT
    {
        Gereed, // the whole text is there
        TeLang, // it did not fit; lengte is what the component needed
        Fout,   // the component could not answer (code holds its result)
    };
    StatusT status = StatusT::Fout;
    QString tekst;
    int code = TARVO_COMPONENT_FOUT;
    int lengte = 0;

    bool gereed() const { return status == StatusT::Gereed; }
};

// Calls an entry with an answer buffer of aCapaciteit elements (the
// terminating zero included). aRoep receives the buffer, its capacity and
// the length argument and returns the entry's result. The answer is never
// read past the buffer: a length outside it counts as too long, a missing
// length is taken up to the first zero.
ComponentAntwoordT LeesUtf16Antwoord(int aCapaciteit, const std::function<int(TarvoUtf16 *, int, int *)> &aRoep);
// The same with an 8-bit Windows-1252 answer buffer.
ComponentAntwoordT LeesAnsiAntwoord(int aCapaciteit, const std::function<int(char *, int, int *)> &aRoep);
