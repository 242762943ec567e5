#pragma once

// Checks a page form as the adviser sees it in the wizard window: every
// visible control of the named groups lies inside its group, none over
// another and none narrower than it needs, and in view.

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QStringList>

#include <gtest/gtest.h>

namespace page_layout {

inline void expectTidy(QScrollArea &aScroll, const QStringList &someGroepen)
{
    QWidget &viewport = *aScroll.viewport();
    for (const QString &naam : someGroepen) {
        auto *group = aScroll.widget()->findChild<QGroupBox *>(naam);
        ASSERT_NE(group, nullptr) << naam.toStdString();
        SCOPED_TRACE(naam.toStdString());
        const QRect inside = group->contentsRect();
        QList<QPair<QString, QRect>> placed;
        for (QWidget *w : group->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->parentWidget() != group)
                continue;
            const QString wnaam = w->objectName().isEmpty() ? QStringLiteral("kop") : w->objectName();
            const QRect r = w->geometry();
            EXPECT_TRUE(inside.contains(r)) << wnaam.toStdString();
            EXPECT_GE(r.width(), w->minimumSizeHint().width()) << wnaam.toStdString() << " is cut off";
            for (const auto &[ander, rect] : placed)
                EXPECT_FALSE(r.intersects(rect)) << wnaam.toStdString() << " over " << ander.toStdString();
            placed.append({wnaam, r});
            const QRect inView(w->mapTo(&viewport, QPoint(0, 0)), w->size());
            EXPECT_GE(inView.left(), 0) << wnaam.toStdString() << " is out of view";
            EXPECT_LE(inView.right(), viewport.width()) << wnaam.toStdString() << " is out of view";
        }
        for (QLabel *label : group->findChildren<QLabel *>())
            if (label->isVisible() && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString() << " is cut off";
            }
    }
}

} // namespace page_layout
