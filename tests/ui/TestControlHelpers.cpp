#include "ui/controls/ControlHelpers.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QList<QWidget *> focusChain(QWidget *aWindow, int aCount)
{
    QList<QWidget *> chain;
    QWidget *w = aWindow;
    for (int i = 0; i < aCount; ++i) {
        w = w->nextInFocusChain();
        chain.append(w);
    }
    return chain;
}

} // namespace

TEST(ControlHelpersTest, ReplacedControlTakesNameParentBoundsAndTabPlace)
{
    QWidget form;
    QList<QLineEdit *> edits;
    for (int i = 0; i < 5; ++i) {
        auto *edit = new QLineEdit(&form);
        edit->setObjectName(QStringLiteral("edit%1").arg(i));
        edit->setGeometry(10, 10 + i * 30, 120, 22);
        edits.append(edit);
    }
    QPointer<QLineEdit> old = edits[3];
    old->hide();
    QWidget *created = ReplaceControl<QCheckBox>(old);

    EXPECT_TRUE(old.isNull()); // the designed control is gone
    ASSERT_NE(qobject_cast<QCheckBox *>(created), nullptr);
    EXPECT_EQ(created->objectName(), QStringLiteral("edit3"));
    EXPECT_EQ(created->parentWidget(), &form);
    EXPECT_EQ(created->geometry(), QRect(10, 100, 120, 22));
    EXPECT_TRUE(created->isHidden());
    EXPECT_EQ(form.findChild<QWidget *>(QStringLiteral("edit3")), created);
    const QList<QWidget *> chain = focusChain(edits[0], 4);
    EXPECT_EQ(chain.at(0), edits[1]);
    EXPECT_EQ(chain.at(1), edits[2]);
    EXPECT_EQ(chain.at(2), created);
    EXPECT_EQ(chain.at(3), edits[4]);
}

TEST(ControlHelpersTest, ReplacedControlKeepsItsPlaceInALayout)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *first = new QLineEdit(&form);
    auto *second = new QLineEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    QWidget *created = ReplaceControl<QPlainTextEdit>(first);
    EXPECT_EQ(layout->indexOf(created), 0);
    EXPECT_EQ(layout->indexOf(second), 1);
}

TEST(ControlHelpersTest, FailingConstructionLeavesTheOldControl)
{
    QWidget form;
    QPointer<QLineEdit> old = new QLineEdit(&form);
    old->setObjectName(QStringLiteral("bedrag"));
    EXPECT_THROW(ReplaceControl(old, []() -> QWidget * { throw std::runtime_error("geen klasse"); }),
                 std::runtime_error);
    ASSERT_FALSE(old.isNull());
    EXPECT_EQ(old->parentWidget(), &form);
    EXPECT_EQ(old->objectName(), QStringLiteral("bedrag"));
}

TEST(ControlHelpersTest, ClearingAGridEmptiesEveryCellAndScrollsLeft)
{
    QTableWidget grid(3, 30);
    grid.resize(200, 120);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 30; ++c)
            grid.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1/%2").arg(r).arg(c)));
    grid.show();
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    ClearStringGrid(&grid);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 30; ++c)
            EXPECT_TRUE(grid.item(r, c)->text().isEmpty());
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
}

TEST(ControlHelpersTest, ChartCopyKeepsTheChartsBackground)
{
    QChartView view;
    view.resize(200, 150);
    view.chart()->setBackgroundBrush(QBrush(Qt::yellow));
    QApplication::clipboard()->clear();
    CopyChartToClipboard(&view);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    EXPECT_TRUE(view.chart()->isBackgroundVisible());
    EXPECT_EQ(view.chart()->backgroundBrush().color(), QColor(Qt::yellow));
}
