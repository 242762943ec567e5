#include "persistence/BDEOperations.h"

#include "core/base/Texts.h"
#include "core/platform/Log.h"
#include "persistence/DatabaseSession.h"

#include <unordered_map>

namespace {

// Container keys of one statement at most; keeps statements a sane length.
constexpr int kKeysPerStatement = 500;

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

const DataClassT &heldClass(const DataContainerFieldT &aField)
{
    if (const auto *objectField = dynamic_cast<const DataObjectFieldT *>(&aField))
        return objectField->getObject().getDataClass();
    return aField.getItemClass();
}

} // namespace

// ---- reading ----------------------------------------------------------------------------

std::unique_ptr<SQLSelectCommandT> BDEObjectTreeReaderT::buildSelect(const DataClassT &aClass, CorrelationMapT &aMap) const
{
    const auto *description = fStore.configuration().getStorageDescriptionForDataClass(aClass);
    if (!description)
        throw ETarvoError(QStringLiteral("No storage description found for class ") + aClass.name());
    auto select = fStore.commandBuilder().newSelect(description->tableName());
    select->addField(QStringLiteral("ObjectID"));
    select->addField(QStringLiteral("ObjectRef"));
    select->addField(QStringLiteral("FieldRef"));
    CorrelationFieldNameGeneratorT names(QStringLiteral("field"));
    const auto &mapping = description->fieldMapping();
    for (int i = 0; i < mapping.getCount(); ++i) {
        const QString name = names.next();
        select->addField(mapping.getValues(i), name);
        aMap.emplace_back(mapping.getKeys(i), name);
    }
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
                                   const CorrelationMapT &aMap)
{
    fillValues(anObject, aRow, aMap);
    BDEObjectStorageT *entry = fStorage->getStorageForObject(&anObject);
    const bool fresh = entry == nullptr;
    if (fresh)
        entry = &fStorage->addEntry(anObject, aKey);
    for (const auto &[path, name] : aMap) {
        DataFieldT *field = anObject.getFieldForPath(path);
        const std::optional<qint32> value = integerOf(aRow.getValueForFieldName(name));
        if (auto *container = dynamic_cast<DataContainerFieldT *>(field)) {
            if (value)
                fNext.push_back({container, *value, aKey});
            if (fresh && !value)
                throw ETarvoDBError(QStringLiteral("Database Error: missing container-field id voor het veld: \"")
                                    + path + QStringLiteral("\" van object \"") + anObject.className()
                                    + QStringLiteral("\"\rDit betekent dat het bijbehorende databaseveld NULL bevat "
                                                     "terwijl hierin een verwijzing naar een andere tabel moet staan. "
                                                     "De database is corrupt. Vraag uw helpdesk om hulp."));
            if (fresh)
                entry->setFieldKey(container, *value);
        } else if (auto *link = dynamic_cast<DataLinkFieldT *>(field)) {
            if (value)
                fLinks.push_back({link, *value});
        }
    }
}

