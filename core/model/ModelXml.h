#pragma once

// Model XML and XSD. A model tree is written as an element tree in memory
// (ModelXmlElementT) and turned into text with QXmlStreamWriter; reading
// parses the text with QXmlStreamReader into the same element tree first.
//
// Layout under a given node: an element "_Root" per object holding first its
// composite, array and object fields (in field order), then its simple fields
// (in field order); links are not written. See ModelFields.h / ModelObject.h.

#include "core/base/Exceptions.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class DataObjectT;

// Writing or reading model XML failed; the message says why, in Dutch.
class EModelXmlError : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// One element: a name (with prefix, as "xsd:element"), attributes in order,
// the text content and child elements in document order. Blank text between
// child elements is not kept.
class ModelXmlElementT
{
public:
    explicit ModelXmlElementT(QString aName);
    ~ModelXmlElementT();
    ModelXmlElementT(const ModelXmlElementT &) = delete;
    ModelXmlElementT &operator=(const ModelXmlElementT &) = delete;

    const QString &name() const { return fName; }
    // The name without a prefix: "element" for "xsd:element".
    QString localName() const;

    const QString &text() const { return fText; }
    void setText(const QString &aText) { fText = aText; }

    int childCount() const { return static_cast<int>(fChildren.size()); }
    // Raises EListError outside 0..count-1.
    ModelXmlElementT &child(int anIndex);
    const ModelXmlElementT &child(int anIndex) const;
    // Appended as the last child.
    ModelXmlElementT &appendChild(const QString &aName);
    // The first child of exactly that name (case counts), or none.
    const ModelXmlElementT *firstChildNamed(const QString &aName) const;
    // The first child whose attribute has exactly that value, or none.
    const ModelXmlElementT *firstChildWithAttribute(const QString &anAttribute, const QString &aValue) const;

    QString attribute(const QString &aName) const;
    bool hasAttribute(const QString &aName) const;
    // Replaces the value of an existing attribute or appends a new one.
    void setAttribute(const QString &aName, const QString &aValue);

    // The document text (UTF-8, with XML declaration, indented) of this
    // element as document element.
    QByteArray toDocument() const;
    // Parses a document; raises EModelXmlError on malformed XML.
    static std::unique_ptr<ModelXmlElementT> parseDocument(const QByteArray &aDocument);

private:
    QString fName;
    QString fText;
    std::vector<std::pair<QString, QString>> fAttributes;
    std::vector<std::unique_ptr<ModelXmlElementT>> fChildren;
};

// Whole documents of one model tree. The document element (named by the
// caller) holds the object's "_Root" element.
namespace ModelXml {

// The element tree and its text.
std::unique_ptr<ModelXmlElementT> toElement(const DataObjectT &anObject, const QString &aDocumentElement);
QByteArray toDocument(const DataObjectT &anObject, const QString &aDocumentElement);

// Writes the document to a temporary file next to aPath and renames it into
// place only when everything was written, so a failure leaves no partial
// file (an existing file stays as it was). Raises EModelXmlError.
void writeFile(const DataObjectT &anObject, const QString &aPath, const QString &aDocumentElement);

// Reads the "_Root" element under the document element into a fresh copy of
// aTarget and assigns the result to aTarget only when the whole read
// succeeded, so a failed read leaves aTarget unchanged. Elements the document
// lacks keep aTarget's values. Links are not in the XML: they keep their
// target, except links to list items, which are read as new objects. Raises
// EModelXmlError (malformed document, no "_Root", structure errors) or
// EConvertError (a number or date text that does not parse).
void readDocument(DataObjectT &aTarget, const QByteArray &aDocument);
void readFile(DataObjectT &aTarget, const QString &aPath);

// The schema of the XML above: named complex type per model class, named
// simple types for numbers, dates and enumerations; null values (empty
// elements) are valid everywhere.
std::unique_ptr<ModelXmlElementT> toSchemaElement(const DataObjectT &anObject, const QString &aDocumentElement);
QByteArray toSchema(const DataObjectT &anObject, const QString &aDocumentElement);
void writeSchemaFile(const DataObjectT &anObject, const QString &aPath, const QString &aDocumentElement);

} // namespace ModelXml
