#include "core/model/ModelFields.h"

#include "core/base/Texts.h"
#include "core/enum/Enumeration.h"
#include "core/model/ModelObject.h"
#include "core/model/ModelTexts.h"
#include "core/model/ModelXml.h"

#include <cmath>
#include <set>
#include <unordered_map>

namespace {

const QString kRootName = QStringLiteral("_Root");

// The pairwise operations expect the other side to be of the same class.
template <class T>
const T &fieldCast(const DataFieldT &aField)
{
    const T *result = dynamic_cast<const T *>(&aField);
    if (!result)
        throw EInvalidCastError();
    return *result;
}

// Appends an "xsd:element" with a name (and a type when given).
ModelXmlElementT &appendSchemaElement(ModelXmlElementT &aParent, const QString &aName,
                                      const QString &aType = QString())
{
    ModelXmlElementT &element = aParent.appendChild(QStringLiteral("xsd:element"));
    element.setAttribute(QStringLiteral("name"), aName);
    if (!aType.isEmpty())
        element.setAttribute(QStringLiteral("type"), aType);
    return element;
}

// "xsd:complexType" > "xsd:sequence" inside anElement; returns the sequence.
ModelXmlElementT &appendComplexSequence(ModelXmlElementT &anElement)
{
    return anElement.appendChild(QStringLiteral("xsd:complexType")).appendChild(QStringLiteral("xsd:sequence"));
}

// Simple and complex types share one set of names in a schema.
bool schemaHasType(const ModelXmlElementT &aSchema, const QString &aName)
{
    for (int i = 0; i < aSchema.childCount(); ++i) {
        const ModelXmlElementT &child = aSchema.child(i);
        const QString local = child.localName();
        if ((local == QLatin1String("simpleType") || local == QLatin1String("complexType"))
            && child.attribute(QStringLiteral("name")) == aName)
            return true;
    }
    return false;
}

// Adds a simple type restricting xsd:string once per name; aFill fills the
// restriction. Returns the name.
template <class Fill>
QString ensureSimpleType(ModelXmlElementT &aSchema, const QString &aName, Fill aFill)
{
    if (!schemaHasType(aSchema, aName)) {
        ModelXmlElementT &type = aSchema.appendChild(QStringLiteral("xsd:simpleType"));
        type.setAttribute(QStringLiteral("name"), aName);
        ModelXmlElementT &restriction = type.appendChild(QStringLiteral("xsd:restriction"));
        restriction.setAttribute(QStringLiteral("base"), QStringLiteral("xsd:string"));
        aFill(restriction);
    }
    return aName;
}

// A simple type by pattern. Every pattern allows the empty text: a null
// value is written as an empty element.
QString ensurePatternType(ModelXmlElementT &aSchema, const QString &aName, const QString &aPattern)
{
    return ensureSimpleType(aSchema, aName, [&](ModelXmlElementT &aRestriction) {
        aRestriction.appendChild(QStringLiteral("xsd:pattern"))
            .setAttribute(QStringLiteral("value"), QStringLiteral("(%1)?").arg(aPattern));
    });
}

void appendEnumerationValue(ModelXmlElementT &aRestriction, const QString &aValue,
                            const QString &aDocumentation = QString())
{
    ModelXmlElementT &value = aRestriction.appendChild(QStringLiteral("xsd:enumeration"));
    value.setAttribute(QStringLiteral("value"), aValue);
    if (!aDocumentation.isEmpty())
        value.appendChild(QStringLiteral("xsd:annotation"))
            .appendChild(QStringLiteral("xsd:documentation"))
            .setText(aDocumentation);
}

const QString kDatePattern = QStringLiteral("[0-9]{2}-[0-9]{2}-[0-9]{4}");

// A refused text as a message shows it: a long one cut short.
QString shownText(const QString &aText)
{
    constexpr int kShown = 40;
    return aText.size() <= kShown ? aText : aText.left(kShown) + QStringLiteral("...");
}

// What a text must look like for a field that refused it.
QString expectedText(const DataFieldT &aField)
{
    if (dynamic_cast<const DataDateTimeFieldT *>(&aField))
        return QStringLiteral("een datum met tijd (dd-mm-jjjj uu:mm:ss)");
    if (dynamic_cast<const DataDateFieldT *>(&aField))
        return QStringLiteral("een datum (dd-mm-jjjj)");
    if (dynamic_cast<const DataFloatFieldT *>(&aField))
        return QStringLiteral("een getal met een decimale komma");
    return QStringLiteral("een geldige waarde");
}

} // namespace

// ---------------------------------------------------------------------------
// DataFieldNameT

