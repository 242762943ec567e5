#pragma once

#include <QString>
#include <memory>
#include <optional>

class QSettings;

// The configuration roots of the three scopes. On this platform a root is an
// INI file: the current user's in the user's configuration folder, the local
// machine's beside the installation. Key paths ("Software\Dravelin\Tarvo") and
// value names are the same as they always were.
enum RegistryRootT {
    HKEY_CURRENT_USER,
    HKEY_LOCAL_MACHINE,
};

// The key under which every setting of the product lives.
inline constexpr const char *TarvoProductKey = "Software\\Dravelin\\Tarvo\\";

// Root by name as "registry.ini" writes it: trimmed and upper-cased, then one
// of the known spellings; anything else gives the default.
RegistryRootT ParseRegistryRoot(const QString &aName, RegistryRootT aDefault);

// Reads "registry.ini" beside the program (section "Registry") again. The
// roots are read once on first use; tests call this after moving the program
// folder.
void ReadRegistryConfig();

RegistryRootT GetUserConfigRoot();
RegistryRootT GetTarvoConfigRoot();
RegistryRootT GetSystemConfigRoot();
inline RegistryRootT UserRegistryRoot() { return GetUserConfigRoot(); }
inline RegistryRootT ProductRegistryRoot() { return GetTarvoConfigRoot(); }
inline RegistryRootT SystemRegistryRoot() { return GetSystemConfigRoot(); }

// The INI file that stands in for a root.
QString RegistryRootFile(RegistryRootT aRoot);

// One opened key of a root. Value names and key names compare without regard
// to case, as they did in the registry. Integers and booleans are stored as
// numbers (booleans 0 or 1), texts as texts. Nothing here raises: a read that
// fails answers nothing, a write that fails answers false.
class RegistryT
{
public:
    RegistryT(RegistryRootT aRoot, const QString &aKeyPath, bool aWritable);
    ~RegistryT();
    RegistryT(const RegistryT &) = delete;
    RegistryT &operator=(const RegistryT &) = delete;

    // False when the key could not be opened (read-only and missing, or a
    // writable key whose file cannot be written).
    bool isOpen() const { return fOpen; }
    bool isWritable() const { return fWritable; }
    QString fileName() const;

    bool valueExists(const QString &aName) const;
    // Absent, or not a whole number: nothing.
    std::optional<int> readInteger(const QString &aName) const;
    std::optional<bool> readBool(const QString &aName) const;
    std::optional<QString> readString(const QString &aName) const;

    bool writeInteger(const QString &aName, int aValue);
    bool writeBool(const QString &aName, bool aValue);
    bool writeString(const QString &aName, const QString &aValue);
    bool deleteValue(const QString &aName);

    // Whether the key exists in the root (it has values or subkeys).
    static bool keyExists(RegistryRootT aRoot, const QString &aKeyPath);
    // Removes the key with its values and subkeys. True when it is gone
    // afterwards (also when it never existed); false when the root's file
    // cannot be written.
    static bool deleteKey(RegistryRootT aRoot, const QString &aKeyPath);

private:
    QString storedName(const QString &aName) const;
    bool write(const QString &aName, const QVariant &aValue);

    std::unique_ptr<QSettings> fSettings;
    QString fGroup;
    bool fWritable = false;
    bool fOpen = false;
};
