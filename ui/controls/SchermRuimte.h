#pragma once

// Windows on the adviser's screen. Laptops of 1366 × 768 are common among
// advisers: a window is never larger than the free area of its screen (its
// pages scroll where they are taller) and it opens wholly on that area, its
// title bar in reach. One rule places every window: HoudOpScherm, applied
// by each window that places itself and, for every other top-level window
// and dialog, by BewaakVensterPlaatsing when it is shown.

#include <QMargins>
#include <QRect>

class QWidget;

// A title bar and borders as common window managers draw them. A window's
// frame is never taken as smaller than this on any side: before the window
// manager has framed the window it reports none, and some report only the
// borders. The lower border is that of a resizable window, whose grip some
// window managers draw below it (Openbox: 5 px); a window of fixed size has
// no grip, and its lower border is as wide as the others.
inline constexpr QMargins kGewoonKader(4, 30, 4, 8);
inline constexpr int kVasteMaatOnderrand = 4;

// The frame the window has or will have around its client area: the window
// manager's where it reports one, never less than kGewoonKader (with
// kVasteMaatOnderrand below a window of fixed size); none for a frameless
// window.
QMargins KaderVan(const QWidget &aWindow);

// The width the window wants for its scrolled pages: its own width plus the
// most any shown scroll box lacks to show its page's whole width without a
// sideways scroll bar, at most aMaxBreedte and never less than its width.
int BreedteVoorPaginas(const QWidget &aWindow, int aMaxBreedte);

// The frame within the area: shrunk to it where larger, then moved in.
QRect BinnenGebied(const QRect &aFrame, const QRect &anArea);

// The window's size and place such that its frame (KaderVan) lies within its
// screen's available area, at its own size where that fits. A window whose
// least size is larger than the area gets its content in a scroll box
// (LaatInhoudScrollen) and is made as small as the area.
void HoudOpScherm(QWidget *aWindow);

// The window with its frame in the middle of its screen's available area,
// kept on it as HoudOpScherm keeps it.
void CentreerOpScherm(QWidget *aWindow);

// The window with its frame centred over anAnker's frame (the window it
// belongs to), kept on its screen as HoudOpScherm keeps it; without an
// anchor in the middle of the screen (CentreerOpScherm).
void CentreerOver(QWidget *aWindow, const QWidget *anAnker);

// Each time the window is shown it is kept on its screen by HoudOpScherm,
// and once more when the window manager has framed or placed it: within a
// moment of its showing, whenever the frame it reports is larger than the
// one the window was placed with or a move put it (with its frame) partly
// off the area, and at the end of that moment when the frame is larger (a
// window manager may report its frame after its last move).
void HoudOpSchermBijTonen(QWidget *aWindow);

// Shows the window as HoudOpSchermBijTonen keeps it.
void ToonOpScherm(QWidget *aWindow);

// Widens the window (not a maximised one) to BreedteVoorPaginas, and to at
// least aTenminste, within its screen's available area, and keeps it on that
// area. It never narrows the window.
void VerbreedVoorPaginas(QWidget *aWindow, int aTenminste = 0);

// Puts what the window shows into a scroll box that fills it, so that the
// window may be smaller than its content: the content keeps its layout and
// its least size, the window loses the latter. A main window's central
// widget is what goes into the box. Once per window; returns whether the
// content scrolls now.
bool LaatInhoudScrollen(QWidget *aWindow);

// Every top-level window and dialog the program shows from now on is kept on
// its screen by HoudOpScherm when it is shown, and once more when the window
// manager has framed it. Popups, tooltips and splash screens are left as
// they are. Installed once for the application; later calls do nothing.
void BewaakVensterPlaatsing();