DataFieldNameT::DataFieldNameT(const char *aLiteral)
{
    // Keyed by address, checked by content: a name that is no literal may
    // come from a buffer that later holds another text.
    struct KnownT
    {
        QByteArray bytes;
        QString text;
    };
    thread_local std::unordered_map<const char *, KnownT> known;
    KnownT &entry = known[aLiteral];
    if (entry.bytes.isNull() || qstrcmp(entry.bytes.constData(), aLiteral) != 0)
        entry = {QByteArray(aLiteral), QString::fromUtf8(aLiteral)};
    fText = entry.text;
}

// ---------------------------------------------------------------------------
// DataFieldT

DataFieldT::DataFieldT(QString aName) : fName(std::move(aName)) {}

DataFieldT::~DataFieldT() = default;

DataObjectT *DataFieldT::getOwnerObject() const
{
    // Asked on every change, so no type test per level: only a root
    // composite has an object, and every parent is a composite.
    if (DataObjectT *owner = rootOwner())
        return owner;
    for (const DataCompositeFieldT *composite = fParent; composite; composite = composite->getParent())
        if (DataObjectT *owner = composite->ownerObject())
            return owner;
    return nullptr;
}

DataObjectT *DataFieldT::rootOwner() const { return nullptr; }

QString DataFieldT::getPath() const
{
    if (!fParent)
        return QString();
    const QString parentPath = fParent->getPath();
    return parentPath.isEmpty() ? fName : parentPath + QLatin1Char('.') + fName;
}

void DataFieldT::changed()
{
    if (DataObjectT *owner = getOwnerObject())
        owner->changed();
}

void DataFieldT::copyFrom(const DataFieldT &, DataCopyStatusT &) {}

void DataFieldT::copyLinksFrom(const DataFieldT &, DataCopyStatusT &) {}

ModelXmlElementT *DataFieldT::writeXML(ModelXmlElementT &aParent) const
{
    return &aParent.appendChild(fName);
}

void DataFieldT::readXML(const ModelXmlElementT &)
{
    changed();
}

void DataFieldT::writeXSD(ModelXmlElementT &, ModelXmlElementT &) const {}

bool DataFieldT::differs(const DataFieldT &, DataDiffListT *) const
{
    return false;
}

void DataFieldT::clear() {}

bool DataFieldT::assignValueFrom(const DataFieldT &)
{
    return false;
}

// ---------------------------------------------------------------------------
// DataSimpleFieldT

void DataSimpleFieldT::setValue(const DataValueT &aValue)
{
    DataValueT stored = DataValueT::null();
    if (!aValue.isNullOrUnassigned()) {
        std::optional<DataValueT> converted = convert(aValue);
        if (!converted)
            return; // a value of the wrong form is ignored, as it always was
        stored = std::move(*converted);
    }
    if (stored == fValue)
        return;
    fValue = std::move(stored);
    changed();
}

DataValueT DataSimpleFieldT::getValueAsText() const
{
    if (fValue.isNullOrUnassigned())
        return DataValueT::null();
    return DataValueT::fromText(fValue.toText().value_or(QString()));
}

void DataSimpleFieldT::setValueFromText(const DataValueT &aText)
{
    setValue(aText);
}

void DataSimpleFieldT::assign(const DataSimpleFieldT &anOther)
{
    setValue(anOther.value());
}

std::optional<DataValueT> DataSimpleFieldT::convert(const DataValueT &aValue) const
{
    return aValue;
}

void DataSimpleFieldT::copyFrom(const DataFieldT &aSource, DataCopyStatusT &)
{
    assign(fieldCast<DataSimpleFieldT>(aSource));
}

ModelXmlElementT *DataSimpleFieldT::writeXML(ModelXmlElementT &aParent) const
{
    ModelXmlElementT &element = aParent.appendChild(getName());
    const DataValueT text = getValueAsText();
    if (!text.isNullOrUnassigned())
        element.setText(text.textValue());
    return &element;
}

void DataSimpleFieldT::readXML(const ModelXmlElementT &anElement)
{
    if (anElement.childCount() > 0)
        throw EModelXmlError(QStringLiteral("Het element \"%1\" bevat andere elementen in plaats van een waarde%2")
                                 .arg(anElement.name(), anElement.positionText()));
    const QString text = anElement.text();
    try {
        setValueFromText(text.isEmpty() ? DataValueT::null() : DataValueT::fromText(text));
    } catch (const EConvertError &) {
        // The conversion names the text only; the reader of a file needs the
        // field, what it expects and where the text stands.
        throw EConvertError(QStringLiteral("Het veld \"%1\" bevat \"%2\"; verwacht is %3%4")
                                .arg(getName(), shownText(text), expectedText(*this), anElement.positionText()));
    }
}

