#include "persistence/BDEObjectStore.h"

#include "core/base/Texts.h"
#include "core/platform/Log.h"
#include "persistence/BDEBrowse.h"
#include "persistence/BDEClassLayout.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEReadOrder.h"
#include "persistence/DatabaseConnectie.h"

#include <QDebug>
#include <mutex>

namespace {

BDEObjectStoreT::ErrorPresenterT &errorPresenter()
{
    static BDEObjectStoreT::ErrorPresenterT presenter;
    return presenter;
}

void present(const QString &aMessage)
{
    if (errorPresenter())
        errorPresenter()(aMessage);
}

QString messageOf(const std::exception &anError)
{
    if (const auto *own = dynamic_cast<const ETarvoError *>(&anError))
        return own->message();
    return QString::fromUtf8(anError.what());
}

} // namespace

void BDEObjectStoreT::setErrorPresenter(ErrorPresenterT aPresenter) { errorPresenter() = std::move(aPresenter); }

QString BDEObjectStoreT::formatStatement(const QString &aStatement)
{
    QString text = aStatement;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    int p = 80;
    while (p < text.size()) {
        if (text.at(p - 1) == QLatin1Char(',')) {
            text.insert(p, QStringLiteral("\r\n"));
            p += 80;
        } else {
            ++p;
        }
    }
    return text;
}

// ---- connecting -------------------------------------------------------------------

BDEObjectStoreT::BDEObjectStoreT(std::unique_ptr<BDEObjectStoreConfigurationT> aConfiguration,
                                 const QString &aDatabaseName)
    : fConfiguration(std::move(aConfiguration))
{
    fDatabaseName = aDatabaseName.isEmpty() ? fConfiguration->databaseName : aDatabaseName;
    connect(TControllerDB::locate(fDatabaseName));
}

BDEObjectStoreT::BDEObjectStoreT(std::unique_ptr<BDEObjectStoreConfigurationT> aConfiguration,
                                 const DatabaseProfileT &aProfile)
    : fConfiguration(std::move(aConfiguration))
{
    fDatabaseName = fConfiguration->databaseName;
    connect(aProfile);
}

BDEObjectStoreT::~BDEObjectStoreT()
{
    fQueryCache.reset();
    fCommandBuilder.reset();
    fSession.reset();
}

void BDEObjectStoreT::connect(const DatabaseProfileT &aProfile)
{
    fDialect = newAdaptingInfoForEngine(aProfile.engine);
    fCommandBuilder = std::make_unique<SQLCommandBuilderT>(*fDialect);
    fSession = TControllerDB::openSession(fDatabaseName, aProfile);
    fQueryCache = std::make_unique<TQueryCache>(fDatabaseName, [this](const QString &aStatement) {
        return fSession->select(aStatement);
    });
    fQueryCache->setBoundExecute([this](const QString &aStatement, const QVariantList &aValues) {
        return fSession->selectKept(aStatement, aValues);
    });
    if (isEmptyDatabase())
        createTables();
}

// ---- statements ------------------------------------------------------------------------

int BDEObjectStoreT::executeQuery(const QString &aStatement)
{
    ++fStatementCount;
    try {
        const int rows = fSession->execute(aStatement);
        fQueryCache->noteWrite(aStatement);
        return std::max(0, rows);
    } catch (const std::exception &error) {
        const QString message = messageOf(error);
        qDebug().noquote() << QStringLiteral("ETarvoDBError: \"%1\", retry #1").arg(message);
        present(QStringLiteral("Fout in query: \r") + message + formatStatement(aStatement)
                + QStringLiteral("\rprocedure BDEObjectStoreT.executeQuery"));
        TDebug::Log(QStringLiteral("Fout in Query:\r\n%1\r\n%2 %3")
                        .arg(formatStatement(aStatement), QStringLiteral("ETarvoDBError"), message),
                    QStringLiteral("BDEObjectStoreT.executeQuery"));
        // Whatever the statement changed before failing may be in the cache's rows.
        fQueryCache->noteWrite(aStatement);
        throw ETarvoDBError(message);
    }
}

std::unique_ptr<SQLResultSetT> BDEObjectStoreT::openQuery(const QString &aStatement)
{
    return openQuery(aStatement, {});
}

