#pragma once

#include <QString>
#include <QStringList>

// Finding an outside component's file. The components come from a platform
// whose file names ignore letter case, and their descriptions spell them in
// several ways ("ITM.dll" and "itm.dll", "LvnCalc.exe"): every name part is
// matched without regard to case.

// The full path of a file in a folder. The name may hold sub-folders,
// separated by "\" or "/" ("IP\Bin\IPSettings.xml"); each part is matched
// without regard to case, an exact match first. Empty when the folder is not
// given or the file is not there, and for a name that could leave the folder
// (absolute, or with a "." or ".." part).
QString ZoekInMap(const QString &aMap, const QString &aNaam);

// The file in the first of the folders that holds it, in their order; empty
// when none does.
QString ZoekComponent(const QStringList &aMappen, const QString &aNaam);

// The folder of a path with a trailing "/" ("/opt/tarvo/DBV/").
QString MapVan(const QString &aPad);
