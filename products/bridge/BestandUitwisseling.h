#pragma once

#include "products/bridge/RekenProgramma.h"

#include <QByteArray>
#include <QString>
#include <vector>

class WerkmapT;

// One exchange with a calculation program that reads request files and
// writes an answer file, the way every such family talks to its program:
//   1. the request files are written into the calculation's private folder;
//   2. an answer file left there is removed, so a stale answer is never read;
//   3. the program runs in that folder with its arguments and time limit;
//   4. the request files are removed, the answer is read and removed.
// The family builds the program (path, arguments naming the files by their
// full paths in the folder) and reads the answer in its own format.
class BestandUitwisselingT
{
public:
    struct VerzoekT
    {
        QString naam;
        QByteArray inhoud;
    };

    struct UitkomstT
    {
        // The program ran to its end and left its answer.
        bool gelukt = false;
        QByteArray antwoord;
        // The Dutch reason when it did not succeed.
        QString melding;
        // How the program ended (its exit code is the family's to judge).
        RekenProgrammaT::UitkomstT run;
    };

    // aComponent names the program in the messages.
    static UitkomstT voerUit(WerkmapT &aWerkmap, const RekenProgrammaT &aProgramma,
                             const std::vector<VerzoekT> &aVerzoeken, const QString &anAntwoordNaam,
                             const QString &aComponent);

    static QString werkmapFoutTekst();
};