void DataSimpleFieldT::writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const
{
    appendSchemaElement(aSequence, getName(), schemaType(aSchema));
}

QString DataSimpleFieldT::schemaType(ModelXmlElementT &) const
{
    return QStringLiteral("xsd:string");
}

void DataSimpleFieldT::accept(DataObjectVisitorT &aVisitor)
{
    aVisitor.visitSimpleField(*this);
}

bool DataSimpleFieldT::differs(const DataFieldT &anOther, DataDiffListT *aList) const
{
    const DataSimpleFieldT &other = fieldCast<DataSimpleFieldT>(anOther);
    // Only fields of one kind compare (a percentage is a float).
    if (other.getTypeName() != getTypeName())
        throw EInvalidCastError();
    return valueDiffers(other, aList);
}

bool DataSimpleFieldT::valueDiffers(const DataSimpleFieldT &anOther, DataDiffListT *aList) const
{
    // A field that marks a replaced proposal never counts as a difference.
    if (UpperCaseAscii(getName()).contains(QLatin1String("NOTDEFAULT")))
        return false;
    if (isNull() && anOther.isNull())
        return false;
    if (fValue == anOther.fValue)
        return false;
    if (aList) {
        // Here only the null state counts as null, not a never assigned value.
        const int kind = anOther.fValue.isNull() ? DataDiffT::OtherNull
                         : fValue.isNull()        ? DataDiffT::OwnNull
                                                  : DataDiffT::ValueChanged;
        aList->push_back(DataDiffT::fields(kind, this, &anOther));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Typed simple fields

namespace {

// assignValues rule of most kinds: null when the other is null or
// unassigned, else its value.
bool assignValueOrNull(DataSimpleFieldT &aField, const DataSimpleFieldT &anOther)
{
    if (anOther.isNull())
        aField.setNull();
    else
        aField.setValue(anOther.value());
    return true;
}

} // namespace

std::optional<DataValueT> DataIntegerFieldT::convert(const DataValueT &aValue) const
{
    if (const auto value = aValue.toInteger())
        return DataValueT::fromInteger(*value);
    return std::nullopt;
}

QString DataIntegerFieldT::schemaType(ModelXmlElementT &aSchema) const
{
    return ensurePatternType(aSchema, QStringLiteral("GetalType"), QStringLiteral("-?[0-9]+"));
}

bool DataIntegerFieldT::assignValueFrom(const DataFieldT &anOther)
{
    return assignValueOrNull(*this, fieldCast<DataIntegerFieldT>(anOther));
}

std::optional<DataValueT> DataFloatFieldT::convert(const DataValueT &aValue) const
{
    if (const auto value = aValue.toFloat())
        return DataValueT::fromFloat(*value);
    return std::nullopt;
}

DataValueT DataFloatFieldT::getValueAsText() const
{
    // A never assigned value writes as 0, only null writes nothing.
    if (value().isNull())
        return DataValueT::null();
    return DataValueT::fromText(ModelFloatToText(getValue()));
}

void DataFloatFieldT::setValueFromText(const DataValueT &aText)
{
    if (aText.kind() != DataValueKindT::Text)
        setValue(aText);
    else
        setValue(DataValueT::fromFloat(ModelTextToFloat(aText.textValue())));
}

QString DataFloatFieldT::schemaType(ModelXmlElementT &aSchema) const
{
    return ensurePatternType(aSchema, QStringLiteral("DecimaalType"),
                             QStringLiteral("-?[0-9]+(,[0-9]+)?(E-?[0-9]+)?|NAN|-?INF"));
}

bool DataFloatFieldT::assignValueFrom(const DataFieldT &anOther)
{
    return assignValueOrNull(*this, fieldCast<DataFloatFieldT>(anOther));
}

std::optional<DataValueT> DataDateFieldT::convert(const DataValueT &aValue) const
{
    if (const auto value = aValue.toDateTime())
        return DataValueT::fromDateTime(std::trunc(*value) + 0.0); // + 0.0: no -0
    return std::nullopt;
}

DataValueT DataDateFieldT::getValueAsText() const
{
    if (value().isNull())
        return DataValueT::null();
    return DataValueT::fromText(ModelDateToText(getValue()));
}

void DataDateFieldT::setValueFromText(const DataValueT &aText)
{
    if (aText.kind() != DataValueKindT::Text)
        setValue(aText);
    else
        setValue(DataValueT::fromDateTime(ModelTextToDate(aText.textValue())));
}

QString DataDateFieldT::schemaType(ModelXmlElementT &aSchema) const
{
    return ensurePatternType(aSchema, QStringLiteral("DatumType"), kDatePattern);
}

bool DataDateFieldT::assignValueFrom(const DataFieldT &anOther)
{
    return assignValueOrNull(*this, fieldCast<DataDateFieldT>(anOther));
}

std::optional<DataValueT> DataDateTimeFieldT::convert(const DataValueT &aValue) const
{
    if (const auto value = aValue.toDateTime())
        return DataValueT::fromDateTime(*value);
    return std::nullopt;
}

DataValueT DataDateTimeFieldT::getValueAsText() const
{
    if (value().isNull())
        return DataValueT::null();
    return DataValueT::fromText(ModelDateTimeToText(getValue()));
}

void DataDateTimeFieldT::setValueFromText(const DataValueT &aText)
{
    if (aText.kind() != DataValueKindT::Text)
        setValue(aText);
    else
        setValue(DataValueT::fromDateTime(ModelTextToDateTime(aText.textValue())));
}

QString DataDateTimeFieldT::schemaType(ModelXmlElementT &aSchema) const
{
    return ensurePatternType(aSchema, QStringLiteral("DatumTijdType"),
                             kDatePattern + QStringLiteral("( [0-9]{2}:[0-9]{2}:[0-9]{2})?"));
}

bool DataDateTimeFieldT::assignValueFrom(const DataFieldT &anOther)
{
    return assignValueOrNull(*this, fieldCast<DataDateTimeFieldT>(anOther));
}

std::optional<DataValueT> DataBooleanFieldT::convert(const DataValueT &aValue) const
{
    if (const auto value = aValue.toBoolean())
        return DataValueT::fromBoolean(*value);
    return std::nullopt;
}

DataValueT DataBooleanFieldT::getValueAsText() const
{
    if (isNull())
        return DataValueT::null();
    return DataValueT::fromText(getValue() ? QStringLiteral("true") : QStringLiteral("false"));
}

QString DataBooleanFieldT::schemaType(ModelXmlElementT &aSchema) const
{
    return ensureSimpleType(aSchema, className(), [](ModelXmlElementT &aRestriction) {
        appendEnumerationValue(aRestriction, QStringLiteral("true"));
        appendEnumerationValue(aRestriction, QStringLiteral("false"));
        appendEnumerationValue(aRestriction, QString());
    });
}

bool DataBooleanFieldT::assignValueFrom(const DataFieldT &anOther)
{
    // Null is not carried over: it becomes false.
    setValue(fieldCast<DataBooleanFieldT>(anOther).getValue());
    return true;
}

std::optional<DataValueT> DataStringFieldT::convert(const DataValueT &aValue) const
{
    if (auto value = aValue.toText())
        return DataValueT::fromText(std::move(*value));
    return std::nullopt;
}

bool DataStringFieldT::differs(const DataFieldT &anOther, DataDiffListT *aList) const
{
    // Null, unassigned and the empty text are all the empty text here.
    const DataStringFieldT &other = fieldCast<DataStringFieldT>(anOther);
    if (getValue() == other.getValue())
        return false;
    if (aList)
        aList->push_back(DataDiffT::fields(DataDiffT::ValueChanged, this, &other));
    return true;
}

bool DataStringFieldT::assignValueFrom(const DataFieldT &anOther)
{
    // A null text becomes an empty text.
    setValue(fieldCast<DataStringFieldT>(anOther).getValue());
    return true;
}

DataEnumerationFieldT::DataEnumerationFieldT(QString aName, const EnumerationT &anEnumeration)
    : DataSimpleFieldT(std::move(aName)), fEnumeration(&anEnumeration)
{
}

QString DataEnumerationFieldT::getDisplayName() const
{
    if (isNull())
        return QString();
    return fEnumeration->displayNameForValue(getValue());
}

std::optional<DataValueT> DataEnumerationFieldT::convert(const DataValueT &aValue) const
{
    if (const auto value = aValue.toInteger())
        return DataValueT::fromInteger(*value);
    return std::nullopt;
}

QString DataEnumerationFieldT::schemaType(ModelXmlElementT &aSchema) const
{
    return ensureSimpleType(aSchema, className(), [this](ModelXmlElementT &aRestriction) {
        // The XML holds the stored values; the display names document them.
        std::set<int> written;
        for (int i = 0; i < fEnumeration->count(); ++i) {
            const int value = fEnumeration->valueForIndex(i);
            if (written.insert(value).second)
                appendEnumerationValue(aRestriction, QString::number(value), fEnumeration->displayNameForIndex(i));
        }
        appendEnumerationValue(aRestriction, QString());
    });
}

bool DataEnumerationFieldT::assignValueFrom(const DataFieldT &anOther)
{
    return assignValueOrNull(*this, fieldCast<DataEnumerationFieldT>(anOther));
}

// ---------------------------------------------------------------------------
// DataCompositeFieldT

DataCompositeFieldT::~DataCompositeFieldT()
{
    removeAllFields();
}

DataFieldT &DataCompositeFieldT::getFields(int anIndex)
{
    if (anIndex < 0 || anIndex >= getFieldCount())
        throw EListError(anIndex);
    return *fFields[anIndex];
}

const DataFieldT &DataCompositeFieldT::getFields(int anIndex) const
{
    if (anIndex < 0 || anIndex >= getFieldCount())
        throw EListError(anIndex);
    return *fFields[anIndex];
}

DataFieldT *DataCompositeFieldT::getFieldForName(const QString &aName) const
{
    for (const auto &field : fFields) {
        if (SameTextI(field->getName(), aName))
            return field.get();
    }
    return nullptr;
}

DataFieldT *DataCompositeFieldT::getFieldForPath(const QString &aPath) const
{
    const qsizetype dot = aPath.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return getFieldForName(aPath);
    auto *composite = dynamic_cast<DataCompositeFieldT *>(getFieldForName(aPath.left(dot)));
    return composite ? composite->getFieldForPath(aPath.mid(dot + 1)) : nullptr;
}

DataFieldT &DataCompositeFieldT::addField(std::unique_ptr<DataFieldT> aField)
{
    DataFieldT &result = *aField;
    result.fParent = this;
    fFields.push_back(std::move(aField));
    return result;
}

DataFieldT &DataCompositeFieldT::adoptField(DataFieldT *aField)
{
    return addField(std::unique_ptr<DataFieldT>(aField));
}

void DataCompositeFieldT::removeAllFields()
{
    // Taken out of the list first, so whatever runs while a field is freed
    // (destroy notifications) never meets a half-freed list.
    std::vector<std::unique_ptr<DataFieldT>> fields;
    fields.swap(fFields);
    for (auto &field : fields)
        field.reset();
}

bool DataCompositeFieldT::fieldsDiffer(const DataCompositeFieldT &anOther, DataDiffListT *aList) const
{
    bool result = false;
    for (int i = 0; i < getFieldCount(); ++i) {
        if (fFields[i]->differs(anOther.getFields(i), aList))
            result = true;
    }
    return result;
}

void DataCompositeFieldT::assignValues(const DataCompositeFieldT &anOther)
{
    for (int i = 0; i < anOther.getFieldCount(); ++i) {
        DataFieldT &own = getFields(i);
        if (!own.assignValueFrom(anOther.getFields(i)))
            throw ETarvoError(QStringLiteral("Unknown datafield in field[%1] %2").arg(i).arg(own.className()));
    }
}

void DataCompositeFieldT::copyFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus)
{
    const DataCompositeFieldT &source = fieldCast<DataCompositeFieldT>(aSource);
    for (int i = 0; i < getFieldCount(); ++i)
        fFields[i]->copyFrom(source.getFields(i), aStatus);
}

void DataCompositeFieldT::copyLinksFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus)
{
    const DataCompositeFieldT &source = fieldCast<DataCompositeFieldT>(aSource);
    for (int i = 0; i < getFieldCount(); ++i)
        fFields[i]->copyLinksFrom(source.getFields(i), aStatus);
}

