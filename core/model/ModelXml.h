#pragma once

// Model XML and XSD. A model tree is written as an element tree in memory
// (ModelXmlElementT) and turned into text with QXmlStreamWriter; reading
// parses the text with QXmlStreamReader into the same element tree first.
//
// Layout under a given node: an element "_Root" per object holding first its
// composite, array and object fields (in field order), then its simple fields
// (in field order); links are not written. See ModelFields.h / ModelObject.h.
//
// Documents are also read from outside (imports, exchange files), so reading
// is bounded: the nesting depth may not exceed what the target's model can
// hold, the document must carry the target's kind of data, and every failure
// is a Dutch message with the line and column it was found at.

#include "core/base/Exceptions.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class DataClassT;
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

    // Where the element was read (1-based); 0 for an element built in memory.
    int line() const { return fLine; }
    int column() const { return fColumn; }
    // " (regel L, kolom K)" for an element that was read, else empty.
    QString positionText() const;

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
    // Deeper documents than this are refused when the caller names no
    // limit of its own.
    static constexpr int kDefaultMaxDepth = 256;
    // Parses a document; raises EModelXmlError on malformed XML and on
    // elements nested deeper than aMaxDepth (the document element is level 1).
    static std::unique_ptr<ModelXmlElementT> parseDocument(const QByteArray &aDocument,
                                                           int aMaxDepth = kDefaultMaxDepth);

private:
    QString fName;
    QString fText;
    int fLine = 0;
    int fColumn = 0;
    std::vector<std::pair<QString, QString>> fAttributes;
    std::vector<std::unique_ptr<ModelXmlElementT>> fChildren;
};

// Whole documents of one model tree. The document element (named by the
// caller) holds the object's "_Root" element and names the object's class in
// its attribute "class".
namespace ModelXml {

// The attribute of the document element that names the class written.
inline constexpr const char *kClassAttribute = "class";
// Levels a document may nest beyond the deepest path of its model (layout
// text, a newer version's extra level); a class that contains itself may in
// addition repeat kRecursionLevels times.
inline constexpr int kDepthMargin = 8;
inline constexpr int kRecursionLevels = 64;

// The deepest element nesting a document of aClass can have: the document
// element, the "_Root" and the fields below it, plus the margins above.
int maxDocumentDepth(const DataClassT &aClass);

// A document names every field it holds, so the list items it makes may hold
// at most kItemFieldsPerElement fields per element of the document, beyond a
// fixed kItemFieldAllowance: a few bytes of empty items cannot make
// gigabytes of objects.
inline constexpr qint64 kItemFieldAllowance = 100000;
inline constexpr qint64 kItemFieldsPerElement = 8;
// The fields an object of aClass has from its creation, those of the
// objects it creates with it included.
int fieldsOfNewObject(const DataClassT &aClass);
// Called by a list before it makes an item for anElement: while a document
// is read, raises EModelXmlError when the items would exceed the allowance
// above. Does nothing outside readDocument.
void chargeNewItem(const DataClassT &anItemClass, const ModelXmlElementT &anElement);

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
// target, except links to list items, which are read as new objects.
// A document whose "class" names another kind of data than aTarget's class
// (or one of its bases), or, without that attribute, whose "_Root" holds
// elements none of which is a field of aTarget, is refused, and so is one
// whose list items exceed the allowance above. Items aTarget's lists did not
// have yet are moved into them, not copied, so a read costs each new item
// once. Raises EModelXmlError (malformed or too deep document, another kind
// of data, too many items, no "_Root", structure errors) or EConvertError (a
// number or date text that does not parse), each with a Dutch message naming
// line and column.
void readDocument(DataObjectT &aTarget, const QByteArray &aDocument);
// The same for a document parsed already (an exchange file, whose frame the
// caller checked): reads aRootElement, an element of aDocument, under the
// same rules. The caller bounded the nesting when it parsed the document.
void readElement(DataObjectT &aTarget, const ModelXmlElementT &aDocument, const ModelXmlElementT &aRootElement);
void readFile(DataObjectT &aTarget, const QString &aPath);

// The schema of the XML above: named complex type per model class, named
// simple types for numbers, dates and enumerations; null values (empty
// elements) are valid everywhere.
std::unique_ptr<ModelXmlElementT> toSchemaElement(const DataObjectT &anObject, const QString &aDocumentElement);
QByteArray toSchema(const DataObjectT &anObject, const QString &aDocumentElement);
void writeSchemaFile(const DataObjectT &anObject, const QString &aPath, const QString &aDocumentElement);

} // namespace ModelXml
