#include "core/platform/EnvironmentInstellingen.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/SecretStore.h"
#include "core/platform/Utility.h"
#include "core/platform/WritableDataFolder.h"

#include <QDir>
#include <QMutex>
#include <cmath>

namespace {

struct ProvidersT
{
    QMutex lock;
    std::function<QString()> dataMap;
    std::function<KantoorMappenT()> kantoorMappen;
    std::function<QSize()> screenSize;
};

ProvidersT &providers()
{
    static ProvidersT theProviders;
    return theProviders;
}

template <typename T>
T callProvider(std::function<T()> ProvidersT::*aField, T aFallback)
{
    std::function<T()> provider;
    {
        QMutexLocker locker(&providers().lock);
        provider = providers().*aField;
    }
    return provider ? provider() : aFallback;
}

// Percentages are kept in whole hundredths. The small nudge keeps a typed
// 2.55 from becoming 254 through binary rounding; 2.555 still stores 255.
int toHundredths(double aPercentage)
{
    const double scaled = aPercentage * 100.0;
    return static_cast<int>(std::trunc(scaled + (scaled >= 0 ? 1e-7 : -1e-7)));
}

constexpr int kDuurMaanden[] = {60, 120, 180, 240, 300, 360, 800};

} // namespace

// ---------------------------------------------------------------------------
// IndexatieInstellingenObjectT

IndexatieInstellingenObjectT::IndexatieInstellingenObjectT(EnvironmentInstellingenObjectT &anOwner, QString aSuffix)
    : fOwner(anOwner), fSuffix(std::move(aSuffix))
{
}

double IndexatieInstellingenObjectT::readPercentage(const char *aName) const
{
    return fOwner.readInteger(QLatin1String(aName) + fSuffix) / 100.0;
}

void IndexatieInstellingenObjectT::writePercentage(const char *aName, double aPercentage)
{
    fOwner.writeInteger(QLatin1String(aName) + fSuffix, toHundredths(aPercentage));
}

#define TARVO_DEFINE_PERCENTAGE(Name, Value)                                                   \
    double IndexatieInstellingenObjectT::get##Name() const { return readPercentage(Value); }   \
    void IndexatieInstellingenObjectT::set##Name(double aPercentage) { writePercentage(Value, aPercentage); }
TARVO_INDEXATIE_PERCENTAGES(TARVO_DEFINE_PERCENTAGE)
#undef TARVO_DEFINE_PERCENTAGE

bool IndexatieInstellingenObjectT::getAllesIPVPerOnderdeel() const
{
    return fOwner.readBool(QStringLiteral("AllesIPVPerOnderdeel") + fSuffix, false);
}

void IndexatieInstellingenObjectT::setAllesIPVPerOnderdeel(bool aValue)
{
    fOwner.writeBool(QStringLiteral("AllesIPVPerOnderdeel") + fSuffix, aValue);
}

int IndexatieInstellingenObjectT::getDuur() const { return fOwner.readInteger(QStringLiteral("Duur") + fSuffix); }
void IndexatieInstellingenObjectT::setDuur(int aValue) { fOwner.writeInteger(QStringLiteral("Duur") + fSuffix, aValue); }

int IndexatieInstellingenObjectT::getDuurMaanden(int aDuurIndex)
{
    if (aDuurIndex < 0 || aDuurIndex >= int(std::size(kDuurMaanden)))
        return 0;
    return kDuurMaanden[aDuurIndex];
}

TDateTime IndexatieInstellingenObjectT::getPeriodeEinde(int aDuurIndex, TDateTime aStart)
{
    return AddMonths(getDuurMaanden(aDuurIndex), aStart);
}

// ---------------------------------------------------------------------------
// EnvironmentInstellingenObjectT

EnvironmentInstellingenObjectT &EnvironmentInstellingenObjectT::getInstance()
{
    static EnvironmentInstellingenObjectT theInstance;
    return theInstance;
}

EnvironmentInstellingenObjectT::EnvironmentInstellingenObjectT()
{
    for (int i = 0; i < 3; ++i)
        fIndexaties[i] = std::make_unique<IndexatieInstellingenObjectT>(*this, QString::number(i + 1));
}

EnvironmentInstellingenObjectT::~EnvironmentInstellingenObjectT() = default;