ModelXmlElementT *DataCompositeFieldT::writeXML(ModelXmlElementT &aParent) const
{
    ModelXmlElementT &element = aParent.appendChild(getName());
    writeSubFieldsXML(element);
    return &element;
}

void DataCompositeFieldT::writeSubFieldsXML(ModelXmlElementT &anElement) const
{
    for (const bool structured : {true, false}) {
        for (const auto &field : fFields) {
            if (field->isStructured() != structured)
                continue;
            try {
                field->writeXML(anElement);
            } catch (const EModelXmlError &) {
                throw; // already names the innermost field
            } catch (const std::exception &) {
                throw EModelXmlError(QStringLiteral("Fout bij uitlezen van het veld ") + field->getName());
            }
        }
    }
}

void DataCompositeFieldT::readXML(const ModelXmlElementT &anElement)
{
    changed();
    readSubFieldsXML(anElement);
}

void DataCompositeFieldT::readSubFieldsXML(const ModelXmlElementT &anElement)
{
    for (const bool structured : {true, false}) {
        for (const auto &field : fFields) {
            if (field->isStructured() != structured)
                continue;
            if (const ModelXmlElementT *child = anElement.firstChildNamed(field->getName()))
                field->readXML(*child);
        }
    }
}

void DataCompositeFieldT::writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const
{
    if (!fOwnerObject) {
        writeSubFieldsXSD(appendComplexSequence(appendSchemaElement(aSequence, getName())), aSchema);
        return;
    }
    // An object's root: a "_Root" element of the type named after the class,
    // defined once per schema (which also ends the walk for classes that
    // contain themselves).
    const QString typeName = fOwnerObject->className();
    appendSchemaElement(aSequence, kRootName, typeName);
    if (schemaHasType(aSchema, typeName))
        return;
    ModelXmlElementT &type = aSchema.appendChild(QStringLiteral("xsd:complexType"));
    type.setAttribute(QStringLiteral("name"), typeName);
    writeSubFieldsXSD(type.appendChild(QStringLiteral("xsd:sequence")), aSchema);
}

