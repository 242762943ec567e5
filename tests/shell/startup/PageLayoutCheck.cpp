#include "tests/shell/startup/PageLayoutCheck.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace page_layout {

namespace {

std::string naamVan(const QWidget &aWidget)
{
    return (aWidget.objectName().isEmpty() ? QStringLiteral("regel") : aWidget.objectName())
        .toStdString();
}

// A row panel: an unnamed frame placed straight in the group, whose own
// controls are laid out in it.
bool isRij(const QWidget &aWidget, const QGroupBox &aGroup)
{
    return aWidget.parentWidget() == &aGroup && aWidget.objectName().isEmpty();
}

void expectGrootGenoeg(const QWidget &aWidget)
{
    const QSize nodig = aWidget.minimumSizeHint();
    EXPECT_GE(aWidget.width(), nodig.width()) << naamVan(aWidget) << " is cut off";
    EXPECT_GE(aWidget.height(), nodig.height()) << naamVan(aWidget) << " is cut off";
}

void expectInBeeld(const QWidget &aWidget, const QWidget &aViewport, InBeeldT anInBeeld)
{
    const QRect inView(aWidget.mapTo(&aViewport, QPoint(0, 0)), aWidget.size());
    if (anInBeeld == InBeeldT::Geheel) {
        EXPECT_TRUE(aViewport.rect().contains(inView)) << naamVan(aWidget) << " is out of view";
        return;
    }
    EXPECT_GE(inView.left(), 0) << naamVan(aWidget) << " is out of view";
    EXPECT_LE(inView.right(), aViewport.width()) << naamVan(aWidget) << " is out of view";
}

void expectTekstHeel(const QLabel &aLabel)
{
    if (aLabel.wordWrap()) {
        // A wrapping label needs the height of its text at its width.
        EXPECT_GE(aLabel.height(), aLabel.heightForWidth(aLabel.width()))
            << aLabel.text().toStdString() << " is cut off";
    } else {
        EXPECT_GE(aLabel.width(), aLabel.sizeHint().width())
            << aLabel.text().toStdString() << " is cut off";
    }
}

void expectGroepNetjes(const QGroupBox &aGroup, const QWidget *aViewport, InBeeldT anInBeeld)
{
    SCOPED_TRACE(aGroup.objectName().toStdString());
    const QRect inside = aGroup.contentsRect();
    QList<QPair<std::string, QRect>> placed;
    for (QWidget *w : aGroup.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QWidget *ouder = w->parentWidget();
        if (ouder == &aGroup) {
            const QRect r = w->geometry();
            EXPECT_TRUE(inside.contains(r)) << naamVan(*w) << " outside its group";
            for (const auto &[ander, rect] : placed)
                EXPECT_FALSE(r.intersects(rect)) << naamVan(*w) << " over " << ander;
            placed.append({naamVan(*w), r});
        } else if (isRij(*ouder, aGroup)) {
            EXPECT_TRUE(ouder->rect().contains(w->geometry())) << naamVan(*w) << " outside its row";
        } else {
            // The parts of a compound control (a date's calendar button)
            // are its own business.
            continue;
        }
        expectGrootGenoeg(*w);
        if (aViewport)
            expectInBeeld(*w, *aViewport, anInBeeld);
    }
    for (QLabel *label : aGroup.findChildren<QLabel *>())
        if (label->isVisible())
            expectTekstHeel(*label);
}

} // namespace

void expectTidy(const QList<QGroupBox *> &someGroups, const QWidget *aViewport, InBeeldT anInBeeld)
{
    for (QGroupBox *group : someGroups) {
        ASSERT_NE(group, nullptr);
        if (group->isVisible())
            expectGroepNetjes(*group, aViewport, anInBeeld);
    }
}

void expectTidy(QScrollArea &aScroll, const QStringList &someGroepen, InBeeldT anInBeeld)
{
    QList<QGroupBox *> groups;
    for (const QString &naam : someGroepen) {
        auto *group = aScroll.widget()->findChild<QGroupBox *>(naam);
        ASSERT_NE(group, nullptr) << naam.toStdString();
        groups.append(group);
    }
    expectTidy(groups, aScroll.viewport(), anInBeeld);
}

} // namespace page_layout