std::unique_ptr<SQLResultSetT> BDEObjectStoreT::openQuery(const QString &aStatement, const QVariantList &aValues)
{
    ++fStatementCount;
    const int blank = aStatement.indexOf(QLatin1Char(' '));
    const QString firstWord = blank < 0 ? QString() : UpperCaseAscii(aStatement.left(blank));
    try {
        if (firstWord == QLatin1String("SELECT"))
            return fQueryCache->open(aStatement, aValues);
        fSession->execute(aStatement, aValues);
        fQueryCache->noteWrite(aStatement);
        return nullptr;
    } catch (const std::exception &error) {
        const QString message = messageOf(error);
        present(QStringLiteral("Fout in query: \r") + message + QStringLiteral("\r") + formatStatement(aStatement)
                + QStringLiteral("\rprocedure BDEObjectStoreT.openQuery"));
        TDebug::Log(QStringLiteral("Fout in Query:\r\n%1\r\n%2 %3")
                        .arg(formatStatement(aStatement), QStringLiteral("ETarvoDBError"), message),
                    QStringLiteral("BDEObjectStoreT.openQuery"));
        throw ETarvoDBError(QStringLiteral("Fout in query:\r\n") + message + formatStatement(aStatement)
                            + QStringLiteral("\r\nETarvoDBError ") + message);
    }
}

namespace {

constexpr int kKeyBlock = 20;

} // namespace

int BDEObjectStoreT::newKey()
{
    while (!fKeys.empty() && fKeys.front().left <= 0)
        fKeys.erase(fKeys.begin());
    if (fKeys.empty())
        fKeys.push_back({BDEPKGeneratorT(*this).reserveKeys(kKeyBlock), kKeyBlock});
    KeyRangeT &range = fKeys.front();
    --range.left;
    return range.next++;
}

void BDEObjectStoreT::reserveKeysFor(int aCount)
{
    int left = 0;
    for (const KeyRangeT &range : fKeys)
        left += range.left;
    if (left >= aCount)
        return;
    const int count = std::max(kKeyBlock, aCount - left);
    fKeys.push_back({BDEPKGeneratorT(*this).reserveKeys(count), count});
}

const BDEClassLayoutT *BDEObjectStoreT::classLayout(const DataClassT &aClass)
{
    auto found = fLayouts.find(&aClass);
    if (found == fLayouts.end()) {
        const BDEDataClassStorageDescriptionT *description = fConfiguration->getStorageDescriptionForDataClass(aClass);
        found = fLayouts.emplace(&aClass, description ? std::make_unique<BDEClassLayoutT>(*description) : nullptr).first;
    }
    return found->second.get();
}

const BDEReadOrderT &BDEObjectStoreT::readOrder(const DataClassT &aRoot)
{
    std::unique_ptr<BDEReadOrderT> &order = fReadOrders[&aRoot];
    if (!order)
        order = std::make_unique<BDEReadOrderT>(aRoot, [this](const DataClassT &aClass) {
            const BDEClassLayoutT *layout = classLayout(aClass);
            return layout ? layout->heldClasses() : std::vector<const DataClassT *>{};
        });
    return *order;
}

// ---- schema ----------------------------------------------------------------------------

BDEObjectStoreT::VersionT BDEObjectStoreT::readVersion(bool aCheck)
{
    const auto rows = openQuery(QStringLiteral("SELECT ") + fConfiguration->versionField + QLatin1Char(',')
                                + fConfiguration->versionStringField + QStringLiteral(" FROM ")
                                + fConfiguration->versionTable);
    if (!rows || rows->isEof() || rows->getFieldValues(0).isNull())
        throw ETarvoDBError(QStringLiteral("Databaseversie laat zich niet lezen."));
    bool ok = false;
    VersionT version;
    version.number = rows->getFieldValues(0).toInt(&ok);
    if (!ok)
        throw ETarvoDBError(QStringLiteral("Databaseversie laat zich niet lezen."));
    version.text = rows->getFieldValues(1).toString();
    if (aCheck && version.number != fConfiguration->version)
        throw ETarvoDBError(QStringLiteral("De versie van de database \"%1\" (versie %2)\rkomt niet overeen met de "
                                           "versie van de programmatuur (versie %3).\rDit is een fatale fout en het "
                                           "programma wordt nu afgesloten.")
                                .arg(fConfiguration->databaseName)
                                .arg(version.number)
                                .arg(fConfiguration->version));
    return version;
}