void DataCompositeFieldT::writeSubFieldsXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const
{
    for (const bool structured : {true, false}) {
        for (const auto &field : fFields) {
            if (field->isStructured() == structured)
                field->writeXSD(aSequence, aSchema);
        }
    }
}

void DataCompositeFieldT::accept(DataObjectVisitorT &aVisitor)
{
    if (!aVisitor.visitCompositeBegin(*this))
        return;
    for (int i = 0; i < getFieldCount(); ++i)
        fFields[i]->accept(aVisitor);
    aVisitor.visitCompositeEnd(*this);
}

bool DataCompositeFieldT::differs(const DataFieldT &anOther, DataDiffListT *aList) const
{
    const DataCompositeFieldT &other = fieldCast<DataCompositeFieldT>(anOther);
    if (!aList)
        return fieldsDiffer(other, nullptr);
    const bool result = fieldsDiffer(other, nullptr);
    if (result && getName() != kRootName) {
        DataDiffT heading = DataDiffT::fields(DataDiffT::Heading, this, &other);
        heading.caption = getName();
        aList->push_back(std::move(heading));
        aList->push_back(DataDiffT::captionOnly(getName()));
    }
    aList->push_back(DataDiffT::levelChange(+1));
    fieldsDiffer(other, aList);
    aList->push_back(DataDiffT::levelChange(-1));
    return result;
}

