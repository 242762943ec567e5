#include "ui/controls/SchermRuimte.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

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

const QScreen *schermVan(const QWidget &aWindow)
{
    return aWindow.screen() != nullptr ? aWindow.screen() : QGuiApplication::primaryScreen();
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
    const QScreen *scherm = schermVan(*aWindow);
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

int BreedteVoorPaginas(const QWidget &aWindow, int aMaxBreedte)
{
    // A scroll box that resizes its page gives it the viewport's width or its
    // minimum, whichever is more; the scroll bar's range is what it lacks.
    int tekort = 0;
    for (const QScrollArea *box : aWindow.findChildren<QScrollArea *>())
        if (box->widget() != nullptr && box->widgetResizable() && box->isVisibleTo(&aWindow))
            tekort = std::max(tekort, box->horizontalScrollBar()->maximum());
    return std::max(aWindow.width(), std::min(aWindow.width() + tekort, aMaxBreedte));
}

void VerbreedVoorPaginas(QWidget *aWindow)
{
    if (aWindow == nullptr || aWindow->isMaximized() || aWindow->isFullScreen())
        return;
    const QScreen *scherm = schermVan(*aWindow);
    if (scherm == nullptr)
        return;
    const QMargins kader = kaderVan(*aWindow);
    const int breedte =
        BreedteVoorPaginas(*aWindow, scherm->availableGeometry().width() - kader.left() - kader.right());
    if (breedte == aWindow->width())
        return;
    aWindow->resize(breedte, aWindow->height());
    HoudOpScherm(aWindow);
}
