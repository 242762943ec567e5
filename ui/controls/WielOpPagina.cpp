#include "ui/controls/WielOpPagina.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWheelEvent>

namespace {

// The fields whose value the wheel turns.
bool draaitMetWiel(const QObject *anObject)
{
    return qobject_cast<const QComboBox *>(anObject) ||
           qobject_cast<const QAbstractSpinBox *>(anObject);
}

bool heeftFocus(const QWidget &aVeld)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus != nullptr && (focus == &aVeld || aVeld.isAncestorOf(focus));
}

QAbstractScrollArea *paginaVan(const QWidget &aVeld)
{
    for (QWidget *w = aVeld.parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (auto *pagina = qobject_cast<QAbstractScrollArea *>(w))
            return pagina;
    return nullptr;
}

class WielWachterT : public QObject
{
public:
    static WielWachterT &instance()
    {
        static WielWachterT wachter;
        return wachter;
    }

    bool eventFilter(QObject *anObject, QEvent *anEvent) override
    {
        if (anEvent->type() != QEvent::Polish && anEvent->type() != QEvent::Wheel)
            return false;
        if (!draaitMetWiel(anObject))
            return false;
        auto *veld = static_cast<QWidget *>(anObject);
        if (anEvent->type() == QEvent::Polish) {
            // Qt gives a field of this policy the focus before it hands it
            // the wheel, which would make every field under the pointer one
            // with the focus.
            if (veld->focusPolicy() == Qt::WheelFocus)
                veld->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (heeftFocus(*veld))
            return false;
        if (QAbstractScrollArea *pagina = paginaVan(*veld)) {
            // The page's viewport hands the wheel to its scroll bars.
            QCoreApplication::sendEvent(pagina->viewport(), anEvent);
            return true;
        }
        return false;
    }

    bool fGeinstalleerd = false;
};

} // namespace

void LaatWielDePaginaScrollen()
{
    WielWachterT &wachter = WielWachterT::instance();
    if (wachter.fGeinstalleerd || QCoreApplication::instance() == nullptr)
        return;
    wachter.fGeinstalleerd = true;
    QCoreApplication::instance()->installEventFilter(&wachter);
}
