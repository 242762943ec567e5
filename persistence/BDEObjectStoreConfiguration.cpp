#include "persistence/BDEObjectStoreConfiguration.h"

#include "core/base/Texts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// ---- INI text -----------------------------------------------------------------

MappingIniT MappingIniT::fromText(const QString &aText)
{
    MappingIniT ini;
    Section *current = nullptr;
    const QStringList lines = aText.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            current = nullptr;
            for (Section &section : ini.fSections)
                if (SameTextI(section.name, name))
                    current = &section;
            if (!current) {
                ini.fSections.push_back({name, {}});
                current = &ini.fSections.back();
            }
            continue;
        }
        if (!current)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        const QString key = (eq < 0 ? line : line.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        bool known = false;
        for (const Entry &entry : current->entries)
            known = known || SameTextI(entry.key, key);
        if (!known && eq >= 0)
            current->entries.push_back({key, value});
    }
    return ini;
}

const MappingIniT::Section *MappingIniT::findSection(const QString &aSection) const
{
    for (const Section &section : fSections)
        if (SameTextI(section.name, aSection))
            return &section;
    return nullptr;
}

bool MappingIniT::hasSection(const QString &aSection) const { return findSection(aSection) != nullptr; }

QString MappingIniT::readString(const QString &aSection, const QString &aKey, const QString &aDefault) const
{
    if (const Section *section = findSection(aSection))
        for (const Entry &entry : section->entries)
            if (SameTextI(entry.key, aKey))
                return entry.value;
    return aDefault;
}

int MappingIniT::readInteger(const QString &aSection, const QString &aKey, int aDefault) const
{
    bool ok = false;
    const int value = readString(aSection, aKey).toInt(&ok);
    return ok ? value : aDefault;
}

std::vector<MappingIniT::Entry> MappingIniT::sectionEntries(const QString &aSection) const
{
    const Section *section = findSection(aSection);
    return section ? section->entries : std::vector<Entry>{};
}

// ---- configuration ---------------------------------------------------------------

BDEDataClassStorageDescriptionT *
BDEObjectStoreConfigurationT::getStorageDescriptionForDataClass(const DataClassT &aClass) const
{
    for (const auto &description : fDescriptions)
        if (&description->dataClass() == &aClass)
            return description.get();
    return nullptr;
}

BDEDataClassStorageDescriptionT &BDEObjectStoreConfigurationT::getDataClassStorageDescriptions(int anIndex) const
{
    if (anIndex < 0 || anIndex >= storageDescriptionCount())
        throw EListError(anIndex);
    return *fDescriptions[static_cast<size_t>(anIndex)];
}

BDEDataClassStorageDescriptionT &BDEObjectStoreConfigurationT::addStorageDescription(const DataClassT &aClass,
                                                                                     const QString &aTable)
{
    fDescriptions.push_back(std::make_unique<BDEDataClassStorageDescriptionT>(aClass, aTable));
    return *fDescriptions.back();
}

// ---- reader -------------------------------------------------------------------------

