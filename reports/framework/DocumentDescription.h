#pragma once

// "docvar.xml": the description of a document that the OpenXML back end
// writes and the document engine reads. A root "ROOT" with nine sections in
// a fixed order, each with its descriptive text followed by its entries in
// call order; element content only, no attributes. Values of variables and
// bookmark texts are entity-encoded (EncodeHTML) before the XML writer
// escapes them; everything else is escaped by the XML writer only.
// Pictures are base64 in lines of 76 characters.

#include "reports/framework/AbstractDocumentController.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class DocumentDescriptionT
{
public:
    static constexpr const char *kFileName = "docvar.xml";
    // The sections in their order.
    static QStringList sectionNames();

    // An existing description is read and extended; a missing or unreadable
    // one starts afresh.
    explicit DocumentDescriptionT(QString aFile);

    const QString &fileName() const { return fFile; }

    void addDocVar(const QString &aName, const QVariant &aValue);
    void addBookmark(const QString &aName, const QString &aText);
    void addFile(const QString &aTemplate);
    void addOutputFile(const QString &aFile);
    // aPicture's own bytes: a chart's PNG.
    void addMetafile(const QString &aBookmark, const QByteArray &aPicture);
    // Raises ETarvoError when the file cannot be read; nothing is added then.
    void addBitmap(const QString &aName, const QString &aFile);
    void addParagraph(const QString &aBookmark, const LineListT &aLines);
    // Built whole before it is added: a picture cell that cannot be read
    // raises ETarvoError and leaves no part of the table or its pictures.
    // Behind an earlier table of the bookmark when anAchterVorige, else in
    // its place (a description kept from an earlier document names tables
    // the current one replaces).
    void addTable(const QString &aBookmark, const ReportTableT &aTable, bool anAchterVorige = false);

    // Writes the description with indentation; raises ETarvoError.
    void save() const;
    QByteArray toXml() const;

    // Helpers of the grammar, also for the reader.
    static QString variantText(const QVariant &aValue);
    // A Windows colour value ($00BBGGRR) as "RRGGBB".
    static QString colorText(unsigned int aColor);
    static QString base64Lines(const QByteArray &aBytes);

private:
    QDomElement section(const QString &aName) const;
    QDomElement element(const QString &aName, const QString &aText = QString());
    QDomElement bitmapEntry(const QString &aName, const QString &aFile);
    // The "value" element of a picture. The XML writer escapes a text's
    // carriage returns one replacement at a time, which grows with the
    // square of a picture's lines and was the larger part of writing a
    // report with charts; so the element holds a marker comment that
    // toXml replaces by the escaped lines.
    QDomElement pictureValue(const QByteArray &aBytes);

    QString fFile;
    QDomDocument fDoc;
    // Per marker comment as written, the escaped base64 lines.
    std::vector<std::pair<QByteArray, QByteArray>> fPictureValues;
};