RegistryT &EnvironmentInstellingenObjectT::getRegistry(bool aWritable, bool aProductScope)
{
    const int slot = (aWritable ? 0 : 2) + (aProductScope ? 1 : 0);
    if (!fRegistries[slot]) {
        const RegistryRootT root = aProductScope ? GetTarvoConfigRoot() : GetUserConfigRoot();
        fRegistries[slot] = std::make_unique<RegistryT>(root, QString::fromLatin1(TarvoProductKey), aWritable);
    }
    return *fRegistries[slot];
}

void EnvironmentInstellingenObjectT::closeRegistries()
{
    for (auto &registry : fRegistries)
        registry.reset();
}

bool EnvironmentInstellingenObjectT::readBool(const QString &aName, bool aDefault)
{
    RegistryT &registry = getRegistry(true, false);
    if (!registry.valueExists(aName)) {
        registry.writeBool(aName, aDefault);
        return aDefault;
    }
    return registry.readBool(aName).value_or(aDefault);
}

int EnvironmentInstellingenObjectT::readInteger(const QString &aName)
{
    RegistryT &registry = getRegistry(true, false);
    if (!registry.valueExists(aName)) {
        registry.writeInteger(aName, -1);
        return -1;
    }
    return registry.readInteger(aName).value_or(-1);
}

QString EnvironmentInstellingenObjectT::readString(const QString &aName, bool aProductScope)
{
    return getRegistry(true, aProductScope).readString(aName).value_or(QString());
}

void EnvironmentInstellingenObjectT::writeBool(const QString &aName, bool aValue) { getRegistry(true, false).writeBool(aName, aValue); }
void EnvironmentInstellingenObjectT::writeInteger(const QString &aName, int aValue) { getRegistry(true, false).writeInteger(aName, aValue); }
void EnvironmentInstellingenObjectT::writeString(const QString &aName, const QString &aValue) { getRegistry(true, false).writeString(aName, aValue); }

#define TARVO_DEFINE_INTEGER(Name, Value, Default)                           \
    int EnvironmentInstellingenObjectT::get##Name()                          \
    {                                                                        \
        const int stored = readInteger(QStringLiteral(Value));               \
        return stored == -1 ? (Default) : stored;                            \
    }                                                                        \
    void EnvironmentInstellingenObjectT::set##Name(int aValue) { writeInteger(QStringLiteral(Value), aValue); }
TARVO_INTEGER_SETTINGS(TARVO_DEFINE_INTEGER)
#undef TARVO_DEFINE_INTEGER

#define TARVO_DEFINE_BOOLEAN(Name, Value, Default)                                         \
    bool EnvironmentInstellingenObjectT::get##Name() { return readBool(QStringLiteral(Value), Default); } \
    void EnvironmentInstellingenObjectT::set##Name(bool aValue) { writeBool(QStringLiteral(Value), aValue); }
TARVO_BOOLEAN_SETTINGS(TARVO_DEFINE_BOOLEAN)
#undef TARVO_DEFINE_BOOLEAN

#define TARVO_DEFINE_READONLY(Name, Value, Default) \
    bool EnvironmentInstellingenObjectT::get##Name() { return readBool(QStringLiteral(Value), Default); }
TARVO_READONLY_BOOLEAN_SETTINGS(TARVO_DEFINE_READONLY)
#undef TARVO_DEFINE_READONLY

#define TARVO_DEFINE_WRITEONLY(Name, Value, Answer) \
    void EnvironmentInstellingenObjectT::set##Name(bool aValue) { writeBool(QStringLiteral(Value), aValue); }
TARVO_WRITEONLY_BOOLEAN_SETTINGS(TARVO_DEFINE_WRITEONLY)
#undef TARVO_DEFINE_WRITEONLY

QString EnvironmentInstellingenObjectT::getGebruikersnaam()
{
    const QString name = readString(QStringLiteral("Gebruikersnaam"));
    return name.isEmpty() ? QStringLiteral("Admin") : name;
}

void EnvironmentInstellingenObjectT::setGebruikersnaam(const QString &aValue) { writeString(QStringLiteral("Gebruikersnaam"), aValue); }
QString EnvironmentInstellingenObjectT::getKantoornaam() { return readString(QStringLiteral("Kantoornaam")); }
void EnvironmentInstellingenObjectT::setKantoornaam(const QString &aValue) { writeString(QStringLiteral("Kantoornaam"), aValue); }

