#include "ui/controls/VeldInBeeld.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

namespace {

const char *const kOmlijningNaam = "veldOmlijning";
constexpr int kRand = 2;

// The control as the adviser sees it: a combo box or spin box rather than
// the edit inside it.
QWidget *zichtbaarVeld(QWidget *aVeld)
{
    QWidget *ouder = aVeld ? aVeld->parentWidget() : nullptr;
    if (qobject_cast<QComboBox *>(ouder) || qobject_cast<QAbstractSpinBox *>(ouder))
        return ouder;
    return aVeld;
}

// The red frame, a child laid over the field's own edge (so that it moves,
// hides and goes with the field and takes no room of the page's); it goes
// at the first key typed in it or click on it.
class OmlijningT : public QWidget
{
public:
    explicit OmlijningT(QWidget *aVeld) : QWidget(aVeld), fVeld(aVeld)
    {
        setObjectName(QLatin1String(kOmlijningNaam));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        aVeld->installEventFilter(this);
        setGeometry(aVeld->rect());
        show();
        raise();
    }

    const QWidget *veld() const { return fVeld; }

protected:
    bool eventFilter(QObject *aBron, QEvent *anEvent) override
    {
        if (aBron != fVeld)
            return false;
        switch (anEvent->type()) {
        case QEvent::Resize:
            setGeometry(fVeld->rect());
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            // She acts on the field: gone at once for whoever asks; deleted
            // when the loop runs.
            fVeld->removeEventFilter(this);
            fVeld = nullptr;
            hide();
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter schilder(this);
        QPen pen(QColor(0xd0, 0x20, 0x20));
        pen.setWidth(kRand);
        schilder.setPen(pen);
        schilder.drawRect(rect().adjusted(1, 1, -1, -1));
    }

private:
    QPointer<QWidget> fVeld;
};

} // namespace

void BrengVeldInBeeld(QWidget *aVeld)
{
    QWidget *veld = zichtbaarVeld(aVeld);
    if (!veld)
        return;
    for (QWidget *w = veld->parentWidget(); w; w = w->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(w))
            if (scroll->widget() && scroll->widget()->isAncestorOf(veld))
                scroll->ensureWidgetVisible(veld, 20, 20);
}

void OmlijnVeld(QWidget *aVeld)
{
    QWidget *veld = zichtbaarVeld(aVeld);
    if (!veld)
        return;
    for (auto *oud : veld->window()->findChildren<OmlijningT *>(QLatin1String(kOmlijningNaam)))
        delete oud;
    new OmlijningT(veld);
}

QWidget *OmlijningVan(const QWidget *aVeld)
{
    const QWidget *veld = zichtbaarVeld(const_cast<QWidget *>(aVeld));
    if (!veld)
        return nullptr;
    for (auto *o : veld->findChildren<OmlijningT *>(QLatin1String(kOmlijningNaam), Qt::FindDirectChildrenOnly))
        if (o->veld() == veld)
            return o;
    return nullptr;
}
