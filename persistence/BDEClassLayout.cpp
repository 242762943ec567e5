#include "persistence/BDEClassLayout.h"

#include "core/model/ModelObject.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/BDEObjectStorage.h"

#include <algorithm>

BDEFieldKindT fieldKindOf(const DataFieldT *aField)
{
    if (dynamic_cast<const DataSimpleFieldT *>(aField))
        return BDEFieldKindT::Simple;
    if (dynamic_cast<const DataObjectFieldT *>(aField))
        return BDEFieldKindT::ObjectField;
    if (dynamic_cast<const DataArrayFieldT *>(aField))
        return BDEFieldKindT::ArrayField;
    if (dynamic_cast<const DataLinkFieldT *>(aField))
        return BDEFieldKindT::Link;
    return BDEFieldKindT::Other;
}

BDELiteralKindT literalKindOf(const DataFieldT &aField)
{
    // The order of the writer's table: the first class that fits decides.
    if (dynamic_cast<const DataStringFieldT *>(&aField))
        return BDELiteralKindT::Text;
    if (dynamic_cast<const DataIntegerFieldT *>(&aField))
        return BDELiteralKindT::Integer;
    if (dynamic_cast<const DataEnumerationFieldT *>(&aField))
        return BDELiteralKindT::Enumeration;
    if (dynamic_cast<const DataBooleanFieldT *>(&aField))
        return BDELiteralKindT::Boolean;
    if (dynamic_cast<const DataDateFieldT *>(&aField))
        return BDELiteralKindT::Date;
    if (dynamic_cast<const DataDateTimeFieldT *>(&aField))
        return BDELiteralKindT::DateTime;
    if (dynamic_cast<const DataFloatFieldT *>(&aField))
        return BDELiteralKindT::Float;
    return BDELiteralKindT::Null;
}

// ---- places --------------------------------------------------------------------------------

BDEFieldPlaceT BDEFieldPlaceT::of(const DataFieldT &aField)
{
    BDEFieldPlaceT place;
    for (const DataFieldT *field = &aField; field->getParent(); field = field->getParent()) {
        const DataCompositeFieldT &parent = *field->getParent();
        int position = 0;
        while (position < parent.getFieldCount() && &parent.getFields(position) != field)
            ++position;
        place.fSteps.push_back({position, parent.getFieldCount(), field->getName()});
    }
    std::reverse(place.fSteps.begin(), place.fSteps.end());
    return place;
}

namespace {

// Field names are mostly the literals of the classes' constructors, so the
// prototype's name and the object's share their text: equal without a look
// at the characters.
bool sameName(const QString &aName, const QString &anOther)
{
    return (aName.constData() == anOther.constData() && aName.size() == anOther.size()) || aName == anOther;
}

} // namespace

DataFieldT *BDEFieldPlaceT::find(const DataObjectT &anObject) const
{
    const DataCompositeFieldT *composite = &anObject.root();
    DataFieldT *field = nullptr;
    for (const StepT &step : fSteps) {
        if (!composite || composite->getFieldCount() != step.count)
            return nullptr;
        field = const_cast<DataFieldT *>(&composite->getFields(step.position));
        if (!sameName(field->getName(), step.name))
            return nullptr;
        // Only the last step may be other than a composite; a path goes down
        // through composites only.
        composite = &step == &fSteps.back() ? nullptr : dynamic_cast<const DataCompositeFieldT *>(field);
    }
    return field;
}

// ---- the layout ----------------------------------------------------------------------------

namespace {

std::vector<BDEClassLayoutT::WrittenFieldT> writtenFieldsOf(const DataCompositeFieldT &aComposite,
                                                            const StringDictionaryT &aMapping)
{
    std::vector<BDEClassLayoutT::WrittenFieldT> fields;
    fields.reserve(static_cast<size_t>(aComposite.getFieldCount()));
    for (int i = 0; i < aComposite.getFieldCount(); ++i) {
        const DataFieldT &field = aComposite.getFields(i);
        BDEClassLayoutT::WrittenFieldT written;
        written.name = field.getName();
        written.column = aMapping.getValueForKey(field.getPath());
        written.literal = literalKindOf(field);
        if (const auto *composite = dynamic_cast<const DataCompositeFieldT *>(&field))
            written.fields = writtenFieldsOf(*composite, aMapping);
        fields.push_back(std::move(written));
    }
    return fields;
}

} // namespace

BDEClassLayoutT::BDEClassLayoutT(const BDEDataClassStorageDescriptionT &aDescription) : fDescription(aDescription)
{
    const std::unique_ptr<DataObjectT> prototype = aDescription.dataClass().create();
    const StringDictionaryT &mapping = aDescription.fieldMapping();
    CorrelationFieldNameGeneratorT names(QStringLiteral("field"));
    fColumns.reserve(static_cast<size_t>(mapping.getCount()));
    for (int i = 0; i < mapping.getCount(); ++i) {
        ColumnT column;
        column.path = mapping.getKeys(i);
        column.column = mapping.getValues(i);
        column.alias = names.next();
        column.secondAlias = column.alias + QStringLiteral("_1");
        if (const DataFieldT *field = prototype->getFieldForPath(column.path)) {
            column.kind = fieldKindOf(field);
            column.place = BDEFieldPlaceT::of(*field);
            addHeldClass(*field, column.kind);
        }
        fColumns.push_back(std::move(column));
    }
    fWrittenFields = writtenFieldsOf(prototype->root(), mapping);
}

BDEClassLayoutT::~BDEClassLayoutT() = default;

void BDEClassLayoutT::addHeldClass(const DataFieldT &aField, BDEFieldKindT aKind)
{
    // The class the reader asks rows of: an object field's object as created,
    // an array's item class.
    const DataClassT *held = nullptr;
    if (aKind == BDEFieldKindT::ObjectField)
        held = &static_cast<const DataObjectFieldT &>(aField).getObject().getDataClass();
    else if (aKind == BDEFieldKindT::ArrayField)
        held = &static_cast<const DataContainerFieldT &>(aField).getItemClass();
    if (held && std::find(fHeldClasses.begin(), fHeldClasses.end(), held) == fHeldClasses.end())
        fHeldClasses.push_back(held);
}

const DataClassT &BDEClassLayoutT::dataClass() const { return fDescription.dataClass(); }

const QString &BDEClassLayoutT::tableName() const { return fDescription.tableName(); }

DataFieldT *BDEClassLayoutT::fieldOf(const DataObjectT &anObject, const ColumnT &aColumn, BDEFieldKindT &aKind) const
{
    if (DataFieldT *field = aColumn.place.find(anObject)) {
        aKind = aColumn.kind;
        return field;
    }
    DataFieldT *field = anObject.getFieldForPath(aColumn.path);
    aKind = fieldKindOf(field);
    return field;
}
