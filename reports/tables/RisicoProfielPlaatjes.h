#pragma once

// The pictures of the risk-profile tables: our own drawings, embedded as
// SVG and written as PNG into the general layout folder when the folder
// does not have them (an office's own picture is never replaced).

#include <QString>
#include <QStringList>

// The fifteen picture names, "KPLeeg.png" ... "KPZeerOffensief.png".
QStringList RisicoProfielPlaatjes();

// Writes the picture into the folder when it is missing there; answers its
// path in the folder, written or not. A name the program has no drawing of
// writes nothing.
QString InstalleerRisicoProfielPlaatje(const QString &aMap, const QString &aNaam);
