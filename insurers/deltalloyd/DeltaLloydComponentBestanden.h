#pragma once

#include <QString>
#include <QStringList>
#include <span>

// The files Delta Lloyd's calculation component needs beside the program:
// seven folders relative to the program folder, each with the files that
// must exist in it. The Delta Lloyd modules treat the component as installed
// only when every file of every list exists.
namespace deltalloyd {

struct ComponentMapT
{
    const char *map; // relative to the program folder, with a trailing "/"
    std::span<const char *const> bestanden;
};

std::span<const ComponentMapT> componentBestanden();

// The files of the lists that are missing under the program folder (full
// paths); empty when the component is installed.
QStringList ontbrekendeComponentBestanden(const QString &aProgrammaMap);
inline bool componentGeinstalleerd(const QString &aProgrammaMap)
{
    return ontbrekendeComponentBestanden(aProgrammaMap).isEmpty();
}

} // namespace deltalloyd
