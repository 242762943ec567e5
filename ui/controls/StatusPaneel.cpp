#include "ui/controls/StatusPaneel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

TStatusPaneel::TStatusPaneel(QWidget *aParent) : QLabel(aParent)
{
    setTextFormat(Qt::PlainText);
}

QSize TStatusPaneel::minimumSizeHint() const
{
    return QSize(minimumWidth(), QLabel::minimumSizeHint().height());
}

bool TStatusPaneel::IsIngekort() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

bool TStatusPaneel::event(QEvent *anEvent)
{
    // A tooltip of its own goes first; otherwise a shortened text shows whole.
    if (anEvent->type() == QEvent::ToolTip && toolTip().isEmpty() && IsIngekort()) {
        QToolTip::showText(static_cast<QHelpEvent *>(anEvent)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(anEvent);
}

void TStatusPaneel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
