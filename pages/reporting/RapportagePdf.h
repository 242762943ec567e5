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
// The caption of the progress window while the PDFs are made, and its line
// for each document (%1 its name).
inline const QString kPdfMaken = QStringLiteral("PDF maken van de documenten");
inline const QString kPdfMakenVan = QStringLiteral("PDF maken van %1");
// The adviser stopped the PDFs: the Word documents are there (%1 the folder).
inline const QString kPdfAfgebroken = QStringLiteral(
    "Het maken van de PDF's is afgebroken; er is geen half PDF-bestand achtergebleven. De Word-documenten zijn wel "
    "gemaakt; ze staan in de map \"%1\".");
} // namespace RapportagePdfTeksten

// Asked while a conversion runs: true when the adviser stopped it.
using AfgebrokenT = std::function<bool()>;

// Converts one Word document to a PDF of the same name in its folder and
// answers the PDF's path; raises ETarvoError with the reason in Dutch
// (LibreOfficeT::kAfgebroken once anAfgebroken says so, leaving no PDF).
using NaarPdfT = std::function<QString(const QString &aDocument, const AfgebrokenT &anAfgebroken)>;

// The program's conversion: LibreOffice, the PDF beside the document; the
// program's windows paint while it waits.
QString ProgrammaNaarPdf(const QString &aDocument, const AfgebrokenT &anAfgebroken);

// A PDF beside every document of someDocumenten, in their order; answers
// the PDFs made. aMeld hears once of the documents left without one. Once
// anAfgebroken says so, no further document is converted and nothing is
// told: the caller says the run was stopped.
QStringList MaakPdfs(const QStringList &someDocumenten, const NaarPdfT &aNaarPdf,
                     const std::function<void(const QString &)> &aMeld, const AfgebrokenT &anAfgebroken = {});
