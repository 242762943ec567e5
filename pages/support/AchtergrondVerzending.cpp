#include "pages/support/AchtergrondVerzending.h"

#include "core/platform/Achtergrond.h"
#include "core/platform/Voortgang.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QThread>

#include <memory>

namespace {

// Puts the flag and the button back however the send ends.
class BezigeVerzendingT
{
public:
    BezigeVerzendingT(bool &aBezig, ControlAdapterT *aKnop) : fBezig(aBezig), fKnop(aKnop)
    {
        fBezig = true;
        if (fKnop) {
            fWasAan = fKnop->GetEnabled();
            fKnop->SetEnabled(false);
        }
    }
    ~BezigeVerzendingT()
    {
        if (fKnop)
            fKnop->SetEnabled(fWasAan);
        fBezig = false;
    }
    BezigeVerzendingT(const BezigeVerzendingT &) = delete;
    BezigeVerzendingT &operator=(const BezigeVerzendingT &) = delete;

private:
    bool &fBezig;
    ControlAdapterT *fKnop;
    bool fWasAan = false;
};

// Closes the windows that were asked to close during a send, once control
// is back in the loop the send was started from: a message box the caller
// shows after the send turns a loop of its own, and a window closing in
// there would leave the caller's page behind its back. A deferred delete
// waits for that loop; this object is one.
class UitgesteldSluitenT : public QObject
{
public:
    explicit UitgesteldSluitenT(QList<QPointer<QObject>> someVensters) : fVensters(std::move(someVensters)) {}
    ~UitgesteldSluitenT() override
    {
        for (const QPointer<QObject> &venster : fVensters)
            if (venster)
                QMetaObject::invokeMethod(venster, "close", Qt::DirectConnection);
    }

private:
    QList<QPointer<QObject>> fVensters;
};

// While the worker holds the page, the window takes no input: clicks, keys
// and the like are dropped (not kept for later, when the button is live
// again), and a window that is asked to close stays until the send has
// ended and the caller is done, then closes as asked. So nothing the worker refers to can go while
// it works, and what the caller does after the send still finds its page.
class InvoerTegenhouderT : public QObject
{
public:
    InvoerTegenhouderT() { QCoreApplication::instance()->installEventFilter(this); }
    ~InvoerTegenhouderT() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (!fTeSluiten.isEmpty())
            (new UitgesteldSluitenT(fTeSluiten))->deleteLater();
    }
    InvoerTegenhouderT(const InvoerTegenhouderT &) = delete;
    InvoerTegenhouderT &operator=(const InvoerTegenhouderT &) = delete;

protected:
    bool eventFilter(QObject *anObject, QEvent *anEvent) override
    {
        switch (anEvent->type()) {
        case QEvent::Close:
            if (anObject->isWidgetType() || anObject->isWindowType()) {
                anEvent->ignore();
                if (!fTeSluiten.contains(anObject))
                    fTeSluiten << QPointer<QObject>(anObject);
                return true;
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

private:
    QList<QPointer<QObject>> fTeSluiten;
};

// Only on the window's thread: a send started elsewhere has no windows to
// guard.
std::unique_ptr<InvoerTegenhouderT> houdInvoerTegen()
{
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        return std::make_unique<InvoerTegenhouderT>();
    return nullptr;
}

} // namespace

bool VoerUitZonderInvoer(const std::function<void()> &aWerk)
{
    const std::unique_ptr<InvoerTegenhouderT> tegenhouder = houdInvoerTegen();
    return VoerUitTerwijlLusDraait(aWerk);
}

bool AchtergrondVerzendingT::verstuur(ControlAdapterT *aKnop, const QString &aTitel,
                                      const std::function<void()> &aWerk)
{
    if (fBezig)
        return false;
    const BezigeVerzendingT bezig(fBezig, aKnop);
    const BezigT cursor;
    const std::unique_ptr<InvoerTegenhouderT> tegenhouder = houdInvoerTegen();
    std::unique_ptr<VoortgangT> venster = MaakVoortgangVenster();
    if (venster) {
        venster->SetCaption(aTitel);
        venster->SetTopTitle(aTitel);
        venster->ShowAndRepaint();
    }
    VoerUitTerwijlLusDraait(aWerk);
    return true;
}
