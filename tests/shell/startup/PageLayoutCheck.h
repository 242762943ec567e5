#pragma once

// Checks a page as the adviser sees it in the wizard window: every visible
// control of a group lies inside its group, none over another and none
// smaller than it needs; the controls of a row panel (an unnamed frame in
// the group) stay inside their row; every label shows its whole text; and,
// on a scrolled page, every control stands in view at the page's width.
// A hidden group is not looked at.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QGroupBox;
class QSize;
class QPlainTextEdit;
class QScrollArea;
class QWidget;

namespace page_layout {

// How much of a control must be in view of the viewport: its width (a long
// page scrolls down), or all of it (a page that fits the window).
enum class InBeeldT
{
    Breedte,
    Geheel
};

// The groups given; with a viewport, also whether their controls are in
// view of it.
void expectTidy(const QList<QGroupBox *> &someGroups, const QWidget *aViewport = nullptr,
                InBeeldT anInBeeld = InBeeldT::Breedte);

// The groups of those names on the scroll box's page, in view of its
// viewport. A name without a group fails.
void expectTidy(QScrollArea &aScroll, const QStringList &someGroepen,
                InBeeldT anInBeeld = InBeeldT::Breedte);

// The texts shown under the widget that are wider than the room they have
// (Qt's font metrics): labels that do not wrap, check boxes, radio buttons,
// the choice shown in a list box, group titles and table column headers,
// each as "name: text". Hidden
// widgets and those without text are not looked at.
QStringList afgekapteTeksten(const QWidget &aWortel);

// The lines of a text box of short lines (help values, one name and value
// each) that break over more than one row at the box's width.
QStringList afgebrokenRegels(const QPlainTextEdit &aMemo);

// Fails, naming the page, for every text afgekapteTeksten finds.
void expectTekstenHeel(const QWidget &aWortel, const QString &aPagina);

// The buttons shown under the widget that show only a picture and say
// nothing when the pointer rests on them: tool and push buttons without text
// and without tooltip, each as "name (parent)". A check box or radio button
// is named by its label beside it and is not looked at.
QStringList knoppenZonderUitleg(const QWidget &aWortel);

// Fails, naming the page, for every button knoppenZonderUitleg finds.
void expectKnoppenMetUitleg(const QWidget &aWortel, const QString &aPagina);

// ---- the window sweep -----------------------------------------------------------------------

// The shown cells of the item views under the widget (lists, trees, tables;
// the first 50 rows) whose text as the view shows it is wider than its
// column, each as "name: text".
QStringList afgekapteCellen(const QWidget &aWortel);

// The amounts shown under the widget without their thousands points: a text
// with "€ " before four or more digits in a row ("€ 58000"), or an edit or
// item-view cell that is a plain number of five or more whole digits
// ("209571", "58000,00"); years and postcodes have four and pass, and an
// edit named for a number that names something (a citizen service,
// telephone, account or policy number) is left out.
QStringList bedragenZonderPunten(const QWidget &aWortel);

// The shown texts under the widget (labels, buttons, group titles, tabs,
// column headers, the window title, the items of its menu bar and of the
// menus under it) that hold one of the words as a word.
QStringList woordenIn(const QWidget &aWortel, const QStringList &someWoorden);

// The scroll boxes shown under the widget whose page is wider than their
// view, so that the adviser scrolls sideways, each as "name lacks N px".
QStringList zijwaartsGescrold(const QWidget &aWortel);

// A page whose least width is more than the smaller screen has: it may
// scroll sideways there (the window as wide as that screen), never on the
// larger one. Named as the sweep names it (its start).
struct BredePaginaT
{
    const char *pagina;
    int schermBreedte;
    const char *reden;
};
const std::vector<BredePaginaT> &bredePaginas();

// The window at a screen of that size (less a common frame): fails when it
// asks for more room than the screen has; then it is laid out at the size it
// may have there (the dossier window widened for a wide page as the program
// widens it) and no page may scroll sideways but one of the exceptions
// above, and every text is checked as above, the check named
// aNaam. Without cells (aMetCellen false) the item views' cells are not
// looked at, their headers still are.
void expectVensterPast(QWidget &aVenster, const QSize &aScherm, const QString &aNaam,
                       const QStringList &someEngelseWoorden, bool aMetCellen = true);
// The same amounts, cells left out.
QStringList bedragenZonderPunten(const QWidget &aWortel, bool aMetCellen);

// The English and internal words the walks met in the program's own texts
// ("Lock verwijderen", "Hoofdkantoor view", "Export naar MS-Word"), which no
// window of the sweep may show.
const QStringList &engelseWoorden();

// A text that holds one of those words and stays, in the window of that
// object name: the system's own text as its description gives it in quotes.
struct EngelseUitzonderingT
{
    const char *venster;
    const char *tekst;
    const char *reden;
};
const std::vector<EngelseUitzonderingT> &engelseUitzonderingen();

// ---- windows as they open on the adviser's laptop ----------------------------------------

// The screen the suites named "...Laptop" run on (CTest's test
// "<program>/laptop" gives the test platform a screen of this size).
inline constexpr int kLaptopBreedte = 1366;
inline constexpr int kLaptopHoogte = 768;

// The window's frame as the adviser's window manager draws it: its client
// area grown by the frame the platform reports, on no side less than a
// common title bar and borders (4, 30, 4, 8, the lower border 4 for a window
// of fixed size, which has no grip); none for a frameless window.
QRect frameOpScherm(const QWidget &aVenster);

// Empty where the window's frame lies wholly on its screen's available area;
// else what lies off it ("frame 0,-16 1040 × 774 on 1366 × 768").
QString buitenScherm(const QWidget &aVenster);

// The window as it opened, at its own size and place, on the laptop screen
// the test runs on: fails when the screen is not that laptop's, when the
// window's frame is not wholly on the screen's available area, or when the
// window is smaller than it needs (minimumSizeHint); then its content is
// checked as expectVensterPast checks it, without resizing it.
void expectVensterOpLaptop(QWidget &aVenster, const QString &aNaam, bool aMetCellen = true);

// For a suite on the laptop screen: from its making, every window the
// program places is placed by the program's own rule (BewaakVensterPlaatsing,
// as the program's start installs it), and every top-level window and dialog
// shown is judged as it opened (buitenScherm, after the program placed it
// and after its own show handler). At its end, none may have opened with its
// frame off the screen.
class LaptopVenstersT
{
public:
    LaptopVenstersT();
    ~LaptopVenstersT();
    LaptopVenstersT(const LaptopVenstersT &) = delete;
    LaptopVenstersT &operator=(const LaptopVenstersT &) = delete;

    // The windows shown so far, each as "name (title) w × h at x,y".
    QStringList getoond() const;
    // Those among them that opened with their frame off the screen.
    QStringList buiten() const;
};

// The window at both screens advisers have (a laptop of 1366 × 768 and
// 1600 × 1000): on the laptop screen the test runs on as it opened
// (expectVensterOpLaptop), at 1600 × 1000 as expectVensterPast does with the
// words above; with TARVO_SWEEP_SCREENSHOTS naming a folder, a picture of it
// at each screen ("<naam>-1366x768.png"). The window's own size comes back
// afterwards.
void expectVensterPastOpBeide(QWidget &aVenster, const QString &aNaam, bool aMetCellen = true);

// The same on every shown tab of every tab widget of the window in turn
// (named "<naam> / <tab>"), each tab widget back on its own tab afterwards.
// With aTabsOnder, only the tab widgets under that part of the window are
// turned (a wizard's own tabs are its steps, not views of one page).
void expectVensterPastOpElkeTab(QWidget &aVenster, const QString &aNaam, bool aMetCellen = true,
                                const QWidget *aTabsOnder = nullptr);

} // namespace page_layout
