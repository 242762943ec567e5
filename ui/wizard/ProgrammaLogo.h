#pragma once

// The program's own logo and window icon. The layout folder of an
// installation holds the logo the wizards show ("logo.bmp", or "logo.png"
// when there is one) and their icon ("logo.ico"); an office may put its own
// there. A fresh installation has none: the program's own, drawn from its
// resources, are installed where they are absent. A file that is there, an
// office's own or a damaged one, is never replaced.

#include <QString>
#include <QStringList>

// Installs what is missing in the folder (created when needed): the logo as
// "logo.bmp" when neither logo file is there, the icon as "logo.ico". Gives
// the files written. What cannot be written is logged and left absent.
QStringList InstalleerProgrammaLogo(const QString &aLayoutMap);
