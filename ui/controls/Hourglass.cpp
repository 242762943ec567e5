#include "ui/controls/Hourglass.h"

#include <QApplication>
#include <QCursor>

namespace {

int gDepth = 0;
// Whether our wait cursor sits on Qt's override stack; restoring pops exactly
// it, which brings back whatever cursor was current before.
bool gShowing = false;

void restoreCursor()
{
    if (gShowing) {
        QApplication::restoreOverrideCursor();
        gShowing = false;
    }
}

} // namespace

void BeginHourglass()
{
    if (gDepth == 0 && !gShowing) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        gShowing = true;
    }
    ++gDepth;
}

void EndHourglass()
{
    --gDepth;
    if (gDepth <= 0) {
        restoreCursor();
        gDepth = 0;
    }
}

void ResetHourglass()
{
    gDepth = 0;
    restoreCursor();
}

int HourglassDepth()
{
    return gDepth;
}
