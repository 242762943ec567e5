#pragma once

// The printed information on the intermediary who sent an application and
// on the head office's history of it. The lines are built apart from the
// printing, so what is printed can be checked without a printer.

#include "core/base/Types.h"

#include <QList>
#include <QString>

class HKTPDataT;
class KantoorDataT;
class QPrinter;

struct PrintLineT
{
    QString text;
    bool bold = false;
    int pointSize = 10;
};

// The lines in printing order; an empty text is an empty line. aNaamClient
// is the client's full name; aSchade marks a non-life calculation.
QList<PrintLineT> IntermediaryInfoLines(const HKTPDataT &anApplication, KantoorDataT *anOffice,
                                        const QString &aNaamClient, bool aSchade, TDateTime aNu);

// aText right-aligned in aWidth characters, cut to its first aWidth
// characters when longer.
QString RightAligned(const QString &aText, int aWidth);
// aText padded with blanks on the right to aWidth, cut when longer.
QString LeftAligned(const QString &aText, int aWidth);

// Prints the lines in "Courier" on landscape pages: a line height of 1.5
// times the height of "X", margins of a fifteenth of the width and a tenth
// of the height. The printer's orientation is put back afterwards.
void PrintLines(QPrinter &aPrinter, const QList<PrintLineT> &someLines);
