#pragma once

#include "core/base/Dictionaries.h"
#include "core/base/Exceptions.h"
#include "core/model/ModelObject.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The mapping of one database: which dialect to speak, where the key counter
// and the schema version live, which class roots a stored tree, and for every
// stored class its table and the column of each dotted field path. The
// mappings are INI texts compiled into the program (resources/mapping) under
// the names "hypdb", "kantoordb" and "schadedb".

// An INI text as the mappings are written: trimmed lines, ";" comments,
// section names and keys without regard to case, the first of two equal keys
// wins. Lines before the first section are ignored.
class MappingIniT
{
public:
    struct Entry
    {
        QString key;
        QString value;
    };

    static MappingIniT fromText(const QString &aText);

    bool hasSection(const QString &aSection) const;
    // Empty text when the section or key is absent.
    QString readString(const QString &aSection, const QString &aKey, const QString &aDefault = {}) const;
    // aDefault when absent or not a whole number.
    int readInteger(const QString &aSection, const QString &aKey, int aDefault) const;
    // The section's name=value lines in order (first occurrence of each key).
    std::vector<Entry> sectionEntries(const QString &aSection) const;

private:
    struct Section
    {
        QString name;
        std::vector<Entry> entries;
    };
    const Section *findSection(const QString &aSection) const;

    std::vector<Section> fSections;
};

// The storage of one model class: its table and the column of each field path.
class BDEDataClassStorageDescriptionT
{
public:
    BDEDataClassStorageDescriptionT(const DataClassT &aClass, QString aTable)
        : fDataClass(&aClass), fTableName(std::move(aTable))
    {
    }
    const DataClassT &dataClass() const { return *fDataClass; }
    const QString &tableName() const { return fTableName; }
    // Path (without regard to case) to column, in the order of the class's section.
    StringDictionaryT &fieldMapping() { return fFieldMapping; }
    const StringDictionaryT &fieldMapping() const { return fFieldMapping; }

private:
    const DataClassT *fDataClass;
    QString fTableName;
    StringDictionaryT fFieldMapping;
};

class BDEObjectStoreConfigurationT
{
public:
    QString driver;
    QString alias;
    QString databaseName;
    QString sqlGrammar;
    QString pkTable;
    QString pkField;
    int version = -1;
    QString versionTable;
    QString versionField;
    QString versionStringField;
    const DataClassT *baseClass = nullptr;
    const DataClassT *browseClass = nullptr;
    StringDictionaryT connectionParameters;
    const DataClassT *dossierClass = nullptr;
    StringDictionaryT browseMapping;

    // The description of exactly this class (not of a parent), or none.
    BDEDataClassStorageDescriptionT *getStorageDescriptionForDataClass(const DataClassT &aClass) const;
    BDEDataClassStorageDescriptionT &getDataClassStorageDescriptions(int anIndex) const;
    int storageDescriptionCount() const { return static_cast<int>(fDescriptions.size()); }
    BDEDataClassStorageDescriptionT &addStorageDescription(const DataClassT &aClass, const QString &aTable);

private:
    std::vector<std::unique_ptr<BDEDataClassStorageDescriptionT>> fDescriptions;
};

// Turns a mapping text into a configuration, resolving class names through
// the class registry.
class BDEObjectStoreConfigurationIniFileReaderT
{
public:
    // Loads the compiled-in mapping of that name; an unknown name raises
    // "Resource <name> not found".
    explicit BDEObjectStoreConfigurationIniFileReaderT(const QString &aResourceName);
    static BDEObjectStoreConfigurationIniFileReaderT fromText(const QString &aText);

    // A new configuration; raises with the mapping's error texts.
    std::unique_ptr<BDEObjectStoreConfigurationT> readConfiguration() const;
    // Same, with another registry (tests).
    std::unique_ptr<BDEObjectStoreConfigurationT> readConfiguration(const ClassRegistryT &aRegistry) const;

    // The compiled-in mapping text of that name; empty when there is none.
    static QString resourceText(const QString &aResourceName);

private:
    BDEObjectStoreConfigurationIniFileReaderT() = default;
    MappingIniT fIni;
};

// Registers a class and every class reachable from it through object and
// array fields (composites entered, links not followed).
class DataObjectTreeRegistratorT : public DataObjectVisitorT
{
public:
    explicit DataObjectTreeRegistratorT(ClassRegistryT &aRegistry = ClassRegistryT::getInstance())
        : fRegistry(aRegistry)
    {
    }
    void registerTree(const DataClassT &aClass);

    bool visitObjectBegin(DataObjectT &anObject) override;
    bool visitArrayBegin(DataArrayFieldT &aField) override;
    bool visitObjectFieldBegin(DataObjectFieldT &aField) override;

private:
    ClassRegistryT &fRegistry;
};
