#pragma once

// The table of contents of a finished document, written into the document
// itself: a reader that opens the .docx (a mail client's preview, a word
// processor that does not refresh fields) sees the chapters listed instead
// of an empty field. Each heading of the levels the TOC field asks
// ("\o "1-3"", styles "Heading1".. or "Kop1"..) gets a bookmark and one
// entry, a link to it with its page number after a dotted tab. The page is
// counted from the breaks before the heading (hard breaks, "page break
// before", a section starting a new page) and from the lines the text,
// tables and pictures before it take, roughly: the exact numbers come when
// a word processor refreshes the field, which the document asks for on
// opening.
//
//   DocxInhoudsopgaveT::Bouw(pakket);   // before the fields are locked

#include <QString>

#include <vector>

class DocxPakketT;
class QDomDocument;

class DocxInhoudsopgaveT
{
public:
    struct RegelT
    {
        int niveau = 1;
        QString tekst;
        int pagina = 1;
    };

    // Fills every simple TOC field of the main part whose result is not yet
    // a list of entries; answers the entries written (empty when the part
    // has no such field or no heading).
    static std::vector<RegelT> Bouw(DocxPakketT &aPakket);
    // The same on the main part read already; the caller writes it when
    // entries were written.
    static std::vector<RegelT> Bouw(QDomDocument &aHoofddeel);
    // The part Bouw fills.
    static const QString &Hoofddeel();
};
