#pragma once

// The PDF beside each Word document the report documents made: the
// adviser hands the client a PDF, and the Word document stays for her own
// changes. LibreOffice converts (the program's converter, with the tables
// of contents rebuilt); when it is missing or fails on a document, that
// Word document is all there is, and the adviser is told once which PDFs
// are missing, why, and where the Word documents are.

#include <QString>
#include <QStringList>

#include <functional>

namespace RapportagePdfTeksten {
// %1 the documents without PDF, a line each; %2 the reasons; %3 the folder.
inline const QString kGeenPdf = QStringLiteral(
    "Van deze documenten is geen PDF gemaakt:\r\n%1\r\n\r\n%2\r\n\r\nDe Word-documenten zijn wel gemaakt; ze staan "
    "in de map \"%3\".");
// The caption of the progress window while the PDFs are made.
inline const QString kPdfMaken = QStringLiteral("PDF maken van de documenten");
} // namespace RapportagePdfTeksten

// Converts one Word document to a PDF of the same name in its folder and
// answers the PDF's path; raises ETarvoError with the reason in Dutch.
using NaarPdfT = std::function<QString(const QString &aDocument)>;

// The program's conversion: LibreOffice, the PDF beside the document.
QString ProgrammaNaarPdf(const QString &aDocument);

// A PDF beside every document of someDocumenten, in their order; answers
// the PDFs made. aMeld hears once of the documents left without one.
QStringList MaakPdfs(const QStringList &someDocumenten, const NaarPdfT &aNaarPdf,
                     const std::function<void(const QString &)> &aMeld);
