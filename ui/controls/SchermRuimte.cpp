#include "ui/controls/SchermRuimte.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// A title bar and borders as common window managers draw them, for a window
// not framed yet.
const QMargins kGewoonKader(4, 30, 4, 4);

QMargins kaderVan(const QWidget &aWindow)
{
    const QRect binnen = aWindow.geometry();
    const QRect buiten = aWindow.frameGeometry();
    const QMargins kader(binnen.left() - buiten.left(), binnen.top() - buiten.top(), buiten.right() - binnen.right(),
                         buiten.bottom() - binnen.bottom());
    return kader.isNull() ? kGewoonKader : kader;
}

} // namespace

QRect BinnenGebied(const QRect &aFrame, const QRect &anArea)
{
    QRect frame(aFrame.topLeft(), aFrame.size().boundedTo(anArea.size()));
    if (frame.right() > anArea.right())
        frame.moveRight(anArea.right());
    if (frame.bottom() > anArea.bottom())
        frame.moveBottom(anArea.bottom());
    if (frame.left() < anArea.left())
        frame.moveLeft(anArea.left());
    if (frame.top() < anArea.top())
        frame.moveTop(anArea.top());
    return frame;
}

void HoudOpScherm(QWidget *aWindow)
{
    if (aWindow == nullptr || aWindow->isMaximized() || aWindow->isFullScreen())
        return;
    const QScreen *scherm = aWindow->screen() != nullptr ? aWindow->screen() : QGuiApplication::primaryScreen();
    if (scherm == nullptr)
        return;
    const QMargins kader = kaderVan(*aWindow);
    const QRect frame = aWindow->geometry() + kader;
    const QRect binnen = BinnenGebied(frame, scherm->availableGeometry()) - kader;
    if (binnen.size() != aWindow->size())
        aWindow->resize(binnen.size().expandedTo(aWindow->minimumSize()));
    if (binnen.topLeft() != aWindow->geometry().topLeft())
        aWindow->move(binnen.topLeft() - QPoint(kader.left(), kader.top()));
}

void ToonOpScherm(QWidget *aWindow)
{
    if (aWindow == nullptr)
        return;
    HoudOpScherm(aWindow);
    aWindow->show();
    // The window manager frames the window after it is shown; its frame may
    // be taller than the common one.
    QTimer::singleShot(0, aWindow, [venster = QPointer<QWidget>(aWindow)] { HoudOpScherm(venster); });
}
