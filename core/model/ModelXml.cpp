#include "core/model/ModelXml.h"

#include "core/model/ModelObject.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// ---------------------------------------------------------------------------
// ModelXmlElementT

ModelXmlElementT::ModelXmlElementT(QString aName) : fName(std::move(aName)) {}

ModelXmlElementT::~ModelXmlElementT() = default;

QString ModelXmlElementT::localName() const
{
    const qsizetype colon = fName.indexOf(QLatin1Char(':'));
    return colon < 0 ? fName : fName.mid(colon + 1);
}

ModelXmlElementT &ModelXmlElementT::child(int anIndex)
{
    if (anIndex < 0 || anIndex >= childCount())
        throw EListError(anIndex);
    return *fChildren[anIndex];
}

const ModelXmlElementT &ModelXmlElementT::child(int anIndex) const
{
    if (anIndex < 0 || anIndex >= childCount())
        throw EListError(anIndex);
    return *fChildren[anIndex];
}

ModelXmlElementT &ModelXmlElementT::appendChild(const QString &aName)
{
    fChildren.push_back(std::make_unique<ModelXmlElementT>(aName));
    return *fChildren.back();
}

const ModelXmlElementT *ModelXmlElementT::firstChildNamed(const QString &aName) const
{
    for (const auto &child : fChildren) {
        if (child->fName == aName)
            return child.get();
    }
    return nullptr;
}

const ModelXmlElementT *ModelXmlElementT::firstChildWithAttribute(const QString &anAttribute,
                                                                  const QString &aValue) const
{
    for (const auto &child : fChildren) {
        if (child->hasAttribute(anAttribute) && child->attribute(anAttribute) == aValue)
            return child.get();
    }
    return nullptr;
}

QString ModelXmlElementT::attribute(const QString &aName) const
{
    for (const auto &[name, value] : fAttributes) {
        if (name == aName)
            return value;
    }
    return QString();
}

bool ModelXmlElementT::hasAttribute(const QString &aName) const
{
    for (const auto &attribute : fAttributes) {
        if (attribute.first == aName)
            return true;
    }
    return false;
}

void ModelXmlElementT::setAttribute(const QString &aName, const QString &aValue)
{
    for (auto &attribute : fAttributes) {
        if (attribute.first == aName) {
            attribute.second = aValue;
            return;
        }
    }
    fAttributes.emplace_back(aName, aValue);
}

QByteArray ModelXmlElementT::toDocument() const
{
    QByteArray result;
    QXmlStreamWriter writer(&result);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    // Recursive lambda over the tree; attributes keep their order.
    const auto write = [&writer](const auto &self, const ModelXmlElementT &anElement) -> void {
        if (anElement.fChildren.empty() && anElement.fText.isEmpty() && anElement.fAttributes.empty()) {
            writer.writeEmptyElement(anElement.fName);
            return;
        }
        writer.writeStartElement(anElement.fName);
        for (const auto &[name, value] : anElement.fAttributes)
            writer.writeAttribute(name, value);
        if (!anElement.fText.isEmpty())
            writer.writeCharacters(anElement.fText);
        for (const auto &child : anElement.fChildren)
            self(self, *child);
        writer.writeEndElement();
    };
    write(write, *this);
    writer.writeEndDocument();
    if (writer.hasError())
        throw EModelXmlError(QStringLiteral("Fout bij het opbouwen van het XML-document"));
    return result;
}

