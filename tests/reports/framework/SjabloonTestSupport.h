#pragma once

// Small OpenXML templates for tests: a main part typed as a template with
// the given body, a header with the given contents and, when asked, a
// settings part.

#include "reports/docx/DocxPakket.h"

#include <QByteArray>
#include <QString>

namespace docx_test {

inline const char *const kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A paragraph holding only a bookmark with a "[Name]" placeholder.
inline QByteArray bladwijzerAlinea(const QString &aNaam, int anId)
{
    return QStringLiteral("<w:p><w:bookmarkStart w:id=\"%2\" w:name=\"%1\"/><w:r><w:t>[%1]</w:t></w:r>"
                          "<w:bookmarkEnd w:id=\"%2\"/></w:p>")
        .arg(aNaam)
        .arg(anId)
        .toUtf8();
}

inline void schrijfSjabloon(const QString &aPad, const QByteArray &aBody, const QByteArray &aKop = QByteArray(),
                            const QByteArray &aInstellingen = QByteArray())
{
    DocxPakketT p;
    QByteArray typen = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                       "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml\"/>"
                       "<Override PartName=\"/word/header1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>";
    if (!aInstellingen.isEmpty())
        typen += "<Override PartName=\"/word/settings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>";
    p.zet(QStringLiteral("[Content_Types].xml"), typen + "</Types>");
    p.zet(QStringLiteral("_rels/.rels"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
          "</Relationships>");
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>";
    if (!aInstellingen.isEmpty())
        rels += "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" Target=\"settings.xml\"/>";
    p.zet(QStringLiteral("word/_rels/document.xml.rels"), rels + "</Relationships>");
    p.zet(QStringLiteral("word/document.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"")
                                                   + kWordNs + "\"><w:body>" + aBody
                                                   + "<w:sectPr><w:headerReference xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" w:type=\"default\" r:id=\"rId3\"/></w:sectPr></w:body></w:document>");
    p.zet(QStringLiteral("word/header1.xml"),
          QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:hdr xmlns:w=\"") + kWordNs + "\">"
              + (aKop.isEmpty() ? QByteArray("<w:p/>") : aKop) + "</w:hdr>");
    if (!aInstellingen.isEmpty())
        p.zet(QStringLiteral("word/settings.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:settings xmlns:w=\"")
                                                       + kWordNs + "\">" + aInstellingen + "</w:settings>");
    p.schrijf(aPad);
}

} // namespace docx_test
