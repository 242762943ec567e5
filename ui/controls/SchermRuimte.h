#pragma once

// Windows on the adviser's screen. Laptops of 1366 × 768 are common among
// advisers: a window is never larger than the free area of its screen (its
// pages scroll where they are taller) and it opens wholly on that area, its
// title bar in reach.

#include <QMargins>
#include <QRect>

class QWidget;

// The width the window wants for its scrolled pages: its own width plus the
// most any shown scroll box lacks to show its page's whole width without a
// sideways scroll bar, at most aMaxBreedte and never less than its width.
int BreedteVoorPaginas(const QWidget &aWindow, int aMaxBreedte);

// The frame within the area: shrunk to it where larger, then moved in.
QRect BinnenGebied(const QRect &aFrame, const QRect &anArea);

// The window's size and place such that its frame lies within its screen's
// available area. Before the window manager has framed the window the frame
// is taken as the window with a title bar and borders of the common size.
void HoudOpScherm(QWidget *aWindow);

// Shows the window within its screen's area, and checks again once the
// window manager has framed it.
void ToonOpScherm(QWidget *aWindow);

// Widens the window (not a maximised one) to BreedteVoorPaginas within its
// screen's available area, and keeps it on that area.
void VerbreedVoorPaginas(QWidget *aWindow);
