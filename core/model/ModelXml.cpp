#include "core/model/ModelXml.h"

#include "core/model/ModelObject.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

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

QString ModelXmlElementT::positionText() const
{
    if (fLine <= 0)
        return QString();
    return QStringLiteral(" (regel %1, kolom %2)").arg(fLine).arg(fColumn);
}

namespace {

// The reader's own error texts are English; the adviser gets these.
QString readerErrorText(QXmlStreamReader::Error anError)
{
    switch (anError) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return QStringLiteral("het document houdt onverwacht op");
    case QXmlStreamReader::UnexpectedElementError:
        return QStringLiteral("er staat een onverwacht element");
    default:
        return QStringLiteral("de tekst is geen geldige XML");
    }
}

QString positionOf(const QXmlStreamReader &aReader)
{
    return QStringLiteral(" (regel %1, kolom %2)").arg(aReader.lineNumber()).arg(aReader.columnNumber());
}

} // namespace

std::unique_ptr<ModelXmlElementT> ModelXmlElementT::parseDocument(const QByteArray &aDocument, int aMaxDepth)
{
    QXmlStreamReader reader(aDocument);
    std::unique_ptr<ModelXmlElementT> root;
    std::vector<ModelXmlElementT *> open;
    // Element names repeat (one "_Root" per list item): equal names share one
    // string instead of each element holding its own copy.
    QHash<QString, QString> names;
    const auto sharedName = [&names](QStringView aName) {
        const QString name = aName.toString();
        const auto it = names.constFind(name);
        return it != names.constEnd() ? it.value() : names.insert(name, name).value();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Checked before the element is made, so a hostile document never
            // builds a tree deeper than the model it is read into.
            if (static_cast<int>(open.size()) >= aMaxDepth)
                throw EModelXmlError(
                    QStringLiteral("Het XML-document is dieper genest dan de gegevens kunnen zijn (meer dan %1 "
                                   "niveaus)%2")
                        .arg(aMaxDepth)
                        .arg(positionOf(reader)));
            ModelXmlElementT *element = nullptr;
            if (open.empty()) {
                root = std::make_unique<ModelXmlElementT>(sharedName(reader.qualifiedName()));
                element = root.get();
            } else {
                element = &open.back()->appendChild(sharedName(reader.qualifiedName()));
            }
            element->fLine = static_cast<int>(reader.lineNumber());
            element->fColumn = static_cast<int>(reader.columnNumber());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element->setAttribute(sharedName(attribute.qualifiedName()), attribute.value().toString());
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
        throw EModelXmlError(QStringLiteral("Het XML-document kan niet worden gelezen: %1%2")
                                 .arg(readerErrorText(reader.error()), positionOf(reader)));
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

// The depth of the elements one object of a class writes, its "_Root"
// included, found by walking a prototype of every class met once. A class
// met again on the path (a class that contains itself) counts as repeating
// kRecursionLevels times.
class ModelDepthT
{
public:
    int ofClass(const DataClassT &aClass)
    {
        if (const auto it = fKnown.find(&aClass); it != fKnown.end())
            return it->second;
        if (fOnPath.count(&aClass)) {
            fRecursive = true;
            return 1;
        }
        fOnPath.insert(&aClass);
        const std::unique_ptr<DataObjectT> prototype = aClass.create();
        const int depth = 1 + ofComposite(prototype->root());
        fOnPath.erase(&aClass);
        fKnown.emplace(&aClass, depth);
        return depth;
    }
    bool recursive() const { return fRecursive; }

private:
    // The deepest sub-field element below a composite's own element.
    int ofComposite(const DataCompositeFieldT &aComposite)
    {
        int deepest = 0;
        for (int i = 0; i < aComposite.getFieldCount(); ++i)
            deepest = std::max(deepest, ofField(aComposite.getFields(i)));
        return deepest;
    }
    int ofField(const DataFieldT &aField)
    {
        if (const auto *composite = dynamic_cast<const DataCompositeFieldT *>(&aField))
            return 1 + ofComposite(*composite);
        if (const auto *array = dynamic_cast<const DataArrayFieldT *>(&aField))
            return 1 + ofClass(array->getItemClass());
        if (const auto *object = dynamic_cast<const DataObjectFieldT *>(&aField))
            return 1 + ofClass(object->getObject().getDataClass());
        return 1;
    }

    std::unordered_map<const DataClassT *, int> fKnown;
    std::unordered_set<const DataClassT *> fOnPath;
    bool fRecursive = false;
};

// The fields of one object and of the objects it holds, lists included.
int fieldsIn(const DataCompositeFieldT &aComposite)
{
    int count = 0;
    for (int i = 0; i < aComposite.getFieldCount(); ++i) {
        const DataFieldT &field = aComposite.getFields(i);
        ++count;
        if (const auto *composite = dynamic_cast<const DataCompositeFieldT *>(&field)) {
            count += fieldsIn(*composite);
        } else if (const auto *object = dynamic_cast<const DataObjectFieldT *>(&field)) {
            count += fieldsIn(object->getObject().root());
        } else if (const auto *array = dynamic_cast<const DataArrayFieldT *>(&field)) {
            for (int k = 0; k < array->getCount(); ++k)
                count += fieldsIn(array->getObjects(k).root());
        }
    }
    return count;
}

int elementsIn(const ModelXmlElementT &anElement)
{
    int count = 0;
    std::vector<const ModelXmlElementT *> open{&anElement};
    while (!open.empty()) {
        const ModelXmlElementT *element = open.back();
        open.pop_back();
        ++count;
        for (int i = 0; i < element->childCount(); ++i)
            open.push_back(&element->child(i));
    }
    return count;
}

// The fields the list items of the document being read may still make on
// this thread; none outside readDocument.
struct ItemBudgetT
{
    qint64 fieldsLeft = 0;
};
thread_local ItemBudgetT *tItemBudget = nullptr;

class ItemBudgetScopeT
{
public:
    explicit ItemBudgetScopeT(qint64 aFields) : fPrevious(tItemBudget)
    {
        fBudget.fieldsLeft = aFields;
        tItemBudget = &fBudget;
    }
    ~ItemBudgetScopeT() { tItemBudget = fPrevious; }
    ItemBudgetScopeT(const ItemBudgetScopeT &) = delete;
    ItemBudgetScopeT &operator=(const ItemBudgetScopeT &) = delete;

private:
    ItemBudgetT fBudget;
    ItemBudgetT *fPrevious;
};

// The items of the source's lists beyond those the target's lists hold, taken
// out to be appended to the target's lists after the assign (which copies
// the rest); items both sides hold are walked for lists of their own.
using TakenItemsT = std::vector<std::pair<DataArrayFieldT *, std::vector<std::unique_ptr<DataObjectT>>>>;

void takeNewItems(DataCompositeFieldT &aSource, DataCompositeFieldT &aTarget, TakenItemsT &aTaken)
{
    const int count = std::min(aSource.getFieldCount(), aTarget.getFieldCount());
    for (int i = 0; i < count; ++i) {
        DataFieldT &source = aSource.getFields(i);
        DataFieldT &target = aTarget.getFields(i);
        if (auto *composite = dynamic_cast<DataCompositeFieldT *>(&source)) {
            if (auto *targetComposite = dynamic_cast<DataCompositeFieldT *>(&target))
                takeNewItems(*composite, *targetComposite, aTaken);
        } else if (auto *object = dynamic_cast<DataObjectFieldT *>(&source)) {
            auto *targetObject = dynamic_cast<DataObjectFieldT *>(&target);
            if (targetObject && &object->getObject().getDataClass() == &targetObject->getObject().getDataClass())
                takeNewItems(object->getObject().root(), targetObject->getObject().root(), aTaken);
        } else if (auto *array = dynamic_cast<DataArrayFieldT *>(&source)) {
            auto *targetArray = dynamic_cast<DataArrayFieldT *>(&target);
            if (!targetArray || &array->getItemClass() != &targetArray->getItemClass())
                continue;
            const int kept = targetArray->getCount();
            for (int k = 0; k < std::min(kept, array->getCount()); ++k) {
                DataObjectT &from = array->getObjects(k);
                DataObjectT &to = targetArray->getObjects(k);
                if (&from.getDataClass() == &to.getDataClass())
                    takeNewItems(from.root(), to.root(), aTaken);
            }
            if (array->getCount() > kept)
                aTaken.emplace_back(targetArray, array->takeItemsFrom(kept));
        }
    }
}

// The class named in a document: the target's own class or one of its
// bases, or a registered class derived from the target's.
bool isClassOf(const QString &aName, const DataClassT &aTarget)
{
    for (const DataClassT *cls = &aTarget; cls; cls = cls->parent())
        if (cls->name() == aName)
            return true;
    const DataClassT *named = ClassRegistryT::getInstance().getClassForName(aName);
    return named && named->name() == aName && named->inheritsFrom(aTarget);
}

bool hasFieldNamed(const DataCompositeFieldT &aRoot, const QString &aName)
{
    for (int i = 0; i < aRoot.getFieldCount(); ++i)
        if (aRoot.getFields(i).getName() == aName)
            return true;
    return false;
}

// Refuses a document that holds another kind of data than the target: by
// its class attribute, or, in a document without one, because not one
// element under "_Root" is a field of the target.
void checkKindOfData(const ModelXmlElementT &aDocument, const ModelXmlElementT &aRoot, const DataObjectT &aTarget)
{
    const QString classAttribute = QString::fromLatin1(ModelXml::kClassAttribute);
    if (aDocument.hasAttribute(classAttribute)) {
        const QString named = aDocument.attribute(classAttribute).left(80);
        if (!isClassOf(named, aTarget.getDataClass()))
            throw EModelXmlError(
                QStringLiteral("Het XML-document bevat andere gegevens (%1) dan hier kunnen worden ingelezen (%2)%3")
                    .arg(named, aTarget.className(), aDocument.positionText()));
        return;
    }
    if (aRoot.childCount() == 0)
        return;
    for (int i = 0; i < aRoot.childCount(); ++i)
        if (hasFieldNamed(aTarget.root(), aRoot.child(i).name()))
            return;
    throw EModelXmlError(QStringLiteral("Het XML-document bevat geen gegevens die hier kunnen worden ingelezen (%1)%2")
                             .arg(aTarget.className(), aRoot.positionText()));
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

int maxDocumentDepth(const DataClassT &aClass)
{
    // Once per class: a prototype of every class below it is built to walk.
    static std::mutex mutex;
    static std::unordered_map<const DataClassT *, int> known;
    std::lock_guard<std::mutex> lock(mutex);
    if (const auto it = known.find(&aClass); it != known.end())
        return it->second;
    ModelDepthT depth;
    const int objectDepth = depth.ofClass(aClass);
    int result = 1 + objectDepth + kDepthMargin;
    if (depth.recursive())
        result += kRecursionLevels * objectDepth;
    known.emplace(&aClass, result);
    return result;
}

int fieldsOfNewObject(const DataClassT &aClass)
{
    static std::mutex mutex;
    static std::unordered_map<const DataClassT *, int> known;
    std::lock_guard<std::mutex> lock(mutex);
    if (const auto it = known.find(&aClass); it != known.end())
        return it->second;
    const int fields = fieldsIn(aClass.create()->root());
    known.emplace(&aClass, fields);
    return fields;
}

void chargeNewItem(const DataClassT &anItemClass, const ModelXmlElementT &anElement)
{
    if (!tItemBudget)
        return;
    tItemBudget->fieldsLeft -= fieldsOfNewObject(anItemClass);
    if (tItemBudget->fieldsLeft < 0)
        throw EModelXmlError(QStringLiteral("Het XML-document vraagt om meer lijstonderdelen dan het zelf beschrijft; "
                                            "het wordt niet ingelezen%1")
                                 .arg(anElement.positionText()));
}

std::unique_ptr<ModelXmlElementT> toElement(const DataObjectT &anObject, const QString &aDocumentElement)
{
    auto document = std::make_unique<ModelXmlElementT>(aDocumentElement);
    document->setAttribute(QString::fromLatin1(kClassAttribute), anObject.className());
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
    const std::unique_ptr<ModelXmlElementT> document =
        ModelXmlElementT::parseDocument(aDocument, maxDocumentDepth(aTarget.getDataClass()));
    const ModelXmlElementT *rootElement = document->firstChildNamed(QStringLiteral("_Root"));
    if (!rootElement)
        throw EModelXmlError(
            QStringLiteral("Het XML-document bevat geen element \"_Root\"%1").arg(document->positionText()));
    readElement(aTarget, *document, *rootElement);
}

void readElement(DataObjectT &aTarget, const ModelXmlElementT &aDocument, const ModelXmlElementT &aRootElement)
{
    checkKindOfData(aDocument, aRootElement, aTarget);
    // Read into a copy, so that a failure half-way leaves the target as it was.
    std::unique_ptr<DataObjectT> fresh = aTarget.getDataClass().create();
    fresh->assign(aTarget);
    {
        ItemBudgetScopeT budget(kItemFieldAllowance + kItemFieldsPerElement * elementsIn(aDocument));
        fresh->readXML(aRootElement);
    }
    // The new items go over as they are; copying them would make each twice.
    TakenItemsT taken;
    takeNewItems(fresh->root(), aTarget.root(), taken);
    aTarget.assign(*fresh);
    for (auto &[list, items] : taken)
        list->appendTaken(std::move(items));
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
    ModelXmlElementT &type = documentElement.appendChild(QStringLiteral("xsd:complexType"));
    ModelXmlElementT &sequence = type.appendChild(QStringLiteral("xsd:sequence"));
    anObject.writeXSD(sequence, *schema);
    ModelXmlElementT &classAttribute = type.appendChild(QStringLiteral("xsd:attribute"));
    classAttribute.setAttribute(QStringLiteral("name"), QString::fromLatin1(kClassAttribute));
    classAttribute.setAttribute(QStringLiteral("type"), QStringLiteral("xsd:string"));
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