void DataCompositeFieldT::clear()
{
    for (int i = 0; i < getFieldCount(); ++i)
        fFields[i]->clear();
}

// ---------------------------------------------------------------------------
// Container fields

DataContainerFieldT::DataContainerFieldT(QString aName, const DataClassT &anItemClass)
    : DataFieldT(std::move(aName)), fItemClass(&anItemClass)
{
}

void DataContainerFieldT::adopt(DataObjectT &anObject)
{
    anObject.fOwnerField = this;
}

DataArrayFieldT::~DataArrayFieldT()
{
    // Out of the list first, then freed first to last.
    std::vector<std::unique_ptr<DataObjectT>> items;
    items.swap(fItems);
    for (auto &item : items)
        item.reset();
}

DataObjectT &DataArrayFieldT::getObjects(int anIndex)
{
    if (anIndex < 0 || anIndex >= getCount())
        throw EListError(anIndex);
    return *fItems[anIndex];
}

const DataObjectT &DataArrayFieldT::getObjects(int anIndex) const
{
    if (anIndex < 0 || anIndex >= getCount())
        throw EListError(anIndex);
    return *fItems[anIndex];
}

int DataArrayFieldT::indexOf(const DataObjectT *anObject) const
{
    for (int i = 0; i < getCount(); ++i) {
        if (fItems[i].get() == anObject)
            return i;
    }
    return -1;
}

DataObjectT &DataArrayFieldT::addNew()
{
    std::unique_ptr<DataObjectT> item = getItemClass().create();
    adopt(*item);
    DataObjectT &result = *item;
    fItems.push_back(std::move(item));
    changed();
    return result;
}

void DataArrayFieldT::remove(const DataObjectT *anObject)
{
    const int index = indexOf(anObject);
    if (index >= 0) {
        std::unique_ptr<DataObjectT> item = std::move(fItems[index]);
        fItems.erase(fItems.begin() + index);
        item.reset();
    }
    changed();
}

void DataArrayFieldT::removeAt(int anIndex)
{
    if (anIndex < 0 || anIndex >= getCount())
        throw EListError(anIndex);
    std::unique_ptr<DataObjectT> item = std::move(fItems[anIndex]);
    fItems.erase(fItems.begin() + anIndex);
    item.reset();
    changed();
}

DataObjectT *DataArrayFieldT::addCopyOf(const DataObjectT *anObject)
{
    if (!anObject)
        return nullptr;
    DataObjectT &item = addNew();
    item.assign(*anObject);
    return &item;
}

DataObjectT *DataArrayFieldT::addCopyOf(std::unique_ptr<DataObjectT> anObject)
{
    return addCopyOf(anObject.get());
}

