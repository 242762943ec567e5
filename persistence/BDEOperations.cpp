#include "persistence/BDEOperations.h"

#include "core/base/Texts.h"
#include "core/platform/Log.h"
#include "persistence/BDEReadOrder.h"
#include "persistence/DatabaseSession.h"

#include <unordered_map>

namespace {

// Container keys of one statement at most; keeps statements a sane length.
constexpr int kKeysPerStatement = 500;

// Where the connection keeps selects prepared, the keys of a level are
// bound to a list of one of these lengths, padded with a repeat of the last
// key (IN ignores repeats), so the reads of any tree share a few statements.
constexpr int kKeyListLengths[] = {1, 4, 16, 64, 256, kKeysPerStatement};

int keyListLength(int aKeys)
{
    for (const int length : kKeyListLengths)
        if (aKeys <= length)
            return length;
    return aKeys;
}

std::optional<qint32> integerOf(const QVariant &aValue)
{
    if (!aValue.isValid() || aValue.isNull())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = aValue.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace

// ---- reading ----------------------------------------------------------------------------

// Positions of the columns of one answered select: the three that tie the
// rows into a tree, and per layout column its correlation name and that name
// with "_1" (-1: the row has no such column, which reads as Empty).
struct BDEObjectTreeReaderT::RowColumnsT
{
    int objectId = -1;
    int objectRef = -1;
    int fieldRef = -1;
    std::vector<std::pair<int, int>> values;

    RowColumnsT(const SQLResultSetT &aRows, const BDEClassLayoutT &aLayout)
    {
        values.reserve(aLayout.columns().size());
        if (inSelectOrder(aRows, aLayout))
            return;
        objectId = aRows.fieldIndex(QStringLiteral("ObjectID"));
        objectRef = aRows.fieldIndex(QStringLiteral("ObjectRef"));
        fieldRef = aRows.fieldIndex(QStringLiteral("FieldRef"));
        values.clear();
        for (const auto &column : aLayout.columns())
            values.emplace_back(aRows.fieldIndex(column.alias), aRows.fieldIndex(column.secondAlias));
    }

private:
    // The answer has exactly the columns the reader's select asks, in its
    // order (the usual case): every name is distinct and none ends in "_1",
    // so the positions are those a look-up by name gives, without one.
    bool inSelectOrder(const SQLResultSetT &aRows, const BDEClassLayoutT &aLayout)
    {
        const auto &columns = aLayout.columns();
        constexpr int kTies = 3;
        if (aRows.fieldCount() != kTies + static_cast<int>(columns.size())
            || !SameTextI(aRows.getFieldNames(0), QStringLiteral("ObjectID"))
            || !SameTextI(aRows.getFieldNames(1), QStringLiteral("ObjectRef"))
            || !SameTextI(aRows.getFieldNames(2), QStringLiteral("FieldRef")))
            return false;
        for (size_t i = 0; i < columns.size(); ++i) {
            const int position = kTies + static_cast<int>(i);
            if (!SameTextI(aRows.getFieldNames(position), columns[i].alias))
                return false;
            values.emplace_back(position, -1);
        }
        objectId = 0;
        objectRef = 1;
        fieldRef = 2;
        return true;
    }
};

const BDEClassLayoutT &BDEObjectTreeReaderT::layoutOf(const DataClassT &aClass) const
{
    const BDEClassLayoutT *layout = fStore.classLayout(aClass);
    if (!layout)
        throw ETarvoError(QStringLiteral("No storage description found for class ") + aClass.name());
    return *layout;
}

std::unique_ptr<SQLSelectCommandT> BDEObjectTreeReaderT::newSelect(const BDEClassLayoutT &aLayout) const
{
    auto select = fStore.commandBuilder().newSelect(aLayout.tableName());
    select->addField(QStringLiteral("ObjectID"));
    select->addField(QStringLiteral("ObjectRef"));
    select->addField(QStringLiteral("FieldRef"));
    for (const auto &column : aLayout.columns())
        select->addField(column.column, column.alias);
    return select;
}

SQLSelectCommandT &BDEObjectTreeReaderT::selectOf(const BDEClassLayoutT &aLayout)
{
    std::unique_ptr<SQLSelectCommandT> &select = fStore.keptTreeSelect(aLayout);
    if (!select)
        select = newSelect(aLayout);
    return *select;
}

std::unique_ptr<SQLSelectCommandT> BDEObjectTreeReaderT::buildSelect(const DataClassT &aClass, CorrelationMapT &aMap) const
{
    const BDEClassLayoutT &layout = layoutOf(aClass);
    auto select = newSelect(layout);
    for (const auto &column : layout.columns())
        aMap.emplace_back(column.path, column.alias);
    return select;
}

void BDEObjectTreeReaderT::fillValues(DataObjectT &anObject, const SQLResultSetT &aRow, const CorrelationMapT &aMap)
{
    anObject.clear();
    for (const auto &[path, name] : aMap) {
        auto *field = dynamic_cast<DataSimpleFieldT *>(anObject.getFieldForPath(path));
        if (!field)
            continue;
        field->setValue(DataValueT::fromVariant(aRow.getValueForFieldName(name)));
        if (field->isNull())
            field->setValue(DataValueT::fromVariant(aRow.getValueForFieldName(name + QStringLiteral("_1"))));
    }
}

void BDEObjectTreeReaderT::readRow(DataObjectT &anObject, qint32 aKey, const SQLResultSetT &aRow,
                                   const BDEClassLayoutT &aLayout, const RowColumnsT &aColumns)
{
    // The values, as fillValues sets them.
    anObject.clear();
    const auto &columns = aLayout.columns();
    fFields.clear();
    for (const auto &column : columns) {
        BDEFieldKindT kind = BDEFieldKindT::Other;
        DataFieldT *field = aLayout.fieldOf(anObject, column, kind);
        fFields.emplace_back(field, kind);
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        if (fFields[i].second != BDEFieldKindT::Simple)
            continue;
        auto *field = static_cast<DataSimpleFieldT *>(fFields[i].first);
        const auto [first, second] = aColumns.values[i];
        field->setValue(DataValueT::fromVariant(aRow.getFieldValues(first)));
        if (!field->isNull())
            continue;
        // A column the answer lacks reads as null, which a cleared field
        // already holds.
        if (second >= 0)
            field->setValue(DataValueT::fromVariant(aRow.getFieldValues(second)));
        else if (field->value().isUnassigned())
            field->setValue(DataValueT::null());
    }

    // The entry, the containers to read next and the links to set at the end.
    BDEObjectStorageT *entry = fStorage->getStorageForObject(&anObject);
    const bool fresh = entry == nullptr;
    if (fresh)
        entry = &fStorage->addEntry(anObject, aKey);
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto [field, kind] = fFields[i];
        if (kind == BDEFieldKindT::ObjectField || kind == BDEFieldKindT::ArrayField) {
            const std::optional<qint32> value = integerOf(aRow.getFieldValues(aColumns.values[i].first));
            auto *container = static_cast<DataContainerFieldT *>(field);
            if (value) {
                const bool isObjectField = kind == BDEFieldKindT::ObjectField;
                const DataClassT *held = isObjectField
                                             ? &static_cast<DataObjectFieldT *>(field)->getObject().getDataClass()
                                             : &container->getItemClass();
                fNext.push_back({container, *value, aKey, isObjectField, held});
            }
            if (fresh && !value)
                throw ETarvoDBError(QStringLiteral("Database Error: missing container-field id voor het veld: \"")
                                    + columns[i].path + QStringLiteral("\" van object \"") + anObject.className()
                                    + QStringLiteral("\"\rDit betekent dat het bijbehorende databaseveld NULL bevat "
                                                     "terwijl hierin een verwijzing naar een andere tabel moet staan. "
                                                     "De database is corrupt. Vraag uw helpdesk om hulp."));
            if (fresh)
                entry->setFieldKey(container, *value);
        } else if (kind == BDEFieldKindT::Link) {
            if (const std::optional<qint32> value = integerOf(aRow.getFieldValues(aColumns.values[i].first)))
                fLinks.push_back({static_cast<DataLinkFieldT *>(field), *value});
        }
    }
}

void BDEObjectTreeReaderT::readClass(const DataClassT &aHeld, const std::vector<PendingContainer> &aGroup)
{
    const BDEClassLayoutT &layout = layoutOf(aHeld);
    const bool bound = fStore.session().keepsSelectsPrepared();
    std::unordered_map<qint32, const PendingContainer *> byKey;
    for (size_t start = 0; start < aGroup.size(); start += kKeysPerStatement) {
        const size_t end = std::min(aGroup.size(), start + kKeysPerStatement);
        byKey.clear();
        auto keys = std::make_unique<SQLListNodeT>();
        QVariantList values;
        for (size_t i = start; i < end; ++i) {
            if (!byKey.emplace(aGroup[i].key, &aGroup[i]).second)
                continue;
            if (bound)
                values << aGroup[i].key;
            else
                keys->add(sqlIntegerNode(aGroup[i].key));
        }
        if (bound) {
            const int length = keyListLength(static_cast<int>(values.size()));
            while (values.size() < length)
                values << values.back();
            for (int i = 0; i < length; ++i)
                keys->add(sqlPlaceholderNode());
        }
        SQLSelectCommandT &select = selectOf(layout);
        select.setWhere(std::make_unique<SQLBinaryNodeT>(SQLOperatorT::In, sqlTableFieldNode(QStringLiteral("FieldRef")),
                                                         std::move(keys)));
        std::unordered_map<const PendingContainer *, int> rowsRead;
        auto rows = fStore.openQuery(select.getText(), values);
        if (!rows)
            continue;
        const RowColumnsT columns(*rows, layout);
        for (; !rows->isEof(); rows->next()) {
            const auto fieldRef = integerOf(rows->getFieldValues(columns.fieldRef));
            const auto objectRef = integerOf(rows->getFieldValues(columns.objectRef));
            if (!fieldRef)
                continue;
            const auto found = byKey.find(*fieldRef);
            if (found == byKey.end() || !objectRef || *objectRef != found->second->owner)
                continue;
            const PendingContainer &pending = *found->second;
            const auto key = integerOf(rows->getFieldValues(columns.objectId));
            if (pending.isObjectField) {
                if (rowsRead[&pending]++ > 0 || !key)
                    continue; // only the first row fills the held object
                readRow(static_cast<DataObjectFieldT *>(pending.field)->getObject(), *key, *rows, layout, columns);
            } else {
                DataObjectT &item = static_cast<DataArrayFieldT *>(pending.field)->addNew();
                if (key)
                    readRow(item, *key, *rows, layout, columns);
            }
        }
    }
}

void BDEObjectTreeReaderT::readPending(const BDEReadOrderT &anOrder)
{
    // One class at a time, the first in the read order among those waiting,
    // with every container waiting for it: a class below containers at
    // several depths of the tree is asked for once, not once per depth.
    std::vector<PendingContainer> group;
    while (!fNext.empty()) {
        const DataClassT *next = fNext.front().held;
        int place = anOrder.placeOf(*next);
        for (const PendingContainer &pending : fNext)
            if (pending.held != next && anOrder.placeOf(*pending.held) < place) {
                next = pending.held;
                place = anOrder.placeOf(*next);
            }
        group.clear();
        const auto waiting = std::stable_partition(fNext.begin(), fNext.end(),
                                                   [&](const PendingContainer &p) { return p.held != next; });
        group.assign(waiting, fNext.end());
        fNext.erase(waiting, fNext.end());
        readClass(*next, group);
    }
}

std::unique_ptr<BDEObjectTreeStorageT> BDEObjectTreeReaderT::read(qint32 aKey, const QString &aClassName)
{
    const DataClassT *rootClass = fStore.configuration().baseClass;
    if (!aClassName.isEmpty()) {
        rootClass = ClassRegistryT::getInstance().getClassForName(aClassName);
        if (!rootClass)
            throw ETarvoError(QStringLiteral("The object class \"") + aClassName
                              + QStringLiteral("\" cannot be found. BDEObjectTreeReaderT.read fails"));
    }
    auto storage = std::make_unique<BDEObjectTreeStorageT>(fStore, *rootClass);
    fStorage = storage.get();
    fNext.clear();
    fLinks.clear();

    const BDEClassLayoutT &layout = layoutOf(*rootClass);
    SQLSelectCommandT &select = selectOf(layout);
    select.setWhere(sqlEquals(sqlCorrelationNode(QStringLiteral("ObjectID")), sqlIntegerNode(aKey)));
    auto rows = fStore.openQuery(select.getText());
    if (!rows || rows->isEof())
        throw EStorageNotFoundError(QStringLiteral("Het gegeven met sleutel %1 is niet gevonden in de database \"%2\".")
                                .arg(aKey)
                                .arg(fStore.databaseName()));
    readRow(*storage->getObject(), aKey, *rows, layout, RowColumnsT(*rows, layout));

    readPending(fStore.readOrder(*rootClass));

    for (const auto &pending : fLinks) {
        DataObjectT *target = storage->getObjectForId(pending.key);
        if (target && target->getDataClass().inheritsFrom(pending.field->getLinkedClass()))
            pending.field->setLinkedObject(target);
        else
            pending.field->setLinkedObject(nullptr);
    }
    // Appending items and setting links counted as changes; what was read is
    // what the database holds.
    for (int i = 0; i < storage->objectStorageCount(); ++i)
        storage->getObjectStorages(i).markStored();
    fStorage = nullptr;
    return storage;
}

// ---- keys -----------------------------------------------------------------------------------

namespace {

// Counts the keys BDEIDGeneratorT will hand out: one per object without an
// entry and one per container field of such an object.
class NewKeyCounterT : public DataObjectVisitorT
{
public:
    explicit NewKeyCounterT(const BDEObjectTreeStorageT &aStorage) : fStorage(aStorage) {}

