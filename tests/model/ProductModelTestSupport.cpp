#include "tests/model/ProductModelTestSupport.h"

#include "core/enum/Enumeration.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/QueryCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace product_model_test {

namespace {

struct FillerT
{
    int counter = 0;

    void fillSimple(DataSimpleFieldT &aField)
    {
        ++counter;
        if (auto *enumeration = dynamic_cast<DataEnumerationFieldT *>(&aField)) {
            const EnumerationT &values = enumeration->getEnumeration();
            enumeration->setValue(values.valueForIndex(counter % values.count()));
        } else if (auto *boolean = dynamic_cast<DataBooleanFieldT *>(&aField)) {
            boolean->setValue(counter % 2 == 0);
        } else if (auto *integer = dynamic_cast<DataIntegerFieldT *>(&aField)) {
            integer->setValue(counter);
        } else if (auto *dateTime = dynamic_cast<DataDateTimeFieldT *>(&aField)) {
            dateTime->setValue(45000.0 + counter + 0.25);
        } else if (auto *date = dynamic_cast<DataDateFieldT *>(&aField)) {
            date->setValue(45000.0 + counter);
        } else if (auto *number = dynamic_cast<DataFloatFieldT *>(&aField)) {
            number->setValue(counter * 10.5);
        } else if (auto *text = dynamic_cast<DataStringFieldT *>(&aField)) {
            text->setValue(QStringLiteral("%1 %2").arg(aField.getName()).arg(counter));
        }
    }

    void fillComposite(DataCompositeFieldT &aComposite, int aLevels)
    {
        for (int i = 0; i < aComposite.getFieldCount(); ++i) {
            DataFieldT &field = aComposite.getFields(i);
            if (auto *composite = dynamic_cast<DataCompositeFieldT *>(&field))
                fillComposite(*composite, aLevels);
            else if (auto *list = dynamic_cast<DataArrayFieldT *>(&field)) {
                if (aLevels > 0)
                    fillObject(list->addNew(), aLevels - 1);
            } else if (auto *object = dynamic_cast<DataObjectFieldT *>(&field)) {
                // Owned objects always exist, so they are always filled; only
                // lists end the recursion.
                fillObject(object->getObject(), aLevels);
            } else if (auto *simple = dynamic_cast<DataSimpleFieldT *>(&field))
                fillSimple(*simple);
        }
    }

    void fillObject(DataObjectT &anObject, int aLevels) { fillComposite(anObject.root(), aLevels); }
};

void collectPaths(const DataCompositeFieldT &aComposite, QStringList &somePaths)
{
    for (int i = 0; i < aComposite.getFieldCount(); ++i) {
        const DataFieldT &field = aComposite.getFields(i);
        if (const auto *composite = dynamic_cast<const DataCompositeFieldT *>(&field))
            collectPaths(*composite, somePaths);
        else
            somePaths << field.getPath();
    }
}

} // namespace

void fillTree(DataObjectT &anObject, int aLevels)
{
    FillerT().fillObject(anObject, aLevels);
}

QStringList mappedFieldPaths(const DataObjectT &anObject)
{
    QStringList paths;
    collectPaths(anObject.root(), paths);
    return paths;
}

const QMap<QString, QString> *MappingT::section(const QString &aName) const
{
    const auto found = sections.find(aName.toUpper());
    return found == sections.end() ? nullptr : &found.value();
}

void MappingT::read(const QString &aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QString current;
    bool inSection = false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2).trimmed().toUpper();
            inSection = true;
            sections[current]; // an empty section still exists
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inSection || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toUpper();
        auto &entries = sections[current];
        if (!entries.contains(key))
            entries.insert(key, line.mid(equals + 1).trimmed());
    }
}

QString mappingFolder()
{
    return QStringLiteral(":/mapping");
}

MappingT readHypdbFragments()
{
    MappingT mapping;
    const QDir folder(mappingFolder() + QStringLiteral("/hypdb"));
    for (const QString &name : folder.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
        mapping.read(folder.filePath(name));
    return mapping;
}

QString storeMappingFor(const std::vector<const DataClassT *> &aClasses, const QString &aDatabase,
                        const QString &aBaseClass, const QString &aBrowseClass)
{
    const MappingT fragments = readHypdbFragments();
    QString text = QStringLiteral("[DATABASE]\r\nSQLGrammar=JET\r\nDatabase=") + aDatabase
        + QStringLiteral("\r\nBaseClass=") + aBaseClass + QStringLiteral("\r\nBrowseClass=") + aBrowseClass
        + QStringLiteral("\r\nDossierClass=") + aBrowseClass
        + QStringLiteral("\r\nPKTable=PKTable\r\nPKField=PK\r\nVersion=750\r\nVersionTable=Version\r\n"
                         "VersionField=versie\r\nVersionStringField=versiestring\r\n[Table names]\r\n");
    const auto *tables = fragments.section(QStringLiteral("Table names"));
    for (const DataClassT *dataClass : aClasses)
        text += dataClass->name() + QLatin1Char('=') + tables->value(dataClass->name().toUpper())
            + QStringLiteral("\r\n");
    for (const DataClassT *dataClass : aClasses) {
        text += QLatin1Char('[') + dataClass->name() + QStringLiteral("]\r\n");
        if (const auto *section = fragments.section(dataClass->name()))
            for (auto line = section->begin(); line != section->end(); ++line)
                text += line.key() + QLatin1Char('=') + line.value() + QStringLiteral("\r\n");
    }
    return text;
}

void ModelStoreTestT::SetUp()
{
    ASSERT_TRUE(fDir.isValid());
    QDir().mkpath(path("bin"));
    PlatformPathsT::setProgramFile(path("bin/tarvo"));
    PlatformPathsT::setUserConfigFolder(path("config"));
    PlatformPathsT::setUserDataFolder(path("xdg"));
    ReadRegistryConfig();
    fSecrets = std::make_unique<SecretStoreT>(path("secrets"));
    TControllerDB::setSecretStore(fSecrets.get());
    TCacheLog::setFileName(path("cachelog.txt"));
    TQueryCache::setDefaultReportFolder(path("reports"));
}

void ModelStoreTestT::TearDown()
{
    TControllerDB::releaseShared();
    TControllerDB::setSecretStore(nullptr);
    TCacheLog::setFileName(QString());
    TQueryCache::setDefaultReportFolder(QStringLiteral("."));
    PlatformPathsT::resetOverrides();
    ReadRegistryConfig();
}

QString ModelStoreTestT::path(const char *aRelative) const
{
    return fDir.path() + QLatin1Char('/') + QString::fromLatin1(aRelative);
}

std::unique_ptr<BDEObjectStoreT> ModelStoreTestT::newStore(const QString &aMapping, const QString &aDatabase) const
{
    auto configuration = BDEObjectStoreConfigurationIniFileReaderT::fromText(aMapping).readConfiguration();
    auto store = std::make_unique<BDEObjectStoreT>(
        std::move(configuration),
        DatabaseProfileT::sqliteFile(path("xdg/database/") + aDatabase + QStringLiteral(".db")));
    store->queryCache().setReportFolder(QString());
    return store;
}

} // namespace product_model_test

void product_model_test::expectRegisteredByName(const std::vector<const DataClassT *> &aClasses)
{
    ClassRegistryT &registry = ClassRegistryT::getInstance();
    for (const DataClassT *dataClass : aClasses) {
        EXPECT_EQ(registry.getClassForName(dataClass->name().toLower()), dataClass)
            << dataClass->name().toStdString();
        const auto created = registry.createObject(dataClass->name());
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(&created->getDataClass(), dataClass);
    }
}
