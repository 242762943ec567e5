#pragma once

// Reading one file of the HDN in folder. What arrives there is outside
// input: it is taken as a message only when it is at most 50 MB of
// well-formed XML without a document type declaration, nested no deeper
// than hdn_xml::kDiepsteNesting (both checked before a DOM is built), of a kind the
// exchange handles, with every element that kind must carry (application
// number, numbers, dates, Base64 attachments as they must be), addressed to
// this office. A file that fails is to be set aside with its reason; a
// well-formed message of another kind is left where it is.

#include "hdn/exchange/incoming/HDNBerichtHandlers.h"

#include <QDomDocument>
#include <QString>

namespace HDNLezerTeksten {
inline constexpr qint64 kGrootsteBericht = 50LL * 1024 * 1024;
} // namespace HDNLezerTeksten

// A message that passed every check.
struct HDNBerichtT
{
    QString pad;
    QString naam;
    // SHA-256 of the file's bytes (hex): the same message found again is
    // recognised by it.
    QString hash;
    QDomDocument document;
    const HDNInkomendSoortT *soort = nullptr;
    HDNVerwerkingT verwerking;
};

struct HDNGelezenT
{
    enum class UitkomstT
    {
        Bericht,         // a message to handle
        Apart,           // to be set aside: see reden
        AndereSoort,     // well-formed, of a kind not handled here: left alone
        NietTeLezen,     // the file could not be read (for now): left alone
    };
    UitkomstT uitkomst = UitkomstT::NietTeLezen;
    HDNBerichtT bericht;
    // Why it is set aside or cannot be read (Dutch, without a final full stop).
    QString reden;
};

// Reads and checks the file at aPad for the office whose HDN number is
// anHDNnummer (empty: any receiver is accepted).
HDNGelezenT LeesHDNBericht(const QString &aPad, const QString &anHDNnummer);