std::vector<std::unique_ptr<DataObjectT>> DataArrayFieldT::takeItemsFrom(int anIndex)
{
    std::vector<std::unique_ptr<DataObjectT>> taken;
    if (anIndex < 0 || anIndex >= getCount())
        return taken;
    taken.assign(std::make_move_iterator(fItems.begin() + anIndex), std::make_move_iterator(fItems.end()));
    fItems.erase(fItems.begin() + anIndex, fItems.end());
    changed();
    return taken;
}

void DataArrayFieldT::appendTaken(std::vector<std::unique_ptr<DataObjectT>> someItems)
{
    for (auto &item : someItems) {
        if (!item)
            continue;
        adopt(*item);
        fItems.push_back(std::move(item));
    }
    changed();
}

void DataArrayFieldT::copyFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus)
{
    const DataArrayFieldT &source = fieldCast<DataArrayFieldT>(aSource);
    // Existing items are reused in place, missing ones added, surplus removed.
    for (int i = 0; i < source.getCount(); ++i) {
        DataObjectT &target = i < getCount() ? *fItems[i] : addNew();
        aStatus.addCopy(source.getObjects(i), target);
        target.copyFrom(source.getObjects(i), aStatus);
    }
    while (getCount() > source.getCount())
        removeAt(getCount() - 1);
}

void DataArrayFieldT::copyLinksFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus)
{
    const DataArrayFieldT &source = fieldCast<DataArrayFieldT>(aSource);
    for (int i = 0; i < getCount(); ++i)
        fItems[i]->copyLinksFrom(source.getObjects(i), aStatus);
}

ModelXmlElementT *DataArrayFieldT::writeXML(ModelXmlElementT &aParent) const
{
    ModelXmlElementT &element = aParent.appendChild(getName());
    for (const auto &item : fItems)
        item->writeXML(element);
    return &element;
}

void DataArrayFieldT::readXML(const ModelXmlElementT &anElement)
{
    changed();
    clear();
    for (int i = 0; i < anElement.childCount(); ++i) {
        // A document read from outside pays for every object it makes.
        ModelXml::chargeNewItem(getItemClass(), anElement.child(i));
        addNew().readXML(anElement.child(i));
    }
}

void DataArrayFieldT::writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const
{
    ModelXmlElementT &sequence = appendComplexSequence(appendSchemaElement(aSequence, getName()));
    // The item class's schema, from a prototype when the list is empty.
    std::unique_ptr<DataObjectT> prototype;
    const DataObjectT *item = fItems.empty() ? nullptr : fItems.front().get();
    if (!item) {
        prototype = getItemClass().create();
        item = prototype.get();
    }
    item->writeXSD(sequence, aSchema);
    ModelXmlElementT &itemElement = sequence.child(sequence.childCount() - 1);
    itemElement.setAttribute(QStringLiteral("minOccurs"), QStringLiteral("0"));
    itemElement.setAttribute(QStringLiteral("maxOccurs"), QStringLiteral("unbounded"));
}

void DataArrayFieldT::accept(DataObjectVisitorT &aVisitor)
{
    if (!aVisitor.visitArrayBegin(*this))
        return;
    for (int i = 0; i < getCount(); ++i)
        fItems[i]->accept(aVisitor);
    aVisitor.visitArrayEnd(*this);
}

bool DataArrayFieldT::differs(const DataFieldT &anOther, DataDiffListT *aList) const
{
    const DataArrayFieldT &other = fieldCast<DataArrayFieldT>(anOther);
    if (!aList)
        return compareItems(other, nullptr);
    const bool result = compareItems(other, nullptr);
    if (result)
        aList->push_back(DataDiffT::fields(DataDiffT::ValueChanged, this, &other));
    compareItems(other, aList);
    return result;
}

bool DataArrayFieldT::compareItems(const DataArrayFieldT &anOther, DataDiffListT *aList) const
{
    // Items are paired through the other list's copiedFrom links; items
    // without such a link are not compared.
    bool result = false;
    for (int i = 0; i < anOther.getCount(); ++i) {
        const DataObjectT &item = anOther.getObjects(i);
        const DataLinkFieldT *copiedFrom = item.getCopiedFrom();
        if (!copiedFrom)
            continue;
        if (const DataObjectT *original = copiedFrom->getLinkedObject()) {
            if (original->differs(item, aList))
                result = true;
        } else {
            if (aList)
                aList->push_back(DataDiffT::objects(DataDiffT::OwnNull, nullptr, &item));
            result = true;
        }
    }
    return result;
}