    int count() const { return fCount; }

    bool visitObjectBegin(DataObjectT &anObject) override
    {
        const bool isNew = fStorage.getStorageForObject(&anObject) == nullptr;
        fNew.push_back(isNew);
        if (isNew)
            ++fCount;
        return true;
    }
    void visitObjectEnd(DataObjectT &) override { fNew.pop_back(); }
    bool visitArrayBegin(DataArrayFieldT &) override
    {
        countContainer();
        return true;
    }
    bool visitObjectFieldBegin(DataObjectFieldT &) override
    {
        countContainer();
        return true;
    }

private:
    void countContainer()
    {
        if (!fNew.empty() && fNew.back())
            ++fCount;
    }

    const BDEObjectTreeStorageT &fStorage;
    std::vector<bool> fNew;
    int fCount = 0;
};

} // namespace

bool BDEIDGeneratorT::visitObjectBegin(DataObjectT &anObject)
{
    BDEObjectStorageT *entry = fStorage.getStorageForObject(&anObject);
    if (entry) {
        fStack.push_back({entry, false});
    } else {
        entry = &fStorage.addEntry(anObject, fStore.newKey());
        fStack.push_back({entry, true});
    }
    return true;
}

void BDEIDGeneratorT::visitObjectEnd(DataObjectT &) { fStack.pop_back(); }

void BDEIDGeneratorT::keyContainer(DataFieldT &aField)
{
    if (!fStack.empty() && fStack.back().isNew && !fStack.back().entry->getStorageForField(&aField))
        fStack.back().entry->setFieldKey(&aField, fStore.newKey());
}

bool BDEIDGeneratorT::visitArrayBegin(DataArrayFieldT &aField)
{
    keyContainer(aField);
    return true;
}

bool BDEIDGeneratorT::visitObjectFieldBegin(DataObjectFieldT &aField)
{
    keyContainer(aField);
    return true;
}

// ---- statements --------------------------------------------------------------------------------

QString BDEDeleteQueryBuilderT::buildStatement() const
{
    const auto *description = fStore.configuration().getStorageDescriptionForDataClass(fEntry.dataClass());
    if (!description)
        return {};
    auto del = fStore.commandBuilder().newDelete(description->tableName());
    del->setWhere(sqlEquals(sqlTableFieldNode(QStringLiteral("ObjectID")), sqlIntegerNode(fEntry.key())));
    return del->getText();
}

BDEFieldValueCollectorT::BDEFieldValueCollectorT(BDEObjectStoreT &aStore, const BDEObjectStorageT &anEntry,
                                                 BDEObjectTreeStorageT &aStorage, const QString &aProcedure)
    : fStore(aStore), fEntry(anEntry), fStorage(aStorage), fProcedure(aProcedure)
{
    fDescription = fStore.configuration().getStorageDescriptionForDataClass(fEntry.dataClass());
    if (!fDescription) {
        TDebug::Log(QStringLiteral("De databasedefinitie van %1 is niet gevonden bij het opbouwen van de opdracht.")
                        .arg(fEntry.dataClass().name()),
                    fProcedure);
        throw ETarvoError(QStringLiteral("Databasedefinitie niet gevonden"));
    }
    fLayout = fStore.classLayout(fEntry.dataClass());
    fValues.reserve(static_cast<size_t>(fDescription->fieldMapping().getCount()));
}

QString BDEFieldValueCollectorT::GetDatabaseVeldNaam(const DataFieldT &aField) const
{
    const QString path = aField.getPath();
    const QString column = fDescription->fieldMapping().getValueForKey(path);
    if (column.isEmpty())
        throw ETarvoError(QStringLiteral("\rHet datamodelveld \"") + path
                          + QStringLiteral("\" heeft geen bijbehorend databaseveld in de databasetabel \"")
                          + fDescription->tableName() + QStringLiteral("\", datamodel \"") + fEntry.dataClass().name()
                          + QStringLiteral("\".\rprocedure ") + fProcedure + QStringLiteral(", unit BDEOperations\r\r")
                          + QStringLiteral("Neem contact op met uw helpdesk, uw database hoort niet bij uw versie van de "
                                           "programmatuur."));
    return column;
}

std::unique_ptr<SQLLiteralT> BDEFieldValueCollectorT::literalFor(const DataSimpleFieldT &aField)
{
    return literalOf(literalKindOf(aField), aField);
}

std::unique_ptr<SQLLiteralT> BDEFieldValueCollectorT::literalOf(BDELiteralKindT aKind, const DataSimpleFieldT &aField)
{
    if (aField.isNull())
        return std::make_unique<SQLNullLiteralT>();
    switch (aKind) {
    case BDELiteralKindT::Text:
        return std::make_unique<SQLStringLiteralT>(static_cast<const DataStringFieldT &>(aField).getValue());
    case BDELiteralKindT::Integer:
        return std::make_unique<SQLIntegerLiteralT>(static_cast<const DataIntegerFieldT &>(aField).getValue());
    case BDELiteralKindT::Enumeration:
        return std::make_unique<SQLIntegerLiteralT>(static_cast<const DataEnumerationFieldT &>(aField).getValue());
    case BDELiteralKindT::Boolean:
        return std::make_unique<SQLIntegerLiteralT>(static_cast<const DataBooleanFieldT &>(aField).getValue() ? -1 : 0);
    case BDELiteralKindT::Date:
        return std::make_unique<SQLDateLiteralT>(static_cast<const DataDateFieldT &>(aField).getValue());
    case BDELiteralKindT::DateTime:
        return std::make_unique<SQLDateTimeLiteralT>(static_cast<const DataDateTimeFieldT &>(aField).getValue());
    case BDELiteralKindT::Float:
        return std::make_unique<SQLFloatLiteralT>(static_cast<const DataFloatFieldT &>(aField).getValue());
    case BDELiteralKindT::Null:
        break;
    }
    return std::make_unique<SQLNullLiteralT>();
}

bool BDEFieldValueCollectorT::visitObjectBegin(DataObjectT &)
{
    // Only the object itself; the objects of its containers have rows of their own.
    if (fInObject)
        return false;
    fInObject = true;
    return true;
}

bool BDEFieldValueCollectorT::visitCompositeBegin(DataCompositeFieldT &aField)
{
    // The first composite met is the object's root.
    if (fLevels.empty()) {
        fLevels.push_back({fLayout ? &fLayout->writtenFields() : nullptr, 0});
    } else {
        const BDEClassLayoutT::WrittenFieldT *written = nextWritten(aField);
        fLevels.push_back({written ? &written->fields : nullptr, 0});
    }
    return true;
}

void BDEFieldValueCollectorT::visitCompositeEnd(DataCompositeFieldT &)
{
    if (!fLevels.empty())
        fLevels.pop_back();
}

const BDEClassLayoutT::WrittenFieldT *BDEFieldValueCollectorT::nextWritten(const DataFieldT &aField)
{
    if (fLevels.empty())
        return nullptr;
    LevelT &level = fLevels.back();
    const int position = level.next++;
    if (!level.fields || position >= static_cast<int>(level.fields->size()))
        return nullptr;
    const BDEClassLayoutT::WrittenFieldT &written = (*level.fields)[static_cast<size_t>(position)];
    return written.name == aField.getName() ? &written : nullptr;
}

QString BDEFieldValueCollectorT::columnOf(const DataFieldT &aField, const BDEClassLayoutT::WrittenFieldT *aWritten) const
{
    // The layout's column is that of the same path; a missing one is
    // reported by the path look-up.
    return aWritten && !aWritten->column.isEmpty() ? aWritten->column : GetDatabaseVeldNaam(aField);
}

void BDEFieldValueCollectorT::addContainer(DataFieldT &aField)
{
    const BDEContainerFieldStorageT *key = fEntry.getStorageForField(&aField);
    fValues.emplace_back(columnOf(aField, nextWritten(aField)),
                         key ? std::unique_ptr<SQLLiteralT>(std::make_unique<SQLIntegerLiteralT>(key->key))
                             : std::unique_ptr<SQLLiteralT>(std::make_unique<SQLNullLiteralT>()));
}

bool BDEFieldValueCollectorT::visitArrayBegin(DataArrayFieldT &aField)
{
    addContainer(aField);
    return false;
}

bool BDEFieldValueCollectorT::visitObjectFieldBegin(DataObjectFieldT &aField)
{
    addContainer(aField);
    return false;
}

void BDEFieldValueCollectorT::visitSimpleField(DataSimpleFieldT &aField)
{
    const BDEClassLayoutT::WrittenFieldT *written = nextWritten(aField);
    fValues.emplace_back(columnOf(aField, written), written ? literalOf(written->literal, aField) : literalFor(aField));
}

void BDEFieldValueCollectorT::visitLinkField(DataLinkFieldT &aField)
{
    const QString column = columnOf(aField, nextWritten(aField));
    const BDEObjectStorageT *target = fStorage.getStorageForObject(aField.getLinkedObject());
    fValues.emplace_back(column,
                         target ? std::unique_ptr<SQLLiteralT>(std::make_unique<SQLIntegerLiteralT>(target->key()))
                                : std::unique_ptr<SQLLiteralT>(std::make_unique<SQLNullLiteralT>()));
}

QString BDEInsertQueryBuilderT::buildStatement() const
{
    BDEFieldValueCollectorT collector(fStore, fEntry, fStorage,
                                      QStringLiteral("BDEInsertQueryBuilderT.GetDatabaseVeldNaam"));
    auto insert = fStore.commandBuilder().newInsert(collector.description().tableName());
    insert->addValue(QStringLiteral("ObjectID"), std::make_unique<SQLIntegerLiteralT>(fEntry.key()));
    std::unique_ptr<SQLLiteralT> objectRef = std::make_unique<SQLNullLiteralT>();
    std::unique_ptr<SQLLiteralT> fieldRef = std::make_unique<SQLNullLiteralT>();
    if (const DataContainerFieldT *ownerField = fEntry.object()->getOwnerField()) {
        if (const BDEObjectStorageT *owner = fStorage.getStorageForObject(ownerField->getOwnerObject())) {
            objectRef = std::make_unique<SQLIntegerLiteralT>(owner->key());
            if (const BDEContainerFieldStorageT *container = owner->getStorageForField(ownerField))
                fieldRef = std::make_unique<SQLIntegerLiteralT>(container->key);
        }
    }
    insert->addValue(QStringLiteral("ObjectRef"), std::move(objectRef));
    insert->addValue(QStringLiteral("FieldRef"), std::move(fieldRef));
    fEntry.object()->accept(collector);
    for (auto &[column, literal] : collector.takeValues())
        insert->addValue(column, std::move(literal));
    return insert->getText();
}

std::unique_ptr<SQLUpdateCommandT> BDEUpdateQueryBuilderT::buildStatement() const
{
    BDEFieldValueCollectorT collector(fStore, fEntry, fStorage,
                                      QStringLiteral("BDEUpdateQueryBuilderT.GetDatabaseVeldNaam"));
    auto update = fStore.commandBuilder().newUpdate(collector.description().tableName());
    fEntry.object()->accept(collector);
    for (auto &[column, literal] : collector.takeValues())
        update->addValue(column, std::move(literal));
    update->setWhere(sqlEquals(sqlTableFieldNode(QStringLiteral("ObjectID")), sqlIntegerNode(fEntry.key())));
    return update;
}

QStringList BDEUpdateQueryBuilderT::buildStatements() const
{
    const auto update = buildStatement();
    QStringList statements;
    const int count = update->valueCount();
    for (int first = 0; first < count; first += BDEObjectTreeUpdaterT::kMaxAssignments)
        statements << update->getTextForRange(first,
                                              std::min(count, first + BDEObjectTreeUpdaterT::kMaxAssignments) - 1);
    return statements;
}

// ---- saving -----------------------------------------------------------------------------------------

void BDEObjectTreeUpdaterT::update()
{
    // Keys first, all of them reserved in one step before the save's
    // transaction (see the class comment).
    if (DataObjectT *root = fStorage.getObject()) {
        NewKeyCounterT counter(fStorage);
        root->accept(counter);
        if (counter.count() > 0) {
            fStore.reserveKeysFor(counter.count());
            BDEIDGeneratorT generator(fStore, fStorage);
            root->accept(generator);
        }
    }

    // Every statement is built before the first is sent, so a mapping fault
    // leaves the database untouched.
    QStringList statements;
    std::vector<BDEObjectStorageT *> written;
    for (int i = 0; i < fStorage.objectStorageCount(); ++i) {
        BDEObjectStorageT &entry = fStorage.getObjectStorages(i);
        if (entry.isDestroyed() && entry.isStored()) {
            const QString statement = BDEDeleteQueryBuilderT(fStore, entry).buildStatement();
            if (!statement.isEmpty())
                statements << statement;
        }
    }
    for (int i = 0; i < fStorage.objectStorageCount(); ++i) {
        BDEObjectStorageT &entry = fStorage.getObjectStorages(i);
        if (!entry.isDestroyed() && !entry.isStored()) {
            statements << BDEInsertQueryBuilderT(fStore, entry, fStorage).buildStatement();
            written.push_back(&entry);
        }
    }
    for (int i = 0; i < fStorage.objectStorageCount(); ++i) {
        BDEObjectStorageT &entry = fStorage.getObjectStorages(i);
        if (!entry.isDestroyed() && entry.isStored() && !entry.isUnchanged()) {
            statements << BDEUpdateQueryBuilderT(fStore, entry, fStorage).buildStatements();
            written.push_back(&entry);
        }
    }

    if (!statements.isEmpty()) {
        DatabaseSessionT &session = fStore.session();
        session.beginTransaction();
        try {
            // First in the transaction, so what it tests holds until the commit.
            if (const auto &condition = fStorage.saveCondition())
                condition->check(fStore);
            for (const QString &statement : statements)
                fStore.executeQuery(statement);
            session.commit();
        } catch (...) {
            if (session.inTransaction()) {
                try {
                    session.rollback();
                } catch (const ETarvoError &) {
                    // The connection reports the first failure; that one is raised.
                }
            }
            // Rows the cache read during the transaction may be gone again.
            fStore.queryCache().clear();
            throw;
        }
    }
    // Only now is the tree what the database holds.
    for (BDEObjectStorageT *entry : written)
        entry->markStored();
    fStorage.removeDestroyed();
}

// ---- the store's tree operations ----------------------------------------------------------------------

std::unique_ptr<BDEObjectTreeStorageT> BDEObjectStoreT::newStorage()
{
    return std::make_unique<BDEObjectTreeStorageT>(*this, *fConfiguration->baseClass);
}

std::unique_ptr<BDEObjectTreeStorageT> BDEObjectStoreT::newStorageForClass(const DataClassT &aClass)
{
    return std::make_unique<BDEObjectTreeStorageT>(*this, aClass);
}

std::unique_ptr<BDEObjectTreeStorageT> BDEObjectStoreT::openStorage(const AbstractObjectStorageIdentifierT &anIdentifier)
{
    if (const auto *identifier = dynamic_cast<const BDEObjectStorageIdentifierT *>(&anIdentifier))
        return BDEObjectTreeReaderT(*this).read(identifier->key());
    return newStorage();
}

std::unique_ptr<BDEObjectTreeStorageT> BDEObjectStoreT::openStorageOfClass(const QString &aClassName,
                                                                          const AbstractObjectStorageIdentifierT &anIdentifier)
{
    if (const auto *identifier = dynamic_cast<const BDEObjectStorageIdentifierT *>(&anIdentifier))
        return BDEObjectTreeReaderT(*this).read(identifier->key(), aClassName);
    return newStorage();
}

void BDEObjectStoreT::save(BDEObjectTreeStorageT &aStorage)
{
    try {
        BDEObjectTreeUpdaterT(*this, aStorage).update();
    } catch (const ESaveRefusedError &refusal) {
        // Held here: the condition may be replaced while it keeps the tree.
        if (const std::shared_ptr<BDESaveConditionT> condition = aStorage.saveCondition())
            condition->refused(aStorage, refusal);
        throw;
    }
}

void BDEObjectStoreT::deleteStorage(BDEObjectTreeStorageT &aStorage)
{
    aStorage.freeRoot();
    save(aStorage);
}
