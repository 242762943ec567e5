#pragma once

// Fills an OpenXML template package (.dotx) as a document: every bookmark
// of its main part, headers and footers gets its contents (runs of text, a
// table or one paragraph a line in place of the bookmark's paragraph, an
// inline PNG picture), every bookmark left unfilled loses its placeholder,
// and the main part's content type becomes that of a document. Document
// variables go into the settings and into the DOCVARIABLE fields.

#include "reports/docx/DocxInhoud.h"

#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

class DocxPakketT;

class DocxVullerT
{
public:
    // The text size of a template's body, in points; table cells adjust
    // their size from it.
    static constexpr int kBasisPunten = 10;

    // aVariabelen: name and value of each document variable, in order; a
    // later value of a name wins. The settings get w:docVars (made when the
    // template has no settings part), every DOCVARIABLE field of a name
    // shows its value, and a paragraph kept only when a variable is "True"
    // stays or goes. Raises ETarvoError with the reason (a damaged part, a
    // bookmark of a table outside a paragraph, no main part).
    static void Vul(DocxPakketT &aPakket, const std::vector<DocxInhoudT> &anInhoud,
                    const std::vector<std::pair<QString, QString>> &aVariabelen = {});
    // Locks every field against updating; a table of contents is marked to
    // be refreshed when the document is opened.
    static void VergrendelVelden(DocxPakketT &aPakket);
    // Writes the document properties (title, author, creation moment).
    static void ZetBeschrijving(DocxPakketT &aPakket, const QString &aTitel, const QString &anAuteur,
                                const QDateTime &aMoment);
};
