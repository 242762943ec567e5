#pragma once

// Pictures of the general layout folder that the program draws itself: each
// ships as an embedded SVG drawing and is written into the folder as a BMP
// when the file is missing there, so an office may replace it with its own.
// A picture that still cannot be read is empty, without a message.

#include <QPixmap>
#include <QString>

// The picture aNaam ("kp3_bl.bmp") of aMap (the general layout folder when
// empty), installed from the drawing of the same base name under the
// resource prefix aBron (":/klantprofiel/afbeeldingen/") when missing.
QPixmap LayoutAfbeelding(const QString &aNaam, const QString &aBron, const QString &aMap = QString());