QString EnvironmentInstellingenObjectT::getProvisieNaam(int anIndex)
{
    return readString(QStringLiteral("ProvisieNaam%1").arg(anIndex));
}

void EnvironmentInstellingenObjectT::setProvisieNaam(int anIndex, const QString &aValue)
{
    writeString(QStringLiteral("ProvisieNaam%1").arg(anIndex), aValue);
}

int EnvironmentInstellingenObjectT::sizeWithDefault(const QString &aName, int aDefault)
{
    const int stored = readInteger(aName);
    if (stored != -1)
        return stored;
    writeInteger(aName, aDefault);
    return aDefault;
}

int EnvironmentInstellingenObjectT::getWidthWizard()
{
    const QSize screen = callProvider(&ProvidersT::screenSize, QSize(1024, 768));
    return sizeWithDefault(QStringLiteral("Width wizard"), screen.width() >= 1024 ? 1032 : 790);
}

void EnvironmentInstellingenObjectT::setWidthWizard(int aValue) { writeInteger(QStringLiteral("Width wizard"), aValue); }

int EnvironmentInstellingenObjectT::getHeightWizard()
{
    const QSize screen = callProvider(&ProvidersT::screenSize, QSize(1024, 768));
    return sizeWithDefault(QStringLiteral("Height wizard"), screen.height() >= 768 ? 740 : 565);
}

void EnvironmentInstellingenObjectT::setHeightWizard(int aValue) { writeInteger(QStringLiteral("Height wizard"), aValue); }

bool EnvironmentInstellingenObjectT::getBarGrafiek() { return readBool(QStringLiteral("Bar grafiek"), false); }
bool EnvironmentInstellingenObjectT::getLineGrafiek() { return readBool(QStringLiteral("Line grafiek"), false); }

void EnvironmentInstellingenObjectT::setBarGrafiek(bool aValue)
{
    writeBool(QStringLiteral("Bar grafiek"), aValue);
    writeBool(QStringLiteral("Line grafiek"), !aValue);
}

void EnvironmentInstellingenObjectT::setLineGrafiek(bool aValue)
{
    writeBool(QStringLiteral("Line grafiek"), aValue);
    writeBool(QStringLiteral("Bar grafiek"), !aValue);
}

double EnvironmentInstellingenObjectT::getSpecialeCHFrente()
{
    const int stored = readInteger(QStringLiteral("SpecialeCHFrente"));
    if (stored >= 0)
        return stored / 100.0;
    writeBool(QStringLiteral("SpecialeCHFrenteAan"), false);
    return 0.0;
}

void EnvironmentInstellingenObjectT::setSpecialeCHFrente(double aPercentage)
{
    writeInteger(QStringLiteral("SpecialeCHFrente"), toHundredths(aPercentage));
}

QString EnvironmentInstellingenObjectT::getUitwisselWachtwoord()
{
    SecretStoreT &kluis = SecretStoreT::instance();
    const QString naam = QString::fromLatin1(kUitwisselGeheim);
    // A phrase left in the older setting moves into the store: a secret is
    // never kept in a settings file, nor used from one. While the store
    // cannot take it, it stays where it is, unused: the exchange is then
    // refused as without any phrase, and the log says why.
    const QString ouder = readString(QStringLiteral("UitwisselWachtwoord"), true);
    if (!ouder.isEmpty()) {
        if (kluis.put(naam, ouder))
            getRegistry(true, true).deleteValue(QStringLiteral("UitwisselWachtwoord"));
        else
            TDebug::Log(QStringLiteral("Het wachtwoord van de uitwisselbestanden in de oudere instelling "
                                       "\"UitwisselWachtwoord\" kan niet naar de geheime opslag; het wordt niet "
                                       "gebruikt."),
                        QStringLiteral("EnvironmentInstellingen"));
    }
    return kluis.get(naam);
}

namespace {

// The data folder an installation keeps beside the program ("../data/").
QString installationDataFolder()
{
    return TUtility::CanonicalizePath(PlatformPathsT::programFolder() + QStringLiteral("../data/"));
}

} // namespace

QString EnvironmentInstellingenObjectT::getDataMap()
{
    // As the dossier database finds it: the installation's folder beside the
    // program when there is one, else the user's own data folder. A folder
    // beside the program is never made by asking for it.
    QString fallback = installationDataFolder() + QStringLiteral("database/");
    if (!QDir(fallback).exists())
        fallback = PlatformPathsT::userDataFolder() + QStringLiteral("database/");
    return PlatformPathsT::withDelimiter(callProvider(&ProvidersT::dataMap, fallback));
}

