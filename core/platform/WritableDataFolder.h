#pragma once

#include <QString>

// The folder below which the program writes what is not a database
// (documents, installed templates and logos: the report and layout folders).
// The program's own folder is read only for the adviser: a data folder kept
// beside the program (aDataMap inside the program's "../data/") gives the
// user's data folder; a data folder elsewhere (an office's share) its own
// parent. Ends in "/".
QString WritableDataFolder(const QString &aDataMap);