bool BDEObjectStoreT::isEmptyDatabase() const
{
    return !fSession->tableExists(fConfiguration->pkTable) && !fSession->tableExists(fConfiguration->versionTable);
}

void BDEObjectStoreT::createTables()
{
    // All or nothing: a half-created schema would be refused at the next start.
    fSession->beginTransaction();
    try {
        BDETableCreatorT(*this).createTables();
        fSession->commit();
    } catch (...) {
        if (fSession->inTransaction())
            fSession->rollback();
        fQueryCache->clear();
        throw;
    }
    fQueryCache->clear();
}

void BDEObjectStoreT::dropTables()
{
    BDETableDropperT(*this).dropTables();
    fQueryCache->clear();
}

// ---- key counter -----------------------------------------------------------------------

int BDEPKGeneratorT::reserveKeys(int aCount)
{
    const auto &configuration = fStore.configuration();
    const QString table = configuration.pkTable;
    const QString column = configuration.pkField;
    auto select = fStore.commandBuilder().newSelect(table);
    select->addField(column);
    const QString selectText = select->getText();
    for (int attempt = 0; attempt < 21; ++attempt) {
        auto rows = fStore.openQuery(selectText);
        if (!rows || rows->isEof())
            throw ETarvoDBError(QStringLiteral("Error in PK table"));
        const QVariant value = rows->getFieldValues(0);
        bool ok = false;
        const qlonglong current = value.isNull() ? 0 : value.toLongLong(&ok);
        if (!ok)
            throw ETarvoDBError(QStringLiteral("Error in PK table"));
        rows->next();
        if (!rows->isEof())
            throw ETarvoDBError(QStringLiteral("Error in PK table"));
        auto update = fStore.commandBuilder().newUpdate(table);
        update->addValue(column, std::make_unique<SQLIntegerLiteralT>(static_cast<qint32>(current + aCount)));
        update->setWhere(sqlEquals(sqlTableFieldNode(column, table),
                                   sqlIntegerNode(static_cast<qint32>(current))));
        const int affected = fStore.executeQuery(update->getText());
        if (affected > 1)
            throw ETarvoDBError(QStringLiteral("Error in PK table"));
        if (affected == 1)
            return static_cast<int>(current + 1);
    }
    throw ETarvoDBError(QStringLiteral("Unable to generate a new PK"));
}

// ---- tables ------------------------------------------------------------------------------

SQLColumnCategoryT columnCategoryOfField(const DataFieldT &aField)
{
    if (dynamic_cast<const DataIntegerFieldT *>(&aField) || dynamic_cast<const DataBooleanFieldT *>(&aField)
        || dynamic_cast<const DataEnumerationFieldT *>(&aField) || dynamic_cast<const DataContainerFieldT *>(&aField)
        || dynamic_cast<const DataLinkFieldT *>(&aField))
        return SQLColumnCategoryT::Integer;
    if (dynamic_cast<const DataStringFieldT *>(&aField))
        return SQLColumnCategoryT::Text;
    if (dynamic_cast<const DataFloatFieldT *>(&aField))
        return SQLColumnCategoryT::Double;
    if (dynamic_cast<const DataDateFieldT *>(&aField) || dynamic_cast<const DataDateTimeFieldT *>(&aField))
        return SQLColumnCategoryT::Date;
    throw ETarvoError(QStringLiteral("Unsupported field class: ") + aField.className());
}

SQLColumnCategoryT columnCategoryOfPath(const DataObjectT &aPrototype, const QString &aPath)
{
    // A column the class has no field for is kept from an earlier form of the
    // class; reading and writing pass it by.
    const DataFieldT *field = aPrototype.getFieldForPath(aPath);
    return field ? columnCategoryOfField(*field) : SQLColumnCategoryT::Integer;
}

