#include "ui/controls/Hourglass.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

bool busy()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

void failWhileBusy()
{
    HourglassGuardT busyHere;
    BeginHourglass(); // an inner begin whose end the exception skips
    throw std::runtime_error("mislukt");
}

class HourglassTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetHourglass(); }
};

} // namespace

TEST_F(HourglassTest, NestedBusyCursorEndsWithTheLastEnd)
{
    EXPECT_FALSE(busy());
    BeginHourglass();
    BeginHourglass();
    EXPECT_TRUE(busy());
    EndHourglass();
    EXPECT_TRUE(busy());
    EXPECT_EQ(HourglassDepth(), 1);
    EndHourglass();
    EXPECT_FALSE(busy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HourglassTest, RestoresTheCursorThatWasThereBefore)
{
    QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    BeginHourglass();
    EXPECT_TRUE(busy());
    EndHourglass();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
}

TEST_F(HourglassTest, UnmatchedEndLeavesTheCountAtZero)
{
    EndHourglass();
    EXPECT_EQ(HourglassDepth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    BeginHourglass();
    EXPECT_TRUE(busy());
    EndHourglass();
    EXPECT_FALSE(busy());
}

TEST_F(HourglassTest, GuardEndsItsLevelWhenAnExceptionPasses)
{
    {
        HourglassGuardT outer;
        EXPECT_THROW(failWhileBusy(), std::runtime_error);
        // The guard ended its level; the skipped inner end keeps one extra.
        EXPECT_EQ(HourglassDepth(), 2);
        EXPECT_TRUE(busy());
        ResetHourglass(); // what a caller does after such a failure
        EXPECT_FALSE(busy());
        EXPECT_EQ(HourglassDepth(), 0);
    }
    // The outer guard's end after the reset is an unmatched end: harmless.
    EXPECT_EQ(HourglassDepth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HourglassTest, GuardsAloneStayBalancedThroughAnException)
{
    auto work = [] {
        HourglassGuardT a;
        HourglassGuardT b;
        throw std::logic_error("fout");
    };
    {
        HourglassGuardT outer;
        EXPECT_THROW(work(), std::logic_error);
        EXPECT_EQ(HourglassDepth(), 1);
        EXPECT_TRUE(busy());
    }
    EXPECT_EQ(HourglassDepth(), 0);
    EXPECT_FALSE(busy());
}