void BDEObjectTreeReaderT::readLevel(const std::vector<PendingContainer> &aLevel)
{
    // The containers of one level, grouped by the class (table) they hold.
    std::vector<const DataClassT *> classes;
    for (const auto &pending : aLevel) {
        const DataClassT *held = &heldClass(*pending.field);
        if (std::find(classes.begin(), classes.end(), held) == classes.end())
            classes.push_back(held);
    }
    for (const DataClassT *held : classes) {
        std::vector<const PendingContainer *> group;
        for (const auto &pending : aLevel)
            if (&heldClass(*pending.field) == held)
                group.push_back(&pending);
        for (size_t start = 0; start < group.size(); start += kKeysPerStatement) {
            const size_t end = std::min(group.size(), start + kKeysPerStatement);
            std::unordered_map<qint32, const PendingContainer *> byKey;
            auto keys = std::make_unique<SQLListNodeT>();
            for (size_t i = start; i < end; ++i) {
                if (byKey.emplace(group[i]->key, group[i]).second)
                    keys->add(sqlIntegerNode(group[i]->key));
            }
            CorrelationMapT map;
            auto select = buildSelect(*held, map);
            select->setWhere(std::make_unique<SQLBinaryNodeT>(SQLOperatorT::In, sqlTableFieldNode(QStringLiteral("FieldRef")),
                                                              std::move(keys)));
            std::unordered_map<const PendingContainer *, int> rowsRead;
            for (auto rows = fStore.openQuery(select->getText()); rows && !rows->isEof(); rows->next()) {
                const auto fieldRef = integerOf(rows->getValueForFieldName(QStringLiteral("FieldRef")));
                const auto objectRef = integerOf(rows->getValueForFieldName(QStringLiteral("ObjectRef")));
                if (!fieldRef)
                    continue;
                const auto found = byKey.find(*fieldRef);
                if (found == byKey.end() || !objectRef || *objectRef != found->second->owner)
                    continue;
                const PendingContainer &pending = *found->second;
                const auto key = integerOf(rows->getValueForFieldName(QStringLiteral("ObjectID")));
                if (auto *objectField = dynamic_cast<DataObjectFieldT *>(pending.field)) {
                    if (rowsRead[&pending]++ > 0 || !key)
                        continue; // only the first row fills the held object
                    readRow(objectField->getObject(), *key, *rows, map);
                } else if (auto *array = dynamic_cast<DataArrayFieldT *>(pending.field)) {
                    DataObjectT &item = array->addNew();
                    if (key)
                        readRow(item, *key, *rows, map);
                }
            }
        }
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

    CorrelationMapT map;
    auto select = buildSelect(*rootClass, map);
    select->setWhere(sqlEquals(sqlCorrelationNode(QStringLiteral("ObjectID")), sqlIntegerNode(aKey)));
    auto rows = fStore.openQuery(select->getText());
    if (!rows || rows->isEof())
        throw EStorageNotFoundError(QStringLiteral("Het gegeven met sleutel %1 is niet gevonden in de database \"%2\".")
                                .arg(aKey)
                                .arg(fStore.databaseName()));
    readRow(*storage->getObject(), aKey, *rows, map);

    while (!fNext.empty()) {
        const std::vector<PendingContainer> level = std::move(fNext);
        fNext.clear();
        readLevel(level);
    }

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
    if (aField.isNull())
        return std::make_unique<SQLNullLiteralT>();
    if (const auto *text = dynamic_cast<const DataStringFieldT *>(&aField))
        return std::make_unique<SQLStringLiteralT>(text->getValue());
    if (const auto *integer = dynamic_cast<const DataIntegerFieldT *>(&aField))
        return std::make_unique<SQLIntegerLiteralT>(integer->getValue());
    if (const auto *enumeration = dynamic_cast<const DataEnumerationFieldT *>(&aField))
        return std::make_unique<SQLIntegerLiteralT>(enumeration->getValue());
    if (const auto *boolean = dynamic_cast<const DataBooleanFieldT *>(&aField))
        return std::make_unique<SQLIntegerLiteralT>(boolean->getValue() ? -1 : 0);
    if (const auto *date = dynamic_cast<const DataDateFieldT *>(&aField))
        return std::make_unique<SQLDateLiteralT>(date->getValue());
    if (const auto *dateTime = dynamic_cast<const DataDateTimeFieldT *>(&aField))
        return std::make_unique<SQLDateTimeLiteralT>(dateTime->getValue());
    if (const auto *number = dynamic_cast<const DataFloatFieldT *>(&aField))
        return std::make_unique<SQLFloatLiteralT>(number->getValue());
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

void BDEFieldValueCollectorT::addContainer(DataFieldT &aField)
{
    const BDEContainerFieldStorageT *key = fEntry.getStorageForField(&aField);
    fValues.emplace_back(GetDatabaseVeldNaam(aField),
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
    fValues.emplace_back(GetDatabaseVeldNaam(aField), literalFor(aField));
}

void BDEFieldValueCollectorT::visitLinkField(DataLinkFieldT &aField)
{
    const BDEObjectStorageT *target = fStorage.getStorageForObject(aField.getLinkedObject());
    fValues.emplace_back(GetDatabaseVeldNaam(aField),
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
    // Keys first, each block committed on its own (see the class comment).
    if (DataObjectT *root = fStorage.getObject()) {
        BDEIDGeneratorT generator(fStore, fStorage);
        root->accept(generator);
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
