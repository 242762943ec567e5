#pragma once

// The report written as a Word document without Word: the template package
// (.dotx) is opened, every bookmark of its main part, headers and footers
// gets its contents (runs of text, a table in place of the bookmark's
// paragraph, an inline PNG picture), every bookmark left unfilled loses its
// placeholder, the main part's content type becomes that of a document, and
// the package is written as a .docx.

#include "reports/framework/Report.h"

class DocxPakketT;

class DocxReportT : public ReportT
{
public:
    using ReportT::ReportT;

    void Generate() override;

    // The text size of the template's body, in points; table cells adjust
    // their size from it.
    static constexpr int kBasisPunten = 10;

    // Fills a package read from a template with contents (the work of
    // Generate between reading and writing).
    static void Vul(DocxPakketT &aPakket, const std::vector<InhoudT> &anInhoud);
    // Writes the document properties (title, author, creation moment).
    static void ZetBeschrijving(DocxPakketT &aPakket, const QString &aTitel, const QString &anAuteur,
                                const QDateTime &aMoment);
};
