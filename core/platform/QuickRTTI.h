#pragma once

#include "core/base/Exceptions.h"

#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Objects to XML and back through their published properties (Q_PROPERTY).
// Every property of the object's own classes takes part (QObject's own
// objectName does not); a property holding a QObject is written as a nested
// element, a QStringList as "LINE" elements with an "INDEX" attribute. Values
// are XML-escaped, so any text (also with "<", "&" or quotes) comes back as
// it went in, apart from leading and trailing blanks, which bodies lose.

class EXMLReadError : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// One element of the tree the reader builds.
class TMiddleXNode
{
public:
    QString tag;
    QString nameSpace;
    QString body;
    QStringList properties; // "name=value", one per attribute
    TMiddleXNode *parent = nullptr;
    bool shortTags = true;
    bool buildChildren = true;

    int childCount() const { return int(fChildren.size()); }
    TMiddleXNode &child(int anIndex) const { return *fChildren.at(size_t(anIndex)); }
    TMiddleXNode &addChild();
    // First child whose tag equals the name, without regard to case; -1 when none.
    int indexOfChild(const QString &aName) const;
    QString attribute(const QString &aName) const;

    QString getXML() const;
    // Parses the text into this node (only when buildChildren is set);
    // raises EXMLReadError for text that is no well-formed XML.
    void setXML(const QString &aText);
    // The body followed by the XML of all children.
    QString getStoredValue() const;

private:
    void clear();
    std::vector<std::unique_ptr<TMiddleXNode>> fChildren;
};

// Walks the published properties of one object.
class TRTTIEnabler
{
public:
    TRTTIEnabler() = default;
    virtual ~TRTTIEnabler() = default;

    virtual void setRTTIObject(QObject *anObject);
    QObject *getRTTIObject() const { return fObject; }
    QString tagName;
    QString tagClassType = QStringLiteral("nil");

    // Upper-cased property names in declaration order (base classes first).
    const QStringList &propertyNames() const { return fNames; }
    // The property's value as text; empty without an object.
    QString getValue(const QString &aName) const;
    // Writes one property from text: a non-empty text that does not convert
    // raises EConvertError; an empty text sets the property's empty value.
    void setValue(const QString &aName, const QString &aText);

protected:
    std::optional<QMetaProperty> property(const QString &aName) const;
    static bool holdsObject(const QMetaProperty &aProperty);
    static bool holdsStringList(const QMetaProperty &aProperty);
    static QString classTagName(const QObject *anObject);

    QPointer<QObject> fObject;
    QStringList fNames;
    std::vector<QMetaProperty> fProperties;
};

class TCustomXMLRTTI : public TRTTIEnabler
{
public:
    bool showType = true;
    QString objectID;
    // Comma-separated property names written as attributes of the element.
    QString inTagProperties;

    virtual QString getXML() = 0;
    virtual void setXML(const QString &aText) = 0;
    virtual QString getSchema() const = 0;
};

class TMiddleXQuickRTTI : public TCustomXMLRTTI
{
public:
    QString getXML() override;
    void setXML(const QString &aText) override;
    QString getSchema() const override { return QStringLiteral("<Not Supported/>"); }

private:
    void readNode(const TMiddleXNode &aNode);
    bool isInTag(const QString &aName) const;
};

// Escapes text for an XML body or a double-quoted attribute.
QString XmlEscaped(const QString &aText);