void BDETableCreatorT::createTables()
{
    const auto &configuration = fStore.configuration();
    const auto &builder = fStore.commandBuilder();
    const auto &dialect = fStore.dialect();

    auto counter = builder.newCreateTable(configuration.pkTable);
    counter->addColumn(configuration.pkField, SQLColumnCategoryT::Integer);
    fStore.executeQuery(counter->getText());
    auto start = builder.newInsert(configuration.pkTable);
    start->addValue(configuration.pkField, std::make_unique<SQLIntegerLiteralT>(0));
    fStore.executeQuery(start->getText());

    // Classes may share a table (the dossier root and its browse rows): such a
    // table is created once, with the columns of all of them.
    struct TableT
    {
        QString name;
        std::vector<std::pair<QString, SQLColumnCategoryT>> columns;
    };
    std::vector<TableT> tables;
    for (int i = 0; i < configuration.storageDescriptionCount(); ++i) {
        const auto &description = configuration.getDataClassStorageDescriptions(i);
        auto found = std::find_if(tables.begin(), tables.end(),
                                  [&](const TableT &t) { return SameTextI(t.name, description.tableName()); });
        if (found == tables.end()) {
            tables.push_back({description.tableName(),
                              {{QStringLiteral("ObjectID"), SQLColumnCategoryT::Integer},
                               {QStringLiteral("ObjectRef"), SQLColumnCategoryT::Integer},
                               {QStringLiteral("FieldRef"), SQLColumnCategoryT::Integer}}});
            found = tables.end() - 1;
        }
        const std::unique_ptr<DataObjectT> prototype = description.dataClass().create();
        const auto &mapping = description.fieldMapping();
        for (int m = 0; m < mapping.getCount(); ++m) {
            const QString path = mapping.getKeys(m);
            const QString column = mapping.getValues(m);
            const SQLColumnCategoryT category = columnCategoryOfPath(*prototype, path);
            const bool known = std::any_of(found->columns.begin(), found->columns.end(),
                                           [&](const auto &c) { return SameTextI(c.first, column); });
            if (!known && !column.isEmpty())
                found->columns.emplace_back(column, category);
        }
    }
    for (const TableT &table : tables) {
        auto create = builder.newCreateTable(table.name);
        for (const auto &[column, category] : table.columns)
            create->addColumn(column, category);
        fStore.executeQuery(create->getText());
        const std::pair<const char *, const char *> indexes[] = {
            {"OIDIndx", "ObjectID"}, {"ORfIndx", "ObjectRef"}, {"FRfIndx", "FieldRef"}};
        for (const auto &[index, column] : indexes)
            fStore.executeQuery(builder
                                    .newCreateIndex(dialect.indexName(QString::fromLatin1(index), table.name),
                                                    table.name, QString::fromLatin1(column))
                                    ->getText());
    }

    // The schema version the program expects, so the new database is accepted.
    if (!configuration.versionTable.isEmpty() && !configuration.versionField.isEmpty()) {
        auto version = builder.newCreateTable(configuration.versionTable);
        version->addColumn(configuration.versionField, SQLColumnCategoryT::Integer);
        if (!configuration.versionStringField.isEmpty())
            version->addColumn(configuration.versionStringField, SQLColumnCategoryT::Text);
        fStore.executeQuery(version->getText());
        auto row = builder.newInsert(configuration.versionTable);
        row->addValue(configuration.versionField, std::make_unique<SQLIntegerLiteralT>(configuration.version));
        if (!configuration.versionStringField.isEmpty())
            row->addValue(configuration.versionStringField,
                          std::make_unique<SQLStringLiteralT>(QString::number(configuration.version)));
        fStore.executeQuery(row->getText());
    }
}

void BDETableDropperT::dropTables()
{
    const auto &configuration = fStore.configuration();
    const auto &builder = fStore.commandBuilder();
    auto dropQuietly = [&](const QString &aTable) {
        try {
            fStore.session().execute(builder.newDropTable(aTable)->getText());
        } catch (const ETarvoError &) {
            // An absent table (or one dropped for an earlier class) is fine.
        }
    };
    for (int i = 0; i < configuration.storageDescriptionCount(); ++i)
        dropQuietly(configuration.getDataClassStorageDescriptions(i).tableName());
    dropQuietly(configuration.pkTable);
    if (!configuration.versionTable.isEmpty())
        dropQuietly(configuration.versionTable);
}

// ---- direct look-ups ---------------------------------------------------------------------
// Each selects the column its condition tests beside the columns it needs;
// values go through the dialect's text literal.

