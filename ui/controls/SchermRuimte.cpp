#include "ui/controls/SchermRuimte.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace schermruimte_detail {

// Marks a window whose content went into a scroll box.
constexpr const char *kInhoudScrolt = "tarvoInhoudScrolt";
// The frame a window was last placed with, and when it was last shown.
constexpr const char *kGeplaatstMet = "tarvoGeplaatstMet";
// Long enough for a window manager to frame a new window; a move or resize
// after it is the adviser's and is left alone.
constexpr qint64 kKaderWachtMs = 1500;

const QScreen *schermVan(const QWidget &aWindow)
{
    return aWindow.screen() != nullptr ? aWindow.screen() : QGuiApplication::primaryScreen();
}

// The windows the rule places: ordinary windows, dialogs and tool windows.
// A popup, tooltip or splash screen places itself where it belongs.
bool isGeplaatstVenster(const QWidget &aWidget)
{
    if (!aWidget.isWindow() || aWidget.testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    switch (aWidget.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

QRect kaderAlsRect(const QMargins &aKader)
{
    return QRect(aKader.left(), aKader.top(), aKader.right(), aKader.bottom());
}

// The least size the window can be given: its own minimum or its layout's.
QSize minimumVan(const QWidget &aWindow)
{
    QSize minimum = aWindow.minimumSize();
    if (const QLayout *laag = aWindow.layout())
        minimum = minimum.expandedTo(laag->totalMinimumSize());
    return minimum;
}

// The program's clock for "just shown": monotonic, started with the first
// window.
qint64 nuMs()
{
    static QElapsedTimer klok = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return klok.elapsed();
}

constexpr const char *kGetoondOp = "tarvoGetoondOp";

// Places each window it watches when it is shown, and once more when the
// window manager reports a larger frame than it was placed with.
class PlaatsingsWachterT : public QObject
{
public:
    using QObject::QObject;

    static PlaatsingsWachterT &instance()
    {
        // Lives as long as the program: windows of every part of it use it.
        static auto *wachter = new PlaatsingsWachterT;
        return *wachter;
    }

    bool fVoorAlles = false;

protected:
    bool eventFilter(QObject *anObject, QEvent *anEvent) override
    {
        const QEvent::Type soort = anEvent->type();
        if (soort != QEvent::Show && soort != QEvent::Move && soort != QEvent::Resize)
            return false;
        if (!anObject->isWidgetType())
            return false;
        auto *venster = static_cast<QWidget *>(anObject);
        if (!isGeplaatstVenster(*venster))
            return false;
        if (soort == QEvent::Show) {
            venster->setProperty(kGetoondOp, nuMs());
            plaats(venster);
            // A window that places itself in its own show handler (which
            // runs after this filter) is kept on the screen just after; the
            // frame a window manager reports only after its last move is
            // looked at once the framing moment is over.
            const QPointer<QWidget> geplaatst(venster);
            QTimer::singleShot(0, venster, [geplaatst] {
                if (geplaatst && geplaatst->isVisible())
                    plaats(geplaatst);
            });
            QTimer::singleShot(kKaderWachtMs, venster, [geplaatst] {
                if (geplaatst && geplaatst->isVisible() && anderKader(*geplaatst))
                    plaats(geplaatst);
            });
            return false;
        }
        const QVariant getoond = venster->property(kGetoondOp);
        if (!getoond.isValid() || !venster->isVisible() || nuMs() - getoond.toLongLong() > kKaderWachtMs)
            return false;
        if (anderKader(*venster) || (soort == QEvent::Move && buitenGebied(*venster)))
            plaats(venster);
        return false;
    }

private:
    static bool vrijGeplaatst(const QWidget &aWindow)
    {
        return !aWindow.isMaximized() && !aWindow.isFullScreen() && !aWindow.isMinimized();
    }

    // The window manager framed the window larger than it was placed with.
    static bool anderKader(const QWidget &aWindow)
    {
        return vrijGeplaatst(aWindow) && aWindow.property(kGeplaatstMet).toRect() != kaderAlsRect(KaderVan(aWindow));
    }

    // Moved (frame and all) partly off the area: by a window manager that
    // took the window's corner for its frame's, or by a placement of its
    // own. A size given by the program is its own to give.
    static bool buitenGebied(const QWidget &aWindow)
    {
        const QScreen *scherm = schermVan(aWindow);
        return vrijGeplaatst(aWindow) && scherm != nullptr
               && !scherm->availableGeometry().contains(aWindow.geometry() + KaderVan(aWindow));
    }

    static void plaats(QWidget *aWindow)
    {
        // Placing moves the window, whose move event comes back here.
        static bool bezig = false;
        if (bezig)
            return;
        bezig = true;
        aWindow->setProperty(kGeplaatstMet, kaderAlsRect(KaderVan(*aWindow)));
        HoudOpScherm(aWindow);
        bezig = false;
    }
};

void bewaakVenster(QWidget *aWindow)
{
    PlaatsingsWachterT &wachter = PlaatsingsWachterT::instance();
    if (!wachter.fVoorAlles && aWindow != nullptr) {
        aWindow->removeEventFilter(&wachter);
        aWindow->installEventFilter(&wachter);
    }
}

} // namespace schermruimte_detail


QMargins KaderVan(const QWidget &aWindow)
{
    if (aWindow.windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QRect binnen = aWindow.geometry();
    const QRect buiten = aWindow.frameGeometry();
    const bool vast = aWindow.minimumSize() == aWindow.maximumSize();
    return QMargins(std::max(binnen.left() - buiten.left(), kGewoonKader.left()),
                    std::max(binnen.top() - buiten.top(), kGewoonKader.top()),
                    std::max(buiten.right() - binnen.right(), kGewoonKader.right()),
                    std::max(buiten.bottom() - binnen.bottom(), vast ? kVasteMaatOnderrand : kGewoonKader.bottom()));
}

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

bool LaatInhoudScrollen(QWidget *aWindow)
{
    if (aWindow == nullptr)
        return false;
    if (aWindow->property(schermruimte_detail::kInhoudScrolt).toBool())
        return true;
    auto *box = new QScrollArea;
    box->setObjectName(QStringLiteral("vensterInhoud"));
    box->setFrameShape(QFrame::NoFrame);
    box->setWidgetResizable(true);
    if (auto *hoofd = qobject_cast<QMainWindow *>(aWindow)) {
        QWidget *midden = hoofd->takeCentralWidget();
        if (midden == nullptr) {
            delete box;
            return false;
        }
        box->setWidget(midden);
        hoofd->setCentralWidget(box);
    } else {
        auto *inhoud = new QWidget;
        inhoud->setObjectName(QStringLiteral("vensterInhoudPagina"));
        // Controls placed by hand keep their places on the page; a layout
        // takes its controls along.
        inhoud->setMinimumSize(aWindow->layout() ? QSize(0, 0) : aWindow->size());
        const QList<QWidget *> kinderen = aWindow->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (QLayout *laag = aWindow->layout())
            inhoud->setLayout(laag);
        for (QWidget *kind : kinderen)
            if (!kind->isWindow() && kind->parentWidget() == aWindow) {
                const QRect plek = kind->geometry();
                const bool zichtbaar = !kind->isHidden();
                kind->setParent(inhoud);
                kind->setGeometry(plek);
                kind->setVisible(zichtbaar);
            }
        box->setWidget(inhoud);
        auto *vulling = new QVBoxLayout(aWindow);
        vulling->setContentsMargins(0, 0, 0, 0);
        vulling->addWidget(box);
    }
    aWindow->setProperty(schermruimte_detail::kInhoudScrolt, true);
    return true;
}

void HoudOpScherm(QWidget *aWindow)
{
    if (aWindow == nullptr || aWindow->isMaximized() || aWindow->isFullScreen())
        return;
    const QScreen *scherm = schermruimte_detail::schermVan(*aWindow);
    if (scherm == nullptr)
        return;
    const QRect gebied = scherm->availableGeometry();
    const QMargins kader = KaderVan(*aWindow);
    const QSize ruimte = gebied.size().shrunkBy(kader);
    // A window that cannot be made as small as the area shows its content in
    // a scroll box; a fixed size (a dialog the adviser cannot resize) is
    // bounded by the area.
    const QSize minimum = schermruimte_detail::minimumVan(*aWindow);
    const int balkMaat = aWindow->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if ((minimum.width() > ruimte.width() || minimum.height() > ruimte.height()) && LaatInhoudScrollen(aWindow)) {
        QSize maximum = aWindow->maximumSize();
        aWindow->setMinimumSize(0, 0);
        // A scroll bar takes room from the other direction: a window of fixed
        // size may grow by it.
        if (maximum.width() < QWIDGETSIZE_MAX)
            maximum.rwidth() += balkMaat;
        if (maximum.height() < QWIDGETSIZE_MAX)
            maximum.rheight() += balkMaat;
        if (maximum.width() < QWIDGETSIZE_MAX || maximum.height() < QWIDGETSIZE_MAX)
            aWindow->setMaximumSize(maximum.boundedTo(ruimte).expandedTo(aWindow->minimumSizeHint()));
        // The window takes its content's size within the area (its own where
        // it was given one), with room for the scroll bar of the direction
        // that does not fit: a scroll box asks only a token size, and a
        // dialog of fixed size would shrink to it.
        if (auto *box = aWindow->findChild<QScrollArea *>(QStringLiteral("vensterInhoud")); box && box->widget()) {
            const QSize inhoud = box->widget()->sizeHint().expandedTo(box->widget()->minimumSizeHint());
            QSize gewenst = aWindow->testAttribute(Qt::WA_Resized) ? aWindow->size() : inhoud;
            if (inhoud.height() > ruimte.height())
                gewenst.setWidth(std::max(gewenst.width(), inhoud.width() + balkMaat));
            if (inhoud.width() > ruimte.width())
                gewenst.setHeight(std::max(gewenst.height(), inhoud.height() + balkMaat));
            aWindow->resize(gewenst.boundedTo(ruimte).boundedTo(aWindow->maximumSize()));
        }
    }
    if (!aWindow->testAttribute(Qt::WA_Resized))
        aWindow->adjustSize();
    const QRect binnen = BinnenGebied(aWindow->geometry() + kader, gebied) - kader;
    // Set as the client area, also where the window's place was given with
    // its frame: the window then lies where it is judged to lie.
    aWindow->setGeometry(QRect(binnen.topLeft(), binnen.size().expandedTo(aWindow->minimumSize())));
    // Made lower than its scrolled content, the window is widened by the
    // vertical scroll bar where the area has room, so that the content does
    // not scroll sideways as well.
    if (auto *box = aWindow->findChild<QScrollArea *>(QStringLiteral("vensterInhoud"));
        box && box->widget() && aWindow->property(schermruimte_detail::kInhoudScrolt).toBool()) {
        const QSize inhoud = box->widget()->sizeHint().expandedTo(box->widget()->minimumSizeHint());
        const int nodig = std::min({inhoud.width() + balkMaat, ruimte.width(), aWindow->maximumWidth()});
        if (inhoud.height() > aWindow->height() && aWindow->width() < nodig) {
            const QRect breder = BinnenGebied(QRect(aWindow->geometry().topLeft(), QSize(nodig, aWindow->height())) + kader, gebied) - kader;
            aWindow->setGeometry(breder);
        }
    }
}

void CentreerOpScherm(QWidget *aWindow)
{
    if (aWindow == nullptr)
        return;
    const QScreen *scherm = schermruimte_detail::schermVan(*aWindow);
    if (scherm == nullptr)
        return;
    const QMargins kader = KaderVan(*aWindow);
    QRect frame = aWindow->geometry() + kader;
    frame.moveCenter(scherm->availableGeometry().center());
    aWindow->setGeometry(frame - kader);
    HoudOpScherm(aWindow);
}

void CentreerOver(QWidget *aWindow, const QWidget *anAnker)
{
    if (aWindow == nullptr)
        return;
    if (anAnker == nullptr)
        return CentreerOpScherm(aWindow);
    const QMargins kader = KaderVan(*aWindow);
    QRect frame = aWindow->geometry() + kader;
    frame.moveCenter((anAnker->isWindow() ? anAnker->geometry() + KaderVan(*anAnker) : anAnker->geometry()).center());
    aWindow->setGeometry(frame - kader);
    HoudOpScherm(aWindow);
}

void HoudOpSchermBijTonen(QWidget *aWindow)
{
    schermruimte_detail::bewaakVenster(aWindow);
}

void ToonOpScherm(QWidget *aWindow)
{
    if (aWindow == nullptr)
        return;
    schermruimte_detail::bewaakVenster(aWindow);
    aWindow->show();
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

void VerbreedVoorPaginas(QWidget *aWindow, int aTenminste)
{
    if (aWindow == nullptr || aWindow->isMaximized() || aWindow->isFullScreen())
        return;
    const QScreen *scherm = schermruimte_detail::schermVan(*aWindow);
    if (scherm == nullptr)
        return;
    const QMargins kader = KaderVan(*aWindow);
    const int ruimte = scherm->availableGeometry().width() - kader.left() - kader.right();
    const int breedte = std::max(BreedteVoorPaginas(*aWindow, ruimte), std::min(aTenminste, ruimte));
    if (breedte == aWindow->width())
        return;
    aWindow->resize(breedte, aWindow->height());
    HoudOpScherm(aWindow);
}

void BewaakVensterPlaatsing()
{
    schermruimte_detail::PlaatsingsWachterT &wachter = schermruimte_detail::PlaatsingsWachterT::instance();
    if (wachter.fVoorAlles || QCoreApplication::instance() == nullptr)
        return;
    wachter.fVoorAlles = true;
    QCoreApplication::instance()->installEventFilter(&wachter);
}