void DataArrayFieldT::clear()
{
    if (fItems.empty())
        return;
    std::vector<std::unique_ptr<DataObjectT>> items;
    items.swap(fItems);
    while (!items.empty())
        items.pop_back(); // last first
    changed();
}

void DataArrayFieldT::appendCopiesOf(const DataArrayFieldT &anOther)
{
    for (int i = 0; i < anOther.getCount(); ++i)
        addNew().assign(anOther.getObjects(i));
}

DataObjectFieldT::DataObjectFieldT(QString aName, const DataClassT &anItemClass)
    : DataContainerFieldT(std::move(aName), anItemClass), fObject(anItemClass.create())
{
    adopt(*fObject);
}

DataObjectFieldT::~DataObjectFieldT()
{
    fObject.reset();
}

void DataObjectFieldT::copyFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus)
{
    const DataObjectFieldT &source = fieldCast<DataObjectFieldT>(aSource);
    aStatus.addCopy(source.getObject(), *fObject);
    fObject->copyFrom(source.getObject(), aStatus);
}

void DataObjectFieldT::copyLinksFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus)
{
    fObject->copyLinksFrom(fieldCast<DataObjectFieldT>(aSource).getObject(), aStatus);
}

ModelXmlElementT *DataObjectFieldT::writeXML(ModelXmlElementT &aParent) const
{
    ModelXmlElementT &element = aParent.appendChild(getName());
    fObject->writeXML(element);
    return &element;
}

void DataObjectFieldT::readXML(const ModelXmlElementT &anElement)
{
    changed();
    if (anElement.childCount() > 0)
        fObject->readXML(anElement.child(0));
}

void DataObjectFieldT::writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const
{
    fObject->writeXSD(appendComplexSequence(appendSchemaElement(aSequence, getName())), aSchema);
}

void DataObjectFieldT::accept(DataObjectVisitorT &aVisitor)
{
    if (!aVisitor.visitObjectFieldBegin(*this))
        return;
    fObject->accept(aVisitor);
    aVisitor.visitObjectFieldEnd(*this);
}

bool DataObjectFieldT::differs(const DataFieldT &anOther, DataDiffListT *aList) const
{
    return fObject->differs(fieldCast<DataObjectFieldT>(anOther).getObject(), aList);
}

void DataObjectFieldT::clear()
{
    fObject->clear();
}

void DataObjectFieldT::assignObjectFrom(const DataObjectFieldT &anOther)
{
    fObject->assign(anOther.getObject());
}

// ---------------------------------------------------------------------------
// DataLinkFieldT

namespace {

DestroyCallbackT linkCallback(DataLinkFieldT *aLink)
{
    return DestroyCallbackT::of<&DataLinkFieldT::linkedObjectDestroyed>(aLink);
}

} // namespace

DataLinkFieldT::DataLinkFieldT(QString aName, const DataClassT &aLinkedClass)
    : DataFieldT(std::move(aName)), fLinkedClass(&aLinkedClass)
{
}

DataLinkFieldT::~DataLinkFieldT()
{
    if (fLinkedObject)
        unlink();
}

void DataLinkFieldT::setLinkedObject(DataObjectT *anObject)
{
    if (anObject == fLinkedObject)
        return;
    if (fLinkedObject)
        unlink();
    if (anObject)
        link(*anObject);
}

void DataLinkFieldT::link(DataObjectT &anObject)
{
    if (fLinkedObject)
        fLinkedObject->destroyReceivers().removeReceiver(linkCallback(this));
    fLinkedObject = &anObject;
    anObject.destroyReceivers().addReceiver(linkCallback(this));
    changed();
}

void DataLinkFieldT::unlink()
{
    if (fLinkedObject)
        fLinkedObject->destroyReceivers().removeReceiver(linkCallback(this));
    fLinkedObject = nullptr;
    changed();
}

void DataLinkFieldT::linkedObjectDestroyed(DataObjectT &)
{
    unlink();
}

void DataLinkFieldT::copyFrom(const DataFieldT &aSource, DataCopyStatusT &)
{
    fieldCast<DataLinkFieldT>(aSource);
    setLinkedObject(nullptr); // restored by copyLinksFrom
}

void DataLinkFieldT::copyLinksFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus)
{
    DataObjectT *target = fieldCast<DataLinkFieldT>(aSource).getLinkedObject();
    if (!target)
        return;
    DataObjectT *copy = aStatus.getCopy(target);
    setLinkedObject(copy ? copy : target);
}

ModelXmlElementT *DataLinkFieldT::writeXML(ModelXmlElementT &) const
{
    return nullptr;
}

void DataLinkFieldT::accept(DataObjectVisitorT &aVisitor)
{
    aVisitor.visitLinkField(*this);
}