namespace {

QString baseTable(const BDEObjectStoreConfigurationT &aConfiguration)
{
    const auto *description = aConfiguration.baseClass
                                  ? aConfiguration.getStorageDescriptionForDataClass(*aConfiguration.baseClass)
                                  : nullptr;
    if (!description)
        throw ETarvoError(QStringLiteral("Can't get storage description for base-class"));
    return description->tableName();
}

std::unique_ptr<AbstractObjectStorageIdentifierT> identifierOf(const std::unique_ptr<SQLResultSetT> &aRows)
{
    if (!aRows || aRows->isEof())
        return nullptr;
    const QVariant key = aRows->getFieldValues(0);
    bool ok = false;
    const int id = key.isNull() ? 0 : key.toInt(&ok);
    return ok ? std::make_unique<BDEObjectStorageIdentifierT>(id) : nullptr;
}

QString firstText(const std::unique_ptr<SQLResultSetT> &aRows)
{
    if (!aRows || aRows->isEof() || aRows->getFieldValues(0).isNull())
        return {};
    return aRows->getFieldValues(0).toString();
}

} // namespace

std::unique_ptr<AbstractObjectStorageIdentifierT> BDEObjectStoreT::findStorageIdentifier(const QString &aHypotheekId)
{
    const QString t = baseTable(*fConfiguration);
    return identifierOf(openQuery(QStringLiteral("SELECT ") + t + QStringLiteral(".ObjectID, ") + t
                                  + QStringLiteral(".hypotheekId FROM ") + t + QStringLiteral(" WHERE (hypotheekId = ")
                                  + fDialect->stringLiteral(aHypotheekId) + QLatin1Char(')')));
}

std::unique_ptr<AbstractObjectStorageIdentifierT>
BDEObjectStoreT::findStorageIdentifierForClass(const QString &aClassName, const QString &aTable, const QString &aColumn,
                                               const QString &aValue)
{
    Q_UNUSED(aClassName);
    return identifierOf(openQuery(QStringLiteral("SELECT ") + aTable + QStringLiteral(".ObjectID, ") + aColumn
                                  + QStringLiteral(" FROM ") + aTable + QStringLiteral(" WHERE (") + aColumn
                                  + QStringLiteral(" = ") + fDialect->stringLiteral(aValue) + QLatin1Char(')')));
}

QString BDEObjectStoreT::findHypotheekIdByVolgnummer(const QString &aVolgnummer)
{
    // The number comes from a received message: bound, never written into
    // the statement (and so never from the cache).
    ++fStatementCount;
    const SQLRowSetPtr rows = fSession->select(
        QStringLiteral("SELECT h.hypotheekid, sv.OorspHDNAanvraagVolgNr FROM Hypotheek AS h, Scenarios AS s, "
                       "ScenariosVervolg AS sv WHERE (OorspHDNAanvraagVolgNr=? AND s.ScenariosVervolgID=sv.FieldRef "
                       "AND s.ObjectID=sv.ObjectRef AND h.ScnosID=s.FieldRef AND h.ObjectID=s.ObjectRef)"),
        {aVolgnummer});
    if (!rows || rows->rows.empty() || rows->rows.front().value(0).isNull())
        return {};
    return rows->rows.front().value(0).toString();
}

QString BDEObjectStoreT::getHKId(const QString &aHypotheekId)
{
    const QString t = baseTable(*fConfiguration);
    return firstText(openQuery(QStringLiteral("SELECT ") + t + QStringLiteral(".HKId, ") + t
                               + QStringLiteral(".hypotheekId FROM ") + t + QStringLiteral(" WHERE (hypotheekId = ")
                               + fDialect->stringLiteral(aHypotheekId) + QLatin1Char(')')));
}

int BDEObjectStoreT::getHKStatusTP(const QString &aHypotheekId, TDateTime &aDate)
{
    const QString t = baseTable(*fConfiguration);
    const auto rows = openQuery(QStringLiteral("SELECT ") + t + QStringLiteral(".HKStatusTP, ") + t
                                + QStringLiteral(".HKTPStatusDatumTP, ") + t
                                + QStringLiteral(".hypotheekId FROM hypotheek WHERE (hypotheekId = ")
                                + fDialect->stringLiteral(aHypotheekId) + QLatin1Char(')'));
    if (!rows || rows->isEof() || rows->getFieldValues(0).isNull())
        return 0;
    const int status = rows->getFieldValues(0).toInt();
    if (status != 0)
        aDate = rows->getFieldValues(1).toDouble();
    return status;
}