std::unique_ptr<ModelXmlElementT> ModelXmlElementT::parseDocument(const QByteArray &aDocument)
{
    QXmlStreamReader reader(aDocument);
    std::unique_ptr<ModelXmlElementT> root;
    std::vector<ModelXmlElementT *> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ModelXmlElementT *element = nullptr;
            if (open.empty()) {
                root = std::make_unique<ModelXmlElementT>(reader.qualifiedName().toString());
                element = root.get();
            } else {
                element = &open.back()->appendChild(reader.qualifiedName().toString());
            }
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element->setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement: {
            ModelXmlElementT *element = open.back();
            // Blank text between child elements is layout, not content.
            if (!element->fChildren.empty() && element->fText.trimmed().isEmpty())
                element->fText.clear();
            open.pop_back();
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back()->fText += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw EModelXmlError(QStringLiteral("Het XML-document is ongeldig (regel %1, kolom %2): %3")
                                 .arg(reader.lineNumber())
                                 .arg(reader.columnNumber())
                                 .arg(reader.errorString()));
    if (!root)
        throw EModelXmlError(QStringLiteral("Het XML-document bevat geen gegevens"));
    return root;
}

// ---------------------------------------------------------------------------
// Documents

namespace {

const QString kXsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// All or nothing: the text goes to a temporary file that replaces aPath only
// after it was written completely.
void saveAtomically(const QString &aPath, const QByteArray &aContent)
{
    QSaveFile file(aPath);
    if (!file.open(QIODevice::WriteOnly))
        throw EModelXmlError(
            QStringLiteral("Het bestand \"%1\" kan niet worden geschreven: %2").arg(aPath, file.errorString()));
    if (file.write(aContent) != aContent.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw EModelXmlError(QStringLiteral("Het bestand \"%1\" kan niet worden geschreven: %2").arg(aPath, reason));
    }
    if (!file.commit())
        throw EModelXmlError(
            QStringLiteral("Het bestand \"%1\" kan niet worden geschreven: %2").arg(aPath, file.errorString()));
}

QByteArray loadFile(const QString &aPath)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly))
        throw EModelXmlError(
            QStringLiteral("Het bestand \"%1\" kan niet worden gelezen: %2").arg(aPath, file.errorString()));
    return file.readAll();
}

} // namespace

namespace ModelXml {

std::unique_ptr<ModelXmlElementT> toElement(const DataObjectT &anObject, const QString &aDocumentElement)
{
    auto document = std::make_unique<ModelXmlElementT>(aDocumentElement);
    anObject.writeXML(*document);
    return document;
}

QByteArray toDocument(const DataObjectT &anObject, const QString &aDocumentElement)
{
    return toElement(anObject, aDocumentElement)->toDocument();
}

void writeFile(const DataObjectT &anObject, const QString &aPath, const QString &aDocumentElement)
{
    // Built completely in memory first: a failing field leaves no file at all.
    saveAtomically(aPath, toDocument(anObject, aDocumentElement));
}

void readDocument(DataObjectT &aTarget, const QByteArray &aDocument)
{
    const std::unique_ptr<ModelXmlElementT> document = ModelXmlElementT::parseDocument(aDocument);
    const ModelXmlElementT *rootElement = document->firstChildNamed(QStringLiteral("_Root"));
    if (!rootElement)
        throw EModelXmlError(QStringLiteral("Het XML-document bevat geen element \"_Root\""));
    // Read into a copy, so that a failure half-way leaves the target as it was.
    std::unique_ptr<DataObjectT> fresh = aTarget.getDataClass().create();
    fresh->assign(aTarget);
    fresh->readXML(*rootElement);
    aTarget.assign(*fresh);
}

void readFile(DataObjectT &aTarget, const QString &aPath)
{
    readDocument(aTarget, loadFile(aPath));
}

std::unique_ptr<ModelXmlElementT> toSchemaElement(const DataObjectT &anObject, const QString &aDocumentElement)
{
    auto schema = std::make_unique<ModelXmlElementT>(QStringLiteral("xsd:schema"));
    schema->setAttribute(QStringLiteral("xmlns:xsd"), kXsdNamespace);
    ModelXmlElementT &documentElement = schema->appendChild(QStringLiteral("xsd:element"));
    documentElement.setAttribute(QStringLiteral("name"), aDocumentElement);
    ModelXmlElementT &sequence = documentElement.appendChild(QStringLiteral("xsd:complexType"))
                                     .appendChild(QStringLiteral("xsd:sequence"));
    anObject.writeXSD(sequence, *schema);
    return schema;
}

QByteArray toSchema(const DataObjectT &anObject, const QString &aDocumentElement)
{
    return toSchemaElement(anObject, aDocumentElement)->toDocument();
}

void writeSchemaFile(const DataObjectT &anObject, const QString &aPath, const QString &aDocumentElement)
{
    saveAtomically(aPath, toSchema(anObject, aDocumentElement));
}

} // namespace ModelXml
