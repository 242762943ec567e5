#pragma once

// The report templates the program ships (built from resources/rapport/
// sjablonen and embedded), and its PDF forms ("formulieren/..."), installed
// into the report template folder.

#include <QString>
#include <QStringList>

// The templates the program carries, as installed names ("orientatie.dotx",
// "PFANew/Handtekening.dotx").
QStringList MeegeleverdeSjablonen();
// Installs the template under its name when the folder does not have it,
// or has an unchanged copy an earlier version of the program installed (an
// office's own file is never overwritten); answers the template's path in
// the folder, installed or not.
QString InstalleerSjabloon(const QString &aTemplateMap, const QString &aNaam);
// The file is a template as this program builds them, never saved by a
// word processor (which always adds the document properties).
bool IsOngewijzigdMeegeleverd(const QString &aBestand);
