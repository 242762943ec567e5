#include "persistence/DatabaseConnectie.h"

#include "core/base/Texts.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/PrivateFiles.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "core/platform/Utility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <mutex>

namespace {

const QString kTarvoKey = QStringLiteral("SOFTWARE\\Dravelin\\Tarvo");
const QString kDataMapKey = QStringLiteral("SOFTWARE\\dravelin\\tarvo\\");
const QString kDataSourcesKey = QStringLiteral("SOFTWARE\\ODBC\\ODBC.INI\\");
// The installation defaults of the built-in login, used when "kelmarion.ini"
// is present and nothing else is configured.
const QString kBuiltInUser = QStringLiteral("deravu");
const QString kBuiltInPassword = QStringLiteral("Wj4dHum");

SecretStoreT *&secretStoreOverride()
{
    static SecretStoreT *store = nullptr;
    return store;
}

SecretStoreT &secrets()
{
    SecretStoreT *store = secretStoreOverride();
    return store ? *store : SecretStoreT::instance();
}

QString readSetting(RegistryRootT aRoot, const QString &aKey, const QString &aName)
{
    RegistryT registry(aRoot, aKey, false);
    if (!registry.isOpen())
        return {};
    return registry.readString(aName).value_or(QString());
}

// The folder of the fresh installation: the user's own data folder.
QString userDatabaseFolder() { return PlatformPathsT::userDataFolder() + QStringLiteral("database/"); }

bool isFileName(const QString &aName)
{
    const QString lower = aName.toLower();
    return lower.endsWith(QLatin1String(".db")) || lower.endsWith(QLatin1String(".sqlite"))
        || lower.contains(QLatin1String(".db/")) || aName.contains(QLatin1Char('/'));
}

// A missing file is only created in the user's own data folder; elsewhere it
// means the configuration points at the wrong place.
void checkDatabaseFile(const DatabaseProfileT &aProfile)
{
    if (aProfile.engine != DatabaseEngineT::SQLite || QFileInfo::exists(aProfile.file))
        return;
    const QString folder = QFileInfo(aProfile.file).absolutePath();
    const QString fresh = QDir::cleanPath(QFileInfo(userDatabaseFolder()).absoluteFilePath());
    if (QDir::cleanPath(folder) == fresh) {
        // Client data and password hashes: the folder and the new file are
        // the user's alone (SQLite gives its journal the file's mode).
        PrivateFiles::ensurePrivateFolder(folder);
        PrivateFiles::createPrivateFile(aProfile.file);
        return;
    }
    throw ETarvoDBError(QStringLiteral("Het databasebestand bestaat niet: ") + aProfile.file);
}

std::mutex &sharedLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<TControllerDB> &sharedHyp()
{
    static std::shared_ptr<TControllerDB> connection;
    return connection;
}

std::shared_ptr<TControllerDB> &sharedKantoor()
{
    static std::shared_ptr<TControllerDB> connection;
    return connection;
}

std::shared_ptr<TControllerDB> shared(std::shared_ptr<TControllerDB> &aSlot, const QString &aName)
{
    std::lock_guard<std::mutex> guard(sharedLock());
    if (!aSlot)
        aSlot = std::make_shared<TControllerDB>(aName); // a failure leaves the slot empty
    return aSlot;
}

} // namespace

// ---- location ---------------------------------------------------------------------