// The main text, followed by the class sections of the model modules in the
// folder of the same name (in name order).
QString BDEObjectStoreConfigurationIniFileReaderT::resourceText(const QString &aResourceName)
{
    QFile file(QStringLiteral(":/mapping/") + aResourceName + QStringLiteral(".ini"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    const QDir parts(QStringLiteral(":/mapping/") + aResourceName);
    for (const QString &name : parts.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        QFile part(parts.filePath(name));
        if (part.open(QIODevice::ReadOnly))
            text += QStringLiteral("\r\n") + QString::fromUtf8(part.readAll());
    }
    return text;
}

BDEObjectStoreConfigurationIniFileReaderT::BDEObjectStoreConfigurationIniFileReaderT(const QString &aResourceName)
{
    const QString text = resourceText(aResourceName);
    if (text.isEmpty())
        throw ETarvoError(QStringLiteral("Resource %1 not found").arg(aResourceName));
    fIni = MappingIniT::fromText(text);
}

BDEObjectStoreConfigurationIniFileReaderT BDEObjectStoreConfigurationIniFileReaderT::fromText(const QString &aText)
{
    BDEObjectStoreConfigurationIniFileReaderT reader;
    reader.fIni = MappingIniT::fromText(aText);
    return reader;
}

std::unique_ptr<BDEObjectStoreConfigurationT> BDEObjectStoreConfigurationIniFileReaderT::readConfiguration() const
{
    return readConfiguration(ClassRegistryT::getInstance());
}

std::unique_ptr<BDEObjectStoreConfigurationT>
BDEObjectStoreConfigurationIniFileReaderT::readConfiguration(const ClassRegistryT &aRegistry) const
{
    const QString db = QStringLiteral("DATABASE");
    auto configuration = std::make_unique<BDEObjectStoreConfigurationT>();
    configuration->databaseName = fIni.readString(db, QStringLiteral("Database"));
    configuration->alias = fIni.readString(db, QStringLiteral("Alias"));
    configuration->driver = fIni.readString(db, QStringLiteral("Driver"));
    configuration->sqlGrammar = fIni.readString(db, QStringLiteral("SQLGrammar"));
    configuration->pkTable = fIni.readString(db, QStringLiteral("PKTable"));
    configuration->pkField = fIni.readString(db, QStringLiteral("PKField"));
    configuration->version = fIni.readInteger(db, QStringLiteral("Version"), -1);
    configuration->versionTable = fIni.readString(db, QStringLiteral("VersionTable"));
    configuration->versionField = fIni.readString(db, QStringLiteral("VersionField"));
    configuration->versionStringField = fIni.readString(db, QStringLiteral("VersionStringField"));

    const DataClassT &dataObjectClass = DataObjectT::staticDataClass();
    auto resolve = [&](const QString &aKey, const QString &aDescription) -> const DataClassT * {
        const QString name = fIni.readString(db, aKey);
        if (name.isEmpty())
            throw ETarvoError(QStringLiteral("Missing ") + aDescription + QStringLiteral(": ") + name
                              + QStringLiteral("\r(Sluit alle *.res af en doe een rebuild van TarvoCore."));
        const DataClassT *found = aRegistry.getClassForName(name);
        if (!found)
            throw ETarvoError(QStringLiteral("Unknown ") + aDescription + QStringLiteral(": ") + name);
        if (!found->inheritsFrom(dataObjectClass))
            throw ETarvoError(QStringLiteral("Invalid ") + aDescription + QStringLiteral(": ") + name);
        return found;
    };
    configuration->baseClass = resolve(QStringLiteral("BaseClass"), QStringLiteral("base class"));
    configuration->browseClass = resolve(QStringLiteral("BrowseClass"), QStringLiteral("browse class"));
    configuration->dossierClass = resolve(QStringLiteral("DossierClass"), QStringLiteral("dossier class"));

    auto fill = [](StringDictionaryT &aDictionary, const std::vector<MappingIniT::Entry> &anEntries) {
        for (const auto &entry : anEntries)
            if (!aDictionary.hasKey(entry.key))
                aDictionary.setValueForKey(entry.key, entry.value);
    };
    fill(configuration->browseMapping, fIni.sectionEntries(QStringLiteral("Browse Mapping")));
    fill(configuration->connectionParameters, fIni.sectionEntries(QStringLiteral("Connection Parameters")));

    for (const auto &line : fIni.sectionEntries(QStringLiteral("Table names"))) {
        if (line.key.isEmpty())
            continue;
        const DataClassT *dataClass = aRegistry.getClassForName(line.key);
        if (!dataClass || !dataClass->inheritsFrom(dataObjectClass))
            throw ETarvoError(QStringLiteral("Unknown class: ") + line.key + QStringLiteral(" (for table: ")
                              + line.value + QLatin1Char(')'));
        auto &description = configuration->addStorageDescription(*dataClass, line.value);
        for (const auto &field : fIni.sectionEntries(line.key))
            if (!field.key.isEmpty() && !description.fieldMapping().hasKey(field.key))
                description.fieldMapping().setValueForKey(field.key, field.value);
    }
    return configuration;
}

// ---- registrator -------------------------------------------------------------------------

void DataObjectTreeRegistratorT::registerTree(const DataClassT &aClass)
{
    if (fRegistry.isClassRegistered(aClass))
        return;
    // Added before the prototype is built, so a class that contains itself
    // ends the walk.
    fRegistry.addClass(aClass);
    std::unique_ptr<DataObjectT> prototype = aClass.create();
    prototype->accept(*this);
}

bool DataObjectTreeRegistratorT::visitObjectBegin(DataObjectT &anObject)
{
    registerTree(anObject.getDataClass());
    return true;
}

bool DataObjectTreeRegistratorT::visitArrayBegin(DataArrayFieldT &aField)
{
    registerTree(aField.getItemClass());
    return false;
}

bool DataObjectTreeRegistratorT::visitObjectFieldBegin(DataObjectFieldT &aField)
{
    registerTree(aField.getObject().getDataClass());
    return false;
}