QString WritableDataFolder(const QString &aDataMap)
{
    const QString beside = installationDataFolder();
    if (QDir::cleanPath(aDataMap).startsWith(QDir::cleanPath(beside) + QLatin1Char('/')))
        return PlatformPathsT::userDataFolder();
    return TUtility::CanonicalizePath(PlatformPathsT::withDelimiter(aDataMap) + QStringLiteral("../"));
}

QString EnvironmentInstellingenObjectT::getProgramFolder() { return PlatformPathsT::programFolder(); }

QString EnvironmentInstellingenObjectT::dataRelative(const QString &aRelative)
{
    return TUtility::CanonicalizePath(getDataMap() + aRelative);
}

QString EnvironmentInstellingenObjectT::getIniFolder() { return dataRelative(QStringLiteral("../etc/ini/")); }
QString EnvironmentInstellingenObjectT::getHDNBusinessRulesFolder() { return dataRelative(QStringLiteral("../etc/HDNBusinessRules/")); }
QString EnvironmentInstellingenObjectT::getLayoutAlgemeenFolder()
{
    return TUtility::CanonicalizePath(WritableDataFolder(getDataMap()) + QStringLiteral("layout/algemeen/"));
}
QString EnvironmentInstellingenObjectT::getLayoutMaatschappijFolder() { return dataRelative(QStringLiteral("../layout/maatschappij/")); }
QString EnvironmentInstellingenObjectT::getLayoutSpecialFolder()
{
    return TUtility::CanonicalizePath(WritableDataFolder(getDataMap()) + QStringLiteral("layout/special/"));
}

QString EnvironmentInstellingenObjectT::getRapportTemplateFolder()
{
    const QString configured = callProvider(&ProvidersT::kantoorMappen, KantoorMappenT()).rapportTemplateDir.trimmed();
    if (!configured.isEmpty())
        return TUtility::CanonicalizePath(configured);
    return TUtility::CanonicalizePath(WritableDataFolder(getDataMap()) + QStringLiteral("rapport/template/"));
}

QString EnvironmentInstellingenObjectT::getRapportUitvoerFolder()
{
    const QString configured = callProvider(&ProvidersT::kantoorMappen, KantoorMappenT()).uitvoerMap.trimmed();
    if (!configured.isEmpty())
        return TUtility::CanonicalizePath(configured);
    return TUtility::CanonicalizePath(WritableDataFolder(getDataMap()) + QStringLiteral("rapport/uitvoer/"));
}

QString EnvironmentInstellingenObjectT::getRapportUitvoerFolderDelimited()
{
    return PlatformPathsT::withDelimiter(getRapportUitvoerFolder());
}

QString EnvironmentInstellingenObjectT::getOrientatieFolder(const QString &aSubFolder)
{
    return getRapportUitvoerFolder() + aSubFolder + QStringLiteral("/Orientatie");
}

Bedrag EnvironmentInstellingenObjectT::roundAmount(bool anUpwards, Bedrag anAmount)
{
    qint64 step = 1000;
    switch (getAfrondenOpEnum()) {
    case 0: step = 100; break;
    case 1: step = 250; break;
    case 2: step = 500; break;
    default: break;
    }
    const double offset = anUpwards ? 0.49999999 : -0.4999999;
    const auto units = static_cast<qint64>(RoundHalfEven(anAmount / double(step) + offset));
    return static_cast<Bedrag>(units * step);
}

IndexatieInstellingenObjectT &EnvironmentInstellingenObjectT::getIndexatie(int aNumber)
{
    return *fIndexaties[std::clamp(aNumber, 1, 3) - 1];
}

void EnvironmentInstellingenObjectT::setDataMapProvider(std::function<QString()> aProvider)
{
    QMutexLocker locker(&providers().lock);
    providers().dataMap = std::move(aProvider);
}

void EnvironmentInstellingenObjectT::setKantoorMappenProvider(std::function<KantoorMappenT()> aProvider)
{
    QMutexLocker locker(&providers().lock);
    providers().kantoorMappen = std::move(aProvider);
}

void EnvironmentInstellingenObjectT::setScreenSizeProvider(std::function<QSize()> aProvider)
{
    QMutexLocker locker(&providers().lock);
    providers().screenSize = std::move(aProvider);
}