QString TControllerDB::getODBCPrefix()
{
    QFile file(PlatformPathsT::programFolder() + QStringLiteral("ODBCPrefix.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString result;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            result = line;
    }
    return result;
}

// First hit wins: the setting <prefix>_TarvoDataMap of the product scope, then
// of the user scope; the folder of the data source <prefix>kantoorDatabase;
// "../data/database/" beside the program when it exists; the user's own data
// folder (a fresh installation).
QString TControllerDB::getDataMap()
{
    const QString prefix = getODBCPrefix();
    const QString valueName = prefix + QStringLiteral("_TarvoDataMap");
    for (const RegistryRootT root : {ProductRegistryRoot(), UserRegistryRoot()}) {
        const QString folder = readSetting(root, kDataMapKey, valueName);
        if (!folder.isEmpty())
            return PlatformPathsT::withDelimiter(folder);
    }
    const QString kantoorSource = prefix + QStringLiteral("kantoorDatabase");
    if (dataSourceExists(kantoorSource)) {
        const QString file = readSetting(SystemRegistryRoot(), kDataSourcesKey + kantoorSource, QStringLiteral("DBQ"));
        return file.isEmpty() ? QString() : PlatformPathsT::withDelimiter(QFileInfo(file).path());
    }
    QString beside = PlatformPathsT::programFolder() + QStringLiteral("../data/database/");
    if (beside.startsWith(QLatin1String("\\\\?\\")))
        beside.remove(0, 4);
    if (QDir(beside).exists())
        return beside;
    return userDatabaseFolder();
}

bool TControllerDB::dataSourceExists(const QString &aName)
{
    if (aName.isEmpty())
        return false;
    RegistryT registry(SystemRegistryRoot(), kDataSourcesKey + aName, false);
    return registry.isOpen();
}

std::optional<DatabaseProfileT> TControllerDB::readDataSource(const QString &aName)
{
    if (!dataSourceExists(aName))
        return std::nullopt;
    RegistryT registry(SystemRegistryRoot(), kDataSourcesKey + aName, false);
    auto text = [&registry](const char *aValue) { return registry.readString(QString::fromLatin1(aValue)).value_or(QString()); };
    DatabaseProfileT profile;
    const QString engine = UpperCaseAscii(text("Engine"));
    if (engine == QLatin1String("POSTGRESQL") || engine == QLatin1String("PSQL") || engine == QLatin1String("QPSQL")) {
        profile.engine = DatabaseEngineT::PostgreSQL;
        profile.host = text("Host");
        bool ok = false;
        const int port = text("Port").toInt(&ok);
        if (ok && port > 0)
            profile.port = port;
        profile.database = text("Database");
        profile.schema = text("Schema");
        profile.user = text("UID");
        profile.password = secrets().get(QStringLiteral("ODBC/") + aName);
        if (profile.user.isEmpty()) {
            const DatabaseLoginT login = getDataSourceLogin();
            profile.user = login.user;
            profile.password = login.password;
        }
    } else {
        profile.engine = DatabaseEngineT::SQLite;
        profile.file = text("DBQ");
    }
    return profile;
}

DatabaseLoginT TControllerDB::getDataSourceLogin()
{
    RegistryT product(ProductRegistryRoot(), kTarvoKey, false);
    for (const char *account : {"01", "02", "03"}) {
        const QString number = QString::fromLatin1(account);
        if (product.isOpen() && product.readBool(QStringLiteral("Active") + number).value_or(false)) {
            DatabaseLoginT login;
            login.user = readSetting(SystemRegistryRoot(), kTarvoKey, QStringLiteral("UID") + number);
            login.password = secrets().get(QStringLiteral("Tarvo/PWD") + number);
            return login;
        }
    }
    if (QFileInfo::exists(TUtility::GetApplicationFolder() + QStringLiteral("kelmarion.ini"))) {
        DatabaseLoginT login;
        login.user = product.isOpen() ? product.readString(QStringLiteral("BuiltInUID")).value_or(kBuiltInUser)
                                      : kBuiltInUser;
        if (login.user.isEmpty())
            login.user = kBuiltInUser;
        const QString secretName = QStringLiteral("Tarvo/BuiltInPWD");
        login.password = secrets().contains(secretName) ? secrets().get(secretName) : kBuiltInPassword;
        return login;
    }
    return {};
}

QString TControllerDB::normaliseFolder(const QString &aFolder)
{
    QString folder = aFolder;
    if (folder.startsWith(QLatin1String("\\\\?\\")))
        folder.remove(0, 4);
    if (folder.isEmpty())
        return folder;
    return PlatformPathsT::withDelimiter(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

DatabaseProfileT TControllerDB::locate(const QString &aDatabaseName, const QString &aPrefixOverride)
{
    const QString prefix = aPrefixOverride.isEmpty() ? getODBCPrefix() : aPrefixOverride;
    if (auto profile = readDataSource(prefix + aDatabaseName))
        return *profile;
    if (isFileName(aDatabaseName))
        return DatabaseProfileT::sqliteFile(aDatabaseName);
    return DatabaseProfileT::sqliteFile(normaliseFolder(getDataMap()) + QFileInfo(aDatabaseName).fileName()
                                       + QStringLiteral(".db"));
}

void TControllerDB::setSecretStore(SecretStoreT *aStore) { secretStoreOverride() = aStore; }

// ---- shared connections ------------------------------------------------------------------

TControllerDB &TControllerDB::HypDatabase() { return *HypDatabaseShare(); }

TControllerDB &TControllerDB::KantoorDatabase() { return *KantoorDatabaseShare(); }

std::shared_ptr<TControllerDB> TControllerDB::HypDatabaseShare()
{
    return shared(sharedHyp(), QStringLiteral("HypDatabase"));
}

std::shared_ptr<TControllerDB> TControllerDB::KantoorDatabaseShare()
{
    return shared(sharedKantoor(), QStringLiteral("KantoorDatabase"));
}

void TControllerDB::releaseShared()
{
    std::lock_guard<std::mutex> guard(sharedLock());
    sharedHyp().reset();
    sharedKantoor().reset();
}

// ---- one connection --------------------------------------------------------------------------

TControllerDB::TControllerDB(const QString &aDatabaseName, const QString &aPrefixOverride, bool /*anExclusive*/)
    : fDatabaseName(aDatabaseName)
{
    openConnection(locate(aDatabaseName, aPrefixOverride));
}

TControllerDB::TControllerDB(const QString &aDatabaseName, const DatabaseProfileT &aProfile)
    : fDatabaseName(aDatabaseName)
{
    openConnection(aProfile);
}

TControllerDB::~TControllerDB()
{
    fQueryCache.reset();
    fSession.reset();
}

std::unique_ptr<DatabaseSessionT> TControllerDB::openSession(const QString &aDatabaseName,
                                                             const DatabaseProfileT &aProfile)
{
    const QString connection = aProfile.connectionText();
    try {
        checkDatabaseFile(aProfile);
        return std::make_unique<DatabaseSessionT>(aProfile);
    } catch (const ETarvoError &error) {
        TDebug::Log(QStringLiteral("303 Fout bij openen database %1. %2 (%3). Connection: %4")
                        .arg(aDatabaseName, error.message(), QStringLiteral("ETarvoDBError"), connection),
                    QStringLiteral("TControllerDB.openConnection"));
        throw ETarvoDBError(QStringLiteral("Fout bij het openen van de ") + aDatabaseName + QStringLiteral(".\r")
                            + QStringLiteral("ConnectionString: \"") + connection + QStringLiteral("\"\r")
                            + QStringLiteral("Systeemmelding: ") + error.message());
    }
}

void TControllerDB::openConnection(const DatabaseProfileT &aProfile)
{
    fDatabaseKind = aProfile.engine == DatabaseEngineT::SQLite ? 1 : 2;
    fConnectionString = aProfile.connectionText();
    fSession = openSession(fDatabaseName, aProfile);
    fDialect = newAdaptingInfoForEngine(aProfile.engine);
    fQueryCache = std::make_unique<TQueryCache>(fDatabaseName, [this](const QString &aStatement) {
        return fSession->select(aStatement);
    });
}

void TControllerDB::raiseStatementError(const QString &aStatement, const QString &aMessage) const
{
    throw ETarvoDBError(QStringLiteral("Deze sql-query kan niet worden uitgevoerd: \r\n\"") + aStatement
                        + QStringLiteral("\"\r\nSysteemmelding: ") + aMessage);
}

std::unique_ptr<SQLResultSetT> TControllerDB::executeSQL(const QString &aStatement, bool anAllowCache)
{
    if (!isConnected())
        return nullptr;
    const QString trimmed = aStatement.trimmed();
    const int blank = trimmed.indexOf(QLatin1Char(' '));
    const QString firstWord = blank < 0 ? QString() : UpperCaseAscii(trimmed.left(blank));
    try {
        if (firstWord == QLatin1String("SELECT")) {
            if (anAllowCache)
                return fQueryCache->open(aStatement);
            return std::make_unique<BDEResultSetT>(fSession->select(aStatement));
        }
        fSession->execute(aStatement);
        fQueryCache->noteWrite(aStatement);
        return nullptr;
    } catch (const ETarvoError &error) {
        raiseStatementError(aStatement, error.message());
    }
}

std::unique_ptr<SQLResultSetT> TControllerDB::selectSQL(const QString &aStatement, const QVariantList &aValues)
{
    if (!isConnected())
        return nullptr;
    try {
        return std::make_unique<BDEResultSetT>(fSession->select(aStatement, aValues));
    } catch (const ETarvoError &error) {
        raiseStatementError(aStatement, error.message());
    }
}

int TControllerDB::executeCommand(const QString &aStatement) { return executeCommand(aStatement, {}); }

int TControllerDB::executeCommand(const QString &aStatement, const QVariantList &aValues)
{
    if (!isConnected())
        return 0;
    try {
        const int rows = fSession->execute(aStatement, aValues);
        fQueryCache->noteWrite(aStatement);
        return rows;
    } catch (const ETarvoError &error) {
        raiseStatementError(aStatement, error.message());
    }
}

void TControllerDB::readVersion()
{
    const auto rows = executeSQL(QStringLiteral("Select * from Version"), true);
    const QVariant version = rows ? rows->getValueForFieldName(QStringLiteral("Versie")) : QVariant();
    bool ok = false;
    const int number = version.isNull() ? 0 : version.toInt(&ok);
    if (!ok)
        throw ETarvoDBError(QStringLiteral("Databaseversie laat zich niet lezen."));
    fVersion = number;
    fVersionText = rows->getValueForFieldName(QStringLiteral("VersieString")).toString();
}

// nullSeen already set: nothing happens, so a caller can read a row's
// columns in sequence and test one flag at the end. A Null (or absent) value
// becomes 0 with the flag set when nullAsZero, else the empty value of the
// expected type.
void TControllerDB::getFieldValue(int aFieldType, const SQLResultSetT &aResultSet, const QString &aFieldName,
                                  QVariant &aValue, bool &aNullSeen, bool aNullAsZero)
{
    if (aNullSeen)
        return;
    aValue = aResultSet.getValueForFieldName(aFieldName);
    if (!aValue.isNull())
        return;
    if (aNullAsZero) {
        aValue = 0;
        aNullSeen = true;
        return;
    }
    switch (aFieldType) {
    case 8:
    case 72:
    case 256:
        aValue = QString();
        break;
    case 11:
        aValue = false;
        break;
    case 4:
    case 5:
        aValue = 0.0;
        break;
    default:
        aValue = 0;
        break;
    }
}
