#include "shell/startup/WordConverterKey.h"

const QStringList &WordConverterKeys()
{
    static const QStringList keys{
        QStringLiteral("\\SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\Import\\MSWord6.wpc"),
        QStringLiteral("\\SOFTWARE\\Wow6432Node\\Microsoft\\Shared Tools\\Text Converters\\Import\\MSWord6.wpc"),
    };
    return keys;
}

bool WordConverterKeyExists(RegistryRootT aRoot)
{
    try {
        for (const QString &key : WordConverterKeys())
            if (RegistryT::keyExists(aRoot, key))
                return true;
    } catch (...) {
    }
    return false;
}

void RemoveWordConverterKey(RegistryRootT aRoot)
{
    if (!WordConverterKeyExists(aRoot))
        return;
    for (const QString &key : WordConverterKeys()) {
        try {
            if (RegistryT::keyExists(aRoot, key))
                RegistryT::deleteKey(aRoot, key);
        } catch (...) {
        }
    }
}
