#pragma once

// The pictures of the meter pages ("huisA.bmp", "kknS.bmp", "inh1.bmp", ...)
// come from the general layout folder. The program ships its own drawings
// and puts each there when it is missing; a picture that still cannot be
// read is left empty, without a message.

#include <QPixmap>
#include <QString>

class QLabel;

// The picture of that file name in aMap (the general layout folder when
// empty), installed from the program's own drawing when missing there.
QPixmap SchadeAfbeelding(const QString &aNaam, const QString &aMap = QString());
// Shows the picture on the label; an empty one clears it.
void ToonSchadeAfbeelding(QLabel &aLabel, const QString &aNaam);
